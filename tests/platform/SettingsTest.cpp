/*
 * Checks a table-driven settings store: declared defaults are overlaid by files and then by single
 * Set calls, and typed getters read the result. Bad input is expected to be logged and skipped
 * while the earlier value stays, so many tests compare Describe() before and after and count the
 * captured log lines. Each test writes its files into a temporary directory of its own. The last
 * test covers the per-user directories, which depend only on environment variables.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/DebugLog.h"
#include "support/ScopedVariable.h"

namespace platform {
namespace {

// Each row gives name, type, default text and whether the value is secret. Describe() lists the
// settings in this order, and tests compare its whole output or index into it, so new rows or a
// new order mean changing those expectations.
constexpr SettingDecl kTable[] = {
    {"name", SettingType::Text, "default", false}, {"count", SettingType::Int, "1", false},
    {"ratio", SettingType::Float, "0.5", false},   {"enabled", SettingType::Bool, "false", false},
    {"key", SettingType::Text, "", true},          {"pin", SettingType::Int, "0", true},
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    m_dir = std::filesystem::temp_directory_path() /
            ("mossbury-settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path Path(const std::string& fileName) const { return m_dir / fileName; }
  // Writes the bytes unchanged, which the line-end and byte-order-mark test depends on, and
  // returns the path ready for LoadFile.
  std::filesystem::path Write(const std::string& fileName, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is on file before
    // anyone loads it.
    std::ofstream(Path(fileName), std::ios::binary) << text;
    return Path(fileName);
  }

  // gtest builds a new fixture for each test, so every test starts from the defaults.
  Settings m_settings{kTable};

 private:
  std::filesystem::path m_dir;
};

TEST_F(SettingsTest, LaterLayersWinOverEarlierOnes) {
  DebugLogCapture log;
  // Only name keeps its value from this file: count goes from 2 to 3 with the second file, and
  // ratio from 2.25 to -1.5 with Set.
  ASSERT_TRUE(m_settings.LoadFile(Write("first.ini", "name = first\ncount = 2\nratio = 2.25\n")));
  ASSERT_TRUE(m_settings.LoadFile(Write("second.ini", "count = 3\n")));
  ASSERT_TRUE(m_settings.Set("ratio", "-1.5"));

  EXPECT_EQ(m_settings.Text("name"), "first");
  EXPECT_EQ(m_settings.Int("count"), 3);
  EXPECT_FLOAT_EQ(m_settings.Float("ratio"), -1.5f);
  EXPECT_FALSE(m_settings.Bool("enabled"));  // untouched: the default
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, ValuesMustBeOfTheSettingsType) {
  struct Case {
    const char* name;
    const char* text;
    bool accepted;
  };
  // The whole text has to fit the type, apart from spaces around it: 4.5 is not cut to 4, and
  // 12abc is not read as 12. Numbers out of range are refused rather than clamped, as 99999999999
  // is for a 32-bit int and 1e99 for a float. A Float takes whole numbers and exponents but
  // neither nan nor inf. Bool words are case-sensitive, and Text takes anything, even '=' and '#'.
  const Case cases[] = {
      {"count", "-42", true},     {"count", " 7 ", true},  {"count", "4.5", false},
      {"count", "12abc", false},  {"count", "", false},    {"count", "99999999999", false},
      {"ratio", "1e3", true},     {"ratio", "3", true},    {"ratio", "2,5", false},
      {"ratio", "nan", false},    {"ratio", "inf", false}, {"ratio", "1e99", false},
      {"enabled", "true", true},  {"enabled", "0", true},  {"enabled", "yes", false},
      {"enabled", "TRUE", false}, {"name", "", true},      {"name", "a = b # c", true},
      {"missing", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = '" + c.text + "'");
    // A new store for each case, so that an accepted value can't carry over into the next
    // comparison.
    Settings settings(kTable);
    const std::vector<std::string> before = settings.Describe();
    DebugLogCapture log;
    EXPECT_EQ(settings.Set(c.name, c.text), c.accepted);
    // A refusal writes exactly one line, which names the setting, and an accepted value writes
    // none.
    EXPECT_EQ(log.lines().size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(settings.Describe(), before);
      EXPECT_TRUE(log.Contains(std::string("'") + c.name + "'"));
    }
  }
}

TEST_F(SettingsTest, TypedGettersParseTheStoredText) {
  ASSERT_TRUE(m_settings.LoadFile(
      Write("typed.ini", "count = -17\nratio = 1e-2\nenabled = 1\nname = über\n")));
  EXPECT_EQ(m_settings.Int("count"), -17);
  EXPECT_FLOAT_EQ(m_settings.Float("ratio"), 0.01f);
  EXPECT_TRUE(m_settings.Bool("enabled"));
  EXPECT_EQ(m_settings.Text("name"), "über");
}

TEST_F(SettingsTest, FileSkipsCommentsAndReportsBadLinesByNumber) {
  // Comments and blank lines count towards the line numbers, so the four bad lines are 3, 4, 7 and
  // 9. In turn they have a value of the wrong type, an undeclared name, no '=' and no name.
  const std::filesystem::path path = Write("bad.ini",
                                           "# a comment = 3\n"
                                           "count = 5\n"
                                           "count = five\n"
                                           "colour = red\n"
                                           "\n"
                                           "   # indented comment\n"
                                           "just some words\n"
                                           "name = http://host/?a=b#top\n"
                                           "= orphan\n");
  DebugLogCapture log;
  // Bad lines don't make the load fail; the good ones around them still apply.
  ASSERT_TRUE(m_settings.LoadFile(path));

  EXPECT_EQ(m_settings.Int("count"), 5);
  // The line is split at its first '=' only, and a '#' starts a comment only at the start of a
  // line, so both stay in the value.
  EXPECT_EQ(m_settings.Text("name"), "http://host/?a=b#top");
  ASSERT_EQ(log.lines().size(), 4u);
  const std::string where = path.string() + ":";
  EXPECT_NE(log.lines()[0].find(where + "3:"), std::string::npos);
  EXPECT_NE(log.lines()[0].find("'count'"), std::string::npos);
  EXPECT_NE(log.lines()[1].find(where + "4:"), std::string::npos);
  EXPECT_NE(log.lines()[1].find("'colour'"), std::string::npos);
  EXPECT_NE(log.lines()[2].find(where + "7:"), std::string::npos);
  EXPECT_NE(log.lines()[3].find(where + "9:"), std::string::npos);
}

TEST_F(SettingsTest, ReadsWindowsLineEndsAndByteOrderMark) {
  DebugLogCapture log;
  // The three bytes before name are the UTF-8 byte order mark; left in, they would become part of
  // the first key. The \xBF escape ends there only because 'n' is no hex digit: a key starting
  // with a to f would be swallowed by it.
  ASSERT_TRUE(m_settings.LoadFile(Write("crlf.ini", "\xEF\xBB\xBFname = a\r\ncount = 4\r\n")));
  EXPECT_EQ(m_settings.Text("name"), "a");
  EXPECT_EQ(m_settings.Int("count"), 4);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, MissingFileChangesNothingQuietly) {
  const std::vector<std::string> before = m_settings.Describe();
  DebugLogCapture log;
  // A missing file is reported by the return value alone, so a caller can try optional files
  // without filling the log.
  EXPECT_FALSE(m_settings.LoadFile(Path("absent.ini")));
  EXPECT_EQ(m_settings.Describe(), before);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, SecretValuesAreNeverLoggedOrDescribed) {
  DebugLogCapture log;
  // Only the first line is good. The others put a secret where an error message might quote it: on
  // a line without '=', in a value of the wrong type, and under a misspelt name that no table row
  // marks as secret.
  ASSERT_TRUE(m_settings.LoadFile(Write("secret.ini",
                                        "key = SECRET-A\n"
                                        "key SECRET-B\n"
                                        "pin = SECRET-C\n"
                                        "kye = SECRET-D\n")));
  m_settings.Set("pin", "SECRET-E");
  m_settings.Int("key");  // read as the wrong type

  EXPECT_EQ(m_settings.Text("key"), "SECRET-A");
  // Three bad file lines, the refused Set and the misread Int.
  EXPECT_EQ(log.lines().size(), 5u);
  EXPECT_FALSE(log.Contains("SECRET"));
  // pin counts as set although both of its new values were refused, because its default 0 still
  // stands.
  const std::vector<std::string> expected = {
      "name = default",  "count = 1",           "ratio = 0.5",
      "enabled = false", "key = (secret, set)", "pin = (secret, set)",
  };
  EXPECT_EQ(m_settings.Describe(), expected);
  EXPECT_EQ(Settings(kTable).Describe()[4], "key = (secret, empty)");
}

TEST_F(SettingsTest, MisreadsAreLoggedAndGiveTheTypesEmptyValue) {
  // Set before the capture starts, so that the log holds the four misreads alone.
  m_settings.Set("name", "set");
  m_settings.Set("count", "5");
  DebugLogCapture log;
  EXPECT_EQ(m_settings.Int("undeclared"), 0);
  // Getters don't convert: the stored 5 is readable through Int only, not as the text "5" or as
  // 5.0.
  EXPECT_EQ(m_settings.Text("count"), "");
  EXPECT_FLOAT_EQ(m_settings.Float("count"), 0.0f);
  EXPECT_FALSE(m_settings.Bool("name"));
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_NE(log.lines()[0].find("'undeclared'"), std::string::npos);
  EXPECT_NE(log.lines()[1].find("'count'"), std::string::npos);
}

TEST_F(SettingsTest, TableMistakesAreLoggedWhenBuilt) {
  // The first row's default doesn't fit its type and the second repeats its name. Each mistake
  // gives one log line, and a single setting remains.
  constexpr SettingDecl table[] = {
      {"size", SettingType::Int, "big", false},
      {"size", SettingType::Int, "3", false},
  };
  DebugLogCapture log;
  Settings settings(table);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("default of 'size'"));
  EXPECT_TRUE(log.Contains("'size' is declared twice"));
  EXPECT_EQ(settings.Describe().size(), 1u);
}

using testing_support::ScopedVariable;

TEST(SettingsUserDirsTest, FollowTheXdgConventions) {
  struct Case {
    const char* variable;
    std::optional<std::string> base;
    std::optional<std::string> home;
    std::string expected;
  };
  // An empty or relative base directory counts as not set, as the XDG rules demand, and the path
  // then comes from HOME. With neither to go by, the result is an empty path.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", "/cfg", "/home/ann", "/cfg/mossbury"},
      {"XDG_CONFIG_HOME", std::nullopt, "/home/ann", "/home/ann/.config/mossbury"},
      {"XDG_CONFIG_HOME", "", "/home/ann", "/home/ann/.config/mossbury"},
      {"XDG_CONFIG_HOME", "relative/cfg", "/home/ann", "/home/ann/.config/mossbury"},
      {"XDG_CONFIG_HOME", std::nullopt, std::nullopt, ""},
      {"XDG_DATA_HOME", "/data", "/home/ann", "/data/mossbury"},
      {"XDG_DATA_HOME", std::nullopt, "/home/ann", "/home/ann/.local/share/mossbury"},
      {"XDG_DATA_HOME", "relative", "/home/ann", "/home/ann/.local/share/mossbury"},
      {"XDG_DATA_HOME", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + " " + c.expected);
    // Named locals, so that both objects live until the directory has been asked for below.
    ScopedVariable base(c.variable, c.base);
    ScopedVariable home("HOME", c.home);
    const bool config = std::string_view(c.variable) == "XDG_CONFIG_HOME";
    EXPECT_EQ(config ? Settings::UserConfigDir() : Settings::UserDataDir(),
              std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace platform
