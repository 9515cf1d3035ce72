#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/DeviceClock.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace testing_support {

// The engine of one run of the game on a save folder of its own, as a restart sees it: the
// shipped resources, the device clock fixed at 2026-01-01 09:00, the seed, an English device.
inline platform::EngineOptions SavedRunOptions(const std::filesystem::path& saveDir,
                                               std::uint32_t seed) {
  platform::EngineOptions options;
  options.resources = MOSSBURY_RESOURCES_DIR;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
  options.seed = seed;
  options.deviceLanguage = "English";
  options.saveDir = saveDir;
  return options;
}

// One run of the game on a save folder: its engine and the headless backend that steps it.
struct SavedRun {
  SavedRun(const std::filesystem::path& saveDir, std::uint32_t seed)
      : engine(SavedRunOptions(saveDir, seed)), backend(engine) {}
  platform::Engine engine;
  platform::HeadlessBackend backend;
};

}  // namespace testing_support
