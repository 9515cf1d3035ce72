// The back key of the window on the world map: Escape or Backspace, as SDL reports them, show the
// exit popup when nothing else is open and close it again; its buttons take the mouse, and its yes
// ends the window's loop.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "MouseEvent.h"
#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "platform/HitArea.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ScreenMapping.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteStyles.h"
#include "support/TempDir.h"
#include "worldmap/PUIPopupAppClose.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::Vec2;

class WindowBackKeyTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      GTEST_SKIP() << "no video driver: " << SDL_GetError();
    }
    GameSetup::RegisterContent(engine());
    PUserManager::Inst().Load(false);
    PWorldMapManager::Inst().Load(false);
    PUserManager::Inst().IsFirstPlay(false);
    GameSetup::StartScene(engine(), "Map");
    Frames(2);
    platform::SdlWindow::Options options;
    options.screenshotFolder = shots.path();
    window = std::make_unique<platform::SdlWindow>(engine(), styles, fonts, nullptr, options);
  }
  void TearDown() override {
    window.reset();
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
    SDL_Quit();
  }

  // Puts the events on SDL's queue and lets the window take them from there, then runs a frame.
  void Play(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) {
      ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      window->HandleEvent(event);
    }
    window->Frame(1.0 / 60);
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }
  // The window's pixel of a scene point.
  Vec2 Pixel(Vec2 scene) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->window(), &width, &height);
    return platform::ScreenMapping(width, height).ToPixels(scene);
  }
  // The colour of a scene point in the window's screenshot of a frame, as 0xRRGGBB.
  std::uint32_t DrawnAt(Vec2 scene) {
    const std::filesystem::path shot = platform::Screenshot::NextNumbered(shots.path());
    Play({Key(SDLK_F12)});
    SDL_Surface* image = IMG_Load(shot.c_str());
    EXPECT_NE(image, nullptr) << shot;
    if (image == nullptr) {
      return 0;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(image);
    const Vec2 pixel = Pixel(scene);
    const auto* row =
        static_cast<const Uint8*>(rgb->pixels) + static_cast<int>(pixel.y) * rgb->pitch;
    const std::uint32_t colour = reinterpret_cast<const Uint32*>(row)[static_cast<int>(pixel.x)];
    SDL_FreeSurface(rgb);
    return colour & 0xFFFFFF;
  }
  PUIPopupAppClose* ExitPopup() {
    return PWorldMapUIManager::Inst().PopupOf<PUIPopupAppClose>(
        PWorldMapUIManager::E_POPUP::AppClose);
  }

  testing_support::TempDir shots;
  platform::SpriteStyles styles{engine().resources()};
  platform::FontLibrary fonts{engine().resources()};
  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(WindowBackKeyTest, EscapeAndBackspaceShowTheExitPopupAndCloseItAgain) {
  constexpr Vec2 kInsideTheWindow = {-280, 0};  // a point of the popup's window, off its texts
  const std::uint32_t mapThere = DrawnAt(kInsideTheWindow);
  for (SDL_Keycode open : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
    SCOPED_TRACE(open);
    Play({Key(open)});
    ASSERT_NE(ExitPopup(), nullptr);
    EXPECT_TRUE(ExitPopup()->IsShowing());
    EXPECT_NE(DrawnAt(kInsideTheWindow), mapThere) << "the popup is drawn over the map";

    Play({Key(open == SDLK_ESCAPE ? SDLK_BACKSPACE : SDLK_ESCAPE)});
    EXPECT_FALSE(ExitPopup()->IsShowing());
    EXPECT_EQ(DrawnAt(kInsideTheWindow), mapThere);
  }
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(WindowBackKeyTest, TheExitPopupsButtonsTakeTheMouseAndYesQuits) {
  const auto click = [this](const char* button) {
    const platform::GameObject* target =
        engine().world().Find(std::string("Exit Game(Clone)/") + button);
    ASSERT_NE(target, nullptr) << button;
    const Vec2 at = Pixel(target->GetComponent<platform::HitArea>()->SceneCenter());
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    Play({testing_support::MouseEvent(SDL_MOUSEBUTTONDOWN, x, y),
          testing_support::MouseEvent(SDL_MOUSEBUTTONUP, x, y)});
  };
  Play({Key(SDLK_ESCAPE)});
  click("Button (No)");
  EXPECT_FALSE(ExitPopup()->IsShowing());
  EXPECT_FALSE(engine().quitRequested());

  Play({Key(SDLK_ESCAPE)});
  click("Button (Yes)");
  ASSERT_TRUE(engine().quitRequested());
  window->Run();  // returns at once: the game has quit
}

}  // namespace
