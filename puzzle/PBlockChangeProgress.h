#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ProgressBar.h"

class PBlockItem;

// The infection of a pet hit by an infecting zombie's shot: a bar that fills by one tenth at every
// board turn; full, the pet turns into a zombie of a random kind.
class PBlockChangeProgress : public platform::Component {
 public:
  static constexpr const char* kPath = "Prefabs/Puzzle/Zombie/ChangingPet ProgressBar";
  static constexpr const char* kInfectedSound = "Sounds/Pet (Infected)";

  platform::Ref<platform::ProgressBar> uiProgressBar;
  platform::Ref<PBlockItem> item;

  // A bar from the pool on the pet at 0, in place of an infection it already has; none when the
  // template does not exist.
  static PBlockChangeProgress* Create(PBlockItem& item);

  int count() const { return m_nCount; }
  // Stored up to the full count and shown; at the full count the pet starts turning.
  void count(int nCount);

 private:
  int m_nCount = 0;
};
