/*
 * Starts a battle when an entering trigger area yields a PState, leaving the checks on type,
 * infection and running battles to PBattle::StartBattle.
 */
#include "worldmap/AttackRange.h"

#include "platform/TriggerArea2D.h"
#include "worldmap/PBattle.h"
#include "worldmap/PState.h"
#include "worldmap/ZombieState.h"

void AttackRange::OnTriggerEnter2D(platform::TriggerArea2D& other) {
  PState* pet = PState::Of(other.gameObject());
  ZombieState* zombie = ZombieState::Of(gameObject());
  if (pet != nullptr && zombie != nullptr) {
    PBattle::StartBattle(*zombie, *pet);
  }
}
