#pragma once

#include <functional>

#include "worldmap/PUIPopupCallback.h"

// The notice that a newer build of the game is out. Its update button opens the game's page in
// the app store and quits; closing it (its button or the back key) runs cbClose, with which
// start-up goes on to the map.
class PUIPopupGameUpdate : public PUIPopupCallback {
 public:
  PUIPopupGameUpdate();

  std::function<void()> cbClose;

  void OnClose() { Hide(); }
  void OnGoUpdate();

 protected:
  const std::function<void()>& Callback() const override { return cbClose; }
};
