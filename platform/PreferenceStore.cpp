/*
 * Keeps text entries in memory and saves them as one JSON object in a file. Construction loads the
 * file: EntryReader collects its entries, and each then passes through Place, the same size check
 * that Set uses. Set changes memory only; Flush writes the whole store to a temporary file, syncs
 * it and renames it over the old one, so an interrupted save leaves the previous file in place. A
 * damaged or oversized file is moved aside, while one that cannot be read sets m_keepOff, which
 * blocks saving.
 */
#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Base64.h"
#include "platform/Crypto.h"
#include "platform/DebugLog.h"
#include "platform/JsonText.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// Reads errno, so call it before anything else that may change errno.
std::string SystemError() {
  return std::strerror(errno);
}

// A write may take only part of the text: if 60 of 100 bytes go out, the loop goes on with the
// remaining 40. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes the whole text into a new file and syncs it to the device.
bool WriteSyncedFile(const std::filesystem::path& path, std::string_view text) {
  // Truncating clears what an earlier interrupted save may have left under this name; mode 0600
  // gives access to the owner alone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    DebugLog::Error("preferences: cannot create " + path.string() + ": " + SystemError());
    return false;
  }
  // The sync has to succeed before the caller renames the file, or the new name could reach the
  // device ahead of its contents.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) {
    DebugLog::Error("preferences: cannot write " + path.string() + ": " + SystemError());
  }
  // The close stands first in the condition so that the descriptor is released even after a failed
  // write.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return ok;
}

// Makes a rename in the folder durable.
void SyncFolder(const std::filesystem::path& folder) {
  // Best effort: the rename has already happened, so a failure here is not reported.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Reads the file behind the descriptor, up to one byte more than the store's limit; none (with
// errno set) on a read error.
std::optional<std::string> ReadUpToLimit(int fd) {
  std::string text;
  char buffer[64 * 1024];
  // Stops once the text is past the limit, so a file that grew after its size was checked is not
  // read to its end; the caller sees the excess in the text's size.
  while (text.size() <= PreferenceStore::kMaxFileSize) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return std::nullopt;
    }
    if (count == 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

// A key of the game's store, or a value that is not empty: the Base64 of whole cipher blocks.
bool IsSealed(std::string_view text) {
  // Checks the form only and decrypts nothing. With AES blocks of 16 bytes, 24 Base64 characters
  // that decode to 16 bytes pass; an empty text does not, which is why Adopt admits empty values
  // separately.
  const std::optional<std::vector<std::uint8_t>> bytes = Base64Decode(text);
  return bytes && !bytes->empty() && bytes->size() % Crypto::kAesBlockSize == 0;
}

// The length of a text in the file, quotes and escapes included.
std::size_t WrittenSize(std::string_view text) {
  std::string written;
  JsonText::AppendString(written, text);
  return written.size();
}

// The length of an entry in the file with the separator that follows it.
std::size_t EntrySize(std::string_view key, std::string_view value) {
  // The two single bytes are the colon and the comma: key ab with value c takes 4 + 1 + 3 + 1 = 9.
  return WrittenSize(key) + 1 + WrittenSize(value) + 1;
}

// The entries of the file's object whose values are texts, and how many are not.
class EntryReader final : public JsonEvents {
 public:
  bool isObject() const { return m_isObject; }
  std::vector<std::pair<std::string, std::string>>& entries() { return m_entries; }
  int notTexts() const { return m_notTexts; }

  bool null() override { return Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool number_integer(number_integer_t /*value*/) override { return Value(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
  bool binary(binary_t& /*value*/) override { return Value(); }
  bool string(string_t& value) override {
    // Depth 1 is directly inside the outermost container. A top-level array gets here too, but
    // isObject then stays false and Adopt discards what was collected.
    if (m_depth == 1) {
      m_entries.emplace_back(std::move(m_key), std::move(value));
      return true;
    }
    return Value();
  }
  bool start_object(std::size_t /*size*/) override {
    // Only an object opened at depth 0 counts; one nested in a top-level array does not make the
    // file an object.
    m_isObject = m_isObject || m_depth == 0;
    return Open();
  }
  bool key(string_t& key) override {
    if (m_depth == 1) {
      m_key = std::move(key);
    }
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open(); }
  bool end_array() override { return Close(); }

 private:
  // A value that is not a text: as the value of an entry it costs the entry.
  bool Value() {
    if (m_depth == 1) {
      ++m_notTexts;
    }
    return true;
  }
  bool Open() {
    // Counted before the depth rises, so a container costs its entry once: in {"a":[1,"x"]} the
    // array adds one to m_notTexts and its two elements add nothing.
    Value();
    ++m_depth;
    return true;
  }
  bool Close() {
    --m_depth;
    return true;
  }

  int m_depth = 0;
  bool m_isObject = false;
  std::string m_key;
  std::vector<std::pair<std::string, std::string>> m_entries;
  int m_notTexts = 0;
};

// "2 not a text, 1 too long": the counts that are not zero.
std::string Tally(std::initializer_list<std::pair<int, std::string_view>> counts) {
  std::string text;
  for (const auto& [count, reason] : counts) {
    if (count > 0) {
      text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + std::string(reason);
    }
  }
  // Empty when all counts are zero, which Adopt takes as nothing to report.
  return text;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, std::string_view fileName,
                                 Entries entries)
    : m_entries(entries) {
  // Without a folder m_file stays empty: the store lives in memory only and Flush succeeds without
  // writing.
  if (!folder.empty()) {
    m_file = folder / fileName;
    Load();
  }
}

std::optional<std::string> PreferenceStore::Get(std::string_view key) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) {
    return std::nullopt;
  }
  return found->second;
}

bool PreferenceStore::Set(std::string_view key, std::string_view value) {
  switch (Place(key, value)) {
    case Placed::Stored:
      // Set here and not in Place, so that loading entries from the file does not mark the store
      // as changed.
      m_unflushed = true;
      return true;
    case Placed::TooLong:
      DebugLog::Warning("preferences: an entry of " + std::to_string(key.size() + value.size()) +
                        " bytes is too long to keep; not stored");
      return false;
    case Placed::Full:
      DebugLog::Warning("preferences: the store is full (" + std::to_string(kMaxFileSize) +
                        " bytes); an entry was not stored");
      return false;
  }
  return false;
}

PreferenceStore::Placed PreferenceStore::Place(std::string_view key, std::string_view value) {
  if (key.size() > kMaxTextSize || value.size() > kMaxTextSize) {
    return Placed::TooLong;
  }
  const auto found = m_values.find(key);
  // A replaced entry gives back its old size first, so overwriting a value in a nearly full store
  // is charged only for the difference.
  const std::size_t oldSize = found != m_values.end() ? EntrySize(found->first, found->second) : 0;
  // Each entry's size includes a comma, but the last has none, so the file takes this sum plus 1:
  // {"ab":"c"} is 9 + 1 = 10 bytes. Nothing is changed until the limit check passes, so a refused
  // entry leaves the old value in place.
  const std::size_t entriesSize = m_entriesSize - oldSize + EntrySize(key, value);
  // The two braces, less the separator after the last entry.
  if (entriesSize + 1 > kMaxFileSize) {
    return Placed::Full;
  }
  m_entriesSize = entriesSize;
  if (found != m_values.end()) {
    found->second.assign(value);
  } else {
    m_values.emplace(key, value);
  }
  return Placed::Stored;
}

void PreferenceStore::Load() {
  if (const std::optional<std::string> text = ReadFile()) {
    Adopt(*text);
  }
}

std::optional<std::string> PreferenceStore::ReadFile() {
  // Not blocking: a pipe in the file's place must not hold up the start.
  const int fd = ::open(m_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is the normal first start: the store begins empty and may be saved.
    if (errno != ENOENT) {
      KeepOff(SystemError());
    }
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  // Filled where a step fails, before the close below can change errno. A file too large by its
  // size leaves both this and the text unset, which leads to KeepAside.
  std::string problem;
  if (::fstat(fd, &info) != 0) {
    problem = SystemError();
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a plain file";
  } else if (static_cast<std::uintmax_t>(info.st_size) <= kMaxFileSize) {
    text = ReadUpToLimit(fd);
    if (!text) {
      problem = SystemError();
    }
  }
  ::close(fd);
  if (!problem.empty()) {
    KeepOff(problem);
    return std::nullopt;
  }
  if (!text || text->size() > kMaxFileSize) {
    KeepAside("too large");
    return std::nullopt;
  }
  return text;
}

void PreferenceStore::Adopt(const std::string& text) {
  EntryReader reader;
  if (!JsonText::Read(text, reader) || !reader.isObject()) {
    KeepAside("damaged");
    return;
  }
  int notEncrypted = 0;
  int tooLong = 0;
  int pastTheLimit = 0;
  // Entries go in by file order, so a repeated key ends with the last value that Place accepts.
  // Unfit entries are dropped one by one and do not cost the rest.
  for (const auto& [key, value] : reader.entries()) {
    if (m_entries == Entries::Sealed && (!IsSealed(key) || !(value.empty() || IsSealed(value)))) {
      ++notEncrypted;
      continue;
    }
    switch (Place(key, value)) {
      case Placed::Stored:
        break;
      case Placed::TooLong:
        ++tooLong;
        break;
      case Placed::Full:
        ++pastTheLimit;
        break;
    }
  }
  const std::string dropped = Tally({{reader.notTexts(), "not a text"},
                                     {notEncrypted, "not encrypted"},
                                     {tooLong, "too long"},
                                     {pastTheLimit, "past the size limit"}});
  if (!dropped.empty()) {
    DebugLog::Warning("preferences: " + m_file.string() + ": dropped " + dropped +
                      "; the other entries are kept");
  }
}

void PreferenceStore::KeepAside(std::string_view problem) {
  std::error_code error;
  // Takes the first free number, because a rename would replace an existing file: with .damaged-1
  // present, the file becomes .damaged-2.
  for (int n = 1;; ++n) {
    const std::filesystem::path aside = m_file.string() + ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) {
      continue;
    }
    std::filesystem::rename(m_file, aside, error);
    if (error) {
      // The file still stands in its place, so saving must be blocked or the next Flush would
      // overwrite it.
      KeepOff(std::string(problem) + " and cannot be moved aside: " + error.message());
    } else {
      DebugLog::Warning("preferences: " + m_file.string() + " is " + std::string(problem) +
                        "; kept as " + aside.string() + ", starting empty");
    }
    return;
  }
}

void PreferenceStore::KeepOff(std::string_view problem) {
  // Get and Set go on working in memory; Flush returns false from here on.
  m_keepOff = true;
  DebugLog::Error("preferences: " + m_file.string() + " cannot be read (" + std::string(problem) +
                  "); it is left in place and nothing is saved over it until the game restarts");
}

std::string PreferenceStore::Text() const {
  std::string text = "{";
  for (const auto& [key, value] : m_values) {
    // A length above 1 means an entry already follows the brace. The separators must match what
    // EntrySize counts, or the limit in Place no longer holds for the file.
    if (text.size() > 1) {
      text.push_back(',');
    }
    JsonText::AppendString(text, key);
    text.push_back(':');
    JsonText::AppendString(text, value);
  }
  text.push_back('}');
  return text;
}

bool PreferenceStore::Flush() {
  if (m_file.empty()) {
    m_unflushed = false;
    return true;
  }
  if (m_keepOff) {
    return false;
  }
  const std::filesystem::path folder = m_file.parent_path();
  std::error_code error;
  // The error is not checked: if the folder is missing, creating the temporary file fails and
  // reports it.
  std::filesystem::create_directories(folder, error);
  // Lies beside the real file, so the rename stays within one folder and replaces the old file in
  // a single step.
  const std::filesystem::path temp = m_file.string() + ".tmp";
  if (!WriteSyncedFile(temp, Text())) {
    return false;
  }
  if (std::rename(temp.c_str(), m_file.c_str()) != 0) {
    DebugLog::Error("preferences: cannot replace " + m_file.string() + ": " + SystemError());
    std::filesystem::remove(temp, error);
    return false;
  }
  SyncFolder(folder);
  // Reached only after the replacement; the failure returns above leave the flag as it was, so the
  // changes still count as unsaved.
  m_unflushed = false;
  ++m_fileWrites;
  return true;
}

std::filesystem::path PreferenceStore::DefaultFolder() {
  return Settings::UserDataDir();
}

}  // namespace platform
