#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A floating score: an animation effect whose label shows the points.
class PFXScore : public platform::Component {
 public:
  static constexpr const char* kPath = "Prefabs/Fx/Block/Fx-Score";

  platform::Ref<platform::Label> uiLabelValue;

  // The points, digit-grouped, under the parent; none for 0 points or a missing template.
  static PFXScore* Create(platform::GameObject* parent, std::int64_t nValue);
};
