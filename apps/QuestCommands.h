#pragma once

#include <ostream>

#include "apps/ScriptRunner.h"

// The runner's command for the quests:
//   quest list   one line per quest of the current language's table, in table order: its id, type,
//                sub type, count/target and state (locked: above the player level, open,
//                complete: its reward waits, rewarded)
void AddQuestCommands(ScriptRunner& runner, std::ostream& out);
