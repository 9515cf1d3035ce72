/*
 * Builds the map scene's object tree in code and registers the templates of the map's own popups.
 * BuildWorldMapScene creates the top objects and the scene controller, then lets the builders hang
 * their parts under the UI root and store what the controller needs in its fields. Much is joined
 * by object name: later steps look up objects that earlier ones made, so both the names and the
 * order of calls matter. The popup builders are handed to the template registry instead and fill a
 * root object given to them. Click handlers that act on a component hold a platform::Ref and test
 * it first, so a click after the component is gone does nothing.
 */
#include "worldmap/PWorldMapSceneContent.h"

#include <optional>
#include <string>

#include "data/PItemManager.h"
#include "framework/GText.h"
#include "framework/PUILayout.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "platform/Anchor.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "puzzle/PTestPanelSlot.h"
#include "worldmap/PBattleWorldTemplates.h"
#include "worldmap/PCheckEvent.h"
#include "worldmap/PHudBattlezone.h"
#include "worldmap/PHudBoosterBag.h"
#include "worldmap/PHudCurrency.h"
#include "worldmap/PHudEventLevel.h"
#include "worldmap/PHudEventList.h"
#include "worldmap/PHudExchange.h"
#include "worldmap/PHudFeature.h"
#include "worldmap/PHudFreeReward.h"
#include "worldmap/PHudGameNotice.h"
#include "worldmap/PHudHeart.h"
#include "worldmap/PHudLab.h"
#include "worldmap/PHudPlay.h"
#include "worldmap/PHudQuest.h"
#include "worldmap/PHudRoulette.h"
#include "worldmap/PRandomAds.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PStageMapContent.h"
#include "worldmap/PUIHeartShopTimer.h"
#include "worldmap/PUIPopupAppClose.h"
#include "worldmap/PUIPopupBoosterBag.h"
#include "worldmap/PUIPopupWorldMapNext.h"
#include "worldmap/PUIPopupWorldNavi.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PUIWorldStat.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapDrag.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/UIPopupAllWorldClear.h"
#include "worldmap/UIPopupDisableChageWorld.h"
#include "worldmap/WCameraBoundSet.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using E_ID = PWorldMapPopup::E_ID;
using namespace PUILayout;

constexpr platform::Vec2 kSmallButton = {140, 80};
constexpr platform::Vec2 kPlayButton = {420, 110};

// --- The map scene ---

using E_BADGE = PWorldMapUIManager::E_BADGE;
constexpr platform::Vec2 kFeatureButton = {132, 80};
constexpr platform::Vec2 kShopButton = {44, 44};
constexpr platform::Vec2 kCurrencyIcon = {48, 48};
constexpr Look kCurrencyText = {120, 28};
constexpr Look kFeatureText = {126, 20};
constexpr int kHeartTimerSprites = 5;

// A button whose click runs the component's OnClick.
template <class T, class... Args>
T& AddClickable(GameObject& button, Args&&... args) {
  // The remaining arguments go to the component's constructor, so one helper serves components
  // with different parameters.
  auto& clickable = button.AddComponent<T>(std::forward<Args>(args)...);
  // The object must already carry a Button, as the pointer is used unchecked; callers pass what
  // AddButton returned. Those buttons are made with an empty handler, and this line gives them
  // their click.
  button.GetComponent<platform::Button>()->SetOnClick([target = platform::Ref<T>(clickable)] {
    if (target) {
      target->OnClick();
    }
  });
  return clickable;
}

// A feature's button with its caption and, for a feature with a badge, the badge's anchor.
GameObject& AddFeature(GameObject& parent, std::string name, Vec3 position, std::string key,
                       PHudFeature::E_POPUP popup, std::optional<E_BADGE> badge = std::nullopt,
                       std::string anchor = {}) {
  // The position is passed through, but the callers here leave it at zero because their parent is
  // a grid that places its children.
  GameObject& button = AddButton(parent, std::move(name), position, {}, kFeatureButton);
  AddClickable<PHudFeature>(button, popup, badge);
  AddLabel(button, "Label", {}, std::move(key), kFeatureText);
  // Features without a counter, such as Option, pass no anchor name and get no anchor object. No
  // reference to the anchor is kept, so its name is the way to reach it.
  if (!anchor.empty()) {
    Child(button, std::move(anchor), {48, 32, 0});
  }
  return button;
}

// A currency's "+" button that opens its shop.
void AddShopButton(GameObject& parent, PHudFeature::E_POPUP shop) {
  // No badge is passed, so this is a plain PHudFeature that just knows which shop popup it stands
  // for.
  AddClickable<PHudFeature>(
      AddButton(parent, "Button (Shop)", {-54, 0, 0}, {}, kShopButton, "Button (Plus)"), shop);
}

platform::Label& AddCurrency(GameObject& parent, std::string name, Vec3 position, int item,
                             Look look = kCurrencyText) {
  // Returns the label and not the counter object. BuildCurrencies gets the counter back as the
  // label's parent, so the label has to stay a direct child of it.
  GameObject& counter = Child(parent, std::move(name), position);
  return AddIconAmount(counter, "Sprite (Icon)", PItemManager::IconSpriteName(item), kCurrencyIcon,
                       "Label (Count)", {}, look);
}

void BuildCurrencies(GameObject& top) {
  using E_POPUP = PHudFeature::E_POPUP;
  using E_KIND = PHudCurrency::E_KIND;
  // Clover and strawberry differ just in these arguments. Hearts are built separately below
  // because they need PHudHeart, a charge-time label and a row of timer sprites.
  const auto currency = [&](const char* name, float x, int item, E_KIND kind, E_POPUP shop) {
    platform::Label& label = AddCurrency(top, name, {x, 0, 0}, item);
    GameObject& counter = *label.gameObject().parent();
    counter.AddComponent<PHudCurrency>(kind).lbCount = label;
    AddShopButton(counter, shop);
  };
  currency("Clover", -270, PItemManager::Clover, E_KIND::Clover, E_POPUP::StarShop);
  currency("Strawberry", -40, PItemManager::Berry, E_KIND::Berry, E_POPUP::StrawberryShop);

  platform::Label& hearts = AddCurrency(top, "Heart", {170, 0, 0}, PItemManager::Heart);
  GameObject& counter = *hearts.gameObject().parent();
  hearts.width = 60;
  auto& heart = counter.AddComponent<PHudHeart>();
  heart.lbCount = hearts;
  // AddCheckEvent finds this label again by its name, so a rename has to be made there too.
  heart.lbChargeTime = AddLabel(counter, "Label (ChargeTime)", {0, -44, 0}, {}, {120, 22});
  AddShopButton(counter, E_POPUP::HeartShop);
  GameObject& row = Child(counter, "Heart Timer", {0, -72, 0});
  auto& timer = row.AddComponent<PUIHeartShopTimer>();
  for (int i = 0; i < kHeartTimerSprites; ++i) {
    // Centres the row on its parent: 5 / 2 is 2 in integer division, so i from 0 to 4 gives x =
    // -44, -22, 0, 22, 44. An even number of sprites would sit off centre.
    const float x = static_cast<float>(i - kHeartTimerSprites / 2) * 22;
    // The sprites are stored from left to right, so spr[i] is the object "Heart-i". They start
    // with the unlit picture.
    timer.spr.emplace_back(AddSprite(Child(row, "Heart-" + std::to_string(i), {x, 0, 0}),
                                     PUIHeartShopTimer::kUnlit, {18, 18}));
  }
}

// The booster bag's drawer: the battle zone and the laboratory, closed by its button or the back
// key.
void BuildBoosterBag(GameObject& uiRoot, GameObject& top) {
  // The drawer is created at its off-screen position, so it is out of view when the scene starts.
  GameObject& drawer = Child(Child(uiRoot, "Panel (BoosterBag)"), "BoosterBag",
                             {PUIPopupBoosterBag::kOffScreenX, 0, 0});
  auto& popup = drawer.AddComponent<PUIPopupBoosterBag>();
  AddSprite(drawer, "Popup (BoosterBag)", {600, 260});
  AddLabel(drawer, "Label (Title)", {0, 90, 0}, "Hud_BoosterBag", kNarrowTitle);
  AddButton(
      drawer, "Button (Close)", {260, 90, 0},
      [bag = platform::Ref<PUIPopupBoosterBag>(popup)] {
        if (bag) {
          bag->OnClose();
        }
      },
      kCloseButton, "Button (Close)");
  // No platform::Grid is added to this object here, despite its name; the laboratory entry gets
  // its place from the explicit offset of 160.
  GameObject& grid = Child(Child(drawer, "Animation"), "Grid", {0, -20, 0});
  PHudBattlezone::Build(grid);
  PHudLab::AddTo(grid, {160, 0, 0});

  GameObject& bag = AddButton(top, "BoosterBag", {290, -120, 0}, {}, kFeatureButton);
  // The button hangs under the HUD's top part and the drawer under a panel of its own, so this
  // reference is what connects them.
  AddClickable<PHudBoosterBag>(bag).boosterBagPopup = popup;
  AddLabel(bag, "Label", {}, "Hud_BoosterBag", kFeatureText);
  Child(bag, "Location (Hud Counter)", {48, 32, 0});
}

// The row of feature buttons above the play button.
void BuildWorldStat(GameObject& worldInfo) {
  using E_POPUP = PHudFeature::E_POPUP;
  // The panel, scroll and grid levels are plain nested objects; the buttons become children of the
  // innermost one.
  GameObject& row = Child(
      Child(Child(Child(worldInfo, "WorldStat", {-130, 120, 0}), "Buttons"), "Panel (Scroll)"),
      "Grid");
  auto& grid = row.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Horizontal;
  // Feature buttons are 132 wide, so a cell of 145 leaves a gap of 13 between neighbours.
  grid.cellWidth = 145;
  // countSource is a function and not a number, so the badge can ask the mailbox for its current
  // count instead of keeping the one from build time.
  AddFeature(row, "Mail", {}, "Hud_Mail", E_POPUP::MailBox, E_BADGE::Mail,
             "Location (Mail Counter)")
      .GetComponent<PHudFeature>()
      ->countSource = [] { return PMailBoxManager::Inst().AlertCount(); };
  GameObject& quest = AddFeature(row, "Quest", {}, "Hud_Quest", E_POPUP::Quest, E_BADGE::Quest,
                                 "Location (Quest Counter)");
  quest.GetComponent<PHudFeature>()->countSource = [] {
    return PQuestManager::Inst().GetBadgeCount();
  };
  // The quest button carries a second component beside PHudFeature; its click still goes to
  // PHudFeature, which AddFeature connected.
  quest.AddComponent<PHudQuest>();
}

void OnClickWorldButton() {
  // The popup is fetched from the UI manager on each click and may be null, in which case the
  // click does nothing.
  if (PUIPopup* navi = PWorldMapUIManager::Inst().uiPopupWorldNavi()) {
    navi->Show();
  }
}

// The event check, with the infinite-heart icon in place of the heart timer on its days.
void AddCheckEvent(GameObject& hud, GameObject& top, GameObject& notice) {
  // Must run after BuildCurrencies and after the notice button has its PHudGameNotice: the heart
  // counter is looked up by name and dereferenced at once, and the notice component is read from
  // the button.
  auto& check = hud.AddComponent<PCheckEvent>();
  GameObject& heart = *top.FindChild("Heart");
  GameObject& icon = Child(heart, "Infinity Heart", {118, 0, 0});
  AddSprite(icon, PUIHeartShopTimer::kLit, {40, 40});
  // The icon starts hidden, so the normal heart timer is what shows until the event check decides
  // otherwise.
  icon.SetActive(false);
  check.InfinityHeartIcon = icon;
  check.HeartTime = heart.FindChild("Label (ChargeTime)");
  check.GameNotice = notice.GetComponent<PHudGameNotice>();
}

void BuildHud(GameObject& uiRoot, PSceneWorldMap& controller) {
  using E_POPUP = PHudFeature::E_POPUP;
  // BuildPetWorldHud finds this object by the path "Panel (HUD)/HUD" and its "Top" and "Bottom"
  // children by name.
  GameObject& hud = Child(Child(uiRoot, "Panel (HUD)"), "HUD");
  GameObject& top = Child(hud, "Top");
  // The controller keeps the anchors of the top and bottom parts, which gives it a handle on these
  // halves of the HUD as a whole.
  controller.widgetTop =
      top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top, platform::Vec2{0, -60});
  BuildCurrencies(top);
  BuildBoosterBag(uiRoot, top);
  GameObject& bottom = Child(hud, "Bottom");
  controller.widgetBottom =
      bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom, platform::Vec2{0, 120});
  GameObject& worldInfo = Child(bottom, "World Info");
  GameObject& play = AddButton(worldInfo, "Button(LV Start)", {}, {}, kPlayButton);
  AddClickable<PHudPlay>(play);
  // Made without a text key, unlike the captions around it, because the level it shows is not a
  // fixed text.
  AddLabel(play, "Label (CurrentLv)", {}, {}, {390, 40});
  BuildWorldStat(worldInfo);
  GameObject& notice = AddButton(bottom, "GameNotice", {-290, 0, 0}, {}, kFeatureButton);
  AddClickable<PHudGameNotice>(notice);
  AddLabel(notice, "Label", {}, "Hud_GameNotice", kFeatureText);
  Child(notice, "Location (Hud Counter)", {48, 32, 0});

  GameObject& right = Child(hud, "Right");
  right.AddComponent<platform::Anchor>(platform::Anchor::Side::Right, platform::Vec2{-85, 280});
  GameObject& column = Child(right, "Grid (Right)");
  auto& grid = column.AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Vertical;
  // Five buttons a column, further columns to the left of the first.
  grid.cellHeight = 95;
  // The sixth button starts a second column. The negative cell width below puts that column at x =
  // -150, towards the middle of the screen, since this part is anchored to the right edge.
  grid.maxPerLine = 5;
  grid.cellWidth = -150;
  // The grid is switched off before the column is filled, and this function does not switch it on
  // again. Code that lays the column out reaches it through controller.rightHudGrid.
  grid.SetEnabled(false);
  controller.rightHudGrid = grid;
  // This button runs a plain function and has no HUD component, so it needs no Ref.
  AddLabel(AddButton(column, "Button (World)", {}, OnClickWorldButton, kSmallButton), "Label", {},
           "WorldMap_World", {124, 26});
  AddFeature(column, "Button (Option)", {}, "Hud_Option", E_POPUP::AppOption);
  AddFeature(column, "Button (DailyGift)", {}, "Hud_DailyGift", E_POPUP::DailyGift);
  // AddClickable returns the component, so gameObject() is needed to get back to the button that
  // the caption belongs on.
  AddLabel(
      AddClickable<PHudRoulette>(AddButton(column, "Button (Roulette)", {}, {}, kFeatureButton))
          .gameObject(),
      "Label", {}, "Hud_Roulette", kFeatureText);
  PHudFreeReward::Build(column);
  AddFeature(column, "Button (Shop)", {}, "Hud_Shop", E_POPUP::ItemShop);
  PHudEventDated::AddTo<PHudEventLevel>(column, "Button (EventLevel)", "Hud_EventLevel");
  PHudEventDated::AddTo<PHudEventList>(column, "Button (EventList)", "Hud_EventList");
  PHudEventDated::AddTo<PHudExchange>(column, "Button (Exchange)", "Hud_Exchange");
  // Comes after the heart counter and the notice button exist, because it looks inside both.
  AddCheckEvent(hud, top, notice);
  AddStageMap(uiRoot, bottom);
  PRandomAds::Build(hud);
}

// --- The pet world's pieces of the map ---

// Under everything else of the UI: a drag anywhere on the free map moves the world within the
// bounds its background sets.
void BuildDragRegion(GameObject& uiRoot) {
  // BuildWorldMapScene calls this before the other UI builders, which makes the region the UI
  // root's first child; moved later, it could lie over buttons and take their touches.
  GameObject& region = Child(uiRoot, "Drag region (Camera)");
  region.AddComponent<platform::HitArea>(kScreen);
  auto& drag = region.AddComponent<PWorldMapDrag>();
  // The hit area and the drag logic get the same screen size and should be changed together.
  drag.screen = kScreen;
  GameObject& container = Child(region, "Container");
  container.AddComponent<platform::Widget>();
  // The bounds live on the separate "Container" object, and the drag component refers to them
  // there.
  drag.bounds = container.AddComponent<WCameraBoundSet>();
}

// A click that lifts the pet list up or lowers it.
platform::Button::Handler LiftOf(PUIWorldStat& stat) {
  // The HUD button and the list's close button share this handler, so it is OnClickBtn that has to
  // tell from the list's state whether to lift or lower.
  return [target = platform::Ref<PUIWorldStat>(stat)] {
    if (target) {
      target->OnClickBtn();
    }
  };
}

// The live pets of the world over its room, with the add-pet button in its two looks.
void BuildPetCount(GameObject& bottom, PUIWorldStat& stat) {
  GameObject& count = Child(bottom, "Pet Count", {-210, 230, 0});
  AddSprite(count, "Panel (PetCount)", {260, 70});
  AddLabel(count, "Label (Txt)", {-70, 0, 0}, {}, {100, 30});
  // Both looks get the same place, size, caption and price row. They differ in name, sprite and
  // click, and the names are what tells them apart.
  const auto button = [&](const char* name, platform::Button::Handler click, const char* sprite) {
    GameObject& add = AddButton(count, name, {60, 0, 0}, std::move(click), {120, 56}, sprite);
    AddLabel(add, "Label", {0, 12, 0}, "WorldStat_AddPet", {116, 16});
    AddIconAmount(add, "Sprite (Clover)", PItemManager::IconSpriteName(PItemManager::Clover),
                  {18, 18}, "Label (Price)", {-20, -14, 0}, {60, 18});
  };
  button(
      "Button (Able)",
      [target = platform::Ref<PUIWorldStat>(stat)] {
        if (target) {
          target->AddPet();
        }
      },
      "Button");
  // The empty handler is deliberate: pressing the disabled look must not buy a pet.
  button(
      "Button (Disable)", [] {}, "Button (Disable)");
}

// The pet list: lifted into view by its button in the HUD and lowered again by it or its close
// button; the pets' entries go in its grid.
PUIWorldStat& BuildPetList(GameObject& uiRoot) {
  // The panel starts at its lowered height, so the list is out of the way until it is lifted.
  GameObject& panel = Child(uiRoot, "Panel (PetList)", {0, PUIWorldStat::kLoweredY, 0});
  auto& animator = panel.AddComponent<platform::Animator>();
  animator.AddClip({"Idle", 1, true, {}, ""});
  // One string serves as the clip's name, the transition's target and its trigger, so firing
  // "LiftUp" leads to the "LiftUp" clip. Code that fires the triggers must use these exact names.
  for (const char* state : {"LiftUp", "LiftDown"}) {
    animator.AddClip({state, 0.25f, false, {}, ""});
    animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
  }
  GameObject& window = Child(panel, "Window");
  AddSprite(window, "Popup (PetList)", {700, 900});
  // Same size as the window's sprite, so the whole window takes touches and not just the buttons
  // on it.
  window.AddComponent<platform::HitArea>(platform::Vec2{700, 900});
  // Created before the close button, whose handler needs the component. The HUD's button row has
  // an object called "WorldStat" too, so a search by that name should start from the right parent.
  GameObject& statObject = Child(panel, "WorldStat");
  auto& stat = statObject.AddComponent<PUIWorldStat>();
  AddLabel(panel, "Label (Title)", {0, 400, 0}, "PetList_Title", kNarrowTitle);
  AddButton(panel, "Button (Close)", {300, 400, 0}, LiftOf(stat), kCloseButton, "Button (Close)");
  auto& grid = Child(panel, "Grid", {-165, 300, 0}).AddComponent<platform::Grid>();
  grid.arrangement = platform::Grid::Arrangement::Horizontal;
  grid.maxPerLine = 2;
  // Two columns 330 apart, starting at x = -165, put the second at 165, so the pair is centred on
  // the panel.
  grid.cellWidth = 330;
  grid.cellHeight = 160;
  return stat;
}

void BuildPetWorldHud(GameObject& uiRoot) {
  // The list comes first because the pet counter and the HUD button below both need its
  // PUIWorldStat.
  PUIWorldStat& stat = BuildPetList(uiRoot);
  // Needs BuildHud to have run: the results of these lookups are dereferenced without a check, so
  // a missing or renamed object would crash here.
  GameObject* hud = uiRoot.Find("Panel (HUD)/HUD");
  GameObject& bottom = *hud->FindChild("Bottom");
  BuildPetCount(bottom, stat);
  GameObject& pets = AddButton(bottom, "Button (PetList)", {210, 230, 0}, LiftOf(stat), {200, 70});
  AddLabel(pets, "Label", {}, "WorldStat_PetList", {190, 24});
  // Has no text key, since the name depends on the shown world; the object name is the handle for
  // setting it.
  AddLabel(*hud->FindChild("Top"), "Label (worldName)", {0, -150, 0}, {}, {560, 30});
}

void BuildLevelLoading(GameObject& uiRoot, PSceneWorldMap& controller) {
  GameObject& loading = Child(uiRoot, "Level Loading");
  // Hidden from the start; the controller gets the reference below so that it can show the overlay
  // when a level loads.
  loading.SetActive(false);
  Backdrop(loading, "Popup (Loading)");
  AddLabel(loading, "Label (Text)", {}, "WorldMap_LevelLoading", {600, 40});
  controller.LevelLoading = loading;
}

// --- World switching ---

void BuildLoading(GameObject& root) {
  // There is no button here, and the popup's row has an empty back-key method, so the player
  // cannot dismiss the overlay during a world switch.
  root.AddComponent<PUIWorldMapLoading>();
  Backdrop(root, "Popup (Loading)");
  AddLabel(root, "Label (Text)", {}, "WorldMap_WorldLoading", {600, 40});
}

void BuildWorldMapNext(GameObject& root) {
  auto& offer = root.AddComponent<PUIPopupWorldMapNext>();
  AddTitleRow(root, root, 130, "WorldMapNext_Title");
  // The price in clovers.
  offer.lbNeedStar =
      AddIconAmount(root, "Sprite (Clover)", PItemManager::IconSpriteName(PItemManager::Clover),
                    {56, 56}, "Label (NeedStar)", {-60, 30, 0}, {140, 44});
  // "OnNext" is matched by name with a method of the popup component, so renaming that method
  // means changing this string as well.
  AddPopupButton(root, root, "Button (Next)", {0, -90, 0}, "WorldMapNext_Open", "OnNext", {440, 90},
                 {400, 30});
}

// A button per world, top to bottom in a panel of its own under the title.
void BuildWorldNavi(GameObject& root) {
  auto& navi = root.AddComponent<PUIPopupWorldNavi>();
  const int worlds = PWorldMapArea::WorldCount();
  constexpr float kPitch = 110;
  // Centres the column of buttons on the panel. With 4 worlds the top is 3 / 2 * 110 = 165 and the
  // buttons sit at 165, 55, -55 and -165. The cast comes before the division; in integers 3 / 2
  // would be 1 and the list would hang too low.
  const float listTop = static_cast<float>(worlds - 1) / 2 * kPitch;
  GameObject& list = AddPanel(root, "Grid (Worlds)", {0, -40, 0}, [&](GameObject& column) {
    // World ids start at 1, so the position uses id - 1 to put world 1 at the top.
    for (int id = 1; id <= worlds; ++id) {
      const float y = listTop - static_cast<float>(id - 1) * kPitch;
      GameObject& button = AddButton(column, "Button (World)-" + std::to_string(id), {0, y, 0}, {});
      // The handler is set after the button is made because it passes that same button to
      // OnClickWorldMap, which receives the pressed object and not an id. Both references are
      // tested, as either object may be gone.
      button.GetComponent<platform::Button>()->SetOnClick(
          [popup = platform::Ref<PUIPopupWorldNavi>(navi),
           pressed = platform::Ref<GameObject>(button)] {
            if (popup && pressed) {
              popup->OnClickWorldMap(*pressed);
            }
          });
      // The text is set directly because it takes the world's number as an argument, which the key
      // parameter of AddLabel has no room for.
      AddLabel(button, "Label", {}, {}, kButtonText)
          .SetText(GText::LocalText("WorldNavi_World", {std::to_string(id)}));
    }
  });
  // Read after the panel is finished, so the title follows the panel's actual height. With a
  // height of 400 and the panel at y = -40, the title row goes to -40 + 200 + 56 = 216.
  const float listHalf = list.GetComponent<platform::Sprite>()->height / 2;
  AddTitleRow(root, root, list.transform().localPosition().y + listHalf + 56, "WorldNavi_Title");
}

void BuildDisableChangeWorld(GameObject& root) {
  auto& notice = root.AddComponent<UIPopupDisableChageWorld>();
  // The message has no fixed key; the component holds the label so that the reason can be filled
  // in when the notice is shown.
  notice.popMsg = AddLabel(root, "Label (Message)", {0, 50, 0}, {}, {560, 24});
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

void BuildAllWorldClear(GameObject& root) {
  // Unlike the notice above, the message is fixed, so the component needs no reference to the
  // label.
  root.AddComponent<UIPopupAllWorldClear>();
  AddLabel(root, "Label (Message)", {0, 50, 0}, "AllWorldClear_Text", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

// --- Leaving the game ---

void BuildAppClose(GameObject& root) {
  root.AddComponent<PUIPopupAppClose>();
  AddLabel(root, "Label (Title)", {0, 120, 0}, "AppClose_Title", kTitle);
  AddLabel(root, "Label (Message)", {0, 30, 0}, "AppClose_Text", kBody);
  AddPopupButton(root, root, "Button (Yes)", {-130, -90, 0}, "AppClose_Yes", "OnYes");
  // "OnNo" is also this popup's back-key method in the registry, so pressing back here means
  // staying in the game.
  AddPopupButton(root, root, "Button (No)", {130, -90, 0}, "AppClose_No", "OnNo");
}

// A popup over a window that holds its content.
void RegisterWindowPopup(platform::TemplateRegistry& registry, E_ID popup, std::string window,
                         platform::TemplateRegistry::Builder content) {
  // The window wraps the content builder, and the result is itself a builder, so nothing is
  // created until the template is used.
  PWorldMapPopup::Register(registry, popup, Window(std::move(window), std::move(content)));
}

}  // namespace

void BuildWorldMapScene(platform::World& world) {
  world.Create("Main Camera").AddComponent<platform::Camera>();
  // Just the named object is made here, without components; other code finds it by kObjectName.
  world.Create(PWorldMapArea::kObjectName);
  GameObject& uiRoot = world.Create("UI Root (2D)");
  GameObject& controllerObject = world.Create(PSceneWorldMap::kObjectName);
  // The controller is created before the HUD so that the builders below can fill its fields as
  // they go.
  auto& controller = controllerObject.AddComponent<PSceneWorldMap>();
  BuildDragRegion(uiRoot);
  BuildHud(uiRoot, controller);
  BuildPetWorldHud(uiRoot);
  // These are the holders for the two popup layers. Both inner objects are called "Popup", so the
  // name of the panel above is what separates the normal layer from the upper one.
  Child(Child(uiRoot, "Panel (Popup)"), "Popup");
  Child(Child(uiRoot, "Panel (Popup upper)"), "Popup");
  BuildLevelLoading(uiRoot, controller);
  PTestPanelSlot::Place(uiRoot, PTestPanelSlot::kMapTemplate);
}

void RegisterMapPopupTemplates(platform::TemplateRegistry& registry) {
  RegisterBattleWorldTemplates(registry);
  // Registered without a window, unlike the popups below, because the loading overlay brings its
  // own backdrop.
  PWorldMapPopup::Register(registry, E_ID::WorldMapLoading, BuildLoading);
  RegisterWindowPopup(registry, E_ID::WorldMapNext, "Popup (End of world)", BuildWorldMapNext);
  RegisterWindowPopup(registry, E_ID::WorldNavi, "Popup (World Navi)", BuildWorldNavi);
  RegisterWindowPopup(registry, E_ID::DisableChageWorld, "Popup (Notice)", BuildDisableChangeWorld);
  RegisterWindowPopup(registry, E_ID::AllWorldClear, "Popup (Notice)", BuildAllWorldClear);
  RegisterWindowPopup(registry, E_ID::AppClose, "Popup (Exit Game)", BuildAppClose);
}
