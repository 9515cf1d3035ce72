/*
 * Keeps at most one active music source playing and counts each one-shot down from its clip's
 * length until it is dropped.
 */
#include "platform/AudioSystem.h"

#include "platform/AudioClip.h"
#include "platform/GameTime.h"

namespace platform {

void AudioSystem::StartedMusic(AudioSource& music) {
  m_sources.ForEachActive([&music](AudioSource& source) {
    if (&source != &music && source.channel == AudioSource::Channel::Music) {
      source.Stop();
    }
  });
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) {
  // Only the clip's address is kept, so the clip must outlive this entry.
  m_oneShots.push_back(OneShot{&clip, volume, clip.length()});
  if (m_oneShotListener) {
    m_oneShotListener(clip, volume);
  }
}

void AudioSystem::Animate(float /*scaledDeltaTime*/) {
  const float deltaTime = m_time.unscaledDeltaTime();
  m_sources.ForEachActive([deltaTime](AudioSource& source) { source.Advance(deltaTime); });
  for (OneShot& shot : m_oneShots) {
    shot.left -= deltaTime;
  }
  // Zero left counts as ended: a 0.5 second clip goes after two steps of 0.25.
  std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.left <= 0; });
}

}  // namespace platform
