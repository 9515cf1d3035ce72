/*
 * Checks PUIPopup together with PEscapeManager: Show puts the popup and its back-key method on the
 * stack, Hide takes them off, and a back key runs the method on top.
 */
#include <gtest/gtest.h>

#include "framework/PEscapeManager.h"
#include "framework/PUIPopup.h"
#include "support/EngineFixture.h"

using platform::GameObject;

namespace {

class PUIPopupTest : public testing_support::EngineFixture {
 protected:
  PEscapeManager& escape() { return PEscapeManager::Inst(); }

  // Hiding the object before the component joins keeps the stack empty until Show, so each test
  // decides the order of the entries.
  PUIPopup& MakePopup(const std::string& name, std::string backKeyFunc) {
    GameObject& object = world().Create(name);
    object.SetActive(false);
    return object.AddComponent<PUIPopup>(std::move(backKeyFunc));
  }
  void Back() {
    engine().input().QueueBackKey();
    Frames(1);
  }
};

TEST_F(PUIPopupTest, ShowingPushesTheBackKeyMethodAndHidingPopsIt) {
  PUIPopup& popup = MakePopup("Popup", "OnConfirm");
  popup.Show();
  ASSERT_EQ(escape().stack.size(), 1u);
  EXPECT_EQ(escape().stack.back().go.get(), &popup.gameObject());
  EXPECT_EQ(escape().stack.back().func, "OnConfirm");
  popup.Hide();
  EXPECT_TRUE(escape().stack.empty());
}

TEST_F(PUIPopupTest, TheBackKeyRunsTheTopPopupsMethodWhichHidesIt) {
  PUIPopup& below = MakePopup("Below", "OnClose");
  // OnNo hides the popup just as OnClose does, and hiding pops its entry, so the second key
  // reaches Below.
  PUIPopup& top = MakePopup("Top", "OnNo");
  below.Show();
  top.Show();
  Back();
  EXPECT_FALSE(top.IsShowing());
  EXPECT_TRUE(below.IsShowing());
  Back();
  EXPECT_FALSE(below.IsShowing());
  EXPECT_TRUE(escape().stack.empty());
}

TEST_F(PUIPopupTest, APopupWithoutBackKeyMethodStaysOutOfTheStack) {
  // An empty name keeps PUIPopup off the stack, whereas an entry pushed with an empty name is
  // hidden by the back key.
  PUIPopup& overlay = MakePopup("Overlay", "");
  overlay.Show();
  EXPECT_TRUE(escape().stack.empty());
  Back();
  EXPECT_TRUE(overlay.IsShowing()) << "the back key leaves the overlay alone";
}

}  // namespace
