#pragma once

#include <functional>
#include <string>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"

// A running node of the laboratory's list: what it makes, the time left as a bar and as
// minutes:seconds, and its button that finishes it at once for clovers, after the clover question.
class PUILabPending : public PUIBase {
 public:
  platform::Ref<platform::Label> lbMsg;
  platform::Ref<platform::Label> lbTime;
  platform::Ref<platform::ProgressBar> progress;
  platform::Ref<platform::Label> lbGetNow;
  // Runs when the player confirmed finishing at once.
  std::function<void()> cbGetNow;

  void Init(const std::string& itemName, int totalTimeSec, int clover);
  void UpdateTime(int remainSec);
  // Asks the clover question, whose yes confirms.
  void OnGetNow();
  void OnConfirm();

  // "mm:ss" of whole minutes (not wrapped at 60) and the seconds left over.
  static std::string TimeText(int seconds);
  // The share of the production done; full when there is no production time.
  static float Done(int totalSec, int remainSec);

 private:
  void Draw(int remainSec);

  std::string m_strItemName;
  int m_nTotalSec = 60;
};
