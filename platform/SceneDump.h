#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class World;

// The scene tree as JSON for tests and the headless runner: each object's name, active flag,
// components (type and visible state) and children.
class SceneDump {
 public:
  static nlohmann::json Object(const GameObject& object);
  static nlohmann::json Roots(const World& world);
};

}  // namespace platform
