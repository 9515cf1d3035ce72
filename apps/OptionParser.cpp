/*
 * Checks option values and paths and builds the usage text for the device options. The path checks
 * return a message, empty when nothing is wrong, while the two option parsers return false and
 * leave their target as it was.
 */
#include "apps/OptionParser.h"

#include <algorithm>
#include <initializer_list>

#include "platform/DeviceLanguage.h"

namespace fs = std::filesystem;

namespace {

std::string FolderProblem(const std::string& option, const fs::path& folder,
                          const std::string& mustHold) {
  if (folder.empty()) {
    return {};
  }
  // With an error code the file system calls report a failed lookup as false instead of throwing,
  // so an unreadable path also ends as a message.
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    return option + ": no folder at " + folder.string();
  }
  if (!fs::exists(folder / mustHold, error)) {
    return option + ": " + folder.string() + " holds no " + mustHold;
  }
  return {};
}

std::string FileProblem(const std::string& option, const fs::path& file) {
  if (file.empty() || file == "-") {
    return {};
  }
  std::error_code error;
  // One lookup serves both tests below. Whatever exists and is not a folder passes, so a pipe is
  // accepted too.
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) {
    return option + ": no file at " + file.string();
  }
  if (fs::is_directory(status)) {
    return option + ": " + file.string() + " is a folder, not a file";
  }
  return {};
}

}  // namespace

std::string PathProblem(const fs::path& resources, const fs::path& settingsFile,
                        const fs::path& script) {
  // All three checks run when the list is built, and the first problem in this order is returned.
  for (const std::string& problem :
       {FolderProblem("--resources", resources, "settings.ini"),
        FileProblem("--settings", settingsFile), FileProblem("--script", script)}) {
    if (!problem.empty()) {
      return problem;
    }
  }
  return {};
}

bool ParseNetworkOption(const std::string& text, std::optional<bool>& network) {
  if (text != "on" && text != "off") {
    return false;
  }
  network = text == "on";
  return true;
}

bool ParseLanguageOption(const std::string& text, std::string& language) {
  const auto names = platform::DeviceLanguage::Names();
  // The name must match in full, including its case: "korean" does not pass for "Korean".
  if (std::ranges::find(names, std::string_view(text)) == names.end()) {
    return false;
  }
  language = text;
  return true;
}

std::string DeviceOptionsUsage(std::string_view networkDefault) {
  constexpr std::string_view kIndent = "                       ";
  constexpr std::size_t kWidth = 80;
  std::string usage =
      "  --network on|off     whether the network counts as reachable at start-up\n" +
      std::string(kIndent) + "(default: " + std::string(networkDefault) + ")\n" +
      "  --language NAME      the device's language instead of the locale's, one of:\n";
  std::string line(kIndent);
  for (const std::string_view name : platform::DeviceLanguage::Names()) {
    // The 1 stands for the space before the name. A line of 70 characters takes a name of 9,
    // making 80, but one of 10 starts a new line.
    if (line.size() + name.size() + 1 > kWidth) {
      usage += line + "\n";
      line = kIndent;
    }
    // A line holding just the indent gets no space, which keeps the first names aligned.
    line += (line.size() > kIndent.size() ? " " : "") + std::string(name);
  }
  // The loop adds a line only when the next name overflows it, so the last one is added here.
  return usage + line + "\n";
}
