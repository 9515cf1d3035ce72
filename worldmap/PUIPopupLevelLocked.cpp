/*
 * Opens a lock gate along one of two paths that meet in OpenGate. Init works out the flower price
 * and fixes whether the flower button may be used. The berry path goes through the confirm popup,
 * whose callback leads to OnRelease, where the balance is checked and paid. OpenGate hides the
 * popup and moves the frontier, and its showing check makes it work once per showing.
 */
#include "worldmap/PUIPopupLevelLocked.h"

#include <string>

#include "data/PUserManager.h"
#include "meta/PQuestManager.h"
#include "platform/GameObject.h"
#include "worldmap/PNotEnoughBerryNotice.h"
#include "worldmap/PUIPopupUnlockConfirm.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

constexpr int kCheapLocks = 5;
constexpr int kCheapPrice = 12;
constexpr int kPrice = 15;

PUIPopupUnlockConfirm* Confirm() {
  return PWorldMapUIManager::Inst().PopupOf<PUIPopupUnlockConfirm>(
      PWorldMapUIManager::E_POPUP::UnlockConfirm);
}

void HideConfirm() {
  if (PUIPopupUnlockConfirm* confirm = Confirm()) {
    confirm->Hide();
  }
}

}  // namespace

PUIPopupLevelLocked::PUIPopupLevelLocked() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnReleaseByFlower", [this] { OnReleaseByFlower(); });
  RegisterMessage("OnReleaseByBerry", [this] { OnReleaseByBerry(); });
}

int PUIPopupLevelLocked::FlowerPrice(int nLockNumber) {
  // The rate applies to the whole number, not step by step: gate 4 costs 4 * 12 = 48 flowers, gate
  // 5 costs 5 * 15 = 75.
  return nLockNumber * (nLockNumber < kCheapLocks ? kCheapPrice : kPrice);
}

void PUIPopupLevelLocked::SetShown(const char* path, bool shown) const {
  if (platform::GameObject* object = gameObject().Find(path)) {
    object->SetActive(shown);
  }
}

void PUIPopupLevelLocked::Init(int nLockNumber) {
  m_nLockNumber = nLockNumber;
  const int price = FlowerPrice(nLockNumber);
  const int owned = PWorldMapManager::Inst().Flower();
  if (lbFlower) {
    lbFlower->SetText(std::to_string(owned) + "/" + std::to_string(price));
  }
  if (lbNeedFlower) {
    lbNeedFlower->SetNumber(price);
  }
  if (lbNeedBerry) {
    lbNeedBerry->SetNumber(kBerryPrice);
  }
  // Owning exactly the price is enough. For gate 2 with 30 flowers the label reads "30/24" and the
  // enabled button shows.
  m_IsFlowerUnlock = owned >= price;
  SetShown(kFlowerButton, m_IsFlowerUnlock);
  SetShown(kFlowerButtonDisabled, !m_IsFlowerUnlock);
  Show();
}

void PUIPopupLevelLocked::OnReleaseByFlower() {
  if (m_IsFlowerUnlock) {
    OpenGate();
  }
}

void PUIPopupLevelLocked::OnReleaseByBerry() {
  PUIPopupUnlockConfirm* confirm = Confirm();
  if (confirm == nullptr) {
    return;
  }
  // The confirm popup keeps this callback after the question is closed, so it holds a checked
  // reference instead of a bare this.
  confirm->cbConfirm = [self = platform::Ref<PUIPopupLevelLocked>(*this)] {
    if (self) {
      self->OnRelease();
    }
  };
  confirm->Show();
}

void PUIPopupLevelLocked::OnRelease() {
  PUserManager& user = PUserManager::Inst();
  const int berry = user.Berry();
  // The yes button does not hide the question itself, so it is done here, before either outcome.
  HideConfirm();
  // Checked before paying: OpenGate would refuse a closed popup, and the berries would already be
  // gone.
  if (!IsShowing()) {
    return;
  }
  if (berry < kBerryPrice) {
    // With 13 berries the notice is told 13 owned and 20 - 13 = 7 missing.
    ShowNotEnoughBerry(berry);
    return;
  }
  user.Berry(berry - kBerryPrice);
  OpenGate();
}

void PUIPopupLevelLocked::ShowNotEnoughBerry(int nBerry) {
  PUIPopup* popup = PWorldMapUIManager::Inst().uiPopupNotEnoughBerry();
  if (auto* notice = dynamic_cast<PNotEnoughBerryNotice*>(popup)) {
    popup->Show();
    notice->Init(nBerry, kBerryPrice - nBerry);
  }
}

void PUIPopupLevelLocked::OpenGate() {
  if (!IsShowing()) {
    return;
  }
  PQuestManager::Inst().AddCount("Level", "Lock", 1);
  Hide();
  PWorldMapManager& progress = PWorldMapManager::Inst();
  // The frontier moves before Init runs, so the map progress is set up again with the new index.
  progress.nowStageIndex(progress.nowStageIndex() + 1);
  progress.Init();
}
