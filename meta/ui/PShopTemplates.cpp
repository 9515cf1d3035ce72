/*
 * Builds the shop's tabs from the rows that PShopManager holds at the time of the call. The
 * booster, first purchase and VIP tabs share AddBoosterList, and the two package tabs share
 * BuildPackageRows, differing in what the button shows. Counts, prices and sale days are left as
 * empty labels and the buttons do nothing yet, so a tab is of no use until its component has
 * started. Child names are part of the contract with those components, odd spellings included.
 */
#include "meta/ui/PShopTemplates.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "meta/PShopManager.h"
#include "meta/ui/PUIShopBooster.h"
#include "meta/ui/PUIShopFirst.h"
#include "meta/ui/PUIShopPackage.h"
#include "meta/ui/PUIShopPackageIap.h"
#include "meta/ui/PUIShopVip.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/TemplateRegistry.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using namespace PUILayout;

constexpr float kRowPitch = 96;
constexpr Vec2 kRow = {560, 88};
constexpr Vec2 kIcon = {64, 64};
constexpr Vec2 kRowButton = {150, 66};
// Narrower than kRowButton so that two fit in a row: centred at 100 and 220, they cover 45 to 155
// and 165 to 275.
constexpr Vec2 kVipButton = {110, 66};
constexpr Vec2 kPriceIcon = {32, 32};
constexpr float kPackagePitch = 150;
constexpr Vec2 kPackage = {560, 140};
constexpr float kSlotPitch = 80;
constexpr Look kName = {190, 24};
constexpr Look kCount = {60, 24};
constexpr Look kPrice = {70, 26};
constexpr Look kNote = {540, 24};
constexpr Look kSmall = {150, 20};
constexpr Look kSaleDay = {200, 18};

// By booster type, PetDelete to Unicorn.
constexpr std::array<const char*, 6> kNameKeys = {"Booster_PetDelete", "Booster_ChangePos",
                                                  "Booster_MoveInc",   "Booster_Cross",
                                                  "Booster_Bomb",      "Booster_Unicorn"};

// A button that does nothing until its tab binds it.
GameObject& AddRowButton(GameObject& parent, std::string name, float x, Vec2 size = kRowButton) {
  return AddButton(
      parent, std::move(name), {x, 0, 0}, [] {}, size);
}

// A price on a button: the currency's icon and the amount's label.
void AddPrice(GameObject& button, std::string label, int currency) {
  // The label's name tells the currencies apart where a row has two prices, as in the VIP tab.
  AddIconAmount(button, "Sprite (Icon)", PItemManager::IconSpriteName(currency), kPriceIcon,
                std::move(label), {-30, 0, 0}, kPrice);
}

// A vertical grid under the parent, its first cell at the top.
GameObject& AddGrid(GameObject& parent, std::string name, float pitch, float top) {
  GameObject& object = Child(parent, std::move(name), {0, top, 0});
  auto& grid = object.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  grid.cellHeight = pitch;
  return object;
}

// A booster row: its icon with the count of one purchase, its name, and the berry button.
GameObject& AddBoosterRow(GameObject& grid, const PBoosterItem& row, float buttonX, Vec2 button) {
  // The object is named after the row's template name, by which BuildVipTab finds it again.
  GameObject& object = Child(grid, row.templateName());
  AddSprite(object, "Panel (Shop Row)", kRow);
  GameObject& slot = Child(object, "Slot", {-220, 0, 0});
  AddSprite(slot, PItemManager::IconSpriteName(row.type()), kIcon);
  AddLabel(slot, "Label (Booter Qty)", {30, -22, 0}, {}, kCount);
  // The type is used directly as an index, so each row's type has to be 0 to 5. A new booster type
  // needs its key here first.
  AddLabel(object, "Label (Name)", {-70, 0, 0}, kNameKeys[static_cast<std::size_t>(row.type())],
           kName);
  AddPrice(AddRowButton(object, "Button (Add Booster)", buttonX, button), "Label (Need Berry)",
           PItemManager::Berry);
  return object;
}

// The rows of the boosters under a scroll view at the path's end.
GameObject& AddBoosterList(GameObject& parent, const std::vector<PBoosterItem>& rows,
                           float buttonX = 190, Vec2 button = kRowButton) {
  GameObject& view = Child(parent, "Scroll View");
  // Starting at 2.5 pitches, six rows lie evenly around the middle: 240, 144, 48, -48, -144 and
  // -240. A shorter list still starts at the top.
  GameObject& grid = AddGrid(view, "Grid", kRowPitch, kRowPitch * 2.5f);
  for (const PBoosterItem& row : rows) {
    AddBoosterRow(grid, row, buttonX, button);
  }
  return grid;
}

// A tab's root under the parent, with its panel component.
template <class Tab>
std::pair<GameObject&, Tab&> AddTab(GameObject& parent, std::string name) {
  // The pair holds references, so the names a caller unpacks with auto are the real object and
  // component, not copies.
  GameObject& root = Child(parent, std::move(name));
  return {root, root.AddComponent<Tab>()};
}

// The package rows in their grid under the root; the grid.
GameObject& BuildPackageRows(GameObject& root, bool forBerries) {
  // The first row is at 1.5 pitches, which centres four packages: 225, 75, -75 and -225.
  GameObject& grid = AddGrid(root, "Grid", kPackagePitch, kPackagePitch * 1.5f);
  // A named local, so it lasts until the function returns and covers every read of the rows below.
  // The builders that read PShopManager's rows take it before the first read.
  const auto masking = PShopManager::Inst().Masking();
  for (const PPackage& pack : PShopManager::Inst().listPackage) {
    GameObject& row = Child(grid, pack.templateName());
    AddSprite(row, "Panel (Shop Row)", kPackage);
    AddLabel(row, "Label (Name)", {-120, 50, 0}, "Package_Title", kName);
    GameObject& slots = Child(row, "Grid (Slot)", {-200, -10, 0});
    float x = 0;
    for (const PPackageItem& item : pack.items()) {
      GameObject& slot = Child(slots, item.templateName(), {x, 0, 0});
      AddSprite(slot, PItemManager::IconSpriteName(item.type()), kIcon);
      AddLabel(slot, "Label (Booter Qty)", {24, -30, 0}, {}, kCount);
      // Slots go to the right from -200 in steps of 80. The fourth icon ends at 72, before the
      // button's left edge at 115; a fifth would run into it.
      x += kSlotPitch;
    }
    GameObject& button = AddRowButton(row, "Button (Add Package)", 190);
    if (forBerries) {
      AddPrice(button, "Label (Need Berry)", PItemManager::Berry);
    } else {
      AddLabel(button, "Label", {}, "Package_Buy", kSmall);
    }
  }
  return grid;
}

}  // namespace

namespace PShopTemplates {

GameObject& BuildBoosterTab(GameObject& parent) {
  // The component gets no reference to its rows here, so keep the names "Scroll View" and "Grid"
  // in step with PUIShopBooster.
  auto [root, tab] = AddTab<PUIShopBooster>(parent, "Tab (Booster)");
  const auto masking = PShopManager::Inst().Masking();
  AddBoosterList(root, PShopManager::BoosterRows());
  return root;
}

GameObject& BuildFirstTab(GameObject& parent) {
  auto [root, tab] = AddTab<PUIShopFirst>(parent, "Tab (First Purchase)");
  const auto masking = PShopManager::Inst().Masking();
  // The goods and the message for when all are bought are both left active; choosing between them
  // is up to the tab.
  AddBoosterList(Child(root, PUIShopFirst::kGoods), PShopManager::FirstRows());
  AddLabel(Child(root, PUIShopFirst::kPurchaseAll), "Label (Message)", {}, "Shop_FirstAllBought",
           kNote);
  return root;
}

GameObject& BuildPackageTab(GameObject& parent) {
  auto [root, tab] = AddTab<PUIShopPackage>(parent, "Tab (Package)");
  // PShopManager's masking is taken inside BuildPackageRows, so it is not needed here.
  BuildPackageRows(root, true);
  return root;
}

GameObject& BuildPackageIapTab(GameObject& parent) {
  auto [root, tab] = AddTab<PUIShopPackageIap>(parent, "Tab (Package Store)");
  // The tab gets the grid and the connection note as references, so that it can switch between
  // them.
  tab.goodsList = BuildPackageRows(root, false);
  GameObject& note = Child(root, "Need Connection");
  AddLabel(note, "Label (Message)", {}, "Shop_NeedConnection", kNote);
  tab.needConnecttion = note;
  return root;
}

GameObject& BuildVipTab(GameObject& parent) {
  auto [root, tab] = AddTab<PUIShopVip>(parent, "Tab (VIP)");
  GameObject& notVip = Child(root, "Not VIP");
  AddLabel(notVip, "Label (Message)", {}, "Shop_NotVip", kNote);
  tab.tmNotVip = notVip;
  GameObject& goods = Child(root, "VIP Goods");
  tab.tmVip = goods;
  const auto masking = PShopManager::Inst().Masking();
  // AddBoosterList takes a vector of PBoosterItem, so the VIP list is copied into one. The second
  // loop uses the same copy, which keeps its names equal to those just built.
  std::vector<PBoosterItem> rows(PShopManager::Inst().listVip.begin(),
                                 PShopManager::Inst().listVip.end());
  GameObject& grid = AddBoosterList(goods, rows, 100, kVipButton);
  tab.gridVip = grid.GetComponent<platform::Grid>();
  for (const PBoosterItem& row : rows) {
    // Found by the name AddBoosterRow gave it, so the result is not null. Template names have to
    // be unique in the list: two equal ones would lead to the same object twice.
    GameObject& object = *grid.FindChild(row.templateName());
    AddPrice(AddRowButton(object, "Button (Add Day)", 220, kVipButton), "Label (Need Clover)",
             PItemManager::Clover);
    AddLabel(Child(object, "Sale Date", {-60, -30, 0}), "Label (SaleDay)", {}, {}, kSaleDay);
  }
  return root;
}

void Register(platform::TemplateRegistry& registry) {
  const auto add = [&registry](const char* path, GameObject& (*build)(GameObject&)) {
    // The builder keeps the function pointer by value, since add and its parameters are gone when
    // the registration ends. The tab becomes a child of the template's root, not the root itself.
    registry.Register(path, [build](GameObject& root) { build(root); });
  };
  add(kBoosterTab, BuildBoosterTab);
  add(kFirstTab, BuildFirstTab);
  add(kPackageTab, BuildPackageTab);
  add(kPackageIapTab, BuildPackageIapTab);
  add(kVipTab, BuildVipTab);
}

}  // namespace PShopTemplates
