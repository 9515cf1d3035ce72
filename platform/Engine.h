#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnimationSystem.h"
#include "platform/AudioSystem.h"
#include "platform/DelayedCalls.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceLanguage.h"
#include "platform/DeviceServices.h"
#include "platform/EngineSystem.h"
#include "platform/GameTime.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "platform/RandomSource.h"
#include "platform/Resources.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/TemplateRegistry.h"
#include "platform/TriggerSystem2D.h"
#include "platform/World.h"

namespace platform {

struct EngineOptions {
  std::filesystem::path resources = "resources";
  DeviceClock clock = DeviceClock::Real();
  std::optional<std::uint32_t> seed;  // unseeded in play
  std::string deviceLanguage = DeviceLanguage::FromEnvironment();
  // The folder of the preference file; empty keeps the preferences in memory only (tests).
  std::filesystem::path saveDir;
};

// The engine context: the scene tree and everything game code reaches through the engine (time,
// routines, scenes, templates, resources, input, animation, audio, the localised texts, the device
// clock, language, the random source, the preference store, the device services and the screen).
// One engine runs at a time; it makes itself current while it lives, and tests make their own. The
// animation, audio and trigger systems are its first systems.
//
// One frame, in this order:
//   1. the fixed steps due (each 0.02 s of game time): starts, fixed updates, then AfterFixedStep
//      (the 2D trigger areas' enter, stay and exit)
//   2. input (touches to the objects they hit) and the back key, then systems' ProcessInput
//   3. starts, then updates
//   4. step routines resumed, in start order
//   5. delayed calls due
//   6. animation, tween, particle and audio advance (systems' Animate), firing animation events
//   7. late updates
//   8. drawing (systems' Draw)
//   9. end of frame: deferred destroys, then a pending scene load
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  World& world() { return m_world; }
  SceneManager& scenes() { return m_scenes; }
  TemplateRegistry& templates() { return m_templates; }
  Resources& resources() { return m_resources; }
  GameTime& time() { return m_time; }
  RoutineScheduler& routines() { return m_routines; }
  DelayedCalls& delayedCalls() { return m_delayedCalls; }
  Input& input() { return m_input; }
  DeviceClock& clock() { return m_clock; }
  RandomSource& random() { return m_random; }
  AnimationSystem& animation() { return m_animation; }
  AudioSystem& audio() { return m_audio; }
  TriggerSystem2D& triggers() { return m_triggers; }
  Localization& localization() { return m_localization; }
  const std::string& deviceLanguage() const { return m_deviceLanguage; }
  PreferenceStore& preferences() { return m_preferences; }
  // The few values the game keeps unencrypted, in a file of their own beside the preferences.
  PreferenceStore& plainPreferences() { return m_plainPreferences; }
  DeviceServices& services() { return m_services; }
  // The screen and its safe area; backends set it.
  Screen& screen() { return m_screen; }

  void AddSystem(EngineSystem& system) { m_systems.push_back(&system); }
  void RemoveSystem(EngineSystem& system);

  // Runs one frame of the given real length.
  void RunFrame(double realDelta);
  // Runs one fixed step on its own, outside a frame.
  void RunFixedStep();
  void Pause(bool paused);
  void Quit();
  bool quitRequested() const { return m_quitRequested; }

 private:
  void EndFrame();

  Resources m_resources;
  DeviceClock m_clock;
  RandomSource m_random;
  PreferenceStore m_preferences;
  PreferenceStore m_plainPreferences;
  GameTime m_time;
  World m_world;
  SceneManager m_scenes{m_world};
  TemplateRegistry m_templates;
  RoutineScheduler m_routines{m_time};
  DelayedCalls m_delayedCalls{m_time};
  Input m_input{m_world};
  std::string m_deviceLanguage;
  Localization m_localization;
  AnimationSystem m_animation;
  AudioSystem m_audio{m_resources, m_time};
  TriggerSystem2D m_triggers;
  DeviceServices m_services{m_clock, m_time};
  Screen m_screen;
  std::vector<EngineSystem*> m_systems;
  Engine* m_previous = nullptr;
  bool m_quitRequested = false;
};

}  // namespace platform
