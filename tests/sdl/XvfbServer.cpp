#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

namespace testing_support {

XvfbServer::XvfbServer(const std::string& screen) {
  int ready[2];
  if (pipe(ready) != 0) {
    return;
  }
  const pid_t test = getpid();
  m_pid = fork();
  if (m_pid == 0) {
    // The server ends with the test's process, even one that aborts, and writes the display
    // number it took to the pipe once it takes connections.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != test) {
      _exit(127);
    }
    close(ready[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  char c = 0;
  while (m_pid > 0 && read(ready[0], &c, 1) == 1 && std::isdigit(static_cast<unsigned char>(c))) {
    number += c;
  }
  close(ready[0]);
  if (!number.empty()) {
    m_display = ":" + number;
  }
}

XvfbServer::~XvfbServer() {
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
}

}  // namespace testing_support
