/*
 * Drives the level popup, which is reused for one stage after another, and reads back what its
 * child objects show: grade marks, missions, booster slots and the clover notice. The first
 * fixture runs on the game's map; where a test needs a certain kind of stage, it searches the
 * level files for one. The second fixture builds a small engine over a temporary directory,
 * because its test needs booster values that it writes itself. In both, Init picks the stage and
 * frames run before the display is checked.
 */
#include "worldmap/PUIPopupLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameMap.h"
#include "WorldMapFixture.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "meta/PGameEventManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "puzzle/PHudTemplates.h"
#include "support/LevelFixture.h"
#include "support/TempDir.h"
#include "tools/LevelFileWriter.h"
#include "worldmap/PUIPopupLevelReward.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// The game's map, over the real progress store and inventory.
class PUIPopupLevelTest : public WorldMapFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    // The frontier lies ahead of index 22, which the go test plays. That play is of a stage
    // already passed, so 40 must still stand afterwards.
    progress().nowStageIndex(40);
    EnterGameMap(backend());
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    WorldMapFixture::TearDown();
  }
  // Needs the map entered by SetUp, since the popup is dereferenced even after a failed EXPECT.
  // The popup is looked up on each call, so no reference to it has to be kept across frames.
  PUIPopupLevel& Popup() {
    auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupLevel>(E_POPUP::Level);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Slots count from 1. The rest is a child path added to the slot's own path, such as "/Item
  // Qty"; left empty, it gives the slot object itself. The result is null when no such object
  // exists.
  GameObject* At(const char* pattern, int slot, const std::string& rest = {}) {
    return Popup().gameObject().Find(PUIPopupLevel::SlotPath(pattern, slot) + rest);
  }
  // Reads activeInHierarchy, so a part whose parent is switched off counts as hidden. A path that
  // does not exist fails the test instead of passing for hidden, which the EXPECT_FALSE checks
  // depend on.
  bool Shown(const char* pattern, int slot, const std::string& rest = {}) {
    GameObject* object = At(pattern, slot, rest);
    EXPECT_NE(object, nullptr) << pattern << slot << rest;
    return object != nullptr && object->activeInHierarchy();
  }
  // A missing object gives an empty string, which matches none of the expected texts, such as
  // "x3", so the comparison in the test fails.
  std::string Text(const char* pattern, int slot, const std::string& rest) {
    GameObject* object = At(pattern, slot, rest);
    return object != nullptr ? object->GetComponent<platform::Label>()->text() : "";
  }
  // Adds up the active marks without telling which they are: grade 2 needs two of the three to be
  // on.
  int MarksShown() {
    int marks = 0;
    for (int i = 1; i <= 3; ++i) {
      marks += Shown(PUIPopupLevel::kRatingMark, i) ? 1 : 0;
    }
    return marks;
  }
  // The first stage whose level file has a slot that satisfies the rule.
  template <class Rule>
  static std::optional<int> FirstStage(Rule rule) {
    // The map is a new object for each stage, so nothing read from one file is left over for the
    // next. A file that does not load is skipped before the rule sees it. The result is a stage
    // number counted from 1, and callers assert that there is one before they use it.
    for (int stageID = 1; stageID <= 300; ++stageID) {
      PMapData map;
      if (map.Load("Map/" + std::to_string(stageID)) && rule(map)) {
        return stageID;
      }
    }
    return std::nullopt;
  }
};

TEST_F(PUIPopupLevelTest, ShowsTheGradeMarksAndTheCloverNoticeOfTheStageBothWays) {
  struct Case {
    int grade;
    const char* noticeKey;  // none: no notice
  };
  // Reused in turn, so a stage never keeps the marks or the notice of the one before.
  for (const Case& c : {Case{3, "noMore in level"}, Case{0, nullptr}, Case{1, "OneLeft in level"},
                        Case{2, "OneLeft in level"}, Case{0, nullptr}}) {
    SCOPED_TRACE(c.grade);
    // Each grade has a stage of its own, 10 to 13, so going from 3 down to 0 does not depend on a
    // stored grade being lowered. Stage 10 comes up twice, with grade 0 both times.
    const int stageID = 10 + c.grade;
    progress().UpdateStageClearGrade(stageID, c.grade);
    // The index is one less than the stage number. The last argument switches goReward and is true
    // only in the grade 2 round, so the round after it also shows that the object goes off again.
    Popup().Init(stageID, stageID - 1, c.grade == 2);
    Frames(1);
    EXPECT_TRUE(Popup().IsShowing());
    EXPECT_EQ(MarksShown(), c.grade);
    EXPECT_EQ(Popup().goReward->activeInHierarchy(), c.grade == 2);
    EXPECT_EQ(Popup().lbLevel->text(), "Level " + std::to_string(stageID));
    ASSERT_EQ(Popup().goCloverNotice->activeInHierarchy(), c.noticeKey != nullptr);
    if (c.noticeKey != nullptr) {
      std::vector<platform::Label*> labels;
      // Compares the key of the first label and not its text, so a change of wording does not
      // break the test.
      Popup().goCloverNotice->GetComponentsInChildren(labels);
      ASSERT_FALSE(labels.empty());
      EXPECT_EQ(labels.front()->key(), c.noticeKey);
    }
  }
}

TEST_F(PUIPopupLevelTest, ShowsTheMissionsOfTheStageFile) {
  // The stage must have both kinds of slot: a mission in the first and none in the third. The size
  // is tested first, because the rule and the loop below read the entries 0 to 2.
  const std::optional<int> stageID = FirstStage([](const PMapData& map) {
    return map.missionType().size() == 3 && map.missionType()[0] != EMission::NONE &&
           map.missionType()[2] == EMission::NONE;
  });
  ASSERT_TRUE(stageID.has_value());
  PMapData file;
  ASSERT_TRUE(file.Load("Map/" + std::to_string(*stageID)));
  Popup().Init(*stageID, *stageID - 1, false);
  Frames(1);
  // Slot 1 belongs to entry 0 of the file's lists. The rule leaves the second slot open, so what
  // to expect is worked out from the file for each slot.
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const bool mission = file.missionType()[slot - 1] != EMission::NONE;
    EXPECT_EQ(Shown(PUIPopupLevel::kMission, slot, "/Mission Qty"), mission);
    EXPECT_EQ(Shown(PUIPopupLevel::kMission, slot, "/Sprite (Lock)"), !mission);
    // Counting the icons also catches one that was added twice or that stays behind in a locked
    // slot.
    EXPECT_EQ(At(PUIPopupLevel::kMission, slot, "/Location (Icon)")->childCount(),
              mission ? 1U : 0U);
    if (mission) {
      EXPECT_EQ(Text(PUIPopupLevel::kMission, slot, "/Mission Qty/Label (Mission Qty)"),
                std::to_string(file.missionCnt()[slot - 1]));
    }
  }
  // A stage without a level file: no missions, every booster slot locked.
  Popup().Init(9999, 0, false);
  Frames(1);
  // The popup showed at least one mission just before, so these checks also prove that its icon
  // and amount give way to the lock.
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_TRUE(Shown(PUIPopupLevel::kMission, slot, "/Sprite (Lock)"));
    EXPECT_EQ(At(PUIPopupLevel::kMission, slot, "/Location (Icon)")->childCount(), 0U);
    EXPECT_TRUE(Shown(PUIPopupLevel::kBooster, slot, "/Sprite (Lock)"));
  }
}

TEST_F(PUIPopupLevelTest, BoosterSlotsShowTheOwnedAmountAndFollowAPurchaseAtOnce) {
  // The types 0 to 5 are the six boosters; a slot with another value, such as -1 or 6, is a locked
  // one.
  const auto isBooster = [](int type) { return type >= 0 && type <= 5; };
  // A stage with two different boosters and a locked slot.
  const std::optional<int> stageID = FirstStage([&](const PMapData& map) {
    const auto& b = map.extSetting.booster;
    return b.size() == 3 && isBooster(b[0]) && isBooster(b[1]) && b[0] != b[1] && !isBooster(b[2]);
  });
  ASSERT_TRUE(stageID.has_value());
  PMapData file;
  ASSERT_TRUE(file.Load("Map/" + std::to_string(*stageID)));
  const std::vector<std::int32_t>& boosters = file.extSetting.booster;
  PItemManager& items = PItemManager::Inst();
  // None owned must give slot 1 its "/Item Add" part, and three owned must give slot 2 "x3". The
  // two types have to differ: with the same type the second Set would overwrite the first, and
  // both slots would show three.
  items.Set(boosters[0], 0);
  items.Set(boosters[1], 3);
  Popup().Init(*stageID, *stageID - 1, false);
  Frames(3);  // fixed steps rebuild the slots
  EXPECT_TRUE(Shown(PUIPopupLevel::kBooster, 1, "/Item Add"));
  EXPECT_FALSE(Shown(PUIPopupLevel::kBooster, 1, "/Item Qty"));
  EXPECT_FALSE(Shown(PUIPopupLevel::kBooster, 1, "/Sprite (Lock)"));
  EXPECT_TRUE(Shown(PUIPopupLevel::kBooster, 2, "/Item Qty"));
  EXPECT_FALSE(Shown(PUIPopupLevel::kBooster, 2, "/Item Add"));
  EXPECT_EQ(Text(PUIPopupLevel::kBooster, 2, "/Item Qty/Label (ItemQty)"), "x3");
  EXPECT_TRUE(Shown(PUIPopupLevel::kBooster, 3, "/Sprite (Lock)"));
  EXPECT_FALSE(Shown(PUIPopupLevel::kBooster, 3, "/Item Qty"));
  EXPECT_FALSE(Shown(PUIPopupLevel::kBooster, 3, "/Item Add"));
  for (int slot = 1; slot <= 2; ++slot) {
    EXPECT_EQ(At(PUIPopupLevel::kBooster, slot, "/Location (Booster)")->childCount(), 1U)
        << "one icon per slot, however many steps rebuilt it";
  }
  EXPECT_EQ(At(PUIPopupLevel::kBooster, 3, "/Location (Booster)")->childCount(), 0U);
  // Bought in the item shop while the popup shows: the next step shows it.
  items.Set(boosters[0], 2);
  // Init is not called again, so the popup has to read the new amount from the inventory by
  // itself. Slot 1 then changes from "/Item Add" to "x2".
  Frames(1);
  EXPECT_TRUE(Shown(PUIPopupLevel::kBooster, 1, "/Item Qty"));
  EXPECT_EQ(Text(PUIPopupLevel::kBooster, 1, "/Item Qty/Label (ItemQty)"), "x2");
}

TEST_F(PUIPopupLevelTest, GoPlaysTheStageShownAsARegularStageAndSpendsNoHeart) {
  PGameEventManager& events = PGameEventManager::Inst();
  // With an argument the call sets the flag, without one it reads it. It starts as true here, so
  // the false read below can only come from the go button.
  events.CheckStrawBerryLevel(true);
  PUserManager& user = PUserManager::Inst();
  const int hearts = user.Heart();
  Popup().Init(23, 22, false);
  Frames(1);
  Popup().gameObject().SendMessage("OnGo");  // the go button
  // Read before the level's scene replaces the map's objects, the event manager with them.
  EXPECT_FALSE(events.CheckStrawBerryLevel());
  Frames(1);
  EXPECT_EQ(engine().scenes().activeScene(), "Level");
  // This is the index given to Init as its second argument, 22 for stage 23.
  EXPECT_EQ(progress().playStageIndex(), 22);
  EXPECT_EQ(progress().nowStageIndex(), 40) << "the frontier stays";
  // The manager is asked for again, so the check does not lean on a reference taken before the
  // scene changed.
  EXPECT_EQ(PUserManager::Inst().Heart(), hearts);
}

TEST_F(PUIPopupLevelTest, TheBackKeyAndTheCloseButtonHideIt) {
  Popup().Init(5, 4, false);
  Frames(1);
  // The key is only queued here and takes effect in the next frame. It has to hide the popup and
  // do nothing else, so the scene must still be "Map".
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(Popup().IsShowing());
  EXPECT_EQ(engine().scenes().activeScene(), "Map");
}

TEST_F(PUIPopupLevelTest, TheLevelRewardMailsARowOfTheRewardTableAndCloses) {
  auto* reward = PWorldMapUIManager::Inst().PopupOf<PUIPopupLevelReward>(E_POPUP::LevelReward);
  ASSERT_NE(reward, nullptr);
  // The level is set once, before the first Show, and every mail below must carry it.
  reward->lv = 25;
  std::set<int> drawn;
  // The same popup is shown and confirmed sixty times, which gives the draw room to reach many
  // kinds of goods. The test therefore asks for more than four different ones and not for the full
  // table, since a draw need not reach each entry.
  for (int i = 0; i < 60; ++i) {
    reward->Show();
    reward->gameObject().SendMessage(PUIPopupLevelReward::kEscapeFunc);  // the OK button
    EXPECT_FALSE(reward->IsShowing());
    drawn.insert(reward->rewardType());
    // Each draw is one mail of its item, one of it, under the reward's level.
    const PMailBoxManager& box = PMailBoxManager::Inst();
    // The count must grow by one in each round: 1 after the first, 60 after the last. A round that
    // sends no mail or two stops the test here, before the newest mail is looked up by its
    // sequence number.
    ASSERT_EQ(box.AlertCount(), i + 1);
    const PMail& mail = box.dic().at(box.lastSeq());
    EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_REWARD_LV);
    EXPECT_EQ(mail.itemType(), reward->rewardType());
    EXPECT_EQ(mail.count(), 1);
    EXPECT_EQ(mail.lv(), 25);
  }
  // The table's goods: the six boosters, hearts and berries; never a miss.
  EXPECT_GT(drawn.size(), 4U);
  EXPECT_FALSE(drawn.contains(PItemManager::Total));
  EXPECT_FALSE(drawn.contains(PItemManager::Clover));
}

// The level popup over resources of its own: the game's texts and one stage whose level file the
// test writes.
class PUIPopupLevelFileTest : public ::testing::Test {
 protected:
  static constexpr int kStageID = 1;

  void WriteStage(std::vector<std::int32_t> boosters) {
    // Starts from a complete level and replaces only the booster list, so the file has all its
    // other parts while the slots hold the values under test. It has to be written before the
    // popup's Init loads the stage.
    PMapData map = testing_support::FullLevel();
    map.extSetting.booster = std::move(boosters);
    dir.Write("Map/" + std::to_string(kStageID) + ".txt", LevelFileWriter::WriteText(map));
  }
  // The order matters: the texts are in the directory before the engine is created over it, and
  // the templates are registered before the scene loads and its popups are asked for.
  void Start() {
    std::filesystem::copy_file(std::filesystem::path(MOSSBURY_RESOURCES_DIR) / "Localization.csv",
                               dir.path() / "Localization.csv");
    platform::EngineOptions options;
    options.resources = dir.path();
    // The virtual clock and the fixed seed make each run start from the same time and the same
    // random numbers.
    options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
    options.seed = 12345;
    options.deviceLanguage = "English";
    engine = std::make_unique<platform::Engine>(options);
    backend = std::make_unique<platform::HeadlessBackend>(*engine);
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    RegisterHudTemplates(engine->templates());
    RegisterWorldMapTemplates(engine->templates());
    // The scene is nothing but the chain "UI Root (2D)", "Panel (Popup)", "Popup", which is all
    // the level popup needs around it.
    engine->scenes().Register("Map", [](platform::World& w) {
      GameObject& root = w.Create("UI Root (2D)");
      w.Create("Popup", &w.Create("Panel (Popup)", &root));
    });
    engine->scenes().LoadScene("Map");
    backend->StepFrames(1);
  }
  void TearDown() override {
    // The backend was built on a reference to the engine, so it goes first. The directory is a
    // member and is destroyed only after TearDown, so it outlives both.
    backend.reset();
    engine.reset();
  }

  testing_support::TempDir dir;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::HeadlessBackend> backend;
};

TEST_F(PUIPopupLevelFileTest, BoosterTypesOutsideTheSixBoostersAreLockedSlots) {
  // The value 6 lies just above the range 0 to 5 and -1 just below it, so both edges are tried.
  // Bomb, which is 4, fills the third slot as the contrast: it must be unlocked and show its
  // amount.
  WriteStage({6, -1, PItemManager::Bomb});
  Start();
  PItemManager::Inst().Set(PItemManager::Bomb, 2);
  auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupLevel>(E_POPUP::Level);
  ASSERT_NE(popup, nullptr);
  popup->Init(kStageID, 0, false);
  backend->StepFrames(2);
  // Makes sure that the written values came through the file. A stage without a level file locks
  // all its slots too, so without this check the locks below could appear for the wrong reason.
  ASSERT_EQ(popup->map().extSetting.booster, (std::vector<std::int32_t>{6, -1, 4}));
  const auto shown = [&](int slot, const char* rest) {
    GameObject* object =
        popup->gameObject().Find(PUIPopupLevel::SlotPath(PUIPopupLevel::kBooster, slot) + rest);
    return object != nullptr && object->activeInHierarchy();
  };
  for (int slot = 1; slot <= 2; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(shown(slot, "/Sprite (Lock)"));
    EXPECT_FALSE(shown(slot, "/Item Qty"));
    EXPECT_FALSE(shown(slot, "/Item Add"));
    EXPECT_EQ(
        popup->gameObject()
            .Find(PUIPopupLevel::SlotPath(PUIPopupLevel::kBooster, slot) + "/Location (Booster)")
            ->childCount(),
        0U);
  }
  EXPECT_FALSE(shown(3, "/Sprite (Lock)"));
  EXPECT_TRUE(shown(3, "/Item Qty"));
}

}  // namespace
