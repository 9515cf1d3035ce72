/*
 * Turns a resource path into the text of a file under the root. Resolve first checks the spelling
 * of the path, then tries each extension and accepts a regular file only if its real location is
 * still inside the root; LoadText reads what Resolve returns.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/DebugLog.h"

namespace platform {
namespace {

// Tried in this order, so the exact name wins over an added extension, and .txt over .csv.
constexpr std::array<std::string_view, 5> kExtensions = {"", ".txt", ".csv", ".bytes", ".json"};

}  // namespace

Resources::Resources(std::filesystem::path root) {
  std::error_code error;
  // IsInside compares this root with fully resolved paths, so links in the root itself must be
  // resolved too.
  m_root = std::filesystem::weakly_canonical(root, error);
  if (error) {
    m_root = std::move(root);
  }
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') {
    return false;
  }
  for (char c : path) {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      return false;
    }
  }
  std::size_t start = 0;
  // The bound is inclusive so that a trailing slash yields a last, empty segment: "Csv/" reaches
  // start 4, equal to its size, and is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") {
      return false;
    }
    start = end + 1;
  }
  return true;
}

bool Resources::IsInside(const std::filesystem::path& file) const {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  if (error) {
    return false;
  }
  // Compares whole path components, not characters, so /data/res does not count as containing
  // /data/resources/a.txt.
  const auto [rootEnd, unused] =
      std::mismatch(m_root.begin(), m_root.end(), real.begin(), real.end());
  return rootEnd == m_root.end();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  if (!IsSafePath(path)) {
    DebugLog::Error("Resource path refused: " + std::string(path));
    return std::nullopt;
  }
  for (std::string_view extension : kExtensions) {
    std::filesystem::path file = m_root / (std::string(path) + std::string(extension));
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error) && IsInside(file)) {
      return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  const std::optional<std::filesystem::path> file = Resolve(path);
  if (!file) {
    DebugLog::Warning("Resource not found: " + std::string(path));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that failed to open is caught here. An empty one sets the failure flag on text, not on
  // in, and loads as an empty string.
  if (!in) {
    DebugLog::Error("Resource unreadable: " + std::string(path));
    return std::nullopt;
  }
  return text.str();
}

}  // namespace platform
