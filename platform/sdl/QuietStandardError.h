#pragma once

namespace platform {

// Sends what the process writes to its standard error nowhere for as long as this lives. The
// sound libraries below SDL write lines of their own there when they find no device; the game
// says so once, in its own log.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int m_saved = -1;  // the standard error to put back, or none
};

}  // namespace platform
