#include "meta/ui/PUIBattleZoneDefeat.h"

PUIBattleZoneDefeat::PUIBattleZoneDefeat() : PUIBattleZoneNode(false) {
  RegisterMessage("OnConfirm", [this] { OnConfirm(); });
}

void PUIBattleZoneDefeat::OnConfirm() {
  if (Settle()) {
    Finish();
  }
}
