#pragma once

#include "puzzle/PLevelEffectsInstant.h"

// The level's effects as the pooled effect objects that the player sees: score labels, match and
// obstacle effects, debris, killed zombies flying off and arrows.
class PLevelEffectsPooled : public PLevelEffectsInstant {
 public:
  static constexpr const char* kBonusConvertPath = "Prefabs/Fx/Bonus/Fx BonusBlock Show";
  static constexpr const char* kZombieShotPath = "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0";

  void Score(PBlockSlot& cell, int nValue) override;
  void Effect(std::string_view strPath, PBlockSlot& cell) override;
  void Debris(std::string_view strPath, PBlockSlot& cell, float fDeleteTime) override;
  void ZombieDebris(PBlockItem& zombie) override;
  bool Arrow(PBlockSlot& from, PBlockSlot& target) override;
  platform::GameObject* BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) override;
  void SweepBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, PFXLand onLand) override;
  void ChangeBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, int nMapType) override;
  void CancelAll() override;
  platform::GameObject* Explosion(std::string_view strPath, PBlockSlot& cell) override;
  void ZombieShot(PBlockSlot& from, PBlockSlot& target, const ZombieShotKind& kind,
                  PFXLand onLand) override;
  void ZombieConvert(PBlockSlot& cell, PMapData::E_TYPE eZombie) override;
};
