#include "platform/Input.h"

#include "platform/TouchReceiver.h"

namespace platform {

void Input::Dispatch() {
  m_backDown = m_backQueued;
  m_backQueued = false;
  m_delivering.swap(m_queued);
  for (const Touch& touch : m_delivering) {
    Deliver(touch);
  }
  m_delivering.clear();
}

void Input::Deliver(const Touch& touch) {
  GameObject* target = touch.target.get();
  if (target == nullptr || !target->activeInHierarchy()) {
    return;
  }
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component& component = target->component(i);
    auto* receiver = dynamic_cast<TouchReceiver*>(&component);
    if (receiver == nullptr || !component.isActiveAndEnabled()) {
      continue;
    }
    switch (touch.kind) {
      case TouchKind::Press:
        receiver->OnPress(true);
        break;
      case TouchKind::Release:
        receiver->OnPress(false);
        break;
      case TouchKind::Drag:
        receiver->OnDrag(touch.delta);
        break;
      case TouchKind::Click:
        receiver->OnClick();
        break;
    }
  }
}

}  // namespace platform
