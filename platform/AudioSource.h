#pragma once

#include "platform/Component.h"

namespace platform {

class AudioClip;

// Plays one clip at a time. The engine tracks where playback stands: it moves on with the frame's
// game time and a clip that does not loop stops at its end. A source that is hidden or destroyed
// stops. At most one music source plays at a time: starting one stops the other.
class AudioSource : public Component {
 public:
  enum class Channel { Effect, Music };

  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  bool playOnAwake = false;  // plays each time it is shown
  float spatialBlend = 0;    // 0 flat, 1 positional
  float panStereo = 0;
  Channel channel = Channel::Effect;

  // Starts the clip from its beginning; without a clip, logs and does nothing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool isPlaying() const { return m_playing && !m_paused; }
  // Seconds into the clip.
  float time() const { return m_time; }

  // Moves playback on; the audio step of the frame calls it.
  void Advance(float deltaTime);
  void DumpState(nlohmann::json& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;

 private:
  bool m_playing = false;
  bool m_paused = false;
  float m_time = 0;
};

}  // namespace platform
