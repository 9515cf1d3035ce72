/*
 * Keeps the fixed table of the world map's popups and answers lookups in it. The table has one row
 * per E_ID, placed at the index equal to the id's value, so Of is a plain array access without a
 * search. A compile-time check guards that order, since a misplaced row would silently hand out
 * another popup's path, layer and back-key method. Register uses the same lookup to turn an id
 * into the path that a template is registered under. The data is constant and has static lifetime,
 * so references, spans and string views taken from it stay valid while the program runs.
 */
#include "worldmap/PWorldMapPopup.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

using E_ID = PWorldMapPopup::E_ID;
// Shorthand for the layer column of the table. A kUpper row is drawn above a kPopup row, so
// UnlockConfirm covers LevelLocked when both are shown.
constexpr auto kPopup = PWorldMapPopup::E_LAYER::Popup;
constexpr auto kUpper = PWorldMapPopup::E_LAYER::Upper;

// In the order of E_ID. Paths are spelt exactly as their callers spell them ("WorldMap" and
// "Worldmap" both occur).
constexpr std::array<PWorldMapPopup, static_cast<std::size_t>(E_ID::Total)> kPopups = {{
    {E_ID::AppClose, "Prefabs/Popup/Worldmap/Exit Game", kPopup, "OnNo"},
    {E_ID::AppOption, "Prefabs/Popup/Worldmap/Option (Map)", kPopup, "OnClose"},
    {E_ID::GameNotice, "Prefabs/Popup/WorldMap/Game Notice/GameNotice", kPopup, "OnClose"},
    {E_ID::Notification, "Prefabs/Popup/WorldMap/HUD Activity (Notification)", kUpper, "OnClose"},
    {E_ID::CloudService, "Prefabs/Popup/Worldmap/Cloud Service/Cloud Save_Load", kUpper,
     "OnClickOK"},
    {E_ID::Privacy, "Prefabs/Popup/Worldmap/Privacy Policy", kUpper, "OnClose"},
    {E_ID::TermsService, "Prefabs/Popup/Worldmap/TermsOfService", kUpper, "OnClose"},
    {E_ID::FBConnected, "Prefabs/Popup/Intro/FB Connected", kUpper, "OnClickOk"},
    {E_ID::FBShared, "Prefabs/Popup/Intro/FB Shared", kUpper, "OnClickOk"},
    {E_ID::InputHungryCoupon, "Prefabs/Popup/Worldmap/Coupon/Input Coupon_ZeruveRud", kPopup,
     "OnClickClose"},
    {E_ID::WrongCouponNumber, "Prefabs/Popup/Worldmap/Coupon/Wrong CouponNumber", kUpper,
     "OnClickClose"},
    {E_ID::WorldNavi, "Prefabs/Popup/WorldMap/World Navi/Worldmap Navi", kPopup, "OnClose"},
    {E_ID::WorldMapNext, "Prefabs/Popup/WorldMap/World Navi/End of world", kUpper, "OnClose"},
    {E_ID::AllWorldClear, "Prefabs/Popup/WorldMap/World Navi/All World Clear", kUpper, "OnClose"},
    // The overlay of a world switch stays until the switch is done.
    {E_ID::WorldMapLoading, "Prefabs/Popup/WorldMap/World Navi/World Loading", kUpper, ""},
    {E_ID::DisableChageWorld, "Prefabs/Popup/WorldMap/World Navi/Disable Change World", kUpper,
     "OnClose"},
    {E_ID::Loading, "Prefabs/Popup/Loading", kUpper, "OnClickClose"},
    {E_ID::Level, "Prefabs/Popup/Worldmap/Level", kPopup, "OnClose"},
    {E_ID::LevelLocked, "Prefabs/Popup/Worldmap/Level (Locked)", kPopup, "OnClose"},
    {E_ID::UnlockConfirm, "Prefabs/Popup/Worldmap/Confirm (Unlock)", kUpper, "OnNo"},
    {E_ID::LevelMaxClear, "Prefabs/Popup/Worldmap/Level (MaxLevelClear)", kPopup, "OnConfirm"},
    {E_ID::LevelReward, "Prefabs/Popup/Worldmap/Level (Rewards)", kUpper, "OnConfirm"},
    {E_ID::StrawberryShop, "Prefabs/Popup/Shop/Strawberry Shop", kUpper, "OnClose"},
    {E_ID::StarShop, "Prefabs/Popup/Shop/Star Shop", kPopup, "OnClose"},
    {E_ID::HeartShop, "Prefabs/Popup/Shop/Heart Shop", kPopup, "OnClose"},
    {E_ID::ItemShop, "Prefabs/Popup/Shop/Item Shop", kPopup, "OnClose"},
    {E_ID::ConfirmItemPurchase, "Prefabs/Popup/Shop/Confirm (ItemPurchase)", kUpper, "OnClose"},
    {E_ID::PurchaseConfirm, "Prefabs/Popup/Shop/Confirm (PurchaseViaBerry)", kUpper, "OnNo"},
    {E_ID::NotEnoughClover, "Prefabs/Popup/WorldMap/NotEnough (Clover)", kUpper, "OnClick"},
    {E_ID::NotEnoughBerry, "Prefabs/Popup/WorldMap/NotEnough (Berry)", kUpper, "OnClick"},
    {E_ID::Exchange, "Prefabs/Popup/Worldmap/Exchange/Exchange", kPopup, "OnClose"},
    {E_ID::GetNutAlert, "Prefabs/Popup/Worldmap/Exchange/Check MailBox for Exchange", kUpper,
     "OnClose"},
    {E_ID::NotenoughNut, "Prefabs/Popup/Worldmap/Exchange/NotEnough (Nut)", kUpper, "OnClick"},
    {E_ID::MailBox, "Prefabs/Popup/Worldmap/MailBox", kPopup, "OnClose"},
    {E_ID::MailBoxConfirm, "Prefabs/Popup/Worldmap/Confirm (MailBox)", kUpper, "OnClose"},
    {E_ID::CheckMailBox, "Prefabs/Popup/WorldMap/Check MailBox", kUpper, "OnClose"},
    {E_ID::Quest, "Prefabs/Popup/WorldMap/Quest", kPopup, "OnClose"},
    {E_ID::QuestNotify, "Prefabs/Popup/WorldMap/Quest (Notification)", kUpper, "OnNo"},
    {E_ID::DailyGift, "Prefabs/Popup/WorldMap/Daily Gift", kPopup, "OnClose"},
    {E_ID::Roulette, "Prefabs/Popup/WorldMap/Roulette", kPopup, "OnClose"},
    {E_ID::RouletteResult, "Prefabs/Popup/WorldMap/Roulette (Result)", kUpper, "OnClose"},
    {E_ID::Lab, "Prefabs/Popup/WorldMap/Lab", kPopup, "OnClose"},
    {E_ID::LabCloverConfirm, "Prefabs/Popup/WorldMap/Confirm (Lab)", kUpper, "OnNo"},
    {E_ID::LabUnlockConfirm, "Prefabs/Popup/WorldMap/Confirm (Lab) Slot Release", kUpper, "OnNo"},
    {E_ID::BattleZone, "Prefabs/Popup/WorldMap/BattleZone", kPopup, "OnClose"},
    {E_ID::EventList, "Prefabs/Popup/WorldMap/Events/Events", kPopup, "OnClose"},
    {E_ID::EventDetails, "Prefabs/Popup/Worldmap/Events/Events (Detail)", kUpper, "OnClose"},
    {E_ID::EventLevel, "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level", kPopup, "OnClose"},
    {E_ID::RewardLevelClear, "Prefabs/Popup/WorldMap/Events/Event (Reward) Level Clear", kPopup,
     "OnGet"},
    {E_ID::RewardGetFlower, "Prefabs/Popup/WorldMap/Events/Event (Reward) Get Flower", kPopup,
     "OnGet"},
    {E_ID::RewardStrawberryLevel_A,
     "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-A (Reward)", kPopup, "OnGet"},
    {E_ID::RewardStrawberryLevel_B,
     "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-B (Reward)", kPopup, "OnGet"},
    {E_ID::RewardStrawberryLevel_C,
     "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-C (Reward)", kPopup, "OnGet"},
    {E_ID::RewardStrawberryLevel_D,
     "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-D (Reward)", kPopup, "OnGet"},
    {E_ID::RewardStrawberryLevel_E,
     "Prefabs/Popup/WorldMap/Event Levels/Strawberry Level-E (Reward)", kPopup, "OnGet"},
    {E_ID::RandomAdsReward, "Prefabs/Popup/Worldmap/Confirm (RandomAdsReward)", kUpper, "OnClose"},
    {E_ID::RewardPopout, "Prefabs/Popup/Worldmap/FreeReward/FreeReward", kPopup, "OnClose"},
    {E_ID::CoolTime, "Prefabs/Popup/Worldmap/FreeReward/NotEnough (Cooltime)", kPopup, "OnClose"},
    {E_ID::ConfirmFreeReward, "Prefabs/Popup/Worldmap/Confirm (FreeReward)", kUpper, "OnClose"},
    {E_ID::NoResponse, "Prefabs/Popup/Worldmap/NoResponse", kUpper, "OnClose"},
    {E_ID::ConfirmGetFreeHeart, "Prefabs/Popup/Shop/Confirm (GetFreeHeart)", kUpper, "OnClose"},
    {E_ID::NotEnoughTCoin, "Prefabs/Popup/Shop/NotEnough (TCoin)", kUpper, "OnClose"},
    {E_ID::CrossAdsRewards, "Prefabs/Popup/Worldmap/Confirm (GetCrossAdsHeart)", kUpper, "OnClose"},
    // Answers with the failed-login method until the login result is shown in it.
    {E_ID::FBConnectCheck, "Prefabs/Popup/Intro/FB ConnectCheck", kPopup, "OnClickLoginFailed"},
    {E_ID::FBNeedConnection, "Prefabs/Popup/Intro/FB Need Connection", kUpper, "OnCancel"},
}};

// Compares each row's id with its index. AppClose is 0 and must be row 0, AppOption is 1 and must
// be row 1; with those two swapped, the loop finds id 1 at index 0 and returns false. A forgotten
// row is caught as well: the array has Total elements, so a missing one leaves a zero-filled
// element at the end, whose id reads as AppClose (0) and does not match its index.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kPopups.size(); ++i) {
    if (static_cast<std::size_t>(kPopups[i].id) != i) {
      return false;
    }
  }
  return true;
}
// Makes a wrong order a build error. To add a popup, put its id before Total and its row at the
// same position in the table; Total then grows the array by itself. A row too many does not
// compile either, as the array has no room for it.
static_assert(InIdOrder(), "every popup's row sits at the index of its id");

}  // namespace

// The id's numeric value is the index: FBConnected is the eighth id, value 7, and so reads
// kPopups[7]. The id must name a real popup. Total is a count, one past the last row, and must not
// be passed. The result refers to the table itself, so callers may keep the reference.
const PWorldMapPopup& PWorldMapPopup::Of(E_ID id) {
  return kPopups[static_cast<std::size_t>(id)];
}

// The rows come in the order of E_ID, so position i in the span is the popup whose id has the
// value i. Total has no row and does not appear. The span points at the static table and copies
// nothing.
std::span<const PWorldMapPopup> PWorldMapPopup::All() {
  return kPopups;
}

// Takes the path from the popup's row, so a template and its row cannot disagree on the spelling.
// Just the path is used here; the layer and the back-key method play no part in registration.
void PWorldMapPopup::Register(platform::TemplateRegistry& registry, E_ID id,
                              platform::TemplateRegistry::Builder builder) {
  // The row holds a string_view, which does not convert to std::string implicitly, hence the
  // explicit copy. The builder is taken by value and moved on, so its captured state is not copied
  // again here.
  registry.Register(std::string(Of(id).path), std::move(builder));
}
