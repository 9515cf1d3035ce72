/*
 * Ties a component to its object, its world and the engine's routine and delayed-call systems, and
 * keeps its named message handlers. Enabling and disabling go through the world, while routines
 * and delayed calls are registered with this component as owner, which lets them be cancelled
 * together.
 */
#include "platform/Component.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"

namespace platform {

Transform& Component::transform() const {
  return m_gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) {
    return;
  }
  // Set before the world is told, so isActiveAndEnabled already gives the new state during that
  // call.
  m_enabled = enabled;
  if (enabled) {
    m_gameObject->world().Activate(*this);
  } else {
    m_gameObject->world().Deactivate(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return m_enabled && m_gameObject->activeInHierarchy() && !m_destroyPending;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An enabled component whose OnEnable has not run yet is refused too; the caller gets an empty
  // handle.
  if (!m_callbacksOn) {
    DebugLog::Error("Step routine of " + TypeName() + " on '" + m_gameObject->name() +
                    "' not started: the component is inactive");
    return {};
  }
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
  Engine::Current().routines().Stop(routine);
}

void Component::StopAllRoutines() {
  Engine::Current().routines().StopAll(*this);
}

void Component::Invoke(double seconds, std::function<void()> call) {
  Engine::Current().delayedCalls().Add(*this, seconds, std::move(call));
}

void Component::CancelInvokes() {
  Engine::Current().delayedCalls().Cancel(*this);
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
  RegisterMessage(std::move(name),
                  [handler = std::move(handler)](const MessageArg&) { handler(); });
}

void Component::RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  m_messages.emplace_back(std::move(name), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  bool received = false;
  // Goes by index because a handler that registers another may reallocate the vector. The size is
  // read again each pass, so a handler added under the same name still runs in this call.
  for (std::size_t i = 0; i < m_messages.size(); ++i) {
    if (m_messages[i].first == name) {
      auto handler = m_messages[i].second;  // the handler may register more
      handler(arg);
      received = true;
    }
  }
  return received;
}

std::string Component::TypeName() const {
  return platform::TypeName(typeid(*this));
}

void Component::DumpState(nlohmann::json& /*out*/) const {}

}  // namespace platform
