/*
 * Checks how a panel passes the sound effects setting on to the sounds beneath it. The setting
 * comes from a function shared by all PUIBase objects, which here reads profileSfxMute, and a
 * panel applies it each time it is shown. A muted click sound has volume 0, and a muted audio
 * source has its mute flag set.
 */
#include <gtest/gtest.h>

#include "framework/PUIBase.h"
#include "support/EngineFixture.h"

using platform::AudioSource;
using platform::ClickSound;
using platform::GameObject;

namespace {

class PUIBaseTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    PUIBase::SetSfxMuteSource([this] { return profileSfxMute; });
  }
  void TearDown() override {
    // The function holds this fixture's address and is stored outside it, so it must be removed
    // before the fixture goes.
    PUIBase::SetSfxMuteSource(nullptr);
    EngineFixture::TearDown();
  }

  // A hidden panel with a button (click sound) and an effect (audio source); the inactive child's
  // sound is not collected.
  GameObject& MakePanel() {
    GameObject& panel = world().Create("Panel");
    panel.SetActive(false);
    button = &world().Create("Button", &panel).AddComponent<ClickSound>("Sounds/Button");
    effect = &world().Create("Fx", &panel).AddComponent<AudioSource>();
    GameObject& hidden = world().Create("Hidden", &panel);
    hidden.SetActive(false);
    hiddenSound = &hidden.AddComponent<ClickSound>("Sounds/Button");
    // Added after the children, because sounds that join later may not be covered.
    panel.AddComponent<PUIBase>();
    return panel;
  }

  bool profileSfxMute = false;
  ClickSound* button = nullptr;
  AudioSource* effect = nullptr;
  ClickSound* hiddenSound = nullptr;
};

TEST_F(PUIBaseTest, ShowingAppliesTheSettingAndLaterChangesWaitForTheNextShowing) {
  profileSfxMute = true;
  GameObject& panel = MakePanel();
  panel.SetActive(true);
  EXPECT_EQ(button->volume, 0);
  EXPECT_TRUE(effect->mute);

  profileSfxMute = false;
  EXPECT_EQ(button->volume, 0) << "switching effects on while it shows changes nothing";
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(button->volume, 1);
  EXPECT_FALSE(effect->mute);
}

TEST_F(PUIBaseTest, OnlyWhatWasActiveAtCreationIsCovered) {
  profileSfxMute = true;
  GameObject& panel = MakePanel();
  panel.SetActive(true);
  // Joins after the first showing and keeps volume 1 through a second muted one, so showing again
  // does not gather new sounds.
  ClickSound& later = world().Create("Later", &panel).AddComponent<ClickSound>("Sounds/Button");
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(hiddenSound->volume, 1);
  EXPECT_EQ(later.volume, 1);
}

}  // namespace
