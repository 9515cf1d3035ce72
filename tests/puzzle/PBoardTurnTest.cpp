/*
 * Plays whole turns of a level and checks what acts between the player's swaps: time bombs,
 * conveyors, zombies and their shots, infections, water bottles and viruses. The main test is a
 * table whose rows each prepare a board, play some swaps and look at the result, after which the
 * level must be back at input or over. The other tests take single parts out of that flow: the
 * quest count of defused bombs, the rate of the virus spread on directly run turns, and the
 * landing of a shot. Fixed cells walled in by rocks keep the actors apart from the lines being
 * made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "framework/GSound.h"
#include "meta/PQuestProgress.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockChangeProgress.h"
#include "puzzle/PBlockTimeBomb.h"
#include "puzzle/PLevelEffectsPooled.h"
#include "puzzle/PZombieShot.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;
using E_ATTACK = PBlockItem::E_ATTACK;

// The player level from which the shipped quest table counts defused time bombs.
constexpr int kTimeBombQuestLevel = 130;

// kThree with rocks around (0,4) and (4,6): the swap of (0,2) and (1,2) lines up colour 1 in row
// 2; a block at (0,4) can only trade places with (1,4), and nothing lines up with (4,6).
constexpr std::string_view kBoard =
    "3 4 5 3 4\n"
    "4 5 3 4 5\n"
    "1 2 1 1 5\n"
    "r 3 4 5 3\n"
    "4 5 3 4 5\n"
    "r 2 1 3 r\n"
    "3 1 4 r 3";

class PBoardTurnTest : public LevelFixture {
 protected:
  // Builds the common level on the shared grid, with or without makers that refill it. The mission
  // asks for 99 pets of a colour the grid does not contain, so the few swaps of a test do not win
  // the level and cut it short. Zombies get 3 hit points, which the healing rows count with.
  PMapData Map(bool IsMakers) {
    PMapData map = IsMakers ? PBoardFixture::Build(kBoard) : Level(kBoard);
    map.header.missionType[2] = EMission::PET6;
    map.header.missionCnt[2] = 99;
    map.header.zomebieHP = {3, 3, 3};
    map.header.zombiePeriod = {1, 1, 1};
    map.bombTimer = {5, 5};
    return map;
  }
  void StartPooled(const PMapData& map) {
    // The effects are chosen before the level starts, and rows without them pass null at the same
    // point, so a row does not inherit the choice of the one before it.
    play().SetEffects(std::make_unique<PLevelEffectsPooled>());
    Start(map);
  }
  // A zombie of the kind in the cell that acts on every period-th turn with the rates.
  PBlockItem& Zombie(int x, int y, E eKind, int nPeriod, int nMoving, int nAttack) {
    PBlockItem& zombie = *Put(x, y, eKind, 0);
    // These values replace what the block was created with. The tests use rates of 100 and 0
    // alone, so that whether a zombie moves or attacks does not hang on chance.
    zombie.turnTotal = nPeriod;
    zombie.movingRate = nMoving;
    zombie.attackRate = nAttack;
    return zombie;
  }
  int CountOf(E eType) {
    int n = 0;
    board().ForEachSlot([&](PBlockSlot& slot) {
      n += slot.item() != nullptr && slot.item()->mapType() == eType ? 1 : 0;
    });
    return n;
  }
  int Infected() {
    int n = 0;
    board().ForEachSlot(
        [&](PBlockSlot& slot) { n += slot.item() != nullptr && slot.item()->changeProgress; });
    return n;
  }
  int HighestWait() {
    int highest = 0;
    board().ForEachSlot([&](PBlockSlot& slot) { highest = std::max(highest, slot.wait); });
    return highest;
  }
  // The first line swap of the run, then hinted swaps: the level is back at input (or over) after
  // each.
  void Swaps(int n) {
    for (int i = 0; i < n && !play().IsLevelOver(); ++i) {
      // The counter runs on across calls, so a check that asks for one more swap gets a hinted
      // one. The fixed drag fits only the untouched grid: it turns row 2 from 1 2 1 1 5 into 2 1 1
      // 1 5.
      if (m_nSwaps++ == 0) {
        Drag(0, 2, 1, 2);
      } else {
        DragAHint();
      }
      RunUntilIdle();
    }
  }
  int m_nSwaps = 0;
};

// One row per actor of the board turn: a board, what the test puts on it, the swaps it plays,
// and what the turns must have done. Every row ends with the level back at input (or failed by a
// bomb) and no cell still waiting for an effect.
TEST_F(PBoardTurnTest, EachActorOfTheBoardTurnActsOnItsTurnsAndTheLevelComesBackToInput) {
  struct Case {
    const char* name;
    bool IsMakers;  // refill from above, for rows that play many swaps
    bool IsPooled;  // the effects the player sees, with their flights
    std::function<void(PMapData&)> map;
    std::function<void()> setUp;
    int swaps;
    std::function<void()> check;
  };
  // Blocks remembered by a row's set-up for its check.
  static std::vector<PBlockItem*> kept;
  // The lambdas capture just the fixture; they can still use the remembered blocks because that
  // list is static. It also keeps its content from row to row, so a row that reads it must fill it
  // in its own set-up.
  const Case cases[] = {
      {"a bomb at 1 explodes at the next swap and fails the level (no effect to wait on)",
       false,
       false,
       {},
       [this] { PBlockTimeBomb::Create(*Block(4, 3), 1, 1); },
       1,
       [this] {
         EXPECT_EQ(play().state(), E_STATE::Failure);
         EXPECT_TRUE(play().IsLevelOver());
         EXPECT_EQ(play().moveLimit(), 20) << "the explosion ends the turn before the move";
       }},
      {"a bomb's explosion is seen out before the level fails",
       false,
       true,
       {},
       [this] {
         PBlockTimeBomb::Create(*Block(4, 3), 1, 1);
         // Runs on every frame, because the order of events is what matters: the failure state
         // must not appear while the explosion is still active. A check after the end could not
         // tell the two orders apart.
         onFrame = [this] {
           const PBlockTimeBomb* bomb = Block(4, 3)->timeBomb.get();
           if (play().state() == E_STATE::Failure) {
             ASSERT_TRUE(bomb != nullptr && bomb->fxAnimation);
             EXPECT_FALSE(bomb->fxAnimation->activeInHierarchy()) << "failed during the explosion";
           }
         };
       },
       1,
       [this] {
         EXPECT_EQ(play().state(), E_STATE::Failure);
         EXPECT_FALSE(Block(4, 3)->timeBomb->fxAnimation->activeInHierarchy());
       }},
      {"a bomb defused by a match stops counting",
       false,
       false,
       {},
       [this] {
         // This bomb sits in the line the first swap makes and has one turn left. The level goes
         // on only if the match removes it before the bombs count down. The second bomb is outside
         // the line and goes from 3 to 2.
         PBlockTimeBomb::Create(*Block(2, 2), 1, 1);
         PBlockTimeBomb::Create(*Block(4, 3), 3, 3);
       },
       1,
       [this] {
         EXPECT_EQ(play().state(), E_STATE::Idle);
         EXPECT_EQ(Block(4, 3)->timeBomb->count(), 2);
         EXPECT_EQ(PBlockTimeBomb::shownCount(), 1);
         // Fetched before the last bomb goes, as the lookup gives null afterwards and the sound
         // object itself must be seen switched off.
         GSound* tick = PBlockTimeBomb::tickSound();
         ASSERT_NE(tick, nullptr) << "one bomb is left";
         EXPECT_TRUE(tick->gameObject().activeSelf());
         Block(4, 3)->slot()->DeleteItemPool();
         EXPECT_EQ(PBlockTimeBomb::shownCount(), 0);
         EXPECT_EQ(PBlockTimeBomb::tickSound(), nullptr);
         EXPECT_FALSE(tick->gameObject().activeSelf()) << "the last bomb stops the tick";
       }},
      {"a conveyor loop of four carries each block one cell on", false, false,
       [](PMapData& map) {
         // Each call links a cell to the next one: (1,3), (2,3), (2,4), (1,4) and back to (1,3).
         PBoardFixture::AddConveyor(map, 1, 3, 2, 3);
         PBoardFixture::AddConveyor(map, 2, 3, 2, 4);
         PBoardFixture::AddConveyor(map, 2, 4, 1, 4);
         PBoardFixture::AddConveyor(map, 1, 4, 1, 3);
       },
       [this] {
         kept = {Block(1, 3), Block(2, 3), Block(2, 4), Block(1, 4)};
       },
       1,
       [this] {
         const std::vector<PBlockItem*> now = {Block(1, 3), Block(2, 3), Block(2, 4), Block(1, 4)};
         // The cells are listed in belt order, so after one turn each holds the block remembered
         // one place earlier, and the first holds the last.
         EXPECT_EQ(now, (std::vector<PBlockItem*>{kept[3], kept[0], kept[1], kept[2]}));
         for (PBlockItem* block : now) {
           EXPECT_EQ(block->transform().localPosition(), (platform::Vec3{}));
         }
       }},
      {"the cells a conveyor filled make their line, in a cascade that takes no turn", false, false,
       [](PMapData& map) {
         PBoardFixture::AddConveyor(map, 1, 5, 2, 5);
         PBoardFixture::AddConveyor(map, 2, 5, 2, 6);
         PBoardFixture::AddConveyor(map, 2, 6, 1, 6);
         PBoardFixture::AddConveyor(map, 1, 6, 1, 5);
       },
       [this] {
         // Carried on, (2,5) and (2,6) line up with (0,6) in row 6.
         kept = {Put(0, 6, E::BLOCK, 2), Put(2, 6, E::BLOCK, 2), Put(2, 5, E::BLOCK, 2)};
         // This bomb serves as a turn counter. The swap takes it from 3 to 2; if the conveyor's
         // cascade also counted as a turn, it would show 1.
         PBlockTimeBomb::Create(*Block(4, 6), 3, 3);
       },
       1,
       [this] {
         for (PBlockItem* pet : kept) {
           EXPECT_FALSE(PBlockManager::IsOnBoard(pet)) << "the conveyor lined them up";
         }
         EXPECT_EQ(play().moveLimit(), 19);
         ASSERT_TRUE(Block(4, 6)->timeBomb);
         EXPECT_EQ(Block(4, 6)->timeBomb->count(), 2) << "one turn";
       }},
      {"a swap undone for lack of a line takes no turn",
       false,
       false,
       {},
       [this] {
         // Both actors would betray a turn: the bomb would explode at once and the zombie, with
         // period 1 and moving rate 100, would leave its cell. The drag happens here in the
         // set-up, so the row itself plays no swaps.
         PBlockTimeBomb::Create(*Block(4, 3), 1, 1);
         Zombie(0, 4, E::ZOMBIE1, 1, 100, 0);
         Drag(3, 0, 4, 0);
       },
       0,
       [this] {
         EXPECT_EQ(Block(4, 3)->timeBomb->count(), 1);
         EXPECT_EQ(Block(0, 4)->mapType(), E::ZOMBIE1);
         EXPECT_EQ(play().moveLimit(), 20);
       }},
      {"a zombie acts only on every period-th turn",
       false,
       false,
       {},
       [this] { kept = {&Zombie(0, 4, E::ZOMBIE1, 3, 100, 0)}; },
       2,
       [this] {
         EXPECT_EQ(Block(0, 4), kept[0]) << "two turns of a period of three";
         Swaps(1);
         EXPECT_EQ(Block(1, 4), kept[0]) << "the third turn moves it";
       }},
      {"a zombie acts once per turn, also when its move carries it into a later cell",
       false,
       false,
       {},
       [this] { kept = {&Zombie(0, 4, E::ZOMBIE1, 1, 100, 0)}; },
       1,
       [this] {
         // Rocks above and below (0,4) leave (1,4) as the only way out. The turn reaches that cell
         // after (0,4), so a zombie not marked as done would act again there and move on.
         EXPECT_EQ(Block(1, 4), kept[0]);
         EXPECT_EQ(kept[0]->turnCount(), 0);
       }},
      {"a freezing shot flies and turns one free pet into ice",
       false,
       true,
       {},
       [this] { Zombie(0, 4, E::ZOMBIE1, 1, 0, 100); },
       1,
       [this] { EXPECT_EQ(CountOf(E::ICE), 1); }},
      {"an infecting shot flies and infects one free pet",
       false,
       true,
       {},
       [this] { Zombie(0, 4, E::ZOMBIE2, 1, 0, 100); },
       1,
       [this] { EXPECT_EQ(Infected(), 1); }},
      {"each zombie aims at a pet of its own",
       false,
       true,
       {},
       [this] {
         // If two zombies could choose the same pet, fewer than three pets would end as ice.
         Zombie(0, 4, E::ZOMBIE1, 1, 0, 100);
         Zombie(4, 4, E::ZOMBIE1, 1, 0, 100);
         Zombie(0, 6, E::ZOMBIE1, 1, 0, 100);
       },
       1,
       [this] { EXPECT_EQ(CountOf(E::ICE), 3); }},
      {"a healing shot mends half of what another zombie lost",
       true,
       true,
       {},
       [this] {
         Zombie(0, 4, E::ZOMBIE3, 1, 0, 100);
         // The hurt zombie stands between rocks with both rates at 0, so it stays in its cell and
         // does nothing but receive healing. From 1 of 3 it needs two shots, and the ten swaps
         // also show that healing stops at the maximum.
         PBlockItem& hurt = Zombie(4, 6, E::ZOMBIE1, 1, 0, 0);
         hurt.hp(1);
         kept = {&hurt};
       },
       10,
       [this] { EXPECT_EQ(kept[0]->hp(), 3) << "1 + ceil(2 / 2), then 2 + ceil(1 / 2)"; }},
      {"a healer alone never aims at itself",
       true,
       true,
       {},
       [this] {
         PBlockItem& healer = Zombie(4, 6, E::ZOMBIE3, 1, 0, 100);
         healer.hp(1);
         kept = {&healer};
       },
       3,
       [this] { EXPECT_EQ(kept[0]->hp(), 1); }},
      {"an infected pet becomes a zombie on the tenth turn",
       true,
       true,
       {},
       [this] { PBlockChangeProgress::Create(*Block(4, 6)); },
       9,
       [this] {
         // Nine turns must leave it a pet, with the bar at 9 / 10. The extra swap then brings the
         // tenth turn, and the new zombie may be of any of the three kinds.
         ASSERT_EQ(Block(4, 6)->type, PBlockItem::E_TYPE::Normal);
         EXPECT_EQ(Block(4, 6)->changeProgress->count(), 9);
         EXPECT_FLOAT_EQ(Block(4, 6)->changeProgress->uiProgressBar->value(), 0.9f);
         Swaps(1);
         const E eType = Block(4, 6)->mapType();
         EXPECT_TRUE(eType == E::ZOMBIE1 || eType == E::ZOMBIE2 || eType == E::ZOMBIE3);
         EXPECT_FALSE(Block(4, 6)->changeProgress);
       }},
      {"a water bottle beside water fills", false, false,
       [](PMapData& map) { map.data[4 + 3 * 7] = E::WATER_BOTTLE; },
       [this] { Put(4, 4, E::WATER, 4); }, 1, [this] { EXPECT_TRUE(Block(4, 3)->fillWater); }},
      {"a virus whose neighbours are rocks never spreads",
       true,
       false,
       {},
       [this] { Put(4, 6, E::VIRUS, 0); },
       3,
       [this] { EXPECT_EQ(CountOf(E::VIRUS), 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_nSwaps = 0;
    PMapData map = Map(c.IsMakers);
    if (c.map) {
      c.map(map);
    }
    if (c.IsPooled) {
      StartPooled(map);
    } else {
      play().SetEffects(nullptr);
      Start(map);
    }
    ASSERT_TRUE(play().waitingForInput());
    c.setUp();
    // A row without swaps may have dragged in its set-up, and that swap has to be played out and
    // undone before the check.
    if (c.swaps == 0) {
      RunUntilIdle();
    }
    Swaps(c.swaps);
    // Dropped before the check, since a check may play further swaps and the next row must not run
    // this row's watcher.
    onFrame = nullptr;
    c.check();
    EXPECT_TRUE(play().waitingForInput() || play().IsLevelOver());
    EXPECT_EQ(HighestWait(), 0);
  }
}

// The quest of defused bombs, on a player level that has it open: the bomb a match takes counts,
// the bomb whose pet goes back to the pool does not.
TEST_F(PBoardTurnTest, ABombDefusedByAMatchCountsForItsQuestAndAPooledOneDoesNot) {
  play().SetEffects(nullptr);
  Start(Map(false));
  // The quest counts nothing until the player's level has it open, so the level is set before the
  // bombs are made.
  StandAtStage(kTimeBombQuestLevel);
  PBlockTimeBomb::Create(*Block(2, 2), 1, 1);
  PBlockTimeBomb::Create(*Block(4, 3), 3, 3);
  Swaps(1);
  ASSERT_EQ(play().state(), E_STATE::Idle);
  EXPECT_EQ(QuestProgress("Obstacle", "TimeBomb"), 1);
  Block(4, 3)->slot()->DeleteItemPool();
  EXPECT_EQ(QuestProgress("Obstacle", "TimeBomb"), 1)
      << "a bomb returned to the pool is no defused bomb";
}

// The virus spread alone, turn after turn on one board: one virus among pets, put back as it was
// after every turn.
TEST_F(PBoardTurnTest, AVirusSpreadsToARandomSwappableNeighbourOnceInFiveTurns) {
  Start(Map(false));
  Put(2, 3, E::VIRUS, 0);
  Put(4, 6, E::VIRUS, 0);  // between rocks: it never spreads
  // A fixed seed keeps the share measured below the same from run to run.
  platform::GameRandom().Seed(7);
  constexpr int kTurns = 2000;
  int spread = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    PSlotList changed;
    // The board's turn is called directly, with no swap and no cascade, so nothing but the virus
    // changes the pets around it.
    board().ProcessTurn(changed);
    for (const auto& [x, y] : {std::pair{1, 3}, {3, 3}, {2, 2}, {2, 4}}) {
      if (Block(x, y)->mapType() == E::VIRUS) {
        ++spread;
        // Putting a pet back gives every turn the same four neighbours, which makes the turns
        // comparable. It also means that the count below must be exactly the two placed viruses; a
        // spread to any other cell would show there.
        Put(x, y, E::BLOCK, 0);
      }
    }
    ASSERT_EQ(CountOf(E::VIRUS), 2) << "at most one virus a turn, and only next to a virus";
  }
  // One turn in five is about 400 of 2000; the margin allows 350 to 450.
  EXPECT_NEAR(static_cast<double>(spread) / kTurns, 0.2, 0.025);
}

// What a zombie's shot does where it lands, with the pooled effects the player sees: the cell
// waits for the shot from its launch until it lands.
TEST_F(PBoardTurnTest, AShotActsOnTheBlockItWasAimedAtAndOnlyWhileThatBlockIsStillThere) {
  struct Case {
    const char* name;
    E_ATTACK eAttack;
    bool IsShield;
    bool IsMovedAway;
    std::function<void(PBlockItem& aimed)> check;
  };
  const Case cases[] = {
      {"ice", E_ATTACK::Ice, false, false,
       [this](PBlockItem&) { EXPECT_EQ(Block(2, 3)->mapType(), E::ICE); }},
      {"ice on a shield", E_ATTACK::Ice, true, false,
       [this](PBlockItem& aimed) {
         // The shield is used up in place of the pet: the same block is still in the cell and the
         // shield is gone.
         EXPECT_EQ(Block(2, 3), &aimed);
         EXPECT_FALSE(board().FindSlot(2, 3)->shield());
       }},
      {"infection", E_ATTACK::Change, false, false,
       [this](PBlockItem& aimed) {
         ASSERT_TRUE(aimed.changeProgress);
         EXPECT_EQ(aimed.changeProgress->count(), 0);
         EXPECT_EQ(Block(2, 3), &aimed);
       }},
      {"infection on a shield", E_ATTACK::Change, true, false,
       [this](PBlockItem& aimed) {
         EXPECT_FALSE(aimed.changeProgress);
         EXPECT_FALSE(board().FindSlot(2, 3)->shield());
       }},
      {"ice aimed at a pet that moved away", E_ATTACK::Ice, false, true,
       [this](PBlockItem& aimed) {
         EXPECT_EQ(Block(1, 3), &aimed);
         EXPECT_EQ(CountOf(E::ICE), 0);
       }},
      {"infection aimed at a pet that moved away", E_ATTACK::Change, false, true,
       [this](PBlockItem&) { EXPECT_EQ(Infected(), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPooled(Map(false));
    PBlockSlot& from = *board().FindSlot(0, 4);
    PBlockSlot& cell = *board().FindSlot(2, 3);
    PBlockItem& aimed = *cell.item();
    cell.shield(c.IsShield);
    // The landing callback keeps its own copy of this reference. It is how the landing can tell
    // the pet that was aimed at from another one that has since taken the cell.
    const platform::Ref<PBlockItem> target(&aimed);
    PLevelEffects::ZombieShotKind kind{static_cast<int>(c.eAttack), {}, {}};
    if (c.eAttack == E_ATTACK::Change) {
      kind = {1, "ZombieBullet Arrived", "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)"};
    }
    play().effects().ZombieShot(from, cell, kind, [target](PBlockSlot& slot, int nAttack) {
      PZombieShot::Land(slot, nAttack, target);
    });
    EXPECT_EQ(cell.wait, 1) << "raised at the launch";
    Frames(2);
    EXPECT_EQ(cell.wait, 1) << "still in flight";
    if (c.IsMovedAway) {
      // The pets change places but the wait stays with the cell, so it must still drop to 0 when
      // the shot lands, even though the shot then has no effect.
      PBlockSlot::Swap(cell, *board().FindSlot(1, 3));
    }
    for (int frame = 0; frame < 600 && board().IsSlotWait(); ++frame) {
      Frames(1);
    }
    EXPECT_EQ(cell.wait, 0) << "lowered once, at the landing";
    c.check(aimed);
  }
}

TEST_F(PBoardTurnTest, AHealingShotMendsHalfOfWhatTheZombieLostRoundedUp) {
  struct Case {
    int hp;
    int expected;
  };
  // From 1 of 4 the zombie lost 3, half is 1.5, rounded up to 2, which gives 3. From 2 it gains 1,
  // and from 0 it gains 2.
  const Case cases[] = {{1, 3}, {2, 3}, {0, 2}};
  for (const Case& c : cases) {
    Start(Map(false));
    PBlockItem& hurt = Zombie(4, 6, E::ZOMBIE1, 1, 0, 0);
    hurt.maxHP(4);
    hurt.hp(c.hp);
    // The landing is called directly, without a flight, so the arithmetic is tested apart from
    // turns and effects.
    PZombieShot::Land(*hurt.slot(), static_cast<int>(E_ATTACK::Heal), platform::Ref(&hurt));
    EXPECT_EQ(hurt.hp(), c.expected) << "from " << c.hp << " of 4";
  }
}

}  // namespace
