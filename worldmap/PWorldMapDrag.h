#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/TouchReceiver.h"
#include "platform/Vector.h"

class WCameraBoundSet;

// The map's drag region: a drag anywhere on the map (outside the HUD and the popups) moves the
// shown world, no further than its background reaches past the screen's edges.
class PWorldMapDrag : public platform::Component, public platform::TouchReceiver {
 public:
  platform::Ref<WCameraBoundSet> bounds;
  platform::Vec2 screen;

  void OnDrag(platform::Vec2 delta) override;
};
