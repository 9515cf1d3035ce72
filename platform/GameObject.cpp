/*
 * Keeps the scene tree: an object owns its children and components, and the world owns the roots.
 * Moving an object passes its ownership from one sibling list to another. A change of activity
 * first sets m_activeInHierarchy down the subtree, then has the world activate or deactivate the
 * components of the objects that changed.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : m_world(world), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->m_gameObject = this;
  Component& attached = *component;
  m_components.push_back(std::move(component));
  m_world.OnAttached(attached);
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) {
    return;
  }
  m_activeSelf = active;
  // Under an inactive parent this changes no hierarchy flag and runs no callback; the new
  // m_activeSelf counts once the parent becomes active.
  UpdateActiveInHierarchy(m_parent == nullptr || m_parent->m_activeInHierarchy);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Every object's flag changes before any callback runs, so a component that wakes up already
  // sees its whole subtree active (or inactive).
  std::vector<GameObject*> changed;
  SetActiveInHierarchy(parentActive, changed);
  for (GameObject* object : changed) {
    object->RunActivationCallbacks();
  }
}

void GameObject::SetActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  const bool active = parentActive && m_activeSelf;
  // An unchanged object ends the descent, since its children depend only on this flag and their
  // own: a child with m_activeSelf false stays off, with all below it, when its parent wakes.
  if (active == m_activeInHierarchy) {
    return;
  }
  m_activeInHierarchy = active;
  changed.push_back(this);
  for (const auto& child : m_children) {
    child->SetActiveInHierarchy(active, changed);
  }
}

void GameObject::RunActivationCallbacks() {
  // Callbacks may add components or flip this object again, so walk by index and follow the
  // present state.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (m_activeInHierarchy) {
      m_world.Activate(*m_components[i]);
    } else {
      m_world.Deactivate(*m_components[i]);
    }
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& siblings = m_parent != nullptr ? m_parent->m_children : m_world.m_roots;
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  // Taken out before the erase, which would otherwise destroy this object; m_parent keeps its old
  // value until SetParent changes it.
  std::unique_ptr<GameObject> self = std::move(*found);
  siblings.erase(found);
  return self;
}

void GameObject::SetParent(GameObject* parent) {
  // The walk starts at the new parent itself, so an object cannot become its own parent either; in
  // such a loop the objects would own each other and walks up the tree would not end.
  for (GameObject* up = parent; up != nullptr; up = up->m_parent) {
    if (up == this) {
      DebugLog::Error("Cannot parent '" + m_name + "' under its own descendant");
      return;
    }
  }
  if (parent == m_parent) {
    return;
  }
  std::unique_ptr<GameObject> self = DetachFromParent();
  m_parent = parent;
  auto& siblings = parent != nullptr ? parent->m_children : m_world.m_roots;
  siblings.push_back(std::move(self));
  UpdateActiveInHierarchy(parent == nullptr || parent->m_activeInHierarchy);
}

void GameObject::SetAsFirstSibling() {
  auto& siblings = m_parent != nullptr ? m_parent->m_children : m_world.m_roots;
  const auto self = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
  // Brings this object to the front and keeps the order of the others: moving C in A, B, C gives
  // C, A, B.
  std::rotate(siblings.begin(), self, self + 1);
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = m_parent != nullptr ? m_parent->m_children : m_world.m_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return i;
    }
  }
  return 0;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_name == name) {
      return child.get();
    }
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  std::size_t start = 0;
  // "Panel/Button" looks up characters 0 to 4, then 6 to 11, and stops with start at 13. A step
  // takes the first child of that name and does not go back to try a second one; an empty path
  // looks for a child with an empty name.
  while (current != nullptr && start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    current = current->FindChild(path.substr(start, end - start));
    start = end + 1;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  return m_parent != nullptr ? m_parent->Path() + "/" + m_name : m_name;
}

void GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
  bool received = false;
  // Walked by index, since a handler may add components; those get the message too.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (!m_components[i]->m_destroyPending) {
      // ReceiveMessage stands left of the || so that it runs even after another component has
      // received the message.
      received = m_components[i]->ReceiveMessage(message, arg) || received;
    }
  }
  if (!received) {
    DebugLog::Error("SendMessage " + std::string(message) + " has no receiver! (on '" + Path() +
                    "')");
  }
}

}  // namespace platform
