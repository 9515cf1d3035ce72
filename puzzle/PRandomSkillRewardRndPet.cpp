/*
 * Passes the reward effect's change event on to the battle's OnRewardEvent.
 */
#include "puzzle/PRandomSkillRewardRndPet.h"

#include "puzzle/PRandomSkillManager.h"

PRandomSkillRewardRndPet::PRandomSkillRewardRndPet() {
  RegisterMessage(kChangeEvent, [] { PRandomSkillManager::Inst().OnRewardEvent(); });
}
