/*
 * Drives the chestnut exchange and the coupon popups through their own buttons and checks what
 * reaches the mail box. A coupon goes from the typed text to the scripted service, whose answer
 * comes back a frame later and is turned into mails and a notice. The mail box keeps growing
 * within a test, so each check compares it with a copy taken beforehand plus the mails expected.
 * Popups left open would spoil the next case, so the loops hide them at their end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "ShopRunFixture.h"
#include "data/PItemManager.h"
#include "framework/GText.h"
#include "meta/ui/NutExchange.h"
#include "meta/ui/PUIPopupInputHungryCoupon.h"
#include "meta/ui/PUIPopupWrongCouponNumber.h"
#include "platform/ScriptedCoupons.h"

namespace {

using E = PItemManager::E_TYPE;
using Mail = std::tuple<int, int, int>;

class PExchangeAndCouponTest : public ShopRunFixture {
 protected:
  platform::ScriptedCoupons& coupons() { return engine().services().scriptedCoupons(); }
  PUIPopupInputHungryCoupon& Input() {
    return PopupOf<PUIPopupInputHungryCoupon>(E_POPUP::InputHungryCoupon);
  }
  // The coupon typed and sent with OK; the service's answer arrives on the next frame.
  void Redeem(const std::string& code, platform::CouponAnswer answer) {
    // The answer has to be in place before the click, since the click submits the code.
    coupons().SetNextAnswer(std::move(answer));
    Input().Show();
    Input().SetInput(code);
    Click("Button (OK)", &Input().gameObject());
    Frames(2);
  }
  // The quantity carries the kind of the coupon, not an amount. Key and name are the same for all
  // kinds, so the rewards can depend on the number alone: kind 1 pays no berries although the name
  // says Berry.
  static platform::CouponAnswer Kind(std::int64_t quantity) {
    platform::CouponAnswer answer;
    answer.quantity = quantity;
    answer.itemKey = "key";
    answer.itemName = "Berry";
    return answer;
  }
  // Builds the expected mails in the order given, as reward type, item and count; an empty list
  // stands for a kind that pays nothing.
  static std::vector<Mail> Coupon(std::vector<std::pair<int, int>> items) {
    std::vector<Mail> mails;
    for (auto [item, count] : items) {
      mails.emplace_back(PMailBoxManager::E_HUNGRY_COUPON, item, count);
    }
    return mails;
  }
};

// Each offer takes its chestnuts once and mails its berries; too few take nothing and the notice
// tells the chestnuts the player has.
TEST_F(PExchangeAndCouponTest, AnExchangeTakesTheChestnutsAndMailsTheBerries) {
  struct Case {
    const char* button;
    int chestnuts;
    int left;
    int berries;  // 0: refused
  };
  // The number in the button's name is its price, and half of it comes back as berries: Btn12 with
  // 30 chestnuts leaves 18 and mails 6. Btn20 is tried with 19 and 20, one below the price and
  // exactly at it.
  const Case cases[] = {
      {"Btn6", 6, 0, 3},    {"Btn12", 30, 18, 6}, {"Btn20", 19, 19, 0},
      {"Btn20", 20, 0, 10}, {"Btn40", 40, 0, 20}, {"Btn40", 39, 39, 0},
  };
  auto& exchange = PopupOf<NutExchange>(E_POPUP::Exchange);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.chestnuts));
    // Sets the balance anew, so no case depends on what the one before it left.
    profile().Chestnut(c.chestnuts);
    const auto before = Mails();
    exchange.Show();
    Frames(1);
    Click("Button (" + std::string(c.button) + ")", &exchange.gameObject());
    Frames(1);
    EXPECT_EQ(profile().Chestnut(), c.left);
    auto expected = before;
    if (c.berries > 0) {
      // The berries are expected as a mail; the exchange posts exactly one for each accepted
      // offer.
      expected.emplace_back(PMailBoxManager::E_EXCHANGE, E::Berry, c.berries);
    }
    EXPECT_EQ(Mails(), expected);
    EXPECT_EQ(Showing(E_POPUP::GetNutAlert), c.berries > 0);
    EXPECT_EQ(Showing(E_POPUP::NotenoughNut), c.berries == 0);
    EXPECT_EQ(exchange.currentNutQty->text(),
              GText::LocalText("Exchange_Desc_CurrentQty", {std::to_string(c.left)}));
    if (c.berries == 0) {
      EXPECT_EQ(Text(ui().uiPopupNotenoughNut()->gameObject(), "Label (CurrentQty)"),
                GText::LocalText("Exchange_Desc_CurrentQty", {std::to_string(c.chestnuts)}));
    }
    // Both notices are closed whichever one appeared, because the next case also checks that the
    // other one is not showing.
    ui().uiPopupGetNutAlert()->Hide();
    ui().uiPopupNotenoughNut()->Hide();
    exchange.Hide();
  }
}

// Each coupon kind posts its mails in order and then the check-mail-box notice; a kind not listed
// (also one that only matches a listed kind in its lower 32 bits) posts nothing.
TEST_F(PExchangeAndCouponTest, EachCouponKindMailsItsRewards) {
  struct Case {
    std::int64_t kind;
    std::vector<Mail> mails;
  };
  // Order within a kind matters, as the mail lists are compared element by element. The last kind
  // is 4294967297, whose lower 32 bits are 1; cut down to an int it would pay the two mails of
  // kind 1.
  const Case cases[] = {
      {1, Coupon({{E::PetDelete, 1}, {E::ChangePos, 1}})},
      {2, Coupon({{E::Berry, 10}, {E::Heart, 2}})},
      {3, Coupon({{E::Berry, 20}, {E::PetDelete, 5}, {E::ChangePos, 5}, {E::Heart, 5}})},
      {4, Coupon({{E::Berry, 30}, {E::ChangePos, 3}, {E::Heart, 3}})},
      {5, Coupon({{E::Berry, 200}, {E::Bomb, 10}, {E::Unicorn, 10}, {E::Heart, 20}})},
      {6, Coupon({{E::Berry, 15}})},
      {7, Coupon({{E::Berry, 30}})},
      {8, Coupon({{E::Berry, 50}})},
      {9, Coupon({{E::Berry, 5}})},
      {10, Coupon({{E::Berry, 30}, {E::Heart, 15}})},
      {11, Coupon({{E::Clover, 20}, {E::Berry, 50}, {E::Heart, 10}})},
      {15, Coupon({{E::Berry, 300}})},
      {246, Coupon({{E::PetDelete, 2},
                    {E::ChangePos, 2},
                    {E::MoveInc, 2},
                    {E::Cross, 2},
                    {E::Bomb, 2},
                    {E::Unicorn, 2},
                    {E::Clover, 20},
                    {E::Heart, 3},
                    {E::Berry, 35}})},
      {12, {}},
      {0, {}},
      {(std::int64_t{1} << 32) + 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto before = Mails();
    Redeem("SPRING-2026", Kind(c.kind));
    auto expected = before;
    expected.insert(expected.end(), c.mails.begin(), c.mails.end());
    EXPECT_EQ(Mails(), expected);
    EXPECT_FALSE(Input().IsShowing());
    // The notice appears even for a kind that posts no mail, so it is no proof of a reward.
    EXPECT_TRUE(Showing(E_POPUP::CheckMailBox));
    EXPECT_FALSE(Showing(E_POPUP::WrongCouponNumber));
    // Closed here so that the check in the next round can only pass on a newly shown notice.
    ui().uiPopupCheckMailBox()->Hide();
  }
  EXPECT_EQ(coupons().lastCode(), "SPRING-2026");
}

// A refused coupon shows the service's message and credits nothing; an answer told twice is taken
// once.
TEST_F(PExchangeAndCouponTest, ARefusedCouponShowsItsMessageAndARepeatedAnswerPaysOnce) {
  // Kind 2 would pay 10 berries and 2 hearts, so an unchanged mail box shows that the error flag
  // is looked at before the kind.
  platform::CouponAnswer refused = Kind(2);
  refused.error = true;
  refused.message = "Already used <b>";
  const auto before = Mails();
  // The balances are compared too, in case something were credited directly instead of by mail.
  const std::pair<int, int> start{profile().Berry(), profile().Heart()};
  Redeem("USED", refused);
  EXPECT_EQ(Mails(), before);
  EXPECT_EQ((std::pair<int, int>{profile().Berry(), profile().Heart()}), start);
  EXPECT_TRUE(Showing(E_POPUP::WrongCouponNumber));
  EXPECT_FALSE(Showing(E_POPUP::CheckMailBox));
  EXPECT_EQ(Text(ui().uiPopupWrongCouponNumber()->gameObject(), "Label (Message)"),
            "Already used <b>");

  Redeem("GOOD", Kind(6));
  // Asserted, because without a second delivery the single mail below would prove nothing.
  ASSERT_TRUE(coupons().DeliverAgain());
  Frames(2);
  // Starts from the copy made before the refused coupon, so one comparison covers both: nothing
  // from the refusal and 15 berries once from the repeated answer.
  auto expected = before;
  expected.emplace_back(PMailBoxManager::E_HUNGRY_COUPON, E::Berry, 15);
  EXPECT_EQ(Mails(), expected);
}

TEST_F(PExchangeAndCouponTest, OnlyATypedCouponIsSentAndOnlyAsPlainText) {
  Input().Show();
  // Only blanks, a tab and a line break: nothing is left to send, so the popup stays open and the
  // service hears nothing.
  Input().SetInput(" \t\n");
  Click("Button (OK)", &Input().gameObject());
  Frames(2);
  EXPECT_EQ(coupons().submittedCount(), 0);
  EXPECT_TRUE(Input().IsShowing());
  // Spaces and the control character are dropped while the other signs stay, which leaves 13
  // characters. Seven of the 40 Z fill the code up to its limit of 20. Kind 12 posts no mail.
  Redeem("ab;rm -rf /\x01$(x)" + std::string(40, 'Z'), Kind(12));
  // Stops the test if no code was sent, as the next line dereferences the optional.
  ASSERT_TRUE(coupons().lastCode());
  EXPECT_EQ(*coupons().lastCode(), "ab;rm-rf/$(x)ZZZZZZZ");
  EXPECT_EQ(coupons().lastCode()->size(), PUIPopupInputHungryCoupon::kMaxCoupon);
}

TEST_F(PExchangeAndCouponTest, TheServiceMessageIsShownAsPlainTextOfAtMostTwoHundredCharacters) {
  struct Case {
    std::string message;
    std::string shown;
  };
  const std::string korean = "쿠폰";  // two characters, six bytes
  // Line breaks stay and other control characters go, though the printable rest of an escape
  // sequence, [0m, remains. The limit counts characters, not bytes: 300 Korean characters are cut
  // to 200, which is 600 bytes, without splitting one. Bytes that are not valid UTF-8 vanish,
  // leaving the two spaces around them.
  const Case cases[] = {
      {"Expired.", "Expired."},
      {"line\none\x07\x1b[0m", "line\none[0m"},
      {std::string(250, 'a'), std::string(200, 'a')},
      {[&] {
         std::string s;
         for (int i = 0; i < 150; ++i)
           s += korean;
         return s;
       }(),
       [&] {
         std::string s;
         for (int i = 0; i < 100; ++i)
           s += korean;
         return s;
       }()},
      {"bad \xff\xfe byte", "bad  byte"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PUIPopupWrongCouponNumber::PlainMessage(c.message), c.shown);
  }
}

}  // namespace
