/*
 * Checks that effect paths used in a level have a template behind them, and that plain effects end
 * without help. The first test looks up fixed paths and then paths built for each block colour.
 * The second creates several effects together and waits until none is shown. A new effect path has
 * to be added to these lists by hand to be covered.
 */
#include "puzzle/PFXTemplates.h"

#include <string>

#include "FxFixture.h"
#include "puzzle/PFXAnimation.h"

namespace {

using PFXTemplatesTest = FxFixture;

TEST_F(PFXTemplatesTest, EveryEffectTheLevelNamesResolves) {
  const char* paths[] = {
      "Prefabs/Fx/Block/Fx-PetMatching",
      "Prefabs/Fx/Block/Fx-Score",
      "Prefabs/Fx/Block/Arrow/Fx-Arrow",
      "Prefabs/Fx/Block/Bomb/Fx-Bomb",
      "Prefabs/Fx/Block/Bomb/Fx-Bomb_Bomb",
      "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-0",
      "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-1",
      "Prefabs/Fx/Block/Unicorn/Fx-Unicorn-2",
      "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-0",
      "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-1",
      "Prefabs/Fx/Block/Unicorn_Bomb_Rocket/Fx-Unicorn_Bomb_Rocket-2",
      "Prefabs/Fx/Bonus/Fx BonusBlock Show",
      "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-0",
      "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-1",
      "Prefabs/Fx/Zombie/Zombie-1/Fx-Zombie-2",
      "Prefabs/Fx/Zombie/Zombie-2/Fx-ZombieBullet (Skull)",
      "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP)",
      "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP) Healing",
      "Prefabs/Fx/Obstacles/Fx Obstacle Virus",
      "Prefabs/Fx/Obstacles/Fx Obstacle SeedBottle",
      "Prefabs/Fx/Obstacles/Fx Obstacle VirusBottle",
      "Prefabs/Fx/Obstacles/Fx Obstacle Box",
      "Prefabs/Fx/Obstacles/Fx Obstacle Box2Step-1",
      "Prefabs/Fx/Obstacles/Fx Obstacle Board",
      "Prefabs/Fx/Obstacles/Fx Obstacle Shield",
      "Prefabs/Fx/Obstacles/Fx Obstacle Ice",
      "Prefabs/Fx/Obstacles/Fx Obstacle Grill",
      "Prefabs/Fx/Obstacles/Fx Obstacle Bubble",
  };
  // The path is printed with a failure and the loop goes on, so one run names all the missing
  // templates.
  for (const char* path : paths) {
    EXPECT_TRUE(engine().templates().Has(path)) << path;
  }
  // Colours run from 1 to 6 with five effects each, 30 paths in all; colour 3 gives
  // "Prefabs/Fx/Block/Rocket/Fx-Block-3-Hor", for example.
  for (int colour = 1; colour <= 6; ++colour) {
    const std::string value = std::to_string(colour);
    for (const std::string& path : {"Prefabs/Fx/Block/Rocket/Fx-Block-" + value + "-Hor",
                                    "Prefabs/Fx/Block/Rocket/Fx-Block-" + value + "-Ver",
                                    "Prefabs/Fx/Block/Bomb_Rocket/Fx-Block-" + value + "-HorB",
                                    "Prefabs/Fx/Block/Bomb_Rocket/Fx-Block-" + value + "-VerB",
                                    "Prefabs/Fx/Block/Cross/Fx-Block-" + value + "-Cross"}) {
      EXPECT_TRUE(engine().templates().Has(path)) << path;
    }
  }
}

TEST_F(PFXTemplatesTest, EveryPlainEffectEndsByItselfAndGoesBackToThePool) {
  const char* paths[] = {"Prefabs/Fx/Block/Fx-PetMatching",
                         "Prefabs/Fx/Block/Rocket/Fx-Block-3-Hor",
                         "Prefabs/Fx/Block/Bomb/Fx-Bomb_Bomb",
                         "Prefabs/Fx/Zombie/Zombie-3/Fx-ZombieBullet (HP) Healing",
                         "Prefabs/Fx/Obstacles/Fx Obstacle Ice",
                         "Prefabs/Fx/Obstacles/Fx Obstacle Grill",
                         "Prefabs/Fx/Obstacles/Fx Obstacle Bubble"};
  for (const char* path : paths) {
    // There is no target and no callback, so only the effect's own animation can end it.
    PFXAnimation::Create(path, &Cell(1, 1).gameObject(), nullptr, 0, false);
  }
  // The results of Create are not checked above; an effect that could not be made shows up here,
  // as 6 shown instead of 7.
  EXPECT_EQ(ShownEffects(), std::size(paths));
  // The limit of 60 keeps the wait short, so an effect that loops or lacks its end event fails
  // here.
  EXPECT_GE(RunUntil([&] { return ShownEffects() == 0; }, 60), 1);
}

}  // namespace
