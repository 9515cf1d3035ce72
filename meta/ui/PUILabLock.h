#pragma once

#include <functional>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A closed node of the laboratory's list: the level it opens at and its button that opens it now
// for berries, after the unlock question.
class PUILabLock : public PUIBase {
 public:
  platform::Ref<platform::Label> lbBerryQty;
  platform::Ref<platform::Label> lbLevel;
  // Runs when the player confirmed the unlock.
  std::function<void()> cbUnlock;

  void Init(int costBerry, int level);
  // Asks the unlock question, whose yes confirms.
  void OnUnlockByBerry();
  void OnConfirm();
};
