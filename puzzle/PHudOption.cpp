/*
 * Answers a click by activating the option popup, if the manager has one.
 */
#include "puzzle/PHudOption.h"

#include "platform/GameObject.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupOption.h"

void PHudOption::OnClick() {
  if (PUIPopupOption* option = PUIManager::Inst().uiPopupOption()) {
    option->gameObject().SetActive(true);
  }
}
