#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"

struct Mix_Chunk;

namespace platform {

class AudioClip;
class AudioSource;
class Engine;

// Plays the engine's sound through SDL2_mixer: each one-shot as it starts, and each audio source
// while it plays (from the start of its clip when it starts again, looping when it loops, at its
// volume; a muted, paused, hidden or destroyed source falls silent). Clips are synthesised on
// first use. Without an audio device the game is silent and nothing else changes.
class SdlAudio : public EngineSystem {
 public:
  static constexpr int kSampleRate = 44100;

  explicit SdlAudio(Engine& engine);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  bool hasDevice() const { return m_open; }
  // Channels sounding now.
  int playingChannels() const;
  // Holds every sound while the application is paused.
  void SetPaused(bool paused);

  void Animate(float deltaTime) override;

 private:
  struct Chunk {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    Ref<AudioSource> source;
    const AudioClip* clip;
    float lastTime;
    int channel;
    bool seen;
  };

  // Opens the device of the audio driver SDL chooses; false, with one line in the debug log, when
  // none opens. Whatever the libraries below write to standard error meanwhile goes nowhere.
  static bool OpenDevice();
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  int Play(const AudioClip& clip, float volume, bool loop);
  void Follow(AudioSource& source);
  void Silence(const Voice& voice) const;

  Engine& m_engine;
  bool m_open = false;
  std::map<const AudioClip*, Chunk> m_chunks;
  std::vector<Voice> m_voices;
};

}  // namespace platform
