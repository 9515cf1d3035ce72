/*
 * Hands queued touches and the back key to the scene once per Dispatch. Each touch first gets a
 * target, either the object that kept the last press or the top-most one under its point, and then
 * goes to every active receiver on that object. The press target is remembered between frames
 * until a release.
 */
#include "platform/Input.h"

#include "platform/HitArea.h"
#include "platform/PanelDepth.h"
#include "platform/TouchReceiver.h"
#include "platform/World.h"

namespace platform {

void Input::Dispatch() {
  m_backReleased = m_backQueued;
  m_backQueued = false;
  // Swapping lets receivers queue new touches during delivery without disturbing this loop; those
  // wait for the next Dispatch.
  m_delivering.swap(m_queued);
  for (const Touch& touch : m_delivering) {
    Deliver(touch);
  }
  m_delivering.clear();
}

GameObject* Input::TopMostAt(Vec2 point) const {
  GameObject* top = nullptr;
  int topDepth = 0;
  // Hit areas come in tree order, so a later one of the same depth lies above.
  for (HitArea* area : m_world.FindComponents<HitArea>()) {
    if (!area->enabled() || !area->Contains(point)) {
      continue;
    }
    const int depth = PanelDepth::Of(area->gameObject());
    // Equal depth replaces the earlier find, so the last in tree order wins.
    if (top == nullptr || depth >= topDepth) {
      top = &area->gameObject();
      topDepth = depth;
    }
  }
  return top;
}

void Input::Deliver(const Touch& touch) {
  GameObject* target = nullptr;
  switch (touch.kind) {
    case TouchKind::Press:
      target = TopMostAt(touch.point);
      // A press that hits nothing clears the kept object too.
      m_pressed = target;
      break;
    case TouchKind::Drag:
    case TouchKind::Release:
      target = m_pressed ? m_pressed.get() : TopMostAt(touch.point);
      if (touch.kind == TouchKind::Release) {
        m_pressed.reset();
      }
      break;
    case TouchKind::Click:
      target = TopMostAt(touch.point);
      break;
  }
  // The kept object may have been deactivated since the press; the touch is then dropped, not
  // passed to another object.
  if (target != nullptr && target->activeInHierarchy()) {
    Send(*target, touch);
  }
}

void Input::Send(GameObject& target, const Touch& touch) {
  for (std::size_t i = 0; i < target.componentCount(); ++i) {
    Component& component = target.component(i);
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
