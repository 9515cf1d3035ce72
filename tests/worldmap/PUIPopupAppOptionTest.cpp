/*
 * Plays the option popup on the real map scene, with saves written to a temporary folder.
 * StartOnMap builds a run and brings it to the map; calling it again drops that run and starts
 * another on the same folder, which is how a test sees what was really stored. Tests click buttons
 * and toggles through their handlers, step frames where the game needs them, and read the results
 * from the profile, the sound player and the scripted notification and link services. Managers and
 * settings are shared by the whole process, so the fixture sets them up and cleans up behind
 * itself.
 */
#include "worldmap/PUIPopupAppOption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/GameSetup.h"
#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GSoundManager.h"
#include "framework/GameSettings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Toggle.h"
#include "support/SavedRunOptions.h"
#include "support/TempDir.h"
#include "worldmap/IntroUIManager.h"
#include "worldmap/PIntroSceneContent.h"
#include "worldmap/PSceneIntro.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupAppOptionLinks.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// The path of the popup's instance in the scene; the "(Clone)" ending belongs to the instantiated
// object's name, so lookups need it.
constexpr const char* kOption = "Panel (Popup)/Popup/Option (Map)(Clone)";
constexpr const char* kExit = "Panel (Popup)/Popup/Exit Game(Clone)";

// The game on the map over the real preference store of a save folder, one run at a time; a
// restart is a new run on the same folder.
class PUIPopupAppOptionTest : public ::testing::Test {
 protected:
  PUIPopupAppOptionTest() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    // The stores are joined before the first run starts, so that run's loading and saving already
    // cover all three managers.
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
    PSceneIntro::g_IsLoaded = true;  // this process loaded its tables before the map
  }
  ~PUIPopupAppOptionTest() override {
    // The run ends first, while the listener and settings it may use are still in place; the
    // process-wide state is reset after it for the next test.
    m_run.reset();
    PUserManager::SetSfxMuteListener(nullptr);
    PSceneIntro::g_IsLoaded = false;
    for (const char* setting :
         {"fan_page_url", "support_mail", "privacy_policy_url", "terms_of_service_url"}) {
      GameSettings().Set(setting, "");
    }
  }

  // A new run of a returning player, on the map with its first frames done.
  void StartOnMap() {
    // Assigning alone would build the new run while the old one is still alive, with both on the
    // same folder.
    m_run.reset();
    m_run = std::make_unique<testing_support::SavedRun>(m_saves.path(), 5);
    platform::Engine& e = engine();
    GameSetup::RegisterContent(e);
    PSceneIntro::LoadStoredState();
    // Set after the stored state is read, so these two values hold whatever the folder contained,
    // on the first run and after a restart alike.
    PUserManager::Inst().IsFirstPlay(false);
    PWorldMapManager::Inst().SetWorldOpen("1", true);
    e.scenes().LoadScene(PSceneWorldMap::kSceneName);
    // Carries out the requested scene change here, so the two frames below already run on the map.
    e.scenes().ApplyPendingLoad();
    Frames(2);
  }

  platform::Engine& engine() { return m_run->engine; }
  void Frames(int count) { m_run->backend.StepFrames(count); }
  std::string scene() { return engine().scenes().activeScene(); }
  GameObject* Find(const std::string& path) { return engine().world().Find(path); }

  PUIPopupAppOption& ShowOption() {
    auto* option = PWorldMapUIManager::Inst().PopupOf<PUIPopupAppOption>(E_POPUP::AppOption);
    // ASSERT_NE needs a function returning void, so helpers that return something have to use
    // EXPECT_NE.
    EXPECT_NE(option, nullptr);
    option->Show();
    return *option;
  }
  void Click(const std::string& path) {
    GameObject* button = Find(path);
    ASSERT_NE(button, nullptr) << path;
    // Calls the handler directly, with no pointer input. A failed ASSERT_NE above leaves this
    // helper but not the test that called it.
    button->GetComponent<platform::Button>()->OnClick();
  }
  platform::Toggle& Switch(const std::string& name) {
    return *Find(std::string(kOption) + "/Toggle (" + name + ")/Toggle")
                ->GetComponent<platform::Toggle>();
  }
  const std::vector<platform::ScriptedNotifications::Entry>& scheduled() {
    return engine().services().scriptedNotifications().scheduled();
  }
  const std::vector<std::string>& opened() { return engine().services().urlOpener().opened(); }

 private:
  // Declared before the run, so it is destroyed after it and the folder outlasts the run that
  // writes there.
  testing_support::TempDir m_saves;
  std::unique_ptr<testing_support::SavedRun> m_run;
};

// --- The switches ---

TEST_F(PUIPopupAppOptionTest, EachSwitchReachesTheProfileAndTheSoundPlayerAndSurvivesARestart) {
  struct Case {
    const char* toggle;
    std::function<bool()> profileOn;
    std::function<bool()> playerOn;  // none: the switch is not the sound player's
  };
  // The profile and the player keep mute flags for music and sound but an on flag for push, hence
  // the negations: on means not muted.
  const Case cases[] = {
      {"Music", [] { return !PUserManager::Inst().bgmMute(); },
       [] { return !GSoundManager::Inst().bgmMute(); }},
      {"Sound", [] { return !PUserManager::Inst().sfxMute(); },
       [] { return !GSoundManager::Inst().sfxMute(); }},
      {"Push", [] { return PUserManager::Inst().push(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    // All cases share one folder. Each one ends by switching its toggle on again and letting it be
    // saved, so the next case also starts with everything on.
    StartOnMap();
    ShowOption();
    ASSERT_TRUE(Switch(c.toggle).isOn()) << "a new player has everything on";
    Switch(c.toggle).OnClick();
    EXPECT_FALSE(c.profileOn());
    EXPECT_FALSE(Switch(c.toggle).isOn()) << "the switch shows the profile again";
    if (c.playerOn) {
      EXPECT_FALSE(c.playerOn());
    }
    // Needed before the restart: dropping the run earlier would leave the change unsaved.
    Frames(2);  // the save cycle stores and flushes it

    StartOnMap();
    EXPECT_FALSE(c.profileOn()) << "kept over a restart";
    if (c.playerOn) {
      EXPECT_FALSE(c.playerOn()) << "and handed to the sound player at load";
    }
    ShowOption();
    EXPECT_FALSE(Switch(c.toggle).isOn()) << "the popup shows the stored setting";
    Switch(c.toggle).OnClick();
    EXPECT_TRUE(c.profileOn());
    Frames(2);
  }
}

// Drawing the switches schedules and cancels nothing; the player's own switch does: off cancels
// every notice, the other features' too, and on schedules the heart notice again.
TEST_F(PUIPopupAppOptionTest, NotificationsOffCancelEveryNoticeAndOnArmsTheHeartNoticeAgain) {
  StartOnMap();
  PUserManager::Inst().Heart(2);
  // A blank notice stands for one from another feature. The count of 1 below also shows that
  // setting the hearts scheduled nothing by itself.
  engine().services().notifications().Schedule({});
  ASSERT_EQ(scheduled().size(), 1U);
  ShowOption();
  ShowOption();
  EXPECT_EQ(scheduled().size(), 1U) << "showing the popup touches no notice";

  Switch("Push").OnClick();
  EXPECT_TRUE(scheduled().empty());
  Switch("Push").OnClick();
  ASSERT_EQ(scheduled().size(), 1U) << "the heart notice is armed again";
  // Checks the text and not just the count: the cancelled blank notice does not come back, the
  // heart notice takes its place.
  EXPECT_EQ(scheduled()[0].notification.alertBody,
            engine().localization().Get("UserManager_fullheart"));
}

// --- Texts ---

TEST_F(PUIPopupAppOptionTest, TheCouponEntryOpensTheCouponInput) {
  StartOnMap();
  ShowOption();
  PUIPopup* coupon = PWorldMapUIManager::Inst().uiPopupInputHungryCoupon();
  ASSERT_NE(coupon, nullptr);
  // Checked before the click, so that the click is shown to be what opens it.
  EXPECT_FALSE(coupon->IsShowing());
  Click(std::string(kOption) + "/Button (Coupon)");
  EXPECT_TRUE(coupon->IsShowing());
}

TEST_F(PUIPopupAppOptionTest, TheLanguagePopupChangesEveryTextTheOptionPopupShows) {
  StartOnMap();
  ShowOption();
  Click(std::string(kOption) + "/Button (Language)");
  PUIPopupChangeLanguage* language = IntroUIManager::Inst().uiChangeLanguage();
  ASSERT_NE(language, nullptr);
  ASSERT_TRUE(language->IsShowing());

  std::vector<platform::Label*> labels;
  // Every text the popup shows: a hidden entry (the coupon's, while the game has no coupon popup)
  // shows none.
  std::function<void(GameObject&)> collect = [&](GameObject& object) {
    if (!object.activeInHierarchy()) {
      return;
    }
    if (auto* label = object.GetComponent<platform::Label>();
        label != nullptr && !label->key().empty()) {
      labels.push_back(label);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      collect(object.child(i));
    }
  };
  collect(*Find(kOption));
  // Without a lower bound an empty list would pass every check in the last loop.
  ASSERT_GT(labels.size(), 10U);
  std::vector<std::string> english;
  for (platform::Label* label : labels) {
    // The texts are copied now, because the same labels are read again after the language changes.
    english.push_back(label->text());
  }
  language->ChageLanguage("Button-GM");
  language->OnClose();
  // Hidden and shown again so the popup redraws its texts. The label pointers collected before
  // stay in use, which relies on the popup keeping its objects while hidden.
  PWorldMapUIManager::Inst().uiPopupAppOption()->Hide();
  ShowOption();
  EXPECT_EQ(PUserManager::Inst().MyLanguage(), "German");
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text(), engine().localization().Get(labels[i]->key())) << labels[i]->key();
    if (labels[i]->key() != "Option_Title") {  // "Options" in both
      EXPECT_NE(labels[i]->text(), english[i]) << labels[i]->key() << " stayed English";
    }
  }
}

// --- Links ---

TEST_F(PUIPopupAppOptionTest, EachLinkGoesToTheUrlOpenerAndNothingElseOpens) {
  GameSettings().Set("fan_page_url", "https://fans.example/mossbury");
  GameSettings().Set("support_mail", "help@mossbury.example");
  GameSettings().Set("privacy_policy_url", "https://mossbury.example/privacy");
  GameSettings().Set("terms_of_service_url", "https://mossbury.example/terms");
  StartOnMap();
  ShowOption();
  Click(std::string(kOption) + "/Button (FanPage)");
  Click(std::string(kOption) + "/Button (Support)");
  // The privacy and terms entries open a popup of their own first; the address goes out from that
  // popup's Open button.
  Click(std::string(kOption) + "/Button (Privacy)");
  ASSERT_TRUE(PWorldMapUIManager::Inst().uiPopupPrivacy()->IsShowing());
  Click("Panel (Popup upper)/Popup/Privacy Policy(Clone)/Button (Open)");
  Click(std::string(kOption) + "/Button (Terms)");
  ASSERT_TRUE(PWorldMapUIManager::Inst().uiPopupTermsService()->IsShowing());
  Click("Panel (Popup upper)/Popup/TermsOfService(Clone)/Button (Open)");
  EXPECT_EQ(opened(), (std::vector<std::string>{
                          "https://fans.example/mossbury",
                          "mailto:help@mossbury.example?subject=%E2%98%85Mossbury%E2%98%85%20"
                          "Support%20Mail",
                          "https://mossbury.example/privacy",
                          "https://mossbury.example/terms",
                      }));

  // An address that is not a web page, or none, opens nothing.
  GameSettings().Set("fan_page_url", "file:///etc/passwd");
  GameSettings().Set("support_mail", "");
  Click(std::string(kOption) + "/Button (FanPage)");
  Click(std::string(kOption) + "/Button (Support)");
  EXPECT_EQ(opened().size(), 4U);
  // A support address cannot smuggle in more of a mail.
  EXPECT_EQ(PUIPopupAppOptionLinks::SupportMail("a@b.example?cc=x@y.example&body=hi"),
            "mailto:a@b.example%3Fcc%3Dx@y.example%26body%3Dhi?subject=%E2%98%85Mossbury%E2%98%85"
            "%20Support%20Mail");
}

// --- Leaving the map ---

TEST_F(PUIPopupAppOptionTest, TheWayBackToTheTitleSkipsTheLoadingAndReachesTheMapAgain) {
  StartOnMap();
  ASSERT_EQ(scene(), "Map");
  PUserManager::Inst().Clover(77);
  // Names the tables loaded at the moment of the call, in table order, so two results can be
  // compared directly.
  const auto loaded = [] {
    std::vector<std::string> names;
    for (const PCsvManager::S_Table& table : PCsvManager::Inst().Tables()) {
      if (table.csv->IsLoaded()) {
        names.emplace_back(table.strFile);
      }
    }
    return names;
  };
  const std::vector<std::string> before = loaded();
  // Some tables must still be unloaded, or a start-up that loads them all would leave the list
  // unchanged and go unnoticed.
  ASSERT_LT(before.size(), PCsvManager::Inst().Tables().size());
  ShowOption();
  Click(std::string(kOption) + "/Button (Quit)");
  Frames(1);
  EXPECT_EQ(scene(), "Intro");
  // The title passes on to the map by itself after some frames. The limit of 20 turns a game stuck
  // on the title into a failure.
  for (int i = 0; i < 20 && scene() != "Map"; ++i) {
    Frames(1);
  }
  EXPECT_EQ(scene(), "Map");
  EXPECT_EQ(PUserManager::Inst().Clover(), 77) << "the change was stored and read back";
  EXPECT_EQ(loaded(), before) << "the start-up loaded no table this time";
}

TEST_F(PUIPopupAppOptionTest, TheBackKeyShowsTheExitPopupWhoseYesQuitsWithEverythingOnTheDevice) {
  StartOnMap();
  // A fixed time makes the world's stored time predictable; the last check expects exactly this
  // value.
  engine().clock().Set(platform::DateTime::FromFields(2026, 3, 4, 5, 6, 7));
  engine().input().QueueBackKey();
  Frames(1);
  ASSERT_TRUE(PWorldMapUIManager::Inst().uiPoupAppClose()->IsShowing());
  PUserManager::Inst().Clover(42);  // changed this very frame: no save step has run since
  Click(std::string(kExit) + "/Button (Yes)");
  // Quitting is only recorded by the engine, so the test goes on. No frame runs between Yes and
  // the next start, so the regular save cycle has no part in the stored values.
  EXPECT_TRUE(engine().quitRequested());

  StartOnMap();
  EXPECT_EQ(PUserManager::Inst().Clover(), 42);
  EXPECT_EQ(PWorldMapManager::Inst().GetWorldInTime(1), "2026-03-04 05:06:07");
}

}  // namespace
