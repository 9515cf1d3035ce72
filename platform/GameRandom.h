#pragma once

#include "platform/RandomSource.h"

namespace platform {

// The random source that game code draws from: the running engine's, or a process-wide one when no
// engine runs (tools, plain unit tests).
RandomSource& GameRandom();

// Points GameRandom at the given source (nullptr restores the process-wide one). The engine calls
// it.
void SetGameRandom(RandomSource* source);

// For its lifetime GameRandom is the given source, then the one before it again: a feature's
// bookkeeping (the masking of the protected values it reads) draws from a source of its own, so
// that polling it never shifts the play's draws.
class ScopedGameRandom {
 public:
  explicit ScopedGameRandom(RandomSource& source);
  ~ScopedGameRandom();
  ScopedGameRandom(const ScopedGameRandom&) = delete;
  ScopedGameRandom& operator=(const ScopedGameRandom&) = delete;

 private:
  RandomSource* m_previous;
};

}  // namespace platform
