#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"
#include "platform/Settings.h"

// The persistent store of the game: every key name and every value goes through GCrypt before it
// reaches the platform store, so neither can be read or edited on the device. The key string is
// the "aes_key" setting.
//
// Values are stored as texts: ints in decimal, bools as "1" and "0", floats with seven
// significant digits, lists and dictionaries as JSON. A value that is absent, empty, does not
// decode or does not parse as the asked kind gives the caller's default (none for lists and
// dictionaries); one that does not decode, or is no number where a number is asked for, also
// writes a debug line naming the key. A float is a finite number: "NaN" and the infinities give
// the default too. Writes stay in memory until Save.
class GCryptPlayerPrefs {
 public:
  using Value = nlohmann::ordered_json;
  using List = Value::array_t;
  using Dictionary = Value::object_t;  // text keys, in insertion order

  static constexpr std::string_view kKeySetting = "aes_key";

  GCryptPlayerPrefs() = delete;

  // True when the key setting is 32 bytes of UTF-8. Otherwise an error naming the setting, never
  // its value, goes to the debug log: the game must not start on it.
  static bool CheckKeySetting(const platform::Settings& settings);

  // The store every call goes through: this one, or with nullptr the running engine's.
  static void UseStore(platform::PreferenceStore* store) { g_Store = store; }

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static std::optional<List> GetList(std::string_view key);
  static std::optional<Dictionary> GetDictionary(std::string_view key);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  // None stores the empty text, which reads back as none.
  static void SetList(std::string_view key, const std::optional<List>& list);
  static void SetDictionary(std::string_view key, const std::optional<Dictionary>& dictionary);

  // Flushes every write to the device; false (logged) when the file could not be written.
  static bool Save();
  // Whether writes are waiting for Save.
  static bool HasUnsavedWrites();

 private:
  static platform::PreferenceStore* Store();
  // The decrypted value text of the key; none when it is absent, empty or does not decode.
  static std::optional<std::string> Read(std::string_view key);
  static std::optional<Value> ReadJson(std::string_view key);
  // The stored number of the key; the default when it is absent or (with a debug line naming the
  // key) when its text is no number of the kind.
  template <class T, class Parse>
  static T ReadNumber(std::string_view key, T defaultValue, Parse parse);
  static void Write(std::string_view key, std::string_view value);

  static inline platform::PreferenceStore* g_Store = nullptr;
};
