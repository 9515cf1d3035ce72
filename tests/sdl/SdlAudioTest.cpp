/*
 * Checks that the sound output follows the engine's audio sources, that a machine without a device
 * gets one log line and no library noise, and that synthesized clips have a fitting length and
 * loudness. Source changes reach the mixer when a frame runs, so those tests call Frames before
 * counting channels; a one-shot is counted at once.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/AudioSource.h"
#include "platform/DebugLog.h"
#include "platform/sdl/ClipSynth.h"
#include "support/EngineFixture.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

class SdlAudioTest : public testing_support::EngineFixture {
 protected:
  // The skip keeps the test body from running, but TearDown still follows.
  void SetUp() override {
    if (!audio->hasDevice()) {
      GTEST_SKIP() << "no audio device";
    }
  }
  void TearDown() override {
    // The audio output was built on the engine, so it goes before the base class takes its own
    // things down.
    audio.reset();
    EngineFixture::TearDown();
  }

  // Find's result is dereferenced unchecked, so the path must be a registered clip.
  const platform::AudioClip& Clip(const char* path) { return *engine().audio().clips().Find(path); }

  std::unique_ptr<platform::SdlAudio> audio = std::make_unique<platform::SdlAudio>(engine());
};

TEST_F(SdlAudioTest, ASourceSoundsWhilePlayingAndFallsSilentWhenStoppedOrMuted) {
  platform::AudioSource& source = world().Create("Music").AddComponent<platform::AudioSource>();
  source.clip = &Clip("Sounds/Bgm/Bgm(InGame)");
  source.loop = true;
  source.Play();
  Frames(1);
  EXPECT_EQ(audio->playingChannels(), 1);
  Frames(1);
  EXPECT_EQ(audio->playingChannels(), 1) << "a playing source keeps its one channel";
  source.mute = true;
  Frames(1);
  EXPECT_EQ(audio->playingChannels(), 0);
  source.mute = false;
  Frames(1);
  EXPECT_EQ(audio->playingChannels(), 1);
  world().Destroy(source.gameObject());
  Frames(2);
  EXPECT_EQ(audio->playingChannels(), 0) << "a destroyed source is silent";
}

TEST_F(SdlAudioTest, AOneShotPlaysAsItStarts) {
  // No frame runs between this call and the count, so the sound must start inside PlayOneShot.
  engine().audio().PlayOneShot(Clip("Sounds/PetMatch (Match)"), 1);
  EXPECT_EQ(audio->playingChannels(), 1);
}

// What the process writes to its standard error while this lives, whoever writes it.
class StandardErrorCapture {
 public:
  StandardErrorCapture() : m_file(m_folder.path() / "stderr.txt") {
    // Text still buffered belongs to the old target and is written out before the switch.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int file = open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Redirecting the descriptor itself also catches C libraries, which a swapped C++ stream
    // buffer would miss.
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~StandardErrorCapture() { Restore(); }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Ends the capture before reading, so later output goes to the real standard error.
  std::string Text() {
    Restore();
    std::ifstream in(m_file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  // Runs from both Text and the destructor; m_saved at -1 marks the work as done, so the second
  // call does nothing.
  void Restore() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      dup2(m_saved, STDERR_FILENO);
      close(m_saved);
      m_saved = -1;
    }
  }

  // Declared before m_file, whose initializer uses its path.
  testing_support::TempDir m_folder;
  std::filesystem::path m_file;
  int m_saved = -1;
};

class SdlAudioDeviceTest : public testing_support::EngineFixture {};

TEST_F(SdlAudioDeviceTest, WithoutADeviceTheGameSaysSoInOneLineAndTheSoundLibrariesSayNothing) {
  // The drivers SDL tries by itself, in its own order, as on a player's machine.
  const testing_support::ScopedVariable driver("SDL_AUDIODRIVER", std::nullopt);
  const platform::DebugLogCapture log;
  StandardErrorCapture standardError;
  std::optional<platform::SdlAudio> audio(std::in_place, engine());
  // Read before any check, so that the test's own messages are not captured.
  const std::string noise = standardError.Text();
  if (audio->hasDevice()) {
    GTEST_SKIP() << "this machine has a sound device";
  }
  EXPECT_EQ(noise, "");
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& line) {
                            return line.find("No audio device") != std::string::npos;
                          }),
            1);
}

TEST(ClipSynthTest, MusicLoopsForSecondsAndEffectsStayShortAndAudible) {
  struct Case {
    const char* path;
    float length;
    double seconds;
  };
  for (const Case& c :
       {Case{"Sounds/Bgm/Bgm(Worldmap)", 60, 4.0}, Case{"Sounds/PetMatch (Match)", 0.4f, 0.35},
        Case{"Sounds/Pop", 0.1f, 0.1}}) {
    SCOPED_TRACE(c.path);
    const std::vector<std::int16_t> samples =
        platform::ClipSynth::Synthesize(platform::AudioClip(c.path, c.length), 1000);
    // The samples hold two channels at a rate of 1000, so 4 seconds of music are about 8000
    // values. The 60-second clip is cut to that loop.
    EXPECT_NEAR(static_cast<double>(samples.size()) / 2 / 1000, c.seconds, 0.01);
    int loudest = 0;
    for (const std::int16_t s : samples) {
      loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(loudest, 1000);
  }
}

}  // namespace
