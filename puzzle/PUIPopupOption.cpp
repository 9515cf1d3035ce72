#include "puzzle/PUIPopupOption.h"

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"

namespace {

// Ends a running bonus phase on the way out of the run; false without a level in play.
bool LeaveRun() {
  if (!PUIManager::Inst().IsLevelInPlay()) {
    platform::DebugLog::Error("PUIPopupOption: no level in play");
    return false;
  }
  PPlayManager::Inst().EndBonusPhase();
  return true;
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
  if (LeaveRun()) {
    PPlayManager::Inst().Reset();
  }
}

void PUIPopupOption::OnGotoMap() {
  Hide();
  LeaveRun();
  // No heart is spent on leaving.
  PUIManager::Inst().GotoMapLater();
}
