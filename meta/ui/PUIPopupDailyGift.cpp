/*
 * Refreshes the seven day slots on each showing and rewrites the countdown on every fixed step.
 */
#include "meta/ui/PUIPopupDailyGift.h"

#include <string>

#include "meta/PDailyGiftBoard.h"
#include "meta/ui/PUIPopupDailyGiftNode.h"
#include "platform/GameObject.h"

void PUIPopupDailyGift::OnEnable() {
  PUIPopup::OnEnable();
  // Comes before InitNodes, so a gift added by opening the board is already there when the slots
  // are read.
  PDailyGiftBoard::Open();
  InitNodes();
  NextRewardTime();
}

void PUIPopupDailyGift::InitNodes() {
  for (int n = 1; n <= PDailyGiftBoard::kDays; ++n) {
    platform::GameObject* slot = gameObject().Find(kNodePath + std::to_string(n));
    if (slot == nullptr) {
      continue;
    }
    auto* node = slot->GetComponent<PUIPopupDailyGiftNode>();
    if (node == nullptr) {
      node = &slot->AddComponent<PUIPopupDailyGiftNode>();
    }
    // Day-1 is slot 0 and Day-7 is slot 6.
    node->Init(n - 1);
  }
}

void PUIPopupDailyGift::FixedUpdate() {
  NextRewardTime();
}

void PUIPopupDailyGift::NextRewardTime() {
  const auto masking = PDailyGiftBoard::Masking();
  const std::string text = PDailyGiftBoard::NextRewardText();
  // An empty text keeps the last countdown on screen.
  if (!text.empty() && nextRewardCounting) {
    nextRewardCounting->SetText(text);
  }
}
