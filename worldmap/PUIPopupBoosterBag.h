#pragma once

#include "framework/PUIBase.h"

// The booster bag's drawer on the map: it slides in over the HUD when the bag is opened and out
// again when closed (by its close button or the back key). It is never hidden, only moved off the
// screen.
class PUIPopupBoosterBag : public PUIBase {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr float kOffScreenX = -2000;

  void OnShow();
  void OnClose();
  // The drawer is in view.
  bool IsOpen() const;

 protected:
  void Awake() override;
};
