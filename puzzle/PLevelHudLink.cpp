#include "puzzle/PLevelHudLink.h"

#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"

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

void PLevelHudLink::Awake() {
  // The registry is there from the scene's start, so the board built next finds the HUD.
  PUIManager::Inst();
}

void PLevelHudLink::Connect() {
  PUIManager& ui = PUIManager::Inst();
  ui.SetLevel(*this, *this, *this);
  ui.Init();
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
