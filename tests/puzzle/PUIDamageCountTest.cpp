/*
 * Spawns a damage number on a parent object, steps the headless clock past its tween, then
 * requests a second number to show that the pool hands back the same instance in a fresh state.
 */
#include "puzzle/PUIDamageCount.h"

#include <gtest/gtest.h>

#include "framework/GPoolManager.h"
#include "platform/HeadlessBackend.h"
#include "puzzle/HudFixture.h"

namespace {

class PUIDamageCountTest : public testing_support::HudFixture {};

TEST_F(PUIDamageCountTest, TheNumberRisesUnderItsParentAndGoesBackToThePoolAtItsTweenEnd) {
  platform::GameObject& zombie = world().Create("Zombie");
  PUIDamageCount* count = PUIDamageCount::Create(zombie, 35);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->gameObject().parent(), &zombie);
  EXPECT_TRUE(count->gameObject().activeSelf());
  EXPECT_EQ(count->uiLabelValue->text(), "35");
  ASSERT_FALSE(count->m_tweener.empty());

  // At 0.4 s the label is still rising; at 0.9 s in total the tween has ended and its object is
  // back under the pool.
  backend().StepSeconds(0.4);
  EXPECT_GT(count->uiLabelValue->transform().localPosition().y, 0);
  backend().StepSeconds(0.5);
  EXPECT_EQ(count->gameObject().parent(), &GPoolManager::Inst().gameObject());
  EXPECT_FALSE(count->gameObject().activeSelf());

  // The next number reuses it, played again from the start.
  PUIDamageCount* again = PUIDamageCount::Create(zombie, 7);
  EXPECT_EQ(again, count);
  EXPECT_EQ(again->uiLabelValue->text(), "7");
  Frames(1);
  EXPECT_GT(again->uiLabelValue->alpha(), 0.9f);
  EXPECT_LT(again->uiLabelValue->transform().localPosition().y, 10);
}

}  // namespace
