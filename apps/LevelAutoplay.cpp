#include "apps/LevelAutoplay.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "apps/LevelDriver.h"
#include "data/PUserManager.h"
#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PLevelHudLink.h"
#include "puzzle/PPlayManager.h"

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
  const PLevelHudLink* level = platform::Engine::Current().world().FindComponent<PLevelHudLink>();
  return level != nullptr ? PUserManager::GetGrade(nScore, level->targetScore(), level->starSteps())
                          : 0;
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

int LevelAutoplay::Run(platform::HeadlessBackend& backend, const std::string& level,
                       std::ostream& out, std::ostream& err) {
  std::optional<PScenePlay::Choice> choice = ChoiceOf(level, err);
  LevelDriver driver(backend);
  if (!choice || !driver.Play(std::move(*choice))) {
    err << "mossbury-headless: level " << level << " cannot be loaded\n";
    return 1;
  }
  PPlayManager& play = PPlayManager::Inst();
  const int limit = PBlockManager::Inst().map().limit;
  const auto stuck = [&] {
    out << nlohmann::json{{"outcome", "stuck"}, {"level", LevelDriver::State()}}.dump() << "\n";
    return 1;
  };
  if (driver.UntilIdle(LevelDriver::kDefaultMaxFrames) < 0) {
    return stuck();
  }
  // Early stages give free moves whenever the moves run out: a level that is not won within a
  // few times its limit counts as failed.
  const int giveUp = 3 * limit + 30;
  int nMove = 1;
  for (; !play.IsLevelOver() && nMove <= giveUp; ++nMove) {
    const std::vector<PSlotList> hints = PBlockManager::Inst().SearchHint();
    std::optional<Move> made;
    for (const PSlotList& hint : hints) {
      const std::optional<Move> move = HintMove(hint);
      const int before = play.moveLimit();
      if (!move || !driver.Swap(move->x1, move->y1, move->x2, move->y2)) {
        continue;
      }
      if (driver.UntilIdle(LevelDriver::kDefaultMaxFrames) < 0) {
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
      << (nMove - 1) << " grade " << Grade(play.score()) << "\n";
  return 0;
}
