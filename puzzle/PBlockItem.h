#pragma once

#include <cstdint>
#include <string_view>

#include "framework/GCryptValue.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TouchReceiver.h"
#include "platform/Vector.h"
#include "puzzle/PBlockRules.h"
#include "puzzle/PBoardTypes.h"
#include "puzzle/PMapData.h"
#include "puzzle/PPooledOverlay.h"

class PBlockSlot;
class PBlockChangeProgress;
class PBlockTimeBomb;
class PBlockItemHP;
class PBlockItemDamage;
class PBlockItemDebris;
class PObstacleBox;

// A block on the board: a pet, a special pet, a pet with a role, a zombie or an obstacle. Its
// kind, colour, special kind and role come from its object template; its rules from the cell type
// it was created as. It moves itself towards its target every frame while its movement is on.
class PBlockItem : public platform::Component, public platform::TouchReceiver {
 public:
  enum class E_TYPE : std::int32_t { Normal = 0, Monser = 1, Special = 2, Total = 3 };
  enum class E_SPECIAL : std::int32_t {
    Normal = 0,
    Horz = 1,
    Vert = 2,
    Bomb = 3,
    Unicorn = 4,
    XCross = 5,
    Total = 6
  };
  enum class E_PET : std::int32_t {
    Bubble = 0,
    Arrow = 1,
    Shield = 2,
    Overlap = 3,
    Random = 4,
    Virus = 5,
    VirusBottle = 6,
    Vaccine = 7,
    SeedBottle = 8,
    Seed = 9,
    Total = 10,
    Candy = 11
  };
  enum class E_ATTACK : std::int32_t { Ice = 0, Change = 1, Heal = 2, Total = 3 };
  enum class E_MOTION : std::int32_t {
    Twinkle = 0,
    Arrived = 1,
    Hint = 2,
    HintStop = 3,
    Match = 4,
    OverlapCountDown = 5,
    RandomCountDown = 6,
    ZombieDie = 7,
    ZombieDamage = 8,
    ZombieIceMaking = 9,
    Total = 10,
    FillWater = 11
  };

  // The animator trigger of a motion; empty for Total.
  static std::string_view MotionTrigger(E_MOTION eMotion);

  // Template data.
  E_TYPE type = E_TYPE::Total;
  std::int32_t value = 0;  // colour 1..6, 0 none; a zombie's E_ATTACK
  E_SPECIAL special = E_SPECIAL::Total;
  E_PET pet = E_PET::Total;
  platform::Ref<platform::Sprite> uiSpriteIcon;
  platform::Ref<platform::Sprite> uiSpriteEye;
  platform::Ref<PBlockItemHP> blockItemHP;
  platform::Ref<PBlockItemDamage> blockItemDamage;
  platform::Ref<platform::Label> uiLabelCount;
  platform::Ref<platform::GameObject> goOverlapMark;

  // Play state.
  std::int32_t turnTotal = 0;
  std::int32_t attackRate = 0;
  std::int32_t movingRate = 0;
  std::int32_t specialValue = 0;
  float speed = 0;
  bool warp = false;
  bool enableSpecialDelete = true;
  bool aniMatch = false;
  bool swiching = false;
  bool fillWater = false;
  bool moveState = false;  // moved and has not yet played its arrival
  platform::Ref<PBlockChangeProgress> changeProgress;
  platform::Ref<PBlockTimeBomb> timeBomb;

  // A block of the cell type in the slot at local position vPos, from the object pool; none
  // without a slot or for a type without a block. A colour of 0 is drawn from the level's
  // colours.
  static PBlockItem* Create(PBlockSlot* slot, PMapData::E_TYPE eType, platform::Vec3 vPos,
                            int nValue);

  // Prepares the block for its return to the pool.
  void Reset();
  // The block's own reaction to a hit; true when the block is to go.
  bool Delete(bool IsNear);
  void ResetMovingSpeed();
  // Starts moving to a position given in the space of the slot panel (a slot's local position).
  void targetPos(platform::Vec3 vPos);
  platform::Vec3 target() const { return m_vTargetPos; }
  // Starts moving to the cell it was carried to (a conveyor, a zombie's move): no warp on the way.
  void MoveTo(const PBlockSlot& cell);
  // The block's part of a board turn: an infection advances, and a zombie on its period moves to
  // a neighbour's cell or shoots. True when a zombie's turn was a move.
  bool ProcessTurn(PSlotList& listCheck);
  // Moves the block and its grill under the parent, both at local position 0.
  void ChangeParent(platform::GameObject& parent);
  // Another colour of the level's, drawn uniformly; none other: the colour stays.
  void ChangeRandomItem();

  int hp() const { return m_cvHP.value(); }
  void hp(int nHP);
  int maxHP() const { return m_cvMaxHP.value(); }
  void maxHP(int nMaxHP);
  int overlapCount() const { return m_cvOverlapCount.value(); }
  void overlapCount(int nCount);
  int randomCount() const { return m_cvRandomCount.value(); }
  void randomCount(int nCount);
  int turnCount() const { return m_cvTurnCount.value(); }
  void turnCount(int nCount) { m_cvTurnCount.value(nCount); }

  PMapData::E_TYPE mapType() const { return m_eMapType; }
  PBlockSlot* slot() const { return m_slot.get(); }
  void slot(PBlockSlot* pSlot) { m_slot = pSlot; }

  bool grill() const { return m_grill.on(); }
  void grill(bool IsOn);
  void motion(E_MOTION eMotion);

  bool isBox() const { return PBlockRules::IsBox(m_eMapType); }
  bool isIce() const { return m_eMapType == PMapData::E_TYPE::ICE; }
  bool isWaterBottle() const { return m_eMapType == PMapData::E_TYPE::WATER_BOTTLE; }
  bool isRandomBox() const { return m_eMapType == PMapData::E_TYPE::RANDOM_BOX; }
  bool isImmediately() const { return PBlockRules::IsImmediately(m_eMapType); }
  bool enableDropMoving() const;
  bool enableInputMoving() const;
  bool enableBoosterMoving() const;
  bool enableMatching() const { return m_IsMatching; }
  // Moving, or its debris is flying.
  bool isEnabled() const;
  // The per-frame movement is on.
  bool isMoving() const { return m_IsMoving; }

  platform::Animator* animator() const { return m_animator.get(); }
  PObstacleBox* obstacleBox() const;
  // The debris body, added (switched off) on first use.
  PBlockItemDebris& debrisBody();

  // Lowers the block's count in the spawn budget, once per creation: a collected seed or vaccine
  // lowers it when collected, and its return to the pool then does not lower it again.
  void ReleaseSpawnCount();

  void OnPress(bool pressed) override;
  void OnDrag(platform::Vec2 delta) override;
  void OnClick() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Prepare(PBlockSlot& slot, PMapData::E_TYPE eType, platform::Vec3 vPos);
  void ApplyTypeSettings(PBlockSlot& slot);
  void SetTwoStep();
  void Move(float deltaTime);
  void RefreshFill();
  void ShowCount(int nCount);
  PBlockRules::State RuleState() const;

  PMapData::E_TYPE m_eMapType = PMapData::E_TYPE::NONE;
  bool m_IsMatching = PBlockRules::EnableMatching(PMapData::E_TYPE::NONE);  // of m_eMapType
  platform::Ref<PBlockSlot> m_slot;
  platform::Ref<platform::Animator> m_animator;
  platform::Ref<PBlockItemDebris> m_debris;
  PPooledOverlay m_grill;
  GCryptValue<std::int32_t> m_cvHP;
  GCryptValue<std::int32_t> m_cvMaxHP;
  GCryptValue<std::int32_t> m_cvOverlapCount;
  GCryptValue<std::int32_t> m_cvRandomCount;
  GCryptValue<std::int32_t> m_cvTurnCount;
  platform::Vec3 m_vTargetPos;
  float m_fLeftMoving = 0;
  bool m_IsMoving = false;
  bool m_IsSpawnCounted = false;
};
