#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/DebugLog.h"
#include "platform/JsonText.h"
#include "platform/Settings.h"

namespace platform {
namespace {

std::string SystemError() {
  return std::strerror(errno);
}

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
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    DebugLog::Error("preferences: cannot create " + path.string() + ": " + SystemError());
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) {
    DebugLog::Error("preferences: cannot write " + path.string() + ": " + SystemError());
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return ok;
}

// Makes a rename in the folder durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool IsObjectOfStrings(const nlohmann::ordered_json& value) {
  if (!value.is_object()) {
    return false;
  }
  for (const auto& [key, element] : value.items()) {
    if (!element.is_string()) {
      return false;
    }
  }
  return true;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) {
  if (!folder.empty()) {
    m_file = folder / kFileName;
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

void PreferenceStore::Set(std::string_view key, std::string_view value) {
  const auto found = m_values.find(key);
  if (found != m_values.end()) {
    found->second.assign(value);
  } else {
    m_values.emplace(key, value);
  }
}

void PreferenceStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(m_file, error)) {
    return;
  }
  std::ifstream in(m_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || !std::filesystem::is_regular_file(m_file, error)) {
    KeepAside("unreadable");
    return;
  }
  const std::optional<nlohmann::ordered_json> stored = JsonText::Read(text.str());
  if (!stored || !IsObjectOfStrings(*stored)) {
    KeepAside("damaged");
    return;
  }
  for (const auto& [key, value] : stored->items()) {
    m_values.insert_or_assign(key, value.get<std::string>());
  }
}

void PreferenceStore::KeepAside(std::string_view problem) {
  std::error_code error;
  for (int n = 1;; ++n) {
    const std::filesystem::path aside = m_file.string() + ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) {
      continue;
    }
    std::filesystem::rename(m_file, aside, error);
    if (error) {
      DebugLog::Error("preferences: " + m_file.string() + " is " + std::string(problem) +
                      " and cannot be moved aside: " + error.message() + "; starting empty");
    } else {
      DebugLog::Warning("preferences: " + m_file.string() + " is " + std::string(problem) +
                        "; kept as " + aside.string() + ", starting empty");
    }
    return;
  }
}

std::string PreferenceStore::Text() const {
  std::string text = "{";
  for (const auto& [key, value] : m_values) {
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
    return true;
  }
  const std::filesystem::path folder = m_file.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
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
  return true;
}

std::filesystem::path PreferenceStore::DefaultFolder() {
  return Settings::UserDataDir();
}

}  // namespace platform
