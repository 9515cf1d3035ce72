#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "puzzle/PFXEffect.h"
#include "puzzle/PFXLanding.h"

class PBlockSlot;

// An effect that plays an animation; its template's animation events drive it by name: its three
// callbacks, its return to the pool, the beams and bullets it fires at its cell, and the hits on
// the cell (a unicorn deleting or converting the block, a zombie shot landing).
class PFXAnimation : public PFXEffect {
 public:
  static constexpr const char* kMatchPath = "Prefabs/Fx/Block/Fx-PetMatching";
  static constexpr const char* kZombieBeamPath = "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-1";
  static constexpr const char* kUnicornBoltPath = "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-0";
  static constexpr const char* kUnicornBeamPath = "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-1";
  static constexpr const char* kUnicornSpecialBoltPath =
      "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-0";
  static constexpr const char* kUnicornSpecialBeamPath =
      "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-1";

  std::array<std::function<void()>, 3> cbEvents;
  std::string aniTrigger;  // set on a flying bullet when it arrives
  std::string bullet;      // a flying bullet's template; empty: the default beam
  platform::Ref<platform::GameObject> tmParent;
  std::int32_t value = 0;  // an attacking zombie's kind, or the cell type a unicorn converts into

  // The effect of the template under the parent, shown. With a cell, the effect is a hit on its
  // way there (the cell waits for it) and onLand is what its landing does to the board. With the
  // bonus flag a special cell type as value first adds its bonus points to the score. None when
  // the template does not exist.
  static PFXAnimation* Create(std::string_view path, platform::GameObject* parent, PBlockSlot* slot,
                              int nValue, bool IsBonus, PFXLand onLand = {});
  // The same, carrying a hit that is already on its way.
  static PFXAnimation* Launch(std::string_view path, platform::GameObject* parent,
                              PFXLanding landing, int nValue);
  // A unicorn conversion's hit: the cell's block becomes the cell type, keeping its colour; a
  // zombie type replaces the block. An empty cell stays empty.
  static void ChangeBlock(PBlockSlot& slot, int nMapType);
  // The points a bonus conversion into the cell type adds.
  static int BonusScore(int nValue);
  // Adds those points to the level's score.
  static void AddBonusScore(int nValue);

  // Sets the effect up in the pooled instance root, under the parent, with its hit and value.
  void Prepare(platform::GameObject& root, platform::GameObject* parent, PFXLanding landing,
               int nValue);

  PBlockSlot* blockSlot() const { return m_landing.slot(); }
  // Hands the hit on to the next effect of the chain.
  PFXLanding TakeLanding() { return std::move(m_landing); }

 protected:
  void Awake() override;
  // An effect that is no longer shown cannot land: its hit is cancelled, and what the last
  // launcher gave it (bullet, trigger, callbacks) is forgotten.
  void OnDisable() override;

 private:
  void OnEvent(std::size_t index);
  void FireBeam(std::string_view path);
  void OnAnimationZombieBullet();
  void OnAnimationUnicornDeleteBlock();
  void OnAnimationUnicornChangeBlock();

  PFXLanding m_landing;
};
