/*
 * Passes the pet's strike event on to the battle's OnAttack.
 */
#include "puzzle/PRandomSkillPetAni.h"

#include "puzzle/PRandomSkillManager.h"

PRandomSkillPetAni::PRandomSkillPetAni() {
  RegisterMessage(kAttackEvent, [] { PRandomSkillManager::Inst().OnAttack(); });
}
