#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the player profile and the device services it uses:
//   profile                          one JSON line with every profile value and inventory count
//   ads ready|not-ready              whether a rewarded video is ready
//   ads finish|skip|fail             how the next shown video ends
//   notifications                    one JSON line with the scheduled and delivered notices
void AddProfileCommands(ScriptRunner& runner, platform::Engine& engine, std::ostream& out);
