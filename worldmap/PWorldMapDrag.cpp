/*
 * Adds each drag step to the world's position and clamps the result, with the centred world at 0,
 * 0.
 */
#include "worldmap/PWorldMapDrag.h"

#include <algorithm>

#include "platform/Engine.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/WCameraBoundSet.h"

namespace {

// How far the map may move from its centre along one axis.
float Reach(float world, float screen) {
  // A background 1000 wide on a screen 720 wide may move 140 either way; a narrower one gives 0,
  // which also keeps std::clamp's lower bound from exceeding its upper.
  return std::max(0.0f, (world - screen) / 2);
}

}  // namespace

void PWorldMapDrag::OnDrag(platform::Vec2 delta) {
  platform::GameObject* area = platform::Engine::Current().world().Find(PWorldMapArea::kObjectName);
  const platform::Widget* size = bounds ? bounds->Bounds() : nullptr;
  if (area == nullptr || size == nullptr) {
    return;
  }
  const float reachX = Reach(size->width, screen.x);
  const float reachY = Reach(size->height, screen.y);
  const platform::Vec3 at = area->transform().localPosition();
  area->transform().SetLocalPosition({std::clamp(at.x + delta.x, -reachX, reachX),
                                      std::clamp(at.y + delta.y, -reachY, reachY), at.z});
}
