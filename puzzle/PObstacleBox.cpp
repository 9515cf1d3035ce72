/*
 * Shows a picture at once but hides it late: step(0) fires the animator's trigger and sets
 * m_IsChecking, and Update then waits for the animation before it switches the picture off.
 */
#include "puzzle/PObstacleBox.h"

#include "platform/GameObject.h"

void PObstacleBox::Awake() {
  m_animator = gameObject().GetComponentInChildren<platform::Animator>(true);
}

void PObstacleBox::step(int nStep) {
  m_IsChecking = nStep == 0;
  if (!m_IsChecking) {
    if (platform::Sprite* picture = uiSpriteStep.get()) {
      picture->gameObject().SetActive(true);
    }
  } else if (platform::Animator* animator = m_animator.get()) {
    animator->SetTrigger("Box2Step Shaking");
  }
}

void PObstacleBox::Update() {
  platform::Animator* animator = m_animator.get();
  if (!m_IsChecking || animator == nullptr) {
    return;
  }
  // A normalized time of 1 means the state has played through once.
  if (animator->IsInTransition() || animator->normalizedTime() < 1) {
    return;
  }
  if (platform::Sprite* picture = uiSpriteStep.get()) {
    picture->gameObject().SetActive(false);
  }
  m_IsChecking = false;
}
