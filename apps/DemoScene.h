#pragma once

#include "platform/Engine.h"

// A small scene for the headless runner while the game's own scenes are not there yet: a counter
// that ticks every second of game time and a button that counts its clicks.
void RegisterDemoScene(platform::Engine& engine);
