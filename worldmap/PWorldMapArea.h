#pragma once

#include <string>

// The part of the map scene that holds the shown pet world: the scene object "World", under which
// the object template of one world at a time is placed. World ids run from 1 to the number of rows
// of the world table.
class PWorldMapArea {
 public:
  static constexpr const char* kObjectName = "World";
  static constexpr const char* kTemplatePrefix = "Prefabs/BattleWorld/World-";

  PWorldMapArea() = delete;

  static std::string TemplatePath(int worldID);
  // The number of worlds: the rows of the world table.
  static int WorldCount();
  // Removes the shown world (its pets and zombies go with it).
  static void CleanWorldMap();
  // Puts the world's template under "World" at position zero and scale one; a missing template
  // leaves the area empty (with a debug-log line).
  static void PlaceWorld(int worldID);
};
