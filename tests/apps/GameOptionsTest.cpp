#include "apps/GameOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(GameOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
  std::string error;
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

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--stage", "0"},
                                              {"--stage", "2x"},
                                              {"--frames", "-1"},
                                              {"--frames", "5"},  // without --screenshot
                                              {"--script", "s.txt"},
                                              {"--seed"},
                                              {"--window"}}) {
    error.clear();
    EXPECT_FALSE(GameOptions::Parse(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
