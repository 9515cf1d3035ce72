/*
 * Creates a uniquely named folder for a test, reads and writes files below it, and deletes the
 * whole tree on destruction.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mossbury-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the string then
  // holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  m_path = pattern;
}

TempDir::~TempDir() {
  // The overload with an error code reports failure without throwing a filesystem error out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& relative,
                                     const std::string& text) const {
  const std::filesystem::path file = m_path / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream is closed at the end of this statement, so the text is flushed before the
  // path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string TempDir::Read(const std::filesystem::path& relative) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(m_path / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testing_support
