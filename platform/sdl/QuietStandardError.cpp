/*
 * Points descriptor 2 at /dev/null and keeps a duplicate of the old one, so output written below
 * the C library is silenced too.
 */
#include "platform/sdl/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

QuietStandardError::QuietStandardError() {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) {
    return;
  }
  // Text buffered earlier still reaches the real standard error.
  std::fflush(stderr);
  m_saved = dup(STDERR_FILENO);
  if (m_saved >= 0) {
    dup2(nowhere, STDERR_FILENO);
  }
  close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (m_saved < 0) {
    return;
  }
  std::fflush(stderr);
  dup2(m_saved, STDERR_FILENO);
  close(m_saved);
}

}  // namespace platform
