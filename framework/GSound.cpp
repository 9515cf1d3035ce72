/*
 * Drives one audio source from a requested state and a last handled state, compared on each
 * update. OnEnable copies the settings into the source, so they must be set before the object is
 * shown. Update then runs the start delay, plays the clip and calls End once a non-looping clip
 * falls silent.
 */
#include "framework/GSound.h"

#include <nlohmann/json.hpp>

#include "framework/GSoundManager.h"
#include "platform/Engine.h"

platform::AudioSource& GSound::Source() {
  if (!m_audioSource) {
    platform::AudioSource& made = gameObject().AddComponent<platform::AudioSource>();
    made.Stop();
    m_audioSource = made;
  }
  return *m_audioSource;
}

void GSound::OnEnable() {
  platform::AudioSource& source = Source();
  source.clip = AUDIOCLIP;
  source.mute = m_IsMute;
  source.playOnAwake = false;
  source.loop = LOOP;
  source.panStereo = 0;
  source.volume = 1;
  source.spatialBlend = m_fSpatialBlend;
  source.channel =
      m_poolID ? platform::AudioSource::Channel::Effect : platform::AudioSource::Channel::Music;
}

void GSound::OnDisable() {
  // Total differs from the Play request, so the next showing plays the clip again.
  m_eNow = E_STATE::Total;
  m_fDelay = 0;
}

void GSound::SetMute(bool mute) {
  m_IsMute = mute;
  if (m_audioSource) {
    m_audioSource->mute = mute;
  }
}

void GSound::Update() {
  platform::AudioSource& source = Source();
  if (m_eNow == E_STATE::Play && !LOOP && !source.isPlaying()) {
    End();
    return;
  }
  if (m_eState != m_eNow && Act(source)) {
    m_eNow = m_eState;
  }
}

bool GSound::Act(platform::AudioSource& source) {
  switch (m_eState) {
    case E_STATE::Play:
      // With a delay of 0.5 and frames of 0.2 seconds, three updates raise the count to 0.6 and
      // the fourth plays.
      if (m_fDelay < START_DELAY) {
        m_fDelay += platform::Engine::Current().time().deltaTime();
        return false;
      }
      source.Play();
      break;
    case E_STATE::Stop:
      source.Stop();
      // Going back to Play makes Update record Play as handled, so the stop is carried out once
      // and playback is not restarted.
      m_eState = E_STATE::Play;
      break;
    case E_STATE::Pause:
      source.Pause();
      m_eState = E_STATE::Play;
      break;
    case E_STATE::Resume:
      source.UnPause();
      m_eState = E_STATE::Play;
      break;
    case E_STATE::Total:
      break;
  }
  return true;
}

void GSound::End() {
  Source().Stop();
  if (m_poolID) {
    GSoundManager::Inst().Remove(*this);
  } else {
    gameObject().world().Destroy(gameObject());
  }
}

void GSound::DumpState(nlohmann::json& out) const {
  out["clip"] = AUDIOCLIP != nullptr ? AUDIOCLIP->path() : "";
  out["state"] = static_cast<int>(m_eNow);
}
