#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the daily gift board:
//   dailygift status   opens the board as its HUD button does (the gift of the day is added
//                      when one is due and every gift's wait starts when first shown) and prints
//                      one JSON line: the day stamp, the count of the cycle and every slot in
//                      order (taken, row, item, count, clover price, whole seconds left)
//   dailygift take N   takes the gift of slot N into the mail box once its wait is over, as its
//                      free button does
//   dailygift buy N    ends the wait of slot N at once for the row's clovers, as its clover
//                      button does
void AddDailyGiftCommands(ScriptRunner& runner, std::ostream& out);
