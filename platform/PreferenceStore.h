#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's key-value store of strings, kept in one file (kFileName) in the save folder. The
// file is read once, when the store is made; changes stay in memory until Flush.
//
// Flush replaces the file atomically: the text goes to a temporary file beside it, which is synced
// and then renamed over the old one, so a crash at any moment leaves either the previous file or
// the new one. A file that cannot be read or is not a JSON object of strings is renamed aside
// ("prefs.json.damaged-1", ...), logged, and the store starts empty.
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  // A store kept in memory only: nothing is read or written.
  PreferenceStore() = default;
  // The store of the file in the folder; with an empty folder, a store kept in memory only.
  explicit PreferenceStore(const std::filesystem::path& folder);

  bool HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }
  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);

  // True once the file holds every value set so far (always for a store in memory). A failure is
  // logged and leaves the previous file in place.
  bool Flush();

  // Empty for a store in memory.
  const std::filesystem::path& file() const { return m_file; }
  std::size_t size() const { return m_values.size(); }

  // $XDG_DATA_HOME/mossbury, else $HOME/.local/share/mossbury; empty when neither is usable.
  static std::filesystem::path DefaultFolder();

 private:
  void Load();
  void KeepAside(std::string_view problem);
  std::string Text() const;

  std::filesystem::path m_file;
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace platform
