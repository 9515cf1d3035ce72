#include "puzzle/PUIPopupOption.h"

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "puzzle/PLevelPopupActions.h"
#include "puzzle/PUIManager.h"

namespace {

// Ends a running bonus phase on the way out of the run; none without a level in play.
PLevelPopupActions* LeaveRun() {
  PLevelPopupActions* level = PUIManager::Inst().levelActions();
  if (level == nullptr) {
    platform::DebugLog::Error("PUIPopupOption: no level in play");
    return nullptr;
  }
  level->EndBonusPhase();
  return level;
}

}  // namespace

PUIPopupOption::PUIPopupOption() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnRestart", [this] { OnRestart(); });
  RegisterMessage("OnGotoMap", [this] { OnGotoMap(); });
}

void PUIPopupOption::Hide() {
  gameObject().SetActive(false);
}

void PUIPopupOption::OnContinue() {
  Hide();
}

void PUIPopupOption::OnRestart() {
  Hide();
  if (PLevelPopupActions* level = LeaveRun()) {
    level->RestartLevel();
  }
}

void PUIPopupOption::OnGotoMap() {
  Hide();
  LeaveRun();
  // No heart is spent on leaving.
  PUIManager::Inst().GotoMapLater();
}
