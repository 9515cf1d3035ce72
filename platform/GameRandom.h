#pragma once

#include "platform/RandomSource.h"

namespace platform {

// The random source that game code draws from: the running engine's, or a process-wide one when no
// engine runs (tools, plain unit tests).
RandomSource& GameRandom();

// Points GameRandom at the given source (nullptr restores the process-wide one). The engine calls
// it.
void SetGameRandom(RandomSource* source);

}  // namespace platform
