/*
 * Builds one nested JSON object from a level map without changing the map. ToJson writes the
 * top-level keys and hands records and lists that need converting to small helpers, which return
 * finished JSON values. The ordered JSON type keeps keys in the order they are written here, so
 * the output follows the source order and not the alphabet.
 */
#include "tools/LevelJson.h"

#include "puzzle/PMapData.h"

namespace {

using Json = nlohmann::ordered_json;

// Starting from Json::array() makes an empty input come out as [], where a default Json would be
// null. The cast stores the number behind each enumerator.
template <typename Enum>
Json EnumValues(const std::vector<Enum>& values) {
  Json array = Json::array();
  for (Enum value : values) {
    array.push_back(static_cast<std::int32_t>(value));
  }
  return array;
}

// vector<bool> hands out proxy objects, so each element is read into a plain bool before it is
// stored.
Json Bools(const std::vector<bool>& values) {
  Json array = Json::array();
  for (bool value : values) {
    array.push_back(value);
  }
  return array;
}

// An inner list of two that begins with a string is taken as a key and its value. The outer list
// becomes an object because all its entries have that form.
Json HeaderJson(const MapFileHeader& header) {
  return Json{{"moveCnt", header.moveCnt},
              {"petCnt", header.petCnt},
              {"score", header.score},
              {"step", header.step},
              {"tileCnt", header.tileCnt},
              {"tutorial", header.tutorial},
              {"missionType", EnumValues(header.missionType)},
              {"missionCnt", header.missionCnt},
              {"isSpecialPet", Bools(header.isSpecialPet)},
              {"specialPetCnt", header.specialPetCnt},
              {"specialMissionCnt", header.specialMissionCnt},
              {"isStartPoint", Bools(header.isStartPoint)},
              {"zomebieHP", header.zomebieHP},
              {"zombiePeriod", header.zombiePeriod},
              {"rndSkillZombieHP", header.rndSkillZombieHP}};
}

// Serves both tiles and tilesLink, so the link fields are written for plain tiles too.
Json TilesJson(const std::vector<Tile>& tiles) {
  Json array = Json::array();
  for (const Tile& tile : tiles) {
    array.push_back(Json{{"idx", tile.idx},
                         {"x", tile.x},
                         {"y", tile.y},
                         {"val", tile.val},
                         {"active", tile.active},
                         {"linkX", tile.linkX},
                         {"linkY", tile.linkY}});
  }
  return array;
}

Json WallsJson(const std::vector<Wall>& walls) {
  Json array = Json::array();
  for (const Wall& wall : walls) {
    array.push_back(Json{{"idx", wall.idx}, {"x", wall.x}, {"y", wall.y}, {"active", wall.active}});
  }
  return array;
}

Json TailJson(const std::vector<MapFileTail>& tail) {
  Json array = Json::array();
  for (const MapFileTail& entry : tail) {
    array.push_back(Json{{"isMissionDst", entry.isMissionDst},
                         {"missionDstX", entry.missionDstX},
                         {"missionDstY", entry.missionDstY}});
  }
  return array;
}

}  // namespace

// step, missionType and missionCnt come through the map's accessors here and appear again under
// header, read straight from the record.
nlohmann::ordered_json LevelJson::ToJson(const PMapData& map) {
  return Json{
      {"width", map.width},
      {"height", map.height},
      {"createItem", Bools(map.createItem)},
      {"data", EnumValues(map.data)},
      {"mode", static_cast<std::int32_t>(map.mode)},
      {"limit", map.limit},
      {"petCount", map.petCount},
      {"score", map.score},
      {"step", map.step()},
      {"missionType", EnumValues(map.missionType())},
      {"missionCnt", map.missionCnt()},
      {"rndSkillZombieHP", map.rndSkillZombieHP},
      {"header", HeaderJson(map.header)},
      {"tiles", TilesJson(map.tiles)},
      {"wallVert", WallsJson(map.wallVert)},
      {"wallHori", WallsJson(map.wallHori)},
      {"tail", TailJson(map.tail)},
      {"extSetting",
       Json{{"booster", map.extSetting.booster}, {"counter", map.extSetting.counter}}},
      {"tilesLink", TilesJson(map.tilesLink)},
      {"bombTimer", Json{{"bombTimerMin", map.bombTimer.bombTimerMin},
                         {"bombTimerMax", map.bombTimer.bombTimerMax}}},
  };
}
