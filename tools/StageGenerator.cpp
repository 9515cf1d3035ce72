/*
 * Turns the text of a stage plan into level sources, one per stage. GenerateAll parses the plan,
 * lays the calibration over its settings and runs a fresh Generator for each stage. A Generator
 * builds the board, adds structure and placed cells, settles missions, pet colours, moves and
 * target score, then prints it all. Those steps share one random source, so their order decides
 * what each of them draws. Most problems are added to a shared error list and the work goes on, so
 * one run can report several; a stage gives text only if it added no error.
 */
#include "tools/StageGenerator.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/TextSplit.h"
#include "tools/StageBoard.h"

namespace {

using Mission = std::pair<std::string, int>;
using TypeSet = std::set<std::string, std::less<>>;

// Text copies every setting outside this set into the level source. A new key that the generator
// reads for itself has to be listed here too, or it would also turn up in the source.
const std::set<std::string_view> kPlanKeys = {"note",     "board", "colours", "walls",
                                              "conveyor", "warp",  "targets", "place",
                                              "missions", "moves", "score",   "target"};

// The keys that a calibration may set for a stage, and those it only records.
const std::set<std::string_view> kCalibrationKeys = {"moves", "target", "step"};
// Calibrate skips these without an error and without copying them to the stage, so from a
// calibration they never reach the level source.
const std::set<std::string_view> kRecordKeys = {"opening"};

// Mission kinds of one pet colour; the plan may leave the colour to the stage.
const std::set<std::string_view> kColourKinds = {"PET", "ROCKET_PET_H", "ROCKET_PET_V", "BOMB_PET"};

// The placed cell types that a mission's "all" counts.
const std::map<std::string_view, TypeSet> kMissionCells = {
    {"ICE", {"ICE"}},
    {"BOX", {"BOX", "BOARD_BOX"}},
    {"BOX2", {"BOX2", "BOARD_2BOX"}},
    {"GRILL", {"GRILL", "BOARD_GRILL"}},
    {"BOARD", {"BOARD", "BOARD_BOX", "BOARD_2BOX", "BOARD_GRILL", "BlockEmptyNormal"}},
    {"VIRUS", {"VIRUS"}},
    {"VACCINE", {"VACCINE"}},
    {"WATER_BOTTLE", {"WATER_BOTTLE"}},
    {"ZOMBIE1", {"ZOMBIE1"}},
    {"ZOMBIE2", {"ZOMBIE2"}},
    {"ZOMBIE3", {"ZOMBIE3"}},
};

// Tenths of a move that a mission costs: pets by the level's colours, the rest by kind.
int MissionTenths(std::string_view kind, int count, int colours) {
  // A kind missing from this table raises no error; it costs 30 tenths, three moves apiece.
  static const std::map<std::string_view, int> costs = {
      {"ICE", 5},      {"BOX", 5},   {"GRILL", 5},    {"BOARD", 5},         {"BUBBLE", 5},
      {"CANDY", 5},    {"BOX2", 8},  {"VIRUS", 8},    {"WATER_BOTTLE", 10}, {"SHIELD", 12},
      {"VACCINE", 20}, {"SEED", 20}, {"ZOMBIE1", 40}, {"ZOMBIE2", 40},      {"ZOMBIE3", 40},
  };
  // The kind has its colour number by now, as in PET3, so only the start is compared.
  // ROCKET_PET_H3 does not start with PET and takes the default cost. Multiplying before dividing
  // keeps the fraction: 20 pets with 5 colours give 1000 / 12 = 83 tenths.
  if (kind.starts_with("PET")) {
    return count * colours * 10 / 12;
  }
  const auto cost = costs.find(kind);
  return count * (cost != costs.end() ? cost->second : 30);  // rocket and bomb pets
}

// The whole text has to be one number: "", "12x", " 12" and a value too large for int all give
// nothing. A leading minus is read, but a leading plus is not, so Moves strips it first.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The words are views, so callers keep the split string in a named variable while they use them.
// Runs of blanks leave empty pieces, which are dropped.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = platform::Split(text, " \t");
  std::erase_if(words, [](std::string_view word) { return word.empty(); });
  return words;
}

class Generator {
 public:
  // The error list may already hold errors of earlier stages. Its size at the start is kept so
  // that Run judges this stage by its own errors alone.
  Generator(const StagePlan::Stage& stage, std::vector<std::string>& errors)
      : m_stage(stage),
        m_errors(errors),
        m_errorsBefore(errors.size()),
        m_random(StageBoard::Random::ForName(stage.name)) {}

  // Without a board or a number of colours the later steps have nothing to work on, so these two
  // failures end the run at once. Later failures are only recorded until the check before Text.
  std::optional<std::string> Run() {
    std::optional<StageBoard> board = MakeBoard();
    if (!board) {
      return std::nullopt;
    }
    const std::optional<int> colours = RequiredNumber("colours");
    if (!colours) {
      return std::nullopt;
    }
    // The order matters. Place has to know the conveyors, warps and targets to keep some types off
    // them, Missions counts the placed cells for "all", Moves needs the finished missions, and
    // Target needs the moves.
    Structure(*board);
    Place(*board);
    const std::vector<Mission> missions = Missions(*board, *colours);
    board->ColourPets(*colours, m_random);
    const int moves = Moves(*board, *colours, missions);
    const std::optional<int> target = Target(moves);
    // Target gives nothing only after reporting an error, so past this check it holds a value.
    if (m_errors.size() != m_errorsBefore) {
      return std::nullopt;
    }
    return Text(*board, *colours, missions, moves, *target);
  }

 private:
  void Error(const std::string& text) {
    m_errors.push_back("stage " + m_stage.name + " (plan line " + std::to_string(m_stage.line) +
                       "): " + text);
  }

  // The fallback is for a missing key only; a key that is set to empty text gives that empty text.
  std::string Optional(std::string_view key, std::string_view fallback) const {
    const std::string* value = StagePlan::Find(m_stage, key);
    return value != nullptr ? *value : std::string(fallback);
  }

  // After the error the caller goes on with an empty string, so a missing key can bring a second
  // message, such as the one on the form of the board.
  std::string Required(std::string_view key) {
    const std::string* value = StagePlan::Find(m_stage, key);
    if (value == nullptr) {
      Error(std::string(key) + " is not set");
      return {};
    }
    return *value;
  }

  std::optional<int> RequiredNumber(std::string_view key) {
    const std::string* value = StagePlan::Find(m_stage, key);
    const std::optional<int> number = value != nullptr ? Number(*value) : std::nullopt;
    if (!number) {
      Error(std::string(key) + " is not set to a number");
    }
    return number;
  }

  // A calibrated target score, else moves x the points per move, rounded to hundreds.
  std::optional<int> Target(int moves) {
    // A set target wins, and "score" is then not read at all, so it may be missing.
    if (StagePlan::Find(m_stage, "target") != nullptr) {
      const std::optional<int> target = RequiredNumber("target");
      if (target && *target < 1) {
        Error("target is below 1");
      }
      return target;
    }
    const std::optional<int> perMove = RequiredNumber("score");
    // Adding 50 before dividing rounds to the nearest hundred: 23 moves at 130 points make 2990,
    // which gives 3000. The result is never below 100.
    return perMove ? std::optional<int>(std::max(1, (moves * *perMove + 50) / 100) * 100)
                   : std::nullopt;
  }

  std::optional<StageBoard> MakeBoard() {
    const std::string value = Required("board");
    const std::vector<std::string_view> words = Words(value);
    const std::optional<int> size = words.size() == 2 ? Number(words[1]) : std::nullopt;
    std::optional<StageBoard> board =
        size ? StageBoard::Make(words[0], *size) : std::optional<StageBoard>();
    // One message covers each way to fail: a wrong number of words, a size that is not a number,
    // and a shape or size that Make turns down.
    if (!board) {
      Error("board is not SHAPE SIZE with a known shape and a size of 4 to 9");
    }
    return board;
  }

  void Structure(StageBoard& board) {
    const std::string walls = Optional("walls", "none");
    const std::string conveyor = Optional("conveyor", "none");
    const std::string warp = Optional("warp", "none");
    const std::optional<int> targets = Number(Optional("targets", "0"));
    if (!board.AddWalls(walls)) {
      Error("walls " + walls + " do not fit the board");
    }
    if (!board.AddConveyor(conveyor)) {
      Error("conveyor " + conveyor + " does not fit the board");
    }
    if (!board.AddWarps(warp)) {
      Error("warp " + warp + " does not fit the board");
    }
    if (!targets || !board.AddTargets(*targets)) {
      Error("targets do not fit the board");
    }
    // This comes after AddWarps because a warp can feed a cell that nothing above it reaches. Each
    // unfed cell gets an error of its own.
    for (const StageBoard::Cell& cell : board.Unfed()) {
      Error("cell " + std::to_string(cell.first) + "," + std::to_string(cell.second) +
            " can never be refilled");
    }
  }

  void Place(StageBoard& board) {
    const std::string entries = Optional("place", "");
    for (std::string_view entry : Words(entries)) {
      const std::size_t colon = entry.find(':');
      const std::size_t at = entry.find('@');
      const std::string_view type = entry.substr(0, colon);
      // BOX:6@bottom splits into BOX, 6 and bottom. Without an @ the length passed to substr is
      // huge and is cut at the end of the entry. A missing or unreadable count becomes -1 and is
      // refused below like a negative one, while 0 passes and places nothing.
      const int count = colon == std::string_view::npos
                            ? -1
                            : Number(entry.substr(colon + 1, at - colon - 1)).value_or(-1);
      const std::string_view where =
          at == std::string_view::npos ? std::string_view("scatter") : entry.substr(at + 1);
      if (count < 0) {
        Error("\"" + std::string(entry) + "\" is not TYPE:COUNT[@WHERE]");
        continue;
      }
      // Entries run in plan order, so earlier ones get first pick of the cells and reordering them
      // changes the board. A shortfall fails the stage.
      const int placed = board.Place(type, count, where, m_random);
      if (placed != count) {
        Error("only " + std::to_string(placed) + " of " + std::string(entry) + " fit");
      }
    }
  }

  std::vector<Mission> Missions(const StageBoard& board, int colours) {
    std::vector<Mission> missions;
    // The starting colour is drawn even if no mission needs one, so the draws that ColourPets
    // makes later do not depend on whether a mission does.
    int colour = static_cast<int>(m_random.Below(static_cast<std::uint64_t>(colours)));
    const std::string entries = Required("missions");
    for (std::string_view entry : Words(entries)) {
      const std::size_t colon = entry.find(':');
      std::string kind(entry.substr(0, colon));
      const std::string_view count =
          colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
      // Only a bare kind gets a colour; PET3 in the plan stays as written. The kinds share one
      // counter that wraps: with 5 colours and a start of 4, the first becomes PET5 and the next
      // PET1.
      if (kColourKinds.contains(kind)) {
        kind += std::to_string(colour % colours + 1);
        ++colour;
      }
      const auto cells = kMissionCells.find(kind);
      // With 4 BOARD and 3 BOARD_BOX cells placed, BOARD:all is 7 and BOX:all is 3. For a kind
      // without an entry in kMissionCells, "all" is read as a number and fails. So does an "all"
      // that finds no cells, since the count must be at least 1.
      const std::optional<int> value = count == "all" && cells != kMissionCells.end()
                                           ? board.Count(cells->second)
                                           : Number(count);
      if (!value || *value < 1) {
        Error("\"" + std::string(entry) + "\" is not KIND:COUNT with a count of at least 1");
        continue;
      }
      missions.emplace_back(kind, *value);
    }
    if (missions.empty() || missions.size() > 3) {
      Error("a stage needs one to three missions");
    }
    return missions;
  }

  int Moves(const StageBoard& board, int colours, const std::vector<Mission>& missions) {
    const std::string moves = Required("moves");
    // A fixed number is used as it stands; the limits of 10 and 45 apply to auto alone.
    if (!moves.starts_with("auto")) {
      const std::optional<int> fixed = Number(moves);
      if (!fixed) {
        Error("moves is neither a number nor auto");
      }
      return fixed.value_or(0);
    }
    const std::string_view offset = std::string_view(moves).substr(4);
    const std::optional<int> change =
        offset.empty() ? 0 : Number(offset.starts_with('+') ? offset.substr(1) : offset);
    if (!change) {
      Error("moves is not auto, auto+N or auto-N");
    }
    // The limits come after the offset, so auto+10 on a rule result of 38 gives 45, not 48.
    return std::clamp(
        StageGenerator::AutoMoves(board.CellCount(), colours, missions) + change.value_or(0), 10,
        45);
  }

  std::string Text(const StageBoard& board, int colours, const std::vector<Mission>& missions,
                   int moves, int score) const {
    const bool numbered = std::all_of(m_stage.name.begin(), m_stage.name.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    std::string text = "# " + std::string(numbered ? "Stage " : "Event stage ") + m_stage.name +
                       ": " + Optional("note", "") + "\n";
    text +=
        "# Made from resources/levels/plan.txt by `mossbury-levelc plan`; change the plan, not "
        "this "
        "file.\n";
    text += "moveCnt = " + std::to_string(moves) + "\n";
    text += "petCnt = " + std::to_string(colours) + "\n";
    text += "score = " + std::to_string(score) + "\n";
    std::string types = "missionType =";
    std::string counts = "missionCnt =";
    // The source always has three mission slots; unused ones are filled with NONE and 0.
    for (std::size_t i = 0; i < 3; ++i) {
      types += " " + (i < missions.size() ? missions[i].first : std::string("NONE"));
      counts += " " + std::to_string(i < missions.size() ? missions[i].second : 0);
    }
    text += types + "\n" + counts + "\n";
    // A calibrated "step" reaches the source this way, as it is not a plan key.
    for (const StagePlan::Setting& setting : m_stage.settings) {
      if (!kPlanKeys.contains(setting.first)) {
        text += setting.first + " = " + setting.second + "\n";
      }
    }
    return text + board.SourceLines();
  }

  const StagePlan::Stage& m_stage;
  std::vector<std::string>& m_errors;
  const std::size_t m_errorsBefore;
  StageBoard::Random m_random;
};

}  // namespace

// Each call seeds its draws from the stage's own name, so adding, removing or moving other stages
// leaves this one's board alone.
std::optional<std::string> StageGenerator::Generate(const StagePlan::Stage& stage,
                                                    std::vector<std::string>& errors) {
  return Generator(stage, errors).Run();
}

namespace {

// Sets the calibrated values over the plan's, stage by stage; false with one line per error for a
// stage the plan does not make or a key a calibration may not set.
bool Calibrate(std::vector<StagePlan::Stage>& stages, std::string_view calibration,
               std::vector<std::string>& errors) {
  const std::size_t errorsBefore = errors.size();
  const std::optional<std::vector<StagePlan::Stage>> calibrated =
      StagePlan::Parse(calibration, errors);
  // If the calibration does not parse, the list is empty and the loop does nothing.
  for (const StagePlan::Stage& entry : calibrated.value_or(std::vector<StagePlan::Stage>{})) {
    const auto stage = std::find_if(stages.begin(), stages.end(), [&](const StagePlan::Stage& s) {
      return s.name == entry.name;
    });
    if (stage == stages.end()) {
      errors.push_back("calibration line " + std::to_string(entry.line) + ": stage " + entry.name +
                       " is not in the plan");
      continue;
    }
    for (const StagePlan::Setting& setting : entry.settings) {
      if (kRecordKeys.contains(setting.first)) {
        continue;
      }
      if (!kCalibrationKeys.contains(setting.first)) {
        errors.push_back("calibration line " + std::to_string(entry.line) + ": " + setting.first +
                         " cannot be calibrated");
        continue;
      }
      // The plan's value is removed before the calibrated one is appended, so the key stands once
      // in the settings and a lookup cannot meet the old value.
      std::erase_if(stage->settings,
                    [&](const StagePlan::Setting& s) { return s.first == setting.first; });
      stage->settings.push_back(setting);
    }
  }
  return errors.size() == errorsBefore;
}

}  // namespace

std::optional<std::vector<StageGenerator::Source>> StageGenerator::GenerateAll(
    std::string_view plan, std::string_view calibration, std::vector<std::string>& errors) {
  std::optional<std::vector<StagePlan::Stage>> stages = StagePlan::Parse(plan, errors);
  if (!stages || !Calibrate(*stages, calibration, errors)) {
    return std::nullopt;
  }
  std::vector<Source> sources;
  // A failed stage does not stop the loop, so the errors of all stages are gathered before the
  // result is refused.
  for (const StagePlan::Stage& stage : *stages) {
    if (std::optional<std::string> source = Generate(stage, errors)) {
      sources.emplace_back(stage.name, std::move(*source));
    }
  }
  if (sources.size() != stages->size()) {
    return std::nullopt;
  }
  return sources;
}

int StageGenerator::AutoMoves(int cells, int colours, const std::vector<Mission>& missions) {
  // Sums are in tenths and rounded once at the end. With 64 cells, 5 colours, 20 pets and 12 ICE:
  // 80 + 64 + 83 + 60 = 287, which gives 29 moves.
  int tenths = 80 + cells;
  for (const auto& [kind, count] : missions) {
    tenths += MissionTenths(kind, count, colours);
  }
  return (tenths + 5) / 10;
}
