#pragma once

#include "platform/Anchor.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/Widget.h"

// A tutorial step's guide line: the line that points at what the step is about. Before its first
// frame it takes its object's widget and anchors it, at its side and offset, to the upper popup
// layer, so the line keeps to its mark on the screen when the tutorial's content moves (up, on a
// tall screen). Without a widget or a layer the line stays where the template put it.
class TutoAnchorSet : public platform::Component {
 public:
  static constexpr const char* kLayerName = "Panel (Popup upper)";
  static constexpr const char* kLineSprite = "Tutorial (Guide Line)";

  TutoAnchorSet(platform::Anchor::Side side, platform::Vec2 offset)
      : m_side(side), m_offset(offset) {}

  platform::Ref<platform::Widget> guideLine;

 protected:
  void Start() override;

 private:
  platform::Anchor::Side m_side;
  platform::Vec2 m_offset;
};
