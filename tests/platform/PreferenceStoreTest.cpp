/*
 * Exercises a key-value store that loads a JSON file from a folder when it is constructed, changes
 * its entries in memory and writes them back only on Flush. Tests open a second store on the same
 * folder to see what really reached the disk, since the first one answers from memory. Damaged
 * input is written straight into the folder before a store opens it, and the outcome is read from
 * the entries, the captured log and the files left behind. A log capture has to exist before the
 * store whose loading it should record.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Base64.h"
#include "platform/DebugLog.h"
#include "support/TempDir.h"

namespace {

using platform::PreferenceStore;
using testing_support::TempDir;

// Base64 of whole cipher blocks, the shape of every key and value of the game's store. A fill of
// 0xFF gives a text of slashes, which the file escapes.
std::string Sealed(std::size_t blocks, char fill = 'a') {
  // Base64 turns 3 bytes into 4 characters, so one block of 16 bytes gives 24 characters ending in
  // "==", and three blocks, 48 bytes, give 64 without padding.
  const std::vector<std::uint8_t> bytes(blocks * 16, static_cast<std::uint8_t>(fill));
  return platform::Base64Encode(bytes);
}

// Adds the quotes only and escapes nothing, so it suits texts without slashes, quotes or
// backslashes when the result is compared with what the store writes.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return m_dir.path() / PreferenceStore::kFileName; }
  const TempDir& dir() const { return m_dir; }

 private:
  // GoogleTest builds a new fixture object for each test, so no test sees files left by another.
  TempDir m_dir;
};

TEST_F(PreferenceStoreTest, FlushedValuesReadBackAfterReopening) {
  const std::string plain = Sealed(1);
  const std::string slashes = Sealed(2, '\xFF');
  {
    PreferenceStore store(dir().path() / "save");  // the folder is made by the first flush
    EXPECT_TRUE(store.Set(plain, Sealed(1, 'x')));
    EXPECT_TRUE(store.Set(slashes, ""));  // an empty value is the empty text, unencrypted
    // Setting a key again replaces its value, which is why the reopened store counts two entries
    // after three calls.
    EXPECT_TRUE(store.Set(plain, Sealed(3, 'y')));
    ASSERT_TRUE(store.Flush());
  }
  // The first store went out of scope with the block above, so these values can only come from the
  // file.
  PreferenceStore reopened(dir().path() / "save");
  EXPECT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened.Get(plain), Sealed(3, 'y'));
  EXPECT_EQ(reopened.Get(slashes), "");
  EXPECT_TRUE(reopened.HasKey(plain));
  EXPECT_FALSE(reopened.HasKey(Sealed(1, 'o')));
  EXPECT_EQ(reopened.Get(Sealed(1, 'o')), std::nullopt);
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyOnFlush) {
  // Sixteen bytes of 0xFF are 128 one bits: 21 full groups of six give 21 slashes, and the last
  // two bits, filled up with zeros, give "w" before the padding. Each slash must appear as "\/" in
  // the file.
  const std::string key = Sealed(1, '\xFF');
  PreferenceStore store(dir().path());
  store.Set(key, Sealed(1, 'v'));
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(dir().Read(PreferenceStore::kFileName),
            R"({"\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/\/w==":")" + Sealed(1, 'v') + "\"}");
  store.Set(key, Sealed(1, 'w'));
  // A separate store reads the folder while the newer value is still only in the first store's
  // memory, so it must find the flushed one.
  EXPECT_EQ(PreferenceStore(dir().path()).Get(key), Sealed(1, 'v'));
}

TEST_F(PreferenceStoreTest, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string key = Quoted(Sealed(1));
  // Covers an object cut short, an empty file, top-level values that are not objects, raw control
  // bytes, and text after the closing brace. The explicit length 2 keeps the zero byte, at which a
  // plain C string would end. A number too large for a double spoils the whole file even when
  // nested, whereas an ordinary number costs only its own entry, as the next test shows.
  const std::string damagedFiles[] = {
      "{\"k\":\"v\"",
      "",
      "[\"k\"]",
      "\"text\"",
      std::string("\x00\x01", 2),
      "{" + key + ":1e999}",  // a number beyond a double
      "{" + key + ":[-1e999]}",
      "{" + key + ":{\"a\":1" + std::string(400, '0') + "}}",
      "{" + key + ":\"" + Sealed(1) + "\"} x",
  };
  for (const std::string& damaged : damagedFiles) {
    // Each case needs its own folder; in a shared one the second damaged file would no longer get
    // the number 1.
    TempDir folder;
    folder.Write(PreferenceStore::kFileName, damaged);
    platform::DebugLogCapture log;
    PreferenceStore store(folder.path());
    EXPECT_EQ(store.size(), 0u) << damaged;
    EXPECT_TRUE(log.Contains("kept as")) << damaged;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / PreferenceStore::kFileName));
    // The copy must hold the damaged bytes unchanged, so that nothing of the old save is lost by
    // starting empty.
    EXPECT_EQ(folder.Read("prefs.json.damaged-1"), damaged);
    EXPECT_TRUE(store.Flush()) << "a fresh file takes the damaged one's place";
  }
}

TEST_F(PreferenceStoreTest, ABadEntryIsDroppedAndTheRestOfTheSaveKept) {
  // The entry is raw JSON for one member, key and value, and logged is the count and reason
  // expected after "dropped ".
  struct Case {
    std::string entry;
    std::string_view logged;
  };
  const std::string key = Quoted(Sealed(2));
  // The shortened text has 23 characters, which is no multiple of four. The last value passes the
  // limit through encoding: about kMaxTextSize bytes become a third more characters in Base64.
  const Case cases[] = {
      {key + ":1", "1 not a text"},
      {key + ":true", "1 not a text"},
      {key + ":null", "1 not a text"},
      {key + ":[\"" + Sealed(1) + "\"]", "1 not a text"},
      {key + ":{\"a\":[1,{\"b\":2}]}", "1 not a text"},
      {"\"tkw_usr_clover\":" + Quoted(Sealed(1)), "1 not encrypted"},
      {key + ":\"12\"", "1 not encrypted"},
      {key + ":\"QUJD\"", "1 not encrypted"},                         // Base64, but no whole block
      {key + ":\"" + Sealed(1).substr(1) + "\"", "1 not encrypted"},  // not Base64
      {"\"\":" + Quoted(Sealed(1)), "1 not encrypted"},
      {key + ":" + Quoted(Sealed(PreferenceStore::kMaxTextSize / 16)), "1 too long"},
  };
  const std::string first = Sealed(1, 'f');
  const std::string last = Sealed(1, 'l');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.substr(0, 60));
    TempDir folder;
    // The bad entry stands between two good ones, so the test notices if loading stops at it or
    // loses what came before. The last value is empty, which is accepted although it is not whole
    // cipher blocks.
    folder.Write(PreferenceStore::kFileName, "{" + Quoted(first) + ":" + Quoted(Sealed(1)) + "," +
                                                 c.entry + "," + Quoted(last) + ":\"\"}");
    platform::DebugLogCapture log;
    PreferenceStore store(folder.path());
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store.Get(first), Sealed(1));
    EXPECT_EQ(store.Get(last), "");
    EXPECT_TRUE(log.Contains("dropped " + std::string(c.logged))) << log.lines().size();
    // One bad entry does not make the file damaged, so nothing is set aside.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.json.damaged-1"));

    ASSERT_TRUE(store.Flush());
    // The next flush writes the surviving entries only, so the dropped one is then gone from the
    // file too.
    EXPECT_EQ(folder.Read(PreferenceStore::kFileName),
              "{" + Quoted(first) + ":" + Quoted(Sealed(1)) + "," + Quoted(last) + ":\"\"}");
  }
}

TEST_F(PreferenceStoreTest, AFileLargerThanTheLimitIsKeptAsideUnread) {
  const std::string entry = Quoted(Sealed(1)) + ":" + Quoted(Sealed(1)) + ",";
  std::string text = "{";
  // Stopping while the next entry would still pass the limit also keeps the subtraction below from
  // wrapping around, as both sizes are unsigned.
  while (text.size() + entry.size() <= PreferenceStore::kMaxFileSize) {
    text += entry;
  }
  // Spaces fill the text up to exactly kMaxFileSize and the brace makes it one byte too long. The
  // comma left after the last entry would fail parsing as well, so the log text is what shows that
  // the size decided.
  text += std::string(PreferenceStore::kMaxFileSize - text.size(), ' ') + "}";
  ASSERT_EQ(text.size(), PreferenceStore::kMaxFileSize + 1);
  dir().Write(PreferenceStore::kFileName, text);
  platform::DebugLogCapture log;
  PreferenceStore store(dir().path());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_TRUE(log.Contains("too large"));
  EXPECT_EQ(std::filesystem::file_size(dir().path() / "prefs.json.damaged-1"), text.size());
}

TEST_F(PreferenceStoreTest, SetRefusesWhatTheFileCouldNotHold) {
  PreferenceStore store(dir().path());
  // Exactly the longest text allowed: one more character is refused as key or value, while this
  // length itself is accepted in the loop below.
  const std::string longest(PreferenceStore::kMaxTextSize, 'v');
  platform::DebugLogCapture log;
  EXPECT_FALSE(store.Set("k", longest + "v"));
  EXPECT_FALSE(store.Set(longest + "k", "v"));
  EXPECT_TRUE(log.Contains("too long"));
  EXPECT_EQ(store.size(), 0u);

  // Fill the file up to its limit: the entry that would pass it is refused, the others stay.
  int kept = 0;
  // The bound of 100 ends the loop even if the store never refuses.
  while (kept < 100 && store.Set("k" + std::to_string(kept), longest)) {
    ++kept;
  }
  // Every entry needs a little more than its value, for the key, quotes and separators. With a
  // file limit of four texts, for example, the fourth entry would not fit and three would be kept.
  EXPECT_EQ(kept,
            static_cast<int>(PreferenceStore::kMaxFileSize / PreferenceStore::kMaxTextSize) - 1);
  EXPECT_TRUE(log.Contains("full"));
  EXPECT_EQ(store.Get("k" + std::to_string(kept)), std::nullopt);
  EXPECT_TRUE(store.Set("k0", "short")) << "a shorter value always fits";
  EXPECT_TRUE(store.Set("k" + std::to_string(kept), longest)) << "in the room it left";
  ASSERT_TRUE(store.Flush());
  EXPECT_LE(std::filesystem::file_size(File()), PreferenceStore::kMaxFileSize);
}

TEST_F(PreferenceStoreTest, AFullFileReadsBackWhole) {
  // Slashes take two characters in the file: the store counts what it writes, not what it read.
  const std::string value = Sealed(PreferenceStore::kMaxTextSize / 2 / 16, '\xFF');
  std::string text = "{";
  // Stopping two values short of the limit leaves room for the last entry and the closing brace,
  // so the file is not refused for its size.
  for (int i = 0; text.size() < PreferenceStore::kMaxFileSize - 2 * value.size(); ++i) {
    // The slashes go in unescaped, which JSON allows, and the fill taken from i gives each entry a
    // different key.
    text += (i > 0 ? "," : "") + Quoted(Sealed(1, static_cast<char>(i))) + ":" + Quoted(value);
  }
  text += "}";
  dir().Write(PreferenceStore::kFileName, text);
  platform::DebugLogCapture log;
  PreferenceStore store(dir().path());
  ASSERT_GT(store.size(), 0u);
  EXPECT_TRUE(log.Contains("dropped")) << "what no longer fits once escaped is dropped";
  ASSERT_TRUE(store.Flush());
  EXPECT_LE(std::filesystem::file_size(File()), PreferenceStore::kMaxFileSize);
  // Reading the flushed file must drop nothing more; otherwise a save would shrink each time it is
  // loaded.
  EXPECT_EQ(PreferenceStore(dir().path()).size(), store.size());
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
  // Each make puts something at the file's path that exists but cannot be read as a file.
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"a folder",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a link to itself",
       [](const std::filesystem::path& file) {
         // The relative target is resolved in the link's own folder, so the link leads back to
         // itself and opening it fails.
         std::filesystem::create_symlink(file.filename(), file);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const std::filesystem::path file = folder.path() / PreferenceStore::kFileName;
    c.make(file);
    // symlink_status describes the link itself, where status would try to follow it and fail on
    // the loop.
    const std::filesystem::file_status before = std::filesystem::symlink_status(file);
    platform::DebugLogCapture log;
    PreferenceStore store(folder.path());
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_FALSE(log.Contains("kept as"));
    EXPECT_EQ(store.size(), 0u);

    store.Set(Sealed(1), Sealed(1));
    // After a failed read the store must not write, because the content it could not load may
    // still be good.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before.type());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.json.damaged-1"));
    EXPECT_EQ(store.Get(Sealed(1)), Sealed(1)) << "the run goes on in memory";
  }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  // The number 1 is already taken, so the newly damaged file has to move on to 2.
  dir().Write("prefs.json.damaged-1", "first");
  dir().Write(PreferenceStore::kFileName, "second");
  platform::DebugLogCapture log;
  PreferenceStore store(dir().path());
  EXPECT_EQ(dir().Read("prefs.json.damaged-1"), "first");
  EXPECT_EQ(dir().Read("prefs.json.damaged-2"), "second");
}

TEST_F(PreferenceStoreTest, ACrashBeforeTheRenameLeavesThePreviousFile) {
  const std::string key = Sealed(1);
  {
    PreferenceStore store(dir().path());
    store.Set(key, Sealed(1, 'o'));
    ASSERT_TRUE(store.Flush());
  }
  // A flush that died after writing part of its temporary file.
  dir().Write("prefs.json.tmp", "{\"" + key + "\":\"ne");
  // Loading looks only at the real file and ignores the half-written temporary one.
  PreferenceStore afterCrash(dir().path());
  EXPECT_EQ(afterCrash.Get(key), Sealed(1, 'o'));

  // The new flush has to start the temporary file afresh; appending to the leftover would produce
  // broken JSON.
  afterCrash.Set(key, Sealed(1, 'n'));
  ASSERT_TRUE(afterCrash.Flush());
  EXPECT_EQ(PreferenceStore(dir().path()).Get(key), Sealed(1, 'n'));
  EXPECT_FALSE(std::filesystem::exists(dir().path() / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, AFailedFlushReportsFalseAndKeepsThePreviousFile) {
  const std::string key = Sealed(1);
  PreferenceStore store(dir().path());
  store.Set(key, Sealed(1, 'o'));
  ASSERT_TRUE(store.Flush());
  // The temporary file cannot be created where a folder stands.
  dir().Write("prefs.json.tmp/blocker", "");
  store.Set(key, Sealed(1, 'n'));
  platform::DebugLogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains("cannot create"));
  // The new value stays in memory, and the file still holds the value of the last flush that
  // succeeded.
  EXPECT_EQ(PreferenceStore(dir().path()).Get(key), Sealed(1, 'o'));
}

TEST_F(PreferenceStoreTest, AStoreInMemoryTouchesNoFile) {
  // Not even a file named after the store in the working folder.
  PreferenceStore store(std::filesystem::path{});
  store.Set("k", "v");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Get("k"), "v");
  EXPECT_TRUE(store.file().empty());
  // An empty folder joined with the file name is a bare relative path, which would land in the
  // working folder.
  EXPECT_FALSE(std::filesystem::exists(PreferenceStore::kFileName));
}

TEST(PreferenceStoreFolderTest, DefaultsToTheUsersDataFolder) {
  // The environment belongs to the whole process, so both values are copied here and restored at
  // the end. The checks use EXPECT rather than ASSERT, so a failure does not skip the restoring.
  const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("HOME", "/home/p", 1);
  EXPECT_EQ(PreferenceStore::DefaultFolder(), "/data/mossbury");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(PreferenceStore::DefaultFolder(), "/home/p/.local/share/mossbury");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  // With neither variable set the result is an empty path, which the store takes as memory only.
  EXPECT_TRUE(PreferenceStore::DefaultFolder().empty());
  savedData.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  savedHome.empty() ? ::unsetenv("HOME") : ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
