#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

// The runner's commands that play the game as a player does: levels, progress, the map's features
// and shops. The headless runner and the window's screenshot mode both run scripts with them.
void AddGameCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                     platform::Engine& engine, std::ostream& out);
