/*
 * Builds the level scene's HUD and registers the builders of its popups, icons, star ratings and
 * damage number. RegisterHudTemplates stores builders under their paths, to run when an object is
 * wanted, while BuildLevelHud and BuildLevelGround make their objects at once under the UI root. A
 * builder puts the popup's component on the root, fills its public fields with the parts it
 * creates, and ties buttons and clip ends to it by event name. Panels are fitted to what they
 * hold, so their content has to be complete before the fit.
 */
#include "puzzle/PHudTemplates.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "framework/PUILayout.h"
#include "platform/Anchor.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/PanelDepth.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "puzzle/PAnimationEvent.h"
#include "puzzle/PFXAnimation.h"
#include "puzzle/PFXBoosterTemplates.h"
#include "puzzle/PHudItemSlots.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PHudOption.h"
#include "puzzle/PRandomSkillManager.h"
#include "puzzle/PRandomSkillTemplates.h"
#include "puzzle/PUIDamageCount.h"
#include "puzzle/PUIItemSlot.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupBoosterChoice.h"
#include "puzzle/PUIPopupBossterPurchase.h"
#include "puzzle/PUIPopupInGameReward_ani.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupLockLevelNotif.h"
#include "puzzle/PUIPopupMission.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupOption.h"
#include "puzzle/PUIPopupOutOfMoves.h"
#include "puzzle/PUIPopupPackagePurchase.h"

namespace {

using platform::GameObject;
using E_POPUP = PUIManager::E_POPUP;
using namespace PUILayout;

// Also the size of a mission slot in the HUD, and the base from which the mission popup enlarges
// its icons.
constexpr platform::Vec2 kIcon = {64, 64};
constexpr platform::Vec2 kPopupIcon = {96, 96};
constexpr platform::Vec2 kCurrencyIcon = {56, 56};
// The ground lies between the top HUD and a board of nine rows, under the board.
constexpr platform::Vec2 kGroundOffset = {0, -240};
constexpr platform::Vec2 kGroundSize = {720, 90};
// The lowest depth used here; the HUD is at 5 and the two popup layers at 10 and 20.
constexpr int kGroundDepth = -1;
// The HUD's panels: the room around what they hold and between them along the top.
constexpr float kHudMargin = 6;
// The height of the whole top row, measured from the top anchor. The two panels and the pause
// button share it, so they line up.
constexpr float kHudTop = -100;
// The grade beside the score: three places, each a star over its empty slot.
constexpr int kStarPlaces = 3;
constexpr platform::Vec2 kRatingStar = {32, 32};
// Leaves 2 between stars 32 wide. The empty slots and the lit stars both use it, which makes them
// cover each other.
constexpr float kRatingPitch = 34;
constexpr float kRatingMargin = 6;

// The booster bar along the bottom: three slots a pitch apart, the pick guide above it, and the
// markers high above the board where the pet-delete helicopter starts.
constexpr platform::Vec2 kBoosterSlot = {110, 110};
// Leaves 20 between slots 110 wide.
constexpr float kBoosterPitch = 130;
constexpr float kBoosterBarY = 90;
constexpr platform::Vec2 kBoosterBadge = {44, 44};
constexpr float kBoosterGuideY = 230;
// Used for the guide's Show clip as well as for hiding it.
constexpr float kGuideHideTime = 0.25f;
// One marker is made for each entry, so the number of starting places follows this array.
constexpr std::array<float, 3> kHelicopterStartX = {-220, 0, 220};
constexpr float kHelicopterStartY = 700;

// Where a clip closes with an event, one constant gives both the clip's length and the event's
// time, so that changing it moves the two together.
constexpr float kMissionShowTime = 2.0f;
constexpr float kGiftDisappearTime = 0.5f;
constexpr float kDamageRiseTime = 0.8f;
constexpr float kBonusBannerTime = 1.0f;
constexpr float kStarsTime = 0.5f;

std::string CurrencyIcon(PItemManager::E_TYPE eType) {
  return PItemManager::IconSpriteName(eType);
}

void BuildOption(GameObject& root) {
  root.AddComponent<PUIPopupOption>();
  AddLabel(root, "Label (Title)", {0, 190, 0}, "PopupOption_Title", kNarrowTitle);
  // The three buttons stand 120 apart and are 90 high, which leaves 30 between them.
  constexpr platform::Vec2 kWide = {300, 90};
  AddPopupButton(root, root, "Button (Continue)", {0, 70, 0}, "PopupOption_Continue", "OnContinue",
                 kWide);
  AddPopupButton(root, root, "Button (Restart)", {0, -50, 0}, "PopupOption_Restart", "OnRestart",
                 kWide);
  AddPopupButton(root, root, "Button (Map)", {0, -170, 0}, "PopupOption_Map", "OnGotoMap", kWide);
}

// One layout per mission count: places for its icons and counts.
void BuildMissionLayouts(GameObject& location) {
  // All layouts are built, "Mission-1" to "Mission-3", in the same place. The one whose number
  // equals the level's mission count is the one that fits; shown together they would overlap.
  for (int count = 1; count <= PHudMission::kPlaces; ++count) {
    GameObject& layout = Child(location, "Mission-" + std::to_string(count));
    for (int place = 0; place < count; ++place) {
      // Centres the row for any count: one mission sits at 0, two at -75 and 75, three at -150, 0
      // and 150.
      const float x = (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * 150;
      const std::string suffix = std::to_string(count) + "-" + std::to_string(place);
      // The icons are made for the HUD; the popup shows them larger.
      const float enlarge = kPopupIcon.x / kIcon.x;
      // The scale is 96 / 64 = 1.5. It is set on the holder, so an icon put under it is enlarged
      // without a template of its own.
      Child(layout, "MissionIcon-" + suffix, {x, 10, 0})
          .transform()
          .SetLocalScale({enlarge, enlarge, 1});
      // No text key is given because the label holds a count, not a translated text.
      AddLabel(layout, "Label (Mission)-" + suffix, {x, -75, 0}, {}, {130, 34});
    }
  }
}

void BuildShowMission(GameObject& root) {
  root.SetActive(false);
  root.AddComponent<PUIPopupMission>();
  GameObject& animation = Child(root, "Animation");
  // Created without a size, which FitPanel sets at the end of the builder.
  platform::Sprite& window = AddSprite(animation, "Popup (Mission)", {});
  auto& animator = animation.AddComponent<platform::Animator>();
  // The clip plays once for 2 seconds and its last moment sends the end event, so the popup's stay
  // on screen is exactly the clip's length.
  animator.AddClip(
      {"Show", kMissionShowTime, false, {{kMissionShowTime, PAnimationEvent::kEndEvent, {}}}, ""});
  // Has to be on the animator's object, as that is where the clip's end event arrives.
  animation.AddComponent<PAnimationEvent>();
  AddLabel(animation, "Label (Title)", {0, 110, 0}, "PopupMission_Title", kTitle);
  BuildMissionLayouts(Child(animation, "Mission Location"));
  // Last on purpose: the fit has to see the title and all three mission layouts.
  FitPanel(window, kWindowMargin);
}

void BuildInGameReward(GameObject& root) {
  auto& gift = root.AddComponent<PUIPopupInGameRewards>();
  GameObject& animation = Child(root, "Animation");
  auto& animator = animation.AddComponent<platform::Animator>();
  // Loops without events, so the gift stays until the disappear trigger is set.
  animator.AddClip({"Show", 1.0f, true, {}, ""});
  // The event at 0.5, the end of this clip, tells the component below that the gift is gone. Clip,
  // trigger and state share one constant, which spares a second spelling.
  animator.AddClip({PUIPopupInGameRewards::kDisappearTrigger,
                    kGiftDisappearTime,
                    false,
                    {{kGiftDisappearTime, PUIPopupInGameReward_ani::kDisappearEvent, {}}},
                    ""});
  animator.AddTransition({"", PUIPopupInGameRewards::kDisappearTrigger,
                          platform::AnimatorTransition::Condition::Trigger,
                          PUIPopupInGameRewards::kDisappearTrigger});
  animation.AddComponent<PUIPopupInGameReward_ani>();
  AddTitleRow(animation, root, 250, "InGameReward_Title");
  GameObject& pet = Child(animation, "Sprite (Pet)", {0, 90, 0});
  gift.inGamerewardsAni = animator;
  gift.petSprite = AddSprite(pet, "RewardPet-0", {180, 180});
  AddLabel(animation, "Label (Text)", {0, -60, 0}, "InGameReward_Text", kSmallBody);
  // The button hangs under the animated child, so it moves with it, but it is given root as its
  // popup, because root carries the component with OnClickReward.
  AddPopupButton(animation, root, "Button (Video)", {0, -190, 0}, "InGameReward_Watch",
                 "OnClickReward");
}

void BuildRewardConfirm(GameObject& root) {
  root.AddComponent<PUIPopupInGameRewards_confirm>();
  AddLabel(root, "Label (Text)", {0, 60, 0}, "InGameRewardConfirm_Text", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

void BuildNoMoreMatch(GameObject& root) {
  root.SetActive(false);
  // This banner has no component, clip or button of its own, so showing it and taking it away is
  // up to whoever uses it.
  platform::Sprite& banner = AddSprite(root, "Popup (NoMoreMatch)", {});
  AddLabel(root, "Label (Text)", {}, "NoMoreMatch_Text", {580, 32});
  FitPanel(banner, kWindowMargin);
}

void BuildDamageCount(GameObject& root) {
  auto& count = root.AddComponent<PUIDamageCount>();
  // The label is a child, and both tweens run on it. The root keeps its place, so the number rises
  // 60 from wherever the root was put.
  platform::Label& label = AddLabel(root, "Label (Value)", {}, {}, {160, 40});
  count.uiLabelValue = label;
  auto& rise =
      label.gameObject().AddComponent<platform::Tween>(platform::Tween::Property::Position);
  rise.from = platform::Vec3{0, 0, 0};
  rise.to = platform::Vec3{0, 60, 0};
  rise.duration = kDamageRiseTime;
  auto& fade = label.gameObject().AddComponent<platform::Tween>(platform::Tween::Property::Alpha);
  fade.from = 1.0f;
  fade.to = 0.0f;
  fade.duration = kDamageRiseTime;
  // Only the fade reports its end: the rise lasts the same 0.8, and a second report would send the
  // end event twice. The reference is tested because the root may be gone by then.
  fade.onFinished = [target = platform::Ref<GameObject>(root)] {
    if (target) {
      target->SendMessage(PUIDamageCount::kEndEvent);
    }
  };
}

// --- The popups of the level's end ---

void BuildBonus(GameObject& root) {
  root.SetActive(false);
  auto& bonus = root.AddComponent<PUIPopupBonus>();
  GameObject& animation = Child(root, "Animation");
  platform::Sprite& banner = AddSprite(animation, "Bonus (Popout)", {});
  auto& animator = animation.AddComponent<platform::Animator>();
  // The banner's whole flow hangs on this event at 1.0; without it nothing in the clip would tell
  // the popup that the banner is over.
  animator.AddClip({"Show", kBonusBannerTime, false, {{kBonusBannerTime, "OnEvent_1", {}}}, ""});
  // The receiver is also handed to the popup, which can then reach it without a search.
  bonus.m_fxAnimation = animation.AddComponent<PFXAnimation>();
  AddLabel(animation, "Label (Bonus)", {}, "Bonus_Text", {480, 72});
  FitPanel(banner, kWindowMargin);
}

platform::Animator& AddTriggeredAnimator(GameObject& object, const std::vector<std::string>& states,
                                         float length) {
  auto& animator = object.AddComponent<platform::Animator>();
  // Added before the other clips and looping, so the object rests here until a trigger is set.
  animator.AddClip({"Idle", length, true, {}, ""});
  for (const std::string& state : states) {
    animator.AddClip({state, length, false, {}, ""});
    // The trigger is the state's own name: setting "ScoreRating-2" plays the clip "ScoreRating-2".
    // All clips of one animator get the same length.
    animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
  }
  return animator;
}

// Three stars in an arc, the middle one raised and larger, each over its empty slot.
void BuildClearStars(GameObject& stars, PUIPopupLevelClear& clear) {
  constexpr std::array<platform::Vec3, PUIPopupLevelClear::MAX_GRADE> kPlaces = {
      {{-115, -12, 0}, {0, 12, 0}, {115, -12, 0}}};
  constexpr std::array<float, PUIPopupLevelClear::MAX_GRADE> kSizes = {96, 120, 96};
  // Names count from 1 and the array from 0, so "Sprite (Star)-1" is sprStars[0].
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const platform::Vec2 size = {kSizes[i], kSizes[i]};
    AddSprite(Child(stars, "Sprite (Star Slot)-" + number, kPlaces[i]), "Star Slot", size);
    GameObject& star = Child(stars, "Sprite (Star)-" + number, kPlaces[i]);
    AddSprite(star, "Score Rating", size);
    // The stars start hidden and the slots stay visible, so a grade of 2 leaves the third place
    // visibly empty.
    star.SetActive(false);
    clear.sprStars[i] = star;
  }
}

// The clover reward of a clear: its icon and its amount.
platform::Label& AddCloverAmount(GameObject& parent, float x, Look look) {
  // Only x is open to the caller; the row is centred on its parent's height, which is why each
  // amount gets a group as its parent.
  return AddIconAmount(parent, "Sprite (Clover)", CurrencyIcon(PItemManager::Clover), kCurrencyIcon,
                       "Label (Clover)", {x, 0, 0}, look);
}

// The clear window sits a little lower while the chestnut bar is hidden and moves up to make room
// for it below.
void BuildLevelClear(GameObject& root) {
  auto& clear = root.AddComponent<PUIPopupLevelClear>();
  // Everything in the clear window is placed relative to it, so moving this one object moves
  // title, stars, rewards and buttons together.
  GameObject& window = Child(root, "Window (Clear)", {0, -83, 0});
  clear.clearWindow = window;
  AddTitleRow(window, root, 500, "LevelClear_Title");
  clear.lbLevel = AddLabel(window, "Label (Level)", {0, 430, 0}, {}, {400, 34});
  GameObject& stars = Child(window, "Stars", {0, 320, 0});
  BuildClearStars(stars, clear);
  // One state per grade, numbered as the grades are, 1 to 3. The animator is on the parent of the
  // stars, so a clip concerns all of them.
  clear.ani =
      AddTriggeredAnimator(stars, {"ScoreRating-1", "ScoreRating-2", "ScoreRating-3"}, kStarsTime);
  clear.lbScore = AddLabel(window, "Label (Score)", {0, 210, 0}, {}, {440, 34});
  GameObject& reward = Child(window, "Group (Reward)", {0, 140, 0});
  clear.goClearReward = reward;
  clear.lbClover = AddCloverAmount(reward, -60, {140, 36});
  // Stands in the same place as the reward group above, so the two are alternatives and would
  // overlap if both were shown.
  GameObject& notice = Child(window, "Group (Notice)", {0, 140, 0});
  clear.goRewardNotice = notice;
  AddLabel(notice, "Label (Text)", {}, "LevelClear_NoReward", kBody);
  clear.lbRewardMsg = AddLabel(window, "Label (Message)", {0, 80, 0}, {}, {560, 24});
  // Picture, amount and button of the extra reward are in one group, so the popup can switch them
  // together through AddReward.
  GameObject& video = Child(window, "Group (AddReward)", {0, -5, 0});
  clear.AddReward = video;
  AddPopupButton(video, root, "Button (Video)", {-80, 0, 0}, "LevelClear_Video", "GetAddReward");
  clear.lbRewardClover = AddCloverAmount(video, 80, {120, 32});
  // The buttons stand in rows 105 apart, at -115, -220 and -325, with a pair at -130 and 130 in
  // the first and last row.
  AddPopupButton(window, root, "Button (Map)", {-130, -115, 0}, "LevelClear_Map", "OnWorldMap");
  AddPopupButton(window, root, "Button (Next)", {130, -115, 0}, "LevelClear_Next", "OnNextLevel");
  AddPopupButton(window, root, "Button (Retry)", {0, -220, 0}, "LevelClear_Retry", "OnRestart");
  AddPopupButton(window, root, "Button (Package1)", {-130, -325, 0}, "LevelClear_Package1",
                 "OnPackageGood1");
  AddPopupButton(window, root, "Button (Package2)", {130, -325, 0}, "LevelClear_Package2",
                 "OnPackageGood2");
  // A window of its own beside the clear window, not inside it, so it can be hidden, and the clear
  // window moved, without affecting each other.
  GameObject& nuts = Child(root, "Window (Chestnut)", {0, -480, 0});
  clear.getNutWindow = nuts;
  AddLabel(nuts, "Label (Title)", {-170, 0, 0}, "LevelClear_Chestnut", {200, 30});
  GameObject& bar = Child(nuts, "Progress (Chestnut)", {50, 0, 0});
  AddSprite(bar, "Chestnut Bar", {240, 28});
  // The bar works on the sprite just added to the same object.
  clear.chestnutProgress = bar.AddComponent<platform::ProgressBar>();
  GameObject& chestnut = Child(nuts, "Sprite (Chestnut)", {220, 0, 0});
  AddSprite(chestnut, CurrencyIcon(PItemManager::Chestnut), {60, 60});
  // The clip lasts as long as the popup's own wait constant, so changing that constant changes
  // both.
  clear.aniGetNut =
      AddTriggeredAnimator(chestnut, {"GetChestnut"}, PUIPopupLevelClear::kChestnutWait);
}

void BuildLevelFail(GameObject& root) {
  auto& fail = root.AddComponent<PUIPopupLevelFail>();
  AddLabel(root, "Label (Title)", {0, 170, 0}, "LevelFail_Title", kNarrowTitle);
  fail.uiLabelScore = AddLabel(root, "Label (Score)", {0, 70, 0}, {}, {440, 34});
  AddPopupButton(root, root, "Button (Restart)", {0, -60, 0}, "PopupOption_Restart", "OnRestart");
  // Sends OnClose although its text is the one of the pause popup's map button.
  AddPopupButton(root, root, "Button (Close)", {0, -170, 0}, "PopupOption_Map", "OnClose");
}

// The berry offer's button: the berry beside its text.
void AddBerryOffer(GameObject& parent, GameObject& popup, float y) {
  constexpr platform::Vec2 kOffer = {520, 96};
  constexpr Look kText = {400, 30};
  GameObject& button = AddPopupButton(parent, popup, "Button (Berry)", {0, y, 0},
                                      "OutOfMoves_Berry", "OnAddMoves", kOffer, kText);
  // The icon's left edge is 20 inside the button: -260 + 20 + 28 puts its centre at -212.
  const float iconX = -kOffer.x / 2 + 20 + kCurrencyIcon.x / 2;
  AddSprite(Child(button, "Sprite (Berry)", {iconX, 0, 0}), CurrencyIcon(PItemManager::Berry),
            kCurrencyIcon);
  // Moves the text beside the icon: -212 + 28 + 10 + 200 = 26, so it begins 10 after the icon and
  // ends 34 before the button's right edge. The lookup depends on AddPopupButton naming its text
  // child "Label" and is not checked.
  button.FindChild("Label")->transform().SetLocalPosition(
      {iconX + kCurrencyIcon.x / 2 + 10 + kText.width / 2, 0, 0});
}

void BuildOutOfMoves(GameObject& root) {
  auto& offer = root.AddComponent<PUIPopupOutOfMoves>();
  AddTitleRow(root, root, 250, "OutOfMoves_Title");
  // Two groups for two offers: the free moves, and the moves for berries with the video below
  // them. The popup gets both and can show either.
  GameObject& free = Child(root, "Free Moves", {0, 170, 0});
  offer.freeMoves = free;
  AddLabel(free, "Label (Text)", {}, "OutOfMoves_Free", {400, 34});
  GameObject& viaBerry = Child(root, "Moves Via Berry", {0, -50, 0});
  offer.movesViaBerry = viaBerry;
  // The height counts from the group, which itself lies at -50, so the button ends up at 120 in
  // the popup.
  AddBerryOffer(viaBerry, root, 170);
  offer.myBerry = AddLabel(viaBerry, "Label (MyBerry)", {0, 95, 0}, {}, {400, 28});
  // The content captures by reference, which requires AddPanel to run it before returning. The
  // fields filled inside are set only then.
  offer.movesViaBerryDsc = AddPanel(viaBerry, "Description", {0, -90, 0}, [&](GameObject& video) {
    offer.MovesLabel = AddLabel(video, "Label (Moves)", {0, 80, 0}, {}, {120, 44});
    offer.MovesMent = AddLabel(video, "Label (Ment)", {0, 25, 0}, {}, {540, 26});
    AddPopupButton(video, root, "Button (Video)", {0, -65, 0}, "OutOfMoves_Video", "OnFreeMoves");
  });
}

void BuildLockLevelNotif(GameObject& root) {
  auto& notice = root.AddComponent<PUIPopupLockLevelNotif>();
  // The text depends on why the notice is shown, so the label has no key and is handed to the
  // component.
  notice.lbPopMsg = AddLabel(root, "Label (Text)", {0, 60, 0}, {}, kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

void BuildNotEnoughBerryForShop(GameObject& root) {
  auto& notice = root.AddComponent<PUIPopupNotEnoughBerryForShop>();
  AddLabel(root, "Label (Title)", {0, 160, 0}, "NotEnoughBerry_Title", {520, 40});
  notice.lbBerry = AddIconAmount(root, "Sprite (Berry)", CurrencyIcon(PItemManager::Berry),
                                 {44, 44}, "Label (Berry)", {-150, 80, 0}, {300, 30});
  notice.lbNeedBerry = AddLabel(root, "Label (NeedBerry)", {0, 10, 0}, {}, kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -130, 0}, "Popup_OK", "OnClose");
}

// A package's picture over the rows of its boosters, each with its name and count.
GameObject& BuildPackage(GameObject& root, int nPackageNo) {
  const std::string name = "Package" + std::to_string(nPackageNo);
  GameObject& pack = Child(root, name, {0, 170, 0});
  AddSprite(pack, name, {110, 110});
  // The picture reaches down to -55, and the first row is centred at -110, with each further row
  // 46 lower.
  float y = -110;
  int row = 0;
  // The result of Find is used unchecked, so the number must be that of a known package; the calls
  // here pass 1 and 2.
  for (const auto& [eType, nCount] : PUIPopupPackagePurchase::Find(nPackageNo)->items) {
    // Skipped before row and y advance, so a booster that is not in the package leaves no gap in
    // the list or in the numbering.
    if (nCount <= 0) {
      continue;
    }
    GameObject& item = Child(pack, "Item-" + std::to_string(row++), {0, y, 0});
    AddLabel(item, "Label (Name)", {-60, 0, 0},
             std::string(PUIPopupPackagePurchase::ItemNameKey(eType)), {240, 30});
    // The count is fixed by the package, so it is written here once, as in "x3", and the popup
    // needs no reference to it.
    AddLabel(item, "Label (Count)", {120, 0, 0}, {}, {100, 30})
        .SetText("x" + std::to_string(nCount));
    y -= 46;
  }
  return pack;
}

void BuildPackagePurchase(GameObject& root) {
  auto& offer = root.AddComponent<PUIPopupPackagePurchase>();
  AddTitleRow(root, root, 280, "Package_Title");
  // Both packages stand in the same place, and the popup has a reference to each in order to show
  // just one.
  offer.goPack1 = BuildPackage(root, 1);
  offer.goPack2 = BuildPackage(root, 2);
  offer.lbBerry = AddIconAmount(root, "Sprite (Berry)", CurrencyIcon(PItemManager::Berry), {52, 52},
                                "Label (Berry)", {-70, -160, 0}, {160, 40});
  AddPopupButton(root, root, "Button (Buy)", {0, -270, 0}, "Package_Buy", "OnPurchase");
}

// --- The boosters ---

// The guide over the booster bar that asks for the block(s) to pick; the board stays open to
// clicks around it. Its hide animation ends in the event that hides it.
void BuildBoosterChoice(GameObject& root) {
  root.SetActive(false);
  auto& choice = root.AddComponent<PUIPopupBoosterChoice>();
  GameObject& animation = Child(root, "Animation");
  platform::Sprite& window = AddSprite(animation, "Popup (Booster Guide)", {});
  auto& animator = animation.AddComponent<platform::Animator>();
  // Plays once and then holds without an event: the guide waits for the pick, not for a clip.
  animator.AddClip({"Show", kGuideHideTime, false, {}, ""});
  // The end event belongs to this clip alone, so the guide is hidden only after it has played.
  animator.AddClip({PUIPopupBoosterChoice::kHideTrigger,
                    kGuideHideTime,
                    false,
                    {{kGuideHideTime, PAnimationEvent::kEndEvent, {}}},
                    ""});
  animator.AddTransition({"", PUIPopupBoosterChoice::kHideTrigger,
                          platform::AnimatorTransition::Condition::Trigger,
                          PUIPopupBoosterChoice::kHideTrigger});
  animation.AddComponent<PAnimationEvent>();
  // Begins with the text for a single pick, and the window is fitted to that text.
  choice.uiLabelDesc = AddLabel(animation, "Label (Desc)", {}, "BC_onepet", kBody);
  FitPanel(window, kPanelMargin);
}

// The longest description of the booster table in the current language, so that the label is
// sized for every booster.
std::string LongestBoosterDescription() {
  // Reads the booster table when the popup is built, so the table must be loaded by then; an empty
  // one gives an empty text.
  std::string longest;
  for (const auto& [nType, row] : PCsvManager::Inst().csvBooster().m_hashList) {
    const std::string text = PUIPopupBossterPurchase::Description(row);
    // Compares lengths in bytes, not in drawn width, so it is an estimate. Of two equally long
    // texts the first is kept.
    longest = text.size() > longest.size() ? text : longest;
  }
  return longest;
}

void BuildBossterPurchase(GameObject& root) {
  auto& purchase = root.AddComponent<PUIPopupBossterPurchase>();
  AddTitleRow(root, root, 200, "BoosterPurchase_Title");
  purchase.tmParent = Child(root, "Icon", {0, 95, 0});
  purchase.uiLabelQty = AddLabel(root, "Label (Qty)", {0, 20, 0}, {}, {160, 36});
  // Quantity, description and price get long sample texts here because the window is fitted after
  // this builder; with empty labels it would come out too small. The real values replace them
  // later.
  purchase.uiLabelQty->SetText(PUIPopupBossterPurchase::Quantity(99));
  purchase.uiLabelDesc = AddLabel(root, "Label (Desc)", {0, -40, 0}, {}, kSmallBody);
  purchase.uiLabelDesc->SetText(LongestBoosterDescription());
  purchase.uiLabelPrice = AddIconAmount(root, "Sprite (Berry)", CurrencyIcon(PItemManager::Berry),
                                        {52, 52}, "Label (Price)", {-60, -110, 0}, {140, 40});
  purchase.uiLabelPrice->SetText("999");
  AddPopupButton(root, root, "Button (Buy)", {0, -210, 0}, "Package_Buy", "OnClickBuy");
}

// A slot: the booster's icon over its frame, its count in a badge, the buy sign when none is
// left, and the lock when the level offers no booster here.
void BuildItemSlot(GameObject& bar, int nSlot, PHudItemSlots& slots) {
  // Slot 1 is the middle: the three slots lie at -130, 0 and 130. The 1 is tied to a bar of three.
  const float x = static_cast<float>(nSlot - 1) * kBoosterPitch;
  GameObject& button = Child(bar, "Slot-" + std::to_string(nSlot), {x, 0, 0});
  AddSprite(button, "Booster Slot", kBoosterSlot);
  auto& slot = button.AddComponent<PUIItemSlot>();
  slot.tmIcon = Child(button, "Icon");
  // The click area equals the frame and is handed to the slot, which can then control whether it
  // takes clicks.
  slot.colliderButton = button.AddComponent<platform::HitArea>(kBoosterSlot);
  // The click reaches the slot through a checked reference, so a click after the slot is gone does
  // nothing.
  button.AddComponent<platform::Button>().SetOnClick([target = platform::Ref<PUIItemSlot>(slot)] {
    if (target) {
      target->OnClickItem();
    }
  });
  // The badge is centred 14 inside the lower right corner, at (41, -41). Amount and buy sign share
  // it, so only one of them may show at a time.
  const platform::Vec3 badge = {kBoosterSlot.x / 2 - 14, -kBoosterSlot.y / 2 + 14, 0};
  GameObject& amount = Child(button, "Amount", badge);
  AddSprite(amount, "Booster Count", kBoosterBadge);
  slot.goAmount = amount;
  slot.uiLabelAmount = AddLabel(amount, "Label (Amount)", {}, {}, {40, 22});
  // Two digits, so that the label has a typical width while the bar's panel is fitted around it.
  slot.uiLabelAmount->SetText("99");
  GameObject& buy = Child(button, "Buy", badge);
  AddSprite(buy, "Booster Buy", kBoosterBadge);
  AddLabel(buy, "Label (Buy)", {}, {}, {40, 28}).SetText("+");
  slot.goBuy = buy;
  GameObject& lock = Child(button, "Lock");
  AddSprite(lock, "Booster Lock", {kBoosterSlot.x - 20, kBoosterSlot.y - 20});
  slot.goLock = lock;
  // Amount and buy sign start hidden but the lock does not, so a slot looks locked until its
  // booster type is set.
  amount.SetActive(false);
  buy.SetActive(false);
  // The index must follow the slot number, as SetSlotType finds the slot through it.
  slots.uiItemSlot[static_cast<std::size_t>(nSlot)] = slot;
}

void BuildItemSlots(GameObject& bar) {
  auto& slots = bar.AddComponent<PHudItemSlots>();
  for (int nSlot = 0; nSlot < PHudItemSlots::kSlots; ++nSlot) {
    BuildItemSlot(bar, nSlot, slots);
  }
}

// Where the pet-delete helicopter comes from, above the screen's top.
void BuildBoosterMarkers(GameObject& hud) {
  // The markers hang under the HUD itself and not under an anchor, so their heights count from the
  // HUD's origin.
  GameObject& start = Child(Child(hud, "Fx-Booster"), "Booster-0 (Start)");
  for (std::size_t i = 0; i < kHelicopterStartX.size(); ++i) {
    Child(start, "Marker-" + std::to_string(i), {kHelicopterStartX[i], kHelicopterStartY, 0});
  }
}

void RegisterSprite(platform::TemplateRegistry& registry, const std::string& path,
                    platform::Vec2 size) {
  // As with the effects, the sprite is named by the last part of the path: "Prefabs/Mission
  // Icon/Mission-3-Hor" shows "Mission-3-Hor".
  const std::string name = path.substr(path.rfind('/') + 1);
  registry.Register(path, [name, size](GameObject& root) { AddSprite(root, name, size); });
}

void RegisterIcons(platform::TemplateRegistry& registry) {
  // Walks through every number from 0 to CANDY. Numbers that have no icon give an empty path and
  // are passed over, but a mission kind added after CANDY would be missed until this limit is
  // moved.
  for (int mission = 0; mission <= static_cast<int>(EMission::CANDY); ++mission) {
    const std::string path = PHudMission::GetMissionPrefabName(static_cast<EMission>(mission));
    if (!path.empty()) {
      RegisterSprite(registry, path, kIcon);
    }
  }
  RegisterSprite(registry, PHudMission::kCheckPath, {36, 36});
  // The rating of a grade: as many lit stars, over the places of the HUD's empty ones.
  for (int grade = 1; grade <= kStarPlaces; ++grade) {
    // The grade is captured by value, since the loop variable is gone when the builder runs. Grade
    // 2 makes a row laid out for three with two stars lit, so they land on the first two slots.
    registry.Register(PHudMoves::RatingPath(grade), [grade](GameObject& root) {
      AddStarRow(root, kStarPlaces, grade, "Score Rating", kRatingStar, kRatingPitch);
    });
  }
}

void RegisterPopup(platform::TemplateRegistry& registry, E_POPUP ePopup,
                   platform::TemplateRegistry::Builder builder) {
  // The path comes from the popup manager's own table, so the manager looks for a popup under the
  // same path it is registered with.
  registry.Register(std::string(PUIManager::Entry(ePopup).path), std::move(builder));
}

// A popup stored hidden over a window that holds its content.
void RegisterWindowPopup(platform::TemplateRegistry& registry, E_POPUP ePopup, std::string window,
                         platform::TemplateRegistry::Builder content) {
  // Window wraps the content once, at registration, and the finished builder is kept in the lambda
  // for each later use.
  RegisterPopup(registry, ePopup,
                [build = Window(std::move(window), std::move(content))](GameObject& root) {
                  // Hidden before the content is added, so the popup doesn't show while it is half
                  // built.
                  root.SetActive(false);
                  build(root);
                });
}

// --- The HUD of the level scene ---

// The grade reached so far: three empty star places in a small panel, and over them the holder of
// the rating object that lights as many of them.
void BuildRating(GameObject& score, PHudMoves& hud) {
  GameObject& rating = AddPanel(
      score, "Rating", {128, 35, 0},
      [](GameObject& panel) {
        // The row is filled completely, with slots in place of stars, at the same size and pitch
        // as the lit ones.
        AddStarRow(Child(panel, "Slots"), kStarPlaces, kStarPlaces, "Star Slot", kRatingStar,
                   kRatingPitch);
      },
      "Panel (Rating)", kRatingMargin);
  // This is the panel's background, which PHudMoves switches off when the grade falls to 0.
  hud.sprScoreRating = rating.GetComponent<platform::Sprite>();
  // Added once the panel has its size. The rating object is placed at this holder's origin, so the
  // holder has to stay centred on the slots.
  hud.holderGrade = Child(rating, "Grade");
}

// The moves left, the score with the grade reached and the bar with the star marks.
void BuildScore(GameObject& score) {
  auto& hud = score.AddComponent<PHudMoves>();
  AddLabel(score, "Label (Moves Title)", {-140, 40, 0}, "Hud_Moves", {96, 22});
  hud.lbMoves = AddLabel(score, "Label (Moves)", {-140, -10, 0}, {}, {84, 56});
  platform::Label& lbScore = AddLabel(score, "Label (Score)", {-5, 35, 0}, {}, {150, 30});
  // Scores get long, so their digits are grouped; the moves label does without.
  lbScore.digitGrouping = true;
  hud.lbScore = lbScore;
  BuildRating(score, hud);
  // The bar is as long as the run the star marks are placed over, from its left end, at a scale
  // that fits the panel.
  GameObject& slider = Child(score, "Slider (Score)", {-80, -35, 0});
  // Halves everything below it: the bar of 426 takes 213 in the panel and the marks of 60 take 30.
  // The marks can therefore be placed in the bar's own units.
  slider.transform().SetLocalScale({0.5f, 0.5f, 1});
  AddSprite(slider, "Score Bar", {PHudMoves::GRADE_POS_WIDTH, 44});
  hud.sldScore = slider.AddComponent<platform::ProgressBar>();
  hud.sldScore->leftAligned = true;
  // The marks all begin at the bar's left end; PHudMoves::Init moves them along x when the level
  // starts and keeps their height.
  for (std::size_t i = 0; i < hud.sprGrade.size(); ++i) {
    hud.sprGrade[i] =
        AddSprite(Child(slider, "Sprite (Star)-" + std::to_string(i)), "Star Mark", {60, 60});
  }
}

// Three places, each a slot for its mission's icon over the count still to do.
void BuildMission(GameObject& mission) {
  auto& hud = mission.AddComponent<PHudMission>();
  for (int place = 0; place < PHudMission::kPlaces; ++place) {
    // The places lie at -76, 0 and 76, which leaves 12 between slots 64 wide.
    GameObject& holder = Child(mission, "Mission-" + std::to_string(place),
                               {static_cast<float>(place - 1) * 76, 14, 0});
    // The slot picture is on the holder itself, where PHudMission::ShowSlot looks for it.
    // Switching it off leaves the holder's children alone, so the count label is hidden
    // separately.
    AddSprite(holder, "Mission Slot", kIcon);
    hud.holder[place] = holder;
    hud.lbCount[place] = AddLabel(holder, "Label (Count)", {0, -48, 0}, {}, {72, 26});
  }
}

void BuildPauseButton(GameObject& top, float x) {
  GameObject& button = Child(top, "Button (Pause)", {x, kHudTop, 0});
  AddSprite(button, "Button (Pause)", {64, 64});
  // Larger than the picture of 64 by 64, which makes the button easier to hit.
  button.AddComponent<platform::HitArea>(platform::Vec2{70, 80});
  auto& pause = button.AddComponent<PHudOption>();
  button.AddComponent<platform::Button>().SetOnClick([target = platform::Ref<PHudOption>(pause)] {
    if (target) {
      target->OnClick();
    }
  });
}

// The top bar from the screen's left edge: the moves and score panel, the mission panel, then the
// pause button, the two panels of one height.
void BuildTopBar(GameObject& top) {
  // Both panels are first made at the origin, because their widths are known only once their
  // content is built.
  GameObject& score = AddPanel(top, "Score", {}, BuildScore, "HUD (Panel)", kHudMargin);
  GameObject& mission = AddPanel(top, "Mission", {}, BuildMission, "HUD (Panel)", kHudMargin);
  // Relies on AddPanel putting the background sprite on the object it returns; the result is not
  // checked.
  auto* scoreLook = score.GetComponent<platform::Sprite>();
  auto* missionLook = mission.GetComponent<platform::Sprite>();
  // The lower panel grows to the height of the taller one, so their edges line up.
  const float height = std::max(scoreLook->height, missionLook->height);
  scoreLook->height = height;
  missionLook->height = height;
  float left = -kScreen.x / 2 + kHudMargin;
  // left is the left edge of the next panel. A panel 300 wide is centred 150 to its right, and the
  // next one begins 306 further on, with the margin of 6 added.
  for (auto [panel, look] : {std::pair{&score, scoreLook}, std::pair{&mission, missionLook}}) {
    panel->transform().SetLocalPosition({left + look->width / 2, kHudTop, 0});
    left += look->width + kHudMargin;
  }
  // Centres the button between the last panel and the right margin. It has to come after the loop,
  // which leaves left at the start of that free space.
  BuildPauseButton(top, left + (kScreen.x / 2 - kHudMargin - left) / 2);
}

void BuildPopupLayer(GameObject& uiRoot, std::string name, int depth) {
  GameObject& panel = Child(uiRoot, std::move(name));
  panel.AddComponent<platform::PanelDepth>(depth);
  // Each layer gets a child of the same name to hold its popups, so the depth set on the panel
  // covers whatever is put there.
  Child(panel, "Popup");
}

}  // namespace

// RegisterWindowPopup supplies the window and hides the root. Mission, NoMoreMatch, Bonus and
// BoosterChoice draw their own background and are registered directly, so their builders must hide
// the root themselves.
void RegisterHudTemplates(platform::TemplateRegistry& registry) {
  RegisterWindowPopup(registry, E_POPUP::Option, "Popup (Option)", BuildOption);
  RegisterPopup(registry, E_POPUP::Mission, BuildShowMission);
  RegisterWindowPopup(registry, E_POPUP::InGameRewards, "Popup (InGameReward)", BuildInGameReward);
  RegisterWindowPopup(registry, E_POPUP::RewardConfirm, "Popup (InGameReward Confirm)",
                      BuildRewardConfirm);
  RegisterPopup(registry, E_POPUP::NoMoreMatch, BuildNoMoreMatch);
  RegisterPopup(registry, E_POPUP::Bonus, BuildBonus);
  RegisterWindowPopup(registry, E_POPUP::LevelClear, "Popup (Level Clear)", BuildLevelClear);
  RegisterWindowPopup(registry, E_POPUP::LevelFail, "Popup (Level Fail)", BuildLevelFail);
  RegisterWindowPopup(registry, E_POPUP::OutOfMoves, "Popup (Out Of Moves)", BuildOutOfMoves);
  RegisterWindowPopup(registry, E_POPUP::LockLevelNotif, "Popup (LevelLockAlert)",
                      BuildLockLevelNotif);
  RegisterWindowPopup(registry, E_POPUP::NotEnoughBerryForShop, "Popup (NotEnough Berry)",
                      BuildNotEnoughBerryForShop);
  RegisterWindowPopup(registry, E_POPUP::PackagePurchase, "Popup (Package Purchase)",
                      BuildPackagePurchase);
  RegisterPopup(registry, E_POPUP::BoosterChoice, BuildBoosterChoice);
  RegisterWindowPopup(registry, E_POPUP::BossterPurchase, "Popup (Booster Purchase)",
                      BuildBossterPurchase);
  registry.Register(PUIDamageCount::kPath, BuildDamageCount);
  RegisterIcons(registry);
  RegisterBoosterFxTemplates(registry);
  RegisterRandomSkillTemplates(registry);
}

// The anchors are returned so the caller can reach them; everything else is found through the
// components or by object name.
LevelHudAnchors BuildLevelHud(GameObject& uiRoot) {
  GameObject& hud = Child(uiRoot, "Panel (HUD)");
  hud.AddComponent<platform::PanelDepth>(5);
  GameObject& top = Child(hud, "Anchor (Top)");
  LevelHudAnchors anchors;
  anchors.top = top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top);
  BuildTopBar(top);
  GameObject& bottom = Child(hud, "Anchor (Bottom)");
  anchors.bottom = bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom);
  AddPanel(bottom, "Item", {0, kBoosterBarY, 0}, BuildItemSlots, "HUD (Panel)", kHudMargin);
  // An empty object that marks where the guide goes, 140 above the centre of the booster bar.
  Child(bottom, "Location (Booster Guide)", {0, kBoosterGuideY, 0});
  BuildBoosterMarkers(hud);
  Child(hud, "Location (RndSkill Fx)");
  // Both layers lie above the HUD at 5, and a popup in the upper one covers those in the other.
  BuildPopupLayer(uiRoot, "Panel (Popup)", 10);
  BuildPopupLayer(uiRoot, "Panel (Popup upper)", 20);
  return anchors;
}

void BuildLevelGround(GameObject& uiRoot, const std::string& name) {
  GameObject& ground = Child(uiRoot, name);
  ground.AddComponent<platform::PanelDepth>(kGroundDepth);
  // Hangs from the top edge like the HUD's top bar, so the distance between the two stays the same
  // on any screen height.
  ground.AddComponent<platform::Anchor>(platform::Anchor::Side::Top, kGroundOffset);
  AddSprite(ground, "Ground", kGroundSize);
  // Comes last, when the ground already has its depth, anchor and picture.
  BuildRandomSkillGround(ground);
}
