#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/JsonText.h"
#include "platform/PreferenceStore.h"

// The preference store under arbitrary bytes: as the store's file (read, kept aside, flushed and
// read again) and as a decrypted value through every getter of the encrypted preferences and the
// JSON reader. Nothing may crash or hang; what a store flushes reads back as it was; every text
// the JSON writer emits reads back.
namespace {

constexpr std::string_view kKey = "fuzz-only key: 32 bytes, no more";
// A key and a value of the shape the game stores: the Base64 of one cipher block each.
constexpr std::string_view kSealedKey = "S2tLa0tLa0tLa0tLa0tLaw==";
constexpr std::string_view kSealedValue = "VnZWdlZ2VnZWdlZ2VnZWdg==";

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process's own folder, emptied before each input.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mossbury-fuzz-prefs-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr);
    return std::filesystem::path(pattern);
  }();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
  return folder;
}

void FileThroughTheStore(std::string_view bytes) {
  const std::filesystem::path& folder = Folder();
  const std::filesystem::path file = folder / platform::PreferenceStore::kFileName;
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  platform::PreferenceStore store(folder);
  if (std::filesystem::exists(folder / "prefs.json.damaged-1")) {
    Check(store.size() == 0);
    Check(ReadAll(folder / "prefs.json.damaged-1") == bytes);
  }
  store.Set(kSealedKey, kSealedValue);
  Check(store.Flush());
  const std::string flushed = ReadAll(file);
  Check(flushed.size() <= platform::PreferenceStore::kMaxFileSize);

  platform::PreferenceStore reopened(folder);
  Check(reopened.size() == store.size());
  Check(reopened.Get(kSealedKey) == store.Get(kSealedKey));
  Check(reopened.Flush());
  Check(ReadAll(file) == flushed);
}

void ValueThroughTheGetters(std::string_view bytes) {
  platform::PreferenceStore store;
  GCryptPlayerPrefs::UseStore(&store);
  GCryptPlayerPrefs::SetString("fuzz", bytes);
  GCryptPlayerPrefs::GetString("fuzz", "");
  GCryptPlayerPrefs::GetInt("fuzz", 0);
  GCryptPlayerPrefs::GetFloat("fuzz", 0);
  GCryptPlayerPrefs::GetBool("fuzz", false);
  if (const std::optional<GCryptPlayerPrefs::List> list = GCryptPlayerPrefs::GetList("fuzz")) {
    GCryptPlayerPrefs::SetList("copy", list);
    Check(GCryptPlayerPrefs::GetList("copy").has_value());
  }
  if (const std::optional<GCryptPlayerPrefs::Dictionary> dictionary =
          GCryptPlayerPrefs::GetDictionary("fuzz")) {
    GCryptPlayerPrefs::SetDictionary("copy", dictionary);
    Check(GCryptPlayerPrefs::GetDictionary("copy").has_value());
  }
  GCryptPlayerPrefs::UseStore(nullptr);
}

// A value read is written, and that text reads back; written again it stays the same (the first
// writing may change a number's kind: -0.0 is written "-0", which reads as the integer 0).
void ValueThroughTheJsonText(std::string_view bytes) {
  const std::optional<nlohmann::ordered_json> value = platform::JsonText::Read(bytes);
  if (!value) {
    return;
  }
  const std::optional<nlohmann::ordered_json> once =
      platform::JsonText::Read(platform::JsonText::Write(*value));
  Check(once.has_value());
  const std::string twice = platform::JsonText::Write(*once);
  const std::optional<nlohmann::ordered_json> again = platform::JsonText::Read(twice);
  Check(again.has_value() && platform::JsonText::Write(*again) == twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    platform::DebugLog::SetSink(nullptr);
    return GameSettings().Set("aes_key", kKey);
  }();
  Check(ready);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FileThroughTheStore(bytes);
  ValueThroughTheGetters(bytes);
  ValueThroughTheJsonText(bytes);
  return 0;
}
