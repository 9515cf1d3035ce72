/*
 * Checks quest rows and what is derived from them: the display text, the match on kind and
 * sub-kind, and the icon path. The fixture loads two rows in its constructor, and the tests work
 * on that list. A row keeps its message as a template in fmt, and ToString() fills in desc and
 * count each time it is called.
 */
#include "data/PQuestCsv.h"

#include <gtest/gtest.h>

#include <string>

#include "CsvTablesFixture.h"

namespace {

class PQuestCsvTest : public CsvTablesFixture {
 protected:
  // The second row has an empty desc, a numeric sub-kind and no closing newline, and must still
  // become a full row.
  PQuestCsvTest() {
    quests.LoadString(
        "seq,type,sub_type,desc,count,clover,lv,message\n"
        "7,Obstacle,Ice,Ice blocks,30,5,12,Break {0} x{1}!\n"
        "9,Pet,3,,2,1,1,Collect pets");
  }
  PQuestCsv quests;
};

TEST_F(PQuestCsvTest, RowsKeepEveryColumn) {
  ASSERT_EQ(quests.list.size(), 2u);
  const PQuest& quest = quests.list[0];
  EXPECT_EQ(quest.seq.value(), 7);
  EXPECT_EQ(quest.type.value(), "Obstacle");
  EXPECT_EQ(quest.subType.value(), "Ice");
  EXPECT_EQ(quest.desc.value(), "Ice blocks");
  EXPECT_EQ(quest.count.value(), 30);
  EXPECT_EQ(quest.clover.value(), 5);
  EXPECT_EQ(quest.lv.value(), 12);
  EXPECT_EQ(quest.fmt, "Break {0} x{1}!");
  EXPECT_EQ(quests.Get(1), &quests.list[1]);
  EXPECT_EQ(quests.Get(2), nullptr);
  EXPECT_EQ(quests.Get(-1), nullptr);
}

struct FormatCase {
  const char* fmt;
  const char* text;
};

TEST_F(PQuestCsvTest, TheTextPutsDescAndCountIntoTheirPlaceholdersAndLeavesTheRestAsWritten) {
  // Placeholders may repeat and come in any order. Unknown ones such as {2} or {x}, and braces
  // that never close, are copied through unchanged.
  const FormatCase cases[] = {
      {"Break {0} x{1}!", "Break Ice blocks x30!"},
      {"{1} of {0}, {1} again", "30 of Ice blocks, 30 again"},
      {"Collect pets", "Collect pets"},
      {"{2} {x} { {0", "{2} {x} { {0"},
      {"}{0}{", "}Ice blocks{"},
      {"", ""},
  };
  // Only fmt is replaced per case, so {0} stays "Ice blocks" and {1} stays 30 throughout.
  PQuest& quest = quests.list[0];
  for (const FormatCase& c : cases) {
    quest.fmt = c.fmt;
    EXPECT_EQ(quest.ToString(), c.text) << c.fmt;
  }
}

TEST_F(PQuestCsvTest, IsEqualComparesKindAndSubKindExactly) {
  // A difference in case, a trailing space, swapped arguments or an empty sub-kind is enough to
  // fail the match.
  const PQuest& quest = quests.list[0];
  EXPECT_TRUE(quest.IsEqual("Obstacle", "Ice"));
  EXPECT_FALSE(quest.IsEqual("obstacle", "Ice"));
  EXPECT_FALSE(quest.IsEqual("Obstacle", "Ice "));
  EXPECT_FALSE(quest.IsEqual("Ice", "Obstacle"));
  EXPECT_FALSE(quest.IsEqual("Obstacle", ""));
}

TEST_F(PQuestCsvTest, TheIconPathNamesKindAndSubKind) {
  EXPECT_EQ(quests.list[0].GetPrefabName(), "Prefabs/Quest Icon/QuestIcon (Obstacle)-Ice");
  // The sub-kind is kept as text, so the 3 enters the path just as it stands in the table.
  EXPECT_EQ(quests.list[1].GetPrefabName(), "Prefabs/Quest Icon/QuestIcon (Pet)-3");
}

}  // namespace
