/*
 * Builds the engine a test of the fixture runs on, with a fixed seed and virtual start time so
 * that runs repeat, and hands it to the headless backend.
 */
#include "support/EngineFixture.h"

namespace testing_support {
namespace {

platform::EngineOptions TestOptions() {
  platform::EngineOptions options;
  options.resources = MOSSBURY_TEST_RESOURCES_DIR;
  options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
  options.seed = 12345;
  options.deviceLanguage = "English";
  return options;
}

}  // namespace

EngineFixture::EngineFixture()
    : m_engine(std::make_unique<platform::Engine>(TestOptions())), m_backend(*m_engine) {}

}  // namespace testing_support
