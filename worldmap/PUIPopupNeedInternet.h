#pragma once

#include <functional>

#include "worldmap/PUIPopupCallback.h"

// The notice that the game needs the network for what the player asked; closing it runs
// cbConfirm. Start-up never opens it.
class PUIPopupNeedInternet : public PUIPopupCallback {
 public:
  PUIPopupNeedInternet() : PUIPopupCallback("OnClose") {}

  std::function<void()> cbConfirm;

  void OnClose() { Hide(); }

 protected:
  const std::function<void()>& Callback() const override { return cbConfirm; }
};
