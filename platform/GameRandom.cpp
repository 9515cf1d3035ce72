/*
 * Gives game code one shared random source, redirected by an override pointer; with no override it
 * is a process-wide source made on first use. Scoped overrides put back what they found, so they
 * must end in reverse order.
 */
#include "platform/GameRandom.h"

namespace platform {
namespace {

RandomSource*& Override() {
  static RandomSource* source = nullptr;
  return source;
}

}  // namespace

RandomSource& GameRandom() {
  if (Override() != nullptr) {
    return *Override();
  }
  static RandomSource processWide;
  return processWide;
}

void SetGameRandom(RandomSource* source) {
  Override() = source;
}

ScopedGameRandom::ScopedGameRandom(RandomSource& source) : m_previous(Override()) {
  Override() = &source;
}

ScopedGameRandom::~ScopedGameRandom() {
  Override() = m_previous;
}

}  // namespace platform
