#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/AudioSource.h"
#include "platform/sdl/ClipSynth.h"
#include "support/EngineFixture.h"

namespace {

class SdlAudioTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    if (!audio->hasDevice()) {
      GTEST_SKIP() << "no audio device";
    }
  }
  void TearDown() override {
    audio.reset();
    EngineFixture::TearDown();
  }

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
  engine().audio().PlayOneShot(Clip("Sounds/PetMatch (Match)"), 1);
  EXPECT_EQ(audio->playingChannels(), 1);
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
    EXPECT_NEAR(static_cast<double>(samples.size()) / 2 / 1000, c.seconds, 0.01);
    int loudest = 0;
    for (const std::int16_t s : samples) {
      loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(loudest, 1000);
  }
}

}  // namespace
