/*
 * Shows and works the daily gift board from a script. Status is not a pure read: it opens the
 * board first, which can add a gift, and then prints every slot. Take and buy share Act, which
 * checks the slot number, runs the given board function and turns each outcome except Done into an
 * error.
 */
#include "apps/DailyGiftCommands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "data/PUserManager.h"
#include "meta/PDailyGiftBoard.h"

namespace {

using E_RESULT = PDailyGiftBoard::E_RESULT;

nlohmann::json SlotJson(int pos, const PDailyGiftStatus& status) {
  nlohmann::json slot = {{"slot", pos}, {"taken", status.rewarded()}, {"row", status.csvSeq()}};
  // A slot whose position has no row keeps only "slot", "taken" and "row", so readers must not
  // count on the other keys.
  if (const PDailyGift* row = PDailyGiftBoard::Row(pos)) {
    slot["item"] = row->itemType.value();
    slot["count"] = row->count.value();
    slot["clover"] = row->clover.value();
    slot["secondsLeft"] = PDailyGiftBoard::ShowSlot(pos);
  }
  return slot;
}

nlohmann::json BoardJson() {
  // The opening's gift is drawn from the game's random source, as the popup's opening draws it.
  PDailyGiftBoard::Open();
  // Nothing reads this object, but the named local keeps it alive until the function returns.
  // Without the name it would be destroyed at the end of this statement, before the slots are
  // read.
  const auto masking = PDailyGiftBoard::Masking();
  const std::vector<PDailyGiftStatus> slots = PDailyGiftBoard::Slots();
  nlohmann::json list = nlohmann::json::array();
  for (int pos = 0; pos < static_cast<int>(slots.size()); ++pos) {
    list.push_back(SlotJson(pos, slots[static_cast<std::size_t>(pos)]));
  }
  const PUserManager& user = PUserManager::Inst();
  return {{"stamp", user.StrDailyGift()}, {"count", user.DailyGiftCnt()}, {"slots", list}};
}

// Runs the action on the slot the line names; an action that changes nothing is an error.
void Act(const ScriptRunner::Line& line, const std::function<E_RESULT(int)>& action) {
  // The handler passes take and buy on without counting their arguments, so a missing or extra one
  // is caught here.
  if (line.args.size() != 2) {
    throw ScriptRunner::Error("dailygift " + line.args[0] + " takes one slot number");
  }
  const int pos = ScriptRunner::Whole(line.args[1], "daily gift slot number");
  switch (action(pos)) {
    case E_RESULT::Done:
      return;
    case E_RESULT::NotEnough:
      throw ScriptRunner::Error("dailygift " + line.args[0] + ": the clovers do not pay");
    case E_RESULT::Refused:
      // Leaves the switch for the throw below, where a result without a case of its own would also
      // end up.
      break;
  }
  throw ScriptRunner::Error("dailygift " + line.args[0] + ": slot " + line.args[1] +
                            " is not in a state for it");
}

}  // namespace

void AddDailyGiftCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("dailygift", "status|take N|buy N", [&out](const ScriptRunner::Line& line) {
    const std::string what = line.args.empty() ? "" : line.args[0];
    if (what == "status" && line.args.size() == 1) {
      out << BoardJson().dump() << std::endl;
    } else if (what == "take") {
      // Take and Buy fit the same parameter because both accept a slot number and return an
      // E_RESULT.
      Act(line, &PDailyGiftBoard::Take);
    } else if (what == "buy") {
      Act(line, &PDailyGiftBoard::Buy);
    } else {
      throw ScriptRunner::Error("dailygift takes status, take N or buy N");
    }
  });
}
