#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "BoardFixture.h"
#include "puzzle/PFXEffect.h"
#include "puzzle/PFXLanding.h"

// A small board to aim the level's effects at, with a record of what their landings did.
class FxFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Build("1 2 3\n2 3 1\n3 1 2");
  }

  PBlockSlot& Cell(int x, int y) { return *board().FindSlot(x, y); }

  // Records each landing as (cell, value).
  PFXLand Recorder() {
    return [this](PBlockSlot& slot, int nValue) { landings.push_back({&slot, nValue}); };
  }

  // Effects at work: a zombie's debris body stays switched off until it flies.
  std::size_t ShownEffects() {
    const std::vector<PFXEffect*> effects = world().FindComponents<PFXEffect>();
    return static_cast<std::size_t>(std::count_if(
        effects.begin(), effects.end(), [](PFXEffect* effect) { return effect->enabled(); }));
  }

  // Runs frames until the condition holds; the frames it took, or -1 past the budget.
  int RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int frame = 0; frame <= maxFrames; ++frame) {
      if (done()) {
        return frame;
      }
      Frames(1);
    }
    return -1;
  }
  int RunUntilSettled() {
    return RunUntil([this] { return !board().IsSlotWait() && ShownEffects() == 0; });
  }

  struct Landed {
    PBlockSlot* slot;
    int value;
  };
  std::vector<Landed> landings;
};
