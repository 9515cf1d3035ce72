/*
 * Builds the currency shops, the tabbed item shop, the chestnut exchange, the coupon popups and
 * the purchase notices, and registers each under its popup id. A builder adds the component that
 * runs the popup, creates the objects and stores those that change in the component's fields.
 * Buttons act in two ways: AddPopupButton sends a named message to a popup, while AddActionButton
 * calls a component directly through a checked reference. BuildPacks serves both the berry shop
 * and the berry tab, so both components must offer the same fields and BuyPack.
 */
#include "meta/ui/PItemShopTemplates.h"

#include <string>
#include <utility>

#include "data/PItemManager.h"
#include "framework/GText.h"
#include "framework/GameSettings.h"
#include "framework/PUILayout.h"
#include "meta/PFreeRewardLadder.h"
#include "meta/ui/NutExchange.h"
#include "meta/ui/PUIPopupHeartShop.h"
#include "meta/ui/PUIPopupInputHungryCoupon.h"
#include "meta/ui/PUIPopupItemShop.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "meta/ui/PUIPopupNotEnoughClover.h"
#include "meta/ui/PUIPopupStarShop.h"
#include "meta/ui/PUIPopupStrawberryShop.h"
#include "meta/ui/PUIPopupWrongCouponNumber.h"
#include "meta/ui/PUIPurchaseConfirm.h"
#include "meta/ui/PUIShopBerry.h"
#include "meta/ui/UIPopupGetNutAlert.h"
#include "meta/ui/UIPopupNotEnoughNut.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "worldmap/PWorldMapPopup.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr float kRowPitch = 110;
constexpr Vec2 kBuyButton = {200, 80};
constexpr Vec2 kIcon = {48, 48};
constexpr Vec2 kSmallIcon = {34, 34};
constexpr Look kAmount = {140, 28};
constexpr Look kPrice = {90, 28};
constexpr Look kPackText = {240, 26};
constexpr Vec2 kPackButton = {260, 76};
constexpr Vec2 kTabButton = {180, 64};
constexpr Look kTabText = {160, 24};
constexpr Look kNoticeTitle = {520, 40};
constexpr Look kNotice = {560, 20};

// A button that runs the action on the component while it lives.
template <class T, class Action>
GameObject& AddActionButton(GameObject& parent, std::string name, Vec3 position, T& target,
                            Action action, Vec2 size = kButton) {
  // A click may come after the component is gone, so the lambda holds a Ref and tests it each
  // time; a plain captured reference would dangle. The action is stored too, so whatever it
  // captures must outlive the builder.
  return AddButton(
      parent, std::move(name), position,
      [ref = platform::Ref<T>(target), action] {
        if (ref) {
          action(*ref.get());
        }
      },
      size);
}

// --- The currency shops ---

// A row per offer: the goods' icon and amount, and the buy button with the berry price.
void BuildOffers(GameObject& root, PUIPopupCurrencyShop& shop, int goodsItem, float top) {
  // Quantities and prices grow together in offer order, so quantities[i] and prices[i] belong to
  // offers()[i]. With top = 150 the rows stand at 150, 40, -70 and so on.
  for (std::size_t i = 0; i < shop.offers().size(); ++i) {
    const PUIPopupCurrencyShop::Offer& offer = shop.offers()[i];
    GameObject& row = Child(root, std::string(offer.button), {0, top - i * kRowPitch, 0});
    AddSprite(row, "Panel (Shop Row)", {560, 96});
    shop.quantities.emplace_back(AddIconAmount(row, "Sprite (Goods)",
                                               PItemManager::IconSpriteName(goodsItem), kIcon,
                                               "Label (Qty)", {-220, 0, 0}, kAmount));
    // The offer is passed to OnBuy by its button text, not its index. The same text names the row,
    // so the texts of one shop have to differ.
    GameObject& button = AddActionButton(
        row, "Button (Buy)", {150, 0, 0}, shop,
        [text = offer.button](PUIPopupCurrencyShop& s) { s.OnBuy(text); }, kBuyButton);
    shop.prices.emplace_back(AddIconAmount(button, "Sprite (Berry)",
                                           PItemManager::IconSpriteName(PItemManager::Berry),
                                           kSmallIcon, "Label (Price)", {-40, 0, 0}, kPrice));
  }
}

void BuildHeartShop(GameObject& root) {
  auto& shop = root.AddComponent<PUIPopupHeartShop>();
  AddTitleRow(root, root, 330, "HS_title");
  shop.lbChargeTime = AddLabel(root, "Label (ChargeTime)", {0, 250, 0}, {}, kSmallBody);
  // The offers start at 150, lower than the star shop's 170, to leave room for the charge time
  // above them.
  BuildOffers(root, shop, PItemManager::Heart, 150);
}

void BuildStarShop(GameObject& root) {
  auto& shop = root.AddComponent<PUIPopupStarShop>();
  AddTitleRow(root, root, 280, "SS_title");
  BuildOffers(root, shop, PItemManager::Clover, 170);
}

// --- The berry views ---

// The packs of the store under the parent, and the notice shown in their place while offline.
template <class View>
void BuildPacks(GameObject& parent, View& view, float top) {
  GameObject& list = Child(parent, "Goods List", {0, top, 0});
  for (std::size_t i = 0; i < PBerryGoods::kPacks.size(); ++i) {
    const int count = PBerryGoods::kPacks[i];
    // Two columns, filled from left to right. The division i / 2 is done in whole numbers before
    // the cast and gives the row, so packs 0 to 3 land at (-140, 0), (140, 0), (-140, -90) and
    // (140, -90).
    const float x = (i % 2 == 0) ? -140.0f : 140.0f;
    const float y = -static_cast<float>(i / 2) * 90;
    GameObject& button = AddActionButton(
        list, "Button (Pack " + std::to_string(count) + ")", {x, y, 0}, view,
        [count](View& v) { v.BuyPack(count); }, kPackButton);
    AddLabel(button, "Label", {}, {}, kPackText)
        .SetText(GText::LocalText("BS_pack", {std::to_string(count)}));
  }
  view.goodsList = list;
  // The notice starts hidden and the list starts shown. The view gets both objects, so that it can
  // swap them.
  GameObject& offline = Child(parent, "Need Connection", {0, top - 45, 0});
  AddLabel(offline, "Label (Text)", {}, "BS_needConnection", kNotice);
  offline.SetActive(false);
  view.needConnecttion = offline;
}

void BuildStrawberryShop(GameObject& root) {
  auto& shop = root.AddComponent<PUIPopupStrawberryShop>();
  AddTitleRow(root, root, 250, "BS_title");
  AddPopupButton(root, root, "Button (Free)", {0, 140, 0}, "BS_free", "OnFree", {380, 80},
                 {360, 26});
  BuildPacks(root, shop, 20);
}

// The ladder's part of the berry tab: the next prize, its countdown or the button for it.
void BuildLadder(GameObject& tab, PUIShopBerry& view) {
  GameObject& ladder = Child(tab, "Free Reward", {0, 150, 0});
  AddSprite(ladder, "Panel (FreeReward Row)", {560, 120});
  AddLabel(ladder, "Label (Title)", {-130, 30, 0}, "BS_ladder", {280, 24});
  GameObject& icons = Child(ladder, "Reward List", {-200, -20, 0});
  // The icons all lie on one spot, and none is hidden here: which one shows is left to the view.
  // RewardList follows the step order, so RewardList[i] is the prize of step i.
  for (int step = 0; step < PFreeRewardLadder::kSteps; ++step) {
    GameObject& icon = Child(icons, "Item-" + std::to_string(step));
    AddSprite(icon, PItemManager::IconSpriteName(PFreeRewardLadder::kPrizes[step].item), kIcon);
    view.RewardList.emplace_back(icon);
  }
  GameObject& ready = Child(ladder, "GetReward", {150, 0, 0});
  AddActionButton(ready, "Button (Free)", {}, view, [](PUIShopBerry& v) { v.OnFree(); }, {200, 80});
  AddLabel(ready, "Label", {}, "BS_watch", {180, 26});
  // GetReward and CoolTime stand at the same place, so only one should be active at a time. The
  // panel starts in the waiting state, until the view switches them.
  ready.SetActive(false);
  view.GetReward = ready;
  GameObject& waiting = Child(ladder, "CoolTime", {150, 0, 0});
  view.CoolTimePop = AddLabel(waiting, "Label (CoolTime)", {}, {}, {160, 28});
  view.CoolTime = waiting;
}

// A tab's builder adds no title or window, since the item shop around it has them. The ladder's
// panel, 120 high at 150, ends at 90, clear of the first packs, which reach up to 38.
void BuildBerryTab(GameObject& tab) {
  auto& view = tab.AddComponent<PUIShopBerry>();
  BuildLadder(tab, view);
  BuildPacks(tab, view, 0);
}

// --- The item shop ---

void AddDebugButtons(GameObject& root) {
  GameObject& group = Child(root, "Debug", {0, -420, 0});
  // Both callbacks are static functions, so these buttons need no reference to the popup.
  AddButton(group, "Button (Add)", {-130, 0, 0}, [] { PUIPopupItemShop::AddCurrencies(); },
            {200, 64});
  // The label goes on the button found by name, so this name and the one given to AddButton must
  // be changed together.
  AddLabel(*group.FindChild("Button (Add)"), "Label", {}, "ItemShop_debugAdd", {180, 24});
  AddButton(group, "Button (Zero)", {130, 0, 0}, [] { PUIPopupItemShop::ZeroCurrencies(); },
            {200, 64});
  AddLabel(*group.FindChild("Button (Zero)"), "Label", {}, "ItemShop_debugZero", {180, 24});
}

std::function<void(GameObject&)> ItemShopBuilder(std::vector<PItemShopTab> tabs) {
  // The builder owns its tabs, moved in from the parameter, so it can run again and again after
  // the caller's vector is gone. Each run builds all the panels at once, and a tab button only
  // passes its index to OnTab.
  return [tabs = std::move(tabs)](GameObject& root) {
    auto& shop = root.AddComponent<PUIPopupItemShop>();
    shop.debug = GameSettings().Bool("cheat_build");
    AddTitleRow(root, root, 440, "ItemShop_title");
    GameObject& bar = Child(root, "Tabs", {0, 350, 0});
    GameObject& panels = Child(root, "Panels", {0, 20, 0});
    // Centres the bar: three tabs start at -(3 - 1) * 180 / 2 = -180 and stand at -180, 0 and 180,
    // while a single tab stands at 0. The size is cast first because it is unsigned, and negating
    // it would wrap.
    const float left = -(static_cast<float>(tabs.size()) - 1) * kTabButton.x / 2;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      GameObject& button = AddActionButton(
          bar, "Tab-" + std::to_string(i), {left + i * kTabButton.x, 0, 0}, shop,
          [i](PUIPopupItemShop& s) { s.OnTab(i); }, kTabButton);
      AddLabel(button, "Label", {}, tabs[i].key, kTabText);
      GameObject& panel = Child(panels, "Panel-" + std::to_string(i));
      tabs[i].build(panel);
      // Only the first panel starts active. The panels are stored in button order, so shop.tabs[i]
      // belongs to the button that calls OnTab(i).
      panel.SetActive(i == 0);
      shop.tabs.emplace_back(panel);
    }
    if (shop.debug) {
      AddDebugButtons(root);
    }
  };
}

// --- The notices ---

void BuildPurchaseConfirm(GameObject& root) {
  root.AddComponent<PUIPurchaseConfirm>();
  AddLabel(root, "Label (Message)", {0, 60, 0}, "Purchase_Confirm", kSmallBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -70, 0}, "Popup_OK", "OnYes");
  AddPopupButton(root, root, "Button (No)", {130, -70, 0}, "Popup_Cancel",
                 PUIPurchaseConfirm::kEscapeFunc);
}

void BuildNotEnoughBerry(GameObject& root) {
  auto& notice = root.AddComponent<PUIPopupNotEnoughBerry>();
  AddLabel(root, "Label (Title)", {0, 150, 0}, "NotEnoughBerry_Title", kNoticeTitle);
  notice.myBerry =
      AddIconAmount(root, "Sprite (Berry)", PItemManager::IconSpriteName(PItemManager::Berry),
                    {44, 44}, "Label (MyBerry)", {-150, 70, 0}, {400, 30});
  notice.requireBerry = AddLabel(root, "Label (RequireBerry)", {0, 0, 0}, {}, kBody);
  // This button has no message of its own: it sends the popup's kEscapeFunc, so a change to what
  // that function does changes the button as well.
  AddPopupButton(root, root, "Button (Shop)", {0, -110, 0}, "NotEnoughBerry_Shop",
                 PUIPopupNotEnoughBerry::kEscapeFunc, {270, 90}, {250, 28});
}

void BuildNotEnoughClover(GameObject& root) {
  root.AddComponent<PUIPopupNotEnoughClover>();
  AddLabel(root, "Label (Title)", {0, 110, 0}, "NotEnoughClover_Title", kNoticeTitle);
  AddLabel(root, "Label (Message)", {0, 20, 0}, "NotEnoughClover_Text", kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -90, 0}, "Popup_OK",
                 PUIPopupNotEnoughClover::kEscapeFunc);
}

// --- The chestnut exchange ---

void BuildExchange(GameObject& root) {
  auto& exchange = root.AddComponent<NutExchange>();
  AddTitleRow(root, root, 300, "Hud_Exchange");
  exchange.currentNutQty = AddLabel(root, "Label (CurrentQty)", {0, 210, 0}, {}, kBody);
  // Chestnuts and the berries they are worth, two to one in each pair. The pair only makes the
  // button's text and message; the exchange itself is up to the handler in NutExchange, so a new
  // or changed pair must be matched there.
  constexpr std::array<std::pair<int, int>, 4> kOffers = {{{6, 3}, {12, 6}, {20, 10}, {40, 20}}};
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    const auto [nut, berry] = kOffers[i];
    // Used both in the button's name and as the message: 6 chestnuts give "Btn6".
    const std::string message = "Btn" + std::to_string(nut);
    GameObject& button =
        AddPopupButton(root, root, "Button (" + message + ")", {0, 100 - i * 100.0f, 0}, {},
                       message, {440, 84}, {420, 28});
    // The button was made with an empty key because its text needs two numbers, so the label
    // inside it is looked up and filled afterwards.
    button.GetComponentInChildren<platform::Label>()->SetText(
        GText::LocalText("Exchange_Offer", {std::to_string(nut), std::to_string(berry)}));
  }
}

void BuildGetNutAlert(GameObject& root) {
  auto& alert = root.AddComponent<UIPopupGetNutAlert>();
  alert.alertMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, {}, kNotice);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK",
                 UIPopupGetNutAlert::kEscapeFunc);
}

void BuildNotEnoughNut(GameObject& root) {
  auto& notice = root.AddComponent<UIPopupNotEnoughNut>();
  AddLabel(root, "Label (Title)", {0, 110, 0}, "Exchange_NotEnough", kNoticeTitle);
  notice.currentNutQty = AddLabel(root, "Label (CurrentQty)", {0, 20, 0}, {}, kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -90, 0}, "Popup_OK",
                 UIPopupNotEnoughNut::kEscapeFunc);
}

// --- Coupons ---

void BuildInputCoupon(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupInputHungryCoupon>();
  AddLabel(root, "Label (Title)", {0, 150, 0}, "Coupon_Title", kNoticeTitle);
  AddLabel(root, "Label (Hint)", {0, 80, 0}, "Coupon_Hint", kSmallBody);
  GameObject& field = Child(root, "Input", {0, 10, 0});
  AddSprite(field, "Panel (Input)", {440, 64});
  // The input field is an ordinary label over the panel, which the popup reaches through uiInput.
  popup.uiInput = AddLabel(field, "Label (Input)", {}, {}, {440, 22});
  AddPopupButton(root, root, "Button (OK)", {-130, -100, 0}, "Popup_OK", "OnClickOK");
  AddPopupButton(root, root, "Button (Close)", {130, -100, 0}, "Popup_Cancel",
                 PUIPopupInputHungryCoupon::kEscapeFunc);
}

void BuildWrongCoupon(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupWrongCouponNumber>();
  AddLabel(root, "Label (Title)", {0, 120, 0}, "Coupon_Wrong", kNoticeTitle);
  popup.uiLableMsg = AddLabel(root, "Label (Message)", {0, 30, 0}, {}, kNotice);
  AddPopupButton(root, root, "Button (OK)", {0, -90, 0}, "Popup_OK",
                 PUIPopupWrongCouponNumber::kEscapeFunc);
}

void Register(platform::TemplateRegistry& registry, E_ID popup, std::string window,
              std::function<void(GameObject&)> content) {
  // Window is put around the content here, so the builders above add only what stands inside it.
  PWorldMapPopup::Register(registry, popup, Window(std::move(window), std::move(content)));
}

}  // namespace

void RegisterItemShopTemplates(platform::TemplateRegistry& registry,
                               std::vector<PItemShopTab> moreTabs) {
  // The berry tab has to come first, because index 0 is the tab open at the start. With no
  // moreTabs, as in the call from RegisterMetaTemplates, it is the only one.
  std::vector<PItemShopTab> tabs = {{"ItemShop_berryTab", BuildBerryTab}};
  std::move(moreTabs.begin(), moreTabs.end(), std::back_inserter(tabs));
  Register(registry, E_ID::HeartShop, "Popup (Shop)", BuildHeartShop);
  Register(registry, E_ID::StarShop, "Popup (Shop)", BuildStarShop);
  Register(registry, E_ID::StrawberryShop, "Popup (Shop)", BuildStrawberryShop);
  // The list of tabs is given away here and must not be used below.
  Register(registry, E_ID::ItemShop, "Popup (Shop)", ItemShopBuilder(std::move(tabs)));
  Register(registry, E_ID::PurchaseConfirm, "Popup (Notice)", BuildPurchaseConfirm);
  Register(registry, E_ID::NotEnoughBerry, "Popup (Notice)", BuildNotEnoughBerry);
  Register(registry, E_ID::NotEnoughClover, "Popup (Notice)", BuildNotEnoughClover);
  Register(registry, E_ID::Exchange, "Popup (Shop)", BuildExchange);
  Register(registry, E_ID::GetNutAlert, "Popup (Notice)", BuildGetNutAlert);
  Register(registry, E_ID::NotenoughNut, "Popup (Notice)", BuildNotEnoughNut);
  Register(registry, E_ID::InputHungryCoupon, "Popup (Notice)", BuildInputCoupon);
  Register(registry, E_ID::WrongCouponNumber, "Popup (Notice)", BuildWrongCoupon);
}
