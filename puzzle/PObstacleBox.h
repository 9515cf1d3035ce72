#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

// The step picture of a two-step box: shown while the box has its second step, shaken away when
// the first hit takes it.
class PObstacleBox : public platform::Component {
 public:
  platform::Ref<platform::Sprite> uiSpriteStep;

  // Non-zero: shows the step picture. 0: shakes it and hides it once the shake has played.
  void step(int nStep);

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::Animator> m_animator;
  bool m_IsChecking = false;
};
