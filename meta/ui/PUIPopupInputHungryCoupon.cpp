/*
 * Carries a coupon from the typed text to its reward mails. OnClickOK makes this popup the
 * service's listener and submits the text; the answer comes back through OnCouponAnswer, which
 * drops repeated ids before OnIGAWorksCouponCB posts mails or shows the refusal. The set of
 * answered ids is static, so it outlives a single popup, while OnDestroy withdraws the listener.
 */
#include "meta/ui/PUIPopupInputHungryCoupon.h"

#include <array>
#include <vector>

#include "data/PConfig.h"
#include "data/PItemManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupWrongCouponNumber.h"
#include "platform/Engine.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;
using E = PItemManager::E_TYPE;

struct Mail {
  int item;
  int count;
};
struct Kind {
  // Compared with the quantity in the service's answer, so it works as the key of the kind; the
  // amounts handed out are the counts in mails.
  std::int64_t quantity;
  std::vector<Mail> mails;  // in the order they are posted
};

// The mails of each coupon kind.
const std::array<Kind, 13>& Kinds() {
  // Built on the first call and shared afterwards, so the reference returned stays valid between
  // calls.
  static const std::array<Kind, 13> kinds = {{
      {PConfig::IGAWORKS_COUPON_Normal, {{E::PetDelete, 1}, {E::ChangePos, 1}}},
      {PConfig::IGAWORKS_COUPON_Special, {{E::Berry, 10}, {E::Heart, 2}}},
      {PConfig::IGAWORKS_COUPON_Unique,
       {{E::Berry, 20}, {E::PetDelete, 5}, {E::ChangePos, 5}, {E::Heart, 5}}},
      {PConfig::IGAWORKS_COUPON_Plus, {{E::Berry, 30}, {E::ChangePos, 3}, {E::Heart, 3}}},
      {PConfig::IGAWORKS_COUPON_Wallet,
       {{E::Berry, 200}, {E::Bomb, 10}, {E::Unicorn, 10}, {E::Heart, 20}}},
      {PConfig::IGAWORKS_COUPON_Month1, {{E::Berry, 15}}},
      {PConfig::IGAWORKS_COUPON_Month2, {{E::Berry, 30}}},
      {PConfig::IGAWORKS_COUPON_Month3, {{E::Berry, 50}}},
      {PConfig::FB_COUPON, {{E::Berry, 5}}},
      {PConfig::IGAWORKS_COUPON_Gstar, {{E::Berry, 30}, {E::Heart, 15}}},
      {PConfig::ITEM_MANIA_COUPON, {{E::Clover, 20}, {E::Berry, 50}, {E::Heart, 10}}},
      {PConfig::COUPON_TEST, {{E::Berry, 300}}},
      {PConfig::IGAWORKS_COUPON_SAMPLES,
       {{E::PetDelete, 2},
        {E::ChangePos, 2},
        {E::MoveInc, 2},
        {E::Cross, 2},
        {E::Bomb, 2},
        {E::Unicorn, 2},
        {E::Clover, 20},
        {E::Heart, 3},
        {E::Berry, 35}}},
  }};
  return kinds;
}

void ShowPopup(PUIPopup* popup) {
  if (popup != nullptr) {
    popup->Show();
  }
}

}  // namespace

PUIPopupInputHungryCoupon::PUIPopupInputHungryCoupon() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnClickOK", [this] { OnClickOK(); });
}

void PUIPopupInputHungryCoupon::SetInput(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // Spaces and control characters fail the first test. Bytes above ASCII fail one of the two,
    // whether char is signed or not. "AB 12" is kept as "AB12", and characters past the limit are
    // dropped.
    if (c > ' ' && c < 0x7f && kept.size() < kMaxCoupon) {
      kept.push_back(c);
    }
  }
  if (uiInput) {
    uiInput->SetText(std::move(kept));
  }
}

std::string PUIPopupInputHungryCoupon::input() const {
  return uiInput ? uiInput->text() : std::string();
}

void PUIPopupInputHungryCoupon::OnClickOK() {
  const std::string code = input();
  // Also the case when there is no input label, since input() then returns an empty string.
  if (code.empty()) {
    return;
  }
  platform::Coupons& coupons = platform::Engine::Current().services().coupons();
  // Set before Submit, so that an answer finds this popup already listening.
  coupons.SetListener(this);
  coupons.Submit(code);
}

void PUIPopupInputHungryCoupon::OnDestroy() {
  platform::Coupons& coupons = platform::Engine::Current().services().coupons();
  // Another object may have become the listener since, and its registration must stay. If it is
  // still this one, the service would be left with a pointer to a destroyed popup.
  if (coupons.listener() == this) {
    coupons.SetListener(nullptr);
  }
  PUIPopup::OnDestroy();
}

void PUIPopupInputHungryCoupon::OnCouponAnswer(const platform::CouponAnswer& answer) {
  // insert reports false for an id already in the set. Refused answers are recorded too, so a
  // repeated refusal does not open the notice again.
  if (!s_answered.insert(answer.id).second) {
    return;  // told again: its mails went out already
  }
  OnIGAWorksCouponCB(answer.error, answer.message, answer.itemKey, answer.itemName,
                     answer.quantity);
}

void PUIPopupInputHungryCoupon::OnIGAWorksCouponCB(bool error, std::string_view msg,
                                                   std::string_view /*itemKey*/,
                                                   std::string_view /*itemName*/,
                                                   std::int64_t quantity) {
  Hide();
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  if (error) {
    if (auto* wrong = ui.PopupOf<PUIPopupWrongCouponNumber>(E_POPUP::WrongCouponNumber)) {
      wrong->SetMessage(msg);
      wrong->Show();
    }
    return;
  }
  for (const Kind& kind : Kinds()) {
    if (kind.quantity == quantity) {
      // The mails go out in table order: a Special coupon posts 10 berries, then 2 hearts.
      for (const Mail& mail : kind.mails) {
        PMailBoxManager::Inst().Add(PMailBoxManager::E_HUNGRY_COUPON, mail.item, mail.count, 0);
      }
    }
  }
  ShowPopup(ui.uiPopupCheckMailBox());
}
