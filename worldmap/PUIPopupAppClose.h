#pragma once

#include "framework/GFaceBookManager.h"
#include "framework/PUIPopup.h"

// The exit popup, which the back key opens on the map and at start-up when nothing else is open.
// Yes writes the live pet world into the progress store and quits the game (what every manager
// keeps is saved and flushed to the device before it ends); no, and the back key, close it. A share
// made from it that went through shows the shared notice.
class PUIPopupAppClose : public PUIPopup {
 public:
  PUIPopupAppClose();

  void OnYes();
  void OnNo() { Hide(); }
  void OnShareResult(const GFaceBookManager::Result& result);
};
