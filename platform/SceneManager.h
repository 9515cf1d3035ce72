#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class World;

// Scenes by name ("Intro", "Map", "Level", "Admob"): each is a function that builds the scene's
// objects. A load takes effect at the end of the frame: the old scene is torn down first (all but
// the objects kept across loads), then the new one is built. Listeners hear of every load between
// the two, once the old scene's last callbacks have run.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  using Listener = std::function<void(std::string_view nextScene)>;

  explicit SceneManager(World& world) : m_world(world) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const { return m_builders.contains(name); }
  // Asks for a load at the end of this frame; an unknown scene is an error in the debug log.
  void LoadScene(std::string_view name);
  const std::string& activeScene() const { return m_active; }
  void AddSceneChangeListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
  bool loadPending() const { return !m_pending.empty(); }

  // Runs a pending load; the engine calls it at the end of the frame.
  void ApplyPendingLoad();

 private:
  World& m_world;
  std::map<std::string, Builder, std::less<>> m_builders;
  std::string m_active;
  std::string m_pending;
  std::vector<Listener> m_listeners;
};

}  // namespace platform
