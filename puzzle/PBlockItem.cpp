/*
 * Builds, moves and runs the blocks of the board. Create takes an object from the pool, Prepare
 * wipes its last life, ApplyTypeSettings adds what the cell type needs, and Reset clears it again
 * on the way back. In between, targetPos starts a movement that Update carries on each frame,
 * ProcessTurn plays the block's part of a board turn, and hits go to PBlockHit. Block and slot
 * refer to each other, and a moving block may still hang under its old cell until it arrives.
 */
#include "puzzle/PBlockItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/PConfig.h"
#include "framework/GPoolManager.h"
#include "framework/GSoundManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockChangeProgress.h"
#include "puzzle/PBlockHit.h"
#include "puzzle/PBlockItemDebris.h"
#include "puzzle/PBlockItemHP.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBlockTemplatePath.h"
#include "puzzle/PBlockTimeBomb.h"
#include "puzzle/PObstacleBox.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBoosterChoice.h"
#include "puzzle/PZombieShot.h"

namespace {

using E_MAP = PMapData::E_TYPE;

constexpr const char* kGrillPath = "Prefabs/Puzzle/Obstacles/Obstacle (Grill)";
constexpr const char* kLowHPVoice = "Sounds/Voice (haha)";
// A move shorter than this arrives at once: no zero vector is normalised.
constexpr float kArriveDistance = 1e-6f;
// Sideways tolerance of the "straight above its target" test of the fill.
constexpr float kStraightTolerance = 0.01f;
constexpr int kCountMin = 2;
constexpr int kCountMax = 8;

struct ZombieRates {
  int attack;
  int moving;
};
// Percentages in zombie order. The first kind shoots at 80 and never moves, the second shoots at
// 60 and moves at 30, the third does each at 30; the rest up to 100 is a turn without action.
constexpr std::array<ZombieRates, 3> kZombieRates = {{{80, 0}, {60, 30}, {30, 30}}};

// Clears the link as well, so a block reused later cannot reach a companion that now belongs to
// another one.
template <class T>
void ReturnToPool(platform::Ref<T>& companion) {
  if (T* instance = companion.get()) {
    GPoolManager::Inst().Delete(instance->gameObject());
  }
  companion.reset();
}

int ZombieIndex(E_MAP eType) {
  return static_cast<int>(eType) - static_cast<int>(E_MAP::ZOMBIE1);
}

bool IsZombie(E_MAP eType) {
  return eType == E_MAP::ZOMBIE1 || eType == E_MAP::ZOMBIE2 || eType == E_MAP::ZOMBIE3;
}

// The header arrays keep the length of the level file, so a missing entry reads as 0.
int HeaderValue(const std::vector<std::int32_t>& values, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size()
             ? values[static_cast<std::size_t>(index)]
             : 0;
}

}  // namespace

std::string_view PBlockItem::MotionTrigger(E_MOTION eMotion) {
  switch (eMotion) {
    case E_MOTION::Twinkle:
      return "Twinkle";
    case E_MOTION::Arrived:
      return "Arrived";
    case E_MOTION::Hint:
      return "Hint";
    case E_MOTION::HintStop:
      return "HintStop";
    case E_MOTION::Match:
      return "Match";
    case E_MOTION::OverlapCountDown:
      return "Overlap CountDown";
    case E_MOTION::RandomCountDown:
      return "Random CountDown";
    case E_MOTION::ZombieDie:
      return "Zombie-Die";
    case E_MOTION::ZombieDamage:
      return "Zombie-Damage";
    case E_MOTION::ZombieIceMaking:
      return "Zombie-IceMaking";
    case E_MOTION::FillWater:
      return "FillWater";
    case E_MOTION::Total:
      break;
  }
  return {};
}

void PBlockItem::Awake() {
  aniMatch = false;
  m_animator = gameObject().GetComponentInChildren<platform::Animator>(true);
}

PBlockItem* PBlockItem::Create(PBlockSlot* slot, PMapData::E_TYPE eType, platform::Vec3 vPos,
                               int nValue) {
  if (slot == nullptr) {
    return nullptr;
  }
  PBlockManager& board = PBlockManager::Inst();
  const PMapData& map = board.map();
  // The colour is drawn before the path is built, because the template depends on it. A level with
  // no colours still yields 1.
  if (nValue == 0) {
    nValue = platform::GameRandom().RangeInclusive(1, std::max(map.petCount, 1));
  }
  const std::string path = PBlockTemplatePath::Path(eType, nValue);
  if (path.empty()) {
    return nullptr;
  }
  if (PSpawnBudget::IsCounted(eType)) {
    board.AddSpecialPetCount(eType);
  }
  platform::GameObject* instance = GPoolManager::Inst().Add(path, &slot->gameObject());
  if (instance == nullptr) {
    platform::DebugLog::Error("PBlockItem: no template " + path);
    return nullptr;
  }
  auto* block = instance->GetComponent<PBlockItem>();
  if (block == nullptr) {
    block = &instance->AddComponent<PBlockItem>();
  }
  // Prepare must come first: it clears the strength, counts and rates that ApplyTypeSettings then
  // sets.
  block->Prepare(*slot, eType, vPos);
  block->ApplyTypeSettings(*slot);
  block->m_IsMoving = false;
  instance->SetActive(true);
  if (IsZombie(eType)) {
    const int kind = ZombieIndex(eType);
    // maxHP also fills hp, so the zombie starts at full strength. With 0 from the header it has no
    // strength, and ProcessTurn then never lets it act.
    block->maxHP(HeaderValue(map.header.zomebieHP, kind));
    block->turnTotal = HeaderValue(map.header.zombiePeriod, kind);
  }
  return block;
}

void PBlockItem::Prepare(PBlockSlot& slot, PMapData::E_TYPE eType, platform::Vec3 vPos) {
  // A pooled block keeps its template values; everything of its last life is cleared here.
  m_eMapType = eType;
  m_IsMatching = PBlockRules::EnableMatching(eType);
  transform().SetLocalPosition(vPos);
  // Released while m_slot still holds the old link; the new cell gets a grill only from
  // ApplyTypeSettings.
  m_grill.Release();
  m_slot = &slot;
  m_fLeftMoving = 0;
  speed = PConfig::ITEM_MOVING_SPEED;
  moveState = false;
  // Written straight to the stored values, since the setters have effects: hp(0) would play the
  // low-strength voice on a block with a bar. The maximum must go back to 0, because maxHP ignores
  // an unchanged value and a reused zombie of the same strength would otherwise stay at hp 0.
  m_cvTurnCount.value(0);
  m_cvMaxHP.value(0);
  m_cvHP.value(0);
  m_cvOverlapCount.value(0);
  m_cvRandomCount.value(0);
  enableSpecialDelete = true;
  fillWater = false;
  warp = false;
  swiching = false;
  aniMatch = false;
  specialValue = 0;
  attackRate = 0;
  movingRate = 0;
  turnTotal = 0;
  changeProgress.reset();
  timeBomb.reset();
  m_vTargetPos = {};
  // Arms ReleaseSpawnCount for this life of the block.
  m_IsSpawnCounted = true;
  slot.item(this);
  if (platform::Sprite* icon = uiSpriteIcon.get()) {
    icon->SetEnabled(true);
  }
}

void PBlockItem::ApplyTypeSettings(PBlockSlot& slot) {
  platform::RandomSource& random = platform::GameRandom();
  switch (m_eMapType) {
    case E_MAP::BOMB:
      // The upper bound is exclusive, so the draw is 0 or 1 and about half of these blocks get a
      // time bomb.
      if (random.Range(0, 2) == 1) {
        const BombTimerSetting& timer = PBlockManager::Inst().map().bombTimer;
        PBlockTimeBomb::Create(*this, timer.bombTimerMin, timer.bombTimerMax);
      }
      break;
    case E_MAP::WATER:
      slot.water(true);
      break;
    case E_MAP::BOARD_BOX:
    case E_MAP::BOARD:
    case E_MAP::BoardEmptyBlock:
    case E_MAP::BlockEmptyNormal:
      slot.board(true);
      break;
    case E_MAP::BOARD_2BOX:
      slot.board(true);
      SetTwoStep();
      break;
    case E_MAP::BOX2:
      SetTwoStep();
      break;
    case E_MAP::BOARD_GRILL:
      slot.board(true);
      grill(true);
      break;
    case E_MAP::GRILL:
      grill(true);
      break;
    case E_MAP::ZOMBIE1:
    case E_MAP::ZOMBIE2:
    case E_MAP::ZOMBIE3: {
      debrisBody().deleteTime = 2;
      const ZombieRates& rates = kZombieRates[static_cast<std::size_t>(ZombieIndex(m_eMapType))];
      attackRate = rates.attack;
      movingRate = rates.moving;
      break;
    }
    case E_MAP::SPET4:
      overlapCount(random.RangeInclusive(kCountMin, kCountMax));
      break;
    case E_MAP::SPET5:
      // Cleared so that ChangeRandomItem excludes no colour from the first draw.
      value = 0;
      randomCount(random.RangeInclusive(kCountMin, kCountMax));
      ChangeRandomItem();
      break;
    default:
      break;
  }
}

// One point of strength makes the first hit a loss of a step; PBlockHit::Damage then sets the
// picture back to step 0.
void PBlockItem::SetTwoStep() {
  maxHP(1);
  if (PObstacleBox* box = obstacleBox()) {
    box->step(1);
  }
}

// The counts go through their setters here so that the count mark is hidden too. The order against
// the slot matters to nobody but the grill, which is released outright when the block has no slot.
void PBlockItem::Reset() {
  m_IsMoving = false;
  aniMatch = false;
  grill(false);
  swiching = false;
  overlapCount(0);
  randomCount(0);
  ReleaseSpawnCount();
  ReturnToPool(changeProgress);
  ReturnToPool(timeBomb);
  if (platform::Sprite* icon = uiSpriteIcon.get()) {
    // A block taken off the board in mid-fall may still be shown partly filled.
    icon->type = platform::Sprite::Type::Simple;
  }
}

void PBlockItem::ReleaseSpawnCount() {
  if (m_IsSpawnCounted) {
    m_IsSpawnCounted = false;
    PBlockManager::Inst().RemoveSpecialPetCount(m_eMapType);
  }
}

void PBlockItem::ResetMovingSpeed() {
  speed = PConfig::ITEM_MOVING_SPEED;
  m_fLeftMoving = 0;
}

// Converts the position into the space of the current parent. With the parent cell at y 80 and a
// target cell at y 0, the block heads for y -80 under its old cell; on arrival it is hung under
// the new cell at 0, which is the same spot.
void PBlockItem::targetPos(platform::Vec3 vPos) {
  const platform::GameObject* parent = gameObject().parent();
  const platform::Vec3 base =
      parent != nullptr ? parent->transform().localPosition() : platform::Vec3{};
  m_vTargetPos = vPos - base;
  m_IsMoving = true;
  moveState = true;
  RefreshFill();
}

void PBlockItem::MoveTo(const PBlockSlot& cell) {
  // Cleared first, or Move would take the new cell for a warp exit and drop the block in from
  // above.
  warp = false;
  targetPos(cell.transform().localPosition());
}

// Pets have no strength and end after the infection step. A zombie acts when its counter reaches
// turnTotal: with a period of 3 it waits two turns and acts on the third, and with 0 or 1 it acts
// every turn.
bool PBlockItem::ProcessTurn(PSlotList& listCheck) {
  if (PBlockChangeProgress* infection = changeProgress.get()) {
    infection->count(infection->count() + 1);
  }
  if (hp() <= 0) {
    return false;
  }
  turnCount(turnCount() + 1);
  if (turnCount() < turnTotal) {
    return false;
  }
  turnCount(0);
  PBlockSlot* home = slot();
  if (type != E_TYPE::Monser || home == nullptr) {
    return false;
  }
  // One draw from 0 to 99 decides both. With a moving rate of 30 and an attack rate of 60, 0 to 29
  // moves, 30 to 89 shoots and 90 to 99 does nothing.
  const int draw = platform::GameRandom().RangeInclusive(0, 99);
  if (draw < movingRate) {
    PBlockManager::Inst().MovingRandomItem(*home, listCheck);
    return true;
  }
  if (draw < movingRate + attackRate) {
    PZombieShot::Fire(*this);
  }
  return false;
}

void PBlockItem::ChangeParent(platform::GameObject& parent) {
  gameObject().SetParent(&parent);
  transform().SetLocalPosition({});
  // The grill hangs beside the block and not under it, so it has to be moved separately.
  if (platform::GameObject* grillObject = m_grill.object()) {
    grillObject->SetParent(&parent);
    grillObject->transform().SetLocalPosition({});
  }
}

// With four colours and the current colour 2, the draw is among 1, 3 and 4. Icon and eye take the
// same sprite name, such as Pet3.
void PBlockItem::ChangeRandomItem() {
  const int petCount = PBlockManager::Inst().map().petCount;
  std::vector<int> colours;
  for (int colour = 1; colour <= petCount; ++colour) {
    if (colour != value) {
      colours.push_back(colour);
    }
  }
  if (colours.empty()) {
    return;
  }
  value = colours[static_cast<std::size_t>(
      platform::GameRandom().Range(0, static_cast<int>(colours.size())))];
  const std::string name = "Pet" + std::to_string(value);
  for (platform::Sprite* sprite : {uiSpriteIcon.get(), uiSpriteEye.get()}) {
    if (sprite != nullptr) {
      sprite->spriteName = name;
    }
  }
}

// Capped at the maximum, so the maximum must be set first. Blocks without a bar just store the
// value; otherwise the animator gets whole percent, for example 33 for 1 of 3, and the voice plays
// at a tenth or less, including 0.
void PBlockItem::hp(int nHP) {
  const int max = maxHP();
  const int stored = std::min(nHP, max);
  m_cvHP.value(stored);
  PBlockItemHP* bar = blockItemHP.get();
  if (bar == nullptr) {
    return;
  }
  const float ratio = max > 0 ? static_cast<float>(stored) / static_cast<float>(max) : 0.0f;
  bar->hp(ratio);
  if (platform::Animator* anim = m_animator.get()) {
    anim->SetInteger("HP", static_cast<int>(ratio * 100));
  }
  if (ratio <= 0.1f) {
    GSoundManager::Inst().Add(kLowHPVoice, false, nullptr, 0);
  }
}

void PBlockItem::maxHP(int nMaxHP) {
  // An unchanged maximum keeps the damage already taken; a new one refills the block.
  if (nMaxHP == maxHP()) {
    return;
  }
  m_cvMaxHP.value(nMaxHP);
  hp(nMaxHP);
}

void PBlockItem::overlapCount(int nCount) {
  m_cvOverlapCount.value(nCount);
  ShowCount(nCount);
}

void PBlockItem::randomCount(int nCount) {
  m_cvRandomCount.value(nCount);
  ShowCount(nCount);
}

// Both counts share one label and mark. At 1 or less the mark is hidden, as one more hit is what a
// plain block needs.
void PBlockItem::ShowCount(int nCount) {
  platform::GameObject* mark = goOverlapMark.get();
  if (nCount > 1) {
    if (platform::Label* label = uiLabelCount.get()) {
      label->SetNumber(nCount);
    }
  }
  if (mark != nullptr) {
    mark->SetActive(nCount > 1);
  }
}

// The grill is hung on the cell's object, so without a cell it can only be released.
void PBlockItem::grill(bool IsOn) {
  PBlockSlot* home = slot();
  if (home == nullptr) {
    m_grill.Release();
    return;
  }
  m_grill.Set(IsOn, kGrillPath, home->gameObject());
}

void PBlockItem::motion(E_MOTION eMotion) {
  platform::Animator* anim = m_animator.get();
  const std::string_view trigger = MotionTrigger(eMotion);
  if (anim == nullptr || trigger.empty()) {
    return;
  }
  anim->SetTrigger(trigger);
  if (eMotion == E_MOTION::Match) {
    // Set only when a trigger was really sent: a block without an animator does not report a
    // running match motion.
    aniMatch = true;
  }
}

PBlockRules::State PBlockItem::RuleState() const {
  return {grill(), hp(), type == E_TYPE::Monser};
}

bool PBlockItem::enableDropMoving() const {
  return PBlockRules::EnableDropMoving(m_eMapType, RuleState());
}

bool PBlockItem::enableInputMoving() const {
  return PBlockRules::EnableInputMoving(m_eMapType, RuleState());
}

bool PBlockItem::enableBoosterMoving() const {
  return PBlockRules::EnableBoosterMoving(m_eMapType, RuleState());
}

bool PBlockItem::isEnabled() const {
  const PBlockItemDebris* debris = m_debris.get();
  return m_IsMoving || (debris != nullptr && debris->isActiveAndEnabled());
}

PObstacleBox* PBlockItem::obstacleBox() const {
  return gameObject().GetComponentInChildren<PObstacleBox>(true);
}

PBlockItemDebris& PBlockItem::debrisBody() {
  if (PBlockItemDebris* debris = m_debris.get()) {
    return *debris;
  }
  auto& debris = gameObject().AddComponent<PBlockItemDebris>();
  // Switched off until needed, because isEnabled takes an active body for flying debris.
  debris.SetEnabled(false);
  m_debris = &debris;
  return debris;
}

void PBlockItem::Update() {
  if (m_IsMoving) {
    Move(platform::Engine::Current().time().deltaTime());
  }
}

void PBlockItem::Move(float deltaTime) {
  PBlockSlot* home = slot();
  // Runs once per warp: after the change of parent the condition no longer holds. A swap is left
  // out, so it slides across normally.
  if (!swiching && warp && home != nullptr && gameObject().parent() != &home->gameObject()) {
    // Leaving a warp entrance: the block reappears one cell above the exit and drops in.
    ChangeParent(home->gameObject());
    transform().SetLocalPosition({0, PConfig::BLOCK_HEIGHT, 0});
    m_vTargetPos = {};
  }
  // The part of the last step that went past the target is added here, so a fall through several
  // cells does not slow down at each one. With a step of 12 and 5 left to go, 7 carry over to the
  // next move.
  float step = deltaTime * speed + m_fLeftMoving;
  m_fLeftMoving = 0;
  const platform::Vec3 position = transform().localPosition();
  const platform::Vec3 toTarget = m_vTargetPos - position;
  const float distance = toTarget.Length();
  const bool IsArrived = distance < step || distance < kArriveDistance;
  if (IsArrived) {
    m_fLeftMoving = std::max(step - distance, 0.0f);
    transform().SetLocalPosition(m_vTargetPos);
  } else {
    // The distance is at least kArriveDistance here, so the division is defined.
    transform().SetLocalPosition(position + toTarget * (step / distance));
  }
  // The speed keeps growing over successive moves until ResetMovingSpeed or a new creation sets it
  // back.
  speed += deltaTime * PConfig::ITEM_MOVING_ACC;
  if (IsArrived) {
    // Switched off before the block is hung under its own cell at 0, which ends the movement
    // started by targetPos.
    m_IsMoving = false;
    if (home != nullptr) {
      ChangeParent(home->gameObject());
    }
  }
  RefreshFill();
}

// Shows part of the icon while the block is straight above its target, with the amount taken from
// the board. Sideways or upward movement shows it whole, and so does a block without such an
// offset.
void PBlockItem::RefreshFill() {
  platform::Sprite* icon = uiSpriteIcon.get();
  if (icon == nullptr) {
    return;
  }
  const platform::Vec3 fromTarget = transform().localPosition() - m_vTargetPos;
  const bool IsStraightAbove =
      std::fabs(fromTarget.x) < kStraightTolerance && fromTarget.y > kStraightTolerance;
  const float fill = IsStraightAbove ? PBlockManager::Inst().GetBlockFillAmount(*this) : 1.0f;
  if (fill >= 1) {
    icon->type = platform::Sprite::Type::Simple;
    icon->SetFillAmount(1);
    return;
  }
  icon->type = platform::Sprite::Type::Filled;
  icon->fillDirection = platform::Sprite::FillDirection::Vertical;
  icon->SetFillAmount(fill);
}

void PBlockItem::OnPress(bool pressed) {
  if (enableInputMoving() && PPlayManager::IsValid()) {
    PPlayManager::Inst().OnPressItem(*this, pressed);
  }
}

void PBlockItem::OnDrag(platform::Vec2 delta) {
  if (PPlayManager::IsValid()) {
    PPlayManager::Inst().OnDragItem(*this, delta);
  }
}

void PBlockItem::OnClick() {
  PUIManager* ui = PUIManager::Find();
  PUIPopupBoosterChoice* choice = ui != nullptr ? ui->shownBoosterChoice() : nullptr;
  // A click matters only while the booster choice is shown; it then picks this block's cell.
  if (enableBoosterMoving() && choice != nullptr) {
    choice->slotSelect(slot());
  }
}

bool PBlockItem::Delete(bool IsNear) {
  return PBlockHit::Delete(*this, IsNear);
}
