/*
 * Shows a won result and, on receiving it, counts the quest and brings up the mail box notice.
 */
#include "meta/ui/PUIBattleZoneWin.h"

#include "data/PItemManager.h"
#include "framework/GPoolManager.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PQuestManager.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

PUIBattleZoneWin::PUIBattleZoneWin() : PUIBattleZoneNode(true) {
  RegisterMessage("OnReceive", [this] { OnReceive(); });
}

void PUIBattleZoneWin::Init(int seq, const PBattleZoneStatus& status,
                            std::function<void()> cbConfirm) {
  // A reused node may still hold the last result's icon, which must go back to the pool before the
  // reference is overwritten.
  Term();
  PUIBattleZoneNode::Init(seq, status, std::move(cbConfirm));
  if (tmIcon) {
    m_goIcon = PItemManager::MakeBoosterIcon(status.type(), *tmIcon);
  }
  if (lbCount) {
    lbCount->SetText(std::to_string(status.count()));
  }
}

void PUIBattleZoneWin::Term() {
  if (m_goIcon) {
    GPoolManager::Inst().Delete(*m_goIcon);
  }
  m_goIcon.reset();
}

void PUIBattleZoneWin::OnReceive() {
  // Settle comes first, so a second press never reaches ReceiveWin. If that fails, no quest is
  // counted and the timeline stays.
  if (!Settle() || !PBattleZoneManager::Inst().ReceiveWin(seq())) {
    return;
  }
  PQuestManager::Inst().AddCount("Contents", "BattleZone", 1);
  if (PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupCheckMailBox()) {
    notice->Show();
  }
  Rebuild();
}
