#pragma once

#include "platform/Engine.h"

// A small scene that stands in while the game's own scenes are not there yet: a title, a counter
// that ticks every second of game time with a bar that fills over ten seconds, and a button that
// counts its clicks.
void RegisterDemoScene(platform::Engine& engine);
