/*
 * Checks a preference store that keeps both names and values encrypted. A setter turns its value
 * into text, encrypts the name and the text with GCrypt under the aes_key setting and puts them
 * into the current PreferenceStore; a getter encrypts the name again to find the entry, then
 * decrypts and parses it, and falls back to the caller's default or to none. The store and the key
 * are global state, so the fixture sets both up and puts them back. Values outlast a reopened
 * store once Save has run.
 */
#include "framework/GCryptPlayerPrefs.h"

#include <gtest/gtest.h>

#include "framework/GCrypt.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

namespace {

using Dictionary = GCryptPlayerPrefs::Dictionary;
using List = GCryptPlayerPrefs::List;

// The literal stored name in the first test belongs to this key, so the two have to change
// together.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

// Encrypted preferences over a store in a temporary folder, under a known key.
class GCryptPlayerPrefsTest : public ::testing::Test {
 protected:
  // The old setting is kept before it is overwritten and given back by the destructor; otherwise
  // tests that run later would find this key in place.
  GCryptPlayerPrefsTest() : m_savedKey(GameSettings().Text("aes_key")) {
    GameSettings().Set("aes_key", kKey);
    Reopen();
  }
  ~GCryptPlayerPrefsTest() override {
    // Comes before the members are destroyed, because UseStore was handed a plain pointer to the
    // object that m_store owns.
    GCryptPlayerPrefs::UseStore(nullptr);
    GameSettings().Set("aes_key", m_savedKey);
  }

  void Reopen() {
    // Replacing the store drops the unsaved values of the old one. The pointer given out earlier
    // dangles until UseStore on the next line, so nothing may read a preference between the two.
    m_store = std::make_unique<platform::PreferenceStore>(m_dir.path());
    GCryptPlayerPrefs::UseStore(m_store.get());
  }
  // The value text as it sits in the store, decrypted.
  std::optional<std::string> StoredText(std::string_view key) const {
    // Looks past the getters to the exact text a setter wrote. The lookup works because encrypting
    // the same name gives the same stored key, and the dereference holds because kKey is usable.
    const std::optional<std::string> stored = m_store->Get(*GCrypt::AES_encrypt(key, kKey));
    return stored ? GCrypt::AES_decrypt(*stored, kKey) : std::nullopt;
  }
  platform::PreferenceStore& store() { return *m_store; }
  const testing_support::TempDir& dir() const { return m_dir; }

 private:
  std::string m_savedKey;
  // Declared above m_store so that the folder outlives the store opened in it.
  testing_support::TempDir m_dir;
  std::unique_ptr<platform::PreferenceStore> m_store;
};

TEST_F(GCryptPlayerPrefsTest, KeyNamesAreStoredUnderTheirKnownEncryption) {
  GCryptPlayerPrefs::SetInt("tkw_usr_clover", 5);
  // A second write under the same name has to land on the same entry, so the size stays 1. If
  // encryption varied from call to call, there would be two entries and no way to find either.
  GCryptPlayerPrefs::SetInt("tkw_usr_clover", 6);
  EXPECT_EQ(store().size(), 1u);
  ASSERT_TRUE(store().HasKey("njIMwB9HdKLC9Rvj1AT2WQ=="));
  EXPECT_EQ(GCrypt::AES_decrypt(*store().Get("njIMwB9HdKLC9Rvj1AT2WQ=="), kKey), "6");
}

TEST_F(GCryptPlayerPrefsTest, TypedGettersFallBackToTheDefault) {
  // A bool is true for the integer 1 and false for other integers; text that is no integer gives
  // the default. Spaces around a number are ignored, a comma works as a decimal point for floats,
  // and 99999999999 is too large for an int but is read as the float 1e11.
  const struct {
    std::optional<std::string_view> stored;  // none: never written
    std::string_view asString;
    int asInt;
    bool asBool;
    float asFloat;
  } cases[] = {
      // stored    GetString("x") GetInt(7) GetBool(true) GetFloat(2.5)
      {std::nullopt, "x", 7, true, 2.5f}, {"", "x", 7, true, 2.5f},
      {"1", "1", 1, true, 1.0f},          {"0", "0", 0, false, 0.0f},
      {"2", "2", 2, false, 2.0f},         {"-5", "-5", -5, false, -5.0f},
      {" 42 ", " 42 ", 42, false, 42.0f}, {"True", "True", 7, true, 2.5f},
      {"abc", "abc", 7, true, 2.5f},      {"1.5", "1.5", 7, true, 1.5f},
      {"1,5", "1,5", 7, true, 1.5f},      {"99999999999", "99999999999", 7, true, 1e11f},
  };
  for (const auto& c : cases) {
    // A separate key per case keeps a text written earlier from being read; the unwritten case
    // looks up a name with no entry.
    const std::string key = "k" + std::string(c.stored.value_or("<none>"));
    if (c.stored) {
      GCryptPlayerPrefs::SetString(key, *c.stored);
    }
    EXPECT_EQ(GCryptPlayerPrefs::GetString(key, "x"), c.asString) << key;
    EXPECT_EQ(GCryptPlayerPrefs::GetInt(key, 7), c.asInt) << key;
    EXPECT_EQ(GCryptPlayerPrefs::GetBool(key, true), c.asBool) << key;
    EXPECT_FLOAT_EQ(GCryptPlayerPrefs::GetFloat(key, 2.5f), c.asFloat) << key;
  }
  // "True" gave true in the table because that was the default. With false as the default it gives
  // false, so the word itself is not understood.
  GCryptPlayerPrefs::SetString("kTrue", "True");
  EXPECT_FALSE(GCryptPlayerPrefs::GetBool("kTrue", false));
}

TEST_F(GCryptPlayerPrefsTest, TypedSettersWriteTheirTexts) {
  GCryptPlayerPrefs::SetInt("int", -5);
  GCryptPlayerPrefs::SetBool("yes", true);
  GCryptPlayerPrefs::SetBool("no", false);
  GCryptPlayerPrefs::SetFloat("tenth", 0.1f);
  GCryptPlayerPrefs::SetFloat("tiny", 0.00001f);
  // Floats are written with at most seven significant digits, and very small or large ones with an
  // exponent. 123456789 becomes 1.234568E+08, which reads back as 123456800, so large values lose
  // their last digits.
  GCryptPlayerPrefs::SetFloat("big", 123456789.0f);
  EXPECT_EQ(StoredText("int"), "-5");
  EXPECT_EQ(StoredText("yes"), "1");
  EXPECT_EQ(StoredText("no"), "0");
  EXPECT_EQ(StoredText("tenth"), "0.1");
  EXPECT_EQ(StoredText("tiny"), "1E-05");
  EXPECT_EQ(StoredText("big"), "1.234568E+08");
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("int", 0), -5);
  EXPECT_TRUE(GCryptPlayerPrefs::GetBool("yes", false));
  EXPECT_FALSE(GCryptPlayerPrefs::GetBool("no", true));
  EXPECT_FLOAT_EQ(GCryptPlayerPrefs::GetFloat("tenth", 0), 0.1f);
}

TEST_F(GCryptPlayerPrefsTest, ListsAndDictionariesAreStoredAsExactJson) {
  Dictionary mails;
  // Added before "1" on purpose: the dictionary has to keep the order of insertion in the JSON and
  // after reading back, where a sorted map would put "1" first.
  mails["12"] = "1&True&01/05/2026";
  mails["1"] = "2&False&x";
  GCryptPlayerPrefs::SetDictionary("mail", mails);
  GCryptPlayerPrefs::SetList("gifts", List{"\xED\x95\x9C", "a\"b"});
  EXPECT_EQ(StoredText("mail"), R"({"12":"1&True&01\/05\/2026","1":"2&False&x"})");
  EXPECT_EQ(StoredText("gifts"), R"(["\ud55c","a\"b"])");

  const std::optional<Dictionary> dictionary = GCryptPlayerPrefs::GetDictionary("mail");
  ASSERT_TRUE(dictionary.has_value());
  ASSERT_EQ(dictionary->size(), 2u);
  EXPECT_EQ(dictionary->begin()->first, "12");
  EXPECT_EQ(dictionary->at("1"), "2&False&x");
  EXPECT_EQ(GCryptPlayerPrefs::GetList("gifts"), (List{"\xED\x95\x9C", "a\"b"}));

  // The other kind of JSON is none too.
  EXPECT_EQ(GCryptPlayerPrefs::GetList("mail"), std::nullopt);
  EXPECT_EQ(GCryptPlayerPrefs::GetDictionary("gifts"), std::nullopt);
}

TEST_F(GCryptPlayerPrefsTest, NoneAndBrokenJsonReadAsNone) {
  GCryptPlayerPrefs::SetList("list", List{"a"});
  // Writing none does not remove the entry but replaces its value with the empty text, which then
  // reads as none, just like a name that was not written.
  GCryptPlayerPrefs::SetList("list", std::nullopt);
  EXPECT_EQ(store().Get(*GCrypt::AES_encrypt("list", kKey)), "");  // stored as the empty text
  EXPECT_EQ(GCryptPlayerPrefs::GetList("list"), std::nullopt);
  GCryptPlayerPrefs::SetDictionary("dic", std::nullopt);
  EXPECT_EQ(GCryptPlayerPrefs::GetDictionary("dic"), std::nullopt);
  EXPECT_EQ(GCryptPlayerPrefs::GetList("never"), std::nullopt);

  GCryptPlayerPrefs::SetString("broken", "[\"a\",");
  // Well-formed, but nested 65 arrays deep: it is refused for its depth, not for its syntax.
  GCryptPlayerPrefs::SetString("deep", std::string(65, '[') + std::string(65, ']'));
  platform::DebugLogCapture log;
  EXPECT_EQ(GCryptPlayerPrefs::GetList("broken"), std::nullopt);
  // The broken text is five characters long, so index 5 is where it ends and a further element was
  // expected.
  EXPECT_TRUE(log.Contains("[JSON] Parse error at index =5"));
  EXPECT_EQ(GCryptPlayerPrefs::GetList("deep"), std::nullopt);
}

// Texts a tampered store may decrypt to: every getter gives its default (or the text itself for
// GetString) and nothing escapes to the caller.
TEST_F(GCryptPlayerPrefsTest, HostileTextsGiveTheDefaultThroughEveryGetter) {
  // text is a std::string because some of the cases are built at run time.
  struct Case {
    std::string text;
    int asInt;
    float asFloat;
  };
  // 2147483648 is one more than the largest int, so GetInt gives its default while a float holds
  // the value exactly. The texts with 400 zeros and 1e999 are beyond a float too, and NaN and
  // -Infinity are not accepted as numbers.
  const Case cases[] = {
      {"[1e999]", 7, 2.5f},
      {"{\"1\":-1e999}", 7, 2.5f},
      {"[1" + std::string(400, '0') + "]", 7, 2.5f},  // an integer beyond a double
      {"{\"a\":[\"\\ud800\"]}", 7, 2.5f},             // half of a surrogate pair
      {std::string(100000, '['), 7, 2.5f},
      {"1e999", 7, 2.5f},
      {"-1e999", 7, 2.5f},
      {"NaN", 7, 2.5f},
      {"-Infinity", 7, 2.5f},
      {"2147483648", 7, 2147483648.0f},
      {"-2147483649", 7, -2147483649.0f},
      {"1" + std::string(400, '0'), 7, 2.5f},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters because one of the texts is 100000 long and would bury the failure
    // message.
    SCOPED_TRACE(c.text.substr(0, 40));
    GCryptPlayerPrefs::SetString("hostile", c.text);
    // Made anew for each case, so a line logged for an earlier text cannot satisfy the check at
    // the end.
    platform::DebugLogCapture log;
    EXPECT_EQ(GCryptPlayerPrefs::GetString("hostile", "x"), c.text);
    EXPECT_EQ(GCryptPlayerPrefs::GetInt("hostile", 7), c.asInt);
    EXPECT_TRUE(GCryptPlayerPrefs::GetBool("hostile", true));
    EXPECT_FLOAT_EQ(GCryptPlayerPrefs::GetFloat("hostile", 2.5f), c.asFloat);
    EXPECT_EQ(GCryptPlayerPrefs::GetList("hostile"), std::nullopt);
    EXPECT_EQ(GCryptPlayerPrefs::GetDictionary("hostile"), std::nullopt);
    EXPECT_TRUE(log.Contains("'hostile' is not a number of its kind"));
  }
}

TEST_F(GCryptPlayerPrefsTest, AValueThatDoesNotDecodeGivesTheDefaultAndNamesTheKey) {
  const std::string storedKey = *GCrypt::AES_encrypt("tkw_usr_berry", kKey);
  for (std::string_view damaged : {"#not-base64#", "AAAAAAAAAAAAAAAAAAAAAA==", "QUJD"}) {
    // Written straight into the store under the encrypted name, since a setter would encrypt the
    // damaged text and make it valid again.
    store().Set(storedKey, damaged);
    platform::DebugLogCapture log;
    EXPECT_EQ(GCryptPlayerPrefs::GetInt("tkw_usr_berry", 7), 7) << damaged;
    EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_berry", "d"), "d") << damaged;
    EXPECT_TRUE(log.Contains("'tkw_usr_berry' does not decode")) << damaged;
    // The log names the plain key but leaves the stored value out.
    EXPECT_FALSE(log.Contains(damaged));
  }
}

TEST_F(GCryptPlayerPrefsTest, SavedValuesReadBackAfterReopeningTheStore) {
  GCryptPlayerPrefs::SetInt("tkw_usr_clover", 1234);
  GCryptPlayerPrefs::SetString("tkw_usr_name", "Mossbury");
  ASSERT_TRUE(GCryptPlayerPrefs::Save());
  // Changes the open store but not the file, so 1234 must come back after Reopen.
  GCryptPlayerPrefs::SetInt("tkw_usr_clover", 99);  // not saved

  Reopen();
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("tkw_usr_clover", 0), 1234);
  EXPECT_EQ(GCryptPlayerPrefs::GetString("tkw_usr_name", ""), "Mossbury");
  const std::string file = dir().Read(platform::PreferenceStore::kFileName);
  // Neither the names nor the values may stand in the file as plain text.
  EXPECT_EQ(file.find("tkw_usr"), std::string::npos);
  EXPECT_EQ(file.find("Mossbury"), std::string::npos);
}

TEST_F(GCryptPlayerPrefsTest, WithoutAUsableKeyNothingIsStoredOrRead) {
  GCryptPlayerPrefs::SetInt("k", 1);
  GameSettings().Set("aes_key", "");
  platform::DebugLogCapture log;
  // Without a usable key the setter drops its value and leaves the earlier entry alone, which is
  // why 1 is read again once the key is back.
  GCryptPlayerPrefs::SetInt("k", 2);
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("k", 7), 7);
  EXPECT_TRUE(log.Contains("'aes_key' setting is not a 32-byte key"));
  GameSettings().Set("aes_key", kKey);
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("k", 7), 1);
}

TEST_F(GCryptPlayerPrefsTest, WithoutAGivenStoreTheEnginesStoreServes) {
  GCryptPlayerPrefs::UseStore(nullptr);
  {
    // Captured in a block of its own, so the capture ends before the engine is made.
    platform::DebugLogCapture log;
    EXPECT_EQ(GCryptPlayerPrefs::GetInt("k", 7), 7);
    EXPECT_TRUE(log.Contains("no store"));
  }
  // Making an engine is enough for its store to serve; no UseStore call is needed.
  platform::Engine engine;
  GCryptPlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(engine.preferences().size(), 1u);
  EXPECT_EQ(GCryptPlayerPrefs::GetInt("k", 7), 3);
}

TEST(GCryptPlayerPrefsKeyTest, StartUpNeedsExactlyThirtyTwoBytes) {
  // The length is counted in bytes: 30 ASCII characters and one two-byte character make 32 and
  // pass, while 31 and the same character make 33 and fail. 31 characters and the byte FF also
  // make 32, but that is not UTF-8.
  const struct {
    std::string_view key;
    bool usable;
  } cases[] = {
      {"0123456789abcdef0123456789abcdef", true},
      {"#T3st-only/k3y!?<*>|~.,;:^@=+0_z", true},  // punctuation of every kind
      {"", false},
      {"0123456789abcdef0123456789abcde", false},
      {"0123456789abcdef0123456789abcdef0", false},
      {"0123456789abcdef0123456789abcd\xC3\xA9", true},    // 32 bytes of UTF-8
      {"0123456789abcdef0123456789abcde\xC3\xA9", false},  // 32 characters, 33 bytes
      {"0123456789abcdef0123456789abcde\xFF", false},      // not UTF-8
  };
  for (const auto& c : cases) {
    // A settings object of its own, so the global key is left alone.
    platform::Settings settings(GameSettingDecls());
    settings.Set("aes_key", c.key);
    platform::DebugLogCapture log;
    EXPECT_EQ(GCryptPlayerPrefs::CheckKeySetting(settings), c.usable) << c.key;
    if (!c.usable) {
      EXPECT_TRUE(log.Contains("'aes_key' must be exactly 32 bytes"));
      // A refused key must not appear in the log. The empty key is left out of this check because
      // any text contains the empty string.
      EXPECT_TRUE(c.key.empty() || !log.Contains(c.key));
    }
  }
}

}  // namespace
