#pragma once

#include <functional>

#include "framework/PUIBase.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"

struct PQuest;
class PQuestStatus;

// One row of the quest popup, pooled: the quest's text, and for a quest not yet rewarded its icon,
// its count against the target, its clover reward, a progress bar and one of two buttons: take
// the reward once the target is reached, else go back to the map to play on. A rewarded row shows
// only its text as taken.
class PUIPopupQuestNode : public PUIBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Popup/Worldmap/Quest List";

  PUIPopupQuestNode();

  platform::Ref<platform::Label> lbDesc;
  platform::Ref<platform::Label> lbRecvedDesc;
  platform::Ref<platform::Label> lbCount;
  platform::Ref<platform::Label> lbCloverCount;
  platform::Ref<platform::ProgressBar> progress;
  platform::Ref<platform::GameObject> tmRecved;
  platform::Ref<platform::GameObject> tmPending;
  platform::Ref<platform::GameObject> tmBtnGet;
  platform::Ref<platform::GameObject> tmBtnPending;
  platform::Ref<platform::GameObject> tmIcon;

  // Fills the row for the quest and its progress; close hides the popup, refresh rebuilds its tab.
  void Init(const PQuest& quest, const PQuestStatus& status, std::function<void()> close,
            std::function<void()> refresh);
  // Takes the reward: its clovers go to the mail box, the check-mail notice shows and the tab is
  // rebuilt. A second tap on a taken quest does nothing.
  void OnGet();
  // Closes the quest popup, so the player goes and plays.
  void OnPending();
  // Gives the icon back to the pool.
  void Term();

 private:
  void ShowProgress(const PQuest& quest, const PQuestStatus& status);

  int m_nSeq = 0;
  std::function<void()> m_close;
  std::function<void()> m_refresh;
  platform::Ref<platform::GameObject> goIcon;
};
