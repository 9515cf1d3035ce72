/*
 * Places the video bubble on the map and carries a tap through to its reward: GetBerry raises the
 * loading overlay and requests the video, and OnAdsCompleteCB clears up and mails the berries.
 */
#include "worldmap/PRandomAds.h"

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

PRandomAds& PRandomAds::Build(platform::GameObject& parent) {
  using namespace PUILayout;
  platform::GameObject& root = Child(parent, kName, {-250, 330, 0});
  auto& ads = root.AddComponent<PRandomAds>();
  // The tap handler holds a checked reference instead of a plain pointer, so a tap that arrives
  // after the component is gone does nothing.
  platform::GameObject& bubble = AddButton(
      root, "Ads Talk Bubble", {},
      [target = platform::Ref<PRandomAds>(ads)] {
        if (target) {
          target->GetBerry();
        }
      },
      {96, 80}, "Bubble (RandomAds)");
  AddSprite(Child(bubble, "Sprite (Icon)"), PItemManager::IconSpriteName(PItemManager::Berry),
            {40, 40});
  ads.adsTalkBubble = bubble;
  return ads;
}

void PRandomAds::GetBerry() {
  if (PUIPopup* loading = PWorldMapUIManager::Inst().uiLoading()) {
    loading->Show();
  }
  RewardAdsManager::Inst().ShowRewardedAd(
      *this, [this](bool error, int nRewardQty) { OnAdsCompleteCB(error, nRewardQty); });
}

void PRandomAds::OnAdsCompleteCB(bool error, int nRewardQty) {
  // The bubble and the overlay are hidden before the error test, so a failed video does not leave
  // the map covered.
  if (adsTalkBubble) {
    adsTalkBubble->SetActive(false);
  }
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (PUIPopup* loading = ui.uiLoading()) {
    loading->Hide();
  }
  if (error) {
    return;
  }
  PMailBoxManager::Inst().Add(PMailBoxManager::E_RANDOMADS, PItemManager::Berry, nRewardQty, 0);
  if (PUIPopup* notice = ui.uiRandomAdsReward()) {
    notice->Show();
  }
}
