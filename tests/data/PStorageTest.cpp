#include "data/PStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/HeadlessBackend.h"
#include "support/SavedRunOptions.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"

namespace {

// The game's persistent managers over the real preference store of a save folder, one run of the
// game at a time.
class PStorageTest : public ::testing::Test {
 protected:
  PStorageTest() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
  }

  // A new run on the folder: the save cycle is there before anything else, its state not yet read.
  void Start() {
    m_run.reset();
    m_run = std::make_unique<testing_support::SavedRun>(m_saves.path(), 5);
    m_run->engine.scenes().Register("Next", [](platform::World& /*world*/) {});
    PStorage::Inst();
  }
  // A new run that has read the stored state.
  void Restart() {
    Start();
    PStorage::Inst().Load();
  }
  void TearDown() override { m_run.reset(); }

  platform::Engine& engine() { return m_run->engine; }
  platform::HeadlessBackend& backend() { return m_run->backend; }
  int fileWrites() { return engine().preferences().fileWrites(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      backend().StepFixed();
    }
  }
  std::filesystem::path file() const { return m_saves.path() / "prefs.json"; }
  std::filesystem::path tempFile() const { return m_saves.path() / "prefs.json.tmp"; }

 private:
  testing_support::TempDir m_saves;
  std::unique_ptr<testing_support::SavedRun> m_run;
};

// A change of one manager, and how a later run sees that it was kept.
struct Change {
  const char* manager;
  std::function<void()> make;
  std::function<bool()> kept;
  std::function<bool()> changed;
};

const Change kClovers{"profile", [] { PUserManager::Inst().Clover(55); },
                      [] { return PUserManager::Inst().Clover() == 55; },
                      [] { return PUserManager::Inst().changed; }};
const Change kFrontier{"progress", [] { PWorldMapManager::Inst().nowStageIndex(7); },
                       [] { return PWorldMapManager::Inst().nowStageIndex() == 7; },
                       [] { return PWorldMapManager::Inst().changed; }};
const Change kBombs{"boosters", [] { PItemManager::Inst().Add(PItemManager::Bomb, 2); },
                    [] { return PItemManager::Inst().GetAmount(PItemManager::Bomb) == 2; },
                    [] { return PItemManager::Inst().changed; }};

TEST_F(PStorageTest, AStepInWhichNothingChangedTouchesNeitherTheStoreNorTheFile) {
  Restart();
  backend().StepFrames(60);
  EXPECT_EQ(fileWrites(), 0);
  EXPECT_FALSE(std::filesystem::exists(file())) << "a new player's defaults are not written";

  kClovers.make();
  backend().StepFrames(2);
  ASSERT_EQ(fileWrites(), 1);
  const auto written = std::filesystem::last_write_time(file());
  backend().StepFrames(60);
  EXPECT_EQ(fileWrites(), 1);

  // The next run reads it, and its first steps write nothing back.
  Restart();
  EXPECT_TRUE(kClovers.kept());
  backend().StepFrames(60);
  EXPECT_EQ(fileWrites(), 0);
  EXPECT_FALSE(engine().preferences().unflushed());
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
}

// Every manager is asked in every step, also after an earlier one wrote.
TEST_F(PStorageTest, TwoChangedManagersAreWrittenInTheSameStepWithOneFlush) {
  const std::pair<const Change*, const Change*> pairs[] = {
      {&kClovers, &kFrontier}, {&kClovers, &kBombs}, {&kFrontier, &kBombs}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::string(first->manager) + " and " + second->manager);
    std::filesystem::remove(file());
    Restart();
    first->make();
    second->make();
    Steps(1);
    EXPECT_EQ(fileWrites(), 1);
    EXPECT_FALSE(first->changed());
    EXPECT_FALSE(second->changed());
    Steps(10);
    EXPECT_EQ(fileWrites(), 1);

    Restart();
    EXPECT_TRUE(first->kept());
    EXPECT_TRUE(second->kept());
  }
}

TEST_F(PStorageTest, AScreensOwnSaveIsFlushedByTheNextStep) {
  Restart();
  kBombs.make();
  ASSERT_TRUE(PItemManager::Inst().Save(false));
  EXPECT_EQ(fileWrites(), 0);
  Steps(1);
  EXPECT_EQ(fileWrites(), 1);
  Steps(10);
  EXPECT_EQ(fileWrites(), 1);

  Restart();
  EXPECT_TRUE(kBombs.kept());
}

// No step runs while the game is paused, and none after it quits: both save and flush before the
// notice is over. A scene change does too, so that what a scene changed is stored before the next
// one is built. The cycle goes on in the next scene.
TEST_F(PStorageTest, PauseQuitAndSceneChangeSaveAndFlushAtOnce) {
  struct Way {
    const char* name;
    std::function<void(platform::Engine&)> leave;
  };
  const Way ways[] = {
      {"pause", [](platform::Engine& engine) { engine.Pause(true); }},
      {"quit", [](platform::Engine& engine) { engine.Quit(); }},
      {"scene change",
       [](platform::Engine& engine) {
         engine.scenes().LoadScene("Next");
         engine.scenes().ApplyPendingLoad();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    std::filesystem::remove(file());
    Restart();
    kClovers.make();
    kBombs.make();
    way.leave(engine());
    EXPECT_EQ(fileWrites(), 1);
    engine().Pause(false);
    EXPECT_EQ(fileWrites(), 1) << "resuming writes nothing";

    kFrontier.make();
    Steps(1);
    EXPECT_EQ(fileWrites(), 2);

    Restart();
    EXPECT_TRUE(kClovers.kept());
    EXPECT_TRUE(kBombs.kept());
    EXPECT_TRUE(kFrontier.kept());
  }
}

// A screen that changes a manager before the start-up has read the stored state must not have its
// defaults written over the player's save.
TEST_F(PStorageTest, NothingIsWrittenBeforeTheStoredStateIsRead) {
  Restart();
  kClovers.make();
  engine().Quit();

  Start();
  PUserManager::Inst().Clover(1);
  kBombs.make();
  backend().StepFrames(30);
  engine().Pause(true);
  engine().Pause(false);
  EXPECT_EQ(fileWrites(), 0);

  PStorage::Inst().Load();
  EXPECT_TRUE(kClovers.kept());
  EXPECT_EQ(PItemManager::Inst().GetAmount(PItemManager::Bomb), 0);
}

TEST_F(PStorageTest, LoadCreatesAndReadsTheManagersInTheOrderOfTheirSlots) {
  // The order of joining does not matter: the slots give the order.
  PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
  PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
  Restart();
  const std::vector<std::string> members = {"PUserManager", "PWorldMapManager", "PItemManager"};
  std::vector<std::string> created;
  for (std::size_t i = 0; i < engine().world().rootCount(); ++i) {
    const std::string& name = engine().world().root(i).name();
    if (std::ranges::find(members, name) != members.end()) {
      created.push_back(name);
    }
  }
  EXPECT_EQ(created, members);
  EXPECT_FALSE(kClovers.changed());
  EXPECT_FALSE(kFrontier.changed());
  EXPECT_FALSE(kBombs.changed());
}

TEST_F(PStorageTest, CloudRequestsAreRefusedAndLeaveEveryManagerAsItWas) {
  Restart();
  kClovers.make();
  PStorage& storage = PStorage::Inst();
  int answers = 0;
  const auto answer = [&answers](bool /*ok*/) { ++answers; };
  EXPECT_FALSE(storage.enableCloud());
  EXPECT_FALSE(storage.SaveCloud(answer));
  EXPECT_FALSE(storage.LoadCloud(answer));
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(kClovers.kept());
  EXPECT_TRUE(kClovers.changed()) << "the change still waits for the next step";
  EXPECT_FALSE(kBombs.changed());
  EXPECT_EQ(fileWrites(), 0);
}

// A flush that fails leaves the writes waiting; the steps try again a second later (one log line
// a second on a full disk, not one a step), while pause tries at once.
TEST_F(PStorageTest, AFailedFlushIsTriedAgainASecondLater) {
  Restart();
  const std::filesystem::path blocker = tempFile();
  std::filesystem::create_directory(blocker);
  platform::DebugLogCapture log;
  const auto tries = [&log] {
    return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
      return line.find("cannot create") != std::string::npos;
    });
  };
  kClovers.make();
  Steps(1);
  EXPECT_EQ(tries(), 1);
  Steps(PStorage::kRetrySteps - 1);
  EXPECT_EQ(tries(), 1);
  Steps(1);
  EXPECT_EQ(tries(), 2);
  engine().Pause(true);
  EXPECT_EQ(tries(), 3);
  engine().Pause(false);

  std::filesystem::remove(blocker);
  Steps(PStorage::kRetrySteps - 1);
  EXPECT_EQ(fileWrites(), 0);
  Steps(1);
  EXPECT_EQ(fileWrites(), 1);
  EXPECT_EQ(tries(), 3);

  Restart();
  EXPECT_TRUE(kClovers.kept());
}

}  // namespace
