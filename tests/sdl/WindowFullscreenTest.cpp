// The game's window on a bare X server: no window manager resizes it for SDL.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "XvfbServer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteStyles.h"
#include "support/EngineFixture.h"
#include "support/ScopedVariable.h"

// The session bus library that SDL's X11 driver starts keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace {

class WindowFullscreenTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    if (server.display().empty()) {
      GTEST_SKIP() << "no X server starts here (Xvfb)";
    }
    display.emplace("DISPLAY", server.display());
    driver.emplace("SDL_VIDEODRIVER", "x11");
    // Frames go straight into the window's own pixels, not through the GL driver, whose allocator
    // a sanitized build takes for a fault.
    framebuffer.emplace("SDL_FRAMEBUFFER_ACCELERATION", "0");
    try {
      sdl = std::make_unique<platform::SdlRuntime>(SDL_INIT_VIDEO);
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << error.what();
    }
  }
  void TearDown() override {
    window.reset();
    sdl.reset();
    EngineFixture::TearDown();
  }

  // Presses F11 and hands the window every event that came since.
  void PressF11() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    window->HandleEvent(key);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      window->HandleEvent(event);
    }
  }

  testing_support::XvfbServer server;
  std::optional<testing_support::ScopedVariable> display;
  std::optional<testing_support::ScopedVariable> driver;
  std::optional<testing_support::ScopedVariable> framebuffer;
  std::unique_ptr<platform::SdlRuntime> sdl;
  platform::SpriteStyles styles{engine().resources()};
  platform::FontLibrary fonts{engine().resources()};
  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(WindowFullscreenTest, AfterFullscreenOnAndOffTheNextFrameIsDrawnAtTheWindowsSize) {
  const platform::SdlWindow::Options options;
  window = std::make_unique<platform::SdlWindow>(engine(), styles, fonts, nullptr, options);
  window->Frame(1.0 / 60);
  PressF11();
  window->Frame(1.0 / 60);
  PressF11();
  ASSERT_FALSE(window->fullscreen());
  window->Frame(1.0 / 60);
  // The server's screen is twice the window's size: a frame at the fullscreen size would show only
  // the window's top left quarter of the scene.
  EXPECT_EQ(window->drawnMapping().pixelWidth(), options.width);
  EXPECT_EQ(window->drawnMapping().pixelHeight(), options.height);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window->window(), &width, &height);
  EXPECT_EQ(width, options.width) << "touches map through the same size";
  EXPECT_EQ(height, options.height);
}

}  // namespace
