/*
 * Checks how a text is found by key and language, from splitting the CSV table to the label that
 * shows the result. The fixture loads a small table before each of its tests; SetLanguage then
 * picks the column that Get reads, with fallbacks for empty cells. Further tests cover the
 * starting language, the shipped table, locale codes and the CSV reader by itself.
 */
#include <gtest/gtest.h>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/DeviceLanguage.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "support/EngineFixture.h"

using platform::CsvReader;
using platform::Localization;

namespace {

// The empty cells drive the fallback cases: Hello has no French text, and Only_ko has neither
// German nor English. The last row puts a comma, doubled quotes and a line feed inside quoted
// cells.
constexpr const char* kTable =
    "KEY,Korean,English,Japanese,Chinese,Portuguese,Thai,German,French\n"
    "Hello,annyeong,Hello,,,,,Hallo,\n"
    "Only_ko,hanguk,,,,,,,\n"
    "\"Quoted, key\",,\"Say \"\"hi\"\", then\nwave\",,,,,,\n";

class LocalizationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override { texts().Load(kTable); }
  Localization& texts() { return engine().localization(); }
};

// Korean is no fallback: Only_ko in German comes back as the key although a Korean text exists.
TEST_F(LocalizationTest, TextsComeInTheLanguageElseInEnglishElseAsTheKey) {
  struct Case {
    const char* language;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"German", "Hello", "Hallo"},     {"Korean", "Hello", "annyeong"},
      {"French", "Hello", "Hello"},     {"English", "Quoted, key", "Say \"hi\", then\nwave"},
      {"German", "Only_ko", "Only_ko"}, {"German", "Missing_key", "Missing_key"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(texts().SetLanguage(c.language));
    EXPECT_EQ(texts().Get(c.key), c.text) << c.language << " " << c.key;
  }
  platform::DebugLogCapture log;
  texts().Get("Missing_key");
  EXPECT_TRUE(log.Contains("no text for key Missing_key"));
}

TEST_F(LocalizationTest, TheLanguageStartsAsTheDevicesWhenTheGameHasIt) {
  const platform::Resources& resources = engine().resources();
  EXPECT_EQ(Localization(resources, "Japanese").language(), "Japanese");
  EXPECT_EQ(Localization(resources, "Spanish").language(), "English");
  EXPECT_EQ(texts().language(), "English") << "the fixture's device speaks English";

  platform::DebugLogCapture log;
  // An unknown language is refused and logged, and the current one stays in force.
  EXPECT_FALSE(texts().SetLanguage("Klingon"));
  EXPECT_EQ(texts().language(), "English");
  EXPECT_TRUE(log.Contains("Klingon"));
}

TEST_F(LocalizationTest, TheShippedTableHasEveryLanguageAndEnglishTexts) {
  Localization shipped(engine().resources(), "English");
  // Get returns the key itself when there is no text, so the non-empty checks below would pass
  // even for a missing key. This line rules that out.
  EXPECT_TRUE(shipped.Has("Manager_heart"));
  for (std::string_view language : Localization::Languages()) {
    EXPECT_TRUE(shipped.SetLanguage(language));
    EXPECT_FALSE(shipped.Get("Manager_heart").empty());
  }
}

TEST_F(LocalizationTest, AKeyedLabelLooksItsTextUpAgainWhenShown) {
  platform::GameObject& object = world().Create("Title");
  platform::Label& label = object.AddComponent<platform::Label>();
  label.SetKey("Hello");
  EXPECT_EQ(label.text(), "Hello");
  texts().SetLanguage("German");
  // Changing the language does not touch a visible label; the text is looked up again when the
  // object is activated.
  EXPECT_EQ(label.text(), "Hello") << "not while it shows";
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.text(), "Hallo");
  // A plain text replaces the key, so the next activation must not bring the translation back.
  label.SetText("plain");
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.text(), "plain");
}

// Encoding and modifier suffixes are ignored. The territory matters for zh_TW, which gives
// ChineseTraditional. C and POSIX count as English, and a language without a name here gives
// Unknown.
TEST(DeviceLanguageTest, LocaleCodesGiveLanguageNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "Korean"}, {"ja_JP", "Japanese"}, {"zh_TW.UTF-8", "ChineseTraditional"},
      {"pt_BR", "Portuguese"},   {"th", "Thai"},        {"de_DE@euro", "German"},
      {"fr_CA.UTF-8", "French"}, {"en_GB", "English"},  {"C", "English"},
      {"POSIX", "English"},      {"es_ES", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(platform::DeviceLanguage::FromLocale(locale), name) << locale;
  }
}

TEST(CsvReaderTest, SplitsRowsAndCellsWithQuotesLineEndsAndAByteOrderMark) {
  // The byte order mark is a literal of its own because the hex escape \xBF would otherwise
  // swallow the following a. The blank line yields no row, and the line feed inside quotes does
  // not end one, which leaves three rows.
  const auto rows = CsvReader::Parse(
      "\xEF\xBB\xBF"
      "a,b\r\n\r\n\"x,\"\"y\"\"\",\n,\"two\nlines\"");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (CsvReader::Row{"a", "b"}));
  EXPECT_EQ(rows[1], (CsvReader::Row{"x,\"y\"", ""}));
  EXPECT_EQ(rows[2], (CsvReader::Row{"", "two\nlines"}));
  EXPECT_TRUE(CsvReader::Parse("").empty());
}

}  // namespace
