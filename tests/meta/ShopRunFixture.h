#pragma once

#include <string>

#include "PQuestProgress.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "platform/Button.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "puzzle/PTutorialManager.h"
#include "worldmap/GameMap.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

// The map of a returning player with the game's templates over the real profile, mail box and
// rewarded-video wrapper; the network is reachable and a video is ready unless a test says
// otherwise.
class ShopRunFixture : public StoredStateFixture {
 protected:
  using E_POPUP = PWorldMapUIManager::E_POPUP;
  static constexpr const char* kTop = "Panel (HUD)/HUD/Top/";
  static constexpr const char* kRight = "Panel (HUD)/HUD/Right/Grid (Right)/";

  void SetUp() override {
    PrepareReturningPlayer(engine());
    PQuestManager::Inst().Load(false);
    PTutorialManager::Inst().Load(false);
    engine().services().scriptedReachability().Set(platform::NetworkReachability::ViaLocalArea);
    engine().services().scriptedRewardedVideos().SetReady(RewardAdsManager::myPlacementId, true);
    engine().clock().Set(platform::DateTime::FromFields(2026, 3, 3, 9));
    StandAtStage(10);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  static PUserManager& profile() { return PUserManager::Inst(); }
  static PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }
  template <class T>
  static T& PopupOf(E_POPUP popup) {
    return *ui().PopupOf<T>(popup);
  }
  static bool Showing(E_POPUP popup) { return ui().Popup(popup)->IsShowing(); }

  // Clicks the button at the path, rooted or below the object.
  void Click(const std::string& path, platform::GameObject* under = nullptr) {
    platform::GameObject* button = under != nullptr ? under->Find(path) : world().Find(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->activeInHierarchy()) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
  static std::string Text(platform::GameObject& root, const std::string& path) {
    platform::GameObject* object = root.Find(path);
    return object != nullptr ? object->GetComponent<platform::Label>()->text() : "(none)";
  }
  // The mails waiting, as (source, item, count) in the order they arrived.
  static std::vector<std::tuple<int, int, int>> Mails() {
    std::vector<std::tuple<int, int, int>> mails;
    for (const auto& [seq, mail] : box().dic()) {
      mails.emplace_back(mail.rewardType(), mail.itemType(), mail.count());
    }
    return mails;
  }
};
