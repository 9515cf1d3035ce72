#pragma once

#include "apps/GameOptions.h"

// The game executable once its command line is read: the engine with the game's scenes, then the
// window until the game quits, or, in screenshot mode, frames drawn offscreen and the last one
// written as PNG. Returns the process exit status.
int RunWindowGame(const GameOptions& options);
