/*
 * Turns a cell type and a colour into a template path with one switch and no changing state. Types
 * that differ only in what surrounds the block share a path, and numbered families derive their
 * number from the enum value.
 */
#include "puzzle/PBlockTemplatePath.h"

namespace {

// These strings are built at program start, so Path must not be called while another file's
// globals are still being initialised.
const std::string kBlock = "Prefabs/Puzzle/Block/Block-";
const std::string kObstacles = "Prefabs/Puzzle/Obstacles/";
const std::string kObject = "Prefabs/Puzzle/Puzzle Object/";

}  // namespace

std::string PBlockTemplatePath::Path(PMapData::E_TYPE eType, int nColour) {
  using E_TYPE = PMapData::E_TYPE;
  const std::string colour = std::to_string(nColour);
  switch (eType) {
    case E_TYPE::ROCK:
      return kObject + "P-Object (Rock)";
    case E_TYPE::VIRUS:
      return "prefabs/Puzzle/Obstacles/Obstacle (Virus)";
    case E_TYPE::ICE:
      return kObstacles + "Obstacle (Ice)";
    // These cells all hold a plain coloured block: BOMB with colour 3 gives "Block-3", just as
    // BLOCK does.
    case E_TYPE::BOMB:
    case E_TYPE::WATER:
    case E_TYPE::BOARD:
    case E_TYPE::BOARD_GRILL:
    case E_TYPE::GRILL:
    case E_TYPE::BLOCK:
    case E_TYPE::BlockEmptyNormal:
      return kBlock + colour;
    case E_TYPE::CARROT:
      return kObject + "P-Object (Carrot)";
    case E_TYPE::RANDOM_BOX:
      return kObject + "P-Object (RndBox)";
    case E_TYPE::BOARD_BOX:
    case E_TYPE::BOX:
      return kObstacles + "Obstacle (Box)";
    case E_TYPE::BOARD_2BOX:
    case E_TYPE::BOX2:
      return kObstacles + "Obstacle (Box2Step)";
    case E_TYPE::VACCINE:
      return "prefabs/Puzzle/Obstacles/Obstacle (Vaccine)";
    case E_TYPE::SEED_BOTTLE:
      return kObstacles + "Obstacle (SeedBottle)";
    case E_TYPE::VIRUS_BOTTLE:
      return "prefabs/Puzzle/Obstacles/Obstacle (VirusBottle)";
    case E_TYPE::SEED:
      return kObstacles + "Obstacle (Seed)";
    case E_TYPE::WATER_BOTTLE:
      return kObject + "P-Object (WaterBottle)";
    case E_TYPE::CANDY:
      return kBlock + colour + "-Candy";
    // The number is the distance from ZOMBIE1 plus 1, so ZOMBIE2 gives "Zombie-2". The three
    // values must stay consecutive in the enum.
    case E_TYPE::ZOMBIE1:
    case E_TYPE::ZOMBIE2:
    case E_TYPE::ZOMBIE3:
      return "Prefabs/Puzzle/Zombie/Zombie-" +
             std::to_string(static_cast<int>(eType) - static_cast<int>(E_TYPE::ZOMBIE1) + 1);
    // PET4 lies 3 after PET1 and gives "Block-4", the template of a BLOCK of colour 4. These
    // values must stay consecutive too.
    case E_TYPE::PET1:
    case E_TYPE::PET2:
    case E_TYPE::PET3:
    case E_TYPE::PET4:
    case E_TYPE::PET5:
    case E_TYPE::PET6:
      return kBlock + std::to_string(static_cast<int>(eType) - static_cast<int>(E_TYPE::PET1) + 1);
    case E_TYPE::SPET1:
      return kBlock + "S-Bubble";
    case E_TYPE::SPET2:
      return kBlock + "S-Arrow";
    case E_TYPE::SPET3:
      return kBlock + "S-Shield";
    // Of the SPET types, this one alone has a template per colour.
    case E_TYPE::SPET4:
      return kBlock + "S-Overlap-" + colour;
    case E_TYPE::SPET5:
      return kBlock + "S-Random";
    case E_TYPE::BoardEmptyBlock:
      return "Prefabs/Puzzle/Object/Empty";
    case E_TYPE::Block_BossAttack1:
      return "Prefabs/Puzzle/Object/BossDamage";
    case E_TYPE::Special_Horz:
      return kBlock + colour + "-Hor";
    case E_TYPE::Special_Vert:
      return kBlock + colour + "-Ver";
    case E_TYPE::Special_Bomb:
      return kBlock + colour + "-Bomb";
    case E_TYPE::Special_Cross:
      return kBlock + colour + "-Cross";
    case E_TYPE::Special_Unicorn:
      return "Prefabs/Puzzle/Block/Unicorn";
    // A new type that has a block needs its own case, or it ends here and counts as having none.
    default:
      return {};
  }
}
