/*
 * Checks the text form of saved records: fields joined by ampersands, written in a chain and read
 * back by position. A bad number, flag or time falls back to a default, whereas a wrong number of
 * fields or an unknown enumeration text makes the whole record unreadable. Collections of records
 * are stored as JSON lists or objects of such texts, and loading them drops the bad entries one by
 * one.
 */
#include "meta/PRecordText.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/DebugLog.h"

namespace {

// The pairs serve both directions: the writer looks up the text of a number, the reader the number
// of a text.
constexpr std::array<PRecordText::Member, 2> kColours = {{{"Red", 1}, {"Blue", 2}}};

// 2 is written as its member text "Blue"; 9 has no member and is written as the plain number.
TEST(PRecordTextTest, FieldsAreJoinedByAmpersandsInTheirOrder) {
  const std::string text = PRecordText::Writer()
                               .Int(-7)
                               .Bool(true)
                               .Bool(false)
                               .Enum(2, kColours)
                               .Enum(9, kColours)
                               .Time(platform::DateTime::FromFields(2026, 1, 5, 21, 3, 7))
                               .text();
  EXPECT_EQ(text, "-7&True&False&Blue&9&2026-01-05 21:03:07");
}

TEST(PRecordTextTest, FieldsReadBackByPositionLeniently) {
  struct Case {
    const char* text;
    bool whole;
    int number;
    bool flag;
    int colour;
    const char* time;
  };
  const Case cases[] = {
      {"12&True&Red&2026-01-05 21:03:07", true, 12, true, 1, "2026-01-05 21:03:07"},
      {"12&true&2&1/5/2026 9:03:07 PM", true, 12, true, 2, "2026-01-05 21:03:07"},
      // A number or flag that does not parse reads as 0 or false, a time as the zero date.
      {"x&yes&Blue&soon", true, 0, false, 2, "1970-01-01 00:00:00"},
      {"&&7&", true, 0, false, 7, "1970-01-01 00:00:00"},
      // The record is unreadable with a field missing, an enumeration text that is neither a
      // member nor a number, or a field left over.
      {"12&True&Red", false, 12, true, 1, "1970-01-01 00:00:00"},
      {"12&True&Green&2026-01-05 21:03:07", false, 12, true, 0, "2026-01-05 21:03:07"},
      {"12&True&Red&2026-01-05 21:03:07&4", false, 12, true, 1, "2026-01-05 21:03:07"},
      {"", false, 0, false, 0, "1970-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each read takes the next field, so the calls must follow the order of the record. IsWhole()
    // comes last because a left-over field, such as the "4" of the fifth part, shows only after
    // the four reads.
    PRecordText::Reader reader(c.text);
    EXPECT_EQ(reader.Int(), c.number);
    EXPECT_EQ(reader.Bool(), c.flag);
    EXPECT_EQ(reader.Enum(kColours), c.colour);
    EXPECT_EQ(reader.Time().ToInvariantString(), c.time);
    EXPECT_EQ(reader.IsWhole(), c.whole);
  }
}

TEST(PRecordTextTest, ListsAndKeyedCollectionsAreJsonOfRecordTexts) {
  const std::map<int, int> records = {{3, 30}, {12, 120}};
  const auto encode = [](const std::pair<const int, int>& r) {
    return PRecordText::Writer().Int(r.first).Int(r.second).text();
  };
  const GCryptPlayerPrefs::List list = PRecordText::ToList(records, encode);
  EXPECT_EQ(GCryptPlayerPrefs::Value(list).dump(), R"(["3&30","12&120"])");
  // The keys keep the order of the map's numbers, 3 before 12; sorted as texts, "12" would come
  // first.
  const GCryptPlayerPrefs::Dictionary keyed = PRecordText::ToKeyed(
      records, [](const std::pair<const int, int>& r) { return r.first; }, encode);
  EXPECT_EQ(GCryptPlayerPrefs::Value(keyed).dump(), R"({"3":"3&30","12":"12&120"})");

  EXPECT_EQ(PRecordText::Texts(list, "test"), (std::vector<std::string>{"3&30", "12&120"}));
  EXPECT_EQ(PRecordText::Texts(keyed, "test"), (std::vector<std::string>{"3&30", "12&120"}));
  // A collection that was never stored reads as an empty one.
  EXPECT_TRUE(PRecordText::Texts(std::optional<GCryptPlayerPrefs::List>(), "test").empty());
}

TEST(PRecordTextTest, EntriesThatCannotBeReadAreDroppedWithALogLineAndTheRestIsKept) {
  platform::DebugLogCapture log;
  GCryptPlayerPrefs::Dictionary keyed;
  keyed["1"] = "1&Red";
  keyed["2"] = 5;  // no record text
  keyed["3"] = "3&Green";
  keyed["4"] = "4&Blue";
  const std::vector<std::string> texts = PRecordText::Texts(keyed, "paint box");
  ASSERT_EQ(texts, (std::vector<std::string>{"1&Red", "3&Green", "4&Blue"}));
  const auto decode = [](std::string_view text) -> std::optional<std::pair<int, int>> {
    PRecordText::Reader reader(text);
    // Braces evaluate their elements from left to right, so the number is read before the colour.
    // As arguments of a function call the two reads would have no fixed order.
    std::pair<int, int> record{reader.Int(), reader.Enum(kColours)};
    return reader.IsWhole() ? std::optional(record) : std::nullopt;
  };
  const auto records = PRecordText::Records<std::pair<int, int>>(texts, decode, "paint box");
  EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{1, 1}, {4, 2}}));
  // One line for each dropped entry: Texts() drops the 5 under "2", and Records() drops "3&Green",
  // whose colour is neither a member nor a number.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("paint box"));
  EXPECT_TRUE(log.Contains("3&Green"));
}

}  // namespace
