/*
 * Plays board effects through the test fixture and steps frames until their hits land, checking
 * what each hit does to its cell. Creating an effect with a target raises that cell's wait count,
 * and the count must be back at 0 once the hit has landed or been cancelled. Most tests pass the
 * fixture's Recorder as the landing callback, which fills landings, so one test can check which
 * cell was hit, with what value and how often. Effects come from a pool, so the tests also check
 * that nothing set for one use survives into the next.
 */
#include "puzzle/PFXAnimation.h"

#include <string>

#include "FxFixture.h"
#include "framework/GPoolManager.h"
#include "platform/DebugLog.h"
#include "puzzle/PFXBullet.h"
#include "puzzle/PFXBulletEx.h"
#include "puzzle/PPlayManager.h"

namespace {

using E_MAP = PMapData::E_TYPE;

class PFXAnimationTest : public FxFixture {
 protected:
  // The first bolt of a chain, fired from one cell at another.
  PFXAnimation* Fire(const std::string& path, PBlockSlot& target, int nValue, bool IsBonus = false,
                     PFXLand onLand = {}) {
    // The shooter is fixed at cell (0, 0), so tests pick other cells as targets. The callback is
    // moved on into Create, and by default it is empty, for tests that look only at the block or
    // the score.
    return PFXAnimation::Create(path, &Cell(0, 0).gameObject(), &target, nValue, IsBonus,
                                std::move(onLand));
  }
};

TEST_F(PFXAnimationTest, AUnicornSweepBoltHoldsItsCellUntilItsHitLandsOnce) {
  PBlockSlot& target = Cell(2, 2);
  ASSERT_NE(Fire("Prefabs/Fx/Block/Unicorn/Fx-Unicorn-0", target, 0, false, Recorder()), nullptr);
  // The count is already 1 before any frame has run, so the cell is held from creation and not
  // from the moment the beam reaches it.
  EXPECT_EQ(target.wait, 1);
  // The bolt fires its beam, the beam's end makes the hit on the cell, the hit deletes.
  const int frames = RunUntil([&] { return !landings.empty(); });
  ASSERT_GT(frames, 0);
  EXPECT_EQ(target.wait, 0);
  EXPECT_EQ(landings[0].slot, &target);
  // The matching effect under the target shows that the hit went on to delete the block and did
  // not merely call the recorder.
  EXPECT_NE(target.gameObject().Find("Fx-PetMatching(Clone)"), nullptr);
  // Whatever still plays after the landing is run to its end, so a second landing from a late
  // event would show up as a size of 2.
  EXPECT_GE(RunUntilSettled(), 0);
  EXPECT_EQ(landings.size(), 1u);
}

TEST_F(PFXAnimationTest, EveryLaterSweepTargetGetsABeamThatLandsTheSameWay) {
  PBlockSlot& target = Cell(1, 2);
  // The beam is made directly, without a bolt before it, so it has to raise the count, land and
  // lower the count by itself.
  ASSERT_NE(PFXBullet::Create(PFXAnimation::kUnicornBeamPath, &Cell(1, 0).gameObject(), &target, 0,
                              Recorder()),
            nullptr);
  EXPECT_EQ(target.wait, 1);
  EXPECT_GE(RunUntilSettled(), 0);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0].slot, &target);
}

TEST_F(PFXAnimationTest, AConversionHitChangesOrReplacesTheBlockOrOnlyReleasesAnEmptiedCell) {
  struct Case {
    const char* name;
    E_MAP eType;
    bool IsEmptied;
  };
  const Case cases[] = {{"to a zombie: a new zombie block", E_MAP::ZOMBIE2, false},
                        {"to a special: changed keeping its colour", E_MAP::Special_Bomb, false},
                        {"to a pet of colour 3", E_MAP::PET3, false},
                        {"emptied before the hit", E_MAP::Special_Horz, true}};
  // Both effects go through the same four cases, eight passes in all, since the conversion rules
  // must not depend on which of them carries the hit.
  const char* paths[] = {"Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-0",
                         "Prefabs/Fx/Bonus/Fx BonusBlock Show"};
  for (const char* path : paths) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(path) + ": " + c.name);
      // Each pass needs a fresh block, because the one before left the cell converted or empty.
      // Its colour, 2, is what the special bomb must still have at the end.
      Put(1, 1, E_MAP::BLOCK, 2);
      PBlockSlot& target = Cell(1, 1);
      ASSERT_NE(Fire(path, target, static_cast<int>(c.eType)), nullptr);
      EXPECT_EQ(target.wait, 1);
      // The block goes after the effect has been created, while the cell is already held. The hit
      // then finds nothing to convert, must not put a block there, and still has to bring the
      // count from 1 to 0.
      if (c.IsEmptied) {
        Clear(1, 1);
      }
      ASSERT_GE(RunUntilSettled(), 0);
      EXPECT_EQ(target.wait, 0);
      if (c.IsEmptied) {
        EXPECT_EQ(target.item(), nullptr);
        continue;
      }
      ASSERT_NE(target.item(), nullptr);
      EXPECT_EQ(target.item()->mapType(), c.eType);
      if (c.eType == E_MAP::Special_Bomb) {
        EXPECT_EQ(target.item()->value, 2);
      }
    }
  }
}

TEST_F(PFXAnimationTest, ABonusConversionAddsThePointsOfItsSpecialBeforeItIsMade) {
  struct Case {
    int nValue;
    bool IsBonus;
    int points;
  };
  // Points depend on both the value and the flag: 73 adds 500 as a bonus but nothing without the
  // flag, while 75 and 31 add nothing even with it.
  const Case cases[] = {{71, true, 300}, {72, true, 300}, {73, true, 500}, {74, true, 80},
                        {75, true, 0},   {31, true, 0},   {73, false, 0}};
  PPlayManager& play = PPlayManager::Inst();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nValue);
    // All cases aim at the same cell, so the previous effect is cancelled before its conversion
    // can land there. The score is then set back to 1000, which makes each sum independent: 72
    // gives 1000 + 300 = 1300.
    PFXEffect::CancelAll();
    play.score(1000);
    Fire("Prefabs/Fx/Bonus/Fx BonusBlock Show", Cell(2, 0), c.nValue, c.IsBonus);
    // No frame is stepped between Fire and this check, so the points have to be added during
    // creation and not when the conversion lands.
    EXPECT_EQ(play.score(), 1000 + c.points) << "the level's score";
  }
}

TEST_F(PFXAnimationTest, AZombieShotLandsOnceThroughItsBeamOrItsFlyingBullet) {
  struct Case {
    const char* bullet;
    const char* trigger;
    int kind;
  };
  // With both strings empty the shot lands through its beam. The other two rows name a bullet to
  // fly and the trigger to go with it. The kind is also passed as the value, so the landing must
  // report the same number whichever way it came.
  const Case cases[] = {
      {"", "", 0},
      {"Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)", "ZombieBullet Arrived", 1},
      {"Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP)", "ZombieBullet(HP) Arrived", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The three shots share one fixture, and the size check below expects only this shot's
    // landing.
    landings.clear();
    PBlockSlot& target = Cell(2, 1);
    PFXAnimation* shot =
        Fire("Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0", target, c.kind, false, Recorder());
    ASSERT_NE(shot, nullptr);
    // Bullet and trigger are set after Create but before the first frame, so they are in place
    // when the animation comes to fire.
    shot->bullet = c.bullet;
    shot->aniTrigger = c.trigger;
    ASSERT_GE(RunUntilSettled(), 0);
    EXPECT_EQ(target.wait, 0);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].slot, &target);
    EXPECT_EQ(landings[0].value, c.kind);
  }
}

TEST_F(PFXAnimationTest, EventCallbacksRunAndAreForgottenWithBulletAndTriggerInThePool) {
  const std::string path = "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0";
  PFXAnimation* effect = PFXAnimation::Create(path, &Cell(0, 0).gameObject(), nullptr, 0, false);
  ASSERT_NE(effect, nullptr);
  std::string called;
  for (int i = 0; i < 3; ++i) {
    // The number is captured by value, so each callback keeps its own digit, while the string is
    // shared by reference and records the order of the calls.
    effect->cbEvents[static_cast<std::size_t>(i)] = [&called, i] { called += std::to_string(i); };
  }
  effect->bullet = "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)";
  effect->aniTrigger = "ZombieBullet Arrived";
  for (const char* event : {"OnEvent_3", "OnEvent_1", "OnEvent_2"}) {
    effect->gameObject().SendMessage(event);
  }
  // Event names count from 1 and callbacks from 0: OnEvent_3 runs index 2, then OnEvent_1 index 0
  // and OnEvent_2 index 1, which gives "201".
  EXPECT_EQ(called, "201");
  effect->gameObject().SendMessage("OnAnimationDestroy");
  PFXAnimation* again = PFXAnimation::Create(path, &Cell(0, 0).gameObject(), nullptr, 0, false);
  ASSERT_EQ(again, effect);  // the same instance, back from the pool
  EXPECT_TRUE(again->bullet.empty());
  EXPECT_TRUE(again->aniTrigger.empty());
  // A callback left over from the first use would append a digit here and turn "201" into "2010".
  again->gameObject().SendMessage("OnEvent_1");
  EXPECT_EQ(called, "201");
}

TEST_F(PFXAnimationTest, AnEffectThatCannotBeMadeLeavesItsCellFree) {
  // The capture has to exist before the failing calls, or their messages would not be in it.
  platform::DebugLogCapture log;
  EXPECT_EQ(Fire("Prefabs/Fx/No Such Effect", Cell(1, 1), 0, false, Recorder()), nullptr);
  EXPECT_EQ(PFXBullet::Create("Prefabs/Fx/No Such Beam", nullptr, &Cell(1, 1), 0), nullptr);
  EXPECT_EQ(PFXBulletEx::Create("Prefabs/Fx/No Such Bullet", nullptr, &Cell(1, 1), "", 0), nullptr);
  // A count raised for an effect that does not exist would have nothing to lower it again, and the
  // board would go on waiting.
  EXPECT_EQ(Cell(1, 1).wait, 0);
  EXPECT_TRUE(log.Contains("No Such Effect"));
}

TEST_F(PFXAnimationTest, CancellingAllMidFlightReleasesEveryCellAndNothingLandsLater) {
  const char* bolts[] = {"Prefabs/Fx/Block/Unicorn/Fx-Unicorn-0",
                         "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-0",
                         "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0"};
  // Each bolt is fired at two cells, one with a special's value and one with 0. Together with the
  // bullet below, seven different cells are held when the cancel comes.
  for (int x = 0; x < 3; ++x) {
    Fire(bolts[x], Cell(x, 2), static_cast<int>(E_MAP::Special_Vert), false, Recorder());
    Fire(bolts[x], Cell(x, 1), 0, false, Recorder());
  }
  PFXAnimation* flying =
      Fire("Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0", Cell(2, 0), 1, false, Recorder());
  flying->bullet = "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)";
  flying->aniTrigger = "ZombieBullet Arrived";
  Frames(12);  // bolts have fired their beams and bullets; nothing has landed yet
  // These two checks prove that the cancel comes in mid-flight. If a hit had landed already, or no
  // cell were waiting, the rest of the test would show nothing.
  ASSERT_TRUE(landings.empty());
  ASSERT_TRUE(board().IsSlotWait());
  PFXEffect::CancelAll();
  EXPECT_FALSE(board().IsSlotWait());
  EXPECT_EQ(ShownEffects(), 0u);
  // The extra frames give a forgotten event or timer the chance to land after the cancel.
  Frames(120);
  EXPECT_TRUE(landings.empty());
  board().ForEachSlot([](PBlockSlot& slot) { EXPECT_EQ(slot.wait, 0); });
}

}  // namespace
