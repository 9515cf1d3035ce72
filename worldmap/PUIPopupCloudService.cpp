/*
 * Keeps the request's type and state and updates the message and panels only when one of them
 * changes.
 */
#include "worldmap/PUIPopupCloudService.h"

PUIPopupCloudService::PUIPopupCloudService() : PUIPopup("OnClickOK") {}

void PUIPopupCloudService::eType(E_TYPE type) {
  if (type == m_eType) {
    return;
  }
  m_eType = type;
  if (uiLabelMsg && type != E_TYPE::Total) {
    uiLabelMsg->SetKey(type == E_TYPE::Save ? "Cloud_save" : "Cloud_load");
  }
}

void PUIPopupCloudService::eState(E_STATE state) {
  if (state == m_eState) {
    return;
  }
  m_eState = state;
  // Total is remembered but leaves the panels alone, so the next real state counts as a change and
  // redraws them.
  if (state == E_STATE::Total) {
    return;
  }
  // Switches one panel on or off by whether the new state is its own; a missing panel is skipped.
  const auto show = [state](platform::Ref<platform::GameObject>& panel, E_STATE its) {
    if (panel) {
      panel->SetActive(state == its);
    }
  };
  show(goProceed, E_STATE::Proceed);
  show(goCloudFail, E_STATE::Fail);
  show(goCloudSuccess, E_STATE::Success);
}
