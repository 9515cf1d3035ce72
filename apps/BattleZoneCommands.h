#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the battle zone:
//   battlezone status        one JSON line: whether a battle runs, the time left, the activity,
//                            the invitation count, the events still due and every waiting result
//                            oldest first (seq, win, new, message, item, count)
//   battlezone fight         the fight button: pays and starts a battle (refused while one runs)
//   battlezone activity      the activity button: pays and raises the activity by one
//   battlezone collect SEQ   the win's button: mails the reward of the result at SEQ
//   battlezone dismiss SEQ   the defeat's button: removes the result at SEQ
//   battlezone seen          closing the screen: every result counts as seen
void AddBattleZoneCommands(ScriptRunner& runner, std::ostream& out);
