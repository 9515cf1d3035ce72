/*
 * Lists the strawberry stages and starts one of them by way of its popup button. The list comes
 * straight from PGameEventManager, while play goes through the scene: StageButton finds the button
 * and shows the popup if needed, then the command checks that the stage is still to be won and
 * calls the button's OnGo. Play therefore needs a scene that holds the event-level popup.
 */
#include "apps/StrawberryCommands.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/PUIPopup.h"
#include "meta/PGameEventManager.h"
#include "meta/PRecordText.h"
#include "meta/ui/PUIPopupEventLevel.h"
#include "meta/ui/PUIPopupStrawBerryLevel.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

nlohmann::json StagesJson() {
  PGameEventManager& events = PGameEventManager::Inst();
  nlohmann::json stages = nlohmann::json::array();
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    // Index 0 becomes "A" and index 4 becomes "E".
    stages.push_back({{"stage", std::string(1, static_cast<char>('A' + i))},
                      {"level", events.StrawberryClearList[static_cast<std::size_t>(i)].Name},
                      {"state", PRecordText::EnumText(static_cast<int>(events.IsClearStrawberry(i)),
                                                      kStrawberryStateMembers)}});
  }
  return {{"stages", stages}};
}

// The stage button of the letter in the event-level popup, shown for it and set up.
PUIPopupStrawBerryLevel& StageButton(const std::string& letter,
                                     platform::HeadlessBackend& backend) {
  const std::string name = "Event Level-" + letter;
  // The letter is checked through the object name it forms, such as "Event Level-C"; a negative
  // index means there is no such stage.
  if (PUIPopupStrawBerryLevel::StageOf(name) < 0) {
    throw ScriptRunner::Error("strawberry play takes a stage A to E");
  }
  PUIPopup* popup = PWorldMapUIManager::Inst().uiPopupEventLevel();
  // Each lookup passes a null on to the next, so the one test of stage below covers a missing
  // popup, button or component. Past that test popup cannot be null either.
  platform::GameObject* button =
      popup != nullptr ? popup->gameObject().Find(PUIPopupEventLevel::kButtonPath + name) : nullptr;
  PUIPopupStrawBerryLevel* stage =
      button != nullptr ? button->GetComponent<PUIPopupStrawBerryLevel>() : nullptr;
  if (stage == nullptr) {
    throw ScriptRunner::Error("strawberry play: the event-level popup is not on this scene");
  }
  // The extra frame runs only when the popup was closed; an open one is used as it is.
  if (!popup->IsShowing()) {
    popup->Show();
    backend.StepFrame();
  }
  return *stage;
}

}  // namespace

void AddStrawberryCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out) {
  runner.AddCommand("strawberry", "list|play X", [&out, &backend](const ScriptRunner::Line& line) {
    const std::string what = line.args.empty() ? "" : line.args[0];
    if (what == "list" && line.args.size() == 1) {
      out << StagesJson().dump() << std::endl;
    } else if (what == "play" && line.args.size() == 2) {
      PUIPopupStrawBerryLevel& stage = StageButton(line.args[1], backend);
      // This reads the button's own checkLevelClear, so it has to follow StageButton, which gives
      // a newly shown popup its frame. A stage already won ends the script with the popup left
      // open.
      if (PGameEventManager::Inst().IsClearStrawberry(stage.checkLevelClear) !=
          StrawberryClearState::NotCleared) {
        throw ScriptRunner::Error("strawberry play: stage " + line.args[1] + " was won already");
      }
      stage.OnGo();
    } else {
      throw ScriptRunner::Error("strawberry takes list or play X");
    }
  });
}
