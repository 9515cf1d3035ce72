/*
 * Checks the setting declarations, the shipped settings file and the order in which the save
 * folder is chosen. The file has to load without a log line and list each declared name. The key
 * in it is checked for its form and then searched for in the project tree, with failure messages
 * that name a file but do not show the key.
 */
#include "framework/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"

namespace {

const std::filesystem::path kShippedFile =
    std::filesystem::path(MOSSBURY_RESOURCES_DIR) / "settings.ini";

TEST(GameSettingsTest, EveryNameIsDeclaredOnceWithAValidDefault) {
  std::set<std::string_view> names;
  for (const platform::SettingDecl& decl : GameSettingDecls()) {
    EXPECT_TRUE(names.insert(decl.name).second) << decl.name;
  }
  // Starts before the settings are constructed, so that a complaint about a default is caught.
  platform::DebugLogCapture log;
  platform::Settings settings(GameSettingDecls());
  EXPECT_TRUE(log.lines().empty());
}

TEST(GameSettingsTest, SecretTextsHaveNoBuiltInValue) {
  for (const platform::SettingDecl& decl : GameSettingDecls()) {
    if (decl.secret && decl.type == platform::SettingType::Text) {
      EXPECT_TRUE(decl.defaultValue.empty()) << decl.name;
    }
  }
}

TEST(GameSettingsTest, ShippedFileLoadsCleanlyWithA32ByteKey) {
  platform::Settings settings(GameSettingDecls());
  platform::DebugLogCapture log;
  ASSERT_TRUE(settings.LoadFile(kShippedFile));
  EXPECT_TRUE(log.lines().empty());

  const std::string key = settings.Text("aes_key");
  EXPECT_EQ(key.size(), 32u);
  for (char c : key) {
    // Compared inside EXPECT_TRUE, so a failure prints the expression and not the byte.
    EXPECT_TRUE(c > ' ' && c < 0x7F) << "the key has a byte outside printable ASCII";
  }
}

// The key of the players' stores is a secret of the build: no source, test or document holds a
// copy, and a test that fails never prints it.
TEST(GameSettingsTest, TheShippedKeyIsWrittenNowhereButInTheShippedFile) {
  platform::Settings settings(GameSettingDecls());
  ASSERT_TRUE(settings.LoadFile(kShippedFile));
  const std::string key = settings.Text("aes_key");
  // An empty key would be found at position 0 of each file.
  ASSERT_FALSE(key.empty());
  // The file lies in the resources folder, so two steps up lead to the project root.
  const std::filesystem::path root = kShippedFile.parent_path().parent_path();
  int files = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".git") || name.starts_with("build"))) {
      // Without this, continue would skip the folder's own entry but still descend into it.
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->path() == kShippedFile) {
      continue;
    }
    std::ifstream file(it->path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find(key), std::string::npos)
        << std::filesystem::relative(it->path(), root).string() << " holds the shipped key";
    ++files;
  }
  // A wrong root would find no copies and pass, so the number of files read is checked too.
  EXPECT_GT(files, 100) << "the sources were searched";
}

TEST(GameSettingsTest, ShippedFileListsEverySetting) {
  std::ifstream file(kShippedFile);
  std::stringstream text;
  text << file.rdbuf();
  for (const platform::SettingDecl& decl : GameSettingDecls()) {
    // The line break and the " =" pin the entire name at the start of a line, so part of a longer
    // name does not count.
    EXPECT_NE(text.str().find("\n" + std::string(decl.name) + " ="), std::string::npos)
        << decl.name;
  }
}

TEST(GameSettingsTest, TheSaveFolderIsTheCommandLinesThenTheSettingsThenTheUsers) {
  // These settings are shared by the process, so the old folder is kept and put back at the end
  // for the tests that follow.
  const std::string saved = GameSettings().Text("save_dir");
  GameSettings().Set("save_dir", "/from/setting");
  EXPECT_EQ(GameSaveDir("/from/option"), "/from/option");
  EXPECT_EQ(GameSaveDir(""), "/from/setting");
  GameSettings().Set("save_dir", "");
  EXPECT_EQ(GameSaveDir(""), platform::PreferenceStore::DefaultFolder());
  GameSettings().Set("save_dir", saved);
}

}  // namespace
