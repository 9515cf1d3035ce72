/*
 * Checks the numbering of screenshot files and the saved picture, using a temporary folder that
 * each test creates and removes.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "SdlFixture.h"

namespace {

class ScreenshotTest : public testing_support::SdlFixture {
 protected:
  ScreenshotTest() {
    // The folder member is already set when this body runs.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ScreenshotTest() override { std::filesystem::remove_all(folder); }

  // The seed and the object's address make the name, to keep runs and fixtures apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("mossbury-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(this)));
};

TEST_F(ScreenshotTest, NumbersGoUpPastTheFilesAlreadyThere) {
  EXPECT_EQ(platform::Screenshot::NextNumbered(folder), folder / "mossbury-0001.png");
  std::ofstream(folder / "mossbury-0001.png") << "x";
  std::ofstream(folder / "mossbury-0002.png") << "x";
  EXPECT_EQ(platform::Screenshot::NextNumbered(folder), folder / "mossbury-0003.png");
  // Asking for a name in an absent folder also creates that folder.
  EXPECT_EQ(platform::Screenshot::NextNumbered(folder / "new"),
            folder / "new" / "mossbury-0001.png");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new"));
}

TEST_F(ScreenshotTest, ThePngHoldsTheFrameAsDrawn) {
  AddSprite("Red", {0, 0});
  Frames(1);
  const std::filesystem::path file = folder / "frame.png";
  ASSERT_TRUE(platform::Screenshot::Save(canvas.renderer(), file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(rgb->w, 540);
  EXPECT_EQ(rgb->h, 960);
  // The pitch counts bytes, so the row is found on a byte pointer before pixels are indexed. Row
  // 480, column 270 is the centre, and the mask drops alpha.
  const auto* row = static_cast<const Uint8*>(rgb->pixels) + 480 * rgb->pitch;
  EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[270] & 0xFFFFFF, 0xFF0000u);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);

  // Save creates no parent folders: it reports failure instead.
  EXPECT_FALSE(platform::Screenshot::Save(canvas.renderer(), folder / "missing" / "x" / "a.png"));
}

}  // namespace
