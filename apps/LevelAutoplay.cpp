#include "apps/LevelAutoplay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>

#include "apps/LevelDriver.h"
#include "data/PUserManager.h"
#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PTutorialStep.h"

namespace {

bool IsStageID(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<PScenePlay::Choice> ChoiceOf(const std::string& level, std::ostream& err) {
  PScenePlay::Choice choice;
  if (IsStageID(level)) {
    LevelDriver::ChooseStage(std::stoi(level));
    return choice;
  }
  std::error_code error;
  if (std::filesystem::is_directory(level, error)) {
    err << "mossbury-headless: level file " << level << " cannot be read: it is a folder\n";
    return std::nullopt;
  }
  std::ifstream file(level, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  PMapData map;
  if (!file.good() && !file.eof()) {
    err << "mossbury-headless: level file " << level << " cannot be read\n";
    return std::nullopt;
  }
  if (!map.LoadText(level, text)) {
    err << "mossbury-headless: " << level << " is not a level file\n";
    return std::nullopt;
  }
  choice.map = std::move(map);
  return choice;
}

// The grade the profile gives the score: its star steps are shares of the target score.
int Grade(int nScore) {
  const PMapData& level = PBlockManager::Inst().map();
  return PUserManager::GetGrade(nScore, level.score, level.StarSteps());
}

using E_MAP = PMapData::E_TYPE;

const PBlockItem* BlockAt(const PBlockSlot* cell) {
  return cell != nullptr ? cell->item() : nullptr;
}

// A seed or a vaccine: carried down to a mission target cell.
bool IsCarried(const PBlockItem* block) {
  return block != nullptr &&
         (block->mapType() == E_MAP::SEED || block->mapType() == E_MAP::VACCINE);
}

bool IsEmptyBottle(const PBlockItem* block) {
  return block != nullptr && block->isWaterBottle() && !block->fillWater;
}

// A mission target cell in column x at row y or below.
bool IsTargetBelow(const PBlockManager& board, int x, int y) {
  for (; y < board.height(); ++y) {
    const PBlockSlot* cell = board.FindSlot(x, y);
    if (cell != nullptr && cell->missionArrive()) {
      return true;
    }
  }
  return false;
}

bool IsSeedOnBoard(const PBlockManager& board) {
  bool IsSeed = false;
  board.ForEachSlot([&](const PBlockSlot& cell) {
    IsSeed = IsSeed || (cell.item() != nullptr && cell.item()->mapType() == E_MAP::SEED);
  });
  return IsSeed;
}

// Nothing can ever fall into the cell once it is emptied: no pet maker, no warp, and every cell it
// takes blocks from holds a block that never falls (or is none).
bool IsStranded(const PBlockManager& board, const PBlockSlot& cell) {
  if (cell.createItem || cell.m_IsWarp) {
    return false;
  }
  for (int dx : {-1, 0, 1}) {
    const PBlockSlot* source = board.FindSlot(cell.searchSlotX + dx, cell.searchSlotY);
    const PBlockItem* block = BlockAt(source);
    if (source != nullptr && (block == nullptr || block->enableDropMoving())) {
      return false;
    }
  }
  return true;
}

bool IsBesideWater(const PBlockManager& board, const PBlockSlot& cell) {
  return board.FindWaterEnableSlot(cell.x, cell.y);
}

// What a cell of the line a move makes, or a cell beside it, does for the missions: an obstacle
// or a zombie beside the line takes a hit, a grill or a board on the line goes, a special fires
// (unless its blast may take a seed). Water bottles count under the water rules below.
int CellValue(const PBlockSlot* cell, bool IsOnLine, bool IsSeedSafe) {
  const PBlockItem* block = BlockAt(cell);
  if (block == nullptr || block->isWaterBottle()) {
    return 0;
  }
  if (block->type == PBlockItem::E_TYPE::Total || block->type == PBlockItem::E_TYPE::Monser) {
    return IsCarried(block) ? 0 : 1;
  }
  if (!IsOnLine) {
    return 0;
  }
  const int special = block->type == PBlockItem::E_TYPE::Special ? (IsSeedSafe ? 2 : -2) : 0;
  return (block->grill() ? 1 : 0) + (cell->board() ? 1 : 0) + special;
}

// Water: a line with a watered cell waters the whole line and so fills the empty bottles beside
// it; a dry line beside an empty bottle wastes a cell that nothing refills, the only way left to
// bring water to that bottle.
int WaterValue(const std::set<const PBlockSlot*>& line, const std::set<const PBlockSlot*>& beside) {
  const PBlockManager& board = PBlockManager::Inst();
  const bool IsWet =
      std::any_of(line.begin(), line.end(), [](const PBlockSlot* cell) { return cell->water(); });
  int value = 0;
  for (const PBlockSlot* cell : line) {
    value += IsWet && !cell->water() ? 3 : 0;
  }
  for (const PBlockSlot* bottle : beside) {
    if (!IsEmptyBottle(BlockAt(bottle)) || IsBesideWater(board, *bottle)) {
      continue;
    }
    for (const PBlockSlot* cell : line) {
      const bool IsNext = std::abs(cell->x - bottle->x) + std::abs(cell->y - bottle->y) == 1;
      if (IsNext && IsWet) {
        value += 30;
      } else if (IsNext && IsStranded(board, *cell)) {
        value -= 50;
      }
    }
  }
  return value;
}

// Seeds and vaccines: a line under one in a column that leads to a mission target cell brings it
// down; a swap that moves one into such a column (or out of it) helps (or harms) the same way.
int CarriedValue(const LevelAutoplay::Move& move, const PBlockSlot& mover,
                 const std::set<const PBlockSlot*>& line) {
  const PBlockManager& board = PBlockManager::Inst();
  int value = 0;
  std::set<int> columns;
  for (const PBlockSlot* cell : line) {
    if (!columns.insert(cell->x).second || !IsTargetBelow(board, cell->x, cell->y)) {
      continue;
    }
    for (int y = cell->y - 1; y >= 0; --y) {
      const PBlockSlot* above = board.FindSlot(cell->x, y);
      const PBlockItem* block = BlockAt(above);
      if (above == nullptr || (block != nullptr && !block->enableDropMoving())) {
        break;
      }
      value += IsCarried(block) ? 30 : 0;
    }
  }
  if (IsCarried(BlockAt(board.FindSlot(move.x2, move.y2)))) {
    const bool IsToTarget = IsTargetBelow(board, mover.x, mover.y);
    const bool IsFromTarget = IsTargetBelow(board, move.x2, move.y2);
    value += IsToTarget == IsFromTarget ? 0 : (IsToTarget ? 40 : -40);
  }
  return value;
}

// A move's worth to a plain player: a pair of specials first (unless a seed is on the board,
// which a blast would take), then what the line does for the missions, then the lower line (its
// falls make more cascades).
int MoveValue(const LevelAutoplay::Move& move, const PSlotList& hint) {
  const PBlockManager& board = PBlockManager::Inst();
  const bool IsSeedSafe = !IsSeedOnBoard(board);
  if (hint.size() == 2) {
    return IsSeedSafe ? 1000 : move.y2;
  }
  std::set<const PBlockSlot*> line = {hint[0].get(), hint[1].get(),
                                      board.FindSlot(move.x2, move.y2)};
  line.erase(nullptr);
  std::set<const PBlockSlot*> beside;
  for (const PBlockSlot* cell : line) {
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const PBlockSlot* next = board.FindSlot(cell->x + dx, cell->y + dy);
      if (next != nullptr && !line.contains(next) && next != hint[2].get()) {
        beside.insert(next);
      }
    }
  }
  int value = 0;
  for (const PBlockSlot* cell : line) {
    value += 10 * CellValue(cell, true, IsSeedSafe);
  }
  for (const PBlockSlot* cell : beside) {
    value += 10 * CellValue(cell, false, IsSeedSafe);
  }
  return value + WaterValue(line, beside) + CarriedValue(move, *hint[2], line) + move.y2;
}

// Runs frames until the level waits for input again or has ended, as the player waits: a cascade
// within LevelDriver::kDefaultMaxFrames, a bonus phase within kBonusMaxFrames more; a mid-level
// gift that shows is closed. False when the level got stuck.
bool Settle(LevelDriver& driver, std::ostream& out) {
  const bool IsSettled =
      driver.UntilIdle(LevelDriver::kDefaultMaxFrames) >= 0 ||
      (LevelDriver::InBonusPhase() && driver.UntilIdle(LevelDriver::kBonusMaxFrames) >= 0);
  if (IsSettled && driver.CloseGift()) {
    out << "gift closed\n";
  }
  return IsSettled;
}

}  // namespace

std::optional<LevelAutoplay::Move> LevelAutoplay::HintMove(const PSlotList& hint) {
  if (hint.size() == 2 && hint[0] && hint[1]) {
    return Move{hint[0]->x, hint[0]->y, hint[1]->x, hint[1]->y};
  }
  if (hint.size() != 3 || !hint[0] || !hint[1] || !hint[2]) {
    return std::nullopt;
  }
  const PBlockSlot& a = *hint[0];
  const PBlockSlot& b = *hint[1];
  const PBlockSlot& mover = *hint[2];
  const bool IsRow = a.y == b.y;
  const int lineFirst = std::min(IsRow ? a.x : a.y, IsRow ? b.x : b.y) - 1;
  const int lineLast = std::max(IsRow ? a.x : a.y, IsRow ? b.x : b.y) + 1;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : steps) {
    const int x = mover.x + step[0];
    const int y = mover.y + step[1];
    const int along = IsRow ? x : y;
    const bool IsOnLine = IsRow ? y == a.y : x == a.x;
    const bool IsPair = (x == a.x && y == a.y) || (x == b.x && y == b.y);
    if (IsOnLine && !IsPair && along >= lineFirst && along <= lineLast) {
      return Move{mover.x, mover.y, x, y};
    }
  }
  return std::nullopt;
}

std::vector<LevelAutoplay::Move> LevelAutoplay::Candidates() {
  if (const auto swap = PTutorialStep::Showing(platform::Engine::Current().world())) {
    return {{swap->x1, swap->y1, swap->x2, swap->y2}};
  }
  return RankedMoves();
}

std::vector<LevelAutoplay::Move> LevelAutoplay::RankedMoves() {
  std::vector<std::pair<int, Move>> ranked;
  for (const PSlotList& hint : PBlockManager::Inst().SearchHint()) {
    if (const std::optional<Move> move = HintMove(hint)) {
      ranked.emplace_back(MoveValue(*move, hint), *move);
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& lhs, const auto& rhs) { return lhs.first > rhs.first; });
  std::vector<Move> moves;
  for (const auto& [value, move] : ranked) {
    moves.push_back(move);
  }
  return moves;
}

int LevelAutoplay::Run(platform::HeadlessBackend& backend, const std::string& level,
                       std::optional<int> moves, std::ostream& out, std::ostream& err) {
  std::optional<PScenePlay::Choice> choice = ChoiceOf(level, err);
  LevelDriver driver(backend);
  if (!choice || !driver.Play(std::move(*choice))) {
    err << "mossbury-headless: level " << level << " cannot be loaded\n";
    return 1;
  }
  PPlayManager& play = PPlayManager::Inst();
  // Protected values draw their masks from the game's random source as they are read and written:
  // a limit the level already has is left alone and read once, so that the run is the one a
  // player of the stage would get.
  const int own = PBlockManager::Inst().map().limit;
  if (moves && *moves != own) {
    play.moveLimit(*moves);
  }
  const int limit = std::clamp(moves.value_or(own), 0, kMaxMoves);
  const auto stuck = [&] {
    out << nlohmann::json{{"outcome", "stuck"}, {"level", LevelDriver::State()}}.dump() << "\n";
    return 1;
  };
  if (!Settle(driver, out)) {
    return stuck();
  }
  // Early stages give free moves whenever the moves run out: a level that is not won within a
  // few times its limit counts as failed.
  const int giveUp = 3 * limit + 30;
  int nMove = 1;
  for (; !play.IsLevelOver() && nMove <= giveUp; ++nMove) {
    std::optional<Move> made;
    for (const Move& move : Candidates()) {
      const int before = play.moveLimit();
      if (!driver.Swap(move.x1, move.y1, move.x2, move.y2)) {
        continue;
      }
      if (!Settle(driver, out)) {
        return stuck();
      }
      if (play.moveLimit() != before || play.IsLevelOver()) {
        made = move;
        break;
      }
    }
    if (!made) {
      return stuck();
    }
    out << "move " << nMove << ": " << made->x1 << "," << made->y1 << " -> " << made->x2 << ","
        << made->y2 << " score " << play.score() << " moves " << play.moveLimit() << "\n";
  }
  out << "outcome " << (play.success() ? "won" : "failed") << " score " << play.score() << " moves "
      << (nMove - 1) << " grade " << Grade(play.score()) << " left";
  for (int nIndex = 0; nIndex < 3; ++nIndex) {
    out << " " << play.missionCount(nIndex);
  }
  out << "\n";
  return 0;
}
