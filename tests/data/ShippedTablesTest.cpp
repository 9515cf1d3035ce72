// The tables shipped under resources/Csv, each read through its own reader, held against what the
// game needs of them: the columns its reader reads, the chances that add up, the items they name,
// the fixed rows other features borrow, and the keys that run without gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "platform/TextSplit.h"
#include "support/EngineFixture.h"

namespace {

// A shipped table as plain text rows, to see what the readers do not keep.
struct RawTable {
  // Trimmed by Raw, because the parser keeps header cells as split and they are compared with
  // exact column names.
  std::vector<std::string> header;
  // Cells by column name. A short row lacks its last columns and surplus cells are dropped, so the
  // true width of a row can't be told from here.
  std::vector<GCSVParser::Row> rows;
  std::vector<std::size_t> cellCounts;  // per row, as split
};

class ShippedTablesTest : public testing_support::EngineFixture {
 protected:
  // Load reads one table per call and gives true while it had one to try, so the empty loop runs
  // through the whole registry. A table that is not found uses up its call as well, so the loop
  // still ends and the tests can report it.
  ShippedTablesTest() {
    while (tables().csv().Load()) {
    }
  }

  PCsvManager& tables() { return PCsvManager::Inst(); }

  // Reads the same text in two ways: through GCSVParser for named cells, and by a plain split for
  // the number of cells in a row. A missing file records a failure and gives an empty RawTable, so
  // a caller looping over the tables goes on to the next one.
  RawTable Raw(std::string_view path) {
    RawTable raw;
    const std::optional<std::string> text = engine().resources().LoadText(path);
    if (!text) {
      ADD_FAILURE() << path << " is not shipped";
      return raw;
    }
    GCSVParser parser;
    parser.LoadString(*text);
    for (const std::string& field : parser.strFields()) {
      raw.header.push_back(Trim(field));
    }
    raw.rows = parser.listData();
    // Blank lines are passed over as the parser does, so cellCounts and rows keep the same
    // numbering. Quotes mean nothing to this split: a line such as 1,"x, y",3 counts four cells
    // here, although the parser glues it back into three.
    for (const std::string_view line : platform::Split(*text, "\n")) {
      if (!Trim(std::string(line)).empty()) {
        raw.cellCounts.push_back(platform::Split(Trim(std::string(line)), ",\t").size());
      }
    }
    // The check is needed because erasing begin() of an empty vector is undefined; a text of blank
    // lines gets here with no counts.
    if (!raw.cellCounts.empty()) {
      raw.cellCounts.erase(raw.cellCounts.begin());  // the header
    }
    return raw;
  }

  // For " ab\r" the first kept position is 1 and the last is 2, giving two characters. A text of
  // nothing but blanks has to return early, since substr would throw when started at npos.
  static std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
      return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }

  // The first entry is the reference that the quest test compares the other languages with, so it
  // has to stay in front.
  static std::vector<PQuestCsv*> Quests(PCsvManager& m) {
    return {&m.csvQuest(),   &m.csvQuestJP(), &m.csvQuestCN(), &m.csvQuestBR(),
            &m.csvQuestTH(), &m.csvQuestGR(), &m.csvQuestFR(), &m.csvQuestEN()};
  }
};

// Works in both directions: a registered name without a file shows as a reader that is not loaded,
// and a file without a registration is found by walking the folder.
TEST_F(ShippedTablesTest, EveryRegisteredTableIsShippedAndEveryShippedTableIsRegistered) {
  std::set<std::string> registered;
  for (const PCsvManager::S_Table& table : tables().Tables()) {
    registered.emplace(table.strFile);
    EXPECT_TRUE(table.csv->IsLoaded()) << table.strFile << " is not shipped";
  }
  for (const auto& entry :
       std::filesystem::directory_iterator(engine().resources().root() / "Csv")) {
    // stem() takes off the extension, which gives the form the tables are registered under, such
    // as Csv/Lab.
    const std::string path = "Csv/" + entry.path().stem().string();
    EXPECT_TRUE(registered.contains(path)) << entry.path() << " is read by no table";
  }
}

TEST_F(ShippedTablesTest, EveryHeaderHoldsEveryColumnItsReaderReadsAndEveryRowFillsTheHeader) {
  for (const PCsvManager::S_Table& table : tables().Tables()) {
    const RawTable raw = Raw(table.strFile);
    for (const PCsvColumn& column : table.csv->Columns()) {
      // The header may hold columns that the reader ignores, but not the reverse: the getters
      // would quietly give zero or empty text for an absent column.
      EXPECT_NE(std::ranges::find(raw.header, column.name), raw.header.end())
          << table.strFile << " lacks the column '" << column.name << "'";
    }
    for (std::size_t i = 0; i < raw.cellCounts.size(); ++i) {
      // Row 0 is the first filled line under the header.
      EXPECT_EQ(raw.cellCounts[i], raw.header.size())
          << table.strFile << " row " << i << " (a comma or tab inside a text, or a cell short)";
    }
  }
}

TEST_F(ShippedTablesTest, EveryLanguageTextIsFilledInEveryRow) {
  for (const PCsvManager::S_Table& table : tables().Tables()) {
    const RawTable raw = Raw(table.strFile);
    for (const PCsvColumn& column : table.csv->Columns()) {
      if (!column.IsLanguageText) {
        continue;
      }
      for (std::size_t i = 0; i < raw.rows.size(); ++i) {
        // GetItem_Str gives the empty text for an absent column as well as for an empty cell, so
        // this catches both.
        EXPECT_FALSE(GCSVParser::GetItem_Str(raw.rows[i], column.name).empty())
            << table.strFile << " row " << i << " has no '" << column.name << "'";
      }
    }
  }
}

TEST_F(ShippedTablesTest, ChanceColumnsTotalExactlyAHundred) {
  PCsvManager& m = tables();
  const std::vector<std::pair<const char*, float>> totals = {
      {"Csv/Roulette", m.csvRoulette().accRatio},
      {"Csv/DailyGift", m.csvDailyGift().accRatio},
      {"Csv/Battlezone", m.csvBattlezone().accRatio},
      {"Csv/RewardLevel", m.csvRewardLevel().accRatio},
  };
  for (const auto& [path, total] : totals) {
    // Adding up fractional chances in float can drift a little, hence the tolerance: 99.9995
    // passes, 99.99 does not.
    EXPECT_NEAR(total, 100.0f, 1e-3f) << path;
  }
}

TEST_F(ShippedTablesTest, EveryTemplateNameIsAKnownItem) {
  PCsvManager& m = tables();
  // Names are gathered together with their table first, so one loop can check them all and still
  // say where a bad one came from.
  std::vector<std::pair<std::string, std::string>> names;  // table, template name
  for (const PLab& row : m.csvLab().list) {
    names.emplace_back("Csv/Lab", row.templateName.value());
  }
  for (const PDailyGift& row : m.csvDailyGift().list) {
    names.emplace_back("Csv/DailyGift", row.templateName.value());
  }
  for (const PBattleZone& row : m.csvBattlezone().list) {
    names.emplace_back("Csv/Battlezone", row.templateName.value());
  }
  // Booster rows sit in a container keyed by type instead of a plain list, so the key is unpacked
  // and left aside.
  for (const auto& [type, row] : m.csvBooster().m_hashList) {
    names.emplace_back("Csv/Booster", row.templateName.value());
  }
  // Without this, four empty tables would pass the loop below with nothing checked.
  EXPECT_FALSE(names.empty());
  for (const auto& [path, name] : names) {
    // Total is what GetTypeByPrefabName gives for a name it doesn't know, so it stands for no
    // item.
    EXPECT_NE(PItemManager::GetTypeByPrefabName(name), PItemManager::Total)
        << path << ": '" << name << "' names no item";
  }
}

TEST_F(ShippedTablesTest, RouletteGoodsAreKnownAndTheLadderBorrowsItsFixedRows) {
  const std::vector<PRoulette>& slots = tables().csvRoulette().list;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The slot described as "꽝" is exempt, as it need not name an item.
    if (slots[i].desc.value() != "꽝") {
      EXPECT_NE(slots[i].type.value(), PItemManager::Total)
          << "slot " << i << ": '" << slots[i].desc.value() << "' names no item";
    }
  }
  // Pairs of a zero-based slot and the item it has to hold. Slots 0 and 4 are not borrowed and are
  // free to change, but moving another of the first eight rows in the shipped file breaks this.
  const std::vector<std::pair<std::size_t, int>> borrowed = {
      {1, PItemManager::Unicorn}, {2, PItemManager::Berry},  {3, PItemManager::Cross},
      {5, PItemManager::MoveInc}, {6, PItemManager::Clover}, {7, PItemManager::Bomb},
  };
  // Slot 7 is the highest one read below, so eight rows are needed; being fatal, the check keeps
  // the loop from indexing past the end.
  ASSERT_GT(slots.size(), 7u);
  for (const auto& [slot, type] : borrowed) {
    EXPECT_EQ(slots[slot].type.value(), type) << "slot " << slot;
  }
}

TEST_F(ShippedTablesTest, TheBoosterTableHasOneRowPerBooster) {
  std::vector<std::string> items;
  // Goes to the raw rows because the reader keeps its rows by type, where a repeated booster might
  // not be seen.
  for (const GCSVParser::Row& row : Raw("Csv/Booster").rows) {
    items.push_back(GCSVParser::GetItem_Str(row, "item"));
  }
  // Sorting makes the row order in the file irrelevant, while a doubled or missing booster still
  // changes the vector.
  std::ranges::sort(items);
  EXPECT_EQ(items, (std::vector<std::string>{"Booster-0", "Booster-1", "Booster-2", "Booster-3",
                                             "Booster-4", "Booster-5"}));
}

TEST_F(ShippedTablesTest, TheEightQuestTablesHoldTheSameQuestsUnderUniqueIds) {
  static const std::set<std::string> kKinds = {"Contents", "Level", "Obstacle", "Pet", "Zombie"};
  using Key = std::tuple<int, std::string, std::string, int, int, int>;
  // Reduces a quest to the fields that must agree between the languages; what is left out of the
  // key may differ.
  auto keys = [](const PQuestCsv& quests) {
    std::vector<Key> rows;
    for (const PQuest& q : quests.list) {
      rows.emplace_back(q.seq.value(), q.type.value(), q.subType.value(), q.count.value(),
                        q.clover.value(), q.lv.value());
    }
    return rows;
  };
  const std::vector<PQuestCsv*> quests = Quests(tables());
  const std::vector<Key> korean = keys(*quests.front());
  EXPECT_FALSE(korean.empty());
  std::set<int> seqs;
  for (const Key& key : korean) {
    // insert().second is false for a seq that was already there. Uniqueness is tested on the first
    // table, and the comparison below carries it over to the others.
    EXPECT_TRUE(seqs.insert(std::get<0>(key)).second) << "quest seq " << std::get<0>(key);
    EXPECT_TRUE(kKinds.contains(std::get<1>(key))) << "quest seq " << std::get<0>(key);
  }
  for (const PQuestCsv* variant : quests) {
    // Vector equality also demands the same row order and the same number of rows, not just the
    // same set of quests.
    EXPECT_EQ(keys(*variant), korean) << variant->strFile();
  }
}

TEST_F(ShippedTablesTest, WorldIdsAndActorLevelsRunFromOneWithoutGaps) {
  PCsvManager& m = tables();
  // key is a pointer to member, so one lambda serves the three row types, whose key fields have
  // different names.
  auto keys = [](const auto& list, auto key) {
    std::vector<int> values;
    for (const auto& row : list) {
      values.push_back((row.*key).value());
    }
    return values;
  };
  // oneTo(3) gives 1, 2, 3.
  auto oneTo = [](std::size_t n) {
    std::vector<int> values(n);
    std::iota(values.begin(), values.end(), 1);
    return values;
  };
  const std::vector<int> worlds = keys(m.csvWorldBattle().list, &PWorldBattle::World);
  const std::vector<int> pets = keys(m.csvPetStatCsv().list, &PPetStat::Lv);
  const std::vector<int> zombies = keys(m.csvZombieStat().list, &PZombieStat::Lv);
  // An empty list would equal oneTo(0) and pass, so emptiness is ruled out first.
  EXPECT_FALSE(worlds.empty());
  EXPECT_FALSE(pets.empty());
  EXPECT_FALSE(zombies.empty());
  // File order counts as well: ids 1, 3, 2 would fail although no number is missing.
  EXPECT_EQ(worlds, oneTo(worlds.size()));
  EXPECT_EQ(pets, oneTo(pets.size()));
  EXPECT_EQ(zombies, oneTo(zombies.size()));
}

TEST_F(ShippedTablesTest, ThePackagedVersionTableNamesABuild) {
  const PGameVersion* newest = tables().csvGameVersion().GetData();
  ASSERT_NE(newest, nullptr);
  // An absent or unreadable int cell reads as 0, so a value above 0 shows that the table really
  // gave a number.
  EXPECT_GT(newest->VersionCode.value(), 0);
}

}  // namespace
