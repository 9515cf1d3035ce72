#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "support/TempDir.h"

namespace {

using platform::PreferenceStore;
using testing_support::TempDir;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return m_dir.path() / PreferenceStore::kFileName; }
  const TempDir& dir() const { return m_dir; }

 private:
  TempDir m_dir;
};

TEST_F(PreferenceStoreTest, FlushedValuesReadBackAfterReopening) {
  {
    PreferenceStore store(dir().path() / "save");  // the folder is made by the first flush
    store.Set("plain", "1");
    store.Set("quote\"\xED\x95\x9C/", "a\\b\x01");
    store.Set("plain", "2");
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(dir().path() / "save");
  EXPECT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened.Get("plain"), "2");
  EXPECT_EQ(reopened.Get("quote\"\xED\x95\x9C/"), "a\\b\x01");
  EXPECT_TRUE(reopened.HasKey("plain"));
  EXPECT_FALSE(reopened.HasKey("other"));
  EXPECT_EQ(reopened.Get("other"), std::nullopt);
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyOnFlush) {
  PreferenceStore store(dir().path());
  store.Set("k", "v");
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(dir().Read(PreferenceStore::kFileName), R"({"k":"v"})");
  store.Set("k", "w");
  EXPECT_EQ(PreferenceStore(dir().path()).Get("k"), "v");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  for (const std::string damaged : {"{\"k\":\"v\"", "", "[\"k\"]", "{\"k\":1}", "\x00\x01"}) {
    TempDir folder;
    folder.Write(PreferenceStore::kFileName, damaged);
    platform::DebugLogCapture log;
    PreferenceStore store(folder.path());
    EXPECT_EQ(store.size(), 0u) << damaged;
    EXPECT_TRUE(log.Contains("kept as")) << damaged;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / PreferenceStore::kFileName));
    EXPECT_EQ(folder.Read("prefs.json.damaged-1"), damaged);
  }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  dir().Write("prefs.json.damaged-1", "first");
  dir().Write(PreferenceStore::kFileName, "second");
  platform::DebugLogCapture log;
  PreferenceStore store(dir().path());
  EXPECT_EQ(dir().Read("prefs.json.damaged-1"), "first");
  EXPECT_EQ(dir().Read("prefs.json.damaged-2"), "second");
}

TEST_F(PreferenceStoreTest, ACrashBeforeTheRenameLeavesThePreviousFile) {
  {
    PreferenceStore store(dir().path());
    store.Set("k", "old");
    ASSERT_TRUE(store.Flush());
  }
  // A flush that died after writing part of its temporary file.
  dir().Write("prefs.json.tmp", "{\"k\":\"ne");
  PreferenceStore afterCrash(dir().path());
  EXPECT_EQ(afterCrash.Get("k"), "old");

  afterCrash.Set("k", "new");
  ASSERT_TRUE(afterCrash.Flush());
  EXPECT_EQ(PreferenceStore(dir().path()).Get("k"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir().path() / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, AFailedFlushReportsFalseAndKeepsThePreviousFile) {
  PreferenceStore store(dir().path());
  store.Set("k", "old");
  ASSERT_TRUE(store.Flush());
  // The temporary file cannot be created where a folder stands.
  dir().Write("prefs.json.tmp/blocker", "");
  store.Set("k", "new");
  platform::DebugLogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains("cannot create"));
  EXPECT_EQ(PreferenceStore(dir().path()).Get("k"), "old");
}

TEST_F(PreferenceStoreTest, AStoreInMemoryTouchesNoFile) {
  // Not even a file named after the store in the working folder.
  PreferenceStore store(std::filesystem::path{});
  store.Set("k", "v");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Get("k"), "v");
  EXPECT_TRUE(store.file().empty());
  EXPECT_FALSE(std::filesystem::exists(PreferenceStore::kFileName));
}

TEST(PreferenceStoreFolderTest, DefaultsToTheUsersDataFolder) {
  const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("HOME", "/home/p", 1);
  EXPECT_EQ(PreferenceStore::DefaultFolder(), "/data/mossbury");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(PreferenceStore::DefaultFolder(), "/home/p/.local/share/mossbury");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_TRUE(PreferenceStore::DefaultFolder().empty());
  savedData.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  savedHome.empty() ? ::unsetenv("HOME") : ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
