/*
 * Steps sounds through game frames and checks when they play, go idle and are used again. Add
 * takes an idle sound object for the clip or makes one; a one-shot goes idle after its length, and
 * Remove or Stop ends an effect early. Music is a single track that ends with its scene. A mute
 * flag acts at once on what is playing, while idle effects and later tracks take it when they
 * start.
 */
#include <gtest/gtest.h>

#include "framework/GSoundManager.h"
#include "support/EngineFixture.h"

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kMatch = "Sounds/PetMatch (Match)";
constexpr const char* kBgmLevel = "Sounds/Bgm/Bgm(InGame)";
constexpr const char* kBgmMap = "Sounds/Bgm/Bgm(Worldmap)";

class GSoundManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().audio().clips().Load(
        "path,length\n"
        "Sounds/PetMatch (Match),0.5\n"
        "Sounds/Bgm/Bgm(InGame),30\n"
        "Sounds/Bgm/Bgm(Worldmap),30\n");
    engine().scenes().Register("Level", [](platform::World& w) { w.Create("Board"); });
    engine().scenes().Register("Map", [](platform::World& w) { w.Create("World"); });
    engine().scenes().LoadScene("Level");
    Frames(1);
  }
  GSoundManager& sound() { return GSoundManager::Inst(); }
  // Also false for a null sound or one without an audio source, so it can be polled while a start
  // delay runs.
  static bool Playing(const GSound* s) {
    return s != nullptr && s->m_audioSource && s->m_audioSource->isPlaying();
  }
  static bool Idle(const GSound* s) { return !s->gameObject().activeSelf(); }
  // Frames until the sound plays; the game time that took.
  double SecondsUntilPlaying(const GSound* s) {
    const double start = engine().time().time();
    // The limit ends the wait for a sound that never starts; the time returned is then too long
    // for the caller's upper bound.
    for (int i = 0; i < 600 && !Playing(s); ++i) {
      Frames(1);
    }
    return engine().time().time() - start;
  }
};

TEST_F(GSoundManagerTest, TheStartDelayIsWaitedInGameTime) {
  for (const float scale : {1.0f, 2.0f}) {
    engine().time().SetTimeScale(scale);
    GSound* s = sound().Add(kMatch, true, nullptr, 0.5f);
    ASSERT_NE(s, nullptr);
    const double waited = SecondsUntilPlaying(s);
    EXPECT_GE(waited, 0.5) << "scale " << scale;
    // Allows three frames on top of the delay. A frame at scale 2 covers 2/60 s of game time, so
    // the limit is 0.6 s there and 0.55 s at scale 1.
    EXPECT_LT(waited, 0.5 + 3 * scale / 60.0) << "scale " << scale;
    sound().Remove(*s);
    Frames(1);
  }
}

TEST_F(GSoundManagerTest, AOneShotGoesIdleAfterItsLengthAndIsReused) {
  GSound* s = sound().Add(kMatch, false, world().Find("Board"), 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name(), "PetMatch (Match)");
  EXPECT_EQ(s->gameObject().parent(), &sound().gameObject());
  EXPECT_EQ(s->m_poolID->id, kMatch);
  Frames(2);
  EXPECT_TRUE(Playing(s));
  // Together with the two frames above this stays below the clip's 0.5 s; the next 0.15 s goes
  // past it.
  backend().StepSeconds(0.4);
  EXPECT_FALSE(Idle(s));
  backend().StepSeconds(0.15);
  EXPECT_TRUE(Idle(s)) << "ended after its 0.5 s";
  EXPECT_EQ(s->m_eNow, GSound::E_STATE::Total);
  EXPECT_EQ(sound().Add(kMatch, false, nullptr, 0), s);
}

TEST_F(GSoundManagerTest, TheLastMadeIdleSoundIsTakenFirst) {
  GSound* first = sound().Add(kMatch, false, nullptr, 0);
  GSound* second = sound().Add(kMatch, false, nullptr, 0);
  EXPECT_NE(first, second) << "two at once make two sound objects";
  backend().StepSeconds(1);
  ASSERT_TRUE(Idle(first) && Idle(second));
  // Both ended in the same step, so the order comes from when they were made, the newest first.
  EXPECT_EQ(sound().Add(kMatch, false, nullptr, 0), second);
  EXPECT_EQ(sound().Add(kMatch, false, nullptr, 0), first);
}

TEST_F(GSoundManagerTest, TheEffectsFlagMutesPlayingSoundsAtOnceAndIdleOnesOnReuse) {
  GSound* playing = sound().Add(kMatch, true, nullptr, 0);
  GSound* idle = sound().Add(kMatch, false, nullptr, 0);
  // Parks this one before the flag changes, so that it misses the change and has to catch up on
  // reuse.
  sound().Remove(*idle);
  Frames(1);
  sound().sfxMute(true);
  EXPECT_TRUE(playing->m_IsMute);
  EXPECT_TRUE(playing->m_audioSource->mute) << "at once";
  EXPECT_FALSE(idle->m_IsMute) << "idle ones take it when next used";
  EXPECT_EQ(sound().Add(kMatch, false, nullptr, 0), idle);
  EXPECT_TRUE(idle->m_audioSource->mute);

  sound().sfxMute(false);
  EXPECT_FALSE(playing->m_audioSource->mute);
}

TEST_F(GSoundManagerTest, AnEmptyPathOrAMissingClipPlaysNothing) {
  EXPECT_EQ(sound().Add("", false, nullptr, 0), nullptr);
  EXPECT_EQ(sound().Add("Sounds/Nothing", false, nullptr, 0), nullptr);
  sound().AddBGM("Sounds/Nothing");
  EXPECT_EQ(sound().bgm(), nullptr);
}

TEST_F(GSoundManagerTest, MusicIsReplacedMutedByItsFlagAndEndsWithItsScene) {
  sound().AddBGM(kBgmLevel);
  // A handle, because the next AddBGM destroys this track and a raw pointer could not show that.
  Ref<GSound> first = sound().bgm();
  sound().AddBGM(kBgmMap);
  Frames(2);
  EXPECT_FALSE(first);
  ASSERT_NE(sound().bgm(), nullptr);
  EXPECT_EQ(sound().bgm()->AUDIOCLIP->path(), kBgmMap);
  EXPECT_EQ(world().FindComponents<GSound>().size(), 1u) << "exactly one music track";
  EXPECT_TRUE(Playing(sound().bgm()));
  EXPECT_EQ(sound().bgm()->m_audioSource->channel, platform::AudioSource::Channel::Music);

  sound().bgmMute(true);
  EXPECT_TRUE(sound().bgm()->m_audioSource->mute) << "at once";

  engine().scenes().LoadScene("Map");
  Frames(1);
  EXPECT_EQ(sound().bgm(), nullptr) << "the track ended with its scene";
  // The flag is still true from before; passing through false makes the next write a real change
  // while there is no track.
  sound().bgmMute(false);
  sound().bgmMute(true);  // only stored: there is no track
  sound().AddBGM(kBgmMap);
  Frames(1);
  ASSERT_NE(sound().bgm(), nullptr);
  EXPECT_TRUE(sound().bgm()->m_audioSource->mute) << "the next track starts muted";
}

TEST_F(GSoundManagerTest, StopEndsEveryEffectAndReleaseForgetsThem) {
  GSound* loop = sound().Add(kMatch, true, nullptr, 0);
  Frames(1);
  sound().Stop();
  EXPECT_TRUE(Idle(loop));
  // Taken after Stop, which leaves the object alive and inactive; Release is what destroys it.
  Ref<GSound> handle = loop;
  sound().Release();
  Frames(1);
  EXPECT_FALSE(handle);
  GSound* fresh = sound().Add(kMatch, false, nullptr, 0);
  EXPECT_NE(fresh, nullptr);
}

}  // namespace
