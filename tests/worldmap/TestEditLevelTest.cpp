/*
 * Drives the cheat build's test panel on the map scene through simulated touches and checks the
 * effects on the profile, stage progress, game speed, mail box and restore counter. A test enters
 * the map, taps the toggle to open the panel, puts text in a box where needed and presses a
 * button; the helpers turn a path below the panel into an object and a touch. The profile and
 * progress managers are shared singletons, so table tests set or note their values afresh for each
 * case. The last test builds its own engines to imitate a restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameMap.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/GameSettings.h"
#include "framework/PUIPopup.h"
#include "framework/RewardAdsManager.h"
#include "framework/WFBuildVersion.h"
#include "meta/PMailBoxManager.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/ScriptedRewardedVideos.h"
#include "puzzle/PTestPanelSlot.h"
#include "support/TempDir.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PTestPanelTemplates.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/TestEditLevel.h"
#include "worldmap/WRestore.h"

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

namespace {

// The panel is an instance made from a template, so it is found under the template's name with the
// clone suffix.
constexpr const char* kPanel = "TestEditLevel(Clone)";
// Paths below the panel.
constexpr const char* kToggle = "Button (Test)";
constexpr const char* kInner = "Panel (Test)/";
// Lies beside the inner panel, not in it, so it can be shown while the inner one is hidden.
constexpr const char* kRestore = "WRestore";

// The map scene of a returning player, built from the game's templates, with the test panel of a
// build whose cheat setting the test chooses.
class TestEditLevelTest : public StoredStateFixture {
 protected:
  void SetUp() override { PrepareReturningPlayer(engine()); }
  // The listener and the setting are not owned by the test object, so they are put back here to
  // keep a cheat build from leaking into a later test.
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    GameSettings().Set("cheat_build", "false");
    StoredStateFixture::TearDown();
  }

  static PUserManager& user() { return PUserManager::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }

  // The profile's flag as the start-up scene takes it from the build's identity.
  void EnterMap(bool cheatSetting = true) {
    // The order counts: the setting is written before the build version is read, and the flag is
    // in the profile before the scene loads, because the panel's visibility depends on it.
    GameSettings().Set("cheat_build", cheatSetting ? "true" : "false");
    user().IsCheatBuild = WFBuildVersion().isCheatBuild;
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  // The object at the path below the panel, shown or not.
  GameObject& At(const std::string& path) {
    GameObject* panel = world().Find(kPanel);
    GameObject* object = panel != nullptr ? panel->Find(path) : nullptr;
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // A tap on the object below the panel, delivered in the next frame; false when it takes no
  // touches.
  bool Tap(const std::string& path) {
    // True means that a touch was sent, not that a handler did anything. An object that is
    // missing, hidden through a parent or without a hit area gives false, and no touch is queued.
    const GameObject* panel = world().Find(kPanel);
    const GameObject* object = panel != nullptr ? panel->Find(path) : nullptr;
    const auto* area = object != nullptr ? object->GetComponent<platform::HitArea>() : nullptr;
    if (area == nullptr || !object->activeInHierarchy()) {
      return false;
    }
    // The click goes through the input queue to the centre of the hit area, as a player's would,
    // so a frame has to run before its effect can be seen.
    engine().input().Queue({platform::Input::TouchKind::Click, area->SceneCenter(), {}});
    Frames(1);
    return true;
  }
  // Writes the label directly, because a tap on the box would put in its own next value instead.
  void Type(std::string_view box, const std::string& text) {
    At(kInner + std::string(box) + "/Label").GetComponent<platform::Label>()->SetText(text);
  }
  // Opens the panel and types the text in the box.
  void OpenAndType(std::string_view box, const std::string& text) {
    ASSERT_TRUE(Tap(kToggle));
    Type(box, text);
  }
  bool Press(const std::string& button) { return Tap(kInner + button); }
  const std::string& scene() { return engine().scenes().activeScene(); }
};

TEST_F(TestEditLevelTest, ThePanelIsShownOnlyWhenTheBuildIsACheatBuild) {
  for (const bool cheat : {true, false}) {
    SCOPED_TRACE(cheat);
    EnterMap(cheat);
    const GameObject* panel = world().Find(kPanel);
    // Either a missing panel or an inactive one counts as not shown.
    EXPECT_EQ(panel != nullptr && panel->activeInHierarchy(), cheat);
    EXPECT_EQ(Tap(kToggle), cheat);
  }
}

TEST_F(TestEditLevelTest, EachButtonGrantsWhatItSays) {
  struct Case {
    const char* button;
    int heart;
    int berry;
    int clover;
  };
  const Case cases[] = {
      {"Button (Heart)", 1, 0, 0},
      {"Button (Berry)", 0, 50, 0},
      {"Button (Clover)", 0, 0, 50},
  };
  EnterMap();
  ASSERT_TRUE(Tap(kToggle));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int heart = user().Heart();
    const int berry = user().Berry();
    const int clover = user().Clover();
    ASSERT_TRUE(Press(c.button));
    // Compares differences in all three currencies, so a button that also granted another one
    // would fail.
    EXPECT_EQ(user().Heart() - heart, c.heart);
    EXPECT_EQ(user().Berry() - berry, c.berry);
    EXPECT_EQ(user().Clover() - clover, c.clover);
  }
  ASSERT_TRUE(Press("Button (Close)"));
  EXPECT_FALSE(At("Panel (Test)").activeSelf());
}

TEST_F(TestEditLevelTest, ClearingStagesGradesEachFromTheFrontierWithinTheLastStage) {
  // The typed number is how many stages to clear from the frontier: 3 from 10 gives 13. Past the
  // end it stops at 372, so 500 from 369 adds three. Zero, negative and non-numeric text change
  // nothing. The largest int from 370 checks that the sum does not overflow, and a 1 at 372 clears
  // nothing yet still rebuilds the map.
  struct Case {
    const char* typed;
    int frontier;
    int frontierAfter;
    bool rebuilt;  // the map was initialised again, its world switched anew
  };
  const Case cases[] = {
      {"3", 10, 13, true},     {"1", 0, 1, true},        {"0", 10, 10, false},
      {"-2", 10, 10, false},   {"three", 10, 10, false}, {"", 10, 10, false},
      {"500", 369, 372, true}, {"1", 372, 372, true},    {"2147483647", 370, 372, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.frontier));
    progress().nowStageIndex(c.frontier);
    // Noted before the press to show later that the stage just after the new frontier was not
    // graded.
    const int beyond = progress().GetStageClearGrade(c.frontierAfter + 1);
    EnterMap();
    // The map must have settled, or a change still running from the entry would be taken for the
    // rebuild expected after the press.
    Frames(120);  // the map's own world switch is over
    const auto* map = world().FindComponent<PSceneWorldMap>();
    ASSERT_FALSE(map->IsChangingMap());
    OpenAndType(TestEditLevel::kJumpLvPath, c.typed);
    ASSERT_TRUE(Press("Button (ClearLevel)"));
    EXPECT_EQ(progress().nowStageIndex(), c.frontierAfter);
    // The index counts from 0 and stages from 1: going from 10 to 13 grades stages 11, 12 and 13.
    // Where the frontier stays put, the loop does not run.
    for (int index = c.frontier; index < c.frontierAfter; ++index) {
      const int grade = progress().GetStageClearGrade(index + 1);
      EXPECT_GE(grade, 1) << "stage " << index + 1;
      EXPECT_LE(grade, 3) << "stage " << index + 1;
    }
    EXPECT_EQ(progress().GetStageClearGrade(c.frontierAfter + 1), beyond);
    EXPECT_EQ(map->IsChangingMap(), c.rebuilt);
    // The profile's level follows the frontier.
    EXPECT_EQ(user().Nowlevel(), progress().nowStageIndex() + 1);
  }
}

TEST_F(TestEditLevelTest, TheTestLevelStartsOnlyForAStageOfTheGame) {
  // Stages 1 and 372 are the accepted ends, with 0 and 373 just outside. The text must be a number
  // as a whole, so 7a is not read as 7.
  struct Case {
    const char* typed;
    bool starts;
  };
  const Case cases[] = {{"1", true},   {"372", true},  {"57", true},  {"0", false},
                        {"-5", false}, {"373", false}, {"7a", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The profile outlives the scene, so a start in the previous case would otherwise still show
    // here.
    user().IsTestLevel = false;
    user().TestLv = 0;
    EnterMap();
    OpenAndType(TestEditLevel::kJumpLvPath, c.typed);
    ASSERT_TRUE(Press("Button (StartLv)"));
    EXPECT_EQ(scene() == "Level", c.starts);
    EXPECT_EQ(user().IsTestLevel, c.starts);
    // The conversion is reached for starting cases alone; std::stoi would throw on the empty text.
    EXPECT_EQ(user().TestLv, c.starts ? std::stoi(c.typed) : 0);
  }
}

TEST_F(TestEditLevelTest, TheGameSpeedTakesOnlyFiniteValuesAboveZeroUpToAHundred) {
  struct Case {
    const char* typed;
    float speed;  // the speed after, from 1
  };
  // 100 is still accepted and 100.5 is not. NaN needs its own case because comparisons with it are
  // false, so a plain test for too low or too high would let it through.
  const Case cases[] = {{"2", 2},  {"0.5", 0.5f}, {"100", 100},    {"100.5", 1}, {"0", 1},
                        {"-3", 1}, {"NaN", 1},    {"Infinity", 1}, {"fast", 1}};
  EnterMap();
  ASSERT_TRUE(Tap(kToggle));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Back to 1 before each case, so a refused value is seen as an unchanged 1 and not as the
    // speed of the case before.
    engine().time().SetTimeScale(1);
    Type(TestEditLevel::kGameSpeedPath, c.typed);
    ASSERT_TRUE(Press("Button (GameSpeed)"));
    EXPECT_FLOAT_EQ(engine().time().timeScale(), c.speed);
  }
}

TEST_F(TestEditLevelTest, AnInputBoxTapTypesItsNextValue) {
  EnterMap();
  ASSERT_TRUE(Tap(kToggle));
  // Held as a reference to the label's own text, so the later check sees the value after the tap
  // without fetching it again.
  const auto& text = At(kInner + std::string(TestEditLevel::kJumpLvPath) + "/Label")
                         .GetComponent<platform::Label>()
                         ->text();
  EXPECT_EQ(text, "1");
  ASSERT_TRUE(Press(std::string(TestEditLevel::kJumpLvPath)));
  EXPECT_EQ(text, "5");
  ASSERT_TRUE(Press("Button (ClearLevel)"));
  // The frontier starts at 0, so the 5 typed by the tap clears five stages.
  EXPECT_EQ(progress().nowStageIndex(), 5);
}

TEST_F(TestEditLevelTest, AWatchedRewardVideoMailsItsBerriesAndShowsTheNotice) {
  struct Case {
    platform::VideoResult result;
    bool shown;
  };
  const Case cases[] = {
      {platform::VideoResult::Finished, true},
      {platform::VideoResult::Skipped, false},
  };
  platform::ScriptedRewardedVideos& videos = engine().services().scriptedRewardedVideos();
  videos.SetReady(RewardAdsManager::myPlacementId, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    EnterMap();
    // Counts are noted per case, because the first case's video and mail are still counted in the
    // second.
    const int shown = videos.shownCount();
    const int mails = PMailBoxManager::Inst().AlertCount();
    videos.SetNextResult(c.result);
    OpenAndType(TestEditLevel::kJumpLvPath, "1");
    ASSERT_TRUE(Press("Button (Reward)"));
    Frames(3);
    // A skipped video counts as shown too; what it lacks is the notice and the mail.
    EXPECT_EQ(videos.shownCount(), shown + 1);
    const PUIPopup* notice = PWorldMapUIManager::Inst().uiRandomAdsReward();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->IsShowing(), c.shown);
    // A watched video's berries go to the mail box, once.
    const bool watched = c.result == platform::VideoResult::Finished;
    ASSERT_EQ(PMailBoxManager::Inst().AlertCount(), mails + (watched ? 1 : 0));
    if (watched) {
      // Takes the entry with the highest key as the mail just added. Its amount is checked to be
      // above zero and not against a fixed number.
      const PMail& mail = PMailBoxManager::Inst().dic().rbegin()->second;
      EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_RANDOMADS);
      EXPECT_EQ(mail.itemType(), PItemManager::Berry);
      EXPECT_GT(mail.count(), 0);
    }
  }
}

// --- The restore panel ---

TEST_F(TestEditLevelTest, EachRestoreButtonGrantsItsGroupOnceAndOffersTheNext) {
  EnterMap();
  ASSERT_TRUE(Tap(kToggle));
  ASSERT_TRUE(Press("Button (Restore)"));
  EXPECT_FALSE(At("Panel (Test)").activeSelf());
  struct Case {
    int group;
    int frontierAfter;
  };
  // The frontier adds up over the groups: from 0, group 1 clears 27 stages, group 2 another 25 to
  // reach 52, and group 3 another 21 to reach 73.
  for (const Case& c : {Case{1, 27}, Case{2, 52}, Case{3, 73}}) {
    SCOPED_TRACE(c.group);
    const std::string button = std::string("WRestore/") + ("Restorelevel ");
    for (int n = 1; n <= 12; ++n) {
      // Of the twelve buttons just the next group's is active, so the groups can be restored only
      // in order and a used button is gone.
      EXPECT_EQ(At(button + std::to_string(n)).activeSelf(), n == c.group) << n;
    }
    ASSERT_TRUE(Tap(button + std::to_string(c.group)));
    EXPECT_EQ(progress().nowStageIndex(), c.frontierAfter);
    EXPECT_EQ(WRestore::RestoreNum(), c.group);
    EXPECT_FALSE(At(button + std::to_string(c.group)).activeSelf());
  }
  EXPECT_EQ(engine().plainPreferences().Get("restoreNum"), "3");
  // The count has to be on disk right after the tap, since a group whose count was lost would be
  // offered again.
  EXPECT_FALSE(engine().plainPreferences().unflushed());
}

TEST_F(TestEditLevelTest, TheRestorePanelsOtherButtonsAct) {
  EnterMap();
  ASSERT_TRUE(Tap(kToggle));
  ASSERT_TRUE(Press("Button (Restore)"));
  // Set after the panel is open, so the stage button's step from 4 to 5 is what grades stage 5.
  progress().nowStageIndex(4);
  const int berry = user().Berry();
  const int clover = user().Clover();
  ASSERT_TRUE(Tap(std::string("WRestore/") + ("Button (Stage)")));
  ASSERT_TRUE(Tap(std::string("WRestore/") + ("Button (Berry)")));
  ASSERT_TRUE(Tap(std::string("WRestore/") + ("Button (Clover)")));
  EXPECT_EQ(progress().nowStageIndex(), 5);
  EXPECT_GE(progress().GetStageClearGrade(5), 1);
  EXPECT_EQ(user().Berry() - berry, 50);
  // This panel's clover button gives 200, where the one on the main panel gives 50.
  EXPECT_EQ(user().Clover() - clover, 200);
  ASSERT_TRUE(Tap(std::string("WRestore/") + ("Button (Close)")));
  EXPECT_FALSE(At(kRestore).activeSelf());
}

TEST_F(TestEditLevelTest, ARestoreOfAnUnknownGroupRepeatsTheLastGroupsSize) {
  EnterMap();
  // Stands on an object of its own, away from the panel, so that names without a button can be
  // passed in.
  WRestore& restore = world().Create("Restore").AddComponent<WRestore>();
  restore.OnWorldPass("Restorelevel 13");  // no group restored yet: nothing
  EXPECT_EQ(progress().nowStageIndex(), 0);
  restore.OnWorldPass("Restorelevel 12");
  restore.OnWorldPass("Restorelevel 13");
  // Group 12 clears 7 stages and the unknown 13 repeats that size, 7 + 7 = 14.
  EXPECT_EQ(progress().nowStageIndex(), 14);
  restore.OnWorldPass("Restorelevel x");  // not a number: nothing at all
  restore.OnWorldPass("Restorelevel");
  EXPECT_EQ(progress().nowStageIndex(), 14);
  // The first call cleared nothing but still counts, because its name held a number. The two names
  // without one are neither counted nor listed.
  EXPECT_EQ(restore.restoreNumber, 3);
  EXPECT_EQ(restore.ischecked, (std::vector<int>{13, 12, 13}));
}

// The counter lives in a plain file of its own beside the save: a restart offers the next group,
// and a damaged count reads as none restored.
TEST(WRestoreStoreTest, TheRestoreCountOutlivesARestartAndADamagedOneReadsAsZero) {
  GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
  // Declared outside both engine blocks so that the second engine finds the files which the first
  // one wrote.
  testing_support::TempDir dir;
  platform::EngineOptions options;
  options.saveDir = dir.path();
  options.resources = MOSSBURY_RESOURCES_DIR;
  {
    // The inner block ends the first engine before the second begins, as a restart would.
    platform::Engine first(options);
    WRestore& restore = first.world().Create("Restore").AddComponent<WRestore>();
    restore.OnWorldPass("Restorelevel 1");
    restore.OnWorldPass("Restorelevel 2");
  }
  {
    platform::Engine again(options);
    EXPECT_EQ(WRestore::RestoreNum(), 2);
    // No scene is loaded here, so the templates, the cheat flag and the root object are supplied
    // by hand before the panel is placed.
    RegisterTestPanelTemplates(again.templates());
    PUserManager::Inst().IsCheatBuild = true;
    GameObject& root = again.world().Create("UI Root (2D)");
    PTestPanelSlot::Place(root, PTestPanelSlot::kMapTemplate);
    GameObject* panel = again.world().Find(kPanel);
    ASSERT_NE(panel, nullptr);
    GameObject* restore = panel->Find(kRestore);
    ASSERT_NE(restore, nullptr);
    // The restore panel is switched on directly, then given one frame to choose which button to
    // show from the stored count.
    restore->SetActive(true);
    again.RunFrame(1.0 / 60);
    EXPECT_FALSE(restore->Find("Restorelevel 2")->activeSelf());
    EXPECT_TRUE(restore->Find("Restorelevel 3")->activeSelf());
    // Overwrites the stored count with text that is no number; it is read as 0 without an error.
    again.plainPreferences().Set("restoreNum", "lots");
    EXPECT_EQ(WRestore::RestoreNum(), 0);
    again.world().Clear();
  }
}

}  // namespace
