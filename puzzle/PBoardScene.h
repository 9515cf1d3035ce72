#pragma once

namespace platform {
class World;
}

// The scene objects a board is built into: "UI Root (2D)" with its slot and tile panels, and the
// main camera.
struct PBoardScene {
  static void Build(platform::World& world);
};
