#pragma once

#include "apps/ScriptRunner.h"

// The runner's commands for the currency shops, as their buttons on the map do it:
//   currency heart N       buys the heart shop's offer of N hearts (1, 3, 5 or 8)
//   currency star N        buys the clover shop's offer N (1 to 4)
//   currency berryvideo    plays the berry shop's video for a berry (script its end with ads)
//   currency exchange N    exchanges N chestnuts (6, 12, 20 or 40)
//   currency popups        one JSON line: which of the shops and their notices are showing
void AddCurrencyShopCommands(ScriptRunner& runner, std::ostream& out);
