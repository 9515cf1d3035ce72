/*
 * Creates the stage map's marker from its template and turns changes of motion into animator
 * triggers. The animator is looked up once in Awake; without one a new motion is still remembered
 * but plays nothing.
 */
#include "worldmap/PUINavi.h"

#include <vector>

#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

PUINavi* PUINavi::Create(platform::GameObject* parent) {
  platform::GameObject* marker = PWorldMapUIManager::CreateObj(kTemplate, parent);
  if (marker == nullptr) {
    return nullptr;
  }
  marker->SetActive(true);
  return &marker->AddComponent<PUINavi>();
}

void PUINavi::Awake() {
  std::vector<platform::Animator*> animators;
  gameObject().GetComponentsInChildren(animators, true);
  if (!animators.empty()) {
    m_animator = *animators.front();
  }
}

void PUINavi::motion(E_MOTION value) {
  // The motion starts as Total, so the first real one differs and fires its trigger. Setting Total
  // later fires nothing, but lets the previous motion play again.
  if (value == m_eMotion) {
    return;
  }
  m_eMotion = value;
  const char* trigger = value == E_MOTION::MoveLeft    ? "Navi Move (Left)"
                        : value == E_MOTION::MoveRight ? "Navi Move (Right)"
                        : value == E_MOTION::Arrived   ? "Navi Arrived"
                                                       : nullptr;
  if (trigger != nullptr && m_animator) {
    m_animator->SetTrigger(trigger);
  }
}
