#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"
#include "platform/HeadlessBackend.h"

// The runner's commands for the strawberry event stages (on the map):
//   strawberry list     one JSON line: every stage A to E with its level name and its state (as the
//                       save names it)
//   strawberry play X   shows the event-level popup (a frame, for its buttons to set up) and
//   presses
//                       the button of stage X (A to E), which starts the stage when it has not been
//                       won yet
void AddStrawberryCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out);
