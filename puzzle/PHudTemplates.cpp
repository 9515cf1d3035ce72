#include "puzzle/PHudTemplates.h"

#include <string>
#include <vector>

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

constexpr platform::Vec2 kScreen = {720, 1280};
constexpr platform::Vec2 kButton = {220, 90};
constexpr float kMissionShowTime = 2.0f;
constexpr float kGiftDisappearTime = 0.5f;
constexpr float kDamageRiseTime = 0.8f;
constexpr float kBonusBannerTime = 1.0f;
constexpr float kStarsTime = 0.5f;

GameObject& Child(GameObject& parent, std::string name, platform::Vec3 position = {}) {
  GameObject& child = parent.world().Create(std::move(name), &parent);
  child.transform().SetLocalPosition(position);
  return child;
}

platform::Sprite& AddSprite(GameObject& object, std::string spriteName) {
  auto& sprite = object.AddComponent<platform::Sprite>();
  sprite.spriteName = std::move(spriteName);
  return sprite;
}

platform::Label& AddLabel(GameObject& parent, std::string name, platform::Vec3 position,
                          std::string key = {}) {
  auto& label = Child(parent, std::move(name), position).AddComponent<platform::Label>();
  if (!key.empty()) {
    label.SetKey(std::move(key));
  }
  return label;
}

// A button under the parent whose click sends the message to the popup's root, where the popup
// handles it.
void AddButton(GameObject& parent, GameObject& popup, std::string name, platform::Vec3 position,
               std::string key, std::string message) {
  GameObject& button = Child(parent, std::move(name), position);
  AddSprite(button, "Button");
  button.AddComponent<platform::HitArea>(kButton);
  button.AddComponent<platform::Button>().SetOnClick(
      [target = platform::Ref<GameObject>(popup), message = std::move(message)] {
        if (target) {
          target->SendMessage(message);
        }
      });
  AddLabel(button, "Label", {}, std::move(key));
}

// The popup's root: stored hidden, over a backdrop that takes the touches meant for what lies
// below it.
void HiddenPopup(GameObject& root, std::string backdrop) {
  root.SetActive(false);
  root.AddComponent<platform::HitArea>(kScreen);
  AddSprite(root, std::move(backdrop));
}

void BuildOption(GameObject& root) {
  HiddenPopup(root, "Popup (Option)");
  root.AddComponent<PUIPopupOption>();
  AddLabel(root, "Label (Title)", {0, 260, 0}, "PopupOption_Title");
  AddButton(root, root, "Button (Continue)", {0, 100, 0}, "PopupOption_Continue", "OnContinue");
  AddButton(root, root, "Button (Restart)", {0, -20, 0}, "PopupOption_Restart", "OnRestart");
  AddButton(root, root, "Button (Map)", {0, -140, 0}, "PopupOption_Map", "OnGotoMap");
}

// One layout per mission count: places for its icons and counts.
void BuildMissionLayouts(GameObject& location) {
  for (int count = 1; count <= PHudMission::kPlaces; ++count) {
    GameObject& layout = Child(location, "Mission-" + std::to_string(count));
    for (int place = 0; place < count; ++place) {
      const float x = (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * 150;
      const std::string suffix = std::to_string(count) + "-" + std::to_string(place);
      Child(layout, "MissionIcon-" + suffix, {x, 0, 0});
      AddLabel(layout, "Label (Mission)-" + suffix, {x, -80, 0});
    }
  }
}

void BuildShowMission(GameObject& root) {
  root.SetActive(false);
  root.AddComponent<PUIPopupMission>();
  GameObject& animation = Child(root, "Animation");
  AddSprite(animation, "Popup (Mission)");
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip(
      {"Show", kMissionShowTime, false, {{kMissionShowTime, PAnimationEvent::kEndEvent, {}}}, ""});
  animation.AddComponent<PAnimationEvent>();
  AddLabel(animation, "Label (Title)", {0, 120, 0}, "PopupMission_Title");
  BuildMissionLayouts(Child(animation, "Mission Location"));
}

void BuildInGameReward(GameObject& root) {
  HiddenPopup(root, "Popup (InGameReward)");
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
  GameObject& pet = Child(animation, "Sprite (Pet)", {0, 120, 0});
  gift.inGamerewardsAni = animator;
  gift.petSprite = AddSprite(pet, "RewardPet-0");
  AddLabel(animation, "Label (Title)", {0, 280, 0}, "InGameReward_Title");
  AddLabel(animation, "Label (Text)", {0, -20, 0}, "InGameReward_Text");
  AddButton(animation, root, "Button (Video)", {0, -140, 0}, "InGameReward_Watch", "OnClickReward");
  AddButton(animation, root, "Button (Close)", {260, 300, 0}, "Popup_Close", "OnClose");
}

void BuildRewardConfirm(GameObject& root) {
  HiddenPopup(root, "Popup (InGameReward Confirm)");
  root.AddComponent<PUIPopupInGameRewards_confirm>();
  AddLabel(root, "Label (Text)", {0, 60, 0}, "InGameRewardConfirm_Text");
  AddButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK", "OnClose");
}

void BuildNoMoreMatch(GameObject& root) {
  root.SetActive(false);
  AddSprite(root, "Popup (NoMoreMatch)");
  AddLabel(root, "Label (Text)", {}, "NoMoreMatch_Text");
}

void BuildDamageCount(GameObject& root) {
  auto& count = root.AddComponent<PUIDamageCount>();
  platform::Label& label = AddLabel(root, "Label (Value)", {});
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
  AddSprite(animation, "Bonus (Popout)");
  auto& animator = animation.AddComponent<platform::Animator>();
  animator.AddClip({"Show", kBonusBannerTime, false, {{kBonusBannerTime, "OnEvent_1", {}}}, ""});
  bonus.m_fxAnimation = animation.AddComponent<PFXAnimation>();
  AddLabel(animation, "Label (Bonus)", {}, "Bonus_Text");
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

void BuildLevelClear(GameObject& root) {
  HiddenPopup(root, "Popup (Level Clear)");
  auto& clear = root.AddComponent<PUIPopupLevelClear>();
  GameObject& window = Child(root, "Window (Clear)", {0, -83, 0});
  clear.clearWindow = window;
  AddLabel(window, "Label (Title)", {0, 360, 0}, "LevelClear_Title");
  clear.lbLevel = AddLabel(window, "Label (Level)", {0, 300, 0});
  clear.lbScore = AddLabel(window, "Label (Score)", {0, 140, 0});
  GameObject& stars = Child(window, "Stars", {0, 220, 0});
  AddSprite(stars, "Score Rating");
  clear.ani =
      AddTriggeredAnimator(stars, {"ScoreRating-1", "ScoreRating-2", "ScoreRating-3"}, kStarsTime);
  GameObject& reward = Child(window, "Group (Reward)", {0, 60, 0});
  clear.goClearReward = reward;
  AddSprite(Child(reward, "Sprite (Clover)", {-60, 0, 0}), "Clover");
  clear.lbClover = AddLabel(reward, "Label (Clover)", {20, 0, 0});
  clear.lbRewardMsg = AddLabel(window, "Label (Message)", {0, 0, 0});
  GameObject& notice = Child(window, "Group (Notice)", {0, 60, 0});
  clear.goRewardNotice = notice;
  AddLabel(notice, "Label (Text)", {}, "LevelClear_NoReward");
  GameObject& video = Child(window, "Group (AddReward)", {0, -80, 0});
  clear.AddReward = video;
  AddButton(video, root, "Button (Video)", {}, "LevelClear_Video", "GetAddReward");
  clear.lbRewardClover = AddLabel(video, "Label (Clover)", {150, 0, 0});
  AddButton(window, root, "Button (Next)", {120, -200, 0}, "LevelClear_Next", "OnNextLevel");
  AddButton(window, root, "Button (Map)", {-120, -200, 0}, "LevelClear_Map", "OnWorldMap");
  AddButton(window, root, "Button (Retry)", {-120, -310, 0}, "LevelClear_Retry", "OnRestart");
  AddButton(window, root, "Button (Close)", {260, 380, 0}, "Popup_Close", "OnClose");
  AddButton(window, root, "Button (Package1)", {-120, -420, 0}, "LevelClear_Package1",
            "OnPackageGood1");
  AddButton(window, root, "Button (Package2)", {120, -420, 0}, "LevelClear_Package2",
            "OnPackageGood2");
  GameObject& nuts = Child(root, "Window (Chestnut)", {0, 480, 0});
  clear.getNutWindow = nuts;
  AddLabel(nuts, "Label (Title)", {0, 40, 0}, "LevelClear_Chestnut");
  GameObject& bar = Child(nuts, "Progress (Chestnut)");
  clear.chestnutProgress = bar.AddComponent<platform::ProgressBar>();
  GameObject& chestnut = Child(nuts, "Sprite (Chestnut)", {220, 0, 0});
  AddSprite(chestnut, "Chestnut");
  clear.aniGetNut =
      AddTriggeredAnimator(chestnut, {"GetChestnut"}, PUIPopupLevelClear::kChestnutWait);
}

void BuildLevelFail(GameObject& root) {
  HiddenPopup(root, "Popup (Level Fail)");
  auto& fail = root.AddComponent<PUIPopupLevelFail>();
  AddLabel(root, "Label (Title)", {0, 260, 0}, "LevelFail_Title");
  fail.uiLabelScore = AddLabel(root, "Label (Score)", {0, 100, 0});
  AddButton(root, root, "Button (Restart)", {0, -60, 0}, "PopupOption_Restart", "OnRestart");
  AddButton(root, root, "Button (Close)", {0, -180, 0}, "PopupOption_Map", "OnClose");
}

void BuildOutOfMoves(GameObject& root) {
  HiddenPopup(root, "Popup (Out Of Moves)");
  auto& offer = root.AddComponent<PUIPopupOutOfMoves>();
  AddLabel(root, "Label (Title)", {0, 300, 0}, "OutOfMoves_Title");
  GameObject& free = Child(root, "Free Moves", {0, 160, 0});
  offer.freeMoves = free;
  AddLabel(free, "Label (Text)", {}, "OutOfMoves_Free");
  GameObject& viaBerry = Child(root, "Moves Via Berry");
  offer.movesViaBerry = viaBerry;
  AddButton(viaBerry, root, "Button (Berry)", {0, 60, 0}, "OutOfMoves_Berry", "OnAddMoves");
  offer.myBerry = AddLabel(viaBerry, "Label (MyBerry)", {0, -20, 0});
  GameObject& description = Child(viaBerry, "Description", {0, -120, 0});
  offer.movesViaBerryDsc = description;
  offer.MovesLabel = AddLabel(description, "Label (Moves)", {-150, 0, 0});
  offer.MovesMent = AddLabel(description, "Label (Ment)", {60, 0, 0});
  AddButton(description, root, "Button (Video)", {0, -90, 0}, "OutOfMoves_Video", "OnFreeMoves");
  AddButton(root, root, "Button (Close)", {260, 340, 0}, "Popup_Close", "OnClose");
}

void BuildLockLevelNotif(GameObject& root) {
  HiddenPopup(root, "Popup (LevelLockAlert)");
  auto& notice = root.AddComponent<PUIPopupLockLevelNotif>();
  notice.lbPopMsg = AddLabel(root, "Label (Text)", {0, 60, 0});
  AddButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK", "OnClose");
}

void BuildNotEnoughBerryForShop(GameObject& root) {
  HiddenPopup(root, "Popup (NotEnough Berry)");
  auto& notice = root.AddComponent<PUIPopupNotEnoughBerryForShop>();
  notice.lbBerry = AddLabel(root, "Label (Berry)", {0, 100, 0});
  notice.lbNeedBerry = AddLabel(root, "Label (NeedBerry)", {0, 40, 0});
  AddButton(root, root, "Button (OK)", {0, -100, 0}, "Popup_OK", "OnClose");
}

void BuildPackagePurchase(GameObject& root) {
  HiddenPopup(root, "Popup (Package Purchase)");
  auto& offer = root.AddComponent<PUIPopupPackagePurchase>();
  GameObject& pack1 = Child(root, "Package1", {0, 140, 0});
  AddSprite(pack1, "Package1");
  offer.goPack1 = pack1;
  GameObject& pack2 = Child(root, "Package2", {0, 140, 0});
  AddSprite(pack2, "Package2");
  offer.goPack2 = pack2;
  offer.lbBerry = AddLabel(root, "Label (Berry)", {0, 20, 0});
  AddButton(root, root, "Button (Buy)", {0, -100, 0}, "Package_Buy", "OnPurchase");
  AddButton(root, root, "Button (Close)", {260, 300, 0}, "Popup_Close", "OnClose");
}

void RegisterSprite(platform::TemplateRegistry& registry, const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  registry.Register(path, [name](GameObject& root) { AddSprite(root, name); });
}

void RegisterIcons(platform::TemplateRegistry& registry) {
  for (int mission = 0; mission <= static_cast<int>(EMission::CANDY); ++mission) {
    const std::string path = PHudMission::GetMissionPrefabName(static_cast<EMission>(mission));
    if (!path.empty()) {
      RegisterSprite(registry, path);
    }
  }
  RegisterSprite(registry, PHudMission::kCheckPath);
  for (int grade = 1; grade <= 3; ++grade) {
    RegisterSprite(registry, PHudMoves::RatingPath(grade));
  }
}

void RegisterPopup(platform::TemplateRegistry& registry, E_POPUP ePopup,
                   platform::TemplateRegistry::Builder builder) {
  registry.Register(std::string(PUIManager::Entry(ePopup).path), std::move(builder));
}

// --- The HUD of the level scene ---

void BuildScore(GameObject& top) {
  GameObject& score = Child(top, "Score", {-120, -60, 0});
  auto& hud = score.AddComponent<PHudMoves>();
  hud.lbMoves = AddLabel(score, "Label (Moves)", {-250, 0, 0});
  platform::Label& lbScore = AddLabel(score, "Label (Score)", {0, 30, 0});
  lbScore.digitGrouping = true;
  hud.lbScore = lbScore;
  GameObject& slider = Child(score, "Slider (Score)", {-213, -20, 0});
  hud.sldScore = slider.AddComponent<platform::ProgressBar>();
  for (std::size_t i = 0; i < hud.sprGrade.size(); ++i) {
    hud.sprGrade[i] = AddSprite(Child(slider, "Sprite (Star)-" + std::to_string(i)), "Star Mark");
  }
  GameObject& rating = Child(score, "Rating", {240, 0, 0});
  hud.sprScoreRating = AddSprite(rating, "Score Rating");
  hud.holderGrade = Child(rating, "Grade");
}

void BuildMission(GameObject& top) {
  GameObject& mission = Child(top, "Mission", {200, -60, 0});
  auto& hud = mission.AddComponent<PHudMission>();
  for (int place = 0; place < PHudMission::kPlaces; ++place) {
    GameObject& holder = Child(mission, "Mission-" + std::to_string(place),
                               {static_cast<float>(place - 1) * 90, 0, 0});
    hud.holder[place] = holder;
    hud.lbCount[place] = AddLabel(holder, "Label (Count)", {0, -45, 0});
  }
}

void BuildPauseButton(GameObject& top) {
  GameObject& button = Child(top, "Button (Pause)", {310, -60, 0});
  AddSprite(button, "Button (Pause)");
  button.AddComponent<platform::HitArea>(platform::Vec2{80, 80});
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

void BuildLevelHud(GameObject& uiRoot) {
  GameObject& hud = Child(uiRoot, "Panel (HUD)");
  hud.AddComponent<platform::PanelDepth>(5);
  GameObject& top = Child(hud, "Anchor (Top)");
  top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top);
  BuildScore(top);
  BuildMission(top);
  BuildPauseButton(top);
  GameObject& bottom = Child(hud, "Anchor (Bottom)");
  bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom);
  Child(bottom, "Item");
  Child(bottom, "Location (Booster Guide)");
  BuildPopupLayer(uiRoot, "Panel (Popup)", 10);
  BuildPopupLayer(uiRoot, "Panel (Popup upper)", 20);
}
