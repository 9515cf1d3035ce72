/*
 * Fills and empties the scene object that holds the shown pet world. PlaceWorld removes nothing
 * itself, so a switch of worlds calls CleanWorldMap first. Both do nothing but log an error when
 * the scene has no such object.
 */
#include "worldmap/PWorldMapArea.h"

#include "data/PCsvManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "worldmap/PWorldSettingManager.h"

namespace {

platform::GameObject* Area() {
  platform::GameObject* area = platform::Engine::Current().world().Find(PWorldMapArea::kObjectName);
  if (area == nullptr) {
    platform::DebugLog::Error("The map scene has no world area to show a pet world in");
  }
  return area;
}

}  // namespace

// World 3, for example, gives "Prefabs/BattleWorld/World-3".
std::string PWorldMapArea::TemplatePath(int worldID) {
  return kTemplatePrefix + std::to_string(worldID);
}

int PWorldMapArea::WorldCount() {
  return static_cast<int>(PCsvManager::Inst().csvWorldBattle().list.size());
}

void PWorldMapArea::CleanWorldMap() {
  platform::GameObject* area = Area();
  if (area == nullptr) {
    return;
  }
  // The running world's manager does its own clean-up while its objects still stand; the loop
  // below then destroys them.
  if (PWorldSettingManager* shown = PWorldSettingManager::Find()) {
    shown->CleanWorldMap();
  }
  for (std::size_t i = 0; i < area->childCount(); ++i) {
    area->world().Destroy(area->child(i));
  }
}

void PWorldMapArea::PlaceWorld(int worldID) {
  platform::GameObject* area = Area();
  if (area == nullptr) {
    return;
  }
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* world =
      engine.templates().Instantiate(engine.world(), TemplatePath(worldID), area);
  if (world != nullptr) {
    world->transform().SetLocalPosition(platform::Vec3{});
    world->transform().SetLocalScale(platform::Vec3::One());
  }
}
