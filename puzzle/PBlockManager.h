#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GSingletonMono.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PBoardLayout.h"
#include "puzzle/PBoardShuffler.h"
#include "puzzle/PBoardTurn.h"
#include "puzzle/PBoardTypes.h"
#include "puzzle/PHintFinder.h"
#include "puzzle/PMapData.h"
#include "puzzle/PMatchFinder.h"
#include "puzzle/PSpawnBudget.h"

// The puzzle board: the level data, its cells and blocks, their layout on the screen, and the
// board's queries and operations (gravity and refill, the match finder, hints and the shuffle).
// One board lives for the whole process; the objects it builds belong to the level scene, and it
// forgets them when that scene ends.
class PBlockManager : public GSingletonMono<PBlockManager> {
 public:
  enum class E_WALL : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Total = 4 };
  using E_SERACH_DIR = PMatchFinder::E_SERACH_DIR;
  using Hint = PHintFinder::Hint;

  static constexpr const char* kSlotPanelPath = "/UI Root (2D)/Panel (Slot)";
  static constexpr const char* kTilePanelPath = "/UI Root (2D)/Panel (Tile)";

  // Loads "Map/<stage id>" or "Map/<event name>" and builds its board; false (nothing built) when
  // the level cannot be loaded.
  bool Init(int nStageID);
  bool Init(std::string_view strEventName);
  // Builds the board of level data read elsewhere (tools and tests).
  bool InitWithMap(const PMapData& map, bool IsEventLevel);
  // Restarts the board of the same level with fresh blocks.
  void Reset();
  // Gives each of the level's booster slots its booster again (type and count).
  void RefreshItemSlots();

  PMapData& map() { return m_map; }
  const PMapData& map() const { return m_map; }
  int width() const { return m_nWidth; }
  int height() const { return m_nHeight; }
  const PBoardLayout& layout() const { return m_layout; }
  float PosPuzzle() const { return m_layout.yAdjustPosPuzzle; }
  platform::GameObject* slotPanel() const { return m_slotPanel.get(); }
  platform::GameObject* tilePanel() const { return m_tilePanel.get(); }
  platform::GameObject* petMakerMarker(int x) const;
  PBlockSlot* petMakerSlot(int x) const;
  std::size_t tileCount() const { return m_listTile.size(); }

  // --- Cells ---
  PBlockSlot* FindSlot(int x, int y) const {
    // One comparison per axis: a negative coordinate turns into a large unsigned one.
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_nWidth) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(m_nHeight)) {
      return nullptr;
    }
    return m_slots[static_cast<std::size_t>(x + y * m_nWidth)].get();
  }
  bool _IsEnableItem(int x, int y, bool IsCheckMoving) const;
  bool _EnableSlotWall(int x, int y, E_WALL eWall) const;
  // Every slot, in index order (row by row from the top).
  template <class F>
  void ForEachSlot(F&& call) const {
    for (const auto& entry : m_slots) {
      if (PBlockSlot* slot = entry.get()) {
        call(*slot);
      }
    }
  }

  // --- Blocks ---
  void MakeRandomItem();
  PBlockItem* GetRandomItemNormal(bool IsRemove);
  PBlockItem* GetRandomItemMonster();
  PSlotList GetSameNormalItem(int nValue, bool IsCheckSpecial) const;
  void GetSpecialAllItem(PSlotList& listSlot) const;
  void IdleBlockTwinkle(int nRate);
  PSlotList FindSeedEnableSlot(int x, int y) const;
  bool FindWaterEnableSlot(int x, int y) const;
  PSlotList FindCandyEnableSlot(int x, int y) const;
  PBlockItem* ChangeItem(PBlockItem* item, PMapData::E_TYPE eMapType, int nValue);

  // --- Gravity, refill and spawn budget ---
  bool UpdateSlotMovingItem(PSlotList& listCheck);
  bool IsEndMovingItem() const;
  // Some cell still waits for an effect on its way to it.
  bool IsSlotWait() const;
  bool IsLineMovingBlock(int nX, int nY) const;
  float GetBlockFillAmount(const PBlockItem& item) const;
  void AddSpecialPetCount(PMapData::E_TYPE eType) { m_spawnBudget.AddSpecialPetCount(eType); }
  void RemoveSpecialPetCount(PMapData::E_TYPE eType) { m_spawnBudget.RemoveSpecialPetCount(eType); }
  int GetSpecialPetCout(PMapData::E_TYPE eType) const;
  PMapData::E_TYPE GetCreatePetType();
  const PSpawnBudget& spawnBudget() const { return m_spawnBudget; }

  // --- Match finder, hints and shuffle ---
  PBlockSlot* GetEnableSwapItem(int sx, int sy, int dx, int dy) const;
  PBlockItem::E_SPECIAL SearchSameItem(int nX, int nY, PSlotList& listItem, int& nMathcingCount);
  PMatchFinder& matchFinder() { return m_matchFinder; }
  // The group last found over water, for the water to spread over.
  PSlotList& listWaterGroup() { return m_listWaterGroup; }
  const std::vector<Hint>& SearchHint() { return m_hintFinder.SearchHint(); }
  // Plays the hint motion on the blocks of a hint; StopHint ends it.
  void ShowHint(const Hint& hint);
  void StopHint();
  int GetItemValue(int x, int y) const;
  bool IsEnableResetAllItem() const { return m_shuffler.IsEnableResetAllItem(); }
  void ResetAllItem() { m_shuffler.ResetAllItem(); }

  // --- Board turn ---
  using BombCount = PBoardTurn::BombCount;
  BombCount UpdateBombCount() { return m_turn.UpdateBombCount(); }
  bool SetTurnMovingItem() { return m_turn.SetTurnMovingItem(); }
  bool UpdateTurnMovingItem(PSlotList& listSlot) { return m_turn.UpdateTurnMovingItem(listSlot); }
  bool ProcessTurn(PSlotList& listCheck) { return m_turn.ProcessTurn(listCheck); }
  void MovingRandomItem(PBlockSlot& slotSrc, PSlotList& listCheck) {
    m_turn.MovingRandomItem(slotSrc, listCheck);
  }
  PBlockSlot* _FindDirSlot(int x, int y, bool Is8Way) const {
    return m_turn._FindDirSlot(x, y, Is8Way);
  }
  PBlockSlot* _CreateVirus(PSlotList& listSlot) const { return m_turn._CreateVirus(listSlot); }
  // The block is shown and still stands in the cell it names (not changed, removed or pooled
  // since a list took it).
  static bool IsOnBoard(const PBlockItem* block);

  void OnMatchAnimationEnd(PBlockSlot& slot, int nValue);
  // Forgets every object of the level scene (called when the scene's board ends).
  void ClearSceneHandles();

 private:
  bool Build(bool IsEventLevel);
  bool FindPanels();
  void ApplyLayout(bool IsEventLevel);
  void LoadSlot();
  void LoadWalls();
  void LoadMarks();
  void LoadBlock();
  void LoadTile();
  platform::GameObject* AddTile(std::string_view path, platform::Vec3 position);
  void CloseEdge(int x, int y, E_WALL eWall);
  bool IsBoardCell(int x, int y) const { return FindSlot(x, y) != nullptr; }
  PSlotList NeighbourSlots(int x, int y, const std::function<bool(const PBlockSlot&)>& take) const;
  PSpawnBudget::MadeCounts MadeCounts() const;

  PMapData m_map;
  int m_nWidth = 0;
  int m_nHeight = 0;
  PBoardLayout m_layout;
  std::vector<platform::Ref<PBlockSlot>> m_slots;
  std::vector<platform::Ref<platform::GameObject>> m_goCreateBG;
  std::vector<platform::Ref<PBlockSlot>> m_slotsCreate;
  platform::Ref<platform::GameObject> m_slotPanel;
  platform::Ref<platform::GameObject> m_tilePanel;
  std::vector<platform::Ref<platform::GameObject>> m_listTile;
  std::vector<platform::Ref<PBlockItem>> m_listFindNormal;
  std::vector<platform::Ref<PBlockItem>> m_listFindNormalAll;
  std::vector<platform::Ref<PBlockItem>> m_listFindSpecial;
  std::vector<platform::Ref<PBlockItem>> m_listFindMonster;
  PSlotList m_listWaterGroup;
  PSlotList m_listShownHint;
  PSpawnBudget m_spawnBudget;
  PMatchFinder m_matchFinder{*this};
  PHintFinder m_hintFinder{*this};
  PBoardShuffler m_shuffler{*this};
  PBoardTurn m_turn{*this};
};
