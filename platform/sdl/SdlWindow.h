#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TouchTranslator.h"

namespace platform {

class Engine;
class FontLibrary;
class SdlAudio;
class SpriteStyles;

// The game in a window: a portrait window that keeps the scene's aspect when resized (bars fill
// the rest), frames at the display's rate with the fixed steps on real time, the pointer as
// touches, Escape and Backspace (and a phone's back key) as the back key, F11 or Alt+Enter for
// fullscreen (leaving it gives the window back the size it had), F12 for a numbered screenshot.
// Losing focus or being minimised pauses the application (a minimised window runs no frames and
// draws nothing); closing the window or Ctrl+C quits.
class SdlWindow {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "Mossbury";
    std::filesystem::path screenshotFolder;
  };

  // Throws std::runtime_error when no window can be opened.
  SdlWindow(Engine& engine, SpriteStyles& styles, FontLibrary& fonts, SdlAudio* audio,
            Options options);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Runs frames until the game quits.
  void Run();
  // Handles one event of the window: pointer, keys, focus, closing.
  void HandleEvent(const SDL_Event& event);
  // Runs one frame of the given real length and shows it.
  void Frame(double realDelta);

  SDL_Window* window() const { return m_window; }
  SDL_Renderer* renderer() const { return m_renderer; }
  bool paused() const { return m_paused; }
  bool fullscreen() const;
  // The mapping the last frame was drawn through.
  const ScreenMapping& drawnMapping() const { return m_scene->mapping(); }

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetPaused(bool paused);
  void ToggleFullscreen();
  ScreenMapping WindowMapping() const;
  double FrameInterval() const;

  Engine& m_engine;
  SdlAudio* m_audio;
  Options m_options;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  bool m_vsync = false;
  int m_windowedWidth = 0;  // the window's size before it went fullscreen
  int m_windowedHeight = 0;
  std::unique_ptr<SceneRenderer> m_scene;
  TouchTranslator m_touches;
  bool m_paused = false;
  bool m_minimised = false;
  bool m_screenshotWanted = false;
};

}  // namespace platform
