#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the reward mail box:
//   mail list        one JSON line: the last sequence number given and every waiting mail in
//                    arrival order (seq, source, item, count, lv; names as the save writes them)
//   mail get SEQ     collects the mail SEQ, as its row's button does
//   mail getall      collects every waiting mail, as the get-all button does
void AddMailCommands(ScriptRunner& runner, std::ostream& out);
