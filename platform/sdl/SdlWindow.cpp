/*
 * Opens a resizable window with a renderer and drives the engine from it. Run gathers events,
 * measures the real time since the last frame and hands it to Frame, which runs the engine, saves
 * a wanted screenshot and presents. HandleEvent offers each event to the touches first and sorts
 * the rest into keys, window events and quitting. Being minimised and wanting a screenshot are
 * kept as flags that Run and Frame look at later.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <stdexcept>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

// A frame never stands for more real time than this, so a stall does not run a burst of steps.
constexpr double kLongestFrame = 0.25;

}  // namespace

SdlWindow::SdlWindow(Engine& engine, SpriteStyles& styles, FontLibrary& fonts, SdlAudio* audio,
                     Options options)
    : m_engine(engine), m_audio(audio), m_options(std::move(options)), m_touches(engine.input()) {
  // SDL reads this hint when a texture is made, so it is set before there is a renderer; "1" asks
  // for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, m_options.width, m_options.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_window == nullptr) {
    throw std::runtime_error(std::string("No window opens: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(m_window, 180, 320);
  // An accelerated renderer is taken to wait for the display when it presents. The software one
  // made as a fallback leaves m_vsync false, and Run then paces the frames itself.
  m_renderer =
      SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  m_vsync = m_renderer != nullptr;
  if (m_renderer == nullptr) {
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (m_renderer == nullptr) {
    // The destructor does not run when the constructor throws, so the window is destroyed here,
    // once the error text is copied.
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(m_window);
    throw std::runtime_error("Nothing can draw in the window: " + error);
  }
  m_scene = std::make_unique<SceneRenderer>(engine, m_renderer, styles, fonts);
}

SdlWindow::~SdlWindow() {
  // As a member the scene would otherwise be destroyed after this body, when the renderer it draws
  // with is already gone.
  m_scene.reset();
  SDL_DestroyRenderer(m_renderer);
  SDL_DestroyWindow(m_window);
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The seconds one frame may take at the display's rate. SDL reports a rate of 0 when it does not
// know it; that, like a failed query, counts as 60.
double SdlWindow::FrameInterval() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(m_window);
  const int rate =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;
  return 1.0 / rate;
}

void SdlWindow::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!m_engine.quitRequested()) {
    SDL_Event event;
    // The wait gives up after 250 ms, so a quit that comes without an event is noticed too.
    if (m_minimised) {
      // Nothing to draw: sleep until the window comes back, and do not count the time away.
      if (SDL_WaitEventTimeout(&event, 250) != 0) {
        HandleEvent(event);
      }
      last = SDL_GetPerformanceCounter();
      continue;
    }
    while (SDL_PollEvent(&event) != 0) {
      HandleEvent(event);
    }
    if (m_engine.quitRequested()) {
      break;
    }
    // Taken before the frame, so the time spent in it and in the delay below counts towards the
    // next frame's length.
    const Uint64 now = SDL_GetPerformanceCounter();
    Frame(static_cast<double>(now - last) / frequency);
    last = now;
    if (!m_vsync) {
      // At 60 frames a second a frame that took 5 ms leaves 11.67 ms, and SDL_Delay gets 11: the
      // cast rounds down.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double left = FrameInterval() - spent;
      if (left > 0) {
        SDL_Delay(static_cast<Uint32>(left * 1000));
      }
    }
  }
}

void SdlWindow::Frame(double realDelta) {
  m_engine.RunFrame(std::clamp(realDelta, 0.0, kLongestFrame));
  // The frame is drawn by now but not yet presented, the moment at which its pixels can be read.
  if (m_screenshotWanted && !m_options.screenshotFolder.empty()) {
    const std::filesystem::path file = Screenshot::NextNumbered(m_options.screenshotFolder);
    if (Screenshot::Save(m_renderer, file)) {
      DebugLog::Info("Screenshot saved: " + file.string());
    }
  }
  // Cleared whatever came of it, so one key press makes one attempt.
  m_screenshotWanted = false;
  SDL_RenderPresent(m_renderer);
}

// Uses the window's own units, in which SDL reports the mouse, not the renderer's pixels: on a
// high-density display a 540 by 960 window may have an output of 1080 by 1920, and its middle is
// still (270, 480) here.
ScreenMapping SdlWindow::WindowMapping() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(m_window, &width, &height);
  return ScreenMapping(width, height);
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
  if (m_touches.Handle(event, WindowMapping())) {
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      m_engine.Quit();
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    default:
      break;
  }
}

void SdlWindow::HandleKey(const SDL_KeyboardEvent& key) {
  // A key held down sends repeats; skipping them makes one press one back step or one switch of
  // fullscreen.
  if (key.repeat != 0) {
    return;
  }
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      m_engine.input().QueueBackKey();
      break;
    case SDLK_F11:
      ToggleFullscreen();
      break;
    case SDLK_RETURN:
      if ((key.keysym.mod & KMOD_ALT) != 0) {
        ToggleFullscreen();
      }
      break;
    case SDLK_F12:
      m_screenshotWanted = true;
      break;
    default:
      break;
  }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      m_minimised = true;
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      m_minimised = false;
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      m_engine.Quit();
      break;
    default:
      break;
  }
}

void SdlWindow::SetPaused(bool paused) {
  // Minimising can bring a loss of focus as well, and both ask for a pause. Only a change is
  // passed on, so the engine and the audio get true and false in turn.
  if (m_paused == paused) {
    return;
  }
  m_paused = paused;
  m_engine.Pause(paused);
  if (m_audio != nullptr) {
    m_audio->SetPaused(paused);
  }
}

void SdlWindow::ToggleFullscreen() {
  const bool leaving = fullscreen();
  // The size must be read before the switch, since afterwards SDL reports the fullscreen size.
  if (!leaving) {
    SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
  }
  if (SDL_SetWindowFullscreen(m_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    DebugLog::Warning(std::string("Fullscreen does not switch: ") + SDL_GetError());
    return;
  }
  if (leaving) {
    // Without a window manager nobody gives the window its size back, and SDL goes on reporting
    // the fullscreen size for it: setting the size it had makes SDL, the drawing and the touches
    // follow the window again. A window manager restores that same size.
    SDL_SetWindowSize(m_window, m_windowedWidth, m_windowedHeight);
  }
}

}  // namespace platform
