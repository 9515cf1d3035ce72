#include "worldmap/HudFollowObj.h"

#include <cmath>

#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace {

constexpr const char* kUiRoot = "UI Root (2D)";

}  // namespace

platform::GameObject* HudFollowObj::Create(std::string_view path, platform::GameObject& target) {
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* root = engine.world().Find(kUiRoot);
  if (root == nullptr) {
    platform::DebugLog::Error("The scene has no UI root for an item over " + target.name());
    return nullptr;
  }
  platform::GameObject* item = engine.templates().Instantiate(engine.world(), path, root);
  if (item == nullptr) {
    return nullptr;
  }
  item->transform().SetLocalScale(platform::Vec3::One());
  // Over the map, under the HUD and the popups.
  item->SetAsFirstSibling();
  HudFollowObj* follower = item->GetComponent<HudFollowObj>();
  if (follower == nullptr) {
    follower = &item->AddComponent<HudFollowObj>();
  }
  follower->target = target;
  follower->Follow();
  return item;
}

// The map and the UI share one scene space, so the item takes the target's place on the screen.
void HudFollowObj::Follow() {
  if (!target) {
    gameObject().world().Destroy(gameObject());
    return;
  }
  transform().SetPosition(target->transform().position());
  const platform::Vec3 local = transform().localPosition();
  transform().SetLocalPosition({std::nearbyint(local.x), std::nearbyint(local.y), 0});
}
