/*
 * Checks the texts that PCommon writes for lists and dictionaries, and what it makes of texts it
 * reads back. IntList wraps plain numbers as input, and the Plain overloads unwrap the results
 * into vectors, so a comparison covers the order of the entries as well as their values. Writer
 * tests compare with literal texts, while reader tests also pass in texts that the writers do not
 * produce. The time dictionaries have readers and writers of their own, because their values may
 * contain spaces.
 */
#include "framework/PCommon.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/GameRandom.h"

namespace {

class PCommonTest : public ::testing::Test {
 protected:
  // Reseeds the shared generator before each test, so what a test draws does not depend on the
  // tests that ran before it.
  void SetUp() override { platform::GameRandom().Seed(104); }
};

std::vector<GCryptValue<int>> IntList(std::initializer_list<int> values) {
  std::vector<GCryptValue<int>> list;
  for (int value : values) {
    list.emplace_back(value);
  }
  return list;
}

std::vector<int> Plain(const std::vector<GCryptValue<int>>& list) {
  std::vector<int> values;
  for (const GCryptValue<int>& value : list) {
    values.push_back(value.value());
  }
  return values;
}

template <typename Key, typename T>
std::vector<std::pair<Key, T>> Plain(const GDictionary<Key, GCryptValue<T>>& dic) {
  std::vector<std::pair<Key, T>> entries;
  for (const auto& [key, value] : dic) {
    entries.emplace_back(key, value.value());
  }
  return entries;
}

TEST_F(PCommonTest, AtListTexts) {
  EXPECT_EQ(PCommon::List2String(IntList({3, 0, 12})), "3@0@12");
  EXPECT_EQ(PCommon::List2String(IntList({-5})), "-5");
  EXPECT_EQ(PCommon::List2String({}), "");

  // A piece that is no number still takes its place as 0, so later values keep their index:
  // "1@x@2" gives 1, 0, 2. The empty piece after the last "@" counts as well, so "7@" gives 7, 0,
  // yet a wholly empty text gives no element.
  const struct {
    std::string_view text;
    std::vector<int> values;
  } cases[] = {
      {"3@0@12", {3, 0, 12}}, {"", {}},       {"-5", {-5}}, {"1@x@2", {1, 0, 2}},
      {"1@@2", {1, 0, 2}},    {"7@", {7, 0}},
  };
  for (const auto& c : cases) {
    std::vector<GCryptValue<int>> list = IntList({9, 9});  // cleared first
    PCommon::String2List(list, c.text);
    EXPECT_EQ(Plain(list), c.values) << c.text;
  }
}

TEST_F(PCommonTest, PairListTextsKeepInsertionOrder) {
  GDictionary<int, GCryptValue<bool>> flags;
  flags.emplace(5, GCryptValue<bool>(true));
  flags.emplace(2, GCryptValue<bool>(false));
  // Key 5 was added before key 2, so a container that sorts its keys would fail here.
  EXPECT_EQ(PCommon::Dic2String(flags), "5@True 2@False");
  GDictionary<int, GCryptValue<bool>> flagsBack;
  PCommon::String2Dic(flagsBack, "5@True 2@False");
  EXPECT_EQ(Plain(flagsBack), (std::vector<std::pair<int, bool>>{{5, true}, {2, false}}));

  GDictionary<int, GCryptValue<int>> grades;
  grades.emplace(10, GCryptValue<int>(3));
  grades.emplace(-1, GCryptValue<int>(-2));
  EXPECT_EQ(PCommon::Dic2String(grades), "10@3 -1@-2");

  GDictionary<std::string, GCryptValue<float>> stats;
  stats.emplace("speed", GCryptValue<float>(1.5f));
  stats.emplace("rate", GCryptValue<float>(0.00001f));
  EXPECT_EQ(PCommon::Dic2String(stats), "speed@1.5 rate@1E-05");

  GDictionary<std::string, GCryptValue<int>> empty;
  EXPECT_EQ(PCommon::Dic2String(empty), "");
}

TEST_F(PCommonTest, PairListReadingSkipsWhatTheWriterNeverMakes) {
  GDictionary<std::string, GCryptValue<int>> counts;
  counts.emplace("old", GCryptValue<int>(1));
  // "noAt" is dropped, "b@x" is kept with 0, and the second "a" loses to the first, so a stays 1.
  // The double space adds no entry, and "old" is gone because reading clears the dictionary.
  PCommon::String2Dic(counts, "a@1 noAt b@x a@9  c@3");
  EXPECT_EQ(Plain(counts),
            (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 0}, {"c", 3}}));

  GDictionary<std::string, GCryptValue<bool>> tutorials;
  // The case of "true" does not matter, but "1" is not taken as true.
  PCommon::String2Dic(tutorials, "map1@TRUE map2@1 map3@False");
  EXPECT_EQ(Plain(tutorials), (std::vector<std::pair<std::string, bool>>{
                                  {"map1", true}, {"map2", false}, {"map3", false}}));

  GDictionary<std::string, GCryptValue<float>> stats;
  PCommon::String2Dic(stats, "speed@1,5 rate@1E-05");  // "," from a texts of another culture
  EXPECT_EQ(Plain(stats),
            (std::vector<std::pair<std::string, float>>{{"speed", 1.5f}, {"rate", 0.00001f}}));

  GDictionary<int, GCryptValue<int>> grades;
  PCommon::String2Dic(grades, "");
  EXPECT_TRUE(grades.empty());
  // A key that is no number becomes 0 here, whereas stTime2Dic stops at such a key.
  PCommon::String2Dic(grades, "x@4");
  EXPECT_EQ(Plain(grades), (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST_F(PCommonTest, TimeTextDictionariesKeepTheSpacesOfTheirValues) {
  GDictionary<int, std::string> times;
  times.emplace(1, "2026-01-05 21:03:07");
  times.emplace(2, "");
  times.emplace(13, "2026-02-01 00:00:00");
  const std::string text = PCommon::Dic2tmString(times);
  EXPECT_EQ(text, "1@2026-01-05 21:03:07 2@ 13@2026-02-01 00:00:00");

  GDictionary<int, std::string> back{{99, "stale"}};
  // Each stamp holds a space itself, so the next key can only be what follows the last space
  // before the next "@".
  PCommon::stTime2Dic(back, text);
  EXPECT_EQ(back, times);

  PCommon::stTime2Dic(back, "4@1/5/2026 9:03:07 PM");
  EXPECT_EQ(back, (GDictionary<int, std::string>{{4, "1/5/2026 9:03:07 PM"}}));
}

TEST_F(PCommonTest, ADamagedTimeTextKeepsTheEntriesBeforeTheDamage) {
  const struct {
    std::string_view text;
    GDictionary<int, std::string> entries;
  } cases[] = {
      {"", {}},
      {"no-at-sign", {}},
      {"x@2026-01-05 10:00:00", {}},              // first key no number
      {"1@a 2@b@c", {{1, "a"}}},                  // "b" leaves no next key
      {"1@a 2@b x@c 3@d", {{1, "a"}, {2, "b"}}},  // key "x" stops reading
      {"1@a 1@b", {{1, "a"}}},                    // a repeated key is skipped
      {"1@@", {}},                                // "" has no room for a key
  };
  for (const auto& c : cases) {
    // The stale entry shows that the dictionary is cleared even when the text yields nothing.
    GDictionary<int, std::string> dic{{99, "stale"}};
    PCommon::stTime2Dic(dic, c.text);
    EXPECT_EQ(dic, c.entries) << c.text;
  }
}

}  // namespace
