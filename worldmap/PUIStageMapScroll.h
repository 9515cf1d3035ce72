#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/TouchReceiver.h"

// A vertical scroll view of the stage map: a drag on it moves its content up or down, never past
// the content's bounds.
class PUIStageMapScroll : public platform::Component, public platform::TouchReceiver {
 public:
  platform::Ref<platform::GameObject> content;
  // The lowest and highest height the content may stand at.
  float minY = 0;
  float maxY = 0;

  // Places the content at the height, kept within the bounds.
  void ScrollTo(float y);
  float scrollY() const;

  void OnDrag(platform::Vec2 delta) override;
};
