/*
 * Owns the object tree and drives the lifecycle of its components. An attached component is
 * activated at once, or when the outermost construction ends; Activate and Deactivate pair
 * OnEnable with OnDisable and keep the count of components awaiting Start. Destroy marks and
 * queues, and FlushDestroys later hands the queue to TearDown, which runs the last callbacks
 * before freeing. The frame phases all walk the one component list through ForEachLive, so
 * teardown must take dying components out of that list before their memory goes.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/TextSplit.h"

namespace platform {
namespace {

// True when the object and its parents carry the names of the segments, last segment first.
bool EndsWithPath(const GameObject& object, const std::vector<std::string_view>& segments) {
  const GameObject* current = &object;
  for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
    if (current == nullptr || current->name() != *segment) {
      return false;
    }
    current = current->parent();
  }
  return true;
}

// Lists a parent before its children, and an object's components before those of its children;
// teardown callbacks run in this order.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& objects,
                    std::vector<Component*>& components) {
  objects.push_back(&object);
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    components.push_back(&object.component(i));
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    CollectSubtree(object.child(i), objects, components);
  }
}

}  // namespace

World::~World() {
  Clear();
}

// The parent's child list, or the root list, takes ownership. The returned reference survives
// growth of that list, since the list holds pointers to the objects.
GameObject& World::Create(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  created.m_parent = parent;
  if (parent != nullptr) {
    created.m_activeInHierarchy = parent->m_activeInHierarchy;
    parent->m_children.push_back(std::move(object));
  } else {
    m_roots.push_back(std::move(object));
  }
  return created;
}

void World::OnAttached(Component& component) {
  m_components.push_back(&component);
  if (m_constructionDepth > 0) {
    component.m_constructing = true;
    m_constructed.push_back(&component);
  } else {
    Activate(component);
  }
}

void World::EndConstruction() {
  if (--m_constructionDepth > 0) {
    return;
  }
  // Taken out of the member first, because an Awake below may attach components or run another
  // construction, which fills m_constructed anew.
  std::vector<Component*> constructed = std::move(m_constructed);
  m_constructed.clear();
  // Cleared for the whole batch before the first Awake, so that a callback which activates a later
  // component of the batch is not turned away by Activate.
  for (Component* component : constructed) {
    component->m_constructing = false;
  }
  for (Component* component : constructed) {
    if (component->IsAlive()) {
      Activate(*component);
    }
  }
}

// Can be called repeatedly: m_awoken lets Awake run once, and m_callbacksOn keeps OnEnable from
// running again until a Deactivate.
void World::Activate(Component& component) {
  GameObject& object = *component.m_gameObject;
  if (component.m_constructing || component.m_destroyPending || !object.activeInHierarchy()) {
    return;
  }
  if (!component.m_awoken) {
    component.m_awoken = true;
    component.Awake();
  }
  // Checked afresh because Awake may have disabled the component, deactivated its object or
  // destroyed either.
  if (component.m_enabled && !component.m_callbacksOn && object.activeInHierarchy() &&
      !component.m_destroyPending) {
    component.m_callbacksOn = true;
    if (!component.m_started) {
      ++m_awaitingStart;
    }
    component.OnEnable();
  }
}

// The counterpart of Activate; without a preceding OnEnable it does nothing, so teardown can call
// it on any component.
void World::Deactivate(Component& component) {
  if (!component.m_callbacksOn) {
    return;
  }
  component.m_callbacksOn = false;
  // A component that leaves before its Start was counted in Activate and must be taken off again,
  // or RunStarts would keep scanning for it.
  if (!component.m_started) {
    --m_awaitingStart;
  }
  if (Engine::HasCurrent()) {
    Engine::Current().routines().StopAll(component);
    Engine::Current().delayedCalls().Cancel(component);
  }
  component.OnDisable();
}

// The whole subtree is marked at once, which hides it from VisitActive and blocks Activate, but
// only its top is queued, as the children go with it.
void World::Destroy(GameObject& object) {
  if (object.m_destroyPending) {
    return;
  }
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  CollectSubtree(object, objects, components);
  for (GameObject* each : objects) {
    each->m_destroyPending = true;
  }
  for (Component* each : components) {
    each->m_destroyPending = true;
  }
  m_pendingObjects.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (!component.m_destroyPending) {
    component.m_destroyPending = true;
    m_pendingComponents.emplace_back(component);
  }
}

void World::KeepAcrossLoads(GameObject& object) {
  if (object.parent() != nullptr) {
    DebugLog::Warning("KeepAcrossLoads only works for root objects: '" + object.Path() + "'");
    return;
  }
  object.m_keepAcrossLoads = true;
}

void World::FlushDestroys() {
  // OnDisable and OnDestroy may destroy more, so this repeats until both queues stay empty. Each
  // round works on lists moved out of the members, which the callbacks can then append to.
  while (!m_pendingObjects.empty() || !m_pendingComponents.empty()) {
    std::vector<Ref<GameObject>> objects = std::move(m_pendingObjects);
    std::vector<Ref<Component>> components = std::move(m_pendingComponents);
    m_pendingObjects.clear();
    m_pendingComponents.clear();
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& object : objects) {
      if (object) {
        live.push_back(object.get());
      }
    }
    TearDown(live);
    // Components come after objects, since one queued here may already have gone with its object;
    // its reference is tested for that.
    for (const Ref<Component>& component : components) {
      if (component) {
        TearDown(*component);
      }
    }
  }
}

void World::TearDown(const std::vector<GameObject*>& requested) {
  // An object destroyed together with one of its parents goes with that parent.
  std::vector<GameObject*> tops;
  // With A and its child B both requested, only A becomes a top. Keeping B as well would collect
  // its components twice and detach it after A had freed it.
  for (GameObject* object : requested) {
    bool underAnother = false;
    for (GameObject* up = object->parent(); up != nullptr && !underAnother; up = up->parent()) {
      underAnother = std::find(requested.begin(), requested.end(), up) != requested.end();
    }
    if (!underAnother && std::find(tops.begin(), tops.end(), object) == tops.end()) {
      tops.push_back(object);
    }
  }
  if (tops.empty()) {
    return;
  }
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  for (GameObject* top : tops) {
    CollectSubtree(*top, objects, components);
  }
  // All components get OnDisable before the first OnDestroy, so no OnDisable here meets a
  // component of the batch whose life has ended.
  for (Component* component : components) {
    component->m_destroyPending = true;
    Deactivate(*component);
  }
  for (Component* component : components) {
    // A component that never had Awake gets no OnDestroy.
    if (component->m_awoken) {
      component->OnDestroy();
    }
    component->EndLife();
  }
  for (GameObject* object : objects) {
    object->m_destroyPending = true;
    object->EndLife();
  }
  // m_components holds plain pointers, so they must go before the objects that own the components
  // are freed.
  RemoveFromUpdateList(std::move(components));
  for (GameObject* top : tops) {
    top->DetachFromParent();  // frees the subtree
  }
}

void World::TearDown(Component& component) {
  Deactivate(component);
  if (component.m_awoken) {
    component.OnDestroy();
  }
  component.EndLife();
  // Must come before the erase below, which frees the component.
  RemoveFromUpdateList({&component});
  auto& owned = component.m_gameObject->m_components;
  std::erase_if(owned, [&](const auto& each) { return each.get() == &component; });
}

// Taken by value so that it can be sorted; the binary search then spares a full scan of the dying
// for each listed component.
void World::RemoveFromUpdateList(std::vector<Component*> dying) {
  std::sort(dying.begin(), dying.end());
  std::erase_if(m_components, [&](Component* component) {
    return std::binary_search(dying.begin(), dying.end(), component);
  });
  std::erase_if(m_constructed, [&](Component* component) {
    return std::binary_search(dying.begin(), dying.end(), component);
  });
}

void World::TearDownScene() {
  // Settles earlier destroys first, so that the roots gathered below are not already queued; the
  // flush at the end handles destroys requested by the teardown callbacks.
  FlushDestroys();
  std::vector<GameObject*> doomed;
  for (const auto& root : m_roots) {
    if (!root->m_keepAcrossLoads) {
      doomed.push_back(root.get());
    }
  }
  TearDown(doomed);
  FlushDestroys();
}

void World::Clear() {
  FlushDestroys();
  std::vector<GameObject*> all;
  for (const auto& root : m_roots) {
    all.push_back(root.get());
  }
  TearDown(all);
  FlushDestroys();
}

template <class F>
void World::ForEachLive(F&& call) {
  // Components added during the pass wait for the next one, as the count is fixed here. The loop
  // goes by index because such an addition may reallocate the list, and tests the size again in
  // case the list has shrunk.
  const std::size_t count = m_components.size();
  for (std::size_t i = 0; i < count && i < m_components.size(); ++i) {
    Component* component = m_components[i];
    if (component->IsLive()) {
      call(*component);
    }
  }
}

void World::RunStarts() {
  if (m_awaitingStart == 0) {
    return;
  }
  ForEachLive([this](Component& component) {
    if (!component.m_started) {
      // Flag and count change before Start, so that a component which disables itself there is not
      // subtracted a second time by Deactivate.
      component.m_started = true;
      --m_awaitingStart;
      component.Start();
    }
  });
}

void World::RunFixedUpdates() {
  ForEachLive([](Component& component) {
    // A component enabled since the last RunStarts is live but not started, and gets no update
    // until its Start has run.
    if (component.m_started) {
      component.FixedUpdate();
    }
  });
}

void World::RunUpdates() {
  ForEachLive([](Component& component) {
    if (component.m_started) {
      component.Update();
    }
  });
}

void World::RunLateUpdates() {
  ForEachLive([](Component& component) {
    if (component.m_started) {
      component.LateUpdate();
    }
  });
}

void World::SendApplicationPause(bool paused) {
  // Unlike the updates, this also reaches live components that have not started.
  ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
  ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

// Walks depth first, parents before children. An inactive or dying object is skipped with its
// subtree while its siblings are still visited; a false from visit ends the whole walk, and the
// result is then false.
bool World::VisitActive(const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending()) {
      return true;
    }
    if (!visit(object)) {
      return false;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (!walk(object.child(i))) {
        return false;
      }
    }
    return true;
  };
  for (const auto& root : m_roots) {
    if (!walk(*root)) {
      return false;
    }
  }
  return true;
}

GameObject* World::Find(std::string_view path) const {
  const bool rooted = !path.empty() && path.front() == '/';
  const std::vector<std::string_view> segments = Split(rooted ? path.substr(1) : path, "/");
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) {
    if (EndsWithPath(object, segments)) {
      const GameObject* top = &object;
      // Climbs one parent for each segment after the first: for "/A/B" it goes from B to A, which
      // must then be a root. The match above guarantees that these parents exist.
      for (std::size_t i = 1; i < segments.size(); ++i) {
        top = top->parent();
      }
      if (!rooted || top->parent() == nullptr) {
        found = &object;
      }
    }
    return found == nullptr;
  });
  return found;
}

GameObject* World::FindByName(std::string_view name) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) {
    if (object.name() == name) {
      found = &object;
    }
    return found == nullptr;
  });
  return found;
}

}  // namespace platform
