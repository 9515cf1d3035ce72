#pragma once

#include <vector>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Tween.h"

// A floating damage number over a zombie or the side battle's target; pooled, it goes back to the
// pool when its tween ends.
class PUIDamageCount : public PUIBase {
 public:
  static constexpr const char* kPath = "Prefabs/Puzzle/Zombie/DamageCount";
  static constexpr const char* kEndEvent = "OnEndAnimation";

  PUIDamageCount();

  // Set by the template.
  platform::Ref<platform::Label> uiLabelValue;
  // Every tween below the number, gathered when it is made.
  std::vector<platform::Ref<platform::Tween>> m_tweener;

  // A shown number under the parent with its tweens playing from the start; none when the pool
  // cannot make one.
  static PUIDamageCount* Create(platform::GameObject& parent, int value);
  void OnEndAnimation();

 protected:
  void Awake() override;
};
