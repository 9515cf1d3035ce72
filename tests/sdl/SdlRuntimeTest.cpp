// Whether the game's window can be seen: a display named by the environment, and a video driver
// that shows windows rather than one of the drivers SDL falls back to when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlRuntime.h"
#include "support/ScopedVariable.h"

namespace {

using testing_support::ScopedVariable;

TEST(SdlRuntimeTest, ADisplayIsNamedByAnyOfTheThreeVariables) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* driver;
    bool named;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, false}, {"", "", "", false},
      {":0", nullptr, nullptr, true},     {nullptr, "wayland-0", nullptr, true},
      {nullptr, nullptr, "kmsdrm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") +
                 " " + (c.driver ? c.driver : "-"));
    ScopedVariable display("DISPLAY", c.display);
    ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
    ScopedVariable driver("SDL_VIDEODRIVER", c.driver);
    EXPECT_EQ(platform::SdlRuntime::DisplayNamed(), c.named);
  }
}

TEST(SdlRuntimeTest, TheDriversThatDrawNowhereShowNoWindow) {
  EXPECT_FALSE(platform::SdlRuntime::VideoShowsWindows()) << "no video started";
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    ScopedVariable variable("SDL_VIDEODRIVER", driver);
    platform::SdlRuntime sdl(SDL_INIT_VIDEO);
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), driver);
    EXPECT_FALSE(platform::SdlRuntime::VideoShowsWindows());
  }
}

}  // namespace
