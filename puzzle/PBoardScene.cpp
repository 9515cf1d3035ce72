/*
 * Creates the camera and the UI root first, since both panels take the root as their parent.
 */
#include "puzzle/PBoardScene.h"

#include "platform/Camera.h"
#include "platform/World.h"

void PBoardScene::Build(platform::World& world) {
  world.Create("Main Camera").AddComponent<platform::Camera>();
  platform::GameObject& root = world.Create("UI Root (2D)");
  world.Create("Panel (Tile)", &root);
  world.Create("Panel (Slot)", &root);
}
