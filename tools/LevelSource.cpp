/*
 * Parses a level written as text into a PMapData. Lines of the form "key = value" go through a
 * table of handlers that fill the map or set values aside; after the line "grid:", the remaining
 * lines are rows of cells. Once the text is read, Finish checks the grid and builds the tile and
 * wall lists from the values set aside. Problems are collected with their line numbers and parsing
 * goes on, so one run can report several; a map is returned only if the run added no error.
 */
#include "tools/LevelSource.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "tools/LevelNames.h"

namespace {

using Tokens = std::vector<std::string>;
using Cell = std::pair<std::int32_t, std::int32_t>;
using NameLookup = std::optional<std::int32_t> (*)(std::string_view);

// Runs of blanks separate tokens, so extra spaces give no empty tokens and a blank text gives an
// empty list.
Tokens Split(std::string_view text) {
  Tokens tokens;
  std::istringstream stream{std::string(text)};
  for (std::string token; stream >> token;) {
    tokens.push_back(token);
  }
  return tokens;
}

// Stripping \r as well lets files with Windows line ends parse, since getline leaves it on the
// line. For "  ab " the first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole token must be a number that fits 32 bits: "-3" is read, while "12a", "+5", an empty
// token and an overflowing value give nullopt.
std::optional<std::int32_t> Number(std::string_view token) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size()) {
    return std::nullopt;
  }
  return value;
}

// A member name from the table, or a plain number.
std::optional<std::int32_t> NameOrNumber(std::string_view token, NameLookup names) {
  const std::optional<std::int32_t> named = names(token);
  return named ? named : Number(token);
}

// "3,4" gives the cell 3,4. For "3,4,5" the text after the first comma is "4,5", which is no
// number, so the token is refused.
std::optional<Cell> ParseCell(std::string_view token) {
  const std::size_t comma = token.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> x = Number(token.substr(0, comma));
  const std::optional<std::int32_t> y = Number(token.substr(comma + 1));
  if (!x || !y) {
    return std::nullopt;
  }
  return Cell{*x, *y};
}

// Holds the state of a single parse. Run is meant to be called once, as it moves the finished map
// out of the parser.
class SourceParser {
 public:
  explicit SourceParser(std::vector<std::string>& errors)
      : m_errors(errors), m_errorsBefore(errors.size()) {
    m_map.extSetting.booster.clear();  // the slots must be given
    // Left empty as a mark for "not given", which Finish replaces by a default based on the grid
    // size.
    m_map.header.isStartPoint.clear();
  }

  std::optional<PMapData> Run(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      ++m_line;
      // Everything from # on is a comment. Without one, find gives npos and substr keeps the whole
      // line.
      const std::string_view content = Trim(std::string_view(line).substr(0, line.find('#')));
      if (content.empty()) {
        continue;
      }
      // There is no way back out of the grid, so settings must come before it. A later "key =
      // value" line would be taken as a row.
      if (m_inGrid) {
        m_grid.push_back(Split(content));
        m_gridLines.push_back(m_line);
      } else if (content == "grid:") {
        m_inGrid = true;
      } else {
        Setting(content);
      }
    }
    Finish();
    // Compared with the count at the start, because the caller's list may already hold errors from
    // elsewhere.
    if (m_errors.size() != m_errorsBefore) {
      return std::nullopt;
    }
    // A member is not moved implicitly on return; without std::move the whole map would be copied.
    return std::move(m_map);
  }

 private:
  // m_line is raised before a line is handled, so numbers start at 1. Errors from Finish itself
  // carry the last line read, while GridCell sets the line of its row.
  void Error(const std::string& text) { m_errors.push_back(std::to_string(m_line) + ": " + text); }

  void Setting(std::string_view content) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
      Error("expected \"key = value\" or \"grid:\"");
      return;
    }
    const std::string key(Trim(content.substr(0, equals)));
    // Values are split at blanks, so a cell must be written without any: "3, 4" becomes "3," and
    // "4", and both are refused.
    const Tokens values = Split(content.substr(equals + 1));
    // The key is recorded before it is looked up, so a second use is refused even if the first had
    // bad values. A list such as wallVert must therefore stand on one line.
    if (!m_seen.insert(key).second) {
      Error(key + " is set twice");
      return;
    }
    const auto handler = Handlers().find(key);
    if (handler == Handlers().end()) {
      Error("unknown key " + key);
      return;
    }
    handler->second(*this, values);
  }

  using Handler = std::function<void(SourceParser&, const Tokens&)>;
  // Built on first use and shared by all parsers. This works because the handlers capture nothing
  // and get the parser as an argument.
  static const std::map<std::string, Handler>& Handlers() {
    static const std::map<std::string, Handler> handlers = {
        {"moveCnt", [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.header.moveCnt); }},
        {"petCnt", [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.header.petCnt); }},
        {"score", [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.header.score); }},
        {"step", [](SourceParser& p, const Tokens& v) { p.Ints(v, 3, p.m_map.header.step); }},
        {"tileCnt",
         [](SourceParser& p, const Tokens& v) {
           // Kept aside instead of going into the header, where Finish stores the real number of
           // rows. A refused value leaves 0 here, which Finish then reports as a mismatch too.
           std::int32_t size = 0;
           p.Int(v, size);
           p.m_tileCnt = size;
         }},
        {"tutorial", [](SourceParser& p, const Tokens& v) { p.Bool(v, p.m_map.header.tutorial); }},
        {"missionType", [](SourceParser& p, const Tokens& v) { p.Missions(v); }},
        {"missionCnt",
         [](SourceParser& p, const Tokens& v) { p.Ints(v, 3, p.m_map.header.missionCnt); }},
        {"isSpecialPet",
         [](SourceParser& p, const Tokens& v) { p.Bools(v, 5, p.m_map.header.isSpecialPet); }},
        {"specialPetCnt",
         [](SourceParser& p, const Tokens& v) { p.Ints(v, 5, p.m_map.header.specialPetCnt); }},
        {"specialMissionCnt",
         [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.header.specialMissionCnt); }},
        {"isStartPoint",
         [](SourceParser& p, const Tokens& v) { p.Bools(v, 9, p.m_map.header.isStartPoint); }},
        {"zomebieHP",
         [](SourceParser& p, const Tokens& v) { p.Ints(v, 3, p.m_map.header.zomebieHP); }},
        {"zombiePeriod",
         [](SourceParser& p, const Tokens& v) { p.Ints(v, 3, p.m_map.header.zombiePeriod); }},
        {"rndSkillZombieHP",
         [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.header.rndSkillZombieHP); }},
        {"booster",
         [](SourceParser& p, const Tokens& v) {
           // Names and numbers may be mixed: "MoveInc 4 Total" gives 2, 4 and 10.
           p.Names(v, 3, &LevelNames::Booster, p.m_map.extSetting.booster);
         }},
        {"counter", [](SourceParser& p, const Tokens& v) { p.Counters(v); }},
        {"bombTimerMin",
         [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.bombTimer.bombTimerMin); }},
        {"bombTimerMax",
         [](SourceParser& p, const Tokens& v) { p.Int(v, p.m_map.bombTimer.bombTimerMax); }},
        {"wallVert", [](SourceParser& p, const Tokens& v) { p.Cells(v, p.m_wallVert); }},
        {"wallHori", [](SourceParser& p, const Tokens& v) { p.Cells(v, p.m_wallHori); }},
        {"missionDst", [](SourceParser& p, const Tokens& v) { p.Targets(v); }},
        {"foot", [](SourceParser& p, const Tokens& v) { p.Links(v, PMapData::E_TYPE::FOOT); }},
        {"warp", [](SourceParser& p, const Tokens& v) { p.Links(v, PMapData::E_TYPE::WARP); }},
    };
    return handlers;
  }

  // Reads exactly count values, each a name or a number. A wrong count leaves out untouched; a bad
  // token stops the loop and leaves the values before it in out. Callers that need all or nothing
  // read into a local list and check its size.
  void Names(const Tokens& values, std::size_t count, NameLookup names,
             std::vector<std::int32_t>& out) {
    if (values.size() != count) {
      Error("expected " + std::to_string(count) + " values");
      return;
    }
    out.clear();
    for (const std::string& token : values) {
      const std::optional<std::int32_t> value = NameOrNumber(token, names);
      if (!value) {
        Error("\"" + token + "\" is not a value here");
        return;
      }
      out.push_back(*value);
    }
  }

  // Knows no names, so Names falls through to Number and accepts plain numbers alone.
  static std::optional<std::int32_t> NoNames(std::string_view) { return std::nullopt; }

  void Ints(const Tokens& values, std::size_t count, std::vector<std::int32_t>& out) {
    Names(values, count, &NoNames, out);
  }

  // Goes through a list of one so that a refused value leaves out with what it held before.
  void Int(const Tokens& values, std::int32_t& out) {
    std::vector<std::int32_t> one;
    Ints(values, 1, one);
    if (one.size() == 1) {
      out = one.front();
    }
  }

  static std::optional<std::int32_t> BoolName(std::string_view token) {
    if (token == "true" || token == "false") {
      return token == "true" ? 1 : 0;
    }
    return std::nullopt;
  }

  // Names falls back to numbers here as well, and any number but 0 counts as true: "true 0 7"
  // gives true, false, true.
  void Bools(const Tokens& values, std::size_t count, std::vector<bool>& out) {
    std::vector<std::int32_t> numbers;
    Names(values, count, &BoolName, numbers);
    if (numbers.size() == count) {
      out.assign(numbers.begin(), numbers.end());
    }
  }

  void Bool(const Tokens& values, bool& out) {
    std::vector<bool> one;
    Bools(values, 1, one);
    if (one.size() == 1) {
      out = one.front();
    }
  }

  // The map's missions are replaced only after all three values were read, so a bad token cannot
  // leave a shorter list.
  void Missions(const Tokens& values) {
    std::vector<std::int32_t> missions;
    Names(values, 3, &LevelNames::Mission, missions);
    if (missions.size() == 3) {
      m_map.header.missionType.clear();
      for (std::int32_t mission : missions) {
        m_map.header.missionType.push_back(static_cast<EMission>(mission));
      }
    }
  }

  // "TYPE:cap" entries; every other type keeps 0.
  void Counters(const Tokens& values) {
    // A bad entry is reported and skipped, and the rest are still read. The type may be a number,
    // so "5:3" sets counter[5] to 3. If a type is repeated, the last cap stays.
    for (const std::string& token : values) {
      const std::size_t colon = token.find(':');
      const std::optional<std::int32_t> type =
          colon == std::string::npos ? std::nullopt
                                     : NameOrNumber(token.substr(0, colon), &LevelNames::CellType);
      const std::optional<std::int32_t> cap =
          colon == std::string::npos ? std::nullopt : Number(token.substr(colon + 1));
      // The range check must come before the write below, since a plain number could point outside
      // the counters.
      if (!type || !cap || *type < 0 ||
          *type >= static_cast<std::int32_t>(ExtSetting::kCounterCount)) {
        Error("\"" + token + "\" is not a TYPE:cap entry");
        continue;
      }
      m_map.extSetting.counter[static_cast<std::size_t>(*type)] = *cap;
    }
  }

  // The set drops repeated cells and sorts them by x, then by y.
  void Cells(const Tokens& values, std::set<Cell>& out) {
    for (const std::string& token : values) {
      const std::optional<Cell> cell = ParseCell(token);
      if (!cell) {
        Error("\"" + token + "\" is not a cell x,y");
        continue;
      }
      out.insert(*cell);
    }
  }

  // Targets come out in the set's order, not in the order written: "5,1 2,3" adds 2,3 first and
  // then 5,1.
  void Targets(const Tokens& values) {
    std::set<Cell> cells;
    Cells(values, cells);
    for (const Cell& cell : cells) {
      m_map.tail.push_back(MapFileTail{true, cell.first, cell.second});
    }
  }

  // "x,y>x,y" entries: from a cell to the cell it leads to.
  void Links(const Tokens& values, PMapData::E_TYPE type) {
    for (const std::string& token : values) {
      const std::size_t arrow = token.find('>');
      const std::optional<Cell> from =
          arrow == std::string::npos ? std::nullopt : ParseCell(token.substr(0, arrow));
      const std::optional<Cell> to =
          arrow == std::string::npos ? std::nullopt : ParseCell(token.substr(arrow + 1));
      if (!from || !to) {
        Error("\"" + token + "\" is not a link x,y>x,y");
        continue;
      }
      // Numbering runs on across both link keys: after two foot links with 0 and 1, the first warp
      // link gets 2. The order of the keys in the source thus decides the order of the links.
      const auto idx = static_cast<std::int32_t>(m_map.tilesLink.size());
      m_map.tilesLink.push_back(Tile{idx, from->first, from->second,
                                     static_cast<std::int32_t>(type), true, to->first, to->second});
    }
  }

  // Runs after the last line, when all settings are known. A grid of the wrong size ends it at
  // once, because the steps below rely on the number of rows.
  void Finish() {
    const auto size = static_cast<std::int32_t>(m_grid.size());
    if (size < 1 || size > PMapData::kMaxSize) {
      Error("the grid needs 1 to 9 rows");
      return;
    }
    if (m_tileCnt && *m_tileCnt != size) {
      Error("tileCnt does not match the grid's " + std::to_string(size) + " rows");
    }
    if (m_map.extSetting.booster.empty()) {
      Error("booster is not set");
    }
    m_map.header.tileCnt = size;
    // By default the first size entries are true and the rest false, so a grid of 7 rows marks
    // entries 0 to 6.
    if (m_map.header.isStartPoint.empty()) {
      m_map.header.isStartPoint.assign(PMapData::kMaxSize, false);
      std::fill_n(m_map.header.isStartPoint.begin(), size, true);
    }
    FillTiles(size);
  }

  // Adds one tile and two walls for every cell of the full kMaxSize square, even for a smaller
  // grid. Cells outside the grid get val 0 and are inactive.
  void FillTiles(std::int32_t size) {
    for (std::int32_t y = 0; y < PMapData::kMaxSize; ++y) {
      for (std::int32_t x = 0; x < PMapData::kMaxSize; ++x) {
        // Uses the tile stride, not kMaxSize, so idx need not equal the position in the list.
        const std::int32_t idx = y * PMapData::kTileStride + x;
        // The bounds test keeps GridCell from reading past the rows. The grid is square, so size
        // limits x as well as y.
        const std::int32_t val = y < size && x < size ? GridCell(x, y) : 0;
        // The links stay at -1 here; real links are kept in tilesLink.
        m_map.tiles.push_back(Tile{idx, x, y, val, val != 0, -1, -1});
        m_map.wallVert.push_back(Wall{idx, x, y, m_wallVert.contains({x, y})});
        m_map.wallHori.push_back(Wall{idx, x, y, m_wallHori.contains({x, y})});
      }
    }
  }

  std::int32_t GridCell(std::int32_t x, std::int32_t y) {
    const Tokens& row = m_grid[static_cast<std::size_t>(y)];
    // Points the error line back at this row, since reading ended at the last line of the text.
    m_line = m_gridLines[static_cast<std::size_t>(y)];
    if (row.size() != m_grid.size()) {
      // The whole row is unusable, but it is reported just once, at its first cell, and the other
      // cells quietly give 0.
      if (x == 0) {
        Error("a grid row needs " + std::to_string(m_grid.size()) + " cells");
      }
      return 0;
    }
    const std::string& token = row[static_cast<std::size_t>(x)];
    // A dot stands for 0, which makes the tile inactive. Other tokens are cell type names or
    // numbers.
    const std::optional<std::int32_t> type =
        token == "." ? std::optional<std::int32_t>(0) : NameOrNumber(token, &LevelNames::CellType);
    if (!type) {
      Error("\"" + token + "\" is not a cell type");
      return 0;
    }
    return *type;
  }

  std::vector<std::string>& m_errors;
  const std::size_t m_errorsBefore;
  PMapData m_map;
  std::size_t m_line = 0;
  bool m_inGrid = false;
  std::set<std::string> m_seen;
  // Empty when the source gives no tileCnt, in which case there is nothing to compare with the
  // grid.
  std::optional<std::int32_t> m_tileCnt;
  std::vector<Tokens> m_grid;
  // Runs parallel to m_grid: entry y is the source line of row y, which blank and comment lines
  // can push apart.
  std::vector<std::size_t> m_gridLines;
  std::set<Cell> m_wallVert;
  std::set<Cell> m_wallHori;
};

}  // namespace

// Uses a new parser for each call and adds to errors without clearing it.
std::optional<PMapData> LevelSource::Parse(std::string_view text,
                                           std::vector<std::string>& errors) {
  return SourceParser(errors).Run(text);
}
