#pragma once

#include <string>

#include "data/PRoulette.h"
#include "framework/PUIPopup.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/GameRandom.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class PAnimationEvent;

// The roulette of the world map: a spin for clovers, or once a day a free spin after a watched
// video. The prize is drawn and mailed before the wheel turns; the wheel's animation only shows
// it, and its end (or, should the end never come, a time-out) opens the result popup. While the
// wheel turns, no other spin starts and the popup does not close.
class PUIPopupRoulette : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr const char* kSpinSound = "Sounds/Roulette (Spin)";
  // Real seconds after which a spin whose wheel never reported its end goes on without it.
  static constexpr double kEndTimeout = 10;

  PUIPopupRoulette();

  platform::Ref<platform::Animator> m_animator;
  platform::Ref<PAnimationEvent> m_aniEvent;
  platform::Ref<platform::Label> spinClover;
  platform::Ref<platform::GameObject> freeSpin;
  // The slot drawn for the running or last spin; none before the first.
  const PRoulette* picked = nullptr;
  bool isPlayAnimation = false;

  // The free-spin day rule: a new day of the month makes the free spin available again.
  void CheckTime();
  void OnSpin();
  void OnFreeSpin();
  void OnClose();
  void OnAdsCompleteCB(bool error, int nRewardQty);
  void PlayAni();
  void OnEndAnimation();
  void ShowResult();
  void RewardToMailBox();

  // For its lifetime the protected values read and written are masked with the roulette's own
  // draws: the popup is made with the map, and that must never shift the play's draws.
  [[nodiscard]] static platform::ScopedGameRandom Masking();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnBackKey() override { OnClose(); }

 private:
  void FindAnimation();
  platform::Routine EndTimeout();

  platform::RoutineHandle m_timeout;
};
