#include "puzzle/PHudTemplates.h"

#include <array>
#include <string>
#include <vector>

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
#include "puzzle/PHudMission.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PHudOption.h"
#include "puzzle/PUIDamageCount.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBonus.h"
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

constexpr platform::Vec2 kIcon = {64, 64};
constexpr platform::Vec2 kPopupIcon = {96, 96};
// The ground lies between the top HUD and a board of nine rows, under the board.
constexpr platform::Vec2 kGroundOffset = {0, -240};
constexpr platform::Vec2 kGroundSize = {720, 90};
constexpr int kGroundDepth = -1;

constexpr float kMissionShowTime = 2.0f;
constexpr float kGiftDisappearTime = 0.5f;
constexpr float kDamageRiseTime = 0.8f;
constexpr float kBonusBannerTime = 1.0f;
constexpr float kStarsTime = 0.5f;

// The popup's root: stored hidden, over a window of the given size.
void HiddenPopup(GameObject& root, std::string backdrop, platform::Vec2 window) {
  root.SetActive(false);
  PUILayout::Backdrop(root, std::move(backdrop), window);
}

void BuildOption(GameObject& root) {
  HiddenPopup(root, "Popup (Option)", {560, 620});
  root.AddComponent<PUIPopupOption>();
  AddLabel(root, "Label (Title)", {0, 220, 0}, "PopupOption_Title", kTitle);
  AddPopupButton(root, root, "Button (Continue)", {0, 80, 0}, "PopupOption_Continue", "OnContinue");
  AddPopupButton(root, root, "Button (Restart)", {0, -40, 0}, "PopupOption_Restart", "OnRestart");
  AddPopupButton(root, root, "Button (Map)", {0, -160, 0}, "PopupOption_Map", "OnGotoMap");
}

// One layout per mission count: places for its icons and counts.
void BuildMissionLayouts(GameObject& location) {
  for (int count = 1; count <= PHudMission::kPlaces; ++count) {
    GameObject& layout = Child(location, "Mission-" + std::to_string(count));
    for (int place = 0; place < count; ++place) {
      const float x = (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * 150;
      const std::string suffix = std::to_string(count) + "-" + std::to_string(place);
      // The icons are made for the HUD; the popup shows them larger.
      const float enlarge = kPopupIcon.x / kIcon.x;
      Child(layout, "MissionIcon-" + suffix, {x, 10, 0})
          .transform()
          .SetLocalScale({enlarge, enlarge, 1});
      AddLabel(layout, "Label (Mission)-" + suffix, {x, -75, 0}, {}, {130, 34});
    }
  }
}

void BuildShowMission(GameObject& root) {
  root.SetActive(false);
  root.AddComponent<PUIPopupMission>();
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, "Popup (Mission)", {600, 380});
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip(
      {"Show", kMissionShowTime, false, {{kMissionShowTime, PAnimationEvent::kEndEvent, {}}}, ""});
  animation.AddComponent<PAnimationEvent>();
  AddLabel(animation, "Label (Title)", {0, 130, 0}, "PopupMission_Title", kTitle);
  BuildMissionLayouts(Child(animation, "Mission Location"));
}

void BuildInGameReward(GameObject& root) {
  HiddenPopup(root, "Popup (InGameReward)", {600, 760});
  auto& gift = root.AddComponent<PUIPopupInGameRewards>();
  GameObject& animation = Child(root, "Animation");
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip({"Show", 1.0f, true, {}, ""});
  animator.AddClip({PUIPopupInGameRewards::kDisappearTrigger,
                    kGiftDisappearTime,
                    false,
                    {{kGiftDisappearTime, PUIPopupInGameReward_ani::kDisappearEvent, {}}},
                    ""});
  animator.AddTransition({"", PUIPopupInGameRewards::kDisappearTrigger,
                          platform::AnimatorTransition::Condition::Trigger,
                          PUIPopupInGameRewards::kDisappearTrigger});
  animation.AddComponent<PUIPopupInGameReward_ani>();
  GameObject& pet = Child(animation, "Sprite (Pet)", {0, 100, 0});
  gift.inGamerewardsAni = animator;
  gift.petSprite = AddSprite(pet, "RewardPet-0", {180, 180});
  AddLabel(animation, "Label (Title)", {0, 260, 0}, "InGameReward_Title", kTitle);
  AddLabel(animation, "Label (Text)", {0, -60, 0}, "InGameReward_Text", kSmallBody);
  AddPopupButton(animation, root, "Button (Video)", {0, -200, 0}, "InGameReward_Watch",
                 "OnClickReward");
  AddCloseButton(animation, root, {230, 340, 0});
}

void BuildRewardConfirm(GameObject& root) {
  HiddenPopup(root, "Popup (InGameReward Confirm)", {600, 360});
  root.AddComponent<PUIPopupInGameRewards_confirm>();
  AddLabel(root, "Label (Text)", {0, 60, 0}, "InGameRewardConfirm_Text", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK", "OnClose");
}

void BuildNoMoreMatch(GameObject& root) {
  root.SetActive(false);
  AddSprite(root, "Popup (NoMoreMatch)", {620, 140});
  AddLabel(root, "Label (Text)", {}, "NoMoreMatch_Text", {580, 32});
}

void BuildDamageCount(GameObject& root) {
  auto& count = root.AddComponent<PUIDamageCount>();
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
  AddSprite(animation, "Bonus (Popout)", {560, 160});
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip({"Show", kBonusBannerTime, false, {{kBonusBannerTime, "OnEvent_1", {}}}, ""});
  bonus.m_fxAnimation = animation.AddComponent<PFXAnimation>();
  AddLabel(animation, "Label (Bonus)", {}, "Bonus_Text", {480, 72});
}

platform::Animator& AddTriggeredAnimator(GameObject& object, const std::vector<std::string>& states,
                                         float length) {
  auto& animator = object.AddComponent<platform::Animator>();
  animator.AddClip({"Idle", length, true, {}, ""});
  for (const std::string& state : states) {
    animator.AddClip({state, length, false, {}, ""});
    animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
  }
  return animator;
}

// Three stars in an arc, the middle one raised and larger, each over its empty slot.
void BuildClearStars(GameObject& stars, PUIPopupLevelClear& clear) {
  constexpr std::array<platform::Vec3, PUIPopupLevelClear::MAX_GRADE> kPlaces = {
      {{-115, -12, 0}, {0, 12, 0}, {115, -12, 0}}};
  constexpr std::array<float, PUIPopupLevelClear::MAX_GRADE> kSizes = {96, 120, 96};
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const platform::Vec2 size = {kSizes[i], kSizes[i]};
    AddSprite(Child(stars, "Sprite (Star Slot)-" + number, kPlaces[i]), "Star Slot", size);
    GameObject& star = Child(stars, "Sprite (Star)-" + number, kPlaces[i]);
    AddSprite(star, "Score Rating", size);
    star.SetActive(false);
    clear.sprStars[i] = star;
  }
}

void BuildLevelClear(GameObject& root) {
  HiddenPopup(root, "Popup (Level Clear)", {620, 1150});
  auto& clear = root.AddComponent<PUIPopupLevelClear>();
  GameObject& window = Child(root, "Window (Clear)", {0, -83, 0});
  clear.clearWindow = window;
  AddLabel(window, "Label (Title)", {0, 380, 0}, "LevelClear_Title", kTitle);
  clear.lbLevel = AddLabel(window, "Label (Level)", {0, 310, 0}, {}, {400, 34});
  clear.lbScore = AddLabel(window, "Label (Score)", {0, 90, 0}, {}, {440, 34});
  GameObject& stars = Child(window, "Stars", {0, 200, 0});
  BuildClearStars(stars, clear);
  clear.ani =
      AddTriggeredAnimator(stars, {"ScoreRating-1", "ScoreRating-2", "ScoreRating-3"}, kStarsTime);
  GameObject& reward = Child(window, "Group (Reward)", {0, 20, 0});
  clear.goClearReward = reward;
  AddSprite(Child(reward, "Sprite (Clover)", {-70, 0, 0}), "Clover", {60, 60});
  clear.lbClover = AddLabel(reward, "Label (Clover)", {40, 0, 0}, {}, {140, 36});
  clear.lbRewardMsg = AddLabel(window, "Label (Message)", {0, -60, 0}, {}, {560, 24});
  GameObject& notice = Child(window, "Group (Notice)", {0, 20, 0});
  clear.goRewardNotice = notice;
  AddLabel(notice, "Label (Text)", {}, "LevelClear_NoReward", kBody);
  GameObject& video = Child(window, "Group (AddReward)", {0, -130, 0});
  clear.AddReward = video;
  AddPopupButton(video, root, "Button (Video)", {-50, 0, 0}, "LevelClear_Video", "GetAddReward");
  clear.lbRewardClover = AddLabel(video, "Label (Clover)", {130, 0, 0}, {}, {120, 32});
  AddPopupButton(window, root, "Button (Next)", {130, -230, 0}, "LevelClear_Next", "OnNextLevel");
  AddPopupButton(window, root, "Button (Map)", {-130, -230, 0}, "LevelClear_Map", "OnWorldMap");
  AddPopupButton(window, root, "Button (Retry)", {0, -330, 0}, "LevelClear_Retry", "OnRestart");
  AddCloseButton(window, root, {240, 440, 0});
  AddPopupButton(window, root, "Button (Package1)", {-130, -430, 0}, "LevelClear_Package1",
                 "OnPackageGood1");
  AddPopupButton(window, root, "Button (Package2)", {130, -430, 0}, "LevelClear_Package2",
                 "OnPackageGood2");
  GameObject& nuts = Child(root, "Window (Chestnut)", {0, 480, 0});
  clear.getNutWindow = nuts;
  AddLabel(nuts, "Label (Title)", {-170, 0, 0}, "LevelClear_Chestnut", {200, 30});
  GameObject& bar = Child(nuts, "Progress (Chestnut)", {50, 0, 0});
  clear.chestnutProgress = bar.AddComponent<platform::ProgressBar>();
  GameObject& chestnut = Child(nuts, "Sprite (Chestnut)", {220, 0, 0});
  AddSprite(chestnut, "Chestnut", {60, 60});
  clear.aniGetNut =
      AddTriggeredAnimator(chestnut, {"GetChestnut"}, PUIPopupLevelClear::kChestnutWait);
}

void BuildLevelFail(GameObject& root) {
  HiddenPopup(root, "Popup (Level Fail)", {560, 620});
  auto& fail = root.AddComponent<PUIPopupLevelFail>();
  AddLabel(root, "Label (Title)", {0, 220, 0}, "LevelFail_Title", kTitle);
  fail.uiLabelScore = AddLabel(root, "Label (Score)", {0, 110, 0}, {}, {440, 34});
  AddPopupButton(root, root, "Button (Restart)", {0, -40, 0}, "PopupOption_Restart", "OnRestart");
  AddPopupButton(root, root, "Button (Close)", {0, -160, 0}, "PopupOption_Map", "OnClose");
}

void BuildOutOfMoves(GameObject& root) {
  HiddenPopup(root, "Popup (Out Of Moves)", {600, 880});
  auto& offer = root.AddComponent<PUIPopupOutOfMoves>();
  AddLabel(root, "Label (Title)", {0, 320, 0}, "OutOfMoves_Title", kTitle);
  GameObject& free = Child(root, "Free Moves", {0, 230, 0});
  offer.freeMoves = free;
  AddLabel(free, "Label (Text)", {}, "OutOfMoves_Free", {400, 34});
  GameObject& viaBerry = Child(root, "Moves Via Berry");
  offer.movesViaBerry = viaBerry;
  AddPopupButton(viaBerry, root, "Button (Berry)", {0, 130, 0}, "OutOfMoves_Berry", "OnAddMoves",
                 {480, 90}, {440, 30});
  offer.myBerry = AddLabel(viaBerry, "Label (MyBerry)", {0, 50, 0}, {}, {400, 28});
  GameObject& description = Child(viaBerry, "Description", {0, -80, 0});
  offer.movesViaBerryDsc = description;
  offer.MovesLabel = AddLabel(description, "Label (Moves)", {0, 40, 0}, {}, {120, 44});
  offer.MovesMent = AddLabel(description, "Label (Ment)", {0, -20, 0}, {}, {540, 26});
  AddPopupButton(description, root, "Button (Video)", {0, -130, 0}, "OutOfMoves_Video",
                 "OnFreeMoves");
  AddCloseButton(root, root, {230, 390, 0});
}

void BuildLockLevelNotif(GameObject& root) {
  HiddenPopup(root, "Popup (LevelLockAlert)", {600, 360});
  auto& notice = root.AddComponent<PUIPopupLockLevelNotif>();
  notice.lbPopMsg = AddLabel(root, "Label (Text)", {0, 60, 0}, {}, kSmallBody);
  AddPopupButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK", "OnClose");
}

void BuildNotEnoughBerryForShop(GameObject& root) {
  HiddenPopup(root, "Popup (NotEnough Berry)", {600, 460});
  auto& notice = root.AddComponent<PUIPopupNotEnoughBerryForShop>();
  AddLabel(root, "Label (Title)", {0, 160, 0}, "NotEnoughBerry_Title", {520, 40});
  AddSprite(Child(root, "Sprite (Berry)", {-115, 80, 0}), "Berry", {44, 44});
  notice.lbBerry = AddLabel(root, "Label (Berry)", {20, 80, 0}, {}, {320, 30});
  notice.lbNeedBerry = AddLabel(root, "Label (NeedBerry)", {0, 10, 0}, {}, kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -130, 0}, "Popup_OK", "OnClose");
}

// A package's picture over the rows of its boosters, each with its name and count.
GameObject& BuildPackage(GameObject& root, int nPackageNo) {
  const std::string name = "Package" + std::to_string(nPackageNo);
  GameObject& pack = Child(root, name, {0, 170, 0});
  AddSprite(pack, name, {110, 110});
  float y = -110;
  int row = 0;
  for (const auto& [eType, nCount] : PUIPopupPackagePurchase::Find(nPackageNo)->items) {
    if (nCount <= 0) {
      continue;
    }
    GameObject& item = Child(pack, "Item-" + std::to_string(row++), {0, y, 0});
    AddLabel(item, "Label (Name)", {-60, 0, 0},
             std::string(PUIPopupPackagePurchase::ItemNameKey(eType)), {240, 30});
    AddLabel(item, "Label (Count)", {120, 0, 0}, {}, {100, 30})
        .SetText("x" + std::to_string(nCount));
    y -= 46;
  }
  return pack;
}

void BuildPackagePurchase(GameObject& root) {
  HiddenPopup(root, "Popup (Package Purchase)", {560, 800});
  auto& offer = root.AddComponent<PUIPopupPackagePurchase>();
  AddLabel(root, "Label (Title)", {0, 270, 0}, "Package_Title", {440, 44});
  offer.goPack1 = BuildPackage(root, 1);
  offer.goPack2 = BuildPackage(root, 2);
  AddSprite(Child(root, "Sprite (Berry)", {-30, -160, 0}), "Berry", {52, 52});
  offer.lbBerry = AddLabel(root, "Label (Berry)", {40, -160, 0}, {}, {170, 40});
  AddPopupButton(root, root, "Button (Buy)", {0, -270, 0}, "Package_Buy", "OnPurchase");
  AddCloseButton(root, root, {210, 350, 0});
}

void RegisterSprite(platform::TemplateRegistry& registry, const std::string& path,
                    platform::Vec2 size) {
  const std::string name = path.substr(path.rfind('/') + 1);
  registry.Register(path, [name, size](GameObject& root) { AddSprite(root, name, size); });
}

void RegisterIcons(platform::TemplateRegistry& registry) {
  for (int mission = 0; mission <= static_cast<int>(EMission::CANDY); ++mission) {
    const std::string path = PHudMission::GetMissionPrefabName(static_cast<EMission>(mission));
    if (!path.empty()) {
      RegisterSprite(registry, path, kIcon);
    }
  }
  RegisterSprite(registry, PHudMission::kCheckPath, {36, 36});
  for (int grade = 1; grade <= 3; ++grade) {
    RegisterSprite(registry, PHudMoves::RatingPath(grade), {56, 56});
  }
}

void RegisterPopup(platform::TemplateRegistry& registry, E_POPUP ePopup,
                   platform::TemplateRegistry::Builder builder) {
  registry.Register(std::string(PUIManager::Entry(ePopup).path), std::move(builder));
}

// --- The HUD of the level scene ---

// The top bar: the moves and score panel on the left, the mission panel, then the pause button.
void BuildScore(GameObject& top) {
  GameObject& score = Child(top, "Score", {-150, -100, 0});
  AddSprite(score, "HUD (Panel)", {390, 150});
  auto& hud = score.AddComponent<PHudMoves>();
  hud.lbMoves = AddLabel(score, "Label (Moves)", {-150, 0, 0}, {}, {84, 56});
  platform::Label& lbScore = AddLabel(score, "Label (Score)", {20, 35, 0}, {}, {200, 34});
  lbScore.digitGrouping = true;
  hud.lbScore = lbScore;
  // The bar is as long as the run the star marks are placed over, from its left end, at a scale
  // that fits the panel.
  GameObject& slider = Child(score, "Slider (Score)", {-90, -35, 0});
  slider.transform().SetLocalScale({0.5f, 0.5f, 1});
  AddSprite(slider, "Score Bar", {PHudMoves::GRADE_POS_WIDTH, 44});
  hud.sldScore = slider.AddComponent<platform::ProgressBar>();
  hud.sldScore->leftAligned = true;
  for (std::size_t i = 0; i < hud.sprGrade.size(); ++i) {
    hud.sprGrade[i] =
        AddSprite(Child(slider, "Sprite (Star)-" + std::to_string(i)), "Star Mark", {60, 60});
  }
  GameObject& rating = Child(score, "Rating", {155, 35, 0});
  hud.sprScoreRating = AddSprite(rating, "Score Rating", {56, 56});
  hud.holderGrade = Child(rating, "Grade");
}

void BuildMission(GameObject& top) {
  GameObject& mission = Child(top, "Mission", {170, -100, 0});
  AddSprite(mission, "HUD (Panel)", {240, 150});
  auto& hud = mission.AddComponent<PHudMission>();
  for (int place = 0; place < PHudMission::kPlaces; ++place) {
    GameObject& holder = Child(mission, "Mission-" + std::to_string(place),
                               {static_cast<float>(place - 1) * 76, 15, 0});
    hud.holder[place] = holder;
    hud.lbCount[place] = AddLabel(holder, "Label (Count)", {0, -50, 0}, {}, {72, 28});
  }
}

void BuildPauseButton(GameObject& top) {
  GameObject& button = Child(top, "Button (Pause)", {325, -100, 0});
  AddSprite(button, "Button (Pause)", {64, 64});
  button.AddComponent<platform::HitArea>(platform::Vec2{70, 80});
  auto& pause = button.AddComponent<PHudOption>();
  button.AddComponent<platform::Button>().SetOnClick([target = platform::Ref<PHudOption>(pause)] {
    if (target) {
      target->OnClick();
    }
  });
}

void BuildPopupLayer(GameObject& uiRoot, std::string name, int depth) {
  GameObject& panel = Child(uiRoot, std::move(name));
  panel.AddComponent<platform::PanelDepth>(depth);
  Child(panel, "Popup");
}

}  // namespace

void RegisterHudTemplates(platform::TemplateRegistry& registry) {
  RegisterPopup(registry, E_POPUP::Option, BuildOption);
  RegisterPopup(registry, E_POPUP::Mission, BuildShowMission);
  RegisterPopup(registry, E_POPUP::InGameRewards, BuildInGameReward);
  RegisterPopup(registry, E_POPUP::RewardConfirm, BuildRewardConfirm);
  RegisterPopup(registry, E_POPUP::NoMoreMatch, BuildNoMoreMatch);
  RegisterPopup(registry, E_POPUP::Bonus, BuildBonus);
  RegisterPopup(registry, E_POPUP::LevelClear, BuildLevelClear);
  RegisterPopup(registry, E_POPUP::LevelFail, BuildLevelFail);
  RegisterPopup(registry, E_POPUP::OutOfMoves, BuildOutOfMoves);
  RegisterPopup(registry, E_POPUP::LockLevelNotif, BuildLockLevelNotif);
  RegisterPopup(registry, E_POPUP::NotEnoughBerryForShop, BuildNotEnoughBerryForShop);
  RegisterPopup(registry, E_POPUP::PackagePurchase, BuildPackagePurchase);
  registry.Register(PUIDamageCount::kPath, BuildDamageCount);
  RegisterIcons(registry);
}

LevelHudAnchors BuildLevelHud(GameObject& uiRoot) {
  GameObject& hud = Child(uiRoot, "Panel (HUD)");
  hud.AddComponent<platform::PanelDepth>(5);
  GameObject& top = Child(hud, "Anchor (Top)");
  LevelHudAnchors anchors;
  anchors.top = top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top);
  BuildScore(top);
  BuildMission(top);
  BuildPauseButton(top);
  GameObject& bottom = Child(hud, "Anchor (Bottom)");
  anchors.bottom = bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom);
  Child(bottom, "Item");
  Child(bottom, "Location (Booster Guide)");
  BuildPopupLayer(uiRoot, "Panel (Popup)", 10);
  BuildPopupLayer(uiRoot, "Panel (Popup upper)", 20);
  return anchors;
}

void BuildLevelGround(GameObject& uiRoot, const std::string& name) {
  GameObject& ground = Child(uiRoot, name);
  ground.AddComponent<platform::PanelDepth>(kGroundDepth);
  ground.AddComponent<platform::Anchor>(platform::Anchor::Side::Top, kGroundOffset);
  AddSprite(ground, "Ground", kGroundSize);
}
