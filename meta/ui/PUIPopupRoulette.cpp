/*
 * Runs a roulette spin from the button press to the result popup. OnSpin pays with clovers and
 * OnFreeSpin with a rewarded ad; both lead to PlayAni, which draws the slot, mails the prize and
 * starts the wheel. The wheel's callback or the EndTimeout routine then reaches OnEndAnimation,
 * whichever comes first. isPlayAnimation is the shared guard: while it is set, presses and closing
 * are refused, and only the first end of a spin shows the result.
 */
#include "meta/ui/PUIPopupRoulette.h"

#include <optional>

#include "data/PConfig.h"
#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PRowDescription.h"
#include "data/PUserManager.h"
#include "framework/GSoundManager.h"
#include "framework/GText.h"
#include "framework/RewardAdsManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PQuestManager.h"
#include "meta/ui/PUIPopupNotEnoughClover.h"
#include "meta/ui/PUIPopupRouletteResult.h"
#include "platform/DateTime.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/RandomSource.h"
#include "puzzle/PAnimationEvent.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

void HideLoading() {
  if (PUIPopup* loading = PWorldMapUIManager::Inst().uiLoading()) {
    loading->Hide();
  }
}

// Saves the profile at once, as every press of a spin button does.
void CountPress(int (PUserManager::*get)() const, void (PUserManager::*set)(int)) {
  PUserManager& user = PUserManager::Inst();
  (user.*set)((user.*get)() + 1);
  user.Save(false);
}

// The free-spin stamp: the stored one, else now (stored as the stamp when there was none).
platform::DateTime SpinStamp(platform::DateTime now) {
  PUserManager& user = PUserManager::Inst();
  const std::string stored = user.FreeSpinDay();
  if (stored.empty()) {
    user.FreeSpinDay(now.ToInvariantString());
    // Returning the current time makes the days equal, so a first run renews nothing in CheckTime.
    return now;
  }
  const std::optional<platform::DateTime> stamp = platform::DateTime::ParseStamp(stored);
  if (!stamp) {
    platform::DebugLog::Warning("roulette: unreadable free-spin day \"" + stored +
                                "\", counted as a new day");
    // Tomorrow's day number always differs from today's, so CheckTime renews the free spin and
    // overwrites the unreadable stamp.
    return now.AddDays(1);
  }
  return *stamp;
}

}  // namespace

PUIPopupRoulette::PUIPopupRoulette() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnSpin", [this] { OnSpin(); });
  RegisterMessage("OnFreeSpin", [this] { OnFreeSpin(); });
}

platform::ScopedGameRandom PUIPopupRoulette::Masking() {
  // Static, so the draws continue from one call to the next instead of starting over.
  static platform::RandomSource maskRandom;
  return platform::ScopedGameRandom(maskRandom);
}

void PUIPopupRoulette::Awake() {
  PUIPopup::Awake();
  // Has to be declared before CheckTime, whose reads and writes of the profile it covers; it ends
  // with this method.
  const auto masking = Masking();
  FindAnimation();
  CheckTime();
}

// Runs on Awake and again for each spin, so a part not found earlier is looked for once more,
// while one already found is kept.
void PUIPopupRoulette::FindAnimation() {
  if (!m_animator) {
    m_animator = gameObject().GetComponentInChildren<platform::Animator>(true);
  }
  if (m_aniEvent) {
    return;
  }
  m_aniEvent = gameObject().GetComponentInChildren<PAnimationEvent>(true);
  if (m_aniEvent) {
    m_aniEvent->SetEnabled(true);
    m_aniEvent->cbEnd = [this] { OnEndAnimation(); };
  }
}

void PUIPopupRoulette::CheckTime() {
  PUserManager& user = PUserManager::Inst();
  const platform::DateTime now = platform::Engine::Current().clock().Now();
  // A stamp from the 5th read on the 6th renews the spin and is replaced by the 6th; later that
  // day the numbers match and nothing changes.
  if (SpinStamp(now).day() != now.day()) {
    user.IsAvailableFreeSpin(true);
    user.FreeSpinDay(now.ToInvariantString());
    user.Save(false);
  }
  if (freeSpin) {
    freeSpin->SetActive(user.IsAvailableFreeSpin() && RewardAdsManager::Inst().IsReadyRewardAds());
  }
}

void PUIPopupRoulette::OnEnable() {
  PUIPopup::OnEnable();
  if (spinClover) {
    spinClover->SetText(GText::Format("[b]-{0}[/b]", {std::to_string(PConfig::NEEDCLOVER)}));
  }
}

void PUIPopupRoulette::OnClose() {
  if (!isPlayAnimation) {
    Hide();
  }
}

void PUIPopupRoulette::OnSpin() {
  // The name is passed twice because it is overloaded: the parameter types pick the getter first
  // and the setter second. The press counts even when the spin is then refused.
  CountPress(&PUserManager::UseRouletteCount, &PUserManager::UseRouletteCount);
  if (isPlayAnimation) {
    return;
  }
  PUserManager& user = PUserManager::Inst();
  // A balance equal to the cost is enough and leaves 0.
  if (user.Clover() < PConfig::NEEDCLOVER) {
    PUIPopupNotEnoughClover::Open();
    return;
  }
  user.Clover(user.Clover() - PConfig::NEEDCLOVER);
  PlayAni();
}

void PUIPopupRoulette::OnFreeSpin() {
  CountPress(&PUserManager::UseFreeRouletteCount, &PUserManager::UseFreeRouletteCount);
  if (isPlayAnimation) {
    return;
  }
  RewardAdsManager::Inst().ShowRewardedAd(
      *this, [this](bool error, int nRewardQty) { OnAdsCompleteCB(error, nRewardQty); });
}

void PUIPopupRoulette::OnAdsCompleteCB(bool error, int /*nRewardQty*/) {
  if (error) {
    HideLoading();
    return;
  }
  if (freeSpin) {
    freeSpin->SetActive(false);
  }
  PUserManager& user = PUserManager::Inst();
  // Spent and saved before the wheel starts, so leaving the game during the spin does not bring
  // the free spin back. An ad error returns earlier and leaves it available.
  user.IsAvailableFreeSpin(false);
  user.Save(false);
  HideLoading();
  PlayAni();
}

void PUIPopupRoulette::PlayAni() {
  GSoundManager::Inst().Add(kSpinSound, false, nullptr, 0);
  isPlayAnimation = true;
  picked = PCsvManager::Inst().csvRoulette().GetRandom();
  if (picked == nullptr) {
    platform::DebugLog::Error("roulette: the table has no slot to draw");
    isPlayAnimation = false;
    return;
  }
  RewardToMailBox();
  // Started before the trigger and without regard to the animator: if none is found, this routine
  // still brings the spin to its result.
  m_timeout = StartRoutine(EndTimeout());
  FindAnimation();
  if (m_animator) {
    m_animator->SetTrigger(picked->ani.value());
  }
}

platform::Routine PUIPopupRoulette::EndTimeout() {
  co_await platform::RealSeconds{kEndTimeout};
  platform::DebugLog::Warning("roulette: the wheel never reported its end");
  // OnEndAnimation stops this same routine, so no work should be placed after the call.
  OnEndAnimation();
}

void PUIPopupRoulette::OnEndAnimation() {
  // The time-out may have ended the spin already; a late end of the wheel shows nothing again.
  if (!isPlayAnimation) {
    return;
  }
  isPlayAnimation = false;
  // A time-out left running could end the next spin early: if the wheel ends after 4 seconds and a
  // new spin starts at 6, the old one would fire at 10, only 4 seconds into the new spin.
  StopRoutine(m_timeout);
  ShowResult();
}

void PUIPopupRoulette::ShowResult() {
  const int count = picked->count.value();
  if (auto* result =
          PWorldMapUIManager::Inst().PopupOf<PUIPopupRouletteResult>(E_POPUP::RouletteResult)) {
    result->Show();
    result->Init(count > 0, picked->type.value(), PRowDescription::Of(*picked), count);
  }
  // Counts for the quests after a miss too, and also when no result popup was found.
  PQuestManager::Inst().AddCount("Contents", "Spin", 1);
}

void PUIPopupRoulette::RewardToMailBox() {
  const int type = picked->type.value();
  // A miss is recognised here by its type but in ShowResult by its count, so a miss row of the
  // table needs both the type Total and a count of 0.
  if (type != PItemManager::Total) {
    PMailBoxManager::Inst().Add(PMailBoxManager::E_ROULETTE, type, picked->count.value(), 0);
  }
}
