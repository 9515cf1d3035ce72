/*
 * Sets the zombie's animation triggers and fills its health bar; a part that is not set is
 * skipped.
 */
#include "puzzle/PRandomSkillZombie.h"

void PRandomSkillZombie::Play(ANI eAni) {
  if (animator) {
    animator->SetTrigger(aniName[static_cast<std::size_t>(eAni)]);
  }
}

void PRandomSkillZombie::ShowHP(int nHP, int nMaxHP) {
  if (progHP) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    progHP->SetValue(nMaxHP > 0 ? static_cast<float>(nHP) / static_cast<float>(nMaxHP) : 0.0f);
  }
}
