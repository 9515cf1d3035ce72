#pragma once

#include "apps/ScriptRunner.h"

// The runner's command for the dated events:
//   events   one JSON line: the edition, every event with its kind, window, whether it is live,
//            its goal, its counter and whether its reward was taken or is due; the infinite-heart
//            window, its days and whether today is one; the five strawberry stages with their
//            level names and states
void AddEventCommands(ScriptRunner& runner, std::ostream& out);
