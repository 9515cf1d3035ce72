#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's key-value store of strings, kept in one file (kFileName) in the save folder: a JSON
// object of texts. The file is read once, when the store is made; changes stay in memory until
// Flush.
//
// The game stores only encrypted texts, so every key of the file is the Base64 of whole cipher
// blocks and every value is too, or empty. Reading keeps every entry of that shape and drops (with
// one log line for the file) an entry whose value is not a text, whose key or value is of another
// shape, or that does not fit the limits below; the rest of the save is kept. A file that does not
// parse as a JSON object, or is larger than kMaxFileSize, is renamed aside ("prefs.json.damaged-1",
// ...), logged, and the store starts empty. A file that cannot be read (no permission, an I/O
// error, not a plain file) is left where it is and logged; the store starts empty and never
// writes over it during the run.
//
// The file never grows past kMaxFileSize and no key or value is longer than kMaxTextSize: Set
// refuses what does not fit, and reading drops it.
//
// A plain store (Entries::Plain, in a file of its own) keeps texts as they are: reading keeps every
// entry whose value is a text.
//
// Flush replaces the file atomically: the text goes to a temporary file beside it, which is synced
// and then renamed over the old one, so a crash at any moment leaves either the previous file or
// the new one.
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "prefs.json";
  static constexpr std::string_view kPlainFileName = "plain_prefs.json";
  enum class Entries { Sealed, Plain };
  static constexpr std::size_t kMaxFileSize = 4 << 20;
  static constexpr std::size_t kMaxTextSize = 256 << 10;

  // A store kept in memory only: nothing is read or written.
  PreferenceStore() = default;
  // The store of the file in the folder; with an empty folder, a store kept in memory only.
  explicit PreferenceStore(const std::filesystem::path& folder,
                           std::string_view fileName = kFileName,
                           Entries entries = Entries::Sealed);

  bool HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }
  std::optional<std::string> Get(std::string_view key) const;
  // False, logged and with the store unchanged, when the key or the value is longer than
  // kMaxTextSize or the file would grow past kMaxFileSize.
  bool Set(std::string_view key, std::string_view value);

  // True once the file holds every value set so far (always for a store in memory). A failure is
  // logged and leaves the previous file in place.
  bool Flush();
  // Whether a value was set since the last successful flush (always false right after reading).
  bool unflushed() const { return m_unflushed; }
  // How many times this run has written the file.
  int fileWrites() const { return m_fileWrites; }

  // Empty for a store in memory.
  const std::filesystem::path& file() const { return m_file; }
  std::size_t size() const { return m_values.size(); }

  // $XDG_DATA_HOME/mossbury, else $HOME/.local/share/mossbury; empty when neither is usable.
  static std::filesystem::path DefaultFolder();

 private:
  enum class Placed { Stored, TooLong, Full };

  void Load();
  // The text of the file; none when there is none, or when it cannot be read or is too large (both
  // handled here).
  std::optional<std::string> ReadFile();
  void Adopt(const std::string& text);
  // Stores the entry when it fits the limits.
  Placed Place(std::string_view key, std::string_view value);
  void KeepAside(std::string_view problem);
  void KeepOff(std::string_view problem);
  std::string Text() const;

  std::filesystem::path m_file;
  Entries m_entries = Entries::Sealed;
  std::map<std::string, std::string, std::less<>> m_values;
  std::size_t m_entriesSize = 0;  // the entries' length in the file, a separator after each
  bool m_keepOff = false;         // the file is not to be written over during this run
  bool m_unflushed = false;       // values set that the file does not hold yet
  int m_fileWrites = 0;
};

}  // namespace platform
