/*
 * Drives one day slot through its views: locked, waiting with a paid shortcut, ready to take, and
 * taken. Awake finds the parts and binds the buttons, then Init picks the view from the board's
 * row and slot. For a gift not yet taken, FixedUpdate counts down until the wait ends and swaps
 * the clover button for the free one. PDailyGiftBoard decides on buying and taking; the view
 * changes after it answers Done.
 */
#include "meta/ui/PUIPopupDailyGiftNode.h"

#include "data/PItemManager.h"
#include "data/PRowDescription.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"
#include "meta/PDailyGiftBoard.h"
#include "meta/ui/PUILabPending.h"
#include "meta/ui/PUIPopupNotEnoughClover.h"
#include "platform/Button.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_RESULT = PDailyGiftBoard::E_RESULT;

template <class T>
platform::Ref<T> PartAt(platform::GameObject& slot, std::string_view path) {
  // A missing path or component gives an empty reference, and the methods that draw test theirs,
  // so an incomplete slot shows what it has.
  platform::GameObject* part = slot.Find(path);
  T* component = part == nullptr ? nullptr : part->GetComponent<T>();
  return component == nullptr ? platform::Ref<T>() : platform::Ref<T>(*component);
}

platform::Ref<platform::GameObject> ObjectAt(platform::GameObject& slot, std::string_view path) {
  platform::GameObject* part = slot.Find(path);
  return part == nullptr ? platform::Ref<platform::GameObject>()
                         : platform::Ref<platform::GameObject>(*part);
}

void Show(const platform::Ref<platform::GameObject>& part, bool shown) {
  if (part) {
    part->SetActive(shown);
  }
}

}  // namespace

void PUIPopupDailyGiftNode::Awake() {
  PUIBase::Awake();
  FindParts();
  BindButtons();
}

void PUIPopupDailyGiftNode::FindParts() {
  platform::GameObject& slot = gameObject();
  // These paths must match, letter for letter, the names the template gives the slot's children,
  // "Gift Recieved" included.
  lbDay = PartAt<platform::Label>(slot, "Sprite (Calendar)/Label (Day)");
  tmLock = ObjectAt(slot, "Gift Lock");
  tmRelease = ObjectAt(slot, "Gift Release");
  lbNameAndCount = PartAt<platform::Label>(slot, "Gift Release/Label (Gift)");
  tmIcon = ObjectAt(slot, "Gift Release/Location (Item)");
  progress = PartAt<platform::ProgressBar>(slot, "Gift Release/Progress");
  lbRemainTime = PartAt<platform::Label>(slot, "Gift Release/Label (RemainTime)");
  btnFree = ObjectAt(slot, "Gift Release/Button (GetItem) Free");
  btnClover = ObjectAt(slot, "Gift Release/Button (GetItem) ByClover");
  lbCloverCount =
      PartAt<platform::Label>(slot, "Gift Release/Button (GetItem) ByClover/Label (Clover Count)");
  tmRecved = ObjectAt(slot, "Gift Recieved");
}

void PUIPopupDailyGiftNode::BindButtons() {
  const platform::Ref<PUIPopupDailyGiftNode> self(*this);
  const auto bind = [&self](const platform::Ref<platform::GameObject>& object,
                            void (PUIPopupDailyGiftNode::*handler)()) {
    platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
    if (button != nullptr) {
      // The click holds its own copy of the reference and tests it, so a click after the node is
      // gone calls nothing.
      PWorldMapUIManager::SetClickEvent(*button, PClickDelegate<>([self, handler] {
        if (self) {
          (self.get()->*handler)();
        }
      }));
    }
  };
  bind(btnFree, &PUIPopupDailyGiftNode::OnFree);
  bind(btnClover, &PUIPopupDailyGiftNode::OnClover);
}

void PUIPopupDailyGiftNode::Init(int pos) {
  // Kept in a named variable so that it lives until the method returns, across the reads of the
  // board.
  const auto masking = PDailyGiftBoard::Masking();
  m_nPos = pos;
  m_pCsv = PDailyGiftBoard::Row(pos);
  // Starts from the release view with the free button off; each early return below then sets its
  // own view.
  Show(tmLock, false);
  Show(tmRelease, true);
  Show(tmRecved, false);
  Show(btnFree, false);
  if (m_pCsv == nullptr) {
    Show(tmLock, true);
    Show(tmRelease, false);
    return;
  }
  if (PDailyGiftBoard::Slots()[static_cast<std::size_t>(pos)].rewarded()) {
    Show(tmRelease, false);
    Show(tmRecved, true);
    return;
  }
  ShowGift(*m_pCsv);
}

void PUIPopupDailyGiftNode::ShowGift(const PDailyGift& row) {
  SetNameAndCount(PRowDescription::Of(row), row.count.value());
  // A repeated Init would otherwise leave the earlier icon in place beside the new one.
  ReleaseIcon();
  if (tmIcon) {
    goIcon = PItemManager::MakeBoosterIcon(row.itemType.value(), *tmIcon);
  }
  // The seconds left choose the button: 0 brings the free one, anything else the clover one, so
  // just one of the two is shown.
  const int remainSec = PDailyGiftBoard::ShowSlot(m_nPos);
  SetRemainTime(remainSec, TotalSeconds());
  Show(btnFree, remainSec == 0);
  Show(btnClover, remainSec != 0);
  SetCloverCount(row.clover.value());
  m_IsInit = true;
}

int PUIPopupDailyGiftNode::TotalSeconds() const {
  // The row holds minutes: 5 gives 300 seconds, so with 75 left the text is 01:15 and the bar is
  // at (300 - 75) / 300 = 0.75.
  return m_pCsv == nullptr ? 0 : m_pCsv->remainTime.value() * 60;
}

void PUIPopupDailyGiftNode::FixedUpdate() {
  if (!m_IsInit || m_IsTimeout || m_pCsv == nullptr) {
    return;
  }
  const auto masking = PDailyGiftBoard::Masking();
  if (!PDailyGiftBoard::Slots()[static_cast<std::size_t>(m_nPos)].rewarded()) {
    UpdateTime(PDailyGiftBoard::RemainSeconds(m_nPos));
  }
}

void PUIPopupDailyGiftNode::UpdateTime(int remainSec) {
  // The flag lets the buttons swap once; FixedUpdate then stops calling, after this last draw of
  // the time.
  if (remainSec <= 0 && !m_IsTimeout) {
    m_IsTimeout = true;
    ShowReady();
  }
  SetRemainTime(remainSec, TotalSeconds());
}

void PUIPopupDailyGiftNode::ShowReady() {
  Show(btnClover, false);
  Show(btnFree, true);
}

void PUIPopupDailyGiftNode::SetRemainTime(int sec, int total) {
  if (lbRemainTime) {
    lbRemainTime->SetText(PUILabPending::TimeText(sec));
  }
  if (progress) {
    progress->SetValue(PUILabPending::Done(total, sec));
  }
}

void PUIPopupDailyGiftNode::SetNameAndCount(const std::string& itemName, int count) {
  if (lbNameAndCount) {
    lbNameAndCount->SetText(GText::Format("{0} x{1}", {itemName, std::to_string(count)}));
  }
}

void PUIPopupDailyGiftNode::SetCloverCount(int count) {
  if (lbCloverCount) {
    lbCloverCount->SetText(GText::Format("x{0}", {std::to_string(count)}));
  }
}

void PUIPopupDailyGiftNode::OnClover() {
  const auto masking = PDailyGiftBoard::Masking();
  switch (PDailyGiftBoard::Buy(m_nPos)) {
    case E_RESULT::NotEnough:
      PUIPopupNotEnoughClover::Open();
      return;
    case E_RESULT::Refused:
      return;
    case E_RESULT::Done:
      break;
  }
  // Buying ends the wait but does not take the gift: the slot is drawn as over, the count stops
  // and the free button appears.
  SetRemainTime(0, TotalSeconds());
  m_IsTimeout = true;
  ShowReady();
}

void PUIPopupDailyGiftNode::OnFree() {
  const auto masking = PDailyGiftBoard::Masking();
  if (PDailyGiftBoard::Take(m_nPos) != E_RESULT::Done) {
    return;
  }
  Show(tmRelease, false);
  Show(tmRecved, true);
}

void PUIPopupDailyGiftNode::ReleaseIcon() {
  if (goIcon) {
    GPoolManager::Inst().Delete(*goIcon);
  }
  goIcon.reset();
}

void PUIPopupDailyGiftNode::OnDisable() {
  // Gives the icon back when the node is disabled; the next Init makes a new one if the gift is
  // still to be taken.
  ReleaseIcon();
}
