#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Transform;

// The optional argument of a named message (animation events carry one).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// Behaviour attached to a scene object. The engine calls, in this order over an object's life:
//   Awake      once, when the object is created active (or first becomes active)
//   OnEnable   every time it becomes active and enabled
//   Start      once, before its first fixed step or update
//   FixedUpdate / Update / LateUpdate  every fixed step / frame while active and enabled
//   OnDisable  every time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when it is destroyed (at the end of the frame of the Destroy call)
// Routines and delayed calls of a component stop when it is disabled or destroyed.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

  // Calls the function after the given game time, unless this component is destroyed first.
  void Invoke(double seconds, std::function<void()> call);
  void CancelInvokes();

  // Handlers of named messages (SendMessage on the object reaches every component's handlers).
  void RegisterMessage(std::string name, std::function<void()> handler);
  void RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler);
  bool ReceiveMessage(std::string_view name, const MessageArg& arg);

  // The component's type name as shown in scene dumps and log lines.
  std::string TypeName() const;
  // Writes what a player could see of this component into a scene dump.
  virtual void DumpState(nlohmann::json& out) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;

  bool IsLive() const { return m_callbacksOn && !m_destroyPending; }

  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_constructing = false;  // added while a template or scene is still being built
  bool m_awoken = false;
  bool m_started = false;
  bool m_callbacksOn = false;  // OnEnable ran and OnDisable has not yet
  bool m_destroyPending = false;
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> m_messages;
};

}  // namespace platform
