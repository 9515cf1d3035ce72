#pragma once

#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"

// The cloud save and load popup of the option popup: what is asked (the message) and how it goes
// (one of the three panels: at work, failed, done). The cloud is switched off, so a request stays
// at work until the player closes the popup.
class PUIPopupCloudService : public PUIPopup {
 public:
  enum class E_TYPE { Load, Save, Total };
  enum class E_STATE { Proceed, Fail, Success, Total };

  PUIPopupCloudService();

  platform::Ref<platform::Label> uiLabelMsg;
  platform::Ref<platform::GameObject> goProceed;
  platform::Ref<platform::GameObject> goCloudFail;
  platform::Ref<platform::GameObject> goCloudSuccess;

  E_TYPE eType() const { return m_eType; }
  // A new type shows its message.
  void eType(E_TYPE type);
  E_STATE eState() const { return m_eState; }
  // A new state shows exactly its panel; Total changes nothing on screen.
  void eState(E_STATE state);

  void OnClickOK() { Hide(); }

 private:
  E_TYPE m_eType = E_TYPE::Total;
  E_STATE m_eState = E_STATE::Total;
};
