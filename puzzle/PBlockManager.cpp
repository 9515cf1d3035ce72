/*
 * Builds the puzzle board from a map and answers questions about its slots and blocks during play.
 * The Init functions hand their map to Build, which removes the old objects, places the panels,
 * and then makes slots, blocks and tiles in that order. Slots are stored row by row at x + y *
 * width, and a hole keeps an empty handle, so loops over the list must test for null.
 * MakeRandomItem fills the lists that the random draws and colour searches read; those lists age
 * as blocks leave, so their readers check the entries again.
 */
#include "puzzle/PBlockManager.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "data/PConfig.h"
#include "framework/GPoolManager.h"
#include "platform/Camera.h"
#include "platform/ClipArea.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PBoardSceneLink.h"
#include "puzzle/PHudItemSlots.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"

namespace {

using E_MAP = PMapData::E_TYPE;

constexpr const char* kPetMakerPath = "Prefabs/Puzzle/Puzzle Object/P-Object (PetMaker)";
constexpr const char* kWallHorizonPath = "Prefabs/Puzzle/Tile/Tile_Wall_Horizon";
constexpr const char* kWallVerticalPath = "Prefabs/Puzzle/Tile/Tile_Wall_Vertical";
constexpr const char* kTilePrefix = "Prefabs/Puzzle/Tile/Tile_";
constexpr const char* kDecoPath = "Prefabs/Puzzle/Tile/Tile_Deco";
constexpr int kSpecialPets = 5;

struct Offset {
  int dx;
  int dy;
};
// Left, right, up, down.
constexpr std::array<Offset, 4> kNeighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// A block of the list drawn uniformly; the blocks that have left the board since the list was
// made are dropped from it first.
PBlockItem* DrawFrom(std::vector<platform::Ref<PBlockItem>>& list, bool IsRemove) {
  std::erase_if(list, [](const auto& entry) { return !PBlockManager::IsOnBoard(entry.get()); });
  if (list.empty()) {
    return nullptr;
  }
  // The upper bound is exclusive, since the result indexes the list: three entries give 0, 1 or 2.
  // The list must not be empty here, which the return above ensures.
  const int pick = platform::GameRandom().Range(0, static_cast<int>(list.size()));
  PBlockItem* drawn = list[static_cast<std::size_t>(pick)].get();
  // Taking the block out keeps a later draw from the same list from returning it again.
  if (IsRemove) {
    list.erase(list.begin() + pick);
  }
  return drawn;
}

std::string CellText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The straight and diagonal passes can both report the same slot, and this keeps it from entering
// the check list twice.
void AddUnique(PSlotList& list, PBlockSlot& slot) {
  if (!PSlotListHas(list, &slot)) {
    list.emplace_back(slot);
  }
}

// Types that no caller changes a block into: their own settings would be overwritten.
[[maybe_unused]] bool IsChangeTarget(E_MAP eType) {
  switch (eType) {
    case E_MAP::ZOMBIE1:
    case E_MAP::ZOMBIE2:
    case E_MAP::ZOMBIE3:
    case E_MAP::SPET4:
    case E_MAP::SPET5:
    case E_MAP::GRILL:
    case E_MAP::BOARD_GRILL:
      return false;
    default:
      return true;
  }
}

}  // namespace

// If the map does not load, Build is not reached and the slots and tiles already in the scene
// stay.
bool PBlockManager::Init(int nStageID) {
  if (!m_map.Load("Map/" + std::to_string(nStageID))) {
    return false;
  }
  return Build(false);
}

bool PBlockManager::Init(std::string_view strEventName) {
  if (!m_map.Load("Map/" + std::string(strEventName))) {
    return false;
  }
  return Build(true);
}

// Works on the manager's own copy of the map, because LoadBlock writes special pet counts into it.
bool PBlockManager::InitWithMap(const PMapData& map, bool IsEventLevel) {
  m_map = map;
  return Build(IsEventLevel);
}

// The old slots and tiles are destroyed while their handles still exist, as ClearSceneHandles then
// drops them. That call also zeroes the board size, so width and height are set after it and
// before ApplyLayout and the loaders, which read them. If a panel is missing, the old board is
// already gone and the size stays 0.
bool PBlockManager::Build(bool IsEventLevel) {
  platform::World& world = gameObject().world();
  ForEachSlot([&](PBlockSlot& slot) { world.Destroy(slot.gameObject()); });
  for (const auto& tile : m_listTile) {
    if (platform::GameObject* object = tile.get()) {
      world.Destroy(*object);
    }
  }
  ClearSceneHandles();
  if (!FindPanels()) {
    return false;
  }
  m_nWidth = m_map.width;
  m_nHeight = m_map.height;
  m_spawnBudget.Clear();
  ApplyLayout(IsEventLevel);
  LoadSlot();
  LoadBlock();
  LoadTile();
  RefreshItemSlots();
  return true;
}

// The loop condition also tests the bar, so without a UI or an item bar the boosters are simply
// not shown.
void PBlockManager::RefreshItemSlots() {
  PUIManager* ui = PUIManager::Find();
  PHudItemSlots* bar = ui != nullptr ? ui->hudItemSlots() : nullptr;
  const auto& boosters = m_map.extSetting.booster;
  for (std::size_t i = 0; i < boosters.size() && bar != nullptr; ++i) {
    bar->SetSlotType(static_cast<int>(i), boosters[i]);
  }
}

bool PBlockManager::FindPanels() {
  platform::World& world = gameObject().world();
  m_slotPanel = world.Find(kSlotPanelPath);
  m_tilePanel = world.Find(kTilePanelPath);
  if (!m_slotPanel || !m_tilePanel) {
    platform::DebugLog::Error("PBlockManager: the level scene has no slot or tile panel");
    return false;
  }
  // Tested first because Build can run again on the same panel, which must not collect a second
  // link.
  if (m_slotPanel->GetComponent<PBoardSceneLink>() == nullptr) {
    m_slotPanel->AddComponent<PBoardSceneLink>();
  }
  return true;
}

// Needs the board size and both panels. The slot and tile panels get the same scale, so that
// blocks and the tiles behind them stay lined up; without a main camera the portrait aspect is
// used.
void PBlockManager::ApplyLayout(bool IsEventLevel) {
  const platform::Camera* camera = platform::Camera::Main(gameObject().world());
  const float aspect = camera != nullptr ? camera->aspect : platform::Camera::kPortraitAspect;
  const float panelWidth =
      IsEventLevel ? PBoardLayout::kEventPanelWidth : PBoardLayout::kStagePanelWidth;
  m_layout = PBoardLayout::Compute(m_nWidth, m_nHeight, panelWidth, aspect);
  const platform::Vec3 scale{m_layout.scale, m_layout.scale, 1};
  m_slotPanel->transform().SetLocalPosition(m_layout.slotPanelPosition);
  m_slotPanel->transform().SetLocalScale(scale);
  auto* clip = m_slotPanel->GetComponent<platform::ClipArea>();
  clip = clip != nullptr ? clip : &m_slotPanel->AddComponent<platform::ClipArea>();
  clip->size = m_layout.slotClipSize;
  clip->center = m_layout.slotClipCentre;
  m_tilePanel->transform().SetLocalPosition(m_layout.tilePanelPosition);
  m_tilePanel->transform().SetLocalScale(scale);
}

// The first cell from the top of a column that is not a hole becomes its pet maker, if the map
// asks for one there. With holes in rows 0 and 1 of column 2, the cell in row 2 is the candidate.
// The column is marked as met even when no maker is wanted, so no lower cell can take the role.
void PBlockManager::LoadSlot() {
  const auto width = static_cast<std::size_t>(m_nWidth);
  m_slots.assign(width * static_cast<std::size_t>(m_nHeight), {});
  m_goCreateBG.assign(width, {});
  m_slotsCreate.assign(width, {});
  std::vector<bool> IsColumnMet(width, false);
  platform::Engine& engine = platform::Engine::Current();
  for (int y = 0; y < m_nHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      const std::size_t index = static_cast<std::size_t>(x + y * m_nWidth);
      // A hole leaves an empty handle in the list and does not mark its column as met.
      if (m_map.data[index] == E_MAP::NONE) {
        continue;
      }
      const auto column = static_cast<std::size_t>(x);
      const bool IsMaker =
          !IsColumnMet[column] && column < m_map.createItem.size() && m_map.createItem[column];
      IsColumnMet[column] = true;
      PBlockSlot& slot = PBlockSlot::Create(*m_slotPanel, x, y, IsMaker, x, y - 1);
      m_slots[index] = &slot;
      if (IsMaker) {
        m_goCreateBG[column] =
            engine.templates().Instantiate(engine.world(), kPetMakerPath, &slot.gameObject());
        m_slotsCreate[column] = &slot;
      }
    }
  }
  // Walls and links look slots up by cell, so they come after the whole grid exists.
  LoadWalls();
  LoadMarks();
}

// A horizontal wall lies under its cell and a vertical one to the right of it, on a grid of 70
// units. A horizontal wall at (2, 3) is drawn at (175, -280) and closes the bottom of (2, 3) and
// the top of (2, 4). A wall is skipped when neither of its two cells is on the board.
void PBlockManager::LoadWalls() {
  for (const Wall& wall : m_map.wallHori) {
    if (!wall.active || (!IsBoardCell(wall.x, wall.y) && !IsBoardCell(wall.x, wall.y + 1))) {
      continue;
    }
    AddTile(kWallHorizonPath,
            {static_cast<float>(wall.x) * 70 + 35, -70 - static_cast<float>(wall.y) * 70, 0});
    CloseEdge(wall.x, wall.y, E_WALL::Bottom);
    CloseEdge(wall.x, wall.y + 1, E_WALL::Top);
  }
  // A vertical wall at (2, 3) is drawn at (210, -245) and closes the right of (2, 3) and the left
  // of (3, 3).
  for (const Wall& wall : m_map.wallVert) {
    if (!wall.active || (!IsBoardCell(wall.x, wall.y) && !IsBoardCell(wall.x + 1, wall.y))) {
      continue;
    }
    AddTile(kWallVerticalPath,
            {static_cast<float>(wall.x) * 70 + 70, -35 - static_cast<float>(wall.y) * 70, 0});
    CloseEdge(wall.x, wall.y, E_WALL::Right);
    CloseEdge(wall.x + 1, wall.y, E_WALL::Left);
  }
}

// A cell without a slot is ignored, so LoadWalls can close both sides of a wall that borders a
// hole or the rim.
void PBlockManager::CloseEdge(int x, int y, E_WALL eWall) {
  PBlockSlot* slot = FindSlot(x, y);
  if (slot == nullptr) {
    return;
  }
  switch (eWall) {
    case E_WALL::Left:
      slot->enableLeft = false;
      break;
    case E_WALL::Right:
      slot->enableRight = false;
      break;
    case E_WALL::Top:
      slot->enableTop = false;
      break;
    case E_WALL::Bottom:
      slot->enableBottom = false;
      break;
    case E_WALL::Total:
      break;
  }
}

void PBlockManager::LoadMarks() {
  for (const MapFileTail& mark : m_map.tail) {
    if (PBlockSlot* slot = FindSlot(mark.missionDstX, mark.missionDstY)) {
      slot->missionArrive(mark.isMissionDst);
    }
  }
  for (const Tile& link : m_map.tilesLink) {
    const auto type = static_cast<E_MAP>(link.val);
    // Links of other types are passed over without a warning.
    if (type != E_MAP::FOOT && type != E_MAP::WARP) {
      continue;
    }
    PBlockSlot* from = FindSlot(link.x, link.y);
    PBlockSlot* to = FindSlot(link.linkX, link.linkY);
    if (from == nullptr || to == nullptr) {
      platform::DebugLog::Warning("PBlockManager: the link from " + CellText(link.x, link.y) +
                                  " to " + CellText(link.linkX, link.linkY) +
                                  " names a hole or a cell off the board; skipped");
      continue;
    }
    // The two kinds are stored at opposite ends: a foot link keeps its target on the starting
    // slot, while a warp link writes the entrance's coordinates into the exit slot.
    if (type == E_MAP::FOOT) {
      from->slotTurnMoving = to;
      from->turnMoving(true);
    } else {
      to->searchSlotX = link.x;
      to->searchSlotY = link.y;
      to->warpOut(true);
      from->warpIn(true);
    }
  }
}

// Enters the limited types into the spawn budget, then fills the slots. For a special pet the
// header's count replaces the one in the counter table: a specialPetCnt[0] of 12 sets the SPET1
// entry to 12. Reset runs this again on the same map, which is harmless because the same header
// counts are written again.
void PBlockManager::LoadBlock() {
  auto& counter = m_map.extSetting.counter;
  const auto& header = m_map.header;
  for (int i = 0; i < kSpecialPets; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Relies on the special pet types following SPET1 without gaps, in the order of the header's
    // arrays.
    const auto type = static_cast<std::size_t>(E_MAP::SPET1) + index;
    if (index < header.isSpecialPet.size() && header.isSpecialPet[index] &&
        index < header.specialPetCnt.size() && type < counter.size()) {
      m_spawnBudget.Enter(static_cast<E_MAP>(type));
      counter[type] = header.specialPetCnt[index];
    }
  }
  // The counter table is indexed by map type, and a count of 0 here does not enter the type.
  for (std::size_t type = 0; type < counter.size(); ++type) {
    if (counter[type] > 0) {
      m_spawnBudget.Enter(static_cast<E_MAP>(type));
    }
  }
  for (std::size_t index = 0; index < m_slots.size(); ++index) {
    if (PBlockSlot* slot = m_slots[index].get()) {
      PBlockItem::Create(slot, m_map.data[index], {}, 0);
    }
  }
}

// Tiles sit on the corners between cells, so both loops run one past the board: 3 by 3 cells have
// 16 corners. The four digits tell whether the cells at upper left, upper right, lower left and
// lower right are on the board. On a board without holes, corner (0, 0) gives 0001 and an inner
// corner gives 1111.
void PBlockManager::LoadTile() {
  for (int y = 0; y <= m_nHeight; ++y) {
    for (int x = 0; x <= m_nWidth; ++x) {
      std::string code;
      for (const Offset& cell : std::array<Offset, 4>{{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}}) {
        code += IsBoardCell(x + cell.dx, y + cell.dy) ? '1' : '0';
      }
      AddTile(kTilePrefix + code, PBoardLayout::SlotPosition(x, y));
    }
  }
  ForEachSlot([&](PBlockSlot& slot) {
    // Decorates the slots in a checkerboard: (0, 0) and (1, 1) get a tile, (0, 1) does not.
    if ((slot.x + slot.y) % 2 == 0) {
      AddTile(kDecoPath, PBoardLayout::CellCentre(slot.x, slot.y));
    }
  });
}

// Returns null when the template yields no object. A tile that is made goes into m_listTile,
// through which the next Build destroys it, and its own scale is set to one so that the panel's
// scale decides its size.
platform::GameObject* PBlockManager::AddTile(std::string_view path, platform::Vec3 position) {
  platform::Engine& engine = platform::Engine::Current();
  platform::GameObject* tile = engine.templates().Instantiate(engine.world(), path, &*m_tilePanel);
  if (tile != nullptr) {
    tile->transform().SetLocalPosition(position);
    tile->transform().SetLocalScale(platform::Vec3::One());
    m_listTile.emplace_back(tile);
  }
  return tile;
}

bool PBlockManager::IsSlotWait() const {
  bool IsWait = false;
  ForEachSlot([&](const PBlockSlot& slot) { IsWait = IsWait || slot.wait > 0; });
  return IsWait;
}

// Restarts the level on the same slots, walls and tiles; just the blocks, the waits and the spawn
// budget are renewed. The budget must be cleared before LoadBlock, which enters the types again.
void PBlockManager::Reset() {
  ForEachSlot([](PBlockSlot& slot) {
    slot.Reset();
    slot.DeleteItemPool();
    slot.wait = 0;
  });
  m_spawnBudget.Clear();
  LoadBlock();
  RefreshItemSlots();
}

// Drops handles without destroying objects, so whoever calls it must have destroyed them first if
// they should go.
void PBlockManager::ClearSceneHandles() {
  m_slots.clear();
  m_goCreateBG.clear();
  m_slotsCreate.clear();
  m_listTile.clear();
  m_listFindNormal.clear();
  m_listFindNormalAll.clear();
  m_listFindSpecial.clear();
  m_listFindMonster.clear();
  m_listWaterGroup.clear();
  m_listShownHint.clear();
  m_slotPanel.reset();
  m_tilePanel.reset();
  m_nWidth = 0;
  m_nHeight = 0;
}

// Gives null both for a column off the board and for one that has no maker.
platform::GameObject* PBlockManager::petMakerMarker(int x) const {
  return x >= 0 && static_cast<std::size_t>(x) < m_goCreateBG.size()
             ? m_goCreateBG[static_cast<std::size_t>(x)].get()
             : nullptr;
}

PBlockSlot* PBlockManager::petMakerSlot(int x) const {
  return x >= 0 && static_cast<std::size_t>(x) < m_slotsCreate.size()
             ? m_slotsCreate[static_cast<std::size_t>(x)].get()
             : nullptr;
}

// With IsCheckMoving the slot and the block must both allow movement; without it, the presence of
// a block is enough.
bool PBlockManager::_IsEnableItem(int x, int y, bool IsCheckMoving) const {
  const PBlockSlot* slot = FindSlot(x, y);
  const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  if (block == nullptr) {
    return false;
  }
  return !IsCheckMoving || (slot->moving() && block->enableInputMoving());
}

bool PBlockManager::_EnableSlotWall(int x, int y, E_WALL eWall) const {
  const PBlockSlot* slot = FindSlot(x, y);
  if (slot == nullptr) {
    return false;
  }
  switch (eWall) {
    case E_WALL::Left:
      return slot->enableLeft;
    case E_WALL::Right:
      return slot->enableRight;
    case E_WALL::Top:
      return slot->enableTop;
    case E_WALL::Bottom:
      return slot->enableBottom;
    case E_WALL::Total:
      break;
  }
  return false;
}

// Takes a fresh snapshot of the board by kind. It must run before the random draws and
// GetSameNormalItem can find blocks that arrived since the last one.
void PBlockManager::MakeRandomItem() {
  m_listFindNormal.clear();
  m_listFindNormalAll.clear();
  m_listFindSpecial.clear();
  m_listFindMonster.clear();
  ForEachSlot([&](PBlockSlot& slot) {
    PBlockItem* block = slot.item();
    if (block == nullptr) {
      return;
    }
    switch (block->type) {
      case PBlockItem::E_TYPE::Monser:
        m_listFindMonster.emplace_back(block);
        break;
      case PBlockItem::E_TYPE::Normal:
        m_listFindNormalAll.emplace_back(block);
        // Grilled blocks and blocks on a board slot stay out of the list used for random draws,
        // but remain in the full list.
        if (!block->grill() && !slot.board()) {
          m_listFindNormal.emplace_back(block);
        }
        break;
      case PBlockItem::E_TYPE::Special:
        if (block->value > 0) {
          m_listFindSpecial.emplace_back(block);
        }
        break;
      case PBlockItem::E_TYPE::Total:
        break;
    }
  });
}

PBlockItem* PBlockManager::GetRandomItemNormal(bool IsRemove) {
  return DrawFrom(m_listFindNormal, IsRemove);
}

PBlockItem* PBlockManager::GetRandomItemMonster() {
  return DrawFrom(m_listFindMonster, false);
}

// IsCheckSpecial widens the search in two ways: it adds the specials that have a value, and it
// takes normal blocks from the full list, grilled ones included.
PSlotList PBlockManager::GetSameNormalItem(int nValue, bool IsCheckSpecial) const {
  PSlotList found;
  const auto collect = [&](const std::vector<platform::Ref<PBlockItem>>& list) {
    for (const auto& entry : list) {
      const PBlockItem* block = entry.get();
      // The lists date from the last check pass: a block since pooled or moved is skipped.
      if (block != nullptr && block->value == nValue && block->slot() != nullptr &&
          block->slot()->item() == block && block->gameObject().activeInHierarchy()) {
        found.emplace_back(block->slot());
      }
    }
  };
  if (IsCheckSpecial) {
    collect(m_listFindNormalAll);
    collect(m_listFindSpecial);
  } else {
    collect(m_listFindNormal);
  }
  return found;
}

void PBlockManager::GetSpecialAllItem(PSlotList& listSlot) const {
  listSlot.clear();
  ForEachSlot([&](PBlockSlot& slot) {
    const PBlockItem* block = slot.item();
    if (block != nullptr && block->type == PBlockItem::E_TYPE::Special &&
        block->special != PBlockItem::E_SPECIAL::XCross &&
        block->special != PBlockItem::E_SPECIAL::Normal &&
        block->special != PBlockItem::E_SPECIAL::Total) {
      listSlot.emplace_back(slot);
    }
  });
}

// The rate is a percentage: the roll runs from 0 to 99, so 30 lets about 30 in 100 normal blocks
// twinkle, 0 none and 100 all of them.
void PBlockManager::IdleBlockTwinkle(int nRate) {
  platform::RandomSource& random = platform::GameRandom();
  ForEachSlot([&](PBlockSlot& slot) {
    PBlockItem* block = slot.item();
    if (block != nullptr && block->type == PBlockItem::E_TYPE::Normal &&
        random.Range(0, 100) < nRate) {
      block->motion(PBlockItem::E_MOTION::Twinkle);
    }
  });
}

// Cells without a slot are dropped before the test is called, so the test can rely on a real slot,
// though not on a block in it.
PSlotList PBlockManager::NeighbourSlots(int x, int y,
                                        const std::function<bool(const PBlockSlot&)>& take) const {
  PSlotList found;
  for (const Offset& step : kNeighbours) {
    PBlockSlot* slot = FindSlot(x + step.dx, y + step.dy);
    if (slot != nullptr && take(*slot)) {
      found.emplace_back(slot);
    }
  }
  return found;
}

PSlotList PBlockManager::FindSeedEnableSlot(int x, int y) const {
  return NeighbourSlots(x, y, [](const PBlockSlot& slot) {
    return slot.item() == nullptr || slot.item()->type == PBlockItem::E_TYPE::Normal;
  });
}

bool PBlockManager::FindWaterEnableSlot(int x, int y) const {
  return !NeighbourSlots(x, y, [](const PBlockSlot& slot) { return slot.water(); }).empty();
}

// An empty slot qualifies, and so does a normal block unless it is already candy.
PSlotList PBlockManager::FindCandyEnableSlot(int x, int y) const {
  return NeighbourSlots(x, y, [](const PBlockSlot& slot) {
    const PBlockItem* block = slot.item();
    return block == nullptr ||
           (block->type == PBlockItem::E_TYPE::Normal && block->pet != PBlockItem::E_PET::Candy);
  });
}

// Swaps the block for a newly created one in the same slot and carries over its rates, turns, hit
// points and grill. Callers must go on with the returned pointer, as the old block has gone to the
// pool; a null result after that point means the slot lost its block without a replacement.
PBlockItem* PBlockManager::ChangeItem(PBlockItem* item, PMapData::E_TYPE eMapType, int nValue) {
  if (item == nullptr) {
    return nullptr;
  }
  if (item->mapType() == eMapType && item->value == nValue) {
    return item;
  }
  assert(IsChangeTarget(eMapType) && "no caller changes a block into this type");
  // These values are read before the block is reset and pooled below.
  PBlockSlot* slot = item->slot();
  const int attackRate = item->attackRate;
  const int movingRate = item->movingRate;
  const int turnTotal = item->turnTotal;
  const int turnCount = item->turnCount();
  const int hp = item->hp();
  const bool IsGrill = item->grill();
  // A block its slot still holds is removed through the slot, so that the slot lets go of it too;
  // a detached one is reset and pooled directly.
  if (slot != nullptr && slot->item() == item) {
    slot->DeleteItemPool();
  } else {
    item->Reset();
    GPoolManager::Inst().Delete(item->gameObject());
  }
  // Values from 1 to 6 are passed on as the colour and others become 0, so 4 stays 4 and 9 turns
  // into 0.
  const int colour = nValue >= 1 && nValue <= 6 ? nValue : 0;
  PBlockItem* changed = PBlockItem::Create(slot, eMapType, {}, colour);
  if (changed == nullptr) {
    return nullptr;
  }
  changed->overlapCount(0);
  changed->randomCount(0);
  changed->grill(IsGrill);
  changed->attackRate = attackRate;
  changed->movingRate = movingRate;
  changed->turnTotal = turnTotal;
  changed->turnCount(turnCount);
  changed->hp(hp);
  return changed;
}

// Advances the falling blocks by one step and returns true while something moved or was collected.
// Both loops run backwards, from the bottom row up, so a lower slot is handled before the one
// above it. Slots that changed are added to listCheck, which is not cleared here.
bool PBlockManager::UpdateSlotMovingItem(PSlotList& listCheck) {
  bool IsBusy = false;
  // When the straight pass finds a block at rest in every slot, nothing has changed and the
  // diagonal pass would find the same; a board at rest is checked this way every frame.
  bool IsAllResting = true;
  for (bool IsCross : {false, true}) {
    if (IsCross && IsAllResting) {
      break;
    }
    for (auto entry = m_slots.rbegin(); entry != m_slots.rend(); ++entry) {
      PBlockSlot* slot = entry->get();
      if (slot == nullptr) {
        continue;
      }
      if (slot->UpdateSlotMovingItem(IsCross) != 0) {
        AddUnique(listCheck, *slot);
        IsBusy = true;
        IsAllResting = false;
      } else {
        // An empty slot also counts as not at rest, so the diagonal pass still gets a chance to
        // fill it.
        IsAllResting = IsAllResting && slot->item() != nullptr;
      }
    }
  }
  if (IsBusy) {
    return true;
  }
  // Arrived blocks are collected once neither pass has moved anything.
  bool IsCollected = false;
  for (auto entry = m_slots.rbegin(); entry != m_slots.rend(); ++entry) {
    PBlockSlot* slot = entry->get();
    if (slot != nullptr && slot->EndMovingItem() && slot->DeleteArrive()) {
      AddUnique(listCheck, *slot);
      IsCollected = true;
    }
  }
  return IsCollected;
}

// A block counts as moving while its component is enabled; empty slots do not hold up the answer.
bool PBlockManager::IsEndMovingItem() const {
  bool IsEnd = true;
  ForEachSlot([&](PBlockSlot& slot) {
    const PBlockItem* block = slot.item();
    IsEnd = IsEnd && (block == nullptr || !block->isEnabled());
  });
  return IsEnd;
}

// Looks up the column from the cell above nY, so nY = 4 checks rows 3 to 0. Holes and empty slots
// are passed over, and the first moving block gives true. A resting block in a slot that does not
// allow movement ends the search, whatever lies above it.
bool PBlockManager::IsLineMovingBlock(int nX, int nY) const {
  for (int y = nY - 1; y >= 0; --y) {
    const PBlockSlot* slot = FindSlot(nX, y);
    const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
    if (block == nullptr) {
      continue;
    }
    if (block->isMoving()) {
      return true;
    }
    if (!slot->moving()) {
      return false;
    }
  }
  return false;
}

// Tells how much of a block has come out below the top of its column's maker. In the maker's own
// slot b equals m, which leaves 1 - a / BLOCK_HEIGHT: a block half a height up gives 0.5, and one
// at rest at 0 gives 1. The result is not clamped, so lower blocks go above 1; a column without a
// maker gives 1.
float PBlockManager::GetBlockFillAmount(const PBlockItem& item) const {
  const PBlockSlot* slot = item.slot();
  const PBlockSlot* maker = slot != nullptr ? petMakerSlot(slot->x) : nullptr;
  if (maker == nullptr) {
    return 1;
  }
  const float a = item.transform().localPosition().y;
  const float b = slot->transform().localPosition().y;
  const float m = maker->transform().localPosition().y;
  return 1 - (a + b - m) / PConfig::BLOCK_HEIGHT;
}

PSpawnBudget::MadeCounts PBlockManager::MadeCounts() const {
  // The board can be used without a play manager, and the counts are then the default ones.
  if (!PPlayManager::IsValid()) {
    return {};
  }
  const PPlayManager& play = PPlayManager::Inst();
  return {play.virusCount, play.seedCount};
}

int PBlockManager::GetSpecialPetCout(PMapData::E_TYPE eType) const {
  return m_spawnBudget.GetSpecialPetCout(eType, m_map, MadeCounts());
}

PMapData::E_TYPE PBlockManager::GetCreatePetType() {
  return m_spawnBudget.GetCreatePetType(m_map, MadeCounts(), platform::GameRandom());
}

// Expects two neighbouring cells and returns the target slot if the swap is allowed. The shared
// edge must be open from both sides: from (2, 3) to (3, 3), the right of the first and the left of
// the second.
PBlockSlot* PBlockManager::GetEnableSwapItem(int sx, int sy, int dx, int dy) const {
  if (!_IsEnableItem(sx, sy, true) || !_IsEnableItem(dx, dy, true)) {
    return nullptr;
  }
  bool IsOpen = true;
  if (sx < dx) {
    IsOpen = _EnableSlotWall(sx, sy, E_WALL::Right) && _EnableSlotWall(dx, dy, E_WALL::Left);
  } else if (sx > dx) {
    IsOpen = _EnableSlotWall(sx, sy, E_WALL::Left) && _EnableSlotWall(dx, dy, E_WALL::Right);
  } else if (sy < dy) {
    IsOpen = _EnableSlotWall(sx, sy, E_WALL::Bottom) && _EnableSlotWall(dx, dy, E_WALL::Top);
  } else if (sy > dy) {
    IsOpen = _EnableSlotWall(sx, sy, E_WALL::Top) && _EnableSlotWall(dx, dy, E_WALL::Bottom);
  }
  return IsOpen ? FindSlot(dx, dy) : nullptr;
}

PBlockItem::E_SPECIAL PBlockManager::SearchSameItem(int nX, int nY, PSlotList& listItem,
                                                    int& nMathcingCount) {
  return m_matchFinder.SearchSameItem(nX, nY, listItem, nMathcingCount, m_listWaterGroup);
}

// 0 stands for no movable block. The check also guarantees the slot and block that the lookup
// after it dereferences.
int PBlockManager::GetItemValue(int x, int y) const {
  return _IsEnableItem(x, y, true) ? FindSlot(x, y)->item()->value : 0;
}

// Stops the previous hint first, so two hints do not run at once, and remembers just the slots
// whose block was set in motion.
void PBlockManager::ShowHint(const Hint& hint) {
  StopHint();
  for (const auto& entry : hint) {
    PBlockSlot* slot = entry.get();
    if (slot != nullptr && slot->item() != nullptr) {
      slot->item()->motion(PBlockItem::E_MOTION::Hint);
      m_listShownHint.emplace_back(slot);
    }
  }
}

void PBlockManager::StopHint() {
  for (const auto& entry : m_listShownHint) {
    PBlockSlot* slot = entry.get();
    if (slot != nullptr && slot->item() != nullptr) {
      slot->item()->motion(PBlockItem::E_MOTION::HintStop);
    }
  }
  m_listShownHint.clear();
}

// The link must hold both ways: the block names a slot and that slot still holds this block. A
// block that has been replaced or switched off fails, even if it still points to its old slot.
bool PBlockManager::IsOnBoard(const PBlockItem* block) {
  const PBlockSlot* home = block != nullptr ? block->slot() : nullptr;
  return home != nullptr && home->item() == block && block->gameObject().activeInHierarchy();
}

// Reached from PBlockItemAnimation at the end of the matching clip, with the block's own slot and
// value; the block leaves its slot here, not when the match is found.
void PBlockManager::OnMatchAnimationEnd(PBlockSlot& slot, int nValue) {
  slot.DeleteItem(nValue, true, false);
}
