#pragma once

#include "platform/Component.h"
#include "puzzle/PLevelHudSource.h"
#include "puzzle/PLevelPopupActions.h"

// Joins the level scene's HUD and popups to the level in play: the HUD reads the running level
// through it and the popups act on it. It lives on the level scene's controller object and ends
// with the scene.
class PLevelHudLink : public platform::Component,
                      public PLevelHudSource,
                      public PLevelPopupActions {
 public:
  // Called once the board is built, before the level run starts.
  void Connect();

  int score() const override;
  int moveLimit() const override;
  int targetScore() const override;
  std::array<int, 3> starSteps() const override;
  EMission missionType(int place) const override;
  int missionTarget(int place) const override;
  int missionCount(int place) const override;

  int runID() const override;
  void RestartLevel() override;
  void EndBonusPhase() override;
  void ResumeIdle(int nRunID) override;

 protected:
  void Awake() override;
};
