#pragma once

#include <string>
#include <string_view>

#include "puzzle/PFXLanding.h"
#include "puzzle/PMapData.h"

namespace platform {
class GameObject;
}

class PBlockItem;
class PBlockSlot;

// The effects that hits, matches and removals launch on the board. The level calls them through
// this interface; the pooled effect objects implement it, and PLevelEffectsInstant stands in for
// them by acting at once, as effects of zero length would.
class PLevelEffects {
 public:
  virtual ~PLevelEffects() = default;

  // A floating score label with the points over the cell; 0 shows nothing.
  virtual void Score(PBlockSlot& cell, int nValue) = 0;
  // An animation effect played at the cell that acts on nothing.
  virtual void Effect(std::string_view strPath, PBlockSlot& cell) = 0;
  // Debris thrown from the cell, gone after fDeleteTime seconds.
  virtual void Debris(std::string_view strPath, PBlockSlot& cell, float fDeleteTime) = 0;
  // A killed zombie's block, already out of its cell and reset, flies off as debris and then goes
  // back to the pool.
  virtual void ZombieDebris(PBlockItem& zombie) = 0;
  // An arrow from the cell to the target cell, which the level already counts as a target of an
  // arrow in flight; true when it started. On landing it reports the cell back to the level
  // (RemoveArrowPet) and hits the target's block.
  virtual bool Arrow(PBlockSlot& from, PBlockSlot& target) = 0;
  // A move left over at the win turns the cell's pet into the special of the cell type, keeping
  // its colour, and adds its bonus points to the score. The effect shown while it turns, none when
  // it has turned at once; the cell waits for it.
  virtual platform::GameObject* BonusConvert(PBlockSlot& cell, PMapData::E_TYPE eType) = 0;
  // A unicorn's bolt from the cell to the target, which waits for it from the launch until it
  // lands, exactly once. The first bolt of a routine is an animation effect, every later one a
  // beam. A sweep's bolt does onLand to the target when it lands.
  virtual void SweepBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, PFXLand onLand) = 0;
  // A conversion's bolt changes the target's block into the cell type, keeping its colour.
  virtual void ChangeBolt(PBlockSlot& from, PBlockSlot& target, bool IsFirst, int nMapType) = 0;
  // Ends every effect in flight without acting (a restart or the end of the level).
  virtual void CancelAll() = 0;

  // --- The board turn ---
  // Unless overridden these act at once, as effects of zero length would.
  // An explosion played at the cell; the effect while it is shown, none when it is over at once.
  virtual platform::GameObject* Explosion(std::string_view strPath, PBlockSlot& cell);
  // A zombie's shot of the attack kind from its cell to the target, which waits for it from the
  // launch until it lands, exactly once; a flying bullet's template and arrival trigger, or none
  // for the freezing beam. onLand is what the shot does to the target when it lands.
  struct ZombieShotKind {
    int nAttack = 0;
    std::string strTrigger;
    std::string strBullet;
  };
  virtual void ZombieShot(PBlockSlot& from, PBlockSlot& target, const ZombieShotKind& kind,
                          PFXLand onLand);
  // An infected pet turns into a zombie of the cell type; the cell waits until it has turned.
  virtual void ZombieConvert(PBlockSlot& cell, PMapData::E_TYPE eZombie);
};
