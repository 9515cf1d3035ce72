/*
 * Builds one map's nodes along a sine path, then paints them from the progress store. ShowMap is
 * the centre: BuildNodes replaces the node row, sets the scroll bounds and has the decoration
 * panel collect again, and Refresh then sets grades, gates, decorations and the marker. That order
 * matters, since Refresh reaches decorations through the groups just collected. Awake must have
 * found the data and the content first, or ShowMap does nothing. FixedUpdate compares the stored
 * frontier with the last one painted and moves the map when they differ.
 */
#include "worldmap/PUIStageMap.h"

#include <cmath>
#include <numbers>
#include <string>

#include "framework/GText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/World.h"
#include "worldmap/PLevelPopupTemplates.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The grade from which a stage's decoration shows its cleared look.
constexpr int kTopGrade = 3;
// Nodes swing between x -190 and 190.
constexpr float kSway = 190;
// Radians per place, so a full swing takes about 7.85 nodes.
constexpr float kSwayStep = 0.8f;
// Taken off a road's length, 40 at each end, so that it stops short of the node centres.
constexpr float kNodeSize = 80;
constexpr float kNaviLift = 64;
// How far below and above the screen's centre the first and the last node may come.
constexpr float kLowest = -450;
constexpr float kHighest = 420;
constexpr Vec3 kDecoration = {44, 34, 0};
// Must equal the row name PUIWorldMapObjPanel looks for, or its Collect passes the nodes by.
constexpr const char* kRow = "HorGroup";
// Five characters long, as PUIWorldmap::themeIndex cuts off five before it reads the number.
constexpr const char* kTheme = "Theme";

float PlaceX(int place) {
  return kSway * std::sin(static_cast<float>(place) * kSwayStep);
}

// Place 0 is at (0, 0) and place 1 at about (136, 140); the map grows upwards.
Vec3 PlaceOf(int place) {
  return {PlaceX(place), static_cast<float>(place) * PUIStageMap::kNodePitch, 0};
}

// A node's road, laid from the node to the one before it.
void LayRoad(GameObject& node, const char* name, int place) {
  // The first node of a map has no node before it, so its road stays as the template has it.
  GameObject* road = node.Find(name);
  if (road == nullptr || place == 0) {
    return;
  }
  const float dx = PlaceX(place - 1) - PlaceX(place);
  const float dy = -PUIStageMap::kNodePitch;
  // The road is centred halfway to the previous node and turned so that its upward axis points
  // there. For place 1, dx is about -136 and dy -140: the centre is (-68, -70), the angle about
  // 136 degrees and the height 195 - 80 = 115.
  road->transform().SetLocalPosition({dx / 2, dy / 2, 0});
  road->transform().SetLocalRotation(std::atan2(-dx, dy) * 180 / std::numbers::pi_v<float>);
  if (auto* sprite = road->GetComponent<platform::Sprite>()) {
    sprite->height = std::hypot(dx, dy) - kNodeSize;
  }
}

// A decoration with its default and its cleared look.
void AddDecoration(GameObject& node, std::string name, std::string plain, std::string cleared) {
  platform::World& world = node.world();
  GameObject& decoration = world.Create(std::move(name), &node);
  decoration.transform().SetLocalPosition(kDecoration);
  // Default must be made before Clear: PUIWorldMapObject takes child 0 as the default look and
  // child 1 as the cleared one.
  world.Create("Default", &decoration).AddComponent<platform::Sprite>().spriteName =
      std::move(plain);
  GameObject& clear = world.Create("Clear", &decoration);
  clear.AddComponent<platform::Sprite>().spriteName = std::move(cleared);
  clear.SetActive(false);
  for (GameObject* look : {&decoration.child(0), &clear}) {
    auto* sprite = look->GetComponent<platform::Sprite>();
    sprite->width = 30;
    sprite->height = 30;
  }
}

// Must match what PUIWorldMapObjPanel::GroupKey reads from the decoration's name: "Position-12"
// gives "12" and "Position-Lock-2" gives "Lock2". It goes by the node's own lockStage, which
// BuildNode does not set, so the lock template has to carry it.
std::string GroupOf(const PUIStage& node) {
  return node.lockStage ? "Lock" + std::to_string(node.stageID()) : std::to_string(node.stageID());
}

}  // namespace

PUIStageMap::PUIStageMap() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnPrev", [this] { OnPrev(); });
  RegisterMessage("OnNext", [this] { OnNext(); });
}

bool PUIStageMap::IsGate(int stageIndex) {
  const int place = stageIndex % kStagesPerMap;
  // With thirty stages per map, indexes 29, 59 and so on are gates, but none among the last
  // thirty, as no map follows them.
  return stageIndex >= 0 && place == kStagesPerMap - 1 &&
         stageIndex < PWorldMapManager::kFixedStageCount - kStagesPerMap;
}

// Meant for gate indexes: 29 / 30 + 1 is 1, 59 / 30 + 1 is 2.
int PUIStageMap::LockNumber(int stageIndex) {
  return stageIndex / kStagesPerMap + 1;
}

void PUIStageMap::Awake() {
  PUIPopup::Awake();
  m_root = gameObject().GetComponent<PUIWorldmap>();
  m_data = gameObject().GetComponent<PWorldMapData>();
  if (GameObject* location = gameObject().Find(PUIWorldmap::kLocation)) {
    if (location->childCount() > 0) {
      // The same child whose name PUIWorldmap::themeIndex reads; ShowMap renames it to the map
      // shown.
      m_content = location->child(0);
      m_navi = PUINavi::Create(m_content.get());
    }
  }
}

PUIStageMapScroll* PUIStageMap::scroll() const {
  return m_root && !m_root->uiScrollViews.empty() ? m_root->uiScrollViews.front().get() : nullptr;
}

// Counts up from map 1 for as long as the data says the index lies further on; without data it
// stays 1.
int PUIStageMap::MapOf(int stageIndex) {
  int map = 1;
  while (m_data && m_data->IsNextMap(map, stageIndex)) {
    ++map;
  }
  return map;
}

void PUIStageMap::Open() {
  Show();
  ShowFrontier();
}

void PUIStageMap::ShowFrontier() {
  const int frontier = PWorldMapManager::Inst().nowStageIndex();
  // The map comes first, because ScrollToNode finds only nodes of the map shown. It also overrides
  // ShowMap's own scroll to the first node.
  ShowMap(MapOf(frontier));
  ScrollToNode(frontier);
}

void PUIStageMap::ShowMap(int mapID) {
  // Also stops OnPrev and OnNext at the ends, where the neighbouring map does not exist.
  if (!m_data || !m_content || !m_data->HasMap(mapID)) {
    return;
  }
  m_mapID = mapID;
  m_content->SetName(kTheme + std::to_string(mapID));
  BuildNodes();
  if (lbTitle) {
    lbTitle->SetText(
        GText::LocalText("StageMap_title", {std::to_string(m_nodes.front()->stageIndex + 1),
                                            std::to_string(m_nodes.back()->stageIndex + 1)}));
  }
  for (const auto& [button, shown] : {std::pair{"Button (Prev)", m_data->HasMap(mapID - 1)},
                                      std::pair{"Button (Next)", m_data->HasMap(mapID + 1)}}) {
    if (GameObject* object = gameObject().Find(button)) {
      object->SetActive(shown);
    }
  }
  m_cacheFrontier = -1;
  Refresh();
  ScrollToNode(m_nodes.front()->stageIndex);
}

void PUIStageMap::BuildNodes() {
  // Counts down because detaching a row shortens the child list. Children with other names stay.
  for (std::size_t i = m_content->childCount(); i-- > 0;) {
    GameObject& old = m_content->child(i);
    if (old.name() == kRow) {
      // Detached first, so the content no longer lists the old row when the new one is added,
      // whenever the destruction takes effect.
      old.SetParent(nullptr);
      platform::Engine::Current().world().Destroy(old);
    }
  }
  m_nodes.clear();
  GameObject& row = platform::Engine::Current().world().Create(kRow, m_content.get());
  const int first = m_data->GetStartIdex(m_mapID);
  // One past the last index: the start of the next map, or the stage total on the last map.
  const int next = m_data->HasMap(m_mapID + 1) ? m_data->GetStartIdex(m_mapID + 1)
                                               : PWorldMapManager::kFixedStageCount;
  for (int index = first; index < next; ++index) {
    if (PUIStage* node = BuildNode(row, index, index - first)) {
      m_nodes.emplace_back(*node);
    }
  }
  if (PUIStageMapScroll* view = scroll()) {
    // The content moves down to show higher nodes, so its highest position shows the first node.
    // For 30 nodes minY is 420 - 29 * 140 = -3640, which puts the last node, at 4060, on 420.
    view->maxY = kLowest;
    view->minY = kHighest - static_cast<float>(next - first - 1) * kNodePitch;
  }
  if (m_root && m_root->uiWorldMapObjPanel) {
    // The panel still refers to the old nodes and decorations; it must collect the new ones before
    // Refresh switches their groups.
    m_root->uiWorldMapObjPanel->Collect();
  }
}

PUIStage* PUIStageMap::BuildNode(GameObject& row, int stageIndex, int place) {
  const bool gate = IsGate(stageIndex);
  GameObject* object =
      PWorldMapUIManager::CreateObj(gate ? kLockNodeTemplate : kStageNodeTemplate, &row);
  if (object == nullptr) {
    return nullptr;
  }
  object->SetActive(true);
  auto* node = object->GetComponent<PUIStage>();
  if (node == nullptr) {
    return nullptr;
  }
  object->transform().SetLocalPosition(PlaceOf(place));
  node->pos = PlaceOf(place);
  node->stageIndex = stageIndex;
  // Stage numbers count gates too: index 28 is stage 29, index 29 is gate 1 and index 30 is stage
  // 31.
  node->stageID(gate ? LockNumber(stageIndex) : stageIndex + 1);
  // Needs stageID, so it comes after it.
  node->id = GroupOf(*node);
  // Named so that a script or a maintainer finds the node: "Stage 12", "Gate 3".
  object->SetName((gate ? "Gate " : "Stage ") + std::to_string(node->stageID()));
  LayRoad(*object, "Sprite (Road) D", place);
  LayRoad(*object, "Sprite (Road)", place);
  if (gate) {
    AddDecoration(*object, "Position-Lock-" + std::to_string(node->stageID()), "Fence",
                  "Fence (Open)");
  } else {
    AddDecoration(*object, "Position-" + std::to_string(node->stageID()), "Flower Bud",
                  "Icon (Flower)");
  }
  return node;
}

PUIStage* PUIStageMap::Node(int stageIndex) const {
  for (const platform::Ref<PUIStage>& node : m_nodes) {
    if (node && node->stageIndex == stageIndex) {
      return node.get();
    }
  }
  return nullptr;
}

// Repaints without animation, so it can run again on the same nodes at any time.
void PUIStageMap::Refresh() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  const int frontier = progress.nowStageIndex();
  PUIWorldMapObjPanel* panel = m_root ? m_root->uiWorldMapObjPanel.get() : nullptr;
  for (platform::Ref<PUIStage>& node : m_nodes) {
    if (!node) {
      continue;
    }
    bool flower = false;
    if (node->lockStage) {
      // A gate is open once the frontier has passed it: gate 1 at index 29 is still closed at
      // frontier 29 and open at 30.
      flower = frontier > node->stageIndex;
      node->SetClear(flower ? 1 : 0, false);
    } else {
      const int grade = progress.GetStageClearGrade(node->stageID());
      flower = grade >= kTopGrade;
      node->SetClear(grade, false);
      GameObject* button = node->gameObject().Find("Sprite (StageBtn)");
      // Only an ungraded stage gets its button chosen here; the frontier stage itself counts as
      // reached.
      if (grade == 0 && button != nullptr) {
        button->GetComponent<platform::Sprite>()->spriteName =
            frontier >= node->stageIndex ? kReachedButton : kUnreachedButton;
      }
    }
    if (panel != nullptr) {
      panel->SetClear(node->id, flower, false);
    }
  }
  PlaceNavi(frontier);
  // Remembered even when another map is shown, so browsing with OnPrev or OnNext is not undone by
  // FixedUpdate.
  m_cacheFrontier = frontier;
}

void PUIStageMap::PlaceNavi(int frontier) {
  if (!m_navi) {
    return;
  }
  PUIStage* node = Node(frontier);
  GameObject& marker = m_navi->gameObject();
  // Hidden while the player looks at a map without the frontier.
  marker.SetActive(node != nullptr);
  m_navi->nowStageIndex = frontier;
  if (node != nullptr) {
    marker.transform().SetLocalPosition(node->gameObject().transform().localPosition() +
                                        Vec3{0, kNaviLift, 0});
    m_navi->motion(PUINavi::E_MOTION::Arrived);
  }
}

void PUIStageMap::ScrollToNode(int stageIndex) {
  PUIStageMapScroll* view = scroll();
  const PUIStage* node = Node(stageIndex);
  if (view != nullptr && node != nullptr) {
    // Moves the content opposite to the node: a node at 1400 asks for -1400. The scroll view
    // clamps this, so the first node's 0 becomes -450.
    view->ScrollTo(-node->gameObject().transform().localPosition().y);
  }
}

// A frontier that moves while the popup is hidden is left to the next Open.
void PUIStageMap::FixedUpdate() {
  if (IsShowing() && PWorldMapManager::Inst().nowStageIndex() != m_cacheFrontier) {
    ShowFrontier();
  }
}
