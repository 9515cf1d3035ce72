/*
 * Drives the popup manager over a started level and checks how long what it hands out lives.
 * Ordinary popups are built on first request, parented to their layer and reused until the level
 * scene is loaded again, while tutorials are built on every request. Missing templates give null
 * instead of an object. A last pass reads the labels of the HUD and five popups to find text keys
 * without a translation.
 */
#include "puzzle/PUIManager.h"

#include <gtest/gtest.h>

#include "platform/DebugLog.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/HudFixture.h"
#include "puzzle/PUIPopupOption.h"

namespace {

using E_POPUP = PUIManager::E_POPUP;
using E_LAYER = PUIManager::E_LAYER;

class PUIManagerTest : public testing_support::HudFixture {};

TEST_F(PUIManagerTest, EachPopupIsMadeOnceUnderItsLayerAtItsOriginAndStaysHidden) {
  struct Case {
    E_POPUP popup;
    E_LAYER layer;
  };
  for (const Case& c : {Case{E_POPUP::Option, E_LAYER::Popup}, Case{E_POPUP::Mission, E_LAYER::Hud},
                        Case{E_POPUP::InGameRewards, E_LAYER::Popup},
                        Case{E_POPUP::RewardConfirm, E_LAYER::PopupUpper},
                        Case{E_POPUP::NoMoreMatch, E_LAYER::Popup}}) {
    SCOPED_TRACE(PUIManager::Entry(c.popup).path);
    // The layer is scaled to 2 first, so the local scale of 1 checked below shows that the popup
    // keeps its own scale under a scaled parent.
    ui().Layer(c.layer)->transform().SetLocalScale({2, 2, 1});
    platform::GameObject* popup = ui().GetPopupObject(c.popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), world().Find(PUIManager::LayerPath(c.layer)));
    EXPECT_EQ(popup->transform().localPosition().x, 0);
    EXPECT_EQ(popup->transform().localScale().x, 1);
    EXPECT_FALSE(popup->activeSelf());
    // Shown by hand before the second request, which has to find the existing popup even when it
    // is active.
    popup->SetActive(true);
    EXPECT_EQ(ui().GetPopupObject(c.popup), popup);
  }
}

TEST_F(PUIManagerTest, AfterTheLevelSceneIsLoadedAgainEveryPopupIsMadeAnew) {
  // A Ref turns false once its object is destroyed, so it can be tested after the reload, where a
  // plain pointer would dangle.
  platform::Ref<platform::GameObject> before = &ui().uiPopupOption()->gameObject();
  platform::Ref<platform::GameObject> layer = ui().tmPopup();
  StartLevel();
  EXPECT_FALSE(before);
  PUIPopupOption* after = ui().uiPopupOption();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->gameObject().parent(), ui().tmPopup());
  EXPECT_NE(ui().tmPopup(), layer.get());
  EXPECT_NE(ui().hudMoves(), nullptr);
}

TEST_F(PUIManagerTest, TheLevelIsDroppedWithItsOwner) {
  ASSERT_TRUE(ui().IsLevelInPlay());
  engine().scenes().LoadScene("Admob");
  // The scene change is only requested above; it takes effect while this frame runs.
  Frames(1);
  EXPECT_FALSE(ui().IsLevelInPlay());
}

TEST_F(PUIManagerTest, APopupWithoutATemplateIsNoneWithALogLine) {
  platform::DebugLogCapture log;
  EXPECT_EQ(ui().GetPopupObject(E_POPUP::NoResponse), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Popup/Worldmap/NoResponse"));
}

TEST_F(PUIManagerTest, EveryTutorialRequestMakesANewShownInstance) {
  // The template leaves its root inactive, so the active state checked below has to come from
  // GetPopupTutorial.
  engine().templates().Register("Prefabs/Tutorial/Tutorial-7",
                                [](platform::GameObject& root) { root.SetActive(false); });
  platform::GameObject* first = ui().GetPopupTutorial(7);
  platform::GameObject* second = ui().GetPopupTutorial(7);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->parent(), ui().tmPopup());
  platform::DebugLogCapture log;
  EXPECT_EQ(ui().GetPopupTutorial(8), nullptr);
}

TEST_F(PUIManagerTest, EveryTextOfTheHudAndItsPopupsHasAnEnglishText) {
  std::vector<platform::Label*> labels;
  // Passing true includes inactive objects, without which the hidden popups would contribute no
  // labels.
  world().Find("UI Root (2D)")->GetComponentsInChildren(labels, true);
  for (E_POPUP popup : {E_POPUP::Option, E_POPUP::Mission, E_POPUP::InGameRewards,
                        E_POPUP::RewardConfirm, E_POPUP::NoMoreMatch}) {
    ui().GetPopupObject(popup)->GetComponentsInChildren(labels, true);
  }
  int keyed = 0;
  for (const platform::Label* label : labels) {
    if (!label->key().empty()) {
      ++keyed;
      EXPECT_TRUE(engine().localization().Has(label->key())) << label->key();
    }
  }
  // Keeps the test from passing on an empty search: with no keyed label found, the loop above
  // would check nothing.
  EXPECT_GT(keyed, 10);
}

}  // namespace
