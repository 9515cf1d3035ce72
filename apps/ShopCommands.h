#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"

namespace platform {
class Engine;
}

// The runner's commands for the booster catalogue and the device's store:
//   shop list          one JSON line: the first purchases bought, every VIP row's expiry and
//                      whole days left, and whether a purchase at the store is under way
//   shop booster N     booster row N (0..5) for berries, as the booster tab's question's yes
//   shop first N       first-purchase row N (0..5) for berries
//   shop package N     package N (1..4) for berries
//   shop vip N         the booster of VIP row N (0..5) for berries
//   shop addday N      "Add Day" of VIP row N for clovers
//   shop store N       package N at the store; the store answers on the next frame
//   shop berrypack C   a pack of C berries at the store, as the berry shop buys one
//   purchase complete|cancel|fail   how the store ends the next purchase (complete unless set);
//                      it does not touch a purchase already under way
//   purchase again     the store reports its last completed transaction once more
// A purchase that the balance does not pay, or that is refused, stops the script at its line.
void AddShopCommands(ScriptRunner& runner, platform::Engine& engine, std::ostream& out);
