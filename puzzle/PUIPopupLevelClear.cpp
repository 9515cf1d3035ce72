/*
 * Turns a won level into stored progress and rewards, then leads on to the next scene or popup.
 * Init does the recording: it reads the saved grade, counts the clear, pays the clovers, only then
 * saves the new grade, and last fills the chestnut bar and moves the furthest stage. The handlers
 * for the player's choices build on what Init left, above all GetClover and the stage indices in
 * PLevelProgress. Progress and events may be absent, so both are tested before use.
 */
#include "puzzle/PUIPopupLevelClear.h"

#include <cmath>
#include <string>

#include "data/PConfig.h"
#include "data/PSceneAdmob.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PLevelEvents.h"
#include "puzzle/PLevelProgress.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupInGameRewards_confirm.h"
#include "puzzle/PUIPopupLockLevelNotif.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupPackagePurchase.h"

namespace {

constexpr int kFirstClearClover = 50;
constexpr int kFirstTopClearClover = 200;
constexpr int kTopClearClover = 100;
constexpr int kLastRegularStageIndex = 300;
constexpr float kWindowYWithNuts = -50;
constexpr float kWindowY = -83;

std::string Times(int nCount) {
  return GText::Format("x{0}", {std::to_string(nCount)});
}

void LoadScene(std::string_view name) {
  platform::Engine::Current().scenes().LoadScene(name);
}

}  // namespace

// Pays for an improvement over the saved grade. A first clear with grade 2 pays 50 and a later
// grade 3 pays 100, while a first clear with grade 3 pays 200 at once. Repeating grade 2 pays
// nothing, and neither does any win after a saved grade 3. A grade of 0 or less returns no message
// key.
PUIPopupLevelClear::Reward PUIPopupLevelClear::GradeCheck(int nSavedGrade, int nGrade) {
  if (nGrade <= 0) {
    return {};
  }
  if (nSavedGrade >= MAX_GRADE) {
    return {0, "noMore in level", false};
  }
  if (nGrade >= MAX_GRADE) {
    return {nSavedGrade <= 0 ? kFirstTopClearClover : kTopClearClover, "noMore in level", true};
  }
  return nSavedGrade <= 0 ? Reward{kFirstClearClover, "OneLeft in level", true}
                          : Reward{0, "OneLeft in level", false};
}

PUIPopupLevelClear::PUIPopupLevelClear() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnNextLevel", [this] { OnNextLevel(); });
  RegisterMessage("OnWorldMap", [this] { OnWorldMap(); });
  RegisterMessage("OnRestart", [this] { OnRestart(); });
  RegisterMessage("GetAddReward", [this] { GetAddReward(); });
  RegisterMessage("OnPackageGood1", [this] { OnPackageGood1(); });
  RegisterMessage("OnPackageGood2", [this] { OnPackageGood2(); });
}

void PUIPopupLevelClear::SetText(const platform::Ref<platform::Label>& label,
                                 const std::string& text) {
  if (label) {
    label->SetText(text);
  }
}

void PUIPopupLevelClear::OnEnable() {
  PUIPopup::OnEnable();
  ShowStars(0);
}

void PUIPopupLevelClear::ShowStars(int grade) {
  for (std::size_t i = 0; i < sprStars.size(); ++i) {
    if (sprStars[i]) {
      sprStars[i]->SetActive(static_cast<int>(i) < grade);
    }
  }
}

void PUIPopupLevelClear::Init(int level, int score, int grade) {
  gradePoint = grade;
  // Showing comes before ShowStars below, since OnEnable clears the stars.
  Show();
  SetText(lbScore, GText::LocalText("PopLevel_clearscore", {GText::Grouped(score)}));
  SetText(lbLevel, GText::LocalText("PopLevel_lv", {std::to_string(level)}));
  PLevelProgress* progress = PLevelProgress::Find();
  // Read before UpdateStageClearGrade: with the new grade already stored, a first clear would look
  // like a replay and PayGrade would pay too little. CountClear reads the saved grade itself and
  // needs the same order.
  const int nSavedGrade = progress != nullptr ? progress->GetStageClearGrade(level) : 0;
  CountClear(level, grade);
  PayGrade(grade, nSavedGrade);
  if (progress != nullptr) {
    progress->UpdateStageClearGrade(level, grade);
  }
  if (grade > 0) {
    if (ani) {
      ani->SetTrigger("ScoreRating-" + std::to_string(grade));
    }
    ShowStars(grade);
    SetText(lbClover, Times(GetClover));
    SetText(lbRewardClover, Times(GetClover));
  }
  FillChestnuts(grade);
  // Only a win on the furthest stage moves it on: with both indices at 12 the furthest becomes 13,
  // while a replay of index 5 leaves it at 12.
  if (progress != nullptr && progress->playStageIndex() == progress->nowStageIndex()) {
    progress->nowStageIndex(progress->nowStageIndex() + 1);
  }
}

void PUIPopupLevelClear::CountClear(int level, int grade) {
  PLevelEvents* events = PLevelEvents::Find();
  const PLevelProgress* progress = PLevelProgress::Find();
  // Without progress there is no clear count to ask, so the clear is counted.
  if (events != nullptr && (progress == nullptr || progress->GetStageClearCount(level) <= 1)) {
    events->AddLevelClear();
  }
  const int nSavedGrade = progress != nullptr ? progress->GetStageClearGrade(level) : 0;
  // The flower counts when the top grade is reached over a lower saved one; the quest gets it even
  // where no events exist.
  if (grade == MAX_GRADE && nSavedGrade != MAX_GRADE) {
    PQuestManager::Inst().AddCount("Level", "Flower", 1);
    if (events != nullptr) {
      events->AddFlower();
    }
  }
}

void PUIPopupLevelClear::PayGrade(int grade, int nSavedGrade) {
  const Reward reward = GradeCheck(nSavedGrade, grade);
  if (reward.strMsgKey != nullptr && lbRewardMsg) {
    lbRewardMsg->SetKey(reward.strMsgKey);
  }
  if (reward.IsPaid) {
    GetClover = reward.nClover;
    PUserManager& user = PUserManager::Inst();
    user.Clover(user.Clover() + GetClover);
  }
  for (const auto& [group, IsShown] :
       {std::pair{goClearReward, reward.IsPaid}, std::pair{AddReward, reward.IsPaid},
        std::pair{goRewardNotice, !reward.IsPaid}}) {
    if (group) {
      group->SetActive(IsShown);
    }
  }
}

void PUIPopupLevelClear::FillChestnuts(int grade) {
  PUserManager& user = PUserManager::Inst();
  const bool IsNutTime = user.nutTime;
  if (getNutWindow) {
    getNutWindow->SetActive(IsNutTime);
  }
  if (clearWindow) {
    clearWindow->transform().SetLocalPosition({0, IsNutTime ? kWindowYWithNuts : kWindowY, 0});
  }
  if (!IsNutTime) {
    return;
  }
  // Rounding a draw between 3 and 5 gives 3, 4 or 5: 3.4 becomes 3 and 4.6 becomes 5, while
  // everything from 3.5 to 4.5 becomes 4, so 4 covers half the range.
  const int r = static_cast<int>(std::nearbyint(platform::GameRandom().Range(3.0f, 5.0f)));
  const PChestnutBar::Fill fill = PChestnutBar::Run(user.NutPoint(), PChestnutBar::Steps(r, grade));
  getPoint = static_cast<float>(fill.nSteps) / PChestnutBar::kFull;
  // The result is paid and stored now; the bar only shows it, so leaving early loses nothing.
  user.Chestnut(user.Chestnut() + fill.nChestnuts);
  user.NutPoint(static_cast<float>(fill.nEnd) / PChestnutBar::kFull);
  StartRoutine(AnimateChestnuts(fill));
}

// Plays one step per frame on its own copy of the fill, because the routine outlives the
// FillChestnuts call that started it. A full bar is emptied on screen, triggers the chestnut
// animation and holds for kChestnutWait before the next step. With three steps getPoint goes
// through 2, 1 and 0 parts of kFull.
platform::Routine PUIPopupLevelClear::AnimateChestnuts(PChestnutBar::Fill fill) {
  int bar = fill.nStart;
  const auto show = [this](int nBar) {
    if (chestnutProgress) {
      chestnutProgress->SetValue(static_cast<float>(nBar) / PChestnutBar::kFull);
    }
  };
  show(bar);
  for (int i = 0; i < fill.nSteps; ++i) {
    if (bar >= PChestnutBar::kFull) {
      show(0);
      if (aniGetNut) {
        aniGetNut->SetTrigger("GetChestnut");
      }
      co_await platform::Seconds{kChestnutWait};
    }
    bar = PChestnutBar::Step(bar);
    getPoint = static_cast<float>(fill.nSteps - i - 1) / PChestnutBar::kFull;
    show(bar);
    co_await platform::NextFrame{};
  }
}

void PUIPopupLevelClear::OnNextLevel() {
  PLevelProgress* progress = PLevelProgress::Find();
  if (progress == nullptr) {
    platform::DebugLog::Error("PUIPopupLevelClear: no stage to go on to");
    OnClose();
    return;
  }
  progress->playStageIndex(progress->playStageIndex() + 1);
  const int played = progress->playStageIndex();
  // Init has already moved the furthest stage on. After winning index 299 as the furthest, both
  // indices are 300 here, so ShowAllLevelClear runs instead of a scene load.
  if (played >= kLastRegularStageIndex && played == progress->nowStageIndex()) {
    Hide();
    progress->ShowAllLevelClear();
    return;
  }
  PUserManager& user = PUserManager::Inst();
  for (int i = 0; i < PUserManager::kTutorialStageCount; ++i) {
    const int stageID = PConfig::TUTORIAL_STAGE_LEVEL[static_cast<std::size_t>(i)];
    if (played == stageID && user.GetTutorialStageClear(i) != stageID) {
      // The mark is stored before the notice opens, so the next try at this stage passes the check
      // and loads the level.
      user.SetTutorialStageClear(i, stageID);
      OpenLockNotice();
      return;
    }
  }
  LoadScene(PScenePlay::kSceneName);
  PPlayManager::Inst().InGameStarTime(platform::Engine::Current().clock().Now());
}

void PUIPopupLevelClear::OpenLockNotice() {
  // Takes back the step OnNextLevel made, as that stage is not started now.
  if (PLevelProgress* progress = PLevelProgress::Find()) {
    progress->playStageIndex(progress->playStageIndex() - 1);
  }
  Hide();
  if (PUIPopupLockLevelNotif* notice = PUIManager::Inst().uiPopupLockLevelNotif()) {
    notice->Show(GText::LocalText("WorldTutoAlert"));
  }
}

void PUIPopupLevelClear::OnWorldMap() {
  const PLevelProgress* progress = PLevelProgress::Find();
  PUserManager& user = PUserManager::Inst();
  for (int i = 0; progress != nullptr && i < PUserManager::kTutorialStageCount; ++i) {
    const int stageID = PConfig::TUTORIAL_STAGE_LEVEL[static_cast<std::size_t>(i)];
    // The player is going to the map anyway, so the mark is set without the notice, and
    // OnNextLevel will not show it for this stage later. The play index itself stays unchanged,
    // hence the + 1.
    if (progress->playStageIndex() + 1 == stageID && user.GetTutorialStageClear(i) != stageID) {
      user.SetTutorialStageClear(i, stageID);
      break;
    }
  }
  LoadScene(PSceneAdmob::kSceneName);
}

void PUIPopupLevelClear::OnClose() {
  LoadScene(PSceneAdmob::kSceneName);
}

void PUIPopupLevelClear::OnRestart() {
  Hide();
  PPlayManager::Inst().Reset();
}

void PUIPopupLevelClear::GetAddReward() {
  RewardAdsManager::Inst().ShowRewardedAd(*this, [this](bool error, int) { OnVideoResult(error); });
}

void PUIPopupLevelClear::OnVideoResult(bool error) {
  if (error) {
    return;
  }
  // PayGrade already paid the first share, so the label shows double while the mail carries only
  // the extra: with 50 paid it reads x100 and 50 are mailed. Hiding AddReward then takes the offer
  // away.
  SetText(lbClover, Times(GetClover * 2));
  PMailBoxManager::Inst().Add(PMailBoxManager::E_LEVELCLEARREWARD, PItemManager::Clover, GetClover,
                              0);
  if (PUIPopupInGameRewards_confirm* confirm = PUIManager::Inst().uiPopupRewardConfirm()) {
    confirm->gameObject().SetActive(true);
  }
  if (AddReward) {
    AddReward->SetActive(false);
  }
}

void PUIPopupLevelClear::OfferPackage(int nPackageNo) {
  const PUIPopupPackagePurchase::Package* package = PUIPopupPackagePurchase::Find(nPackageNo);
  if (package == nullptr) {
    return;
  }
  const int price = package->nPrice;
  const int berry = PUserManager::Inst().Berry();
  if (berry >= price) {
    if (PUIPopupPackagePurchase* offer = PUIManager::Inst().uiPopupPackagePurchase()) {
      offer->Init(nPackageNo, price);
      offer->Show();
    }
  } else {
    // The shortfall is negative here, as in 30 - 50 = -20; the notice shows its absolute value.
    PUIPopupNotEnoughBerryForShop::Open(berry, berry - price);
  }
}
