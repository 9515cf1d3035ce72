/*
 * Checks how battle zone messages are sorted into win and lose lists, in which language, and how
 * they are drawn. The same text is parsed directly in one test and read through the table manager
 * in others; the manager parses on first use, so a language must be set before tables() is first
 * asked for the messages.
 */
#include "data/PBattleZoneMessageCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvTablesFixture.h"

namespace {

// Results 1 and 2 both count as wins and 0 as a loss, so the win list takes the first and third
// rows and the lose list the second.
const std::string kMessages =
    "result,desc,descEn,descJp,descCn,descBr,descThai,descGerman,descFrench\n"
    "1,kr-win,en-win,jp-win,cn-win,br-win,th-win,de-win,fr-win\n"
    "0,kr-lose,en-lose,jp-lose,cn-lose,br-lose,th-lose,de-lose,fr-lose\n"
    "2,kr-win2,en-win2,jp-win2,cn-win2,br-win2,th-win2,de-win2,fr-win2\n";

class PBattleZoneMessageCsvTest : public CsvTablesFixture {
 protected:
  PBattleZoneMessageCsvTest() { WriteTable("Csv/BattlezoneMessage", kMessages); }
};

struct LanguageCase {
  const char* language;
  const char* prefix;
};

TEST_F(PBattleZoneMessageCsvTest, EachRowKeepsTheTextOfTheLanguageCurrentAtParseTime) {
  const LanguageCase cases[] = {
      {"Korean", "kr"},     {"English", "en"}, {"Japanese", "jp"}, {"Chinese", "cn"},
      {"Portuguese", "br"}, {"Thai", "th"},    {"German", "de"},   {"French", "fr"},
  };
  for (const LanguageCase& c : cases) {
    SetLanguage(c.language);
    PBattleZoneMessageCsv messages;
    messages.LoadString(kMessages);
    const std::string p = c.prefix;
    EXPECT_EQ(messages.listWin, (std::vector<std::string>{p + "-win", p + "-win2"})) << p;
    EXPECT_EQ(messages.listLose, std::vector<std::string>{p + "-lose"}) << p;
  }
}

TEST_F(PBattleZoneMessageCsvTest, ALanguageWithoutAColumnOfItsOwnReadsTheEnglishOne) {
  EXPECT_EQ(PBattleZoneMessageCsv::TextColumn("Spanish"), "descEn");
  EXPECT_EQ(PBattleZoneMessageCsv::TextColumn(""), "descEn");
  // Names match by exact case, so this one falls back to English.
  EXPECT_EQ(PBattleZoneMessageCsv::TextColumn("thai"), "descEn");
  EXPECT_EQ(PBattleZoneMessageCsv::TextColumn("Thai"), "descThai");
}

TEST_F(PBattleZoneMessageCsvTest, ALaterChangeOfLanguageKeepsTheMessagesAsParsed) {
  SetLanguage("Thai");
  PBattleZoneMessageCsv& messages = tables().csvBattlezoneMsg();
  SetLanguage("German");
  EXPECT_EQ(tables().csvBattlezoneMsg().listWin, (std::vector<std::string>{"th-win", "th-win2"}));
  EXPECT_EQ(messages.GetRandomMsg(false, 0), "th-lose");
}

TEST_F(PBattleZoneMessageCsvTest, MessageIndexesStayInsideTheirList) {
  PBattleZoneMessageCsv& messages = tables().csvBattlezoneMsg();
  // The drawn index varies, so the loop checks its range: two wins give 0 or 1, one loss gives
  // only 0.
  for (int draw = 0; draw < 50; ++draw) {
    const int win = messages.GetRandomMsgSeq(true);
    EXPECT_TRUE(win == 0 || win == 1) << win;
    EXPECT_EQ(messages.GetRandomMsgSeq(false), 0);
  }
  EXPECT_EQ(messages.GetRandomMsg(true, 1), "en-win2");
  EXPECT_EQ(messages.GetRandomMsg(true, 2), "");
  EXPECT_EQ(messages.GetRandomMsg(false, 1), "");
  EXPECT_EQ(messages.GetRandomMsg(true, -1), "");

  PBattleZoneMessageCsv empty;
  // An empty list still gives index 0, which lies outside it; GetRandomMsg must accept that index
  // and return an empty text.
  EXPECT_EQ(empty.GetRandomMsgSeq(true), 0);
  EXPECT_EQ(empty.GetRandomMsg(true, empty.GetRandomMsgSeq(true)), "");
}

}  // namespace
