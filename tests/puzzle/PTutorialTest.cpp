#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PItemManager.h"
#include "data/PSceneAdmob.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/HeadlessBackend.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PPuzzleTemplates.h"
#include "puzzle/PScenePlay.h"
#include "puzzle/PTutorialManager.h"
#include "puzzle/PTutorialStep.h"
#include "puzzle/PTutorialTemplates.h"
#include "puzzle/PUIPopupTutorial.h"
#include "support/SavedRunOptions.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"

namespace {

using E_STATE = PPlayManager::E_STATE;

constexpr int kFrameBudget = 60 * 60;
// Stage 1's tutorial leads the swap of (1,3) with (0,3): a red pet into the red column and a
// yellow one into the yellow row.
constexpr PTutorialStep::Swap kShown{1, 3, 0, 3};

// The tutorial stages played in the game's "Level" scene over the real save cycle of a save folder,
// one run of the game at a time.
class PTutorialTest : public ::testing::Test {
 protected:
  PTutorialTest() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
    PStorage::Join(PStorage::Tutorial, PStorage::SavedMember<PTutorialManager>());
  }
  void TearDown() override { m_run.reset(); }

  // A new run on the folder that has read the stored state.
  void Restart() {
    m_run.reset();
    m_run = std::make_unique<Run>(m_saves.path());
    platform::Engine& engine = m_run->engine;
    PScenePlay::RegisterScene(engine.scenes());
    PSceneAdmob::RegisterScene(engine.scenes());
    RegisterPuzzleTemplates(engine.templates());
    RegisterHudTemplates(engine.templates());
    RegisterTutorialTemplates(engine.templates());
    RegisterWorldMapTemplates(engine.templates());
    PStorage::Inst().Load();
  }
  // Enters the stage: its board is built, its level not yet started.
  void Enter(int nStageID) {
    PWorldMapManager& progress = PWorldMapManager::Inst();
    if (progress.GetStageID(0) < 0) {
      progress._Init();
    }
    progress.playStageIndex(nStageID - 1);
    m_run->engine.scenes().LoadScene(PScenePlay::kSceneName);
    m_run->engine.scenes().ApplyPendingLoad();
  }
  // Enters the stage and runs it until it waits for the player.
  void Play(int nStageID) {
    Enter(nStageID);
    m_run->backend.StepFrame();
    UntilIdle();
  }
  void UntilIdle() {
    for (int frame = 0; frame < kFrameBudget; ++frame) {
      m_run->backend.StepFrame();
      swapStarted = swapStarted || play().state() == E_STATE::BlockDragBegin;
      if (play().waitingForInput() || play().IsLevelOver()) {
        return;
      }
    }
    ADD_FAILURE() << "the level is stuck in state " << static_cast<int>(play().state());
  }
  // A finger's press on the block of (x1, y1), a drag towards (x2, y2) and a release, then the
  // level's frames until it waits again.
  void Swap(int x1, int y1, int x2, int y2) {
    const PBlockSlot* slot = PBlockManager::Inst().FindSlot(x1, y1);
    ASSERT_TRUE(slot != nullptr && slot->item() != nullptr);
    const platform::Vec2 point =
        slot->item()->gameObject().GetComponent<platform::HitArea>()->SceneCenter();
    const platform::Vec2 delta{static_cast<float>(x2 - x1) * 70, static_cast<float>(y1 - y2) * 70};
    Touch({platform::Input::TouchKind::Press, point, {}});
    Touch({platform::Input::TouchKind::Drag, point, delta});
    Touch({platform::Input::TouchKind::Release, point, {}});
    swapStarted = false;
    UntilIdle();
  }
  void Frames(int count) { m_run->backend.StepFrames(count); }
  void Touch(platform::Input::Touch touch) { m_run->engine.input().Queue(touch); }
  // A tap on the centre of the object's hit area.
  void Tap(std::string_view path) {
    const platform::GameObject* object = world().Find(path);
    ASSERT_NE(object, nullptr) << path;
    const platform::Vec2 point = object->GetComponent<platform::HitArea>()->SceneCenter();
    for (auto kind : {platform::Input::TouchKind::Press, platform::Input::TouchKind::Release,
                      platform::Input::TouchKind::Click}) {
      Touch({kind, point, {}});
    }
    m_run->backend.StepFrames(2);
  }

  static PPlayManager& play() { return PPlayManager::Inst(); }
  // The last swap's blocks set off towards each other (and came back when they made no line).
  bool swapStarted = false;
  platform::World& world() { return m_run->engine.world(); }
  // The level tutorial in the scene, shown or not; none when there is none.
  PUIPopupTutorial* Tutorial() {
    std::vector<PUIPopupTutorial*> found;
    for (std::size_t i = 0; i < world().rootCount(); ++i) {
      world().root(i).GetComponentsInChildren(found, true);
    }
    return found.empty() ? nullptr : found.back();
  }
  bool TutorialShown() {
    const PUIPopupTutorial* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->IsShowing();
  }
  std::string StoredFlags() {
    return GCryptPlayerPrefs::GetString(PTutorialManager::kStoreKey, "");
  }

 private:
  struct Run {
    explicit Run(const std::filesystem::path& saveDir)
        : engine(testing_support::SavedRunOptions(saveDir, 3)), backend(engine) {}
    platform::Engine engine;
    platform::HeadlessBackend backend;
  };

  testing_support::TempDir m_saves;
  std::unique_ptr<Run> m_run;
};

// While the step shows, every other swap and every touch elsewhere is refused: no move is spent,
// the step stays, and the pause popup behind the pause button does not open. The shown swap is
// taken from either of its cells.
TEST_F(PTutorialTest, OnlyTheShownSwapIsTakenWhileItsStepShows) {
  Restart();
  Play(1);
  ASSERT_TRUE(TutorialShown());
  ASSERT_EQ(PTutorialStep::Showing(world()).has_value(), true);
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
  };
  const Case refused[] = {
      {"a line elsewhere on the board", 4, 2, 5, 2},
      {"another line through a shown cell", 2, 3, 3, 3},
      {"the shown pet the other way", 1, 3, 1, 2},
      {"the shown pet towards its other side", 1, 3, 2, 3},
      {"the partner the other way", 0, 3, 0, 4},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    Swap(c.x1, c.y1, c.x2, c.y2);
    EXPECT_FALSE(swapStarted);
    EXPECT_EQ(play().moveLimit(), 10);
    EXPECT_EQ(play().score(), 0);
    EXPECT_EQ(Tutorial()->step(), 0);
  }
  Tap("Panel (HUD)/Anchor (Top)/Button (Pause)");
  EXPECT_EQ(world().FindByName("Option(Clone)"), nullptr) << "the pause button took the touch";

  Swap(kShown.x2, kShown.y2, kShown.x1, kShown.y1);
  EXPECT_TRUE(swapStarted);
  EXPECT_EQ(play().moveLimit(), 9);
  EXPECT_GT(play().score(), 0);
  EXPECT_EQ(Tutorial()->step(), 1);
}

// Each move moves the tutorial on: after the led swap its second step leaves the input free, and
// the move after that closes it.
TEST_F(PTutorialTest, EachMoveMovesTheTutorialOnAndTheLastClosesIt) {
  Restart();
  Play(1);
  Swap(kShown.x1, kShown.y1, kShown.x2, kShown.y2);
  ASSERT_TRUE(TutorialShown());
  EXPECT_EQ(Tutorial()->step(), 1);
  EXPECT_FALSE(PTutorialStep::Showing(world()).has_value()) << "the second step leads no swap";
  const int moves = play().moveLimit();
  // The first swap, in row order, that lines up pets on this board is taken now.
  const PBlockManager& board = PBlockManager::Inst();
  for (int n = 0; n < board.width() * board.height() && play().moveLimit() == moves; ++n) {
    const int x = n % board.width();
    const int y = n / board.width();
    if (x + 1 < board.width()) {
      Swap(x, y, x + 1, y);
    }
    if (play().moveLimit() == moves && y + 1 < board.height()) {
      Swap(x, y, x, y + 1);
    }
  }
  ASSERT_EQ(play().moveLimit(), moves - 1) << "no free swap was taken";
  EXPECT_FALSE(TutorialShown());
}

// A win while a step shows confirms the tutorial: it closes as the bonus phase begins.
TEST_F(PTutorialTest, AWinConfirmsTheTutorial) {
  Restart();
  Play(1);
  ASSERT_TRUE(TutorialShown());
  play().WriteState(E_STATE::Success, play().runID());
  for (int frame = 0; frame < kFrameBudget && play().countIntoOnSuccess == 0; ++frame) {
    Frames(1);
  }
  ASSERT_GT(play().countIntoOnSuccess, 0) << "the bonus phase began";
  EXPECT_FALSE(TutorialShown());
  EXPECT_EQ(Tutorial()->step(), 0) << "confirmed, not moved on";
}

// The stage shows its tutorial every time it starts, after a win, after a restart of the game
// too; its flag is kept and stays set. A stage that is no tutorial stage shows none.
TEST_F(PTutorialTest, ATutorialStageShowsItsTutorialEachTimeItStarts) {
  Restart();
  Play(6);
  EXPECT_EQ(Tutorial(), nullptr);
  Play(1);
  ASSERT_TRUE(TutorialShown());
  play().WriteState(E_STATE::Success, play().runID());
  for (int frame = 0; frame < kFrameBudget && !play().IsLevelOver(); ++frame) {
    Frames(1);
  }
  ASSERT_TRUE(play().IsLevelOver());
  const platform::Ref<PUIPopupTutorial> first = Tutorial();
  Play(1);
  EXPECT_FALSE(first) << "the first went with its scene";
  EXPECT_TRUE(TutorialShown()) << "a replay";
  PStorage::Inst().SaveToDevice();
  EXPECT_EQ(StoredFlags(), "1@True");

  Restart();
  Play(1);
  EXPECT_TRUE(TutorialShown()) << "after a restart";
  EXPECT_EQ(Tutorial()->step(), 0);
}

// A restart in place (the pause popup's retry) drops the tutorial of the run before: one
// tutorial shows, at its first step, on the fresh board.
TEST_F(PTutorialTest, ARetryShowsOneTutorialAgain) {
  Restart();
  Play(1);
  const platform::Ref<PUIPopupTutorial> first = Tutorial();
  ASSERT_TRUE(first && first->IsShowing());
  play().Reset();
  UntilIdle();
  EXPECT_FALSE(first->IsShowing());
  std::vector<PUIPopupTutorial*> shown;
  for (PUIPopupTutorial* tutorial : world().FindComponents<PUIPopupTutorial>()) {
    if (tutorial->IsShowing()) {
      shown.push_back(tutorial);
    }
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0], first.get());
  EXPECT_EQ(shown[0]->step(), 0);
}

// On a board where the led swap would make no line the step leads nothing: it shows its text, the
// input stays free and the maintainer is told; the move the player makes moves the tutorial on.
TEST_F(PTutorialTest, AStepThatDoesNotHoldLeavesTheInputFree) {
  Restart();
  Enter(1);
  Frames(1);
  // The red pet of (0,1) that the led swap lines up with is another colour now.
  PBlockItem* red = PBlockManager::Inst().FindSlot(0, 1)->item();
  ASSERT_NE(red, nullptr);
  ASSERT_FALSE(TutorialShown()) << "the mission popup shows first";
  red->value = 4;
  platform::DebugLogCapture log;
  UntilIdle();
  ASSERT_TRUE(TutorialShown());
  EXPECT_FALSE(PTutorialStep::Showing(world()).has_value());
  EXPECT_TRUE(log.Contains("input stays free"));
  Swap(4, 2, 5, 2);
  EXPECT_TRUE(swapStarted) << "a swap the step does not lead";
}

// A damaged flag record reads as a tutorial not shown yet, with one line for the maintainer; the
// others keep what they say.
TEST_F(PTutorialTest, ADamagedFlagReadsAsNotShown) {
  Restart();
  GCryptPlayerPrefs::SetString(PTutorialManager::kStoreKey,
                               "1_Roulette@False 4_Quest@Flase 5_Lab 3_FreeReward@True");
  platform::DebugLogCapture log;
  PTutorialManager& flags = PTutorialManager::Inst();
  flags.Load(false);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("tkw_tutorial"));
  struct Case {
    const char* key;
    bool pending;
  };
  const Case cases[] = {
      {"1_Roulette", false}, {"4_Quest", true}, {"5_Lab", true}, {"3_FreeReward", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(flags.IsPending(c.key), c.pending) << c.key;
  }
}

}  // namespace
