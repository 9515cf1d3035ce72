#pragma once

#include "puzzle/PLevelEffects.h"

// The level's effects without pictures: each acts on the board at once, the way an effect of zero
// length would, so a level plays through before the pooled effect objects are plugged in.
class PLevelEffectsInstant : public PLevelEffects {
 public:
  void Score(PBlockSlot& cell, int nValue) override;
  void Effect(std::string_view strPath, PBlockSlot& cell) override;
  void Debris(std::string_view strPath, PBlockSlot& cell, float fDeleteTime) override;
  void ZombieDebris(PBlockItem& zombie) override;
  bool Arrow(PBlockSlot& from, PBlockSlot& target) override;
  platform::GameObject* BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) override;
  void SweepBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, PFXLand onLand) override;
  void ChangeBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, int nMapType) override;
  void CancelAll() override;

 protected:
  // What an arrow does when it reaches its target: reports the cell back to the level, then hits
  // the block standing there.
  static void LandArrow(PBlockSlot& target);
};
