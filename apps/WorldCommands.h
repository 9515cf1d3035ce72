#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"

namespace platform {
class HeadlessBackend;
}

// The runner's commands for the pet world shown on the map:
//   world                    one JSON line: the world's id, its counters and its flags
//   world pets               one JSON line: every pet's id, HP, level, exp, state, battle flag
//                            and care time
//   world zombies            one JSON line: every zombie's id, HP, level, state and battle flag
//   world meet PET ZOMBIE    puts the zombie where the pet stands, so that the two fight
//   world press PET BUTTON   taps a button of the pet's list entry as a finger would: rescue,
//                            attack, speed or levelup (the usable look, else the unusable one)
void AddWorldCommands(ScriptRunner& runner, platform::HeadlessBackend& backend, std::ostream& out);
