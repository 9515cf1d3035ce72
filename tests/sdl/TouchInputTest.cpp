/*
 * Checks that SDL's mouse, finger, key and window events reach game components as the engine's own
 * input does. The first tests hand made-up events to a TouchTranslator, which feeds the engine's
 * input; a frame then runs, and the Recorder on each hit area tells what arrived. The later
 * fixture sends events through a real SdlWindow instead, where a probe component also notes
 * pauses, the quit and back keys.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MouseEvent.h"
#include "platform/Engine.h"
#include "platform/HitArea.h"
#include "platform/PanelDepth.h"
#include "platform/TouchReceiver.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteStyles.h"
#include "platform/sdl/TouchTranslator.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vec2;

// Writes down every touch it takes as "press", "drag dx,dy", "release" and "click".
class Recorder : public platform::Component, public platform::TouchReceiver {
 public:
  std::vector<std::string> touches;
  void OnPress(bool pressed) override { touches.push_back(pressed ? "press" : "release"); }
  void OnDrag(Vec2 delta) override {
    // Rounding hides the small float errors left by the way from scene units to window coordinates
    // and back.
    touches.push_back("drag " + std::to_string(static_cast<int>(std::lround(delta.x))) + "," +
                      std::to_string(static_cast<int>(std::lround(delta.y))));
  }
  void OnClick() override { touches.push_back("click"); }
};

class TouchInputTest : public testing_support::EngineFixture {
 protected:
  Recorder& AddCell(const char* name, Vec2 at) {
    platform::GameObject& cell = world().Create(name);
    cell.transform().SetLocalPosition({at.x, at.y, 0});
    // The area is 70 units wide, so cells placed 70 apart share an edge: one at x 0 and one at x
    // 70 meet at x 35.
    cell.AddComponent<platform::HitArea>(Vec2{70, 70});
    return cell.AddComponent<Recorder>();
  }
  // A 540 by 960 window shows the scene at 0.75 pixels per unit, its origin at (270, 480).
  static SDL_Event Mouse(Uint32 type, Vec2 scene) {
    // Window y grows downwards and scene y upwards, hence the minus below. Scene (72, 0) becomes
    // pixel (324, 480).
    return testing_support::MouseEvent(type, static_cast<int>(std::lround(270 + scene.x * 0.75f)),
                                       static_cast<int>(std::lround(480 - scene.y * 0.75f)));
  }
  static SDL_Event Finger(Uint32 type, Vec2 scene, SDL_FingerID id = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, from 0 to 1, so the pixel is divided
    // by the window's size.
    event.tfinger.x = (270 + scene.x * 0.75f) / 540;
    event.tfinger.y = (480 - scene.y * 0.75f) / 960;
    return event;
  }

  const platform::ScreenMapping window{540, 960};
  platform::TouchTranslator translator{engine().input()};
};

TEST_F(TouchInputTest, AMouseDragBetweenTwoCellsReachesTheCellItStartedOn) {
  Recorder& left = AddCell("Left", {0, 0});
  Recorder& right = AddCell("Right", {70, 0});
  // At x 40 the pointer is already past the shared edge at 35, yet the left cell keeps the touch.
  // Each drag is the step since the last event, 40 and then 72 - 40 = 32, and a release this far
  // from the press makes no click.
  for (const SDL_Event& event :
       {Mouse(SDL_MOUSEBUTTONDOWN, {0, 0}), Mouse(SDL_MOUSEMOTION, {40, 0}),
        Mouse(SDL_MOUSEMOTION, {72, 0}), Mouse(SDL_MOUSEBUTTONUP, {72, 0})}) {
    EXPECT_TRUE(translator.Handle(event, window));
  }
  Frames(1);
  EXPECT_EQ(left.touches, (std::vector<std::string>{"press", "drag 40,0", "drag 32,0", "release"}));
  EXPECT_TRUE(right.touches.empty());

  // The headless runner's drag on the same cell reaches the same receiver the same way.
  left.touches.clear();
  const Vec2 point = left.gameObject().GetComponent<platform::HitArea>()->SceneCenter();
  // A queued drag is one touch of its own, so the recorder sees no press or release around it.
  engine().input().Queue({platform::Input::TouchKind::Drag, point, {72, 0}});
  Frames(1);
  EXPECT_EQ(left.touches, (std::vector<std::string>{"drag 72,0"}));
}

TEST_F(TouchInputTest, ATapIsAClickAndAFingerCountsOnce) {
  Recorder& cell = AddCell("Cell", {0, 0});
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> touches;
  };
  SDL_Event synthesised = Mouse(SDL_MOUSEBUTTONDOWN, {0, 0});
  // SDL marks the mouse events it makes from a finger with this id. Without it the event would
  // look like a real mouse button and could press the cell a second time.
  synthesised.button.which = SDL_TOUCH_MOUSEID;
  // Moving 4 units still ends in a click, moving 30 does not. In the last case the finger with id
  // 2 goes down and up without leaving a trace, and the first finger's drag goes on.
  const Case cases[] = {
      {"a mouse tap",
       {Mouse(SDL_MOUSEBUTTONDOWN, {0, 0}), Mouse(SDL_MOUSEBUTTONUP, {4, 0})},
       {"press", "drag 4,0", "release", "click"}},
      {"a finger tap with the mouse events SDL makes of it",
       {Finger(SDL_FINGERDOWN, {0, 0}), synthesised, Finger(SDL_FINGERUP, {0, 0})},
       {"press", "release", "click"}},
      {"a second finger is ignored",
       {Finger(SDL_FINGERDOWN, {0, 0}), Finger(SDL_FINGERDOWN, {10, 0}, 2),
        Finger(SDL_FINGERUP, {10, 0}, 2), Finger(SDL_FINGERMOTION, {0, 30}),
        Finger(SDL_FINGERUP, {0, 30})},
       {"press", "drag 0,30", "release"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one cell, so each starts with an empty record; each also ends with its touch
    // released, leaving nothing held for the next.
    cell.touches.clear();
    for (const SDL_Event& event : c.events) {
      translator.Handle(event, window);
    }
    Frames(1);
    EXPECT_EQ(cell.touches, c.touches);
  }
}

TEST_F(TouchInputTest, APopupAboveTakesTheMouseAsItTakesScriptedTouches) {
  Recorder& cell = AddCell("Cell", {0, 0});
  platform::GameObject& popup = world().Create("Popup");
  popup.AddComponent<platform::PanelDepth>(5);
  // The popup covers the whole scene: 540 / 0.75 is 720 and 960 / 0.75 is 1280.
  popup.AddComponent<platform::HitArea>(Vec2{720, 1280});
  Recorder& backdrop = popup.AddComponent<Recorder>();
  translator.Handle(Mouse(SDL_MOUSEBUTTONDOWN, {0, 0}), window);
  translator.Handle(Mouse(SDL_MOUSEBUTTONUP, {0, 0}), window);
  Frames(1);
  EXPECT_TRUE(cell.touches.empty());
  EXPECT_EQ(backdrop.touches, (std::vector<std::string>{"press", "release", "click"}));
}

// Notes the application pauses, the quit and the frames in which the back key was released.
class PauseProbe : public platform::Component {
 public:
  std::vector<bool> pauses;
  bool quit = false;
  int backKeys = 0;

 protected:
  void Update() override {
    backKeys += platform::Engine::Current().input().backKeyReleased() ? 1 : 0;
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationQuit() override { quit = true; }
};

class SdlWindowTest : public TouchInputTest {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      // The skip leaves SetUp before the window is made, but TearDown still runs, so it has to
      // cope with a null window and a missing folder.
      GTEST_SKIP() << "no video driver: " << SDL_GetError();
    }
    // Screenshots are numbered within the folder, so leftovers would shift the numbers the test
    // expects.
    std::filesystem::remove_all(shots);
    platform::SdlWindow::Options options;
    options.screenshotFolder = shots;
    window = std::make_unique<platform::SdlWindow>(engine(), styles, fonts, nullptr, options);
  }
  void TearDown() override {
    std::filesystem::remove_all(shots);
    // The window was built on the engine and goes before the base class tears down; SDL itself is
    // shut down last.
    window.reset();
    TouchInputTest::TearDown();
    SDL_Quit();
  }
  void Send(const SDL_Event& event) { window->HandleEvent(event); }
  static SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
  }
  static SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
  }

  const std::filesystem::path shots =
      std::filesystem::temp_directory_path() / ("mossbury-window-" + std::to_string(::getpid()));
  platform::SpriteStyles styles{engine().resources()};
  platform::FontLibrary fonts{engine().resources()};
  // Hides the ScreenMapping of the same name in the base class. Declared after the styles and
  // fonts it was given, it is destroyed before them.
  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(SdlWindowTest, TheWindowsPointerKeysAndFocusReachTheEngine) {
  Recorder& cell = AddCell("Cell", {0, 0});
  PauseProbe& probe = world().Create("Probe").AddComponent<PauseProbe>();
  Send(Mouse(SDL_MOUSEBUTTONDOWN, {0, 0}));
  Send(Mouse(SDL_MOUSEBUTTONUP, {0, 0}));
  window->Frame(1.0 / 60);
  EXPECT_EQ(cell.touches, (std::vector<std::string>{"press", "release", "click"}));

  // The probe counts frames with a released back key, not key presses, so each key gets its own
  // frame. Escape and Backspace count, Return does not.
  Send(Key(SDLK_ESCAPE));
  window->Frame(1.0 / 60);
  Send(Key(SDLK_BACKSPACE));
  window->Frame(1.0 / 60);
  Send(Key(SDLK_RETURN));
  window->Frame(1.0 / 60);
  EXPECT_EQ(probe.backKeys, 2);

  Send(Key(SDLK_F12));
  window->Frame(1.0 / 60);
  Send(Key(SDLK_F12));
  window->Frame(1.0 / 60);
  EXPECT_TRUE(std::filesystem::exists(shots / "mossbury-0002.png")) << "numbered screenshots";

  // Losing the focus and being minimized are two events for one absence, as are the two that end
  // it. A pause for each event would give four entries instead of two.
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false})) << "one pause, one resume";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // No frame runs after this, so the quit must reach the engine and its components while the event
  // is handled.
  Send(quit);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(probe.quit);
}

}  // namespace
