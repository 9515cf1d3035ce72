/*
 * Times one round of board work: SearchSameItem on every cell, then a single UpdateSlotMovingItem.
 * The engine, templates, scene and board are set up once outside the timed loop, so the rounds
 * share one board.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardFixture.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PPuzzleTemplates.h"

namespace {

constexpr const char* kBusyBoard =
    "b b b b b b b b b\nb b g b b b b b b\nb b b b k b b b b\nb b b b b b b g b\n"
    "b H b b b b b b b\nb b b b b V b b b\nb b b g b b b b b\nb b b b b b b b b\n"
    "b b b b b b b b b";

// A full match search over every cell and one gravity step, on a busy 9 by 9 board at rest.
void BM_BoardMatchSearchAndGravityStep(benchmark::State& state) {
  platform::EngineOptions options;
  options.seed = 1;
  platform::Engine engine(options);
  RegisterPuzzleTemplates(engine.templates());
  PBoardScene::Build(engine.world());
  PBlockManager& board = PBlockManager::Inst();
  board.InitWithMap(PBoardFixture::Build(kBusyBoard), false);
  PSlotList found;
  PSlotList changed;
  for (auto _ : state) {
    // Emptied each round, or slots would pile up from one round to the next.
    found.clear();
    changed.clear();
    int groups = 0;
    for (int y = 0; y < board.height(); ++y) {
      for (int x = 0; x < board.width(); ++x) {
        int count = 0;
        // The comparison adds 1 for a cell whose search gives anything but Total, so groups ends
        // between 0 and 81 on this board.
        groups += board.SearchSameItem(x, y, found, count) != PBlockItem::E_SPECIAL::Total;
      }
    }
    benchmark::DoNotOptimize(groups);
    benchmark::DoNotOptimize(board.UpdateSlotMovingItem(changed));
  }
}
BENCHMARK(BM_BoardMatchSearchAndGravityStep);

}  // namespace
