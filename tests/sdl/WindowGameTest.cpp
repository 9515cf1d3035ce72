// The game's level as the window shows it: drawn offscreen after a swap, and played with the mouse.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "MouseEvent.h"
#include "SdlFixture.h"
#include "apps/BoardCommands.h"
#include "apps/GameSetup.h"
#include "apps/LevelAutoplay.h"
#include "apps/LevelDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "support/TempDir.h"

namespace {

using platform::Vec2;
using Move = LevelAutoplay::Move;

constexpr int kStage = 1;
constexpr int kMaxFrames = 60 * 60;

// Stage 1 played to its first rest, with the random source seeded afresh: the tables the game reads
// once per process draw from it on first use only.
void PlayFirstStage(platform::Engine& engine, platform::HeadlessBackend& backend) {
  GameSetup::RegisterContent(engine);
  LevelDriver driver(backend);
  ASSERT_TRUE(driver.PlayStage(kStage));
  ASSERT_GE(driver.UntilIdle(kMaxFrames), 0);
  engine.random().Seed(2);
}

// The first hint of the board as a swap.
Move FirstHintMove() {
  for (const PSlotList& hint : PBlockManager::Inst().SearchHint()) {
    if (const std::optional<Move> move = LevelAutoplay::HintMove(hint)) {
      return *move;
    }
  }
  ADD_FAILURE() << "the board has no hint";
  return {};
}

// Where the board layout puts the centre of a cell in the scene.
Vec2 CellCentre(int x, int y) {
  const PBoardLayout& layout = PBlockManager::Inst().layout();
  const platform::Vec3 centre =
      layout.slotPanelPosition + PBoardLayout::SlotPosition(x, y) * layout.scale;
  return {centre.x, centre.y};
}

class LevelPictureTest : public testing_support::SdlFixture {
 protected:
  // The PNG of the last frame, read back.
  SDL_Surface* SavedFrame() {
    const std::filesystem::path file = folder.path() / "level.png";
    EXPECT_TRUE(platform::Screenshot::Save(canvas.renderer(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return rgb;
  }
  // The colour of the image at a scene point, as 0xRRGGBB.
  std::uint32_t ImageAt(const SDL_Surface& image, Vec2 scene) const {
    const Vec2 pixel = renderer->mapping().ToPixels(scene);
    const auto* row =
        static_cast<const Uint8*>(image.pixels) + static_cast<int>(pixel.y) * image.pitch;
    return reinterpret_cast<const Uint32*>(row)[static_cast<int>(pixel.x)] & 0xFFFFFF;
  }

  testing_support::TempDir folder;
};

TEST_F(LevelPictureTest, AfterASwapEachPetIsDrawnOnItsCellInTheColourOfItsKind) {
  renderer.reset();  // only the last frame is drawn
  PlayFirstStage(engine(), backend());
  const Move move = FirstHintMove();
  LevelDriver driver(backend());
  ASSERT_TRUE(driver.Swap(move.x1, move.y1, move.x2, move.y2));
  ASSERT_GE(driver.UntilIdle(kMaxFrames), 0);
  renderer = std::make_unique<platform::SceneRenderer>(engine(), canvas.renderer(), styles, fonts);
  Frames(1);
  SDL_Surface* image = SavedFrame();
  ASSERT_NE(image, nullptr);

  const PBlockManager& board = PBlockManager::Inst();
  const float below = 0.3f * 70 * board.layout().scale;  // under the face, on the body
  int pets = 0;
  int neighboursThatDiffer = 0;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      const PBlockSlot* slot = board.FindSlot(x, y);
      const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
      if (block == nullptr || block->type != PBlockItem::E_TYPE::Normal || !block->uiSpriteIcon) {
        continue;
      }
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const Vec2 centre = CellCentre(x, y);
      const std::uint32_t drawn = ImageAt(*image, {centre.x, centre.y - below});
      EXPECT_EQ(drawn, Rgb(styles.Find(block->uiSpriteIcon->spriteName).color));
      ++pets;
      const PBlockSlot* right = board.FindSlot(x + 1, y);
      const PBlockItem* next = right != nullptr ? right->item() : nullptr;
      if (next != nullptr && next->type == PBlockItem::E_TYPE::Normal &&
          next->value != block->value) {
        const Vec2 other = CellCentre(x + 1, y);
        EXPECT_NE(drawn, ImageAt(*image, {other.x, other.y - below}));
        ++neighboursThatDiffer;
      }
    }
  }
  EXPECT_GT(pets, 20);
  EXPECT_GT(neighboursThatDiffer, 5);
  SDL_FreeSurface(image);
}

// The board and the level's state once stage 1's first hint was swapped, through the headless
// runner's swap or through the mouse on a window.
struct Outcome {
  std::string board;
  std::string state;
};

class MouseSwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      sdl = std::make_unique<platform::SdlRuntime>(SDL_INIT_VIDEO);
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << "no video driver: " << error.what();
    }
  }

  static platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.resources = MOSSBURY_RESOURCES_DIR;
    options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
    options.seed = 7;
    options.deviceLanguage = "English";
    return options;
  }
  // The board once the two pets have changed places, before the match is cleared and refilled.
  static Outcome Swapped(platform::HeadlessBackend& backend) {
    const PPlayManager& play = PPlayManager::Inst();
    for (int frame = 0; frame < kMaxFrames && IsSwapping(play.state()); ++frame) {
      backend.StepFrame();
    }
    EXPECT_FALSE(IsSwapping(play.state()));
    return {BoardJson(PBlockManager::Inst()).dump(), LevelDriver::State().dump()};
  }
  static bool IsSwapping(PPlayManager::E_STATE state) {
    return state == PPlayManager::E_STATE::BlockDragBegin ||
           state == PPlayManager::E_STATE::BlockDragEnd;
  }
  static Outcome Play(bool withMouse);

  std::unique_ptr<platform::SdlRuntime> sdl;

  static SDL_Event Mouse(Uint32 type, Vec2 pixel) {
    return testing_support::MouseEvent(type, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
};

// Stage 1's first hint played by the runner's swap, or by a drag of the mouse on a window.
Outcome MouseSwapTest::Play(bool withMouse) {
  platform::Engine engine(Options());
  platform::HeadlessBackend backend(engine);
  PlayFirstStage(engine, backend);
  const Move move = FirstHintMove();
  if (!withMouse) {
    EXPECT_TRUE(LevelDriver(backend).Swap(move.x1, move.y1, move.x2, move.y2));
    return Swapped(backend);
  }
  const std::string before = BoardJson(PBlockManager::Inst()).dump();
  {
    // The window is up for the frame of the drag only: the rest of the level needs no drawing.
    platform::SpriteStyles styles(engine.resources());
    platform::FontLibrary fonts(engine.resources());
    platform::SdlWindow window(engine, styles, fonts, nullptr, {});
    // The window's own points of the two cells, through its letterbox.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.window(), &width, &height);
    const platform::ScreenMapping mapping(width, height);
    const Vec2 from = mapping.ToPixels(CellCentre(move.x1, move.y1));
    const Vec2 to = mapping.ToPixels(CellCentre(move.x2, move.y2));
    for (SDL_Event event :
         {Mouse(SDL_MOUSEBUTTONDOWN, from), Mouse(SDL_MOUSEMOTION, from + (to - from) * 0.5f),
          Mouse(SDL_MOUSEMOTION, to), Mouse(SDL_MOUSEBUTTONUP, to)}) {
      EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      window.HandleEvent(event);
    }
    window.Frame(1.0 / 60);
  }
  Outcome outcome = Swapped(backend);
  EXPECT_NE(outcome.board, before) << "the drag swapped two pets";
  return outcome;
}

TEST_F(MouseSwapTest, AMouseDragBetweenTwoCellsSwapsAsTheRunnersSwapDoes) {
  const Outcome scripted = Play(false);
  const Outcome played = Play(true);
  EXPECT_EQ(played.board, scripted.board);
  EXPECT_EQ(played.state, scripted.state);
}

}  // namespace
