#include "puzzle/PLevelHudLink.h"

#include "platform/Engine.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupMission.h"
#include "puzzle/PUIPopupOutOfMoves.h"

namespace {

const PMapData& Level() {
  return PBlockManager::Inst().map();
}

template <class T>
T AtPlace(const std::vector<T>& values, int place, T none) {
  return place >= 0 && place < static_cast<int>(values.size())
             ? values[static_cast<std::size_t>(place)]
             : none;
}

}  // namespace

void PLevelHudLink::Connect() {
  PUIManager& ui = PUIManager::Inst();
  ui.SetLevel(*this, *this, *this);
  ui.Init();
  HookPopups();
  HookEndPopups();
}

void PLevelHudLink::HookPopups() {
  PPlayManager::Hooks& hooks = PPlayManager::Inst().hooks;
  hooks.openMissionPopup = [] {
    if (PUIPopupMission* popup = PUIManager::Inst().uiPopupMission()) {
      popup->Create();
    }
  };
  hooks.missionPopupShown = [] {
    PUIPopupMission* popup = PUIManager::Inst().uiPopupMission();
    return popup != nullptr && popup->gameObject().activeInHierarchy();
  };
  hooks.showNoMoreMatch = [](bool IsShow) {
    if (platform::GameObject* notice = PUIManager::Inst().popupNoMoreMatch()) {
      notice->SetActive(IsShow);
    }
  };
  hooks.offerInGameReward = [] {
    if (PUIPopupInGameRewards* popup = PUIManager::Inst().uiPopupInGameRewards()) {
      popup->gameObject().SetActive(true);
    }
  };
  hooks.onReset = [] {
    if (PHudMission* mission = PUIManager::Inst().hudMission()) {
      mission->Init();
    }
  };
}

void PLevelHudLink::HookEndPopups() {
  using E_END_POPUP = PPlayManager::E_END_POPUP;
  PPlayManager::Hooks& hooks = PPlayManager::Inst().hooks;
  hooks.showEndPopup = [](E_END_POPUP ePopup) {
    PUIManager& ui = PUIManager::Inst();
    switch (ePopup) {
      case E_END_POPUP::Bonus:
        if (PUIPopupBonus* bonus = ui.uiPopupBonus()) {
          bonus->gameObject().SetActive(true);
        }
        break;
      case E_END_POPUP::OutOfMoves:
        if (PUIPopupOutOfMoves* offer = ui.uiPopupOutOfMoves()) {
          offer->Open();
        }
        break;
      case E_END_POPUP::Fail:
        if (PUIPopupLevelFail* fail = ui.uiPopupLevelFail()) {
          fail->Show();
        }
        break;
    }
  };
  hooks.endPopupShown = [](E_END_POPUP ePopup) {
    PUIManager& ui = PUIManager::Inst();
    const platform::Component* popup = nullptr;
    switch (ePopup) {
      case E_END_POPUP::Bonus:
        popup = ui.uiPopupBonus();
        break;
      case E_END_POPUP::OutOfMoves:
        popup = ui.uiPopupOutOfMoves();
        break;
      case E_END_POPUP::Fail:
        popup = ui.uiPopupLevelFail();
        break;
    }
    return popup != nullptr && popup->gameObject().activeInHierarchy();
  };
  hooks.showClear = [](int level, int score, int grade) {
    if (PUIPopupLevelClear* clear = PUIManager::Inst().uiPopupLevelClear()) {
      clear->Init(level, score, grade);
    }
  };
}

int PLevelHudLink::score() const {
  return PPlayManager::Inst().score();
}
int PLevelHudLink::moveLimit() const {
  return PPlayManager::Inst().moveLimit();
}
int PLevelHudLink::targetScore() const {
  return Level().score;
}

std::array<int, 3> PLevelHudLink::starSteps() const {
  const std::vector<std::int32_t>& step = Level().step();
  return {AtPlace(step, 0, 0), AtPlace(step, 1, 0), AtPlace(step, 2, 0)};
}

EMission PLevelHudLink::missionType(int place) const {
  return AtPlace(Level().missionType(), place, EMission::NONE);
}

int PLevelHudLink::missionTarget(int place) const {
  return AtPlace(Level().missionCnt(), place, 0);
}

int PLevelHudLink::missionCount(int place) const {
  return PPlayManager::Inst().missionCount(place);
}

int PLevelHudLink::runID() const {
  return PPlayManager::Inst().runID();
}

void PLevelHudLink::RestartLevel() {
  PPlayManager::Inst().Reset();
}

void PLevelHudLink::EndBonusPhase() {
  PPlayManager::Inst().EndBonusPhase();
}

void PLevelHudLink::ResumeIdle(int nRunID) {
  PPlayManager& play = PPlayManager::Inst();
  if (play.state() == PPlayManager::E_STATE::Idle) {
    play.WriteState(PPlayManager::E_STATE::Idle, nRunID);
  }
}
