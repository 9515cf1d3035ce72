/*
 * Keeps the playing state and position of one sound, moved on by Advance. It is registered with
 * the engine's audio from Awake to OnDestroy.
 */
#include "platform/AudioSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace platform {

void AudioSource::Awake() {
  Engine::Current().audio().Add(*this);
}

void AudioSource::OnDestroy() {
  Engine::Current().audio().Remove(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip != nullptr) {
    Play();
  }
}

void AudioSource::Play() {
  if (clip == nullptr) {
    DebugLog::Warning("Audio source on '" + gameObject().Path() + "' has no clip to play");
    return;
  }
  // Playing again restarts from the beginning and lifts a pause.
  m_playing = true;
  m_paused = false;
  m_time = 0;
  if (channel == Channel::Music) {
    Engine::Current().audio().StartedMusic(*this);
  }
}

void AudioSource::Stop() {
  m_playing = false;
  m_paused = false;
  m_time = 0;
}

void AudioSource::Pause() {
  // Pausing a stopped source leaves it unpaused, and the position is kept for UnPause.
  m_paused = m_playing;
}

void AudioSource::UnPause() {
  m_paused = false;
}

void AudioSource::Advance(float deltaTime) {
  if (!isPlaying() || clip == nullptr) {
    return;
  }
  m_time += deltaTime;
  if (m_time < clip->length()) {
    return;
  }
  if (loop && clip->length() > 0) {
    // The overrun carries into the next run: a 2 second loop reaching 2.5 continues at 0.5. A loop
    // without length stops instead, as there is nothing to divide by.
    m_time = std::fmod(m_time, clip->length());
  } else {
    Stop();
  }
}

void AudioSource::DumpState(nlohmann::json& out) const {
  out["playing"] = isPlaying();
  if (mute) {
    out["mute"] = true;
  }
}

}  // namespace platform
