#pragma once

#include "apps/ScriptRunner.h"

// The runner's command for the progress store:
//   progress    one JSON line: nowStageIndex, playStageIndex, the best grade of every graded stage
//               by stage id, the number of three-star stages, and the current, open and cleared
//               worlds
void AddProgressCommands(ScriptRunner& runner, std::ostream& out);
