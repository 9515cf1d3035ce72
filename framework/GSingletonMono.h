#pragma once

#include <typeinfo>

#include "platform/Engine.h"
#include "platform/TypeName.h"

#include <string>

void GSingletonMonoReportDuplicate(const platform::GameObject& object, const std::string& typeName);

// Base of every manager: one scene-object instance per manager type, reached from anywhere through
// Inst(), created on first use and kept alive across scene loads (when it sits at the root).
//
// A manager object that awakes while Inst() already holds a live one of its type is destroyed
// before its first update, so one manager of each type ever gets callbacks.
template <class T>
class GSingletonMono : public platform::Component {
 public:
  // The live instance: the cached one, else the first active scene object carrying a T, else a new
  // object named after T.
  static T& Inst() {
    if (T* cached = g_Instance.get()) {
      return *cached;
    }
    platform::World& world = platform::Engine::Current().world();
    T* found = world.FindComponent<T>();
    if (found == nullptr) {
      platform::GameObject& object = world.Create(platform::TypeName(typeid(T)));
      found = &object.AddComponent<T>();
    }
    g_Instance = found;
    return *found;
  }

  // Whether a cached instance lives; finds and creates nothing.
  static bool IsValid() { return static_cast<bool>(g_Instance); }

 protected:
  // The creation step; managers with creation work of their own put it in OnCreate.
  void Awake() final {
    if (IsSceneActor()) {
      OnCreate();
      return;
    }
    T* cached = g_Instance.get();
    if (cached != nullptr && cached != this) {
      GSingletonMonoReportDuplicate(gameObject(), platform::TypeName(typeid(T)));
      gameObject().world().Destroy(gameObject());
      return;
    }
    gameObject().world().KeepAcrossLoads(gameObject());
    OnCreate();
  }
  virtual void OnCreate() {}
  // True for a component that lives and dies with its own scene object (the pet world's manager
  // and each of its actors): its creation step is OnCreate alone, it goes with its scene, and a
  // second one is no duplicate. Nothing reaches such a component through Inst().
  virtual bool IsSceneActor() const { return false; }

 private:
  static inline platform::Ref<T> g_Instance;
};
