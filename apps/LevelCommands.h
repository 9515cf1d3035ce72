#pragma once

#include <iosfwd>

class ScriptRunner;

namespace platform {
class HeadlessBackend;
}

// The headless runner's level commands: "play STAGE" and "play-event NAME" enter the "Level"
// scene ("play" through the progress store's stage to play), "swap X1 Y1 X2 Y2" drags a block
// towards its neighbour, "until-idle [MAX_FRAMES]" runs until the level waits for input again,
// "level-state" prints the level as one JSON line, "booster SLOT" taps a slot of the booster bar
// and "pick X Y" taps the block of a cell, as a booster's pick. The test aids "win" and "lose" end
// the level for end-to-end scripts (see LevelDriver).
void RegisterLevelCommands(ScriptRunner& runner, platform::HeadlessBackend& backend,
                           std::ostream& out);
