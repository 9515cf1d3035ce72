/*
 * Checks how map progress travels between the manager's memory and the encrypted preferences.
 * Setters change memory and raise the changed flag, Save(false) writes the texts under their keys
 * and clears the flag, and a FreshProgress() afterwards loads them again. Tests that start from
 * stored data therefore write the preferences before they call FreshProgress(). The round trip
 * compares the store with one expected table twice, once after the first save and once after
 * loading and saving again. The other tests cover defaults, saves without a change, the cloud
 * switch and stored numbers outside their ranges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldMapFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/DebugLog.h"

namespace {

const std::string kPet1 = "Pet101";
const std::string kPet2 = "Pet102";
const std::string kZombie1 = "Zombie101";

// One preference key and the exact text expected under it. Tables are stored as "id@value" entries
// with a space between them, single numbers as plain text.
struct Stored {
  const char* key;
  const char* text;
};

// Every stored key with the text the filled progress below leaves under it, in writing order.
const std::vector<Stored> kFilledStore = {
    {"tkw_usr_m_hashClearGrade", "1@3 2@2 12@3"},
    {"tkw_usr_m_hashReward", "0@False 4@True"},
    {"tkw_usr_m_hashClearCount", "3@2"},
    {"tkw_user_m_WolrdPetLv", "Pet101@3 Pet102@1"},
    {"tkw_user_m_WorldPetAtk", "Pet101@7"},
    {"tkw_user_m_WorldPetSpeed", "Pet101@2.5"},
    {"tkw_user_m_PetNum", "Pet101@4"},
    {"tkw_user_m_WorldPetCount", "1@6"},
    {"tkw_user_m_WorldZombieCount", "1@9 2@0"},
    {"tkw_user_m_WorldPetExp", "Pet102@12.75"},
    {"tkw_user_m_ClearZombieCount", "1@14"},
    {"tkw_user_m_PetAddStar", "1@35"},
    {"tkw_user_m_DiePetID", "Pet102@True"},
    {"tkw_user_m_PetHp", "Pet101@80"},
    {"tkw_user_m_ZombieHp", "Zombie101@45"},
    {"tkw_user_m_State", "Pet101@2"},
    {"tkw_user_m_Infect", "Pet102@30.5"},
    {"tkw_user_m_UpgradeAtk", "Pet101@9"},
    {"tkw_user_m_UpgradeSpeed", "Pet101@12"},
    {"tkw_user_m_WorldClear", "1@True"},
    {"tkw_user_m_WorldOpen", "1@True 2@False"},
    {"tkw_user_m_ZMaxCount", "1@5"},
    {"tkw_user_m_ZDie", "Zombie101@True"},
    {"tkw_user_m_PetBattleX", "Pet101@-120.5"},
    {"tkw_user_m_PetBattleY", "Pet101@64"},
    {"tkw_user_m_ZombieBattleX", "Zombie101@0.25"},
    {"tkw_user_m_ZombieBattleY", "Zombie101@-3"},
    {"tkw_user_m_PetInfectX", "Pet102@10"},
    {"tkw_user_m_PetInfectY", "Pet102@-7.5"},
    {"tkw_user_m_WorldInTime", "1@2026-01-01 08:30:00 2@1/5/2026 9:03:07 PM 3@"},
    {"tkw_usr_m_nNowStagetIndex", "41"},
    {"tkw_usr_m_nPlayStagetIndex", "17"},
    {"tkw_usr_m_nWorldmapID", "2"},
};

class PWorldMapManagerStoreTest : public WorldMapFixture {
 protected:
  // Gives every stored fact a value other than its default. The reward flags and clear counts
  // have no setter: they come from the store.
  void FillProgress() {
    GCryptPlayerPrefs::SetString("tkw_usr_m_hashReward", "0@False 4@True");
    GCryptPlayerPrefs::SetString("tkw_usr_m_hashClearCount", "3@2");
    // Comes after the two direct writes because loading happens here; written later, the reward
    // flags and clear counts would be missing from memory and from the next save.
    PWorldMapManager& p = FreshProgress();
    p.UpdateStageClearGrade(1, 3);
    p.UpdateStageClearGrade(2, 2);
    p.UpdateStageClearGrade(12, 3);
    p.SetWorldPetLv(kPet1, 3);
    p.SetWorldPetLv(kPet2, 1);
    p.SetWorldPetAtk(kPet1, 7);
    p.SetWorldPetSpeed(kPet1, 2.5f);
    p.SetPetNum(kPet1, 4);
    p.SetWorldPetCount(1, 6);
    p.SetWorldZombieCount(1, 9);
    // A count of 0 differs from the default of -1, so it has to be stored as an entry of its own.
    p.SetWorldZombieCount(2, 0);
    p.SetWorldPetExp(kPet2, 12.75f);
    p.SetClearZombieCount(1, 14);
    p.SetPetAddStar(1, 35);
    p.SetDiePetID(kPet2, true);
    p.SetPetHp(kPet1, 80);
    p.SetZombieHp(kZombie1, 45);
    p.SetState(kPet1, 2);
    p.SetInfect(kPet2, 30.5f);
    p.SetUpgradeAtk(kPet1, 9);
    p.SetUpgradeSpeed(kPet1, 12);
    p.SetWorldClear("1", true);
    p.SetWorldOpen("1", true);
    p.SetWorldOpen("2", false);
    p.SetZMaxCount(1, 5);
    p.SetDieZombieID(kZombie1, true);
    p.SetPetBattleX(kPet1, -120.5f);
    p.SetPetBattleY(kPet1, 64.0f);
    p.SetZombieBattleX(kZombie1, 0.25f);
    p.SetZombieBattleY(kZombie1, -3.0f);
    p.SetPetInfectX(kPet2, 10.0f);
    p.SetPetInfectY(kPet2, -7.5f);
    p.SetWorldInTime(1, "2026-01-01 08:30:00");
    p.SetWorldInTime(2, "1/5/2026 9:03:07 PM");
    // An empty time still makes an entry, which is why the stored text ends in "3@" with nothing
    // behind it.
    p.SetWorldInTime(3, "");
    p.nowStageIndex(41);
    p.playStageIndex(17);
    p.worldMapID(2);
  }

  void ExpectStored(const std::vector<Stored>& expected) {
    for (const Stored& entry : expected) {
      // The fallback text matches no expected value, so a key that was never written shows up as
      // "(absent)" in the failure message.
      EXPECT_EQ(GCryptPlayerPrefs::GetString(entry.key, "(absent)"), entry.text) << entry.key;
    }
  }
};

TEST_F(PWorldMapManagerStoreTest, SavedProgressIsStoredUnderItsKeysAndLoadsBackEqual) {
  FillProgress();
  ASSERT_TRUE(progress().Save(false));
  EXPECT_FALSE(progress().changed);
  ExpectStored(kFilledStore);

  // Drops the manager that was filled, so the values read below can only have come through the
  // store.
  DropManager<PWorldMapManager>();
  PWorldMapManager& p = FreshProgress();
  EXPECT_FALSE(p.changed);
  EXPECT_EQ(p.nowStageIndex(), 41);
  // 17 was written under its key all the same; loading leaves the property at its start value of
  // 0.
  EXPECT_EQ(p.playStageIndex(), 0) << "the stage to play is not read back";
  EXPECT_EQ(p.worldMapID(), 2);
  EXPECT_EQ(p.GetStageClearGrade(1), 3);
  EXPECT_EQ(p.GetStageClearGrade(2), 2);
  EXPECT_EQ(p.GetStageClearGrade(12), 3);
  // The flower count has no key of its own. It follows from the grades: stages 1 and 12 have three
  // stars and stage 2 has two, which makes 2.
  EXPECT_EQ(p.Flower(), 2);
  EXPECT_EQ(p.GetStageClearCount(3), 2);
  EXPECT_EQ(p.GetWorldPetLv(kPet1), 3);
  EXPECT_EQ(p.GetWorldPetLv(kPet2), 1);
  EXPECT_EQ(p.GetWorldPetAtk(kPet1), 7);
  EXPECT_EQ(p.GetWorldPetSpeed(kPet1), 2.5f);
  EXPECT_EQ(p.GetPetNum(kPet1), 4);
  EXPECT_EQ(p.GetWorldPetCount(1), 6);
  EXPECT_EQ(p.GetWorldZombieCount(1), 9);
  EXPECT_EQ(p.GetWorldZombieCount(2), 0);
  EXPECT_EQ(p.GetWorldPetExp(kPet2), 12.75f);
  EXPECT_EQ(p.GetClearZombieCount(1), 14);
  EXPECT_EQ(p.GetPetAddStar(1), 35);
  EXPECT_TRUE(p.GetDiePetID(kPet2));
  EXPECT_EQ(p.GetPetHp(kPet1), 80);
  EXPECT_EQ(p.GetZombieHp(kZombie1), 45);
  EXPECT_EQ(p.GetState(kPet1), 2);
  EXPECT_EQ(p.GetInfect(kPet2), 30.5f);
  EXPECT_EQ(p.GetUpgradeAtk(kPet1), 9);
  EXPECT_EQ(p.GetUpgradeSpeed(kPet1), 12);
  EXPECT_TRUE(p.GetWorldClear("1"));
  EXPECT_TRUE(p.GetWorldOpen("1"));
  EXPECT_FALSE(p.GetWorldOpen("2"));
  EXPECT_EQ(p.GetZMaxCount(1), 5);
  EXPECT_TRUE(p.GetDieZombieID(kZombie1));
  EXPECT_EQ(p.GetPetBattleX(kPet1), -120.5f);
  EXPECT_EQ(p.GetPetBattleY(kPet1), 64.0f);
  EXPECT_EQ(p.GetZombieBattleX(kZombie1), 0.25f);
  EXPECT_EQ(p.GetZombieBattleY(kZombie1), -3.0f);
  EXPECT_EQ(p.GetPetInfectX(kPet2), 10.0f);
  EXPECT_EQ(p.GetPetInfectY(kPet2), -7.5f);
  EXPECT_EQ(p.GetWorldInTime(1), "2026-01-01 08:30:00");
  EXPECT_EQ(p.GetWorldInTime(2), "1/5/2026 9:03:07 PM") << "a culture text with spaces";
  EXPECT_EQ(p.GetWorldInTime(3), "") << "an empty in-time is an entry like any other";
  // World 4 has no entry and gives nullopt, while world 3 has an empty one. Callers can tell
  // "never entered" from "entered with no time" only by this difference.
  EXPECT_EQ(p.GetWorldInTime(4), std::nullopt);

  // What was loaded is written back unchanged, the facts without a setter included.
  p.playStageIndex(17);
  ASSERT_TRUE(p.Save(false));
  ExpectStored(kFilledStore);
}

TEST_F(PWorldMapManagerStoreTest, MissingFactsGiveTheirDefaults) {
  PWorldMapManager& p = FreshProgress();
  const std::string pet = PWorldMapManager::PetID(1, 1);
  const std::string zombie = PWorldMapManager::ZombieID(1, 1);
  // Absence is not always zero: speed falls back to 100, the counts per world to -1, and state and
  // both upgrade values to 6. A caller that treats 0 as "nothing stored" would be wrong for these.
  EXPECT_EQ(p.GetWorldPetSpeed(pet), 100.0f);
  EXPECT_EQ(p.GetWorldPetCount(1), -1);
  EXPECT_EQ(p.GetWorldZombieCount(1), -1);
  EXPECT_EQ(p.GetClearZombieCount(1), -1);
  EXPECT_EQ(p.GetZMaxCount(1), -1);
  EXPECT_EQ(p.GetPetAddStar(1), 0);
  EXPECT_EQ(p.GetState(pet), 6);
  EXPECT_EQ(p.GetUpgradeAtk(pet), 6);
  EXPECT_EQ(p.GetUpgradeSpeed(pet), 6);
  EXPECT_EQ(p.GetWorldPetLv(pet), 0);
  EXPECT_EQ(p.GetPetHp(pet), 0);
  EXPECT_EQ(p.GetZombieHp(zombie), 0);
  EXPECT_EQ(p.GetInfect(pet), 0.0f);
  EXPECT_FALSE(p.GetDiePetID(pet));
  EXPECT_FALSE(p.GetDieZombieID(zombie));
  EXPECT_FALSE(p.GetWorldOpen("1"));
  EXPECT_FALSE(p.GetWorldClear("1"));
  EXPECT_EQ(p.GetWorldInTime(1), std::nullopt);
  EXPECT_EQ(p.GetStageClearCount(1), 0);
  // The getters must not insert an entry for an id they do not find, or a mere look at the map
  // would lead to a save.
  EXPECT_FALSE(p.changed) << "reading creates nothing";
}

TEST_F(PWorldMapManagerStoreTest, SavingWithoutAChangeWritesNothing) {
  PWorldMapManager& p = FreshProgress();
  // A new manager holds valid defaults, such as world 1, but they do not count as a change, so its
  // keys stay absent.
  EXPECT_FALSE(p.Save(false));
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_m_nWorldmapID", "(absent)"), "(absent)");

  p.SetPetHp(kPet1, 10);
  ASSERT_TRUE(p.Save(false));
  // Puts a marker in the store behind the manager's back. A second write would replace it with
  // "Pet101@10", so the marker's survival proves that nothing was written.
  GCryptPlayerPrefs::SetString("tkw_user_m_PetHp", "edited");
  EXPECT_FALSE(p.Save(false));
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_user_m_PetHp", ""), "edited");
}

TEST_F(PWorldMapManagerStoreTest, LoadingReplacesWhatTheStoreHeldInMemory) {
  PWorldMapManager& p = FreshProgress();
  p.UpdateStageClearGrade(8, 3);
  p.SetPetHp(kPet1, 10);
  EXPECT_EQ(p.Flower(), 1);
  // Two three-star grades, neither of them for stage 8. With one flower already in memory, a load
  // that added to the old count would end at 3 instead of 2.
  GCryptPlayerPrefs::SetString("tkw_usr_m_hashClearGrade", "2@3 3@3");

  p.Load(false);
  EXPECT_EQ(p.GetStageClearGrade(8), 0);
  EXPECT_EQ(p.GetPetHp(kPet1), 0);
  EXPECT_EQ(p.Flower(), 2) << "the three-star count follows the loaded grades";
  EXPECT_FALSE(p.changed);
}

TEST_F(PWorldMapManagerStoreTest, CloudLoadingAndSavingAreSwitchedOff) {
  PWorldMapManager& p = FreshProgress();
  p.nowStageIndex(12);
  // Setting the frontier raised the flag, so it is cleared here; when it is up again after
  // Save(true), the cloud save itself raised it.
  p.changed = false;
  EXPECT_TRUE(p.Save(true));
  EXPECT_TRUE(p.changed);
  // A cloud save does not fall back to a local one: frontier 12 stays in memory and its key is
  // still absent.
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_m_nNowStagetIndex", "(absent)"), "(absent)");
  p.Load(true);
  EXPECT_EQ(p.nowStageIndex(), 12) << "nothing comes from the cloud, nothing is lost";
}

TEST_F(PWorldMapManagerStoreTest, HostileStoredNumbersLoadWithinTheirRangesWithOneLogLineEach) {
  using Read = std::function<double(const PWorldMapManager&)>;
  struct Case {
    const char* key;
    const char* stored;
    Read read;
    double loaded;
  };
  // The readers return double so that whole and fractional facts share one table; the values
  // expected here are small enough to convert exactly.
  const Read frontier = [](const PWorldMapManager& p) { return p.nowStageIndex(); };
  const Read world = [](const PWorldMapManager& p) { return p.worldMapID(); };
  const Read flowers = [](const PWorldMapManager& p) { return p.Flower(); };
  const Read grade2 = [](const PWorldMapManager& p) { return p.GetStageClearGrade(2); };
  // Two outcomes occur. Some values move to the nearest bound: frontier 5000 becomes 371, grade 7
  // becomes 3, pet number 9 becomes 5, and a negative speed becomes 0 rather than the default 100.
  // Others give way to a default: world 99 becomes 1 and state 42 becomes 6. An entry under a
  // world or stage that does not exist is ignored, so "0@4" reads as -1.
  const std::vector<Case> cases = {
      {"tkw_usr_m_nNowStagetIndex", "-5", frontier, 0},
      {"tkw_usr_m_nNowStagetIndex", "5000", frontier, 371},  // the last stage
      {"tkw_usr_m_nNowStagetIndex", "1e30", frontier, 0},
      {"tkw_usr_m_nWorldmapID", "0", world, 1},
      {"tkw_usr_m_nWorldmapID", "-3", world, 1},
      {"tkw_usr_m_nWorldmapID", "99", world, 1},  // no such world: the first one
      {"tkw_usr_m_hashClearGrade", "1@3 2@7", grade2, 3},
      {"tkw_usr_m_hashClearGrade", "1@3 2@-1", grade2, 0},
      // Grades under stage ids that do not exist would count as flowers.
      {"tkw_usr_m_hashClearGrade", "1@3 0@3 373@3 -4@3", flowers, 1},
      {"tkw_usr_m_hashClearCount", "3@-2",
       [](const PWorldMapManager& p) { return p.GetStageClearCount(3); }, 0},
      {"tkw_user_m_WolrdPetLv", "Pet101@-4",
       [](const PWorldMapManager& p) { return p.GetWorldPetLv("Pet101"); }, 0},
      {"tkw_user_m_WorldPetAtk", "Pet101@-1",
       [](const PWorldMapManager& p) { return p.GetWorldPetAtk("Pet101"); }, 0},
      {"tkw_user_m_WorldPetSpeed", "Pet101@-2.5",
       [](const PWorldMapManager& p) { return p.GetWorldPetSpeed("Pet101"); }, 0},
      {"tkw_user_m_PetNum", "Pet101@9",
       [](const PWorldMapManager& p) { return p.GetPetNum("Pet101"); }, 5},
      {"tkw_user_m_WorldPetCount", "1@-9",
       [](const PWorldMapManager& p) { return p.GetWorldPetCount(1); }, -1},
      {"tkw_user_m_WorldZombieCount", "0@4",
       [](const PWorldMapManager& p) { return p.GetWorldZombieCount(0); }, -1},
      {"tkw_user_m_WorldPetExp", "Pet101@NaN",
       [](const PWorldMapManager& p) { return p.GetWorldPetExp("Pet101"); }, 0},
      {"tkw_user_m_ClearZombieCount", "2@-7",
       [](const PWorldMapManager& p) { return p.GetClearZombieCount(2); }, -1},
      {"tkw_user_m_ZombieHp", "Zombie101@-30",
       [](const PWorldMapManager& p) { return p.GetZombieHp("Zombie101"); }, 0},
      {"tkw_user_m_State", "Pet101@42",
       [](const PWorldMapManager& p) { return p.GetState("Pet101"); }, 6},
      {"tkw_user_m_Infect", "Pet101@-3",
       [](const PWorldMapManager& p) { return p.GetInfect("Pet101"); }, 0},
      {"tkw_user_m_UpgradeAtk", "Pet101@-6",
       [](const PWorldMapManager& p) { return p.GetUpgradeAtk("Pet101"); }, 0},
      {"tkw_user_m_UpgradeSpeed", "Pet101@-6",
       [](const PWorldMapManager& p) { return p.GetUpgradeSpeed("Pet101"); }, 0},
      {"tkw_user_m_ZMaxCount", "1@-2", [](const PWorldMapManager& p) { return p.GetZMaxCount(1); },
       -1},
      {"tkw_user_m_PetBattleX", "Pet101@Infinity",
       [](const PWorldMapManager& p) { return p.GetPetBattleX("Pet101"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
    // Without this the manager of the previous case would live on into this one.
    DropManager<PWorldMapManager>();
    GCryptPlayerPrefs::SetString(c.key, c.stored);
    // Has to exist before FreshProgress(), since the log line is written while the store is being
    // loaded.
    platform::DebugLogCapture log;
    PWorldMapManager& p = FreshProgress();
    EXPECT_EQ(c.read(p), c.loaded);
    // One line per key, not per bad entry: the flower case has three bad stage ids and still logs
    // once. It is an assertion because front() on the next line needs a line to be there.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find(c.key), std::string::npos) << log.lines().front();
    // Takes this case's text out of the store, so that the next load does not log it again and
    // spoil the count of one.
    GCryptPlayerPrefs::SetString(c.key, "");
  }
}

// The last blow takes a zombie below zero; it is kept with no HP left, which the next start reads
// as it stands.
TEST_F(PWorldMapManagerStoreTest, ABeatenZombieIsStoredWithNoHpLeft) {
  PWorldMapManager& p = FreshProgress();
  // The setter itself stops at 0, so the -12 reaches neither the getter nor the store.
  p.SetZombieHp(kZombie1, -12);
  EXPECT_EQ(p.GetZombieHp(kZombie1), 0);
  ASSERT_TRUE(p.Save(false));
  // Starts after the save, so it records only what loading says. A stored negative number would be
  // corrected with a log line, as "Zombie101@-30" is in the table above; a stored 0 is within
  // range and passes silently.
  platform::DebugLogCapture log;
  FreshProgress();
  EXPECT_EQ(p.GetZombieHp(kZombie1), 0);
  // front() is evaluated only when the expectation fails, that is, when there is a line to show,
  // so the empty log does no harm here.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(PWorldMapManagerStoreTest, AFrontierOutOfRangeNeverKeepsThePlayerFromPlaying) {
  // The bad value is in place before the manager loads. It is corrected to index 0, which Init()
  // shows as "Level 1" and OnStartLv() then plays as stage id 1.
  GCryptPlayerPrefs::SetInt("tkw_usr_m_nNowStagetIndex", -5);
  PWorldMapManager& p = FreshProgress();
  platform::Label& caption = AddPlayButtonCaption();
  p.Init();
  EXPECT_EQ(caption.text(), "Level 1");
  p.OnStartLv();
  EXPECT_EQ(p.playStageIndex(), 0);
  EXPECT_EQ(p.GetStageID(p.playStageIndex()), 1) << "a stage whose level file exists";
}

}  // namespace
