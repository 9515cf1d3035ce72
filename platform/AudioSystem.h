#pragma once

#include <functional>
#include <vector>

#include "platform/AudioClipTable.h"
#include "platform/AudioSource.h"
#include "platform/ComponentList.h"
#include "platform/EngineSystem.h"
#include "platform/GameTime.h"

namespace platform {

// The engine's audio: the clip table, the sources in the scene and the one-shot sounds of clicks.
// In the audio step (with the animation step of the frame) it moves every playing source and
// one-shot on by the frame's game time; the backend mixes what plays.
class AudioSystem : public EngineSystem {
 public:
  struct OneShot {
    const AudioClip* clip;
    float volume;
    float left;  // seconds until it ends
  };

  AudioSystem(const Resources& resources, const GameTime& time)
      : m_clips(resources), m_time(time) {}

  AudioClipTable& clips() { return m_clips; }

  void Add(AudioSource& source) { m_sources.Add(source); }
  void Remove(AudioSource& source) { m_sources.Remove(source); }
  // Stops every other music source: there is one music channel.
  void StartedMusic(AudioSource& music);

  void PlayOneShot(const AudioClip& clip, float volume);
  const std::vector<OneShot>& oneShots() const { return m_oneShots; }
  // Told of every one-shot as it starts: the backend that mixes sound listens here.
  using OneShotListener = std::function<void(const AudioClip& clip, float volume)>;
  void SetOneShotListener(OneShotListener listener) { m_oneShotListener = std::move(listener); }

  // Visits every active and enabled source, in the order they joined.
  template <class F>
  void ForEachSource(F&& visit) const {
    m_sources.ForEachActive(visit);
  }

  // Sound plays in real time: the game speed does not hurry it.
  void Animate(float deltaTime) override;

 private:
  AudioClipTable m_clips;
  const GameTime& m_time;
  ComponentList<AudioSource> m_sources;
  std::vector<OneShot> m_oneShots;
  OneShotListener m_oneShotListener;
};

}  // namespace platform
