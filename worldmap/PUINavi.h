#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"

// The marker that stands on the frontier stage of the stage map and walks between stage nodes.
class PUINavi : public platform::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Worldmap/Navi";

  enum class E_MOTION { MoveLeft = 0, MoveRight = 1, Arrived = 2, Total = 3 };

  // A new marker under the parent, shown; none when its template is missing.
  static PUINavi* Create(platform::GameObject* parent);

  // The stage index the marker stands on.
  int nowStageIndex = 0;

  E_MOTION motion() const { return m_eMotion; }
  // A new motion plays its animation; the same motion again changes nothing.
  void motion(E_MOTION value);

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::Animator> m_animator;
  E_MOTION m_eMotion = E_MOTION::Total;
};
