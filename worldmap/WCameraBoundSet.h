#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Widget.h"

// The map's drag region takes the size of the shown world's background, so that the map is
// dragged exactly as far as the world reaches.
class WCameraBoundSet : public platform::Component {
 public:
  float widgetScale = 1;
  platform::Ref<platform::GameObject> uiRoot;

  void SetCameraBound(const platform::Sprite& bgImg);
  // The container's widget: the world's width and height in UI units.
  platform::Widget* Bounds() const;
};
