/*
 * Keeps typed values in a preference store as encrypted text under encrypted names. The setters
 * format their value and pass it to Write; the getters go through Read and then parse, with
 * ReadNumber serving numbers and bools and ReadJson serving lists and dictionaries. Read and Write
 * encrypt the name in the same way, so a value is found again only under the key string it was
 * written with. Setters change the store alone; Save is the step that flushes it.
 */
#include "framework/GCryptPlayerPrefs.h"

#include <cmath>

#include "framework/GCrypt.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/InvariantNumber.h"
#include "platform/JsonText.h"
#include "platform/Utf8.h"

namespace {

constexpr std::size_t kKeyLength = 32;

std::string KeyString() {
  return GameSettings().Text(GCryptPlayerPrefs::kKeySetting);
}

void ReportUnusableKey() {
  platform::DebugLog::Error("preferences: the '" + std::string(GCryptPlayerPrefs::kKeySetting) +
                            "' setting is not a 32-byte key; nothing stored or read");
}

}  // namespace

bool GCryptPlayerPrefs::CheckKeySetting(const platform::Settings& settings) {
  const std::string key = settings.Text(kKeySetting);
  // size counts bytes, so 16 two-byte characters pass while 32 of them, at 64 bytes, do not.
  if (key.size() == kKeyLength && platform::Utf8::IsValid(key)) {
    return true;
  }
  platform::DebugLog::Error("settings: '" + std::string(kKeySetting) +
                            "' must be exactly 32 bytes of UTF-8; the game cannot start");
  return false;
}

platform::PreferenceStore* GCryptPlayerPrefs::Store() {
  // A store given to UseStore wins even while an engine is running.
  if (g_Store != nullptr) {
    return g_Store;
  }
  if (platform::Engine::HasCurrent()) {
    return &platform::Engine::Current().preferences();
  }
  platform::DebugLog::Error("preferences: no store; nothing stored or read");
  return nullptr;
}

std::optional<std::string> GCryptPlayerPrefs::Read(std::string_view key) {
  const std::string keyString = KeyString();
  const std::optional<std::string> storedKey = GCrypt::AES_encrypt(key, keyString);
  if (!storedKey) {
    ReportUnusableKey();
    return std::nullopt;
  }
  platform::PreferenceStore* store = Store();
  if (store == nullptr) {
    return std::nullopt;
  }
  const std::optional<std::string> stored = store->Get(*storedKey);
  // An empty value is stored as empty text, so it counts as absent here, before decoding and
  // without a warning.
  if (!stored || stored->empty()) {
    return std::nullopt;
  }
  std::optional<std::string> value = GCrypt::AES_decrypt(*stored, keyString);
  if (!value) {
    platform::DebugLog::Warning("preferences: the stored value of '" + std::string(key) +
                                "' does not decode; the default applies");
  }
  return value;
}

void GCryptPlayerPrefs::Write(std::string_view key, std::string_view value) {
  const std::string keyString = KeyString();
  const std::optional<std::string> storedKey = GCrypt::AES_encrypt(key, keyString);
  const std::optional<std::string> storedValue = GCrypt::AES_encrypt(value, keyString);
  // Both texts are checked before the store is touched, so a failure leaves the old entry as it
  // was. An empty value encrypts under any key string, so in that case the name's result is what
  // exposes an unusable one.
  if (!storedKey || !storedValue) {
    ReportUnusableKey();
    return;
  }
  if (platform::PreferenceStore* store = Store()) {
    store->Set(*storedKey, *storedValue);
  }
}

std::optional<GCryptPlayerPrefs::Value> GCryptPlayerPrefs::ReadJson(std::string_view key) {
  const std::optional<std::string> text = Read(key);
  return text ? platform::JsonText::Read(*text) : std::nullopt;
}

std::string GCryptPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = Read(key);
  // Storing an empty text therefore does not override a non-empty default.
  return value && !value->empty() ? std::move(*value) : std::string(defaultValue);
}

template <class T, class Parse>
T GCryptPlayerPrefs::ReadNumber(std::string_view key, T defaultValue, Parse parse) {
  const std::optional<std::string> text = Read(key);
  // Read has already logged a value that does not decode, so only text that fails to parse is
  // reported below.
  if (!text) {
    return defaultValue;
  }
  const std::optional<T> number = parse(*text);
  if (!number) {
    platform::DebugLog::Warning("preferences: the stored value of '" + std::string(key) +
                                "' is not a number of its kind; the default applies");
  }
  return number.value_or(defaultValue);
}

int GCryptPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return ReadNumber(key, defaultValue, platform::InvariantNumber::ParseInt);
}

float GCryptPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  // The game stores finite numbers only; "NaN" or an infinity in the store was not written by it.
  return ReadNumber(key, defaultValue, [](std::string_view text) {
    const std::optional<float> number = platform::InvariantNumber::ParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
  });
}

bool GCryptPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  const int fallback = defaultValue ? 1 : 0;
  // A stored "2" parses and gives false even when the default is true; text such as "yes" does not
  // parse, so the default's 1 or 0 decides.
  return ReadNumber(key, fallback, platform::InvariantNumber::ParseInt) == 1;
}

std::optional<GCryptPlayerPrefs::List> GCryptPlayerPrefs::GetList(std::string_view key) {
  std::optional<Value> value = ReadJson(key);
  // get_ref throws on a value of another kind, so the array check must come first. The parsed
  // value is local, so its list can be moved out instead of copied.
  if (!value || !value->is_array()) {
    return std::nullopt;
  }
  return std::move(value->get_ref<List&>());
}

std::optional<GCryptPlayerPrefs::Dictionary> GCryptPlayerPrefs::GetDictionary(
    std::string_view key) {
  std::optional<Value> value = ReadJson(key);
  if (!value || !value->is_object()) {
    return std::nullopt;
  }
  return std::move(value->get_ref<Dictionary&>());
}

void GCryptPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Write(key, value);
}

void GCryptPlayerPrefs::SetInt(std::string_view key, int value) {
  Write(key, std::to_string(value));
}

void GCryptPlayerPrefs::SetFloat(std::string_view key, float value) {
  Write(key, platform::InvariantNumber::FormatFloat(value));
}

void GCryptPlayerPrefs::SetBool(std::string_view key, bool value) {
  Write(key, value ? "1" : "0");
}

void GCryptPlayerPrefs::SetList(std::string_view key, const std::optional<List>& list) {
  // An empty list is written as "[]" and reads back as an empty list, distinct from none.
  Write(key, list ? platform::JsonText::Write(Value(*list)) : std::string());
}

void GCryptPlayerPrefs::SetDictionary(std::string_view key,
                                      const std::optional<Dictionary>& dictionary) {
  Write(key, dictionary ? platform::JsonText::Write(Value(*dictionary)) : std::string());
}

bool GCryptPlayerPrefs::Save() {
  platform::PreferenceStore* store = Store();
  // Without a store this is false too, after Store has logged the error.
  return store != nullptr && store->Flush();
}

bool GCryptPlayerPrefs::HasUnsavedWrites() {
  const platform::PreferenceStore* store = Store();
  return store != nullptr && store->unflushed();
}
