/*
 * Checks that text resources are found by a path without extension inside one root folder, and
 * that paths leading elsewhere give no value. The fixture builds a small tree on disk with one
 * file outside the root as a target for escapes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests of this fixture do not share a tree.
    base = std::filesystem::temp_directory_path() /
           ("mossbury-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "res/Csv");
    Write(base / "res/Csv/Lab.csv", "a,b\n");
    Write(base / "res/Map/1.txt", "level");
    Write(base / "secret.txt", "outside");
    // The link's path stays inside the folder while its target lies outside, so checking the
    // path's text alone would not catch it.
    std::filesystem::create_symlink(base / "secret.txt", base / "res/Csv/Link.txt");
  }
  void TearDown() override { std::filesystem::remove_all(base); }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path base;
};

TEST_F(ResourcesTest, PathsResolveWithTheirExtensionsInsideTheFolder) {
  platform::Resources resources(base / "res");
  EXPECT_EQ(resources.LoadText("Csv/Lab"), "a,b\n");
  EXPECT_EQ(resources.LoadText("Map/1"), "level");
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheFolderAreRefused) {
  platform::Resources resources(base / "res");
  platform::DebugLogCapture log;
  // The last two would reach Lab.csv if they were tidied up first; they are refused for their
  // form.
  for (const char* path : {"../secret", "Csv/../../secret", "/etc/passwd", "Csv\\Lab", "Csv/Link",
                           "", "Csv//Lab", "./Csv/Lab"}) {
    EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
  }
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(ResourcesTest, MissingResourceGivesNoneAndALogLine) {
  platform::Resources resources(base / "res");
  platform::DebugLogCapture log;
  EXPECT_FALSE(resources.LoadText("Csv/Nothing").has_value());
  EXPECT_TRUE(log.Contains("Csv/Nothing"));
}

}  // namespace
