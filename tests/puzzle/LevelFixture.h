#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BoardFixture.h"
#include "framework/GSoundManager.h"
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
      Frame();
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
  // A drag that plays the swap the first hint of the board shows.
  void DragAHint() {
    const std::vector<PSlotList> hints = board().SearchHint();
    if (hints.empty() || hints[0].size() != 3) {
      ADD_FAILURE() << "the board shows no hint";
      return;
    }
    // The hint is a pair of one colour and the pet that completes it from next to the third cell
    // of their line: that cell and the pet swap.
    const PBlockSlot& a = *hints[0][0];
    const PBlockSlot& b = *hints[0][1];
    const PBlockSlot& pet = *hints[0][2];
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const int x = pet.x + dx;
      const int y = pet.y + dy;
      const bool IsRow = a.y == b.y && y == a.y;
      const bool IsColumn = a.x == b.x && x == a.x;
      const int lo = std::min({IsRow ? x : y, IsRow ? a.x : a.y, IsRow ? b.x : b.y});
      const int hi = std::max({IsRow ? x : y, IsRow ? a.x : a.y, IsRow ? b.x : b.y});
      const bool IsThird = (x != a.x || y != a.y) && (x != b.x || y != b.y);
      if ((IsRow || IsColumn) && IsThird && hi - lo == 2) {
        Drag(x, y, pet.x, pet.y);
        return;
      }
    }
    ADD_FAILURE() << "the hint has no third cell";
  }

  // One frame, then the test's own look at it.
  void Frame() {
    Frames(1);
    if (onFrame) {
      onFrame();
    }
  }
  std::function<void()> onFrame;

  // The sound effects that started in the frames run, with the combo at the time.
  struct Heard {
    int combo;
    std::string path;
    friend bool operator<(const Heard& a, const Heard& b) {
      return a.combo != b.combo ? a.combo < b.combo : a.path < b.path;
    }
    friend bool operator==(const Heard&, const Heard&) = default;
  };
  std::vector<Heard> heard;
  void ListenToSounds() {
    onFrame = [this] {
      const platform::GameObject& sounds = GSoundManager::Inst().gameObject();
      const auto frame = static_cast<float>(backend().frameTime());
      for (std::size_t i = 0; i < sounds.childCount(); ++i) {
        const GSound* sound = sounds.child(i).GetComponent<GSound>();
        const platform::AudioSource* source =
            sound != nullptr ? sound->m_audioSource.get() : nullptr;
        // A sound that started in this frame has played one frame of its clip at most.
        if (source != nullptr && source->isPlaying() && source->time() <= frame * 1.5f) {
          heard.push_back({play().combo(), sound->m_poolID->id});
        }
      }
    };
  }
};
