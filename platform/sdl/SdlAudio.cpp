/*
 * Turns the state of the engine's audio into SDL2_mixer channels. One-shots arrive through a
 * listener, are started and then left alone; audio sources are compared with m_voices in each
 * Animate and started, adjusted or silenced to match. Both ways go through Play, which takes its
 * samples from the cache that ChunkOf fills. When no device opened, m_open stays false and the
 * listener is not set, so no sound reaches the mixer.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/sdl/ClipSynth.h"
#include "platform/sdl/QuietStandardError.h"

namespace platform {
namespace {

constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's range, 0.5 to 64 of 128. The clamp matters because Mix_Volume takes
// a negative volume as a mere query.
int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::SdlAudio(Engine& engine) : m_engine(engine) {
  m_open = OpenDevice();
  if (m_open) {
    Mix_AllocateChannels(kChannels);
    m_engine.audio().SetOneShotListener(
        [this](const AudioClip& clip, float volume) { Play(clip, volume, false); });
  }
  m_engine.AddSystem(*this);
}

bool SdlAudio::OpenDevice() {
  // SDL settles on the first of its drivers that starts (ALSA, say, behind a sound server that
  // is not running) and then opens that driver's device, which may not be there.
  std::string error;
  {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
      return true;
    }
    // Copied before the shutdown below, which may replace SDL's error text.
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  DebugLog::Info("No audio device, the game plays silent: " + error);
  return false;
}

SdlAudio::~SdlAudio() {
  m_engine.RemoveSystem(*this);
  if (!m_open) {
    return;
  }
  // The listener holds this object, so it goes first. The channels are halted before their chunks
  // are freed, as the mixer reads the samples from its own thread.
  m_engine.audio().SetOneShotListener(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : m_chunks) {
    Mix_FreeChunk(chunk.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::playingChannels() const {
  return m_open ? Mix_Playing(-1) : 0;
}

void SdlAudio::SetPaused(bool paused) {
  if (m_open) {
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
  }
}

Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
  auto found = m_chunks.find(&clip);
  if (found == m_chunks.end()) {
    Chunk made{ClipSynth::Synthesize(clip, kSampleRate)};
    // The mixer does not copy the samples: the chunk points into the vector. Moving the vector
    // into the map keeps its buffer, so that pointer stays good, and the samples must live as long
    // as the chunk.
    made.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                   static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t)));
    found = m_chunks.emplace(&clip, std::move(made)).first;
  }
  return found->second.chunk;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkOf(clip);
  // Channel -1 asks for the first free one; with all of them busy the sound is dropped and the
  // result is -1. A loop count of -1 repeats without end.
  const int channel = chunk != nullptr ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
  if (channel >= 0) {
    Mix_Volume(channel, MixVolume(volume));
  }
  return channel;
}

void SdlAudio::Silence(const Voice& voice) const {
  // The channel may have finished and been given to another sound since.
  const auto found = m_chunks.find(voice.clip);
  if (voice.channel >= 0 && found != m_chunks.end() && Mix_Playing(voice.channel) &&
      Mix_GetChunk(voice.channel) == found->second.chunk) {
    Mix_HaltChannel(voice.channel);
  }
}

void SdlAudio::Follow(AudioSource& source) {
  auto voice = std::find_if(m_voices.begin(), m_voices.end(),
                            [&source](const Voice& v) { return v.source == &source; });
  const bool sounding = source.isPlaying() && !source.mute && source.clip != nullptr;
  if (voice != m_voices.end()) {
    // A time that runs backwards means the source was started again: from 0.8 to 0.1 the old
    // channel is halted and the clip begins anew. A looping source goes back at each turn, so
    // there the time is no sign.
    const bool restarted =
        voice->clip != source.clip || (!source.loop && source.time() < voice->lastTime);
    if (sounding && !restarted) {
      voice->seen = true;
      voice->lastTime = source.time();
      Mix_Volume(voice->channel, MixVolume(source.volume));
      return;
    }
    Silence(*voice);
    m_voices.erase(voice);
  }
  if (sounding) {
    const int channel = Play(*source.clip, source.volume, source.loop);
    m_voices.push_back(Voice{source, source.clip, source.time(), channel, true});
  }
}

void SdlAudio::Animate(float /*deltaTime*/) {
  if (!m_open) {
    return;
  }
  // The marks are cleared first and Follow sets them again. What is still unmarked after the pass
  // belongs to a source that ForEachSource no longer reaches, and is silenced and dropped below.
  for (Voice& voice : m_voices) {
    voice.seen = false;
  }
  m_engine.audio().ForEachSource([this](AudioSource& source) { Follow(source); });
  std::erase_if(m_voices, [this](const Voice& voice) {
    if (!voice.seen) {
      Silence(voice);
    }
    return !voice.seen;
  });
}

}  // namespace platform
