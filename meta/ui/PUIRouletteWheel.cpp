/*
 * Writes the slot names once, then derives the wheel's angle on each update from the animator's
 * current clip and its progress.
 */
#include "meta/ui/PUIRouletteWheel.h"

#include <algorithm>

#include "data/PCsvManager.h"
#include "data/PRowDescription.h"
#include "meta/ui/PUIPopupRoulette.h"
#include "platform/Animator.h"
#include "platform/Transform.h"

void PUIRouletteWheel::Awake() {
  const auto masking = PUIPopupRoulette::Masking();
  const PRouletteCsv& table = PCsvManager::Inst().csvRoulette();
  for (auto& [slot, label] : names) {
    if (const PRoulette* row = table.GetViaSeq(slot); row != nullptr && label) {
      label->SetText(PRowDescription::Of(*row));
    }
  }
}

void PUIRouletteWheel::Update() {
  if (!m_animator) {
    return;
  }
  const auto stop = stops.find(m_animator->currentState());
  if (stop == stops.end()) {
    return;
  }
  // Slows down towards the end: the turned share is 1 - (1 - t)^3.
  const float left = 1 - std::clamp(m_animator->normalizedTime(), 0.0f, 1.0f);
  // Halfway through the clip left is 0.5 and turned is 0.875, so with a stop at 90 degrees the
  // wheel stands at -0.875 * 1530 = -1338.75 degrees.
  const float turned = 1 - left * left * left;
  transform().SetLocalRotation(-turned * (kTurns * 360 + stop->second));
}
