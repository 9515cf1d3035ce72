/*
 * Lets a script look at and work the laboratory through one "lab" command. Its first argument
 * picks the branch: list prints LabJson, and the other three go through Act, which turns the
 * manager's E_RESULT into either a silent return or a script error.
 */
#include "apps/LabCommands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "meta/PLabManager.h"
#include "meta/PRecordText.h"

namespace {

using E_RESULT = PLabManager::E_RESULT;

nlohmann::json LabJson() {
  PLabManager& lab = PLabManager::Inst();
  nlohmann::json nodes = nlohmann::json::array();
  for (int n = 0; n < PLabManager::kNodeCount; ++n) {
    // The index comes from the loop's own count, so the pointer is used directly; Start, whose
    // number a script supplies, tests it for null.
    const PLabStatus& status = *lab.Get(n);
    nodes.push_back({{"node", n},
                     {"state", PRecordText::EnumText(status.type(), PLabStatus::kTypeMembers)},
                     {"new", status.isNew()},
                     {"secondsLeft", lab.GetRemainSeconds(n)}});
  }
  return {{"nodes", nodes}, {"badge", lab.GetBadgeCount()}};
}

// Runs the action on the node the line names; an action that changes nothing is an error.
void Act(const ScriptRunner::Line& line, const std::function<E_RESULT(PLabManager&, int)>& action) {
  // The arguments include the action's own word: "lab start 3" arrives as "start" and "3", hence
  // two.
  if (line.args.size() != 2) {
    throw ScriptRunner::Error("lab " + line.args[0] + " takes one node number");
  }
  const int n = ScriptRunner::Whole(line.args[1], "lab node number");
  switch (action(PLabManager::Inst(), n)) {
    case E_RESULT::Done:
      return;
    case E_RESULT::NotEnough:
      throw ScriptRunner::Error("lab " + line.args[0] + ": the price is not paid");
    // Leaves the switch for the error below it, which names the node.
    case E_RESULT::Refused:
      break;
  }
  throw ScriptRunner::Error("lab " + line.args[0] + ": node " + line.args[1] +
                            " is not in a state for it");
}

// A closed node opens for berries, a failed one restarts.
E_RESULT Start(PLabManager& lab, int n) {
  const PLabStatus* status = lab.Get(n);
  // Any state but FAIL, and a null status too, goes to UnlockByBerry, whose result then decides
  // whether the script gets an error.
  return status != nullptr && status->type() == PLabStatus::FAIL ? lab.Retry(n)
                                                                 : lab.UnlockByBerry(n);
}

}  // namespace

void AddLabCommands(ScriptRunner& runner, std::ostream& out) {
  // The handler keeps a reference to out, so the stream has to outlive the runner's use of the
  // command.
  runner.AddCommand("lab", "list|start N|hurry N|collect N",
                    [&out](const ScriptRunner::Line& line) {
                      // A bare "lab" becomes an empty word, matches no branch and ends in the
                      // usage error, as does "list" with anything after it.
                      const std::string what = line.args.empty() ? "" : line.args[0];
                      if (what == "list" && line.args.size() == 1) {
                        // std::endl flushes, so a program reading the output gets the line at
                        // once.
                        out << LabJson().dump() << std::endl;
                      } else if (what == "start") {
                        Act(line, Start);
                      } else if (what == "hurry") {
                        Act(line, &PLabManager::FinishByClover);
                      } else if (what == "collect") {
                        Act(line, &PLabManager::Receive);
                      } else {
                        throw ScriptRunner::Error("lab takes list, start N, hurry N or collect N");
                      }
                    });
}
