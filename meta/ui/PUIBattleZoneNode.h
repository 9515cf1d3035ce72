#pragma once

#include <functional>

#include "framework/PUIBase.h"
#include "meta/PBattleZoneStatus.h"
#include "platform/Label.h"
#include "platform/Object.h"

// A result on the battle zone's timeline, taken from the object pool: its message and the new
// mark while the player has not seen it. Its button settles the result once, then the callback
// rebuilds the timeline.
class PUIBattleZoneNode : public PUIBase {
 public:
  platform::Ref<platform::GameObject> tmNew;
  platform::Ref<platform::Label> lbMsg;

  void Init(int seq, const PBattleZoneStatus& status, std::function<void()> cbConfirm);
  int seq() const { return m_nSeq; }

 protected:
  explicit PUIBattleZoneNode(bool isWin) : m_IsWin(isWin) {}
  // Whether the node still stands for a waiting result of its kind; once true is given, the node
  // is settled and gives false until it is shown again.
  bool Settle();
  // Rebuilds the timeline.
  void Rebuild();

 private:
  bool m_IsWin;
  bool m_IsSettled = true;
  int m_nSeq = -1;
  std::function<void()> m_cbConfirm;
};
