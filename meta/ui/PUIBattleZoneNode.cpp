/*
 * Ties a pooled node to one result by its sequence number, and lets that result be settled once
 * per Init.
 */
#include "meta/ui/PUIBattleZoneNode.h"

#include "data/PCsvManager.h"
#include "meta/PBattleZoneManager.h"
#include "platform/GameObject.h"

void PUIBattleZoneNode::Init(int seq, const PBattleZoneStatus& status,
                             std::function<void()> cbConfirm) {
  m_nSeq = seq;
  m_cbConfirm = std::move(cbConfirm);
  // A reused node may still be settled from its last result.
  m_IsSettled = false;
  if (tmNew) {
    tmNew->SetActive(status.isNew());
  }
  if (lbMsg) {
    lbMsg->SetText(
        PCsvManager::Inst().csvBattlezoneMsg().GetRandomMsg(m_IsWin, status.csvMsgSeq()));
  }
}

bool PUIBattleZoneNode::Settle() {
  const PBattleZoneStatus* waiting = PBattleZoneManager::Inst().GetStatus(m_nSeq);
  // The result may have gone since the node was drawn, so it is looked up again.
  if (m_IsSettled || waiting == nullptr || waiting->isWin() != m_IsWin) {
    return false;
  }
  m_IsSettled = true;
  return true;
}

void PUIBattleZoneNode::Rebuild() {
  if (m_cbConfirm) {
    m_cbConfirm();
  }
}
