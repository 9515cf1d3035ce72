/*
 * Turns a level file into a finished PMapData. The Load overloads narrow down to LoadBytes: text
 * loses its byte order mark and white space, is decoded from Base64, and is read as a run of
 * messages into a fresh object, which is validated and then flattened into sizes, limits and a
 * cell grid. The messages are taken in one fixed order, so the sequence of reads is part of the
 * file format. Read errors arrive as std::runtime_error and end the load in the required part, but
 * cost only their own group in the optional part.
 */
#include "puzzle/PMapData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/Base64.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/NrbfReader.h"
#include "puzzle/PMapRecordReader.h"
#include "puzzle/PMapValidator.h"

namespace {

// Lists from the file may be shorter than the places asked for. With steps {40, 70}, places 0 and
// 1 give 40 and 70, and place 2 gives the fallback. The test for a negative place comes first, so
// the cast to an unsigned index cannot wrap.
template <class T>
T AtPlace(const std::vector<T>& values, int place, T none) {
  return place >= 0 && place < static_cast<int>(values.size())
             ? values[static_cast<std::size_t>(place)]
             : none;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// 1 for every character but white space.
constexpr std::array<std::uint8_t, 256> kNotWhiteSpace = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(1);
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) {
    table[c] = 0;
  }
  return table;
}();

// White space may break the text anywhere; it is dropped. Most files have it only around the
// text, and a text that decodes without it has none inside.
std::optional<std::vector<std::uint8_t>> DecodeText(std::string_view text) {
  const auto isText = [](char c) { return kNotWhiteSpace[static_cast<unsigned char>(c)] != 0; };
  const auto first = std::find_if(text.begin(), text.end(), isText);
  // base() turns the reverse iterator into the forward position just past the last text character,
  // so " AB \n" yields "AB". In text of white space alone, first is the end and last the
  // beginning, and the test below skips the direct attempt.
  const auto last = std::find_if(text.rbegin(), text.rend(), isText).base();
  if (first < last) {
    std::optional<std::vector<std::uint8_t>> bytes =
        platform::Base64Decode(std::string_view(first, last));
    if (bytes) {
      return bytes;
    }
  }
  std::string base64(text.size(), '\0');
  char* out = base64.data();
  for (char c : text) {
    *out = c;
    // The table value is the step width: a white space character is written but then overwritten
    // by the next one. "A B" becomes "AB" with a length of 2. The pointer moves at most one place
    // per input character, so it never overtakes the buffer.
    out += kNotWhiteSpace[static_cast<unsigned char>(c)];
  }
  base64.resize(static_cast<std::size_t>(out - base64.data()));
  return platform::Base64Decode(base64);
}

void LogFailure(std::string_view strFile, std::string_view text) {
  platform::DebugLog::Error("PMapData:Load() expcetion " + std::string(strFile) + " " +
                            std::string(text));
}

// Runs one optional group of messages; a failure abandons the rest of the group and is
// otherwise ignored.
template <typename Group>
void Optional(Group&& group) {
  // Only std::runtime_error is absorbed; other exceptions, such as a failed allocation, still
  // reach the caller.
  try {
    group();
  } catch (const std::runtime_error&) {
  }
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "; ") + line;
  }
  return text;
}

}  // namespace

EMission PMapData::MissionAt(int place) const {
  return AtPlace(missionType(), place, EMission::NONE);
}

int PMapData::MissionCountAt(int place) const {
  return AtPlace(missionCnt(), place, 0);
}

std::array<int, 3> PMapData::StarSteps() const {
  return {AtPlace(step(), 0, 0), AtPlace(step(), 1, 0), AtPlace(step(), 2, 0)};
}

bool PMapData::Load(std::string_view strFile) {
  return Load(platform::Engine::Current().resources(), strFile);
}

bool PMapData::Load(const platform::Resources& resources, std::string_view strFile) {
  if (!resources.Exists(strFile)) {
    return false;
  }
  const std::optional<std::string> text = resources.LoadText(strFile);
  return text && LoadText(strFile, *text);
}

bool PMapData::LoadText(std::string_view strFile, std::string_view text) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  const std::optional<std::vector<std::uint8_t>> bytes = DecodeText(text);
  if (!bytes) {
    LogFailure(strFile, "the text is not Base64");
    return false;
  }
  return LoadBytes(strFile, *bytes);
}

bool PMapData::LoadBytes(std::string_view strFile, std::span<const std::uint8_t> bytes) {
  // Every load starts from the defaults of a new object, so that a file without an optional
  // group never inherits the previous level's; the result replaces this object only when the
  // whole level is valid.
  PMapData loaded;
  platform::NrbfReader reader(bytes);
  PMapRecordReader records(reader);
  try {
    loaded.ReadRequired(records);
  } catch (const std::runtime_error& error) {
    LogFailure(strFile, error.what());
    return false;
  }
  loaded.ReadOptionalGroups(records);
  // Validation must come before the two Parse steps, because ParseTile indexes the tile list
  // without checking its length. Width, height and data still hold their defaults here, so the
  // validator has to judge the raw records.
  const std::vector<std::string> errors = PMapValidator::Errors(loaded);
  if (!errors.empty()) {
    LogFailure(strFile, "invalid level: " + JoinLines(errors));
    return false;
  }
  loaded.ParseHeader();
  loaded.ParseTile();
  *this = std::move(loaded);
  return true;
}

void PMapData::ReadRequired(PMapRecordReader& records) {
  records.ReadHeader(header);
  tiles = records.ReadTiles();
  // Both wall lists have the same record type, so swapping these two reads would raise no error
  // and would exchange vertical and horizontal walls.
  wallVert = records.ReadWalls();
  wallHori = records.ReadWalls();
}

void PMapData::ReadOptionalGroups(PMapRecordReader& records) {
  Optional([&] { tail = records.ReadTail(); });
  // If the tiles fail after the setting was read, extSetting keeps the values read and tilesLink
  // stays empty. The later group is still tried.
  Optional([&] {
    extSetting = records.ReadExtSetting();
    tilesLink = records.ReadTiles();
  });
  Optional([&] { bombTimer = records.ReadBombTimer(); });
}

void PMapData::ParseHeader() {
  // The file holds a single size, so boards are square.
  width = header.tileCnt;
  height = header.tileCnt;
  limit = header.moveCnt;
  petCount = header.petCnt;
  rndSkillZombieHP = header.rndSkillZombieHP;
  score = header.score;
}

// Needs the width and height set by ParseHeader. The tile list has nine entries per row whatever
// the board size, while data is packed to the board's width. On a board of width 7, the cell x =
// 2, y = 3 comes from tiles[29] and goes to data[23].
void PMapData::ParseTile() {
  createItem.assign(header.isStartPoint.begin(), header.isStartPoint.end());
  data.assign(static_cast<std::size_t>(width * height), E_TYPE::NONE);
  for (std::int32_t y = 0; y < std::min(height, kMaxSize); ++y) {
    for (std::int32_t x = 0; x < std::min(width, kMaxSize); ++x) {
      data[static_cast<std::size_t>(y * width + x)] =
          static_cast<E_TYPE>(tiles[static_cast<std::size_t>(y * kTileStride + x)].val);
    }
  }
}

// A type missing from this list counts as no block, among them NONE, WARP, FOOT and ERASE. A newly
// added type therefore stays off the board until it is listed here.
bool PMapData::HasBlockKind(E_TYPE type) {
  switch (type) {
    case E_TYPE::ROCK:
    case E_TYPE::VIRUS:
    case E_TYPE::ICE:
    case E_TYPE::BOMB:
    case E_TYPE::CARROT:
    case E_TYPE::WATER:
    case E_TYPE::RANDOM_BOX:
    case E_TYPE::BOARD:
    case E_TYPE::BOARD_BOX:
    case E_TYPE::BOARD_2BOX:
    case E_TYPE::BOARD_GRILL:
    case E_TYPE::BOX:
    case E_TYPE::BOX2:
    case E_TYPE::GRILL:
    case E_TYPE::VACCINE:
    case E_TYPE::SEED_BOTTLE:
    case E_TYPE::VIRUS_BOTTLE:
    case E_TYPE::SEED:
    case E_TYPE::WATER_BOTTLE:
    case E_TYPE::CANDY:
    case E_TYPE::BLOCK:
    case E_TYPE::ZOMBIE1:
    case E_TYPE::ZOMBIE2:
    case E_TYPE::ZOMBIE3:
    case E_TYPE::PET1:
    case E_TYPE::PET2:
    case E_TYPE::PET3:
    case E_TYPE::PET4:
    case E_TYPE::PET5:
    case E_TYPE::PET6:
    case E_TYPE::SPET1:
    case E_TYPE::SPET2:
    case E_TYPE::SPET3:
    case E_TYPE::SPET4:
    case E_TYPE::SPET5:
    case E_TYPE::BoardEmptyBlock:
    case E_TYPE::BlockEmptyNormal:
    case E_TYPE::Block_BossAttack1:
    case E_TYPE::Special_Horz:
    case E_TYPE::Special_Vert:
    case E_TYPE::Special_Bomb:
    case E_TYPE::Special_Unicorn:
    case E_TYPE::Special_Cross:
      return true;
    default:
      return false;
  }
}
