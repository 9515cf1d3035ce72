/*
 * Follows mails from the mail box manager into the map's badge and the popup's rows, and from
 * there into the profile or the inventory. The manager holds the mails, while the rows are a
 * pooled view of them that is rebuilt after a change and handed back when the popup closes. Taking
 * mail opens a notice above the list, so the back key first closes that notice. The remaining
 * tests cover scrolling, where only rows inside the window accept touches, and the separate notice
 * that points to the mail box.
 */
#include "meta/ui/PUIPopupMailBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaMapFixture.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupMailBoxConfirm.h"
#include "meta/ui/PUIPopupMailBoxNode.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "worldmap/PHudFeature.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using E_ITEM = PItemManager::E_TYPE;
using E_MAIL = PMailBoxManager::E_TYPE;
using E_POPUP = PWorldMapUIManager::E_POPUP;

// The path starts at the scene's root; OpenFromTheMap needs the same path relative to its first
// panel.
constexpr const char* kMailButton =
    "Panel (HUD)/HUD/Bottom/World Info/WorldStat/Buttons/Panel (Scroll)/Grid/Mail";

// The map of a returning player with the game's templates, the meta features' included.
class PUIPopupMailBoxTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    MetaMapFixture::SetUp();
    EnterMap();
  }

  static PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  static PUserManager& profile() { return PUserManager::Inst(); }
  static PUIPopupMailBox& popup() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupMailBox>(E_POPUP::MailBox);
  }
  static PUIPopupMailBoxConfirm& confirm() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupMailBoxConfirm>(E_POPUP::MailBoxConfirm);
  }
  void OpenFromTheMap() {
    // Dropping 12 characters removes the leading panel name with its slash, because the search
    // starts inside that panel.
    Click(*world().Find("Panel (HUD)"), std::string(kMailButton).substr(12));
    Frames(1);
  }
  // Joins description and count with a space, so a quest mail of 30 clovers reads "Quest reward
  // 30".
  static std::vector<std::string> RowTitles() {
    std::vector<std::string> titles;
    for (const auto& node : popup().listNode) {
      titles.push_back(node->lbDesc->text() + " " + node->lbCount->text());
    }
    return titles;
  }
  // An unbound group counts as inactive, just like a hidden one.
  static bool Active(const platform::Ref<GameObject>& group) {
    return group && group->activeSelf();
  }
};

TEST_F(PUIPopupMailBoxTest, TheMapsMailButtonCountsTheMailsAndOpensTheListInArrivalOrder) {
  GameObject* button = world().Find(kMailButton);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->activeSelf()) << "the game has the mail box";
  PHudCount* badge = PWorldMapUIManager::Inst().hudMailCount();
  EXPECT_FALSE(badge->gameObject().activeSelf());

  box().Add(E_MAIL::E_REWARD_LV, E_ITEM::Bomb, 1, 25);
  box().Add(E_MAIL::E_QUEST, E_ITEM::Clover, 30, 0);
  // Source 42 has no title of its own here, so its row falls back to the plain "Gift".
  box().Add(42, E_ITEM::Berry, 2, 0);
  // The badge follows the manager from frame to frame, so it needs these frames before it shows
  // the new count.
  Frames(2);
  ASSERT_TRUE(badge->gameObject().activeSelf());
  EXPECT_EQ(badge->lbCount->text(), "3");

  OpenFromTheMap();
  ASSERT_TRUE(popup().IsShowing());
  EXPECT_EQ(RowTitles(),
            (std::vector<std::string>{"Level 25 reward 1", "Quest reward 30", "Gift 2"}));
  GameObject& icons = *popup().listNode[0]->tmIcon;
  ASSERT_EQ(icons.childCount(), 1u) << "the item's icon";
  const auto* icon = icons.child(0).GetComponent<platform::Sprite>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->spriteName, PItemManager::IconSpriteName(E_ITEM::Bomb));
  EXPECT_TRUE(Active(popup().tmGetAllBtn));
  EXPECT_FALSE(Active(popup().tmEmptyMessage));
  EXPECT_FALSE(Active(popup().tmEmptyBtn));
  const float first = popup().listNode[0]->transform().localPosition().y;
  // The vertical axis points up, so an earlier row has the larger y.
  EXPECT_GT(first, popup().listNode[1]->transform().localPosition().y) << "one row under another";
}

TEST_F(PUIPopupMailBoxTest, TakingOneMailCreditsItOnceAndTheListIsRebuiltWhenTheNoticeCloses) {
  box().Add(E_MAIL::E_QUEST, E_ITEM::Clover, 30, 0);
  box().Add(E_MAIL::E_LAB, E_ITEM::Cross, 2, 0);
  const int clovers = profile().Clover();
  OpenFromTheMap();
  // The row is held by reference across the first press, which works because the list is not
  // rebuilt until the notice closes.
  GameObject& row = popup().listNode[0]->gameObject();
  Click(row, "Button (Get)");
  EXPECT_EQ(profile().Clover(), clovers + 30);
  // The mail leaves the manager at once, while its row is still listed; this gap is what the
  // second press tries.
  EXPECT_EQ(box().AlertCount(), 1);
  ASSERT_TRUE(confirm().IsShowing());
  EXPECT_EQ(confirm().lbMsg->text(), engine().localization().Get("PopMail_recieved"));
  EXPECT_EQ(popup().listNode.size(), 2u) << "the row stays until the notice closes";

  // A second press on the same row before the list is rebuilt credits nothing.
  Click(row, "Button (Get)");
  EXPECT_EQ(profile().Clover(), clovers + 30);

  engine().input().QueueBackKey();  // closes the notice, not the mail box
  Frames(1);
  EXPECT_FALSE(confirm().IsShowing());
  ASSERT_TRUE(popup().IsShowing());
  // Closing the notice rebuilds the list, and the mail that was second is now row 0.
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Lab product 2"}));
  Click(popup().listNode[0]->gameObject(), "Button (Get)");
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_ITEM::Cross), 2);
}

TEST_F(PUIPopupMailBoxTest, TakingAllOfTenMailsCreditsEachOnceAndLeavesTheEmptyList) {
  // Even numbers are berries and odd ones bombs, with the number as the count: 2+4+6+8+10 gives 30
  // berries and 1+3+5+7+9 gives 25 bombs. Different counts make a skipped or doubled mail show up
  // in the sums.
  for (int i = 1; i <= 10; ++i) {
    box().Add(E_MAIL::E_DAILY_GIFT, i % 2 == 0 ? E_ITEM::Berry : E_ITEM::Bomb, i, 0);
  }
  const int berries = profile().Berry();
  OpenFromTheMap();
  ASSERT_EQ(popup().listNode.size(), 10u);
  Click(popup().gameObject(), "Group (Get All)/Button");
  EXPECT_EQ(profile().Berry(), berries + 2 + 4 + 6 + 8 + 10);
  EXPECT_EQ(PItemManager::Inst().GetAmount(E_ITEM::Bomb), 1 + 3 + 5 + 7 + 9);
  EXPECT_EQ(box().AlertCount(), 0);
  ASSERT_TRUE(confirm().IsShowing());
  EXPECT_EQ(confirm().lbMsg->text(), engine().localization().Get("PopMail_confirm"));
  // Taking all empties the rows at once, while the notice is still open, unlike taking a single
  // mail.
  EXPECT_TRUE(popup().listNode.empty());
  EXPECT_TRUE(Active(popup().tmEmptyMessage));
  EXPECT_TRUE(Active(popup().tmEmptyBtn));
  EXPECT_FALSE(Active(popup().tmGetAllBtn));

  confirm().OnClose();
  Click(popup().gameObject(), "Group (Get All)/Button");  // hidden, and nothing left to take
  EXPECT_EQ(profile().Berry(), berries + 30);
  Click(popup().gameObject(), "Group (Empty Button)/Button");
  EXPECT_FALSE(popup().IsShowing());
}

TEST_F(PUIPopupMailBoxTest, ClosedRowsGoBackToThePoolAndComeBackForTheNextShowing) {
  box().Add(E_MAIL::E_ROULETTE, E_ITEM::Heart, 1, 0);
  OpenFromTheMap();
  ASSERT_EQ(popup().listNode.size(), 1u);
  // The address is kept to recognise the row later. It stays usable after closing because the pool
  // only deactivates the object and does not destroy it.
  GameObject* row = &popup().listNode[0]->gameObject();
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(popup().IsShowing());
  EXPECT_TRUE(popup().listNode.empty());
  EXPECT_FALSE(row->activeSelf()) << "parked in the pool";

  OpenFromTheMap();
  ASSERT_EQ(popup().listNode.size(), 1u);
  EXPECT_EQ(&popup().listNode[0]->gameObject(), row) << "the same row, taken from the pool";
  // Leaving the map with the list open loses nothing.
  engine().scenes().LoadScene("Level");
  Frames(2);
  EXPECT_EQ(box().AlertCount(), 1);
}

TEST_F(PUIPopupMailBoxTest, ALongListScrollsByDragAndOnlyRowsInTheWindowTakeTouches) {
  for (int i = 1; i <= 8; ++i) {
    box().Add(E_MAIL::E_LAB, E_ITEM::Cross, i, 0);
  }
  OpenFromTheMap();
  ASSERT_EQ(popup().listNode.size(), 8u);
  // A row scrolled out of the window has its button's hit area switched off, so this flag tells
  // which rows can be pressed.
  const auto takesTouches = [](const platform::Ref<PUIPopupMailBoxNode>& node) {
    return node->gameObject().Find("Button (Get)")->GetComponent<platform::HitArea>()->enabled();
  };
  // Gives the touchable rows numbered from 1, in list order.
  const auto inWindow = [&] {
    std::vector<int> rows;
    for (std::size_t i = 0; i < popup().listNode.size(); ++i) {
      if (takesTouches(popup().listNode[i])) {
        rows.push_back(static_cast<int>(i) + 1);
      }
    }
    return rows;
  };
  // Five of the eight rows fit into the window before any scrolling.
  EXPECT_EQ(inWindow(), (std::vector<int>{1, 2, 3, 4, 5}));

  // A finger drags the list up from a place between the rows' buttons.
  GameObject& view = *popup().gameObject().Find("Scroll View");
  const platform::Vec2 at = view.GetComponent<platform::HitArea>()->SceneCenter();
  // Press, drag and release are queued together and handled within one frame. A positive dy moves
  // the list up and raises the offset.
  const auto drag = [&](float dy) {
    using Kind = platform::Input::TouchKind;
    engine().input().Queue({Kind::Press, at, {}});
    engine().input().Queue({Kind::Drag, at, {0, dy}});
    engine().input().Queue({Kind::Release, at, {}});
    Frames(1);
  };
  // Rows stand 124 apart, so this drag moves the list by exactly one row: row 1 leaves the window
  // and row 6 enters it.
  drag(124);
  EXPECT_FLOAT_EQ(popup().scroll->offset(), 124);
  EXPECT_EQ(inWindow(), (std::vector<int>{2, 3, 4, 5, 6}));
  // The sum would be 1124, but eight rows with five in the window leave three to scroll, so the
  // offset stops at 372.
  drag(1000);
  EXPECT_FLOAT_EQ(popup().scroll->offset(), 3 * 124) << "no further than the last row";
  EXPECT_EQ(inWindow(), (std::vector<int>{4, 5, 6, 7, 8}));

  // Taking every mail leaves nothing to scroll.
  Click(popup().gameObject(), "Group (Get All)/Button");
  // The offset has to fall back from 372 when the list empties, or the next rows would start out
  // of sight.
  EXPECT_FLOAT_EQ(popup().scroll->offset(), 0);
  drag(-500);
  EXPECT_FLOAT_EQ(popup().scroll->offset(), 0) << "never above the first row's place";
}

// The notice can be closed in two ways, by its button and by the back key, so it is shown twice
// and each way is tried on its own.
TEST_F(PUIPopupMailBoxTest, TheCheckMailBoxNoticeOnlyCloses) {
  PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupCheckMailBox();
  ASSERT_NE(notice, nullptr);
  notice->Show();
  Frames(1);
  Click(notice->gameObject(), "Button (OK)");
  EXPECT_FALSE(notice->IsShowing());
  notice->Show();
  engine().input().QueueBackKey();
  Frames(1);
  EXPECT_FALSE(notice->IsShowing());
}

}  // namespace
