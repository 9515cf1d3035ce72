/*
 * Describes the board's object templates in code: small rows of data (path, colour, role, picture)
 * become callbacks in the registry, and a callback furnishes the root object it is given with
 * components, child objects and animation clips. Blocks go through RegisterBlock to BuildBlock,
 * plain overlays and tiles through RegisterPicture, while the hit-point slider, the infection bar
 * and the time bomb have callbacks of their own. The callbacks hold their data by copy, since the
 * rows are gone once registration returns.
 */
#include "puzzle/PPuzzleTemplates.h"

#include <string>
#include <tuple>
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "puzzle/PBlockChangeProgress.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockItemAnimation.h"
#include "puzzle/PBlockItemDamage.h"
#include "puzzle/PBlockItemHP.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBlockTemplatePath.h"
#include "puzzle/PBlockTimeBomb.h"
#include "puzzle/PFXTemplates.h"
#include "puzzle/PObstacleBox.h"

namespace {

using platform::GameObject;
using E_MAP = PMapData::E_TYPE;
using E_KIND = PBlockItem::E_TYPE;
using E_SPECIAL = PBlockItem::E_SPECIAL;
using E_PET = PBlockItem::E_PET;
using E_MOTION = PBlockItem::E_MOTION;

// Side of a block's pictures and of its hit area. The time bomb and the infection bar are placed
// by fractions of it, so they follow a change; the damage points use fixed numbers and do not.
constexpr float kCell = 70;
// Pet colours run from 1 to this number; 0 marks a block without a colour or one whose colour
// comes later.
constexpr int kColours = 6;

// The template data of one block.
struct BlockData {
  // The rows below fill these fields by position, so a new field belongs at the end: swapping two
  // neighbours of the same type, such as the flags, would still compile and change the blocks.
  // Total as special or pet means that the block has none.
  E_KIND kind = E_KIND::Normal;
  int colour = 0;
  E_SPECIAL special = E_SPECIAL::Total;
  E_PET pet = E_PET::Total;
  std::string sprite;
  bool zombie = false;
  bool counted = false;  // shows an overlap or random count
  bool twoStep = false;
};

struct Clip {
  E_MOTION motion;
  float length;
  bool loop;
};

// The motions every block plays, and those only zombies play.
const std::vector<Clip> kBlockClips = {{E_MOTION::Twinkle, 0.5f, false},
                                       {E_MOTION::Arrived, 0.2f, false},
                                       {E_MOTION::Hint, 1.0f, true},
                                       {E_MOTION::HintStop, 0.1f, false},
                                       {E_MOTION::Match, 0.3f, false},
                                       {E_MOTION::OverlapCountDown, 0.3f, false},
                                       {E_MOTION::RandomCountDown, 0.4f, false},
                                       {E_MOTION::FillWater, 0.5f, false}};
const std::vector<Clip> kZombieClips = {{E_MOTION::ZombieDie, 0.5f, false},
                                        {E_MOTION::ZombieDamage, 0.3f, false},
                                        {E_MOTION::ZombieIceMaking, 0.5f, false}};
constexpr const char* kIdle = "Idle";
constexpr const char* kBoxShaking = "Box2Step Shaking";

// The state's name is also the name of its trigger, so setting the trigger that MotionTrigger
// gives for a motion is enough to start its clip.
void AddState(platform::Animator& animator, const std::string& state, float length, bool loop,
              std::vector<platform::AnimationClip::Event> events = {}) {
  // A motion that does not loop plays once and goes back to rest; "Match" stays on its end, as
  // its block leaves the board.
  const bool IsFinal = state == PBlockItem::MotionTrigger(E_MOTION::Match) ||
                       state == PBlockItem::MotionTrigger(E_MOTION::ZombieDie);
  // The last field names the clip that follows. Twinkle goes back to Idle; Hint loops, and Match
  // and ZombieDie are final, so these three get an empty name. HintStop is the short clip that
  // leads from the loop back to Idle.
  animator.AddClip({state, length, loop, std::move(events), loop || IsFinal ? "" : kIdle});
  animator.AddTransition({"", state, platform::AnimatorTransition::Condition::Trigger, state});
}

void AddClips(platform::Animator& animator, const std::vector<Clip>& clips) {
  for (const Clip& clip : clips) {
    const std::string state(PBlockItem::MotionTrigger(clip.motion));
    std::vector<platform::AnimationClip::Event> events;
    // Two motions report back to the block. Match does so at its full length, 0.3, when the block
    // may go; RandomCountDown at half its length, 0.4 * 0.5 = 0.2, so the item changes in the
    // middle of the motion.
    if (clip.motion == E_MOTION::Match) {
      events.push_back({clip.length, "OnEndAnimationMatching", {}});
    } else if (clip.motion == E_MOTION::RandomCountDown) {
      events.push_back({clip.length * 0.5f, "OnChangeItem", {}});
    }
    AddState(animator, state, clip.length, clip.loop, std::move(events));
  }
}

// Makes a child object with a picture the size of a cell. The reference lets the caller resize,
// move or hide it afterwards, as the time bomb and the two-step box do.
platform::Sprite& AddSprite(GameObject& parent, const std::string& name,
                            const std::string& sprite) {
  GameObject& object = parent.world().Create(name, &parent);
  auto& widget = object.AddComponent<platform::Sprite>();
  widget.spriteName = sprite;
  widget.width = kCell;
  widget.height = kCell;
  return widget;
}

// Furnishes one block from its data. The icon, the eye and the animator exist on every block; hit
// points, damage points, the step picture and the count are added only for the flags that ask for
// them, so code using those pointers must expect blocks on which they were not set here.
void BuildBlock(GameObject& root, const BlockData& data) {
  platform::World& world = root.world();
  auto& block = root.AddComponent<PBlockItem>();
  block.type = data.kind;
  block.value = data.colour;
  block.special = data.special;
  block.pet = data.pet;
  root.AddComponent<platform::HitArea>(platform::Vec2{kCell, kCell});
  block.uiSpriteIcon = &AddSprite(root, "Icon", data.sprite);
  block.uiSpriteEye = &AddSprite(root, "Eye", data.sprite);
  GameObject& animated = world.Create("Animation", &root);
  auto& animator = animated.AddComponent<platform::Animator>();
  // The rest state, which loops and has no trigger of its own; AddState sends the motions that
  // play once back to it by this name.
  animator.AddClip({kIdle, 1, true, {}, ""});
  AddClips(animator, kBlockClips);
  // Only zombies get the die, damage and ice motions, so these triggers have no state on other
  // blocks.
  if (data.zombie) {
    AddClips(animator, kZombieClips);
    block.blockItemHP = &world.Create("HP", &root).AddComponent<PBlockItemHP>();
    GameObject& damage = world.Create("Damage", &root);
    for (int i = 0; i < 3; ++i) {
      GameObject& point = world.Create("Point" + std::to_string(i), &damage);
      // Spreads the three points evenly around the middle: i = 0, 1, 2 gives x = -20, 0, 20, at
      // height 30.
      point.transform().SetLocalPosition({static_cast<float>(i - 1) * 20, 30, 0});
    }
    block.blockItemDamage = &damage.AddComponent<PBlockItemDamage>();
  }
  if (data.twoStep) {
    AddState(animator, kBoxShaking, 0.3f, false);
    auto& box = root.AddComponent<PObstacleBox>();
    // The second picture's name is derived from the first, so a two-step block needs a sprite
    // called after its own with " Step" added. It starts hidden.
    box.uiSpriteStep = &AddSprite(root, "Step", data.sprite + " Step");
    box.uiSpriteStep->gameObject().SetActive(false);
  }
  if (data.counted) {
    GameObject& mark = world.Create("OverlapMark", &root);
    // The label is a child of the mark, so switching the mark on or off shows or hides the number
    // with it.
    block.uiLabelCount = &world.Create("Count", &mark).AddComponent<platform::Label>();
    block.goOverlapMark = &mark;
    mark.SetActive(false);
  }
  animated.AddComponent<PBlockItemAnimation>();
}

void RegisterBlock(platform::TemplateRegistry& registry, const std::string& path, BlockData data) {
  // The lambda keeps its own copy of the data; a reference would dangle, as the parameter ends
  // with this call.
  registry.Register(path, [data](GameObject& root) { BuildBlock(root, data); });
}

void RegisterPicture(platform::TemplateRegistry& registry, const std::string& path) {
  // The picture is named after the last part of the path: "Prefabs/Puzzle/Tile/Tile_Deco" shows
  // "Tile_Deco". Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
  // path.
  const std::string picture = path.substr(path.rfind('/') + 1);
  registry.Register(path, [picture](GameObject& root) {
    auto& sprite = root.AddComponent<platform::Sprite>();
    sprite.spriteName = picture;
    sprite.width = kCell;
    sprite.height = kCell;
  });
}

std::string Pet(int colour) {
  return "Pet" + std::to_string(colour);
}

// Registers seven templates for each of the six colours (plain, candy, overlap and four specials),
// then the unicorn and four role pets: 6 * 7 + 5 = 47. A new colour needs a picture for each of
// the seven.
void RegisterPets(platform::TemplateRegistry& registry) {
  for (int colour = 1; colour <= kColours; ++colour) {
    const std::string pet = Pet(colour);
    RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::BLOCK, colour),
                  {E_KIND::Normal, colour, E_SPECIAL::Total, E_PET::Total, pet});
    RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::CANDY, colour),
                  {E_KIND::Normal, colour, E_SPECIAL::Total, E_PET::Candy, pet + " Candy"});
    // The two flags at the end are zombie (false) and counted (true), so this pet gets the count
    // label.
    RegisterBlock(
        registry, PBlockTemplatePath::Path(E_MAP::SPET4, colour),
        {E_KIND::Normal, colour, E_SPECIAL::Total, E_PET::Overlap, pet + " Overlap", false, true});
    // A special shows its pet's colour with the mark of its blast.
    const std::tuple<E_MAP, E_SPECIAL, const char*> specials[] = {
        {E_MAP::Special_Horz, E_SPECIAL::Horz, " Hor"},
        {E_MAP::Special_Vert, E_SPECIAL::Vert, " Ver"},
        {E_MAP::Special_Bomb, E_SPECIAL::Bomb, " Bomb"},
        {E_MAP::Special_Cross, E_SPECIAL::XCross, " Cross"}};
    // Colour 2 with the Horz row, for example, gives the picture "Pet2 Hor".
    for (const auto& [type, special, mark] : specials) {
      RegisterBlock(registry, PBlockTemplatePath::Path(type, colour),
                    {E_KIND::Special, colour, special, E_PET::Total, pet + mark});
    }
  }
  RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::Special_Unicorn, 0),
                {E_KIND::Special, 0, E_SPECIAL::Unicorn, E_PET::Total, "Unicorn"});
  // The role pets of a fixed colour, and the random pet, whose colour is drawn when it is made.
  RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::SPET1, 0),
                {E_KIND::Normal, 1, E_SPECIAL::Total, E_PET::Bubble, "Pet1 Bubble"});
  RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::SPET2, 0),
                {E_KIND::Normal, 2, E_SPECIAL::Total, E_PET::Arrow, "Pet2 Arrow"});
  RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::SPET3, 0),
                {E_KIND::Normal, 3, E_SPECIAL::Total, E_PET::Shield, "Pet3 Shield"});
  RegisterBlock(registry, PBlockTemplatePath::Path(E_MAP::SPET5, 0),
                {E_KIND::Normal, 0, E_SPECIAL::Total, E_PET::Random, "Pet", false, true});
}

void RegisterZombies(platform::TemplateRegistry& registry) {
  const E_MAP zombies[] = {E_MAP::ZOMBIE1, E_MAP::ZOMBIE2, E_MAP::ZOMBIE3};
  // The block's value is the kind counted from 0, not a colour, while the pictures count from 1:
  // ZOMBIE1 has the value 0 and shows "Zombie1".
  for (int kind = 0; kind < 3; ++kind) {
    BlockData data{E_KIND::Monser, kind, E_SPECIAL::Total, E_PET::Total,
                   "Zombie" + std::to_string(kind + 1)};
    data.zombie = true;
    RegisterBlock(registry, PBlockTemplatePath::Path(zombies[kind], 0), data);
  }
  registry.Register(PBlockItemHP::kSliderPath,
                    [](GameObject& root) { root.AddComponent<platform::ProgressBar>(); });
  // An infected pet's bar, along the bottom of its cell.
  registry.Register(PBlockChangeProgress::kPath, [](GameObject& root) {
    GameObject& bar = root.world().Create("ProgressBar", &root);
    // 70 * 0.4 puts the bar 28 below the middle. It is a child, so the offset stays when the root
    // is placed in a cell.
    bar.transform().SetLocalPosition({0, -kCell * 0.4f, 0});
    root.AddComponent<PBlockChangeProgress>().uiProgressBar =
        &bar.AddComponent<platform::ProgressBar>();
  });
}

// A time bomb sits on its pet's upper right and shows its count.
void RegisterTimeBomb(platform::TemplateRegistry& registry) {
  registry.Register(PBlockTimeBomb::kPath, [](GameObject& root) {
    const platform::Vec3 corner{kCell * 0.25f, kCell * 0.25f, 0};
    // AddSprite makes the picture as large as a cell; it is then halved to 35 and moved by 17.5 to
    // the right and up. The count label is put on the same spot.
    platform::Sprite& sprite = AddSprite(root, "Icon", "Obstacle (TimeBomb)");
    sprite.width = kCell * 0.5f;
    sprite.height = kCell * 0.5f;
    sprite.gameObject().transform().SetLocalPosition(corner);
    GameObject& count = root.world().Create("Count", &root);
    count.transform().SetLocalPosition(corner);
    root.AddComponent<PBlockTimeBomb>().uiLabelCount = &count.AddComponent<platform::Label>();
  });
}

// Obstacles and objects: no colour and no kind of their own.
void RegisterObstacles(platform::TemplateRegistry& registry) {
  // The role tells the block code what an obstacle does beyond being hit; Total is for those
  // without one. A new obstacle needs a row here, or its path has no template.
  const std::pair<E_MAP, E_PET> obstacles[] = {{E_MAP::ROCK, E_PET::Total},
                                               {E_MAP::VIRUS, E_PET::Virus},
                                               {E_MAP::ICE, E_PET::Total},
                                               {E_MAP::CARROT, E_PET::Total},
                                               {E_MAP::RANDOM_BOX, E_PET::Total},
                                               {E_MAP::BOX, E_PET::Total},
                                               {E_MAP::BOX2, E_PET::Total},
                                               {E_MAP::VACCINE, E_PET::Vaccine},
                                               {E_MAP::SEED_BOTTLE, E_PET::SeedBottle},
                                               {E_MAP::VIRUS_BOTTLE, E_PET::VirusBottle},
                                               {E_MAP::SEED, E_PET::Seed},
                                               {E_MAP::WATER_BOTTLE, E_PET::Total},
                                               {E_MAP::BoardEmptyBlock, E_PET::Total},
                                               {E_MAP::Block_BossAttack1, E_PET::Total}};
  for (const auto& [type, role] : obstacles) {
    const std::string path = PBlockTemplatePath::Path(type, 0);
    // The path is both the registry key and the source of the picture's name, so renaming a
    // template's last part also changes the sprite it looks for.
    BlockData data{E_KIND::Total, 0, E_SPECIAL::Total, role, path.substr(path.rfind('/') + 1)};
    data.twoStep = type == E_MAP::BOX2;
    RegisterBlock(registry, path, data);
  }
}

void RegisterBoardObjects(platform::TemplateRegistry& registry) {
  // Counts through the overlay values from 0 up to, but without, TurnMoving, each of which must
  // have a fixed path. An overlay added to the enum at or after TurnMoving would not be registered
  // by this loop.
  for (int i = 0; i < static_cast<int>(PBlockSlot::E_OVERLAY::TurnMoving); ++i) {
    RegisterPicture(
        registry, std::string(PBlockSlot::FixedOverlayPath(static_cast<PBlockSlot::E_OVERLAY>(i))));
  }
  for (std::string_view path : PBlockSlot::MovingWalkPaths()) {
    RegisterPicture(registry, std::string(path));
  }
  RegisterPicture(registry, "Prefabs/Puzzle/Puzzle Object/P-Object (PetMaker)");
  RegisterPicture(registry, "Prefabs/Puzzle/Obstacles/Obstacle (Grill)");
  RegisterPicture(registry, "Prefabs/Puzzle/Tile/Tile_Wall_Horizon");
  RegisterPicture(registry, "Prefabs/Puzzle/Tile/Tile_Wall_Vertical");
  RegisterPicture(registry, "Prefabs/Puzzle/Tile/Tile_Deco");
  for (int code = 0; code < 16; ++code) {
    std::string digits;
    // Writes the code as four binary digits, highest bit first and with leading zeros: 5 becomes
    // "0101" and the path ends in "Tile_0101". The sixteen codes cover every combination of four
    // yes-or-no marks.
    for (int bit = 3; bit >= 0; --bit) {
      digits += (code >> bit) & 1 ? '1' : '0';
    }
    RegisterPicture(registry, "Prefabs/Puzzle/Tile/Tile_" + digits);
  }
}

}  // namespace

void RegisterPuzzleTemplates(platform::TemplateRegistry& registry) {
  RegisterPets(registry);
  RegisterZombies(registry);
  RegisterTimeBomb(registry);
  RegisterObstacles(registry);
  RegisterBoardObjects(registry);
  RegisterFxTemplates(registry);
}
