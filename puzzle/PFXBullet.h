#pragma once

#include <string_view>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/LookAt.h"
#include "platform/Object.h"
#include "platform/Tween.h"
#include "puzzle/PFXLanding.h"

class PBlockSlot;
class PFXAnimation;

// A beam from its parent to a cell: it turns to face the cell and its height tween stretches it
// there; the tween's end (by name, from the template) sets the arrival trigger on the beam and
// creates the hit effect on the cell, which carries the beam's hit on.
class PFXBullet : public platform::Component {
 public:
  platform::Ref<platform::LookAt> lookAtTarget;
  platform::Ref<PFXAnimation> fxAnimation;
  platform::Ref<platform::Tween> tweenHeight;

  // A beam of the template under the parent, aimed at the cell, which waits for its hit; onLand
  // is what the hit does to the board. None when the template does not exist.
  static PFXBullet* Create(std::string_view path, platform::GameObject* parent, PBlockSlot* slot,
                           int nValue, PFXLand onLand = {});
  // The same, carrying a hit that is already on its way.
  static PFXBullet* Launch(std::string_view path, platform::GameObject* parent, PFXLanding landing,
                           int nValue);

 protected:
  void Awake() override;

 private:
  void Cache();
  void OnEndTweenHeight(std::string_view trigger, std::string_view hitPath);

  platform::Ref<platform::Animator> m_animator;
  bool m_IsCached = false;
};
