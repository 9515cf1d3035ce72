/*
 * Gives scripts three steps for working with a puzzle board: build one in its own scene, run
 * frames until it is still, and print it. The commands share no state of their own but meet at the
 * PBlockManager singleton, so "level" has to come before the other two for them to see that level.
 * BoardJson walks the map cell by cell and leaves the contents of a cell to BlockJson and Flags.
 */
#include "apps/BoardCommands.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <ostream>

#include "apps/ScriptRunner.h"
#include "platform/HeadlessBackend.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBoardScene.h"
#include "puzzle/PBoardSettle.h"

namespace {

// Registration and loading both use this constant, as the scene is found by its name.
constexpr const char* kBoardScene = "Board";
// The limit for one "settle": 60 * 60 = 3600 frames, after which a board that never comes to rest
// is reported instead of running on.
constexpr int kMaxSettleFrames = 60 * 60;

// The enums go out as plain integers, so reordering their members changes the output for whoever
// reads it.
nlohmann::json BlockJson(const PBlockItem& block) {
  return {{"mapType", static_cast<int>(block.mapType())},
          {"kind", static_cast<int>(block.type)},
          {"colour", block.value},
          {"special", static_cast<int>(block.special)},
          {"pet", static_cast<int>(block.pet)},
          {"hp", block.hp()},
          {"grill", block.grill()},
          {"moving", block.isMoving()}};
}

// Lists the names of the flags that are on, in the order of the table below. Walls are stored the
// other way round: a slot with enableTop false yields "wallTop".
nlohmann::json Flags(const PBlockSlot& slot) {
  nlohmann::json flags = nlohmann::json::array();
  const std::pair<bool, const char*> named[] = {{slot.createItem, "maker"},
                                                {slot.board(), "board"},
                                                {slot.bubble(), "bubble"},
                                                {slot.shield(), "shield"},
                                                {slot.water(), "water"},
                                                {slot.missionArrive(), "target"},
                                                {slot.warpIn(), "warpIn"},
                                                {slot.m_IsWarp, "warpOut"},
                                                {slot.turnMoving(), "conveyor"},
                                                {!slot.enableTop, "wallTop"},
                                                {!slot.enableBottom, "wallBottom"},
                                                {!slot.enableLeft, "wallLeft"},
                                                {!slot.enableRight, "wallRight"}};
  for (const auto& [on, name] : named) {
    if (on) {
      flags.push_back(name);
    }
  }
  return flags;
}

// At most five digits are accepted, so the largest value is 99999 and std::stoi cannot overflow an
// int. "123456" therefore counts as a level name. The lambda takes unsigned char because
// std::isdigit is undefined for negative values.
bool IsStageNumber(const std::string& name) {
  return !name.empty() && name.size() < 6 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

nlohmann::json BoardJson(const PBlockManager& board) {
  nlohmann::json cells = nlohmann::json::array();
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      // Cells are stored row by row: on a board 9 wide, x = 2 and y = 3 give index 2 + 3 * 9 = 29.
      const auto type = board.map().data[static_cast<std::size_t>(x + y * board.width())];
      nlohmann::json cell = {{"x", x}, {"y", y}, {"type", static_cast<int>(type)}};
      // A reader can tell three cases apart: without a slot the cell has neither "block" nor
      // "flags", an empty slot has "block" null, and a filled one has the block's object.
      if (const PBlockSlot* slot = board.FindSlot(x, y)) {
        cell["block"] = slot->item() != nullptr ? BlockJson(*slot->item()) : nlohmann::json();
        cell["flags"] = Flags(*slot);
      }
      cells.push_back(std::move(cell));
    }
  }
  return {{"width", board.width()}, {"height", board.height()}, {"cells", std::move(cells)}};
}

void RegisterBoardCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out) {
  platform::Engine& engine = backend.engine();
  engine.scenes().Register(kBoardScene, [](platform::World& world) { PBoardScene::Build(world); });
  runner.AddCommand("level", "NAME  build the board of Map/NAME (a stage id or an event level)",
                    [&engine](const ScriptRunner::Line& line) {
                      if (line.args.size() != 1) {
                        throw ScriptRunner::Error("level needs one level name");
                      }
                      engine.scenes().LoadScene(kBoardScene);
                      // Carries the load out now instead of leaving it pending, so the board
                      // manager is fetched and filled only after the scene change.
                      engine.scenes().ApplyPendingLoad();
                      const std::string& name = line.args[0];
                      PBlockManager& board = PBlockManager::Inst();
                      const bool IsBuilt =
                          IsStageNumber(name) ? board.Init(std::stoi(name)) : board.Init(name);
                      // The scene change above is not undone when the build fails.
                      if (!IsBuilt) {
                        throw ScriptRunner::Error("level " + name + " cannot be built");
                      }
                    });
  runner.AddCommand("board", " print the board as one JSON line",
                    [&out](const ScriptRunner::Line&) {
                      out << BoardJson(PBlockManager::Inst()).dump() << "\n";
                    });
  runner.AddCommand("settle", " run frames until no block of the board moves",
                    [&backend, &out](const ScriptRunner::Line&) {
                      PSlotList changed;
                      // Run receives the backend's StepFrame as its way to advance, so whole
                      // engine frames pass while the board settles. A negative result means the
                      // limit was reached; otherwise it is the number printed. The list is filled
                      // for Run's sake and not read here.
                      const int frames = PBoardSettle::Run(
                          PBlockManager::Inst(), [&backend] { backend.StepFrame(); },
                          kMaxSettleFrames, changed);
                      if (frames < 0) {
                        throw ScriptRunner::Error("the board still moves after " +
                                                  std::to_string(kMaxSettleFrames) + " frames");
                      }
                      out << nlohmann::json{{"settled", frames}}.dump() << "\n";
                    });
}
