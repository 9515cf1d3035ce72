/*
 * Runs text scripts through the headless runner against a small scene with one touchable lamp, and
 * parses command line options. A script line becomes a touch, a clock change, a frame step or a
 * dump, and the tests read the effect from the lamp, the engine or the output streams. Status 0
 * means the script ended normally or the game quit, and 2 means a line or the file was refused.
 * The fixture loads its scene before any script runs, so object paths resolve from the first line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/HeadlessOptions.h"
#include "apps/ScriptRunner.h"
#include "platform/HitArea.h"
#include "platform/PanelDepth.h"
#include "platform/TouchReceiver.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Records what reaches it: a click toggles the light, so a second click would undo the first,
// while presses and drag distances add up.
class Lamp : public platform::Component, public platform::TouchReceiver {
 public:
  bool lit = false;
  int presses = 0;
  platform::Vec2 dragged;

  void OnClick() override { lit = !lit; }
  // A release arrives here too, with down false, and must leave the count as it is.
  void OnPress(bool down) override { presses += down ? 1 : 0; }
  void OnDrag(platform::Vec2 delta) override { dragged = dragged + delta; }
  void DumpState(nlohmann::json& out) const override { out["lit"] = lit; }
};

class ScriptRunnerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine().scenes().Register("Room", [](platform::World& w) {
      platform::GameObject& ui = w.Create("UI Root (2D)");
      platform::GameObject& lamp = w.Create("Lamp", &ui);
      lamp.AddComponent<platform::HitArea>();
      lamp.AddComponent<Lamp>();
    });
    engine().scenes().LoadScene("Room");
    // The load is only pending until this call. Applying it here puts the lamp in the world
    // without stepping a frame, which keeps the frame count at 0 for the test that expects it.
    engine().scenes().ApplyPendingLoad();
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in, "test.txt");
  }
  // Looked up anew on each call and used without a null check, so the Room scene must be the
  // loaded one.
  Lamp& lamp() { return *world().Find("UI Root (2D)/Lamp")->GetComponent<Lamp>(); }

  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner{backend(), out, err};
};

TEST_F(ScriptRunnerTest, ClickWaitAndDumpGiveTheExpectedJson) {
  // The same path is given once in quotes and once without, so both forms must work although it
  // contains spaces. The comment and the blank line must be passed over.
  ASSERT_EQ(Run("# switch the lamp on\n"
                "click \"UI Root (2D)/Lamp\"\n"
                "\n"
                "seconds 0.5\n"
                "dump UI Root (2D)/Lamp\n"),
            0)
      << err.str();
  // Compared as text, newline included. The keys stand in alphabetical order because the JSON
  // library sorts them, and what DumpState writes appears under "state".
  EXPECT_EQ(
      out.str(),
      R"({"active":true,"components":[{"enabled":true,"type":"HitArea"},{"enabled":true,"state":{"lit":true},"type":"Lamp"}],"name":"Lamp"})"
      "\n");
  EXPECT_GE(engine().time().time(), 0.5);
}

TEST_F(ScriptRunnerTest, InputCommandsReachTheObjectAndTheClockMoves) {
  ASSERT_EQ(Run("press UI Root (2D)/Lamp\n"
                "drag UI Root (2D)/Lamp 3 -4.5\n"
                "release UI Root (2D)/Lamp\n"
                "clock \"2026-03-04 05:06:07\"\n"
                "clock +60\n"
                "back\n"),
            0)
      << err.str();
  EXPECT_EQ(lamp().presses, 1);
  EXPECT_EQ(lamp().dragged, (platform::Vec2{3, -4.5f}));
  // The first clock line sets 05:06:07 and the second adds 60 seconds to it.
  EXPECT_EQ(engine().clock().Now().ToInvariantString(), "2026-03-04 05:07:07");
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheScriptWithStatusTwoAndItsLineNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Besides plain typing errors, the rows hold numbers that parse but cannot be used. 1e300 is a
  // valid double far beyond any count, and nan makes every ordered comparison false, so a bare
  // range check could let it through.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"frames x", "bad frame count"},
      {"frames -1", "whole number"},
      {"frames 1e300", "frame count must be a whole number from 0 to 216000"},
      {"seconds 1e300", "seconds must be from 0 to 3600"},
      {"seconds inf", "bad seconds 'inf'"},
      {"seconds nan", "bad seconds 'nan'"},
      {"clock +nan", "bad seconds 'nan'"},
      {"clock +1e300", "seconds must be from"},
      {"seconds", "missing argument"},
      {"click Nowhere", "no active object at 'Nowhere'"},
      {"press UI Root (2D)", "'UI Root (2D)' takes no touches: it has no hit area"},
      {"drag UI Root (2D)/Lamp 1", "no active object"},
      {"clock tomorrow", "bad clock time"},
      {"load Space", "unknown scene 'Space'"},
      {"dump \"open", "unclosed quote"},
  };
  for (const Case& c : cases) {
    err.str("");
    // The bad line is the third, after a command and a comment, so the expected "test.txt:3" shows
    // that comment lines are counted too.
    EXPECT_EQ(Run(std::string("frames 1\n# note\n") + c.line + "\nframes 1\n"), 2) << c.line;
    EXPECT_NE(err.str().find("test.txt:3: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

TEST_F(ScriptRunnerTest, AScriptThatCannotBeReadIsStatusTwoAndRunsNothing) {
  const testing_support::TempDir folder;
  // The folder itself is tried as well as a missing file, since on some systems a folder can be
  // opened and fails only when it is read.
  for (const std::string& path : {folder.path().string(), (folder.path() / "none.txt").string()}) {
    err.str("");
    EXPECT_EQ(runner.RunFile(path), 2) << path;
    EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
  }
  EXPECT_EQ(engine().time().frameCount(), 0);
}

TEST_F(ScriptRunnerTest, AClickOnAnObjectUnderAPopupReachesThePopup) {
  platform::GameObject& popup = world().Create("Popup", world().Find("UI Root (2D)"));
  popup.AddComponent<platform::PanelDepth>(5);
  // The popup's area is large enough to cover the lamp, and its panel depth of 5 puts it in front,
  // so the touch aimed at the lamp lands on the popup.
  popup.AddComponent<platform::HitArea>(platform::Vec2{720, 1280});
  ASSERT_EQ(Run("click UI Root (2D)/Lamp\n"), 0) << err.str();
  EXPECT_FALSE(lamp().lit) << "the script's touch takes the finger's way";
  // With the popup inactive the same click gets through, which shows that the popup alone was in
  // the way.
  popup.SetActive(false);
  ASSERT_EQ(Run("click UI Root (2D)/Lamp\n"), 0) << err.str();
  EXPECT_TRUE(lamp().lit);
}

TEST_F(ScriptRunnerTest, QuitEndsTheScript) {
  // The second line would give status 2 if it were run, so status 0 shows that reading stopped at
  // quit.
  EXPECT_EQ(Run("quit\nthis is not a command\n"), 0);
  EXPECT_TRUE(engine().quitRequested());
}

// A button that quits the game, as the exit popup's yes does.
class QuitButton : public platform::Component, public platform::TouchReceiver {
 public:
  void OnClick() override { platform::Engine::Current().Quit(); }
};

TEST_F(ScriptRunnerTest, AGameThatQuitsEndsTheScriptThere) {
  platform::GameObject& button = world().Create("Quit", world().Find("UI Root (2D)"));
  // Moved 300 units away from the lamp, which stays at its default position, so that the click is
  // meant for one object.
  button.transform().SetLocalPosition({0, -300, 0});
  button.AddComponent<platform::HitArea>();
  button.AddComponent<QuitButton>();
  EXPECT_EQ(Run("click UI Root (2D)/Quit\n"
                "dump\n"
                "this is not a command\n"),
            0)
      << err.str();
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(out.str(), "") << "nothing runs after the game has quit";
}

TEST(HeadlessOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
  std::string error;
  const auto options = HeadlessOptions::Parse(
      {"--seed", "7", "--clock", "2026-12-27 08:00:00", "--frame-dt", "0.05", "--scene", "Demo",
       "--script", "-", "--resources", "res", "--save-dir", "save"},
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->clock->ToInvariantString(), "2026-12-27 08:00:00");
  EXPECT_DOUBLE_EQ(options->frameTime, 0.05);
  EXPECT_EQ(options->scene, "Demo");

  // Each row breaks one rule: a negative seed, which must not wrap round to a large unsigned
  // number, a frame time of zero or no number, a date missing from the calendar, move counts out
  // of range up to the largest 32-bit integer, an unknown option, and an option without its value.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--seed", "-3"},
                                              {"--frame-dt", "0"},
                                              {"--frame-dt", "nan"},
                                              {"--clock", "2026-02-30 00:00:00"},
                                              {"--autoplay-moves", "0"},
                                              {"--autoplay-moves", "100"},
                                              {"--autoplay-moves", "2147483647"},
                                              {"--fly"},
                                              {"--scene"}}) {
    EXPECT_FALSE(HeadlessOptions::Parse(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
