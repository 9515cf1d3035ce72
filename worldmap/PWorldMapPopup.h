#pragma once

#include <span>
#include <string_view>

#include "platform/TemplateRegistry.h"

// One popup of the world map's registry: the object template it is made from, the layer it goes
// under and the name of its back-key method (empty: it does not answer the back key). The map's
// popups, the level popups, the shops and the meta features all have a row here.
struct PWorldMapPopup {
  enum class E_ID {
    // The map and its HUD.
    AppClose,
    AppOption,
    GameNotice,
    Notification,
    CloudService,
    Privacy,
    TermsService,
    FBConnected,
    FBShared,
    InputHungryCoupon,
    WrongCouponNumber,
    WorldNavi,
    WorldMapNext,
    AllWorldClear,
    WorldMapLoading,
    DisableChageWorld,
    Loading,
    // The level popups.
    Level,
    LevelLocked,
    UnlockConfirm,
    LevelMaxClear,
    LevelReward,
    // Shops and currencies.
    StrawberryShop,
    StarShop,
    HeartShop,
    ItemShop,
    ConfirmItemPurchase,
    PurchaseConfirm,
    NotEnoughClover,
    NotEnoughBerry,
    Exchange,
    GetNutAlert,
    NotenoughNut,
    // Meta features.
    MailBox,
    MailBoxConfirm,
    CheckMailBox,
    Quest,
    QuestNotify,
    DailyGift,
    Roulette,
    RouletteResult,
    Lab,
    LabCloverConfirm,
    LabUnlockConfirm,
    BattleZone,
    EventList,
    EventDetails,
    EventLevel,
    RewardLevelClear,
    RewardGetFlower,
    RewardStrawberryLevel_A,
    RewardStrawberryLevel_B,
    RewardStrawberryLevel_C,
    RewardStrawberryLevel_D,
    RewardStrawberryLevel_E,
    RandomAdsReward,
    RewardPopout,
    CoolTime,
    ConfirmFreeReward,
    // Popups that nothing opens yet.
    NoResponse,
    ConfirmGetFreeHeart,
    NotEnoughTCoin,
    CrossAdsRewards,
    FBConnectCheck,
    FBNeedConnection,
    Total
  };
  // The popup layer, or the upper layer drawn above it.
  enum class E_LAYER { Popup, Upper };

  E_ID id;
  std::string_view path;
  E_LAYER layer;
  std::string_view backKeyFunc;

  static const PWorldMapPopup& Of(E_ID id);
  // Registers the object template of the popup under its path.
  static void Register(platform::TemplateRegistry& registry, E_ID id,
                       platform::TemplateRegistry::Builder builder);
  static std::span<const PWorldMapPopup> All();
};
