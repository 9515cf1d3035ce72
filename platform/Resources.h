#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text resources found by path under the resources folder: "Csv/Lab" is resources/Csv/Lab.csv or
// .txt. A path that would leave the folder (absolute, "..", backslashes, control characters, or a
// link pointing outside) is refused; a missing resource gives none and a debug-log line.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return m_root; }
  // The file a resource path names, if it exists inside the folder.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  bool Exists(std::string_view path) const { return Resolve(path).has_value(); }
  std::optional<std::string> LoadText(std::string_view path) const;

  static bool IsSafePath(std::string_view path);

 private:
  bool IsInside(const std::filesystem::path& file) const;

  std::filesystem::path m_root;
};

}  // namespace platform
