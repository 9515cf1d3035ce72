/*
 * Builds the engine's parts, makes the newest engine current and runs its frames. Engines form a
 * stack through m_previous: the destructor puts back the engine before it and that one's random
 * source, so they must be destroyed in reverse order of creation. Within a frame the systems are
 * called at several points, and destroys and scene loads wait for EndFrame.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/GameRandom.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options)
    : m_resources(std::move(options.resources)),
      m_clock(options.clock),
      m_preferences(options.saveDir),
      m_plainPreferences(options.saveDir, PreferenceStore::kPlainFileName,
                         PreferenceStore::Entries::Plain),
      m_deviceLanguage(std::move(options.deviceLanguage)),
      m_localization(m_resources, m_deviceLanguage) {
  AddSystem(m_animation);
  AddSystem(m_audio);
  AddSystem(m_triggers);
  // Tests for presence, so a seed of 0 counts as a seed.
  if (options.seed) {
    m_random.Seed(*options.seed);
  }
  m_previous = g_current;
  g_current = this;
  SetGameRandom(&m_random);
  m_services.AttachTo(*this);
}

Engine::~Engine() {
  // Cleared while this engine is still current, so that code run by the clearing can reach it
  // through Current.
  m_world.Clear();
  g_current = m_previous;
  SetGameRandom(m_previous != nullptr ? &m_previous->random() : nullptr);
}

// Needs a living engine; ask HasCurrent first where there may be none.
Engine& Engine::Current() {
  return *g_current;
}
bool Engine::HasCurrent() {
  return g_current != nullptr;
}

void Engine::RemoveSystem(EngineSystem& system) {
  std::erase(m_systems, &system);
}

void Engine::RunFixedStep() {
  m_time.BeginFixedStep();
  m_world.RunStarts();
  m_world.RunFixedUpdates();
  for (EngineSystem* system : m_systems) {
    system->AfterFixedStep();
  }
  m_time.EndFixedStep();
}

void Engine::RunFrame(double realDelta) {
  const int steps = m_time.BeginFrame(realDelta);
  for (int i = 0; i < steps; ++i) {
    RunFixedStep();
  }
  m_input.Dispatch();
  for (EngineSystem* system : m_systems) {
    system->ProcessInput();
  }
  // Starts run here as well, for components added by the fixed steps or by input.
  m_world.RunStarts();
  m_world.RunUpdates();
  m_routines.ResumeDue();
  m_delayedCalls.RunDue();
  for (EngineSystem* system : m_systems) {
    system->Animate(m_time.deltaTime());
  }
  m_world.RunLateUpdates();
  for (EngineSystem* system : m_systems) {
    system->Draw();
  }
  EndFrame();
}

void Engine::EndFrame() {
  m_input.EndFrame();
  m_world.FlushDestroys();
  m_scenes.ApplyPendingLoad();
}

void Engine::Pause(bool paused) {
  m_world.SendApplicationPause(paused);
}

void Engine::Quit() {
  if (!m_quitRequested) {
    // Set before the message goes out, so that a handler calling Quit again does not send it
    // twice.
    m_quitRequested = true;
    m_world.SendApplicationQuit();
  }
}

}  // namespace platform
