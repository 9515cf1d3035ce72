#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/GSingletonMono.h"
#include "framework/PUIPopup.h"
#include "platform/Button.h"
#include "platform/DebugLog.h"
#include "platform/Object.h"
#include "platform/TypeName.h"
#include "worldmap/PClickDelegate.h"
#include "worldmap/PHudCount.h"
#include "worldmap/PWorldMapPopup.h"

// The registry through which the game reaches the popups of the world map, the shops and the meta
// features, and the badges of the map's HUD. An accessor returns its popup, creating it hidden from
// its object template under its layer on first request; a caller shows it. The registry lives for
// the whole process, its popups belong to the scene that made them: once that scene is gone the
// next request makes the popup again in the current scene. It also serves "Intro" (the exit popup)
// and "Level" (the berry notice, the last-stage popup, the shared notices).
class PWorldMapUIManager : public GSingletonMono<PWorldMapUIManager> {
 public:
  using E_POPUP = PWorldMapPopup::E_ID;
  // The HUD badges, by the button they sit on.
  enum class E_BADGE { Mail, Quest, Lab, BattleZone, HudBag, HudNotice, Total };

  static constexpr const char* kPopupLayerPath = "Panel (Popup)/Popup";
  static constexpr const char* kUpperLayerPath = "Panel (Popup upper)/Popup";
  static constexpr const char* kCounterTemplate = "Prefabs/Popup/WorldMap/Notification (Counter)";
  static constexpr const char* kTutorialTemplate = "Prefabs/Tutorial/Tutorial-";

  // The game-notice badge may still be shown; the game-notice button clears it for the rest of the
  // process.
  bool isShowNotificaion = true;

  // Hooks the registry into the game before the first scene: the exit popup answers the back key
  // on an empty stack in "Map" and "Intro", and a change of the player's sound-effect setting
  // reaches the option popup while it is showing.
  static void Install();

  // Called when the map scene starts; the registry needs nothing then.
  void Init() {}

  // The two popup layers of the current scene, none when the scene has none.
  platform::GameObject* tmPopup();
  platform::GameObject* tmPopupUpper();

  // The popup, made in the current scene when it has none yet; none when it cannot be made.
  PUIPopup* Popup(E_POPUP popup);
  // The same popup as its own kind; none when its template gives another kind.
  template <class T>
  T* PopupOf(E_POPUP popup) {
    return dynamic_cast<T*>(Popup(popup));
  }
  // The badge, made under its HUD anchor in the current scene when it has none yet.
  PHudCount* Badge(E_BADGE badge);

  // The object template of the map tutorial of a stage and type.
  static std::string TutorialPath(int nStageID, const std::string& type);
  // A new instance of the map tutorial of the stage and type, shown under the upper layer; none
  // when the game has no such tutorial. Every call makes a new one.
  PUIPopup* GetPopupTutorial(int nStageID, const std::string& type);

  // Makes the delegate the only click handler of the trigger; a given value replaces the
  // delegate's first (value) or second (value2) parameter value first.
  template <class... Args>
  static void SetClickEvent(platform::Button& trigger, PClickDelegate<Args...> dele,
                            std::optional<PClickDelegateParam<0, Args...>> value = std::nullopt,
                            std::optional<PClickDelegateParam<1, Args...>> value2 = std::nullopt);

  // The scene object at the path, found again when the cached one is gone.
  static platform::GameObject* Found(platform::Ref<platform::GameObject>& cache,
                                     std::string_view path);
  // An instance of the template under the parent at local position zero and scale one, hidden;
  // none when the template is missing.
  static platform::GameObject* CreateObj(std::string_view path, platform::GameObject* parent);
  // The popup's component of an instance; none, with a debug-log line, when it has none.
  template <class T>
  static T* ComponentOf(platform::GameObject* instance, std::string_view path);

  // --- The map and its HUD ---
  PUIPopup* uiPoupAppClose() { return Popup(E_POPUP::AppClose); }
  PUIPopup* uiPopupAppOption() { return Popup(E_POPUP::AppOption); }
  PUIPopup* uiPopupGameNotice() { return Popup(E_POPUP::GameNotice); }
  PUIPopup* uiPopupNotification() { return Popup(E_POPUP::Notification); }
  PUIPopup* uiPopupCloudService() { return Popup(E_POPUP::CloudService); }
  PUIPopup* uiPopupPrivacy() { return Popup(E_POPUP::Privacy); }
  PUIPopup* uiPopupTermsService() { return Popup(E_POPUP::TermsService); }
  PUIPopup* uiPopupFBConnected() { return Popup(E_POPUP::FBConnected); }
  PUIPopup* uiPopupFBShared() { return Popup(E_POPUP::FBShared); }
  PUIPopup* uiPopupInputHungryCoupon() { return Popup(E_POPUP::InputHungryCoupon); }
  PUIPopup* uiPopupWrongCouponNumber() { return Popup(E_POPUP::WrongCouponNumber); }
  PUIPopup* uiPopupWorldNavi() { return Popup(E_POPUP::WorldNavi); }
  PUIPopup* uiPopupWorldMapNext() { return Popup(E_POPUP::WorldMapNext); }
  PUIPopup* uiPopupAllWorldClear() { return Popup(E_POPUP::AllWorldClear); }
  PUIPopup* uiWorldMapLoading() { return Popup(E_POPUP::WorldMapLoading); }
  PUIPopup* uiPopupDisableChageWorld() { return Popup(E_POPUP::DisableChageWorld); }
  PUIPopup* uiLoading() { return Popup(E_POPUP::Loading); }

  // --- Level popups ---
  PUIPopup* uiPopupLevel() { return Popup(E_POPUP::Level); }
  PUIPopup* uiPopupLevelLocked() { return Popup(E_POPUP::LevelLocked); }
  PUIPopup* uiPopupUnlockConfirm() { return Popup(E_POPUP::UnlockConfirm); }
  PUIPopup* uiPopupLevelMaxClear() { return Popup(E_POPUP::LevelMaxClear); }
  PUIPopup* uiPopupLevelReward() { return Popup(E_POPUP::LevelReward); }

  // --- Shops and currencies ---
  PUIPopup* uiPoupStrawberryShop() { return Popup(E_POPUP::StrawberryShop); }
  PUIPopup* uiPoupStarShop() { return Popup(E_POPUP::StarShop); }
  PUIPopup* uiPopupHeartShop() { return Popup(E_POPUP::HeartShop); }
  PUIPopup* uiPopupItemShop() { return Popup(E_POPUP::ItemShop); }
  PUIPopup* uiPopupConfirmItemPurchase() { return Popup(E_POPUP::ConfirmItemPurchase); }
  PUIPopup* uiPopupPurchaseConfirm() { return Popup(E_POPUP::PurchaseConfirm); }
  PUIPopup* uiPopupNotEnoughClover() { return Popup(E_POPUP::NotEnoughClover); }
  PUIPopup* uiPopupNotEnoughBerry() { return Popup(E_POPUP::NotEnoughBerry); }
  PUIPopup* uiPopupExchange() { return Popup(E_POPUP::Exchange); }
  PUIPopup* uiPopupGetNutAlert() { return Popup(E_POPUP::GetNutAlert); }
  PUIPopup* uiPopupNotenoughNut() { return Popup(E_POPUP::NotenoughNut); }

  // --- Meta features ---
  PUIPopup* uiPopupMailBox() { return Popup(E_POPUP::MailBox); }
  PUIPopup* uiPopupMailBoxConfirm() { return Popup(E_POPUP::MailBoxConfirm); }
  PUIPopup* uiPopupCheckMailBox() { return Popup(E_POPUP::CheckMailBox); }
  PUIPopup* uiPopupQuest() { return Popup(E_POPUP::Quest); }
  PUIPopup* uiPopupQuestNotify() { return Popup(E_POPUP::QuestNotify); }
  PUIPopup* uiPopupDailyGift() { return Popup(E_POPUP::DailyGift); }
  PUIPopup* uiPopupRoulette() { return Popup(E_POPUP::Roulette); }
  PUIPopup* uiPopupRouletteResult() { return Popup(E_POPUP::RouletteResult); }
  PUIPopup* uiPopupLab() { return Popup(E_POPUP::Lab); }
  PUIPopup* uiPopupLabCloverConfirm() { return Popup(E_POPUP::LabCloverConfirm); }
  PUIPopup* uiPopupLabUnlockConfirm() { return Popup(E_POPUP::LabUnlockConfirm); }
  PUIPopup* uiPopupBattleZone() { return Popup(E_POPUP::BattleZone); }
  PUIPopup* uiPopupEventList() { return Popup(E_POPUP::EventList); }
  PUIPopup* uiPopupEventDetails() { return Popup(E_POPUP::EventDetails); }
  PUIPopup* uiPopupEventLevel() { return Popup(E_POPUP::EventLevel); }
  PUIPopup* uiPopupRewardLevelClear() { return Popup(E_POPUP::RewardLevelClear); }
  PUIPopup* uiPopupRewardGetFlower() { return Popup(E_POPUP::RewardGetFlower); }
  PUIPopup* uiPopupRewardStrawberryLevel_A() { return Popup(E_POPUP::RewardStrawberryLevel_A); }
  PUIPopup* uiPopupRewardStrawberryLevel_B() { return Popup(E_POPUP::RewardStrawberryLevel_B); }
  PUIPopup* uiPopupRewardStrawberryLevel_C() { return Popup(E_POPUP::RewardStrawberryLevel_C); }
  PUIPopup* uiPopupRewardStrawberryLevel_D() { return Popup(E_POPUP::RewardStrawberryLevel_D); }
  PUIPopup* uiPopupRewardStrawberryLevel_E() { return Popup(E_POPUP::RewardStrawberryLevel_E); }
  PUIPopup* uiRandomAdsReward() { return Popup(E_POPUP::RandomAdsReward); }
  PUIPopup* OnRewardPopout() { return Popup(E_POPUP::RewardPopout); }
  PUIPopup* coolTimePopup() { return Popup(E_POPUP::CoolTime); }
  PUIPopup* uiPopupConfirmFreeReward() { return Popup(E_POPUP::ConfirmFreeReward); }

  // --- Popups that nothing opens yet ---
  PUIPopup* uiPopupNoResponse() { return Popup(E_POPUP::NoResponse); }
  PUIPopup* uiPopupConfirmGetFreeHeart() { return Popup(E_POPUP::ConfirmGetFreeHeart); }
  PUIPopup* uiPopupNotEnoughTCoin() { return Popup(E_POPUP::NotEnoughTCoin); }
  PUIPopup* uiCrossAdsRewards() { return Popup(E_POPUP::CrossAdsRewards); }
  PUIPopup* uiPopupFBConnectCheck() { return Popup(E_POPUP::FBConnectCheck); }
  PUIPopup* uiPopupFBNeedConnection() { return Popup(E_POPUP::FBNeedConnection); }

  // --- HUD badges ---
  PHudCount* hudMailCount() { return Badge(E_BADGE::Mail); }
  PHudCount* hudQuestCount() { return Badge(E_BADGE::Quest); }
  PHudCount* hudLabCount() { return Badge(E_BADGE::Lab); }
  PHudCount* hudBattleZoneCount() { return Badge(E_BADGE::BattleZone); }
  PHudCount* hudBagCount() { return Badge(E_BADGE::HudBag); }
  PHudCount* noticeCount() { return Badge(E_BADGE::HudNotice); }

 private:
  static constexpr std::size_t kPopupCount = static_cast<std::size_t>(E_POPUP::Total);
  static constexpr std::size_t kBadgeCount = static_cast<std::size_t>(E_BADGE::Total);

  // The upper layer, else the popup layer, else none (the scene root).
  platform::GameObject* UpperLayerOrBelow();
  platform::Ref<platform::GameObject> m_tmPopup;
  platform::Ref<platform::GameObject> m_tmPopupUpper;
  std::array<platform::Ref<platform::GameObject>, kBadgeCount> m_tmBadges;
  std::array<platform::Ref<PUIPopup>, kPopupCount> m_popups;
  std::array<platform::Ref<PHudCount>, kBadgeCount> m_badges;
};

template <class T>
inline T* PWorldMapUIManager::ComponentOf(platform::GameObject* instance, std::string_view path) {
  if (instance == nullptr) {
    return nullptr;
  }
  T* component = instance->GetComponent<T>();
  if (component == nullptr) {
    platform::DebugLog::Error("Template " + std::string(path) + " has no " +
                              platform::TypeName(typeid(T)));
  }
  return component;
}

template <class... Args>
void PWorldMapUIManager::SetClickEvent(platform::Button& trigger, PClickDelegate<Args...> dele,
                                       std::optional<PClickDelegateParam<0, Args...>> value,
                                       std::optional<PClickDelegateParam<1, Args...>> value2) {
  if constexpr (sizeof...(Args) > 0) {
    if (value) {
      std::get<0>(dele.values) = std::move(*value);
    }
  }
  if constexpr (sizeof...(Args) > 1) {
    if (value2) {
      std::get<1>(dele.values) = std::move(*value2);
    }
  }
  trigger.SetOnClick([dele = std::move(dele)] { dele(); });
}
