/*
 * Fills the one store behind GameSettings from up to three files, in a fixed order. The first two
 * may be missing without a word; only a file named on the command line is reported.
 */
#include "apps/SettingsFiles.h"

#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Settings.h"

void LoadSettingsFiles(const std::filesystem::path& resources,
                       const std::filesystem::path& commandLineFile) {
  platform::Settings& settings = GameSettings();
  settings.LoadFile(resources / "settings.ini");
  const std::filesystem::path user = platform::Settings::UserConfigDir();
  if (!user.empty()) {
    settings.LoadFile(user / "settings.ini");
  }
  if (!commandLineFile.empty() && !settings.LoadFile(commandLineFile)) {
    platform::DebugLog::Error("Settings file not readable: " + commandLineFile.string());
  }
}
