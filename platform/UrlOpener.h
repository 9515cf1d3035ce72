#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a web page or a mail in the desktop's own program. Only "https:" and "mailto:" addresses
// are opened, each handed to xdg-open as its one argument, never through a shell. Every address
// opened is recorded; a run that must not start programs (tests, the headless runner) only records.
class UrlOpener {
 public:
  // False, with a debug-log line, for an address that is not "https:" or "mailto:".
  bool Open(std::string_view url);

  void SetLaunching(bool launching) { m_launching = launching; }
  const std::vector<std::string>& opened() const { return m_opened; }

 private:
  bool m_launching = false;
  std::vector<std::string> m_opened;
};

}  // namespace platform
