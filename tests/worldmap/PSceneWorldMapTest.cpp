/*
 * Runs the world map scene the way a player meets it. A test stores the user and progress state,
 * enters the map, lets frames or seconds pass or sends a key or click, and then checks the scene,
 * the worlds placed, the popups, the music and the stored values. User data, progress and popups
 * are reached through shared instances, so what is set before EnterMap() is what the map starts
 * from, and what a pass changes is still there for the next one. Loops over cases therefore set up
 * the state they depend on again. Stage indexes count from 0, while the play button's caption
 * counts from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/GSound.h"
#include "framework/GSoundManager.h"
#include "platform/Anchor.h"
#include "platform/Button.h"
#include "platform/DebugLog.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Localization.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupAppClose.h"
#include "worldmap/PUIPopupWorldMapNext.h"
#include "worldmap/PUIPopupWorldNavi.h"
#include "worldmap/PUIWorldMapLoading.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/UIPopupDisableChageWorld.h"

using platform::GameObject;
using E_POPUP = PWorldMapUIManager::E_POPUP;

namespace {

constexpr const char* kPlayButton = "Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)";
constexpr const char* kExitPopup = "Panel (Popup)/Popup/Exit Game(Clone)";
constexpr const char* kPlayCaption =
    "Panel (HUD)/HUD/Bottom/World Info/Button(LV Start)/Label (CurrentLv)";

class PSceneWorldMapTest : public StoredStateFixture {
 protected:
  // The content is registered before a test loads a scene, and both managers are loaded from the
  // store, which gives a new player's state when it is empty. Tests for returning players change
  // that state afterwards.
  void SetUp() override {
    GameSetup::RegisterContent(engine());
    user().Load(false);
    progress().Load(false);
  }
  void TearDown() override {
    // The mute listener is held statically, outside the fixture, so it has to be cleared here or
    // it would outlast the test that entered the map.
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  static PUserManager& user() { return PUserManager::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }
  // The result is dereferenced unchecked, so the popup must exist; the tests call this only after
  // EnterMap().
  static PUIWorldMapLoading& overlay() {
    return *ui().PopupOf<PUIWorldMapLoading>(E_POPUP::WorldMapLoading);
  }
  const std::string& scene() { return engine().scenes().activeScene(); }

  // A player who has been here before, standing at the frontier in world 1 with the open worlds.
  void Returning(int frontier, const std::vector<int>& openWorlds = {1}) {
    user().IsFirstPlay(false);
    // The frontier is an index from 0: Returning(4) makes the play button read "Level 5". The
    // first-play flag is cleared even for frontier 0, so Returning(0) is a known player at stage 1
    // and not a first launch.
    progress().nowStageIndex(frontier);
    for (int id : openWorlds) {
      progress().SetWorldOpen(std::to_string(id), true);
    }
  }
  // Loads the map and runs its first two frames: the switch to the current world is over.
  void EnterMap() {
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    // LoadScene() leaves the load pending; applying it here means the map exists before the first
    // frame is counted.
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  // The names of the worlds placed in the world area (their pets and zombies stand beside them).
  std::vector<std::string> ShownWorlds() {
    // A missing world area gives an empty list, so a comparison with the expected names fails
    // instead of crashing.
    std::vector<std::string> names;
    const GameObject* area = world().Find(PWorldMapArea::kObjectName);
    for (std::size_t i = 0; area != nullptr && i < area->childCount(); ++i) {
      // A replaced world can still be a child of the area until its destruction is carried out.
      // Skipping those pending lets a test look right after ChangeMap(), before another frame has
      // run, and find the new world alone.
      if (!area->child(i).destroyPending() &&
          area->child(i).GetComponent<PWorldSettingManager>() != nullptr) {
        names.push_back(area->child(i).name());
      }
    }
    return names;
  }
  // Gives the name of the object that carries the current music, or an empty string when there is
  // none.
  static std::string MusicPlaying() {
    const GSound* bgm = GSoundManager::Inst().bgm();
    return bgm != nullptr ? bgm->gameObject().name() : "";
  }
  void Back() {
    // The key is only queued; the frame that follows lets the game handle it.
    engine().input().QueueBackKey();
    Frames(1);
  }
  // Calls the button's handler directly, without touch input or hit testing, so this does not show
  // that the button can be reached by a finger. A failed ASSERT_NE leaves only this helper, and
  // the test goes on after it.
  void Click(const std::string& path) {
    GameObject* button = world().Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
};

TEST_F(PSceneWorldMapTest, AFirstLaunchWaitsHalfASecondAndGoesIntoStageOneWithoutMapMusic) {
  ASSERT_TRUE(user().IsFirstPlay()) << "an empty store is a new player's";
  EnterMap();
  EXPECT_TRUE(world().Find("Level Loading") != nullptr) << "the first-launch overlay is shown";
  EXPECT_EQ(ShownWorlds(), std::vector<std::string>{"World-1(Clone)"})
      << "world 1 is shown although it was not open yet";

  // 0.4 seconds is still short of the half second, so the map must remain; the next 0.2 bring the
  // total to 0.6 and the level must be there.
  backend().StepSeconds(0.4);
  EXPECT_EQ(scene(), "Map");
  EXPECT_TRUE(user().IsFirstPlay());
  EXPECT_EQ(MusicPlaying(), "") << "no map music on the way to stage 1";
  backend().StepSeconds(0.2);
  EXPECT_EQ(scene(), "Level");
  EXPECT_FALSE(user().IsFirstPlay());
  // Index 0 is stage 1, both as the frontier and as the stage being played.
  EXPECT_EQ(progress().nowStageIndex(), 0);
  EXPECT_EQ(progress().playStageIndex(), 0);
  EXPECT_EQ(MusicPlaying(), "Bgm(InGame)") << "the level's own music";
  EXPECT_TRUE(progress().GetWorldOpen("1")) << "entering world 1 opened it";
}

TEST_F(PSceneWorldMapTest, AReturningPlayerStaysOnTheMapAndThePlayButtonStartsTheFrontier) {
  Returning(4);
  EnterMap();
  backend().StepSeconds(1);
  EXPECT_EQ(scene(), "Map");
  EXPECT_EQ(world().Find("Level Loading"), nullptr);
  EXPECT_NE(MusicPlaying().find("Worldmap"), std::string::npos) << MusicPlaying();
  // Frontier index 4 is shown as level 5, and the same 4 must arrive as the play index once the
  // button is pressed.
  EXPECT_EQ(world().Find(kPlayCaption)->GetComponent<platform::Label>()->text(), "Level 5");
  EXPECT_TRUE(progress().enabled()) << "the progress store runs while the map is shown";

  Click(kPlayButton);
  Frames(1);
  EXPECT_EQ(scene(), "Level");
  EXPECT_EQ(progress().playStageIndex(), 4);
  EXPECT_TRUE(progress().GetWorldInTime(1).has_value()) << "the pet world was written back";
  EXPECT_FALSE(progress().enabled()) << "and stops when the map is gone";
}

// The first-play flag reads as set when its entry is missing from the store; stored progress
// shows that the player has been here before, and the map keeps it.
TEST_F(PSceneWorldMapTest, ALostFirstPlayFlagDoesNotResetAReturningPlayersProgress) {
  // Returning() would clear the flag, so the progress is set by hand and the flag stays set.
  progress().nowStageIndex(4);
  progress().SetWorldOpen("1", true);
  ASSERT_TRUE(user().IsFirstPlay());
  // Capturing starts before the map is entered, since the message is expected while the map comes
  // up.
  platform::DebugLogCapture log;
  EnterMap();
  backend().StepSeconds(1);
  EXPECT_EQ(scene(), "Map");
  EXPECT_EQ(progress().nowStageIndex(), 4);
  EXPECT_FALSE(user().IsFirstPlay()) << "the flag is stored again with the next save";
  EXPECT_EQ(world().Find("Level Loading"), nullptr);
  EXPECT_NE(MusicPlaying().find("Worldmap"), std::string::npos) << MusicPlaying();
  EXPECT_TRUE(log.Contains("first-play flag"));
}

TEST_F(PSceneWorldMapTest, TheBackKeyOnTheMapOpensTheExitPopup) {
  Returning(0);
  EnterMap();
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_TRUE(ui().uiPoupAppClose()->IsShowing());
}

// --- The exit popup ---

// The back key closes the popup on top first; with nothing open it shows the exit popup, a window
// asking whether to quit with a button for each answer; pressed again, it answers no.
TEST_F(PSceneWorldMapTest, TheBackKeyClosesTheOpenPopupThenShowsTheExitPopupThenClosesIt) {
  Returning(0);
  EnterMap();
  PUIPopup* navi = ui().uiPopupWorldNavi();
  navi->Show();
  // The popup is fetched while still hidden, so the same pointer can show that the first back key
  // left it closed.
  auto* exit = ui().PopupOf<PUIPopupAppClose>(E_POPUP::AppClose);
  ASSERT_NE(exit, nullptr) << "the exit popup is a PUIPopupAppClose";

  Back();
  EXPECT_FALSE(navi->IsShowing());
  EXPECT_FALSE(exit->IsShowing()) << "the back key closed the navigator only";

  Back();
  ASSERT_TRUE(exit->IsShowing());
  for (const char* part : {"Label (Title)", "Label (Message)", "Button (Yes)", "Button (No)"}) {
    const GameObject* object = world().Find(std::string(kExitPopup) + "/" + part);
    EXPECT_TRUE(object != nullptr && object->activeInHierarchy()) << part;
  }
  EXPECT_NE(exit->gameObject().GetComponent<platform::HitArea>(), nullptr)
      << "it takes the touches meant for the map below";

  Back();
  EXPECT_FALSE(exit->IsShowing());
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(PSceneWorldMapTest, TheExitPopupsYesWritesThePetWorldAndQuitsItsNoOnlyCloses) {
  Returning(0);
  EnterMap();
  Back();
  // No is tried first because quitRequested() must still be false after it; once Yes has set it,
  // that could no longer be checked.
  Click(std::string(kExitPopup) + "/Button (No)");
  EXPECT_FALSE(ui().uiPoupAppClose()->IsShowing());
  EXPECT_FALSE(engine().quitRequested());

  // The clock is set after the map was entered, so finding this very second in the store proves a
  // write made later than that, not one left from entering.
  engine().clock().Set(platform::DateTime::FromFields(2026, 3, 4, 5, 6, 7));
  Back();
  Click(std::string(kExitPopup) + "/Button (Yes)");
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(progress().GetWorldInTime(1), "2026-03-04 05:06:07") << "the pet world was written";
}

// Each text of the exit popup is translated into every language of the game.
TEST_F(PSceneWorldMapTest, TheExitPopupSpeaksEveryLanguageOfTheGame) {
  Returning(0);
  EnterMap();
  Back();
  std::vector<std::string> keys;
  for (const char* part :
       {"Label (Title)", "Label (Message)", "Button (Yes)/Label", "Button (No)/Label"}) {
    const GameObject* object = world().Find(std::string(kExitPopup) + "/" + part);
    ASSERT_NE(object, nullptr) << part;
    keys.push_back(object->GetComponent<platform::Label>()->key());
  }
  platform::Localization& texts = engine().localization();
  for (const std::string& key : keys) {
    // The inner loop leaves another language selected, so English is chosen again for each key
    // before its text is read.
    ASSERT_TRUE(texts.SetLanguage("English"));
    const std::string english = texts.Get(key);
    EXPECT_FALSE(english.empty()) << key;
    for (std::string_view language : platform::Localization::Languages()) {
      if (language == "English") {
        continue;
      }
      ASSERT_TRUE(texts.SetLanguage(language));
      // A text counts as translated only if it differs from the English one, so a language that
      // rightly uses the same word would fail here too.
      EXPECT_NE(texts.Get(key), english) << key << " is not translated into " << language;
    }
  }
}

TEST_F(PSceneWorldMapTest, TheHudFollowsTheSafeAreaOnlyWhenItIsSmallerThanTheScreen) {
  struct Case {
    platform::Screen::Rect safeArea;
    float top;
    float bottom;
  };
  const float height = platform::Screen{}.height;
  // A full-height area leaves the offsets at -60 and 120. Gaps of 100 at the top and 40 at the
  // bottom move them to -60 - 100 = -160 and 120 + 40 = 160. The third case has gaps of 99.6 and
  // 40.4 and expects the same values, so fractions must not reach the offsets.
  for (const Case& c :
       {Case{{0, 0, 720, height}, -60, 120}, Case{{0, 40, 720, height - 100}, -160, 160},
        Case{{0, 40.4f, 720, height - 99.6f}, -160, 160}}) {
    SCOPED_TRACE(c.safeArea.yMax);
    // The area is set before the map is loaded again, so each pass checks a HUD built for it.
    engine().screen().safeArea = c.safeArea;
    EnterMap();
    EXPECT_EQ(world().Find("Panel (HUD)/HUD/Top")->GetComponent<platform::Anchor>()->offset.y,
              c.top);
    EXPECT_EQ(world().Find("Panel (HUD)/HUD/Bottom")->GetComponent<platform::Anchor>()->offset.y,
              c.bottom);
  }
}

TEST_F(PSceneWorldMapTest, EveryWorldOfTheWorldTableHasItsTemplate) {
  // Without this check an empty table would pass, as the loop would never run. World ids start at
  // 1 and include the count itself.
  ASSERT_GT(PWorldMapArea::WorldCount(), 1);
  for (int id = 1; id <= PWorldMapArea::WorldCount(); ++id) {
    EXPECT_TRUE(engine().templates().Has("Prefabs/BattleWorld/World-" + std::to_string(id))) << id;
  }
}

// --- World switching ---

TEST_F(PSceneWorldMapTest, ASwitchPlacesTheNewWorldAndHidesTheOverlayAFrameLater) {
  Returning(2, {1, 2});
  EnterMap();
  overlay().ChangeMap(2);
  EXPECT_TRUE(overlay().IsShowing());
  EXPECT_EQ(progress().worldMapID(), 2);
  // No frame has run since ChangeMap(), so the world id and the placed world change within the
  // call; only hiding the overlay takes a frame.
  EXPECT_EQ(ShownWorlds(), std::vector<std::string>{"World-2(Clone)"});
  Frames(1);
  EXPECT_FALSE(overlay().IsShowing());
  EXPECT_EQ(world().Find(kPlayCaption)->GetComponent<platform::Label>()->text(), "Level 3");
}

TEST_F(PSceneWorldMapTest, ASwitchIsRefusedWhileTheOverlayShowsAndForAClosedWorld) {
  // World 3 is open, so its refusal below can only come from the overlay. World 4 is tried after a
  // frame has hidden the overlay, so there only its being closed can refuse it.
  Returning(2, {1, 2, 3});
  EnterMap();
  overlay().ChangeMap(2);
  overlay().ChangeMap(3);
  EXPECT_EQ(progress().worldMapID(), 2) << "the second switch came while the overlay showed";
  EXPECT_EQ(ShownWorlds(), std::vector<std::string>{"World-2(Clone)"});
  Frames(1);

  overlay().ChangeMap(4);
  EXPECT_FALSE(overlay().IsShowing()) << "world 4 is not open";
  EXPECT_EQ(progress().worldMapID(), 2);
  EXPECT_EQ(ShownWorlds(), std::vector<std::string>{"World-2(Clone)"});
}

TEST_F(PSceneWorldMapTest, TheNextWorldOfferTakesItsPriceOrShowsTheNotEnoughNotice) {
  struct Case {
    int missing;  // clovers short of the price
    bool bought;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.missing);
    // The first pass buys world 2 and moves there, so the second must go back to world 1 and close
    // world 2 again, or it would have nothing to refuse.
    Returning(5);
    progress().worldMapID(1);
    progress().SetWorldOpen("2", false);
    EnterMap();
    const int price = *PUIPopupWorldMapNext::WorldNeedStar();
    ASSERT_GT(price, 0);
    // With nothing missing the purchase leaves exactly 0 clovers; with one missing, price - 1 must
    // remain untouched.
    user().Clover(price - c.missing);
    auto* offer = ui().PopupOf<PUIPopupWorldMapNext>(E_POPUP::WorldMapNext);
    offer->Offer();
    EXPECT_EQ(offer->lbNeedStar->text(), std::to_string(price));

    // The handler is called by its name, as a press on the offer's button would.
    offer->gameObject().SendMessage("OnNext");
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_EQ(user().Clover(), c.bought ? 0 : price - c.missing);
    EXPECT_EQ(progress().GetWorldOpen("2"), c.bought);
    EXPECT_EQ(progress().worldMapID(), c.bought ? 2 : 1);
    EXPECT_EQ(ui().uiPopupNotEnoughClover()->IsShowing(), !c.bought);
    Frames(1);
  }
}

TEST_F(PSceneWorldMapTest, NoWorldIsOfferedAfterTheLastOne) {
  const int last = PWorldMapArea::WorldCount();
  Returning(5, {last});
  progress().worldMapID(last);
  EnterMap();
  // Plenty of clovers rules out a refusal for lack of them; only the missing next world can stop
  // the purchase.
  user().Clover(1000);
  ui().PopupOf<PUIPopupWorldMapNext>(E_POPUP::WorldMapNext)->OnNext();
  EXPECT_EQ(user().Clover(), 1000) << "nothing is taken for a world that does not exist";
  EXPECT_EQ(progress().worldMapID(), last);
}

TEST_F(PSceneWorldMapTest, TheNavigatorGoesToOpenWorldsAndSaysWhyNotToTheOthers) {
  struct Case {
    int pressed;
    const char* notice;  // none: the switch happens
    int worldAfter;
    bool naviShown;
  };
  // Pressing the current world closes the navigator with a notice, an open one switches without a
  // notice, and a closed one gives a notice but keeps the navigator up for another choice.
  for (const Case& c : {Case{1, "nowInWorld", 1, false}, Case{2, nullptr, 2, false},
                        Case{3, "disableChageWorld", 1, true}}) {
    SCOPED_TRACE(c.pressed);
    // The second case moves to world 2, so each pass starts again from world 1 with only 1 and 2
    // open.
    Returning(5, {1, 2});
    progress().worldMapID(1);
    EnterMap();
    auto* navi = ui().PopupOf<PUIPopupWorldNavi>(E_POPUP::WorldNavi);
    navi->Show();
    Click("Button (World)-" + std::to_string(c.pressed));
    auto* notice = ui().PopupOf<UIPopupDisableChageWorld>(E_POPUP::DisableChageWorld);
    EXPECT_EQ(notice->IsShowing(), c.notice != nullptr);
    if (c.notice != nullptr) {
      EXPECT_EQ(notice->popMsg->key(), c.notice);
      EXPECT_TRUE(engine().localization().Has(c.notice)) << c.notice;
    }
    EXPECT_EQ(progress().worldMapID(), c.worldAfter);
    EXPECT_EQ(navi->IsShowing(), c.naviShown);
    Frames(1);
  }
}

TEST(PUIPopupWorldNaviTest, TheWorldIdIsTheNumberAfterTheFirstDash) {
  // Reading stops at the first character that is no digit, so "a-12-b" gives 12. Only the first
  // dash counts, so "a-b-3" gives 0 although a number follows later. World ids start at 1, which
  // leaves 0 free to mean no world.
  const std::pair<const char*, int> cases[] = {
      {"Button (World)-3", 3}, {"a-12-b", 12}, {"World-", 0},
      {"World-x", 0},          {"NoDash", 0},  {"a-b-3", 0},
  };
  for (const auto& [name, id] : cases) {
    EXPECT_EQ(PUIPopupWorldNavi::WorldIDOf(name), id) << name;
  }
}

}  // namespace
