#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  // Writes a file below the folder, creating its parent folders.
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const;
  std::string Read(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace testing_support
