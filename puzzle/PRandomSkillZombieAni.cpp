/*
 * Passes the zombie's appear event on to the battle's OnAppearDone.
 */
#include "puzzle/PRandomSkillZombieAni.h"

#include "puzzle/PRandomSkillManager.h"

PRandomSkillZombieAni::PRandomSkillZombieAni() {
  RegisterMessage(kAppearEvent, [] { PRandomSkillManager::Inst().OnAppearDone(); });
}
