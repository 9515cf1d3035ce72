#pragma once

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The looks that pets and zombies share on their animators: standing, walking, attacking and
// being hit. The animator is found among the actor's children on first need.
class PActorLook {
 public:
  enum class Look { Stay, Walk, Attack, Hit };

  PActorLook() = delete;

  // The actor's animator, kept in the slot; none when the actor has none.
  static platform::Animator* Find(platform::GameObject& actor,
                                  platform::Ref<platform::Animator>& slot);
  static void Play(platform::Animator& anim, Look look);
};
