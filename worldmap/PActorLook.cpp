/*
 * Looks up an actor's animator once and turns a look into animator parameters.
 */
#include "worldmap/PActorLook.h"

platform::Animator* PActorLook::Find(platform::GameObject& actor,
                                     platform::Ref<platform::Animator>& slot) {
  if (!slot) {
    slot = actor.GetComponentInChildren<platform::Animator>(true);
  }
  return slot.get();
}

void PActorLook::Play(platform::Animator& anim, Look look) {
  switch (look) {
    // Standing and walking share one flag that holds until changed, while attack and hit are
    // triggers.
    case Look::Stay:
    case Look::Walk:
      anim.SetBool("isWalk", look == Look::Walk);
      break;
    case Look::Attack:
      anim.SetTrigger("Trigger(Attack)");
      break;
    case Look::Hit:
      anim.SetTrigger("Trigger(Hit)");
      break;
  }
}
