/*
 * Finds the popup's step objects at the start and then shows them one at a time, with m_nStep as
 * the index of the current one. The next message moves one step on and, after the last step, turns
 * into the confirmation, which hides the popup. Enabling the popup first raises its root on narrow
 * screens and then runs the base class's own enabling.
 */
#include "puzzle/PUIPopupTutorial.h"

#include "data/PUserManager.h"
#include "framework/GVBNotificationManager.h"
#include "platform/Camera.h"
#include "platform/LocalNotifications.h"
#include "puzzle/PBlockManager.h"

PUIPopupTutorial::PUIPopupTutorial() : PUIPopup(kSkipFunc) {
  RegisterMessage(kNextFunc, [this] { OnClickNext(); });
  RegisterMessage(kConfirmFunc, [this] { OnClickConfirm(); });
}

void PUIPopupTutorial::Start() {
  // Set directly, not through step(): the first step found is already active, so only the later
  // ones need hiding.
  m_nStep = 0;
  goStep.clear();
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    CollectSteps(gameObject().child(i));
  }
  for (std::size_t i = 1; i < goStep.size(); ++i) {
    goStep[i]->SetActive(false);
  }
}

void PUIPopupTutorial::CollectSteps(platform::GameObject& parent) {
  // An inactive object drops out with everything below it, so collecting has to come before Start
  // switches any step off.
  if (!parent.activeSelf()) {
    return;
  }
  if (parent.name().starts_with("Step")) {
    goStep.emplace_back(&parent);
  }
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    CollectSteps(parent.child(i));
  }
}

bool PUIPopupTutorial::HasStep(int nStep) const {
  return nStep >= 0 && nStep < static_cast<int>(goStep.size()) &&
         goStep[static_cast<std::size_t>(nStep)];
}

void PUIPopupTutorial::step(int nStep) {
  if (nStep == m_nStep) {
    return;
  }
  const int last = static_cast<int>(goStep.size()) - 1;
  if (HasStep(m_nStep) && m_nStep != last) {
    goStep[static_cast<std::size_t>(m_nStep)]->SetActive(false);
  }
  // The number is kept even when no such step exists; the next click then confirms.
  m_nStep = nStep;
  if (HasStep(m_nStep)) {
    goStep[static_cast<std::size_t>(m_nStep)]->SetActive(true);
  }
}

void PUIPopupTutorial::OnClickNext() {
  // With 3 steps, 0 and 1 move on and 2 confirms. The cast keeps an empty list at -1, so it
  // confirms at once.
  if (m_nStep < static_cast<int>(goStep.size()) - 1) {
    step(m_nStep + 1);
  } else {
    OnClickConfirm();
  }
}

void PUIPopupTutorial::OnClickConfirm() {
  if (goConfirm && goConfirm->name() == kCheckPushName) {
    GVBNotificationManager& notifications = GVBNotificationManager::Inst();
    notifications.enableRemote(true);
    notifications.RegisterNotificationTypes(platform::kNotificationAlert);
  }
  Hide();
}

void PUIPopupTutorial::OnEnable() {
  MoveUpOnTallScreen();
  PUIPopup::OnEnable();
}

void PUIPopupTutorial::MoveUpOnTallScreen() {
  const platform::Camera* camera = platform::Camera::Main(gameObject().world());
  if (camera == nullptr || camera->aspect >= kTallAspect || !rootPos) {
    return;
  }
  const float posPuzzle = PBlockManager::IsValid() ? PBlockManager::Inst().PosPuzzle() : 0;
  platform::Vec3 position = rootPos->transform().localPosition();
  // Dividing by the aspect raises narrower screens more: at 0.5, with no puzzle offset or notch,
  // the root goes up by 105 / 0.5 = 210.
  position.y += (kTallShift - posPuzzle) / camera->aspect + PUserManager::Inst().NotchSpace;
  rootPos->transform().SetLocalPosition(position);
}
