#pragma once

#include "platform/AnimatedComponent.h"

namespace platform {

// A burst of particles that plays for its duration and then stops (a looping effect plays until it
// is stopped). It plays each time it is shown unless told otherwise; the backend draws it while it
// plays.
class ParticleEffect : public AnimatedComponent {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;

  void Play();
  void Stop() { m_stopped = true; }
  bool isStopped() const { return m_stopped; }
  float time() const { return m_time; }

  void Advance(float deltaTime) override;
  void DumpState(nlohmann::json& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  bool m_stopped = true;
  float m_time = 0;
};

}  // namespace platform
