#pragma once

#include <array>
#include <string>

#include "data/PLab.h"
#include "framework/PUIBase.h"
#include "meta/ui/PUILabLock.h"
#include "meta/ui/PUILabPending.h"
#include "meta/ui/PUILabResult.h"
#include "platform/Label.h"
#include "platform/Object.h"

// One node of the laboratory's list: its product's icon and amount, and the view of its state
// (closed, running, succeeded, failed), redrawn on every fixed step. Its views' buttons act on the
// node through the laboratory: open it for berries, finish it for clovers, collect its product
// into the mail box, restart it after a failure. A price the player cannot pay opens the
// not-enough notice and changes nothing.
class PUIPopupLabNode : public PUIBase {
 public:
  platform::Ref<platform::GameObject> goRelease;
  platform::Ref<platform::GameObject> goNewRelease;
  platform::Ref<platform::Label> lbCount;
  platform::Ref<platform::GameObject> tmIcon;
  platform::Ref<PUILabLock> lock;
  platform::Ref<PUILabPending> pending;
  platform::Ref<PUILabResult> finish;
  platform::Ref<PUILabResult> fail;

  // Shows node seq; a node without a row or record keeps its content (error line).
  void Init(int seq);
  int seq() const { return m_nSeq; }

  void OnUnlock();
  void OnGetNow();
  void OnReceive();
  void OnRetry();

  // The row's product text in the interface language.
  static std::string Description(const PLab& row);

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  // The state views in the order of the node states.
  std::array<platform::GameObject*, 4> StateViews() const;
  void BindViews();
  void MakeIcon(const PLab& row);
  void ReleaseIcon();

  int m_nSeq = -1;
  platform::Ref<platform::GameObject> goIcon;
};
