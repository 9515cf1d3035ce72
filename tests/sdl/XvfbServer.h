#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// An X server of a test's own, with no window manager on it: Xvfb on a display number it picks
// itself, up as soon as this is made and ended with it (or with the test's process). display() is
// empty when none could start (no Xvfb on the machine).
class XvfbServer {
 public:
  explicit XvfbServer(const std::string& screen = "1080x1920x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", for DISPLAY.
  const std::string& display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace testing_support
