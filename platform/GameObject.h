#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace platform {

class World;

// A named node of the scene tree with a transform and the components it owns. An object is active
// in the hierarchy when it and all its parents are active. Names are never changed by the engine
// except for the "(Clone)" suffix of instantiated templates (some names carry data).
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  World& world() const { return m_world; }

  GameObject* parent() const { return m_parent; }
  std::size_t childCount() const { return m_children.size(); }
  GameObject& child(std::size_t index) const { return *m_children[index]; }
  // Moves this object under another parent (nullptr: to the scene root), keeping its local
  // transform.
  void SetParent(GameObject* parent);
  std::size_t siblingIndex() const;
  // Moves this object before its siblings: it is drawn first among them, so under them.
  void SetAsFirstSibling();

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);
  bool destroyPending() const { return m_destroyPending; }

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  // The component of type T on this object or on its nearest parent that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* at = this; at != nullptr; at = at->m_parent) {
      if (T* found = at->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }
  // First component of type T on this object or below it, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) {
      return nullptr;
    }
    if (T* own = GetComponent<T>()) {
      return own;
    }
    for (const auto& child : m_children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) {
      return;
    }
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        out.push_back(found);
      }
    }
    for (const auto& child : m_children) {
      child->GetComponentsInChildren(out, includeInactive);
    }
  }
  std::size_t componentCount() const { return m_components.size(); }
  Component& component(std::size_t index) const { return *m_components[index]; }

  // The descendant at a path of child names below this object ("Panel/Button"), active or not.
  GameObject* Find(std::string_view path) const;
  // The first direct child with this name.
  GameObject* FindChild(std::string_view name) const;
  // Names from the root down to this object, joined by "/".
  std::string Path() const;

  // Calls the handlers of this message on every component; a message nobody receives writes the
  // engine's error to the debug log.
  void SendMessage(std::string_view message, const MessageArg& arg = {});

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void SetActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);
  void RunActivationCallbacks();
  std::unique_ptr<GameObject> DetachFromParent();

  World& m_world;
  std::string m_name;
  GameObject* m_parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Transform m_transform{*this};
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyPending = false;
  bool m_keepAcrossLoads = false;
};

}  // namespace platform
