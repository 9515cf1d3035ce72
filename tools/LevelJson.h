#pragma once

#include <nlohmann/json.hpp>

class PMapData;

// A loaded level as one JSON object keyed by the member names of PMapData and of its records;
// enumerations are integers.
class LevelJson {
 public:
  static nlohmann::ordered_json ToJson(const PMapData& map);
};
