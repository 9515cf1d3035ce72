#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

// The live scene tree: owns every root object, runs the lifecycle callbacks, and applies destroys
// at one flush point at the end of the frame. Components are visited in the order they were added.
class World {
 public:
  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  GameObject& Create(std::string name, GameObject* parent = nullptr);
  // Destruction takes effect at the end of the frame; until then the object is still there.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object alive when the next scene loads; ignored (with a log line) below the root.
  void KeepAcrossLoads(GameObject& object);

  std::size_t rootCount() const { return m_roots.size(); }
  GameObject& root(std::size_t index) const { return *m_roots[index]; }

  // Finds an active object by path: "/A/B" from a root, "A/B" as a B whose parent is A anywhere.
  GameObject* Find(std::string_view path) const;
  // The first active object with this name.
  GameObject* FindByName(std::string_view name) const;
  // The first active object that carries a T, in tree order.
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    VisitActive([&](GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    VisitActive([&](GameObject& object) {
      if (T* component = object.GetComponent<T>()) {
        found.push_back(component);
      }
      return true;
    });
    return found;
  }

  // While a construction runs (a template or a scene being built), added components wait; when the
  // outermost one ends they get Awake and OnEnable in the order they were added.
  void BeginConstruction() { ++m_constructionDepth; }
  void EndConstruction();

  // The frame phases the engine runs.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void FlushDestroys();
  // Destroys, at once, every root object that is not kept across loads.
  void TearDownScene();
  // Destroys everything, kept objects included.
  void Clear();

 private:
  friend class GameObject;
  friend class Component;

  void OnAttached(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void TearDown(const std::vector<GameObject*>& requested);
  void TearDown(Component& component);
  void RemoveFromUpdateList(std::vector<Component*> dying);
  bool VisitActive(const std::function<bool(GameObject&)>& visit) const;
  template <class F>
  void ForEachLive(F&& call);

  std::vector<std::unique_ptr<GameObject>> m_roots;
  std::vector<Component*> m_components;
  std::vector<Component*> m_constructed;
  std::vector<Ref<GameObject>> m_pendingObjects;
  std::vector<Ref<Component>> m_pendingComponents;
  int m_constructionDepth = 0;
  // Components whose callbacks are on and that have not started yet.
  std::size_t m_awaitingStart = 0;
};

}  // namespace platform
