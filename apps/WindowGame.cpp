/*
 * Runs the game either in a window or offscreen for a screenshot, depending on whether a
 * screenshot path was given. RunWindowGame prepares the engine, starts SDL, loads the styles and
 * fonts and requests the first scene, then hands all of them to RunWindow or RunScreenshot. Those
 * two borrow the objects by reference, so everything stays owned by RunWindowGame until the chosen
 * mode returns. Status 2 stands for a failed preparation or script, and 1 for a missing display, a
 * runtime error or an unsaved picture.
 */
#include "apps/WindowGame.h"

#include <iostream>
#include <stdexcept>

#include "apps/GameCommands.h"
#include "apps/GameSetup.h"
#include "apps/ScriptRunner.h"
#include "framework/GameSettings.h"
#include "framework/RewardAdsManager.h"
#include "platform/DebugLog.h"
#include "platform/HeadlessBackend.h"
#include "platform/Settings.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteStyles.h"
#include "platform/sdl/VideoOverlay.h"

namespace {

// The start-up, which goes on to the world map, or to the level of the stage asked for.
void StartFirstScene(platform::Engine& engine, std::optional<int> stage) {
  GameSetup::StartGame(engine, GameSetup::kStartScene);
  if (stage) {
    GameSetup::OpenStageAfterStartUp(engine, *stage);
  }
}

int RunScreenshot(const GameOptions& options, platform::Engine& engine,
                  platform::SpriteStyles& styles, platform::FontLibrary& fonts) {
  // Default window options give the canvas the size that RunWindow's window also starts from,
  // since that one changes only the screenshot folder.
  const platform::SdlWindow::Options size;
  platform::OffscreenCanvas canvas(size.width, size.height);
  platform::SceneRenderer renderer(engine, canvas.renderer(), styles, fonts);
  platform::HeadlessBackend backend(engine);
  // A start-up that does not finish is only reported: the script and the screenshot still follow.
  if (!GameSetup::RunStartUp(backend)) {
    std::cerr << "mossbury: the start-up did not hand over; the screenshot shows it\n";
  }
  if (!options.script.empty()) {
    ScriptRunner runner(backend, std::cout, std::cerr);
    AddGameCommands(runner, backend, engine, std::cout);
    // A failed script returns before the save, so no picture is written for it.
    if (const int status = runner.RunFile(options.script.string()); status != 0) {
      return status;
    }
  }
  // An explicit frame count wins. Otherwise one frame is run when there is no script, and none
  // after a script, so that the picture shows the state the script ended in.
  backend.StepFrames(options.frames.value_or(options.script.empty() ? 1 : 0));
  return platform::Screenshot::Save(canvas.renderer(), options.screenshot) ? 0 : 1;
}

int RunWindow(const GameOptions& options, platform::Engine& engine, platform::SpriteStyles& styles,
              platform::FontLibrary& fonts) {
  // The window is given a pointer to the audio, so the audio is declared first and destroyed after
  // it.
  platform::SdlAudio audio(engine);
  // No ad service here: every video is ready and "plays" under the window's cover.
  platform::ScriptedRewardedVideos& videos = engine.services().scriptedRewardedVideos();
  videos.SetReady(RewardAdsManager::myPlacementId, true);
  platform::VideoOverlay videoOverlay(engine, videos);
  platform::SdlWindow::Options windowOptions;
  windowOptions.screenshotFolder = GameSaveDir(options.saveDir);
  platform::SdlWindow window(engine, styles, fonts, &audio, windowOptions);
  window.Run();
  return 0;
}

// Without a display a window shows nobody anything: the player is told so in one line.
int NoDisplay() {
  std::cerr << "mossbury: no display to show the window on (set DISPLAY or WAYLAND_DISPLAY, or "
               "draw offscreen with --screenshot)\n";
  return 1;
}

}  // namespace

int RunWindowGame(const GameOptions& options) {
  const bool offscreen = !options.screenshot.empty();
  // Checked before the engine is prepared, so that a missing display is reported without any of
  // that work.
  if (!offscreen && !platform::SdlRuntime::DisplayNamed()) {
    return NoDisplay();
  }
  std::optional<platform::EngineOptions> engineOptions = GameSetup::Prepare(
      options.resources, options.settingsFile, options.saveDir, options.seed, options.device);
  if (!engineOptions) {
    return 2;
  }
  platform::Engine engine(*engineOptions);
  // The screenshot mode, like the headless runner, has no network unless asked to.
  GameSetup::UseNetwork(engine, options.device.network, !offscreen);
  // Only the windowed game may launch links; a screenshot run must not open anything on the
  // desktop.
  engine.services().urlOpener().SetLaunching(!offscreen);
  GameSetup::RegisterContent(engine);
  try {
    // Declared first in the block so that it outlives the styles, the fonts and whatever the
    // chosen mode creates. Offscreen mode asks for no video subsystem.
    platform::SdlRuntime sdl(offscreen ? 0 : SDL_INIT_VIDEO);
    // A named display is not proof of a usable one: which video driver SDL runs on is known only
    // after it has started.
    if (!offscreen && !platform::SdlRuntime::VideoShowsWindows()) {
      return NoDisplay();
    }
    platform::SpriteStyles styles(engine.resources());
    platform::FontLibrary fonts(engine.resources());
    StartFirstScene(engine, options.stage);
    return offscreen ? RunScreenshot(options, engine, styles, fonts)
                     : RunWindow(options, engine, styles, fonts);
  } catch (const std::runtime_error& error) {
    std::cerr << "mossbury: " << error.what() << "\n";
    return 1;
  }
}
