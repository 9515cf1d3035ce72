// The game's level as the window shows it: drawn offscreen after a swap, and played with the mouse.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <algorithm>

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
#include "platform/Animator.h"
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
  // Stage 1 opens its tutorial: the player skips it with the back key.
  engine.input().QueueBackKey();
  backend.StepFrame();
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

  // Runs one frame, drawn.
  void DrawFrame() {
    if (!renderer) {
      renderer =
          std::make_unique<platform::SceneRenderer>(engine(), canvas.renderer(), styles, fonts);
    }
    Frames(1);
  }
  // Runs frames without drawing them.
  void Undrawn(int frames) {
    renderer.reset();
    Frames(frames);
  }
  // A few points of the picture of every cell of the board, cell by cell, in the last frame.
  std::vector<std::vector<std::uint32_t>> BoardPixels() const {
    const PBlockManager& board = PBlockManager::Inst();
    const float reach = 25 * board.layout().scale;
    std::vector<std::vector<std::uint32_t>> cells;
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x < board.width(); ++x) {
        std::vector<std::uint32_t>& cell = cells.emplace_back();
        const Vec2 centre = CellCentre(x, y);
        for (float dy = -reach; dy <= reach; dy += reach / 2) {
          for (float dx = -reach; dx <= reach; dx += reach / 2) {
            cell.push_back(ColorAt({centre.x + dx, centre.y + dy}));
          }
        }
      }
    }
    return cells;
  }
  static bool ShowsHint(const PBlockSlot* slot) {
    const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
    const platform::Animator* animator = block != nullptr ? block->animator() : nullptr;
    return animator != nullptr && animator->IsInState("Hint");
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

TEST_F(LevelPictureTest, TheHintOfAnIdleBoardMovesItsBlocksAndNoOthers) {
  renderer.reset();
  PlayFirstStage(engine(), backend());
  DrawFrame();
  const auto resting = BoardPixels();
  Undrawn(60);
  DrawFrame();
  EXPECT_EQ(BoardPixels(), resting) << "an idle board stays still until its hint";

  const PBlockManager& board = PBlockManager::Inst();
  auto hinted = [&board](int cell) {
    return ShowsHint(board.FindSlot(cell % board.width(), cell / board.width()));
  };
  auto anyHinted = [&] {
    for (int cell = 0; cell < board.width() * board.height(); ++cell) {
      if (hinted(cell)) {
        return true;
      }
    }
    return false;
  };
  for (int frame = 0; frame < 60 * 10 && !anyHinted(); ++frame) {
    Undrawn(1);
  }
  ASSERT_TRUE(anyHinted()) << "the hint shows after five idle seconds";
  Undrawn(10);
  DrawFrame();
  const auto before = BoardPixels();
  Undrawn(10);
  DrawFrame();
  const auto after = BoardPixels();
  int moved = 0;
  for (int cell = 0; cell < board.width() * board.height(); ++cell) {
    SCOPED_TRACE(cell);
    const auto index = static_cast<std::size_t>(cell);
    if (hinted(cell)) {
      EXPECT_NE(after[index], before[index]) << "a hinted block moves";
      ++moved;
    } else {
      EXPECT_EQ(after[index], before[index]) << "the others stay still";
    }
  }
  EXPECT_EQ(moved, 3);
}

TEST_F(LevelPictureTest, APieceAboveTheBoardsTopRowIsDrawnOnlyWhereItIsOnTheBoard) {
  renderer.reset();
  PlayFirstStage(engine(), backend());
  const PBlockManager& board = PBlockManager::Inst();
  PBlockItem* block = board.FindSlot(2, 0)->item();
  ASSERT_NE(block, nullptr);
  const float scale = board.layout().scale;
  const Vec2 top = CellCentre(2, 0) + Vec2{0, 35 * scale};  // the middle of the top edge
  const Vec2 above = top + Vec2{0, 20 * scale};
  const Vec2 inside = top - Vec2{0, 20 * scale};
  block->gameObject().SetActive(false);
  DrawFrame();
  const std::uint32_t empty = ColorAt(above);

  block->gameObject().SetActive(true);
  // Halfway in, as when a pet maker's new block drops into the top row.
  block->transform().SetLocalPosition({0, 35, 0});
  DrawFrame();
  EXPECT_EQ(ColorAt(above), empty);
  EXPECT_EQ(ColorAt(inside), Rgb(styles.Find(block->uiSpriteIcon->spriteName).color));
  // One cell up, where the pet maker makes it.
  block->transform().SetLocalPosition({0, 70, 0});
  DrawFrame();
  EXPECT_EQ(ColorAt(above + Vec2{0, 15 * scale}), empty);
}

TEST_F(LevelPictureTest, ThePausePopupDimsTheLevelAndItsWindowHidesWhatLiesBelow) {
  renderer.reset();
  PlayFirstStage(engine(), backend());
  // Beside the popup's window: the score panel, the backdrop in a corner and the ground.
  const Vec2 aside[] = {{-200, 560}, {-330, -600}, {300, 330}};
  DrawFrame();
  std::vector<std::uint32_t> before;
  for (const Vec2 point : aside) {
    before.push_back(ColorAt(point));
  }
  engine().input().QueueBackKey();
  Frames(2);
  const platform::GameObject* popup = world().FindByName("Option(Clone)");
  ASSERT_TRUE(popup != nullptr && popup->activeInHierarchy());
  DrawFrame();
  auto brightness = [](std::uint32_t rgb) {
    return (rgb >> 16) + (rgb >> 8 & 0xFF) + (rgb & 0xFF);
  };
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(brightness(ColorAt(aside[i])), brightness(before[i]) * 2 / 3);
  }
  // The window's body near its left edge, between the Restart and Map buttons: clear of the
  // buttons and of the window's shine.
  std::vector<platform::Sprite*> looks;
  popup->GetComponentsInChildren(looks);
  const auto window = std::ranges::find(looks, "Popup (Option)", &platform::Sprite::spriteName);
  ASSERT_NE(window, looks.end());
  EXPECT_EQ(ColorAt({-(*window)->width / 2 + 15, -110}),
            Rgb(styles.Find((*window)->spriteName).color));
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
