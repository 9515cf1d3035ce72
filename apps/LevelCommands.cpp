/*
 * Turns the level lines of a script into touches, scene loads and frame runs. A handler checks its
 * argument count, reads the numbers, then passes the work to one shared LevelDriver or, for the
 * booster bar and a cell's pick, sends a finger tap itself. Failures come back as false or -1 and
 * are thrown as ScriptRunner::Error. A level has to be entered before the other commands have a
 * board to work on, and a swap or tap returns before the board has settled, so scripts follow it
 * with "until-idle".
 */
#include "apps/LevelCommands.h"

#include <memory>
#include <ostream>

#include "apps/Finger.h"
#include "apps/LevelDriver.h"
#include "apps/ScriptRunner.h"
#include "platform/HitArea.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PHudItemSlots.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"

namespace {

// Takes the result of a driver's play call, which has already tried to enter the scene, and the
// name as typed in the script, so that the error repeats what the script's writer gave.
void PlayOrFail(bool IsPlaying, const std::string& name) {
  if (!IsPlaying) {
    throw ScriptRunner::Error("level " + name + " cannot be loaded");
  }
}

// An argument in the script wins over the default. "win" passes its own default of 36,000 frames,
// while "until-idle" and "lose" fall back to the driver's 3,600.
int MaxFrames(const ScriptRunner::Line& line, int defaultFrames = LevelDriver::kDefaultMaxFrames) {
  return line.args.empty()
             ? defaultFrames
             : ScriptRunner::Whole(line.args[0], "MAX_FRAMES", ScriptRunner::kMaxFrames);
}

// Called right after a driver run returned -1. The state is read at the throw, so the message
// names where the level stopped, such as BlockMoving.
void ThrowStuck() {
  throw ScriptRunner::Error(std::string("the level is stuck in state ") +
                            LevelDriver::StateName(static_cast<int>(PPlayManager::Inst().state())));
}

// What a test aid led to: the clear popup's grade, or whether the fail popup shows. The popups are
// looked for only while the level's scene is on, since asking for one makes it (an event level
// goes straight back to the map).
nlohmann::json Outcome(const char* what, int frames) {
  const bool IsLevelOn =
      platform::Engine::Current().scenes().activeScene() == PScenePlay::kSceneName;
  PUIManager* ui = IsLevelOn ? &PUIManager::Inst() : nullptr;
  // Off the level's scene ui is null, which leaves both popups null and both flags below false.
  const PUIPopupLevelClear* clear = ui != nullptr ? ui->uiPopupLevelClear() : nullptr;
  const PUIPopupLevelFail* fail = ui != nullptr ? ui->uiPopupLevelFail() : nullptr;
  // Starts from the same fields "level-state" prints, so a script can read either output the same
  // way, and adds the aid's own keys.
  nlohmann::json outcome = LevelDriver::State();
  outcome["aid"] = what;
  outcome["frames"] = frames;
  outcome["clearPopup"] = clear != nullptr && clear->IsShowing();
  outcome["failPopup"] = fail != nullptr && fail->IsShowing();
  // The grade is written only while the clear popup shows; a reader must expect the key to be
  // absent after a loss or once the scene has changed.
  if (clear != nullptr && clear->IsShowing()) {
    outcome["grade"] = clear->gradePoint;
  }
  return outcome;
}

// A finger's tap on the centre of the object's hit area; false when it takes no touches.
bool Tap(platform::HeadlessBackend& backend, const platform::GameObject* target) {
  // A null target is accepted, so callers can pass on a missing slot or block without a check of
  // their own. When the result is false, no touch has been sent.
  const auto* area = target != nullptr ? target->GetComponent<platform::HitArea>() : nullptr;
  if (area == nullptr || !area->enabled()) {
    return false;
  }
  Finger::Tap(backend, area->SceneCenter());
  return true;
}

// The handlers hold the backend by reference, so it must outlive the runner's commands.
void RegisterBoosterCommands(ScriptRunner& runner, platform::HeadlessBackend& backend) {
  runner.AddCommand(
      "booster", "SLOT  tap the booster slot 0, 1 or 2 of the level's booster bar",
      [&backend](const ScriptRunner::Line& line) {
        if (line.args.size() != 1) {
          throw ScriptRunner::Error("booster needs one slot number");
        }
        // The last argument is the highest slot number, one below the slot count, which keeps the
        // index inside the bar's array.
        const int nSlot = ScriptRunner::Whole(line.args[0], "SLOT", PHudItemSlots::kSlots - 1);
        PHudItemSlots* bar = PUIManager::Inst().hudItemSlots();
        const PUIItemSlot* slot =
            bar != nullptr ? bar->uiItemSlot[static_cast<std::size_t>(nSlot)].get() : nullptr;
        // A missing bar, an empty slot and a switched-off hit area all end here as the same error,
        // since the first two reach Tap as null.
        if (!Tap(backend, slot != nullptr ? &slot->gameObject() : nullptr)) {
          throw ScriptRunner::Error("booster slot " + line.args[0] + " takes no tap");
        }
      });
  runner.AddCommand("pick", "X Y  tap the block of a cell (a booster's pick)",
                    [&backend](const ScriptRunner::Line& line) {
                      if (line.args.size() != 2) {
                        throw ScriptRunner::Error("pick needs two cell coordinates");
                      }
                      // The lookup can find no cell, and a cell can be without a block; both
                      // become a null target and so the error below.
                      const PBlockSlot* cell =
                          PBlockManager::Inst().FindSlot(ScriptRunner::Whole(line.args[0], "X"),
                                                         ScriptRunner::Whole(line.args[1], "Y"));
                      const PBlockItem* block = cell != nullptr ? cell->item() : nullptr;
                      if (!Tap(backend, block != nullptr ? &block->gameObject() : nullptr)) {
                        throw ScriptRunner::Error("the cell holds no block to pick");
                      }
                    });
}

}  // namespace

// The driver is held by a shared pointer that the handlers copy, so it lives on after this
// function returns, for as long as one of them does. The backend and the output stream are held by
// reference and must outlive the runner's commands.
void RegisterLevelCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out) {
  auto driver = std::make_shared<LevelDriver>(backend);
  RegisterBoosterCommands(runner, backend);
  runner.AddCommand("play", "STAGE  enter the level scene for a stage id",
                    [driver](const ScriptRunner::Line& line) {
                      if (line.args.size() != 1) {
                        throw ScriptRunner::Error("play needs one stage id");
                      }
                      PlayOrFail(driver->PlayStage(ScriptRunner::Whole(line.args[0], "STAGE")),
                                 line.args[0]);
                    });
  runner.AddCommand("play-event", "NAME  enter the level scene for an event level",
                    [driver](const ScriptRunner::Line& line) {
                      if (line.args.size() != 1) {
                        throw ScriptRunner::Error("play-event needs one event level name");
                      }
                      // An event level is chosen by name alone and leaves the progress store's
                      // stage as it is. The choice is moved into the driver, so the error text
                      // takes the name from the line.
                      PScenePlay::Choice choice;
                      choice.strEventName = line.args[0];
                      PlayOrFail(driver->Play(std::move(choice)), line.args[0]);
                    });
  runner.AddCommand("swap", "X1 Y1 X2 Y2  drag the block of a cell towards its neighbour",
                    [driver](const ScriptRunner::Line& line) {
                      if (line.args.size() != 4) {
                        throw ScriptRunner::Error("swap needs four cell coordinates");
                      }
                      // True means that the touches were delivered and one frame was run, not that
                      // the board accepted the swap.
                      if (!driver->Swap(ScriptRunner::Whole(line.args[0], "X1"),
                                        ScriptRunner::Whole(line.args[1], "Y1"),
                                        ScriptRunner::Whole(line.args[2], "X2"),
                                        ScriptRunner::Whole(line.args[3], "Y2"))) {
                        throw ScriptRunner::Error("swap needs a block and a neighbouring cell");
                      }
                    });
  runner.AddCommand("until-idle",
                    "[MAX_FRAMES]  run until the level waits for input again or has ended",
                    [driver, &out](const ScriptRunner::Line& line) {
                      // A level that already waits for input gives 0 and runs no frame.
                      const int frames = driver->UntilIdle(MaxFrames(line));
                      if (frames < 0) {
                        ThrowStuck();
                      }
                      out << nlohmann::json{{"idle", frames}}.dump() << "\n";
                    });
  runner.AddCommand("win",
                    "[MAX_FRAMES]  test aid: win the level as the cheat panel does, through its "
                    "bonus phase to the clear popup",
                    [driver, &out](const ScriptRunner::Line& line) {
                      // The larger default leaves room for the bonus phase, which can outlast an
                      // ordinary cascade by far.
                      const int frames = driver->Win(MaxFrames(line, LevelDriver::kBonusMaxFrames));
                      if (frames < 0) {
                        ThrowStuck();
                      }
                      out << Outcome("win", frames).dump() << "\n";
                    });
  runner.AddCommand("lose",
                    "[MAX_FRAMES]  test aid: spend the moves and close every offer, up to the "
                    "fail popup (stages below 25 give free moves and go on)",
                    [driver, &out](const ScriptRunner::Line& line) {
                      // A level that hands out free moves is no error here: the run ends when it
                      // waits for input again, and the outcome then shows failPopup as false.
                      const int frames = driver->Lose(MaxFrames(line));
                      if (frames < 0) {
                        ThrowStuck();
                      }
                      out << Outcome("lose", frames).dump() << "\n";
                    });
  // Needs no driver, as the state is read from the managers, and runs no frame.
  runner.AddCommand(
      "level-state", " print the level's state as one JSON line",
      [&out](const ScriptRunner::Line&) { out << LevelDriver::State().dump() << "\n"; });
}
