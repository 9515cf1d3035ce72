/*
 * Plays the five event stages from their buttons on the map to the mails that pay their rewards,
 * on a real save folder. The fixture opens the map as a returning player; a press on Go swaps the
 * map for the level scene, a win is reported straight to the event manager, and the reward popup
 * then turns the cleared stage into mails. Stage progress and mails live in singletons, so the
 * tests restart the game to see what the saves bring back. The buttons and reward popups belong to
 * the map scene, so the map must be loaded again after a level before either is used.
 */
#include "meta/ui/PUIPopupStrawBerryLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailRunFixture.h"
#include "data/PItemManager.h"
#include "meta/PGameEventManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PUIPopupRewardStrawberryLevelClear.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PPuzzleTemplates.h"
#include "puzzle/PScenePlay.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;
using E_ITEM = PItemManager::E_TYPE;

// Indexed by stage number in step with kLetters: stage 1 is popup B and letter "B". Changing the
// order of one alone would pair a stage with another's reward.
constexpr E_POPUP kRewardPopups[] = {
    E_POPUP::RewardStrawberryLevel_A, E_POPUP::RewardStrawberryLevel_B,
    E_POPUP::RewardStrawberryLevel_C, E_POPUP::RewardStrawberryLevel_D,
    E_POPUP::RewardStrawberryLevel_E};
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E"};

// Runs of the game on one save folder with the progress store and the event manager in the save
// cycle: the map with the event-level popup and the real level scene behind its buttons.
class PUIPopupStrawBerryLevelTest : public MailRunFixture {
 protected:
  // The stores join the save cycle in the constructor, which runs before SetUp, so the fixture's
  // first start already includes them.
  PUIPopupStrawBerryLevelTest() {
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::GameEvent,
                   {[](bool cloud) { PGameEventManager::Inst().Load(cloud); }});
  }
  void SetUp() override {
    MailRunFixture::SetUp();
    EnterMap();
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    MailRunFixture::TearDown();
  }
  void RestartOnMap() {
    Restart();
    EnterMap();
  }
  // Also runs after every Restart, so it sets up all that a new run needs. Templates and scenes
  // are registered before the map is loaded from them, and the profile and world 1 are set
  // beforehand so that the map starts as a returning player's.
  void EnterMap() {
    RegisterWorldMapTemplates(engine().templates());
    RegisterMetaTemplates(engine().templates());
    RegisterHudTemplates(engine().templates());
    RegisterPuzzleTemplates(engine().templates());
    PSceneWorldMap::RegisterScene(engine().scenes());
    PScenePlay::RegisterScene(engine().scenes());
    PWorldMapUIManager::Install();
    profile().IsFirstPlay(false);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    LoadScene(PSceneWorldMap::kSceneName);
  }
  // The load is only requested by the first call; ApplyPendingLoad carries it out, and the two
  // frames let the new scene's objects start before a test looks at them.
  void LoadScene(const char* scene) {
    engine().scenes().LoadScene(scene);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      backend().StepFrame();
    }
  }
  static PGameEventManager& events() { return PGameEventManager::Inst(); }
  // The event-level popup shown, its buttons set up.
  GameObject& ShowEventLevel() {
    PUIPopup* popup = PWorldMapUIManager::Inst().uiPopupEventLevel();
    popup->Show();
    Frames(1);
    return popup->gameObject();
  }
  // Shows the popup on each call and leaves it open, so a test that needs another popup on top
  // must hide it. Stage 2, for example, finds "Stages/Event Level-C". The reference is good only
  // while the current map scene lives.
  PUIPopupStrawBerryLevel& Button(int stage) {
    GameObject* button =
        ShowEventLevel().Find(std::string("Stages/Event Level-") + kLetters[stage]);
    return *button->GetComponent<PUIPopupStrawBerryLevel>();
  }
  // Needs the map scene, as it looks the button up afresh. The two frames give a scene change
  // asked for by the press time to happen; a refused press leaves the map active.
  void PressGo(int stage) {
    Button(stage).gameObject().Find("Button (Go)")->GetComponent<platform::Button>()->OnClick();
    Frames(2);
  }
  PUIPopupRewardStrawberryLevelClear& RewardPopup(int stage) {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupRewardStrawberryLevelClear>(
        kRewardPopups[stage]);
  }
  const PScenePlay* LevelScene() {
    const GameObject* scene = engine().world().Find(PScenePlay::kObjectName);
    return scene != nullptr ? scene->GetComponent<PScenePlay>() : nullptr;
  }
  // The mails of a source, as "item x count".
  std::vector<std::string> Mails(int source) {
    std::vector<std::string> mails;
    // The result keeps the order of the box, which the tests rely on when they compare mails by
    // position.
    for (const auto& [seq, mail] : box().dic()) {
      if (mail.rewardType() == source) {
        mails.push_back(std::to_string(mail.itemType()) + "x" + std::to_string(mail.count()));
      }
    }
    return mails;
  }
};

TEST_F(PUIPopupStrawBerryLevelTest, EachButtonPlaysItsStageAndAWinPaysItsRewardOnce) {
  for (int stage = 0; stage < PGameEventManager::kStrawberryStageCount; ++stage) {
    SCOPED_TRACE(kLetters[stage]);
    const std::string name = std::string("Strawberry-") + kLetters[stage];
    // The quantity grows by one per stage, from x3 on A to x7 on E.
    EXPECT_EQ(Button(stage).rewardBerryQty->text(), "x" + std::to_string(3 + stage));
    PressGo(stage);
    ASSERT_EQ(engine().scenes().activeScene(), "Level");
    ASSERT_NE(LevelScene(), nullptr);
    EXPECT_TRUE(LevelScene()->IsEventLevel());
    EXPECT_EQ(LevelScene()->CheckEventLevel, name);
    EXPECT_EQ(PWorldMapManager::Inst().eventStageIndex(), name);
    // The level's success reports the stage in play.
    events().ClearStrawberryStage(PWorldMapManager::Inst().eventStageIndex());
    EXPECT_EQ(events().IsClearStrawberry(stage), StrawberryClearState::Cleared);
    LoadScene(PSceneWorldMap::kSceneName);

    // Fixed rewards replace the stage's own, so the mails can be counted. The None entry posts
    // nothing: three entries make two mails, and five stages make the ten checked below.
    events().StrawberryClearList[static_cast<std::size_t>(stage)].Rewards = {
        {RewardType::Item_StarwBerry, 10}, {RewardType::Booster2, 1}, {RewardType::None, 0}};
    const std::size_t before = box().dic().size();
    PUIPopupRewardStrawberryLevelClear& reward = RewardPopup(stage);
    reward.Show();
    EXPECT_EQ(reward.Name, name);
    reward.OnGet();
    reward.OnGet();
    EXPECT_EQ(box().dic().size(), before + 2) << "one set of mails on a double tap";
    EXPECT_EQ(events().IsClearStrawberry(stage), StrawberryClearState::Rewarded);
  }
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL).size(), 10u);
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL)[0], std::to_string(E_ITEM::Berry) + "x10");
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL)[1], std::to_string(E_ITEM::MoveInc) + "x1");

  // From here the stage states and mails must come from the saves, and a rewarded stage must show
  // the clear mark and refuse to start.
  RestartOnMap();
  for (int stage = 0; stage < PGameEventManager::kStrawberryStageCount; ++stage) {
    SCOPED_TRACE(kLetters[stage]);
    EXPECT_EQ(events().IsClearStrawberry(stage), StrawberryClearState::Rewarded);
    EXPECT_EQ(Button(stage).rewardBerryQty->text(), PUIPopupStrawBerryLevel::kClearMark);
    PressGo(stage);
    EXPECT_EQ(engine().scenes().activeScene(), PSceneWorldMap::kSceneName) << "a won stage";
    EXPECT_FALSE(events().CheckStrawBerryLevel());
  }
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL).size(), 10u) << "the mails were stored";
}

TEST_F(PUIPopupStrawBerryLevelTest, AWonStageKeepsItsRewardThroughARestartAndTheBackKeyTakesIt) {
  Button(1);
  PressGo(1);
  events().ClearStrawberryStage(PWorldMapManager::Inst().eventStageIndex());
  // The game ends between the win and the claim, so the reward is still owed when the map opens
  // again.
  RestartOnMap();
  EXPECT_EQ(events().IsClearStrawberry(1), StrawberryClearState::Cleared);
  EXPECT_TRUE(RewardPopup(1).IsShowing()) << "the map's event check offers the reward";
  EXPECT_EQ(RewardPopup(1).Rewardlist[0]->Icon->spriteName, "Strawberry") << "laid out";
  // Stage 1 keeps its own rewards here, so the berry count is 3 + 1 = 4, the same 4 that is mailed
  // below.
  EXPECT_EQ(RewardPopup(1).Rewardlist[0]->textLabel->text(), "4");
  EXPECT_EQ(Button(1).rewardBerryQty->text(), PUIPopupStrawBerryLevel::kClearMark);
  PressGo(1);
  EXPECT_EQ(engine().scenes().activeScene(), PSceneWorldMap::kSceneName) << "a stage not rewarded";
  // Button and PressGo left the event-level popup open; it is hidden so that the back key reaches
  // the reward popup, where it counts as taking the reward.
  PWorldMapUIManager::Inst().uiPopupEventLevel()->Hide();
  Frames(1);
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(RewardPopup(1).IsShowing());
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL),
            (std::vector<std::string>{std::to_string(E_ITEM::Berry) + "x4",
                                      std::to_string(E_ITEM::ChangePos) + "x1"}));
  RestartOnMap();
  EXPECT_EQ(events().IsClearStrawberry(1), StrawberryClearState::Rewarded);
  EXPECT_EQ(Mails(PMailBoxManager::E_STRAWBERRYLEVEL).size(), 2u);
  for (int other : {0, 2, 3, 4}) {
    EXPECT_EQ(events().IsClearStrawberry(other), StrawberryClearState::NotCleared) << other;
  }
}

TEST_F(PUIPopupStrawBerryLevelTest, AButtonOfAnotherNameStartsNothing) {
  PUIPopupStrawBerryLevel& button = Button(2);
  const std::string before = PWorldMapManager::Inst().eventStageIndex();
  // F lies past the last of the five letters, so the button has no stage: OnGo must neither change
  // the scene nor touch the stage in play.
  button.SetLevel("Event Level-F");
  button.OnGo();
  Frames(2);
  EXPECT_EQ(engine().scenes().activeScene(), PSceneWorldMap::kSceneName);
  EXPECT_FALSE(events().CheckStrawBerryLevel());
  EXPECT_EQ(PWorldMapManager::Inst().eventStageIndex(), before);
  EXPECT_EQ(PUIPopupStrawBerryLevel::StageOf("Event Level-E"), 4);
  // Names are matched with their case, and one that fits no stage gives -1.
  EXPECT_EQ(PUIPopupStrawBerryLevel::StageOf("event level-a"), -1);
}

}  // namespace
