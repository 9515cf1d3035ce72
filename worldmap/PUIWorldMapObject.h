#pragma once

#include <string>

#include "framework/PUIBase.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/ParticleEffect.h"

// A decoration of the stage map with two looks, its first child the default one and its second
// the cleared one, which may play a burst or settle into its resting state.
class PUIWorldMapObject : public PUIBase {
 public:
  static constexpr const char* kStayTrigger = "MapObj Stay";

  // Shows the cleared look (with its burst when animated, else at rest) or the default look.
  void SetClear(bool IsClear, bool IsAnimation);
  // The cleared look is the one shown.
  bool IsClear() const;
  // The trigger fired again each time the decoration is shown; empty: none.
  const std::string& trigger() const { return m_strTrigger; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  platform::Ref<platform::GameObject> m_goDefault;
  platform::Ref<platform::GameObject> m_goClear;
  platform::Ref<platform::Animator> m_animatorClear;
  platform::Ref<platform::ParticleEffect> m_particle;
  std::string m_strTrigger;
};
