/*
 * Checks the command lines of the two executables, first what parses and then whether the paths
 * and device settings are usable. Parsing and path checks are separate stages: Parse returns no
 * value and fills the error for a bad command line, while PathProblem is asked on parsed options
 * and returns an empty string when the paths are fine. The path and device tests feed the same
 * table rows to both parsers, so the two can't drift apart unnoticed.
 */
#include "apps/GameOptions.h"

#include <gtest/gtest.h>

#include "apps/HeadlessOptions.h"
#include "support/TempDir.h"

namespace {

TEST(GameOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
  std::string error;
  // Every value differs from the others, so an option stored in the wrong field shows up.
  const auto options =
      GameOptions::Parse({"--resources", "res", "--save-dir", "save", "--seed", "7", "--stage",
                          "12", "--screenshot", "out.png", "--frames", "30", "--script", "s.txt"},
                         error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->resources, "res");
  EXPECT_EQ(options->saveDir, "save");
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->stage, 12);
  EXPECT_EQ(options->screenshot, "out.png");
  EXPECT_EQ(options->frames, 30);
  EXPECT_EQ(options->script, "s.txt");
  EXPECT_EQ(GameOptions::Parse({}, error)->stage, std::nullopt) << "the world map";
  EXPECT_TRUE(GameOptions::Parse({"--version"}, error)->version);
  EXPECT_TRUE(GameOptions::Parse({"-h"}, error)->help);

  // Each row breaks one rule: a stage starts at 1 and must be a number to its last character, a
  // frame count can't be negative, --frames and --script don't stand alone, --seed needs a value,
  // and an unknown option is refused.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--stage", "0"},
                                              {"--stage", "2x"},
                                              {"--frames", "-1"},
                                              {"--frames", "5"},  // without --screenshot
                                              {"--script", "s.txt"},
                                              {"--seed"},
                                              {"--window"}}) {
    // Cleared for each row, so that a message left by the row before can't pass for this one's.
    error.clear();
    EXPECT_FALSE(GameOptions::Parse(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

// Both executables check the paths they are given before anything is read: one line names the
// option and what is wrong.
TEST(OptionPathsTest, APathThatIsNotWhatItsOptionNeedsIsOneLineNamingIt) {
  const testing_support::TempDir folder;
  const std::string dir = folder.path().string();
  // One real file in an otherwise empty folder serves all the wrong cases: the file stands where a
  // folder is needed, and the folder where a file or a resources folder is needed.
  const std::string file = folder.Write("s.txt", "frames 1\n").string();
  const std::string res = MOSSBURY_RESOURCES_DIR;
  struct Case {
    std::vector<std::string> args;
    std::string problem;  // empty: the paths are fine
  };
  const Case cases[] = {
      {{"--resources", res, "--settings", file, "--script", file}, ""},
      {{"--resources", res, "--script", "-"}, ""},
      {{"--resources", "/nonexistent"}, "--resources: no folder at /nonexistent"},
      {{"--resources", dir}, "--resources: " + dir + " holds no settings.ini"},
      {{"--resources", file}, "--resources: no folder at " + file},
      {{"--resources", res, "--settings", dir}, "--settings: " + dir + " is a folder, not a file"},
      {{"--resources", res, "--settings", dir + "/none.ini"}, "--settings: no file at " + dir},
      {{"--resources", res, "--script", dir}, "--script: " + dir + " is a folder, not a file"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::vector<std::string> gameArgs = c.args;
    // The game refuses --script without --screenshot, so its arguments get one here; the headless
    // options take the row as it is.
    gameArgs.insert(gameArgs.end(), {"--screenshot", dir + "/shot.png"});
    const std::optional<GameOptions> game = GameOptions::Parse(gameArgs, error);
    const std::optional<HeadlessOptions> headless = HeadlessOptions::Parse(c.args, error);
    ASSERT_TRUE(game && headless) << error;
    for (const std::string& problem : {game->PathProblem(), headless->PathProblem()}) {
      EXPECT_EQ(problem.empty(), c.problem.empty()) << problem;
      EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
      // The expected text need only be part of the message, which is why the row for none.ini can
      // stop at the folder's path. For an empty expectation find returns 0 and this check passes
      // for any message, so the comparison of the two empty() results is what decides those rows.
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

}  // namespace

// Both executables take the device options through the same parser.
TEST(DeviceOptionsTest, BothExecutablesSetTheNetworkAndTheDevicesLanguage) {
  struct Case {
    std::vector<std::string> args;
    std::optional<bool> network;
    std::string language;  // empty: the option is rejected (or not given)
    bool accepted;
  };
  // Language names must match exactly, so "Thai" is taken and "thai" refused. An option that isn't
  // given leaves no value for the network and an empty language.
  const Case cases[] = {
      {{"--network", "on"}, true, "", true},
      {{"--network", "off", "--language", "ChineseSimplified"}, false, "ChineseSimplified", true},
      {{"--language", "Thai"}, std::nullopt, "Thai", true},
      {{"--network", "yes"}, std::nullopt, "", false},
      {{"--language", "Klingon"}, std::nullopt, "", false},
      {{"--language", "thai"}, std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<GameOptions> game = GameOptions::Parse(c.args, error);
    const std::optional<HeadlessOptions> headless = HeadlessOptions::Parse(c.args, error);
    ASSERT_EQ(game.has_value(), c.accepted) << c.args.back();
    ASSERT_EQ(headless.has_value(), c.accepted) << c.args.back();
    // A rejected row has no options to look into, so the fields are compared for accepted rows
    // only.
    if (c.accepted) {
      EXPECT_EQ(game->device.network, c.network);
      EXPECT_EQ(game->device.language, c.language);
      EXPECT_EQ(headless->device.network, c.network);
      EXPECT_EQ(headless->device.language, c.language);
    }
  }
}
