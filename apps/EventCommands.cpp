/*
 * Prints the state of the dated events as one line of JSON without changing any of it. EventsJson
 * walks the event list, the strawberry stages and the infinite-heart event of the
 * PGameEventManager singleton, with WindowJson and IsTaken filling in the parts that need a
 * choice.
 */
#include "apps/EventCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "meta/PGameEventManager.h"
#include "meta/PRecordText.h"

namespace {

// Either end of a window may be unset; it is then written as null, so both keys are present in
// every window.
nlohmann::json WindowJson(const PEventWindow& window) {
  const auto text = [](const std::optional<platform::DateTime>& date) {
    return date ? nlohmann::json(date->ToInvariantString()) : nlohmann::json(nullptr);
  };
  return {{"start", text(window.start())}, {"end", text(window.end())}};
}

// Only LevelClear and GetFlower have a reward flag to ask for. For any other type false means that
// no such flag is consulted, not that a reward is still waiting.
bool IsTaken(const PGameEventManager& events, EType type) {
  return type == EType::LevelClear  ? events.IsRewardLevelClear()
         : type == EType::GetFlower ? events.IsRewardGetFlower()
                                    : false;
}

nlohmann::json EventsJson() {
  const PGameEventManager& events = PGameEventManager::Inst();
  nlohmann::json list = nlohmann::json::array();
  for (const EventList& entry : events.EL) {
    // Types are written as text from the member table, so the output does not depend on the enum's
    // numbers.
    list.push_back({{"type", PRecordText::EnumText(static_cast<int>(entry.Type), kETypeMembers)},
                    {"window", WindowJson(entry.window)},
                    {"live", PGameEventManager::IsLive(entry)},
                    {"goal", entry.ClearCount},
                    {"count", events.Count(entry.Type)},
                    {"taken", IsTaken(events, entry.Type)},
                    {"due", events.IsRewardDue(entry)}});
  }
  nlohmann::json stages = nlohmann::json::array();
  // The same index picks the name from StrawberryClearList and the state from IsClearStrawberry,
  // so both must keep the stages in one order.
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    stages.push_back({{"name", events.StrawberryClearList[static_cast<std::size_t>(i)].Name},
                      {"state", PRecordText::EnumText(static_cast<int>(events.IsClearStrawberry(i)),
                                                      kStrawberryStateMembers)}});
  }
  // Bound by reference, as the manager outlives this call; the window has the same form as those
  // of the events above.
  const InfinityHeart& heart = events.HeratEvent;
  return {{"edition", events.EventCount},
          {"events", list},
          {"hearts",
           {{"window", WindowJson(heart.window)},
            {"days", heart.TargetDays},
            {"onHeart", heart.OnHeart}}},
          {"strawberry", stages}};
}

}  // namespace

void AddEventCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("events", " print the dated events, their windows, counters and states",
                    [&out](const ScriptRunner::Line& line) {
                      // The command has no sub-commands, so even "events status" is turned away.
                      if (!line.args.empty()) {
                        throw ScriptRunner::Error("events takes no argument");
                      }
                      out << EventsJson().dump() << std::endl;
                    });
}
