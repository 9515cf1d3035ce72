#include "apps/OptionParser.h"

#include <initializer_list>

namespace fs = std::filesystem;

namespace {

std::string FolderProblem(const std::string& option, const fs::path& folder,
                          const std::string& mustHold) {
  if (folder.empty()) {
    return {};
  }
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
  for (const std::string& problem :
       {FolderProblem("--resources", resources, "settings.ini"),
        FileProblem("--settings", settingsFile), FileProblem("--script", script)}) {
    if (!problem.empty()) {
      return problem;
    }
  }
  return {};
}
