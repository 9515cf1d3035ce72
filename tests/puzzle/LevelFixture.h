#pragma once

#include <string_view>

#include "BoardFixture.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "puzzle/PPlayManager.h"

// A swap of (0,2) and (1,2) lines up three pets of colour 1 in row 2; the bottom rows keep a hint.
constexpr std::string_view kThree =
    "3 4 5 3 4\n"
    "4 5 3 4 5\n"
    "1 2 1 1 5\n"
    "5 3 4 5 3\n"
    "4 5 3 4 5\n"
    "1 2 1 3 4\n"
    "3 1 4 5 3";

// A level in play on a board from a text grid: the play manager runs it frame by frame, and a
// watchdog fails the test when the level does not come back to waiting for input (or end).
class LevelFixture : public BoardFixture {
 protected:
  static constexpr int kFrameBudget = 60 * 30;

  PPlayManager& play() { return PPlayManager::Inst(); }

  // A board with no pet makers, so nothing new falls in, and a mission that keeps the level
  // going (a level without missions is won at its first settle).
  PMapData Level(std::string_view grid) {
    PBoardFixture::Options options;
    options.makers = "000000000";
    PMapData map = PBoardFixture::Build(grid, options);
    map.header.missionType[2] = EMission::PET6;
    map.header.missionCnt[2] = 99;
    return map;
  }
  void Start(const PMapData& map) {
    Build(map);
    play().Init();
    RunUntilIdle();
  }

  // Frames until the level waits for input or has ended; the highest combo seen on the way.
  int RunUntilIdle() {
    int highestCombo = 0;
    for (int frame = 0; frame < kFrameBudget; ++frame) {
      Frames(1);
      highestCombo = std::max(highestCombo, play().combo());
      if (play().waitingForInput() || play().IsLevelOver()) {
        return highestCombo;
      }
    }
    ADD_FAILURE() << "the level is stuck in state " << static_cast<int>(play().state());
    return highestCombo;
  }

  // A drag from the block at (x1, y1) towards (x2, y2), through the input path.
  void Drag(int x1, int y1, int x2, int y2) {
    PBlockItem* block = Block(x1, y1);
    ASSERT_NE(block, nullptr);
    const platform::Vec2 point =
        block->gameObject().GetComponent<platform::HitArea>()->SceneCenter();
    const platform::Vec2 delta{static_cast<float>(x2 - x1) * 70, static_cast<float>(y1 - y2) * 70};
    platform::Input& input = engine().input();
    input.Queue({platform::Input::TouchKind::Press, point, {}});
    input.Queue({platform::Input::TouchKind::Drag, point, delta});
    input.Queue({platform::Input::TouchKind::Release, point, {}});
  }
  int Swap(int x1, int y1, int x2, int y2) {
    Drag(x1, y1, x2, y2);
    return RunUntilIdle();
  }
};
