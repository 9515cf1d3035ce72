/*
 * Follows single blocks through their life on a small board: taken from a pooled template, given
 * hit points, overlays and colours, matched, moved and handed back. Put places a block of a chosen
 * type, and Frames steps the engine so that animations and moves advance, which is why effects are
 * checked after it. Tests that depend on level settings write them to the map header first,
 * because a block picks them up when it is created. The movement tests replay the motion by hand
 * and compare it with the block.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BoardFixture.h"
#include "framework/GPoolResID.h"
#include "puzzle/PBlockItemHP.h"
#include "puzzle/PBlockTemplatePath.h"
#include "puzzle/PObstacleBox.h"

namespace {

using E = PMapData::E_TYPE;
using Kind = PBlockItem::E_TYPE;

class PBlockItemTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Build("b b b\nb b b\nb b b");
  }
  PBlockSlot& Centre() { return *board().FindSlot(1, 1); }
  std::string PoolPath(const PBlockItem& block) {
    return block.gameObject().GetComponent<GPoolResID>()->id;
  }
};

struct CreateCase {
  E type;
  const char* path;  // for colour 3
  Kind kind;
  int maxHP;
  bool board;
  bool water;
  bool grill;
};

// Rows are created with colour 3, which goes into the path of ordinary blocks but not of PET5,
// whose type fixes Block-5. Paths are compared exactly, including the lower-case "prefabs" of the
// virus rows.
const CreateCase kCreate[] = {
    {E::BLOCK, "Prefabs/Puzzle/Block/Block-3", Kind::Normal, 0, false, false, false},
    {E::PET5, "Prefabs/Puzzle/Block/Block-5", Kind::Normal, 0, false, false, false},
    {E::WATER, "Prefabs/Puzzle/Block/Block-3", Kind::Normal, 0, false, true, false},
    {E::BOARD, "Prefabs/Puzzle/Block/Block-3", Kind::Normal, 0, true, false, false},
    {E::BOARD_GRILL, "Prefabs/Puzzle/Block/Block-3", Kind::Normal, 0, true, false, true},
    {E::GRILL, "Prefabs/Puzzle/Block/Block-3", Kind::Normal, 0, false, false, true},
    {E::BOX, "Prefabs/Puzzle/Obstacles/Obstacle (Box)", Kind::Total, 0, false, false, false},
    {E::BOARD_BOX, "Prefabs/Puzzle/Obstacles/Obstacle (Box)", Kind::Total, 0, true, false, false},
    {E::BOX2, "Prefabs/Puzzle/Obstacles/Obstacle (Box2Step)", Kind::Total, 1, false, false, false},
    {E::BOARD_2BOX, "Prefabs/Puzzle/Obstacles/Obstacle (Box2Step)", Kind::Total, 1, true, false,
     false},
    {E::VIRUS, "prefabs/Puzzle/Obstacles/Obstacle (Virus)", Kind::Total, 0, false, false, false},
    {E::VACCINE, "prefabs/Puzzle/Obstacles/Obstacle (Vaccine)", Kind::Total, 0, false, false,
     false},
    {E::VIRUS_BOTTLE, "prefabs/Puzzle/Obstacles/Obstacle (VirusBottle)", Kind::Total, 0, false,
     false, false},
    {E::CANDY, "Prefabs/Puzzle/Block/Block-3-Candy", Kind::Normal, 0, false, false, false},
    {E::Special_Horz, "Prefabs/Puzzle/Block/Block-3-Hor", Kind::Special, 0, false, false, false},
    {E::Special_Cross, "Prefabs/Puzzle/Block/Block-3-Cross", Kind::Special, 0, false, false, false},
    {E::Special_Unicorn, "Prefabs/Puzzle/Block/Unicorn", Kind::Special, 0, false, false, false},
    {E::SPET4, "Prefabs/Puzzle/Block/Block-S-Overlap-3", Kind::Normal, 0, false, false, false},
    {E::BoardEmptyBlock, "Prefabs/Puzzle/Object/Empty", Kind::Total, 0, true, false, false},
    {E::ZOMBIE2, "Prefabs/Puzzle/Zombie/Zombie-2", Kind::Monser, 7, false, false, false},
};

TEST_F(PBlockItemTest, CreateTakesEachTypesTemplateAndSetsItsHitPointsAndOverlays) {
  // Must be set before Create: ZOMBIE2 takes the middle entry, which is the 7 in its row.
  board().map().header.zomebieHP = {4, 7, 9};
  for (const CreateCase& c : kCreate) {
    SCOPED_TRACE(c.path);
    PBlockSlot& slot = Centre();
    // One slot serves all rows, so the previous block goes back to the pool and the overlays are
    // cleared first. Without Reset, water left by the WATER row would still be there for the BOARD
    // row, which expects none.
    slot.DeleteItemPool();
    slot.Reset();
    PBlockItem* block = PBlockItem::Create(&slot, c.type, {}, 3);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(PoolPath(*block), c.path);
    EXPECT_EQ(slot.item(), block);
    EXPECT_EQ(block->mapType(), c.type);
    EXPECT_EQ(block->type, c.kind);
    EXPECT_EQ(block->maxHP(), c.maxHP);
    EXPECT_EQ(block->hp(), c.maxHP);
    EXPECT_EQ(slot.board(), c.board);
    EXPECT_EQ(slot.water(), c.water);
    EXPECT_EQ(block->grill(), c.grill);
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_FALSE(block->isMoving());
  }
  EXPECT_EQ(PBlockItem::Create(&Centre(), E::NONE, {}, 1), nullptr);
  EXPECT_EQ(PBlockItem::Create(nullptr, E::BLOCK, {}, 1), nullptr);
}

TEST_F(PBlockItemTest, ATwoStepBoxShowsItsStepAndNeitherFallsNorSwaps) {
  PBlockItem* box = Put(1, 1, E::BOX2, 0);
  ASSERT_NE(box->obstacleBox(), nullptr);
  EXPECT_TRUE(box->obstacleBox()->uiSpriteStep->gameObject().activeSelf());
  EXPECT_FALSE(Centre().moving());
  EXPECT_FALSE(board()._IsEnableItem(1, 1, true));
}

TEST_F(PBlockItemTest, ZombiesTakeTheirRatesAndTheLevelsHitPointsAndPeriod) {
  board().map().header.zomebieHP = {3, 5, 8};
  board().map().header.zombiePeriod = {1, 2, 3};
  const int rates[3][2] = {{80, 0}, {60, 30}, {30, 30}};
  for (int kind = 0; kind < 3; ++kind) {
    // Relies on the zombie types being consecutive enumerators. kind also indexes the rates and
    // the header lists, so kind 1 expects rates 60 and 30, 5 hit points and a period of 2.
    PBlockItem* zombie = Put(1, 1, static_cast<E>(static_cast<int>(E::ZOMBIE1) + kind), 0);
    EXPECT_EQ(zombie->attackRate, rates[kind][0]);
    EXPECT_EQ(zombie->movingRate, rates[kind][1]);
    EXPECT_EQ(zombie->hp(), board().map().header.zomebieHP[kind]);
    EXPECT_EQ(zombie->turnTotal, kind + 1);
    EXPECT_EQ(zombie->value, kind) << "the attack kind";
    EXPECT_FALSE(zombie->isEnabled()) << "its debris body stays off";
  }
}

TEST_F(PBlockItemTest, OverlapAndRandomPetsStartWithACountOfTwoToEightAndRandomPetsWithAColour) {
  std::set<int> counts;
  // Sixty draws from seven possible counts make it very likely that each turns up. The set
  // comparison then rejects a range that is too narrow as well as one too wide.
  for (int i = 0; i < 60; ++i) {
    PBlockItem* overlap = Put(1, 1, E::SPET4, 2);
    counts.insert(overlap->overlapCount());
    EXPECT_TRUE(overlap->goOverlapMark->activeSelf());
    PBlockItem* random = Put(1, 1, E::SPET5, 0);
    EXPECT_GE(random->value, 1);
    EXPECT_LE(random->value, board().map().petCount);
    EXPECT_GE(random->randomCount(), 2);
    EXPECT_LE(random->randomCount(), 8);
    EXPECT_EQ(random->uiSpriteIcon->spriteName, "Pet" + std::to_string(random->value));
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6, 7, 8})) << "both ends included";
}

TEST_F(PBlockItemTest, HitPointsAreCappedAndRewritingTheSameMaximumKeepsThem) {
  PBlockItem* zombie = Put(1, 1, E::ZOMBIE1, 0);
  zombie->maxHP(5);
  zombie->hp(9);
  EXPECT_EQ(zombie->hp(), 5);
  zombie->hp(2);
  zombie->maxHP(5);
  EXPECT_EQ(zombie->hp(), 2) << "the same maximum again leaves the hit points";
  EXPECT_FLOAT_EQ(zombie->blockItemHP->hp(), 0.4f);
  EXPECT_EQ(zombie->animator()->GetInteger("HP"), 40);
  zombie->maxHP(0);
  EXPECT_EQ(zombie->blockItemHP->hp(), 0) << "no ratio of 0 over 0";
  EXPECT_EQ(zombie->animator()->GetInteger("HP"), 0);
}

TEST_F(PBlockItemTest, APooledBlockComesBackWithNothingOfItsLastLife) {
  PBlockItem* first = Put(1, 1, E::BLOCK, 2);
  first->fillWater = true;
  first->warp = true;
  first->swiching = true;
  first->moveState = true;
  Centre().DeleteItemPool();
  // Same type and colour means the same template path, which is what lets the pool return this
  // very instance; the flag checks would prove nothing on a fresh one.
  PBlockItem* again = PBlockItem::Create(&Centre(), E::BLOCK, {}, 2);
  ASSERT_EQ(again, first) << "the pool hands the same instance back";
  EXPECT_FALSE(again->fillWater);
  EXPECT_FALSE(again->warp);
  EXPECT_FALSE(again->swiching);
  EXPECT_FALSE(again->moveState);
}

TEST_F(PBlockItemTest, ChangeRandomItemNeverKeepsTheColourWhileAnotherExists) {
  PBlockItem* pet = Put(1, 1, E::BLOCK, 1);
  for (int i = 0; i < 20; ++i) {
    const int before = pet->value;
    pet->ChangeRandomItem();
    EXPECT_NE(pet->value, before);
  }
  // The range shrinks to one colour, and value is set to it by hand because the loop may have left
  // a higher number. A draw repeated until the colour differs would never end here.
  board().map().petCount = 1;
  pet->value = 1;
  pet->ChangeRandomItem();
  EXPECT_EQ(pet->value, 1) << "no other colour: it stays";
}

TEST_F(PBlockItemTest, MotionsFireTheirTriggersAndMatchMarksTheBlock) {
  PBlockItem* pet = Put(1, 1, E::BLOCK, 1);
  pet->motion(PBlockItem::E_MOTION::Match);
  EXPECT_TRUE(pet->aniMatch);
  // aniMatch is set by the call itself, but the animator takes up the trigger during an update, so
  // its state is checked after a frame.
  Frames(1);
  EXPECT_TRUE(pet->animator()->IsInState("Match"));
  PBlockItem* other = Put(0, 0, E::BLOCK, 2);
  other->motion(PBlockItem::E_MOTION::Total);
  Frames(1);
  EXPECT_TRUE(other->animator()->IsInState("Idle")) << "Total fires no trigger";
  EXPECT_FALSE(other->aniMatch);
}

TEST_F(PBlockItemTest, TheMatchAnimationsEndRemovesTheBlockAtOnceAndHitsItsNeighbours) {
  PBlockItem* pet = Put(1, 1, E::BLOCK, 4);
  Put(0, 1, E::ICE, 0);
  Put(2, 1, E::ROCK, 0);
  const PBlockItem* above = Block(1, 0);
  pet->motion(PBlockItem::E_MOTION::Match);
  Frames(1);
  ASSERT_EQ(Centre().item(), pet) << "it stays while its animation plays";
  Frames(30);
  EXPECT_EQ(Centre().item(), nullptr);
  EXPECT_EQ(Block(0, 1), nullptr) << "the ice beside it breaks";
  ASSERT_NE(Block(2, 1), nullptr) << "a rock takes no hit";
  EXPECT_EQ(Block(2, 1)->mapType(), E::ROCK);
  EXPECT_EQ(Block(1, 0), above) << "a pet beside it takes no near hit";
}

class PBlockMovementTest : public PBlockItemTest {
 protected:
  // A block resting in the centre that moves to the cell below.
  PBlockItem& Falling() {
    PBlockItem* pet = Put(1, 1, E::BLOCK, 1);
    // The target is given in slot panel coordinates, while the tests read the block's position
    // relative to the slot it hangs from: one cell down is 0 to -70. The slot links are left
    // alone.
    pet->targetPos(board().FindSlot(1, 2)->transform().localPosition());
    return *pet;
  }
};

TEST_F(PBlockMovementTest, ABlockAcceleratesFrameByFrameAndStopsExactlyOnItsTarget) {
  PBlockItem& pet = Falling();
  const float dt = 1.0f / 60.0f;
  float y = 0;
  float speed = 500;
  // Each step uses the speed from before the frame and then raises it, so seven steps cover 63
  // units. The eighth, about 9.9, would pass the 70 of the target, so the block has to stop there
  // instead.
  for (int frame = 0; frame < 7; ++frame) {
    Frames(1);
    y -= dt * speed;
    speed += dt * 800;
    ASSERT_TRUE(pet.isMoving()) << frame;
    EXPECT_NEAR(pet.transform().localPosition().y, y, 1e-3) << frame;
  }
  Frames(1);
  EXPECT_FALSE(pet.isMoving());
  EXPECT_EQ(pet.gameObject().parent(), &board().FindSlot(1, 1)->gameObject())
      << "its slot link is the board's business; it rests under the slot it hangs from";
  EXPECT_EQ(pet.transform().localPosition(), (platform::Vec3{}));
  EXPECT_GT(pet.speed, 500) << "the speed carries over until its arrival is played";
}

TEST_F(PBlockMovementTest, TheStepLeftOverAtArrivalCarriesIntoTheNextMove) {
  PBlockItem& pet = Falling();
  PBlockSlot& below = *board().FindSlot(1, 2);
  // The old resident of the lower slot is pooled before pet is linked, or DeleteItemPool would
  // remove pet itself. Both directions of the link are set so that pet comes to rest under the
  // lower slot.
  board().FindSlot(1, 1)->item(nullptr);
  below.DeleteItemPool();
  below.item(&pet);
  pet.slot(&below);
  while (pet.isMoving()) {
    Frames(1);
  }
  // 8 frames of 1/60 s from 500 units/s, accelerating by 800: 70 units and a remainder.
  float travelled = 0;
  // After eight steps travelled is about 72.89 and speed about 606.67, so the remainder is 2.89
  // and the next step is 10.11 + 2.89 = 13 units.
  float speed = 500;
  for (int frame = 0; frame < 8; ++frame) {
    travelled += speed / 60;
    speed += 800.0f / 60;
  }
  PBlockSlot& further = *board().FindSlot(1, 0);
  further.DeleteItemPool();
  pet.targetPos(further.transform().localPosition());
  Frames(1);
  // Two cells up from where it rests: the first step is this frame's plus the remainder.
  EXPECT_NEAR(pet.transform().localPosition().y, speed / 60 + (travelled - 70), 1e-3);
}

TEST_F(PBlockMovementTest, AMoveOfNoDistanceArrivesAtOnceWithoutNaN) {
  PBlockItem* pet = Put(1, 1, E::BLOCK, 1);
  // The target equals the current position, so the direction has zero length and normalising it
  // would divide 0 by 0.
  pet->targetPos(Centre().transform().localPosition());
  Frames(1);
  EXPECT_FALSE(pet->isMoving());
  const platform::Vec3 position = pet->transform().localPosition();
  EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y));
  EXPECT_EQ(position, (platform::Vec3{}));
}

TEST_F(PBlockMovementTest, ABlockLeavingAPetMakerEmergesFromItsCell) {
  PBlockSlot& maker = *board().FindSlot(1, 0);
  ASSERT_TRUE(maker.createItem);
  maker.DeleteItemPool();
  // With the maker's slot emptied, this call supplies a block that starts one cell (70 units)
  // above the slot and slides down into it.
  ASSERT_EQ(maker.UpdateSlotMovingItem(false), 2);
  PBlockItem& pet = *maker.item();
  EXPECT_EQ(pet.transform().localPosition(), (platform::Vec3{0, 70, 0}));
  EXPECT_NEAR(pet.uiSpriteIcon->fillAmount(), 0, 1e-6) << "nothing shows at first";
  EXPECT_EQ(pet.uiSpriteIcon->type, platform::Sprite::Type::Filled);
  Frames(2);
  const float y = pet.transform().localPosition().y;
  // The visible share grows as the block comes down: 0 at y = 70, half at y = 35, whole at 0.
  EXPECT_NEAR(pet.uiSpriteIcon->fillAmount(), 1 - y / 70, 1e-4);
  while (pet.isMoving()) {
    Frames(1);
  }
  EXPECT_EQ(pet.uiSpriteIcon->type, platform::Sprite::Type::Simple) << "whole after one cell";
}

}  // namespace
