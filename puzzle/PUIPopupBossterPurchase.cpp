/*
 * Fills a booster offer from the booster table and carries out the purchase. Setting the type
 * looks up the row and keeps it in m_data, which the buy step reads for price and pack size, so
 * the type has to be set before a click can buy. A purchase turns berries into items, refreshes
 * the slot in uiItemSlot and shows the confirmation.
 */
#include "puzzle/PUIPopupBossterPurchase.h"

#include "data/PCsvManager.h"
#include "data/PRowDescription.h"
#include "data/PUserManager.h"
#include "framework/PUIPopup.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "puzzle/PUIItemSlot.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

PUIPopupBossterPurchase::PUIPopupBossterPurchase() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnClickBuy", [this] { OnClickBuy(); });
  // The close button of its title row.
  RegisterMessage("OnClose", [this] { OnClickClose(); });
}

std::string PUIPopupBossterPurchase::Description(const PBooster& row) {
  return PRowDescription::Of(row);
}

void PUIPopupBossterPurchase::type(PItemManager::E_TYPE eType) {
  m_eType = eType;
  m_data = PCsvManager::Inst().csvBooster().Get(eType);
  platform::Engine& engine = platform::Engine::Current();
  // The icon of the previous type goes first, even when the new type has no row, so repeated calls
  // do not stack icons under tmParent.
  if (m_goIcon) {
    engine.world().Destroy(*m_goIcon);
    m_goIcon.reset();
  }
  // Without a row the labels keep their old text, and the null m_data makes OnClickBuy do nothing.
  if (m_data == nullptr) {
    platform::DebugLog::Error("PUIPopupBossterPurchase: no booster row for type " +
                              std::to_string(static_cast<int>(eType)));
    return;
  }
  if (uiLabelQty) {
    uiLabelQty->SetText(Quantity(m_data->count.value()));
  }
  if (uiLabelDesc) {
    uiLabelDesc->SetText(Description(*m_data));
  }
  if (uiLabelPrice) {
    uiLabelPrice->SetText(std::to_string(m_data->price.value()));
  }
  m_goIcon = engine.templates().Instantiate(
      engine.world(), kIconPathPrefix + m_data->templateName.value(), tmParent.get());
  if (m_goIcon) {
    platform::Transform& pose = m_goIcon->transform();
    pose.SetLocalPosition({});
    pose.SetLocalRotation(0);
    pose.SetLocalScale(platform::Vec3::One());
  }
}

void PUIPopupBossterPurchase::OnClickBuy() {
  if (m_data == nullptr) {
    return;
  }
  PUserManager& user = PUserManager::Inst();
  const int nPrice = m_data->price.value();
  // A balance equal to the price is enough. With 30 berries and a price of 50 the notice gets 30
  // and the shortfall 20.
  if (user.Berry() < nPrice) {
    Hide();
    PUIPopupNotEnoughBerryForShop::Open(user.Berry(), nPrice - user.Berry());
    return;
  }
  user.Berry(user.Berry() - nPrice);
  PItemManager::Inst().Add(m_eType, m_data->count.value());
  Hide();
  if (PUIItemSlot* slot = uiItemSlot.get()) {
    slot->UpdateAmount();
  }
  if (PUIPopup* confirm = PUIManager::Inst().uiPopupConfirmItemPurchase()) {
    confirm->Show();
  }
}
