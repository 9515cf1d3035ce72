/*
 * Switches a decoration between its first two children and drives the cleared look's animator or
 * particles. Awake finds these parts, and each may be absent, so every use tests for it. SetClear
 * stores the resting trigger, which OnEnable fires again.
 */
#include "worldmap/PUIWorldMapObject.h"

#include <vector>

#include "platform/GameObject.h"

namespace {

template <class T>
platform::Ref<T> FirstBelow(platform::GameObject& object) {
  std::vector<T*> found;
  object.GetComponentsInChildren(found, true);
  return found.empty() ? platform::Ref<T>() : platform::Ref<T>(*found.front());
}

}  // namespace

void PUIWorldMapObject::Awake() {
  PUIBase::Awake();
  platform::GameObject& object = gameObject();
  if (object.childCount() > 0) {
    m_goDefault = object.child(0);
  }
  if (object.childCount() > 1) {
    m_goClear = object.child(1);
    m_animatorClear = FirstBelow<platform::Animator>(*m_goClear);
    m_particle = FirstBelow<platform::ParticleEffect>(*m_goClear);
  }
}

// The panel turns nodes off and on as they scroll, so the resting state is asked for again on each
// return.
void PUIWorldMapObject::OnEnable() {
  PUIBase::OnEnable();
  if (!m_strTrigger.empty() && m_animatorClear) {
    m_animatorClear->SetTrigger(m_strTrigger);
  }
}

bool PUIWorldMapObject::IsClear() const {
  return m_goClear && m_goClear->activeSelf();
}

void PUIWorldMapObject::SetClear(bool IsClear, bool IsAnimation) {
  if (m_goDefault) {
    m_goDefault->SetActive(!IsClear);
  }
  if (m_goClear) {
    m_goClear->SetActive(IsClear);
  }
  if (!IsClear) {
    return;
  }
  // The animated way plays the burst and leaves the stored trigger as it was.
  if (IsAnimation) {
    if (m_particle) {
      m_particle->Play();
    }
  } else if (m_animatorClear) {
    m_animatorClear->SetTrigger(kStayTrigger);
    m_strTrigger = kStayTrigger;
  }
}
