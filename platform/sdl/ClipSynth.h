#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioClip;

// Makes a short sound for a clip, since the game ships no recordings: music clips ("Bgm" in the
// path) become a soft looping melody of a few seconds, every other clip a chime whose pitch follows
// its name, no longer than the clip. Samples are 16-bit stereo, interleaved.
class ClipSynth {
 public:
  static std::vector<std::int16_t> Synthesize(const AudioClip& clip, int sampleRate);
};

}  // namespace platform
