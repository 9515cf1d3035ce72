/*
 * Runs the battle zone popup: each showing rebuilds the result list and the two figures from the
 * pool, and hiding gives them back. Payments go through PBattleZoneManager, whose answer decides
 * between the not-enough notice and hiding the fight button. While the popup is open, FixedUpdate
 * polls the manager for the time text, the result count and the battle's end. m_nNodeCount holds
 * the count last drawn, so a difference triggers a rebuild.
 */
#include "meta/ui/PUIPopupBattleZone.h"

#include <string>

#include "framework/GPoolManager.h"
#include "meta/PBattleZoneManager.h"
#include "meta/ui/PUIBattleZoneDefeat.h"
#include "meta/ui/PUIBattleZoneWin.h"
#include "meta/ui/PUIPopupNotEnoughClover.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/GameRandom.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_PAY = PBattleZoneManager::E_PAY;

std::string PriceText(int clovers) {
  return "-" + std::to_string(clovers);
}

void Place(platform::GameObject& instance) {
  instance.transform().SetLocalPosition(platform::Vec3{});
  instance.transform().SetLocalScale(platform::Vec3::One());
  instance.SetActive(true);
}

}  // namespace

PUIPopupBattleZone::PUIPopupBattleZone() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnFight", [this] { OnFight(); });
  RegisterMessage("OnActivity", [this] { OnActivity(); });
}

void PUIPopupBattleZone::OnEnable() {
  PUIPopup::OnEnable();
  const PBattleZoneManager& zone = PBattleZoneManager::Inst();
  if (tmBtnFight) {
    tmBtnFight->SetActive(!zone.IsPlay());
  }
  if (activity) {
    // With no battle running the bar stands at its maximum rather than at the manager's value.
    activity->SetValue(zone.IsPlay() ? zone.activity() : PBattleZoneManager::kMaxActivity);
  }
  MakeNode();
  MakePet();
  MakeZombie();
  if (cloverForBattle) {
    cloverForBattle->SetText(PriceText(PConfig::BATTLEZONE_START_BY_CLOVER));
  }
  if (cloverForActivity) {
    cloverForActivity->SetText(PriceText(PConfig::BATTLEZONE_ACITIVTY_INC_BY_CLOVER));
  }
  ++m_nViewCounter;
  // The counter was just raised, so showings 1 to 3 keep the panel and the fourth hides it.
  if (Infomation && m_nViewCounter > kInfoViews) {
    Infomation->SetActive(false);
  }
}

void PUIPopupBattleZone::OnDisable() {
  PUIPopup::OnDisable();
  CleanPets();
  CleanNode();
  PBattleZoneManager::Inst().HideNew();
}

void PUIPopupBattleZone::FixedUpdate() {
  const PBattleZoneManager& zone = PBattleZoneManager::Inst();
  const std::string left = zone.GetRemainBattleTime();
  // The label is written just when its text differs, not on every fixed step.
  if (lbBattleTime && lbBattleTime->text() != left) {
    lbBattleTime->SetText(left);
  }
  // Also after the battle: the step that ends a battle late draws its last results.
  if (zone.GetStatusCount() != m_nNodeCount) {
    MakeNode();
  }
  // Brings the button back when a battle ends while the popup stays open.
  if (!zone.IsPlay() && tmBtnFight && !tmBtnFight->activeSelf()) {
    tmBtnFight->SetActive(true);
  }
}

void PUIPopupBattleZone::OnFight() {
  const E_PAY paid = PBattleZoneManager::Inst().Fight();
  if (paid == E_PAY::NotEnough) {
    PUIPopupNotEnoughClover::Open();
  } else if (paid == E_PAY::Paid && tmBtnFight) {
    tmBtnFight->SetActive(false);
  }
}

void PUIPopupBattleZone::OnActivity() {
  if (PBattleZoneManager::Inst().RaiseActivity() == E_PAY::NotEnough) {
    PUIPopupNotEnoughClover::Open();
  }
}

void PUIPopupBattleZone::MakeNode() {
  CleanNode();
  const PBattleZoneManager& zone = PBattleZoneManager::Inst();
  // Stored before the nodes are made, so a node that cannot be made is not retried on every fixed
  // step.
  m_nNodeCount = zone.GetStatusCount();
  // With 3 results the order is 2, 1, 0, which puts the highest sequence first in the grid.
  for (int seq = m_nNodeCount - 1; seq >= 0; --seq) {
    if (const PBattleZoneStatus* status = zone.GetStatus(seq)) {
      AddNode(seq, *status);
    }
  }
  if (grid) {
    grid->Reposition();
  }
  if (scroll) {
    scroll->Clamp();
  }
}

bool PUIPopupBattleZone::AddNode(int seq, const PBattleZoneStatus& status) {
  // Running this callback returns every listed node to the pool, the calling one included, so a
  // node must not count on its state afterwards. The test covers a popup that is gone by then.
  const auto rebuild = [popup = platform::Ref<PUIPopupBattleZone>(*this)] {
    if (popup) {
      popup->MakeNode();
    }
  };
  platform::GameObject* node =
      CreateNode(kNodePath + std::string(status.isWin() ? "(Win)" : "(Defeat)"));
  if (node == nullptr) {
    return false;
  }
  if (auto* win = node->GetComponent<PUIBattleZoneWin>()) {
    win->Init(seq, status, rebuild);
    listNode.emplace_back(*win);
  } else if (auto* defeat = node->GetComponent<PUIBattleZoneDefeat>()) {
    defeat->Init(seq, status, rebuild);
    listNode.emplace_back(*defeat);
  }
  return true;
}

platform::GameObject* PUIPopupBattleZone::CreateNode(std::string_view path) {
  platform::GameObject* node = grid ? GPoolManager::Inst().Add(path, &grid->gameObject()) : nullptr;
  if (node == nullptr) {
    platform::DebugLog::Error("PUIPopupBattleZone:CreateNode name=" + std::string(path));
    return nullptr;
  }
  Place(*node);
  return node;
}

void PUIPopupBattleZone::CleanNode() {
  // Win nodes get Term before they go back to the pool; the list is emptied at the end so that no
  // reference to a pooled node is kept.
  for (platform::Ref<PUIBattleZoneNode>& node : listNode) {
    if (!node) {
      continue;
    }
    if (auto* win = dynamic_cast<PUIBattleZoneWin*>(node.get())) {
      win->Term();
    }
    GPoolManager::Inst().Delete(node->gameObject());
  }
  listNode.clear();
}

platform::GameObject* PUIPopupBattleZone::MakeChar(std::string_view path, std::string_view holder) {
  platform::GameObject* parent = gameObject().Find(holder);
  platform::GameObject* figure =
      parent != nullptr ? GPoolManager::Inst().Add(path, parent) : nullptr;
  if (figure == nullptr) {
    platform::DebugLog::Error("PUIPopupBattleZone:MakeChar name=" + std::string(path));
    return nullptr;
  }
  Place(*figure);
  return figure;
}

void PUIPopupBattleZone::MakePet() {
  // Both ends count, so the prefab is one of Pet-1 to Pet-6.
  const int kind = platform::GameRandom().RangeInclusive(1, kPetKinds);
  m_goPet = MakeChar(kPetPath + std::to_string(kind), kPetHolder);
}

void PUIPopupBattleZone::MakeZombie() {
  m_goZombie = MakeChar(kZombiePath, kZombieHolder);
}

void PUIPopupBattleZone::CleanPets() {
  for (platform::Ref<platform::GameObject>* figure : {&m_goPet, &m_goZombie}) {
    if (*figure) {
      GPoolManager::Inst().Delete(**figure);
    }
    // Reset in either case, so a repeated call has nothing to delete.
    figure->reset();
  }
}
