/*
 * Removes the result and rebuilds the timeline only after Settle agrees, which it does once per
 * showing.
 */
#include "meta/ui/PUIBattleZoneDefeat.h"

#include "meta/PBattleZoneManager.h"

PUIBattleZoneDefeat::PUIBattleZoneDefeat() : PUIBattleZoneNode(false) {
  RegisterMessage("OnConfirm", [this] { OnConfirm(); });
}

void PUIBattleZoneDefeat::OnConfirm() {
  if (Settle()) {
    PBattleZoneManager::Inst().RemoveStatus(seq());
    Rebuild();
  }
}
