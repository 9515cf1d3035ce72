/*
 * Runs pooled effects whose animation events decide when a hit reaches its cell. Create wraps the
 * cell and its callback in a PFXLanding, and Launch takes an instance from the pool and prepares
 * it. From then on the events registered in Awake either land the hit here or pass it to a beam or
 * bullet. Only one effect in such a chain carries the hit at a time, and disabling the effect that
 * holds it cancels it.
 */
#include "puzzle/PFXAnimation.h"

#include <utility>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PFXBullet.h"
#include "puzzle/PFXBulletEx.h"
#include "puzzle/PMapData.h"
#include "puzzle/PPlayManager.h"

namespace {

bool IsZombieType(PMapData::E_TYPE eType) {
  return eType == PMapData::E_TYPE::ZOMBIE1 || eType == PMapData::E_TYPE::ZOMBIE2 ||
         eType == PMapData::E_TYPE::ZOMBIE3;
}

}  // namespace

// Types not listed, Special_Cross among them, score 0, and AddBonusScore then leaves the score
// alone.
int PFXAnimation::BonusScore(int nValue) {
  switch (static_cast<PMapData::E_TYPE>(nValue)) {
    case PMapData::E_TYPE::Special_Horz:
    case PMapData::E_TYPE::Special_Vert:
      return 300;
    case PMapData::E_TYPE::Special_Bomb:
      return 500;
    case PMapData::E_TYPE::Special_Unicorn:
      return 80;
    default:
      return 0;
  }
}

void PFXAnimation::AddBonusScore(int nValue) {
  // A bonus conversion's points go to the score of the level in play.
  if (const int points = BonusScore(nValue); points > 0 && PPlayManager::IsValid()) {
    PPlayManager& play = PPlayManager::Inst();
    play.score(play.score() + points);
  }
}

PFXAnimation* PFXAnimation::Create(std::string_view path, platform::GameObject* parent,
                                   PBlockSlot* slot, int nValue, bool IsBonus, PFXLand onLand) {
  // Points are added before the launch, so they count even if the template is missing and the
  // result is null.
  if (IsBonus) {
    AddBonusScore(nValue);
  }
  return Launch(path, parent, PFXLanding(slot, std::move(onLand)), nValue);
}

PFXAnimation* PFXAnimation::Launch(std::string_view path, platform::GameObject* parent,
                                   PFXLanding landing, int nValue) {
  platform::GameObject* root = TakeRoot(path, parent);
  if (root == nullptr) {
    return nullptr;
  }
  PFXAnimation& effect = Find<PFXAnimation>(*root);
  // Everything is set up before the root is activated, so an event of the animation finds its hit
  // and value in place.
  effect.Prepare(*root, parent, std::move(landing), nValue);
  root->SetActive(true);
  return &effect;
}

void PFXAnimation::Prepare(platform::GameObject& root, platform::GameObject* parent,
                           PFXLanding landing, int nValue) {
  goRoot = &root;
  tmParent = parent;
  m_landing = std::move(landing);
  value = nValue;
}

void PFXAnimation::Awake() {
  const char* const events[] = {"OnEvent_1", "OnEvent_2", "OnEvent_3"};
  // The names array needs one entry per callback in cbEvents, since the loop is bounded by the
  // latter.
  for (std::size_t i = 0; i < cbEvents.size(); ++i) {
    // Handlers read the members when the event arrives, so callbacks and bullet settings assigned
    // after the launch still take effect.
    RegisterMessage(events[i], [this, i] { OnEvent(i); });
  }
  RegisterMessage("OnAnimationDestroy", [this] { ReturnToPool(); });
  RegisterMessage("OnAnimationZombieBullet", [this] { OnAnimationZombieBullet(); });
  RegisterMessage("OnAnimationUnicornBullet", [this] { FireBeam(kUnicornBeamPath); });
  RegisterMessage("OnAnimationUnicornBulletSpecial", [this] { FireBeam(kUnicornSpecialBeamPath); });
  RegisterMessage("OnAnimationUnicornDeleteBlock", [this] { OnAnimationUnicornDeleteBlock(); });
  RegisterMessage("OnAnimationUnicornChangeBlock", [this] { OnAnimationUnicornChangeBlock(); });
  RegisterMessage("OnAnimationZombieHit", [this] { m_landing.Land(value); });
}

// The instance will be reused from the pool, so leftovers here would leak into its next launch: an
// old bullet path, for example, would replace the default zombie beam.
void PFXAnimation::OnDisable() {
  m_landing.Cancel();
  cbEvents = {};
  aniTrigger.clear();
  bullet.clear();
}

void PFXAnimation::OnEvent(std::size_t index) {
  if (const std::function<void()> callback = cbEvents[index]) {
    callback();  // a copy: the callback may end this effect
  }
}

void PFXAnimation::FireBeam(std::string_view path) {
  // Moves the hit into the beam, which uses the same parent and value; this effect no longer owns
  // it.
  PFXBullet::Launch(path, tmParent.get(), TakeLanding(), value);
}

void PFXAnimation::OnAnimationZombieBullet() {
  if (bullet.empty()) {
    FireBeam(kZombieBeamPath);
    return;
  }
  PFXBulletEx::Launch(bullet, tmParent.get(), TakeLanding(), aniTrigger, value);
}

void PFXAnimation::OnAnimationUnicornDeleteBlock() {
  // The match effect shows only while the hit is still pending. It gets a null slot, so it is
  // purely visual and adds no second hit to the cell.
  if (PBlockSlot* slot = blockSlot(); slot != nullptr && m_landing.pending()) {
    Create(kMatchPath, &slot->gameObject(), nullptr, 0, false);
  }
  m_landing.Land(value);
}

void PFXAnimation::OnAnimationUnicornChangeBlock() {
  // A null slot means there is nothing left to convert.
  if (PBlockSlot* slot = m_landing.Lower()) {
    ChangeBlock(*slot, value);
  }
}

void PFXAnimation::ChangeBlock(PBlockSlot& slot, int nMapType) {
  PBlockItem* block = slot.item();
  if (block == nullptr) {
    return;
  }
  const auto eType = static_cast<PMapData::E_TYPE>(nMapType);
  // A zombie is a new block, so the old one goes back to the pool first to free the cell. Other
  // types convert the existing block and pass its value along, which keeps the colour.
  if (IsZombieType(eType)) {
    slot.DeleteItemPool();
    PBlockItem::Create(&slot, eType, {}, 0);
    return;
  }
  PBlockManager::Inst().ChangeItem(block, eType, block->value);
}
