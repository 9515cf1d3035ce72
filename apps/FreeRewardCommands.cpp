/*
 * Reports on the free-reward ladder and asks for its next reward. Both commands go by Remaining():
 * an empty optional means the next step is ready, a value is the wait still left. A claim only
 * makes the offer through the ads manager and does not pay anything itself.
 */
#include "apps/FreeRewardCommands.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/RewardAdsManager.h"
#include "meta/PFreeRewardLadder.h"

namespace {

nlohmann::json StatusJson() {
  PFreeRewardLadder ladder;
  const std::optional<int> remaining = ladder.Remaining();
  const int next = PFreeRewardLadder::NextStep();
  const PFreeRewardLadder::Prize prize = PFreeRewardLadder::kPrizes[static_cast<std::size_t>(next)];
  return {{"taken", PFreeRewardLadder::Taken()},
          {"next", next},
          {"item", prize.item},
          {"amount", prize.amount},
          {"ready", !remaining.has_value()},
          {"secondsLeft", remaining.value_or(0)}};
}

void Claim() {
  // Offer is called only when no wait is left, so a claim made too early becomes an error in the
  // script.
  if (PFreeRewardLadder().Remaining()) {
    throw ScriptRunner::Error("freereward claim: the next step is not ready");
  }
  PFreeRewardLadder::Offer(RewardAdsManager::Inst(), nullptr);
}

}  // namespace

void AddFreeRewardCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("freereward", "status|claim", [&out](const ScriptRunner::Line& line) {
    // No word and too many words both become "", so "claim now" ends in the usage error.
    const std::string what = line.args.size() == 1 ? line.args[0] : "";
    if (what == "status") {
      out << StatusJson().dump() << std::endl;
    } else if (what == "claim") {
      Claim();
    } else {
      throw ScriptRunner::Error("freereward takes status or claim");
    }
  });
}
