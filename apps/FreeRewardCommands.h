#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"

// The runner's commands for the free-reward ladder:
//   freereward status  one JSON line: the steps taken, the next step and its prize, whether it is
//                      ready and the whole seconds left while it is not
//   freereward claim   asks for a rewarded video as the map's button does when ready; the video's
//                      end (ads finish|skip|fail) decides whether the step is paid
void AddFreeRewardCommands(ScriptRunner& runner, std::ostream& out);
