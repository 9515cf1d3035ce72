#pragma once

#include "framework/GPoolResID.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"

// One playing or idle sound on its own object. Shown, it waits its start delay (in game time) and
// then plays its clip; a sound that does not loop ends when its clip has finished: a pooled effect
// goes idle (hidden) for reuse, the music track destroys its object. Hidden, it forgets what it
// did, so the next showing waits its start delay again.
class GSound : public platform::Component {
 public:
  enum class E_STATE { Play = 0, Stop = 1, Pause = 2, Resume = 3, Total = 4 };

  const platform::AudioClip* AUDIOCLIP = nullptr;
  bool LOOP = false;
  float START_DELAY = 0;
  platform::Ref<GPoolResID> m_poolID;  // only on pooled effects
  platform::Ref<platform::AudioSource> m_audioSource;
  float m_fSpatialBlend = 0;
  E_STATE m_eState = E_STATE::Play;  // requested
  E_STATE m_eNow = E_STATE::Total;   // last acted upon
  float m_fDelay = 0;
  bool m_IsMute = false;

  // Mutes or unmutes the sound at once.
  void SetMute(bool mute);
  // Stops the audio; a pooled effect goes idle, the music track destroys its object.
  void End();

  void DumpState(nlohmann::json& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  platform::AudioSource& Source();
  // Acts on the requested state; false while the start delay is still running.
  bool Act(platform::AudioSource& source);
};
