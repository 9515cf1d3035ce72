#pragma once

#include <string_view>

#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardFixture.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PBoardSettle.h"
#include "puzzle/PPuzzleTemplates.h"
#include "support/EngineFixture.h"

// A headless engine with the board's templates and a level scene to build boards in.
class BoardFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    RegisterPuzzleTemplates(engine().templates());
    engine().scenes().Register("Level", [](platform::World& w) { PBoardScene::Build(w); });
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
  }

  PBlockManager& board() { return PBlockManager::Inst(); }

  PBlockManager& Build(std::string_view grid, PBoardFixture::Options options = {}) {
    EXPECT_TRUE(board().InitWithMap(PBoardFixture::Build(grid, options), false));
    return board();
  }
  PBlockManager& Build(const PMapData& map) {
    EXPECT_TRUE(board().InitWithMap(map, false));
    return board();
  }

  PBlockItem* Block(int x, int y) {
    PBlockSlot* slot = board().FindSlot(x, y);
    return slot != nullptr ? slot->item() : nullptr;
  }
  int Colour(int x, int y) {
    PBlockItem* block = Block(x, y);
    return block != nullptr ? block->value : -1;
  }
  // Puts a new block of the type and colour into the cell, replacing what was there.
  PBlockItem* Put(int x, int y, PMapData::E_TYPE type, int colour) {
    PBlockSlot* slot = board().FindSlot(x, y);
    slot->DeleteItemPool();
    return PBlockItem::Create(slot, type, {}, colour);
  }
  // Removes the block of the cell, as a hit would.
  void Clear(int x, int y) { board().FindSlot(x, y)->DeleteItemPool(); }

  int Settle(PSlotList& changed, int maxFrames = 600) {
    return PBoardSettle::Run(
        board(), [this] { Frames(1); }, maxFrames, changed);
  }
  int Settle() {
    PSlotList changed;
    return Settle(changed);
  }
};
