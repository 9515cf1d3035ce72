/*
 * Checks an address's scheme, records it and, when launching is on, starts xdg-open with it as a
 * separate process.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/DebugLog.h"

extern char** environ;

namespace platform {
namespace {

void Launch(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    DebugLog::Warning("links: xdg-open could not be started");
    return;
  }
  // The child must be waited for or it stays a zombie; a detached thread does so without holding
  // up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("mailto:")) {
    DebugLog::Warning("links: only https and mailto addresses are opened");
    return false;
  }
  m_opened.emplace_back(url);
  if (m_launching) {
    Launch(m_opened.back());
  }
  return true;
}

}  // namespace platform
