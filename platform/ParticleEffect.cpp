/*
 * Keeps an effect's clock: Play restarts it at zero, Advance adds time until a non-looping effect
 * reaches its duration and stops, and enabling may play it.
 */
#include "platform/ParticleEffect.h"

#include <nlohmann/json.hpp>

namespace platform {

void ParticleEffect::Play() {
  m_stopped = false;
  m_time = 0;
}

void ParticleEffect::OnEnable() {
  if (playOnEnable) {
    Play();
  }
}

void ParticleEffect::Advance(float deltaTime) {
  if (m_stopped) {
    return;
  }
  m_time += deltaTime;
  if (!loop && m_time >= duration) {
    m_stopped = true;
  }
}

void ParticleEffect::DumpState(nlohmann::json& out) const {
  out["stopped"] = m_stopped;
}

}  // namespace platform
