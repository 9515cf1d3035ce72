// The grade a level's score has reached shows beside the score as that many lit stars over three
// empty places: counted in the drawn picture of the HUD, as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SdlFixture.h"
#include "platform/SceneManager.h"
#include "puzzle/HudFixture.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PHudTemplates.h"
#include "puzzle/PUIManager.h"

namespace {

using platform::Vec2;

class GradeStarsTest : public testing_support::SdlFixture {
 protected:
  void SetUp() override {
    testing_support::RegisterLevelScene(engine());
    testing_support::StartLevelScene(engine(), testing_support::HudLevel(), [this] { Frames(1); });
  }

  // A pixel of a lit star's body (its gold, with or without the highlight on its upper part).
  static bool Gold(std::uint32_t rgb) {
    const auto r = rgb >> 16 & 0xFF;
    const auto g = rgb >> 8 & 0xFF;
    const auto b = rgb & 0xFF;
    return r >= 200 && g >= 150 && b <= 140;
  }

  // The lit stars drawn over the grade's panel: separate patches of gold of some size.
  int LitStarsInRatingPanel() {
    const platform::Sprite& panel = *PUIManager::Inst().hudMoves()->sprScoreRating;
    const platform::Vec3 centre = panel.transform().position();
    const platform::Vec3 scale = panel.transform().lossyScale();
    const Vec2 half{panel.width * scale.x / 2, panel.height * scale.y / 2};
    const Vec2 topLeft = renderer->mapping().ToPixels({centre.x - half.x, centre.y + half.y});
    const Vec2 bottomRight = renderer->mapping().ToPixels({centre.x + half.x, centre.y - half.y});
    const int x0 = static_cast<int>(topLeft.x);
    const int y0 = static_cast<int>(topLeft.y);
    const int w = static_cast<int>(bottomRight.x) - x0;
    const int h = static_cast<int>(bottomRight.y) - y0;
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    auto at = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y * w + x)]; };
    int stars = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (at(x, y) != 0 || !Gold(canvas.PixelAt(x0 + x, y0 + y))) {
          continue;
        }
        int size = 0;
        std::vector<std::pair<int, int>> open{{x, y}};
        at(x, y) = 1;
        while (!open.empty()) {
          const auto [px, py] = open.back();
          open.pop_back();
          ++size;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx;
            const int ny = py + dy;
            if (nx >= 0 && ny >= 0 && nx < w && ny < h && at(nx, ny) == 0 &&
                Gold(canvas.PixelAt(x0 + nx, y0 + ny))) {
              at(nx, ny) = 1;
              open.emplace_back(nx, ny);
            }
          }
        }
        stars += size >= 20 ? 1 : 0;
      }
    }
    return stars;
  }
};

TEST_F(GradeStarsTest, AGradeDrawsAsManyLitStarsBesideTheScore) {
  struct Case {
    int score;  // of a target of 1000, thresholds 40, 70 and 100 percent
    int stars;
  };
  for (const Case& c : {Case{0, 0}, Case{450, 1}, Case{750, 2}, Case{1000, 3}, Case{500, 1}}) {
    SCOPED_TRACE(c.score);
    PPlayManager::Inst().score(c.score);
    // The frames run the HUD's next fixed step, then draw once the replaced rating has gone.
    Frames(3);
    ASSERT_EQ(PUIManager::Inst().hudMoves()->prevGrade, c.stars);
    EXPECT_EQ(LitStarsInRatingPanel(), c.stars);
  }
}

}  // namespace
