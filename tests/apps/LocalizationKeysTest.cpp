#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/Localization.h"
#include "platform/Resources.h"

namespace {

const std::filesystem::path kResources = MOSSBURY_RESOURCES_DIR;
const std::filesystem::path kSources = kResources.parent_path();
// The game's source folders; the engine layer names no keys.
const char* const kGameFolders[] = {"framework", "data", "puzzle", "worldmap", "meta", "apps"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t SkipSpace(std::string_view code, std::size_t i) {
  while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])) != 0) {
    ++i;
  }
  return i;
}

// Whether the text before `end` reads "localization() ." (spaces allowed around the dot).
bool OnTheTable(std::string_view code, std::size_t end) {
  constexpr std::string_view kTable = "localization()";
  std::size_t i = end;
  while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1])) != 0) {
    --i;
  }
  if (i == 0 || code[i - 1] != '.') {
    return false;
  }
  --i;
  while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1])) != 0) {
    --i;
  }
  return i >= kTable.size() && code.substr(i - kTable.size(), kTable.size()) == kTable;
}

// The string literal opening at i (a quote), without its quotes; escapes are kept as written.
std::string Literal(std::string_view code, std::size_t i) {
  std::string text;
  for (++i; i < code.size() && code[i] != '"'; ++i) {
    if (code[i] == '\\' && i + 1 < code.size()) {
      text += code[i++];
    }
    text += code[i];
  }
  return text;
}

// The keys given as literals to the calls that take a localisation key: a label's SetKey, the
// engine table's Get and Has, and the LocalText helpers built on them. A key that code builds
// from pieces ("World-" + id) is not seen here and needs its own test where it is built.
std::set<std::string> KeysNamedIn(std::string_view code) {
  std::set<std::string> keys;
  for (std::string_view name : {"LocalText", "SetKey", "Get", "Has"}) {
    const bool method = name == "Get" || name == "Has";
    for (std::size_t at = code.find(name); at != std::string_view::npos;
         at = code.find(name, at + 1)) {
      if ((at > 0 && IsNameChar(code[at - 1])) || (method && !OnTheTable(code, at))) {
        continue;
      }
      std::size_t i = SkipSpace(code, at + name.size());
      if (i >= code.size() || code[i] != '(') {
        continue;
      }
      i = SkipSpace(code, i + 1);
      if (i < code.size() && code[i] == '"') {
        keys.insert(Literal(code, i));
      }
    }
  }
  return keys;
}

std::map<std::string, std::string> KeysNamedInTheGame() {
  std::map<std::string, std::string> keys;  // key, the first file naming it
  for (const char* folder : kGameFolders) {
    if (!std::filesystem::exists(kSources / folder)) {
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") {
        continue;
      }
      for (const std::string& key : KeysNamedIn(ReadFile(entry.path()))) {
        keys.emplace(key, std::filesystem::relative(entry.path(), kSources).string());
      }
    }
  }
  return keys;
}

TEST(LocalizationKeysTest, TheScanFindsEveryFormOfKeyedCall) {
  const std::string code = R"(
    label.SetKey("PopLevel_lv");
    return LocalText("Manager_heart");
    engine.localization().Get("UserManager_fullheart") + localization() . Has( "MyBerry");
    Get("not_a_key"); SetKeyboard("no"); table.Has("other"); SetKey(name);  // not keys
  )";
  EXPECT_EQ(KeysNamedIn(code), (std::set<std::string>{"PopLevel_lv", "Manager_heart",
                                                      "UserManager_fullheart", "MyBerry"}));
}

// Every key the game's code names has an English text in the shipped table.
TEST(LocalizationKeysTest, EveryKeyTheGameNamesHasAnEnglishText) {
  const std::map<std::string, std::string> keys = KeysNamedInTheGame();
  ASSERT_FALSE(keys.empty()) << "the scan found no keyed call at all";
  platform::Resources resources(kResources);
  platform::Localization texts(resources, "English");
  for (const auto& [key, file] : keys) {
    platform::DebugLogCapture log;
    EXPECT_TRUE(texts.Has(key)) << file << " names \"" << key << "\", missing in Localization.csv";
    texts.Get(key);
    EXPECT_TRUE(log.lines().empty()) << "\"" << key << "\" has no English text";
  }
}

// The table has the eight language columns, each key once, and English for every key.
TEST(LocalizationKeysTest, TheTableIsCompleteInEnglish) {
  const std::vector<platform::CsvReader::Row> rows =
      platform::CsvReader::Parse(ReadFile(kResources / "Localization.csv"));
  ASSERT_FALSE(rows.empty());
  platform::CsvReader::Row header = {"KEY"};
  for (std::string_view language : platform::Localization::Languages()) {
    header.emplace_back(language);
  }
  ASSERT_EQ(rows.front(), header);
  const auto english = static_cast<std::size_t>(
      std::find(header.begin(), header.end(), platform::Localization::kFallback) - header.begin());
  std::set<std::string> seen;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const platform::CsvReader::Row& row = rows[i];
    ASSERT_EQ(row.size(), header.size()) << "row " << i;
    EXPECT_TRUE(seen.insert(row.front()).second) << row.front() << " is in the table twice";
    EXPECT_FALSE(row[english].empty()) << row.front() << " has no English text";
  }
}

// The placeholders ("{0}", "{1}") a text has, each once however often it stands.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[0-9]+\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(LocalizationKeysTest, PlaceholdersAreFoundWhereverTheyStand) {
  EXPECT_EQ(PlaceholdersOf("{1} of {0}, {1}"), (std::set<std::string>{"{0}", "{1}"}));
  EXPECT_TRUE(PlaceholdersOf("Score: {} {x}").empty());
}

// Every key has a text in every language, and each text has the placeholders of the English one,
// so no player sees the English fallback or loses a number from a text.
TEST(LocalizationKeysTest, EveryKeyIsTranslatedWithTheEnglishPlaceholders) {
  const std::vector<platform::CsvReader::Row> rows =
      platform::CsvReader::Parse(ReadFile(kResources / "Localization.csv"));
  ASSERT_GT(rows.size(), 1u);
  const platform::CsvReader::Row& header = rows.front();
  const auto english = static_cast<std::size_t>(
      std::find(header.begin(), header.end(), platform::Localization::kFallback) - header.begin());
  ASSERT_LT(english, header.size());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const platform::CsvReader::Row& row = rows[i];
    ASSERT_EQ(row.size(), header.size()) << "row " << i;
    for (std::size_t column = 1; column < row.size(); ++column) {
      EXPECT_FALSE(row[column].empty()) << row.front() << " has no " << header[column] << " text";
      EXPECT_EQ(PlaceholdersOf(row[column]), PlaceholdersOf(row[english]))
          << row.front() << " in " << header[column] << ": \"" << row[column] << "\"";
    }
  }
}

}  // namespace
