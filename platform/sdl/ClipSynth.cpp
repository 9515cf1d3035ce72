/*
 * Builds sound samples from arithmetic alone: the clip's name picks notes from a fixed scale, and
 * its path decides between a melody and a chime. Notes are summed into a mono buffer of doubles,
 * so overlapping ones mix, and only the finished mix is clamped, converted to 16 bits and copied
 * to both channels.
 */
#include "platform/sdl/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include "platform/AudioClip.h"

namespace platform {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A major pentatonic scale from C5: any two of its notes sound well together.
constexpr double kScale[] = {523.25, 587.33, 659.25, 783.99, 880.00, 1046.50};
constexpr int kScaleSize = sizeof(kScale) / sizeof(kScale[0]);

void AddNote(std::vector<double>& mono, int sampleRate, double start, double length,
             double frequency, double volume) {
  const auto first = static_cast<std::size_t>(start * sampleRate);
  const auto count = static_cast<std::size_t>(length * sampleRate);
  for (std::size_t i = 0; i < count && first + i < mono.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // The 5 ms rise avoids a click at the start; the decay reaches exp(-5), under 1% of the
    // volume, by the note's end.
    const double attack = std::min(1.0, t / 0.005);
    const double decay = std::exp(-5.0 * t / length);
    mono[first + i] +=
        volume * attack * decay *
        (std::sin(kTwoPi * frequency * t) + 0.3 * std::sin(kTwoPi * 2 * frequency * t));
  }
}

}  // namespace

std::vector<std::int16_t> ClipSynth::Synthesize(const AudioClip& clip, int sampleRate) {
  const std::size_t hash = std::hash<std::string_view>{}(clip.name());
  const bool music = clip.path().find("Bgm") != std::string::npos;
  const double length = music ? 4.0 : std::clamp(static_cast<double>(clip.length()), 0.05, 0.35);
  std::vector<double> mono(static_cast<std::size_t>(length * sampleRate), 0.0);
  if (music) {
    for (int beat = 0; beat < 16; ++beat) {
      // The index steps by 3 and shifts by one every four beats: with a hash divisible by 6 the
      // notes go 0, 3, 0, 3, then 1, 4, 1, 4.
      const double note =
          kScale[(hash + static_cast<std::size_t>(beat * 3 + beat / 4)) % kScaleSize];
      // Each note lasts two beats and overlaps the next. The last starts at 3.75 s, and AddNote
      // cuts it at the buffer's end.
      AddNote(mono, sampleRate, beat * 0.25, 0.5, note / 2, 0.12);
    }
  } else {
    const double note = kScale[hash % kScaleSize];
    AddNote(mono, sampleRate, 0, length, note, 0.35);
    AddNote(mono, sampleRate, length * 0.3, length * 0.7, note * 1.5, 0.2);
  }
  std::vector<std::int16_t> stereo(mono.size() * 2);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    const auto sample = static_cast<std::int16_t>(std::clamp(mono[i], -1.0, 1.0) * 32000);
    stereo[2 * i] = sample;
    stereo[2 * i + 1] = sample;
  }
  return stereo;
}

}  // namespace platform
