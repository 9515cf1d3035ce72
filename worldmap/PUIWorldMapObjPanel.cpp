/*
 * Keeps two indexes over the map's node rows: a flat list of objects, which Update turns on and
 * off by height, and decorations keyed by group, which SetClear and OnClear switch. Collect
 * rebuilds both from the scene and has to run again after nodes are replaced. Groups are filled
 * only when clearObject is set.
 */
#include "worldmap/PUIWorldMapObjPanel.h"

#include "platform/Camera.h"
#include "platform/DebugLog.h"
#include "platform/DesignScreen.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {

constexpr const char* kRow = "HorGroup";
constexpr const char* kGrouped = "Position";
constexpr const char* kLock = "Lock";
constexpr float kStepSeconds = 0.3f;

}  // namespace

// "Position-12" and "Position-12-2" both give "12", so several decorations can share a group.
// "Position-Lock-3" first gives "Lock" and then takes the next part too, for "Lock3".
std::string PUIWorldMapObjPanel::GroupKey(const std::string& name) {
  const std::size_t first = name.find('-');
  if (first == std::string::npos) {
    return {};
  }
  const std::size_t second = name.find('-', first + 1);
  std::string key =
      name.substr(first + 1, second == std::string::npos ? second : second - first - 1);
  if (key == kLock && second != std::string::npos) {
    const std::size_t third = name.find('-', second + 1);
    key += name.substr(second + 1, third == std::string::npos ? third : third - second - 1);
  }
  return key;
}

void PUIWorldMapObjPanel::Awake() {
  PUIBase::Awake();
  Collect();
}

void PUIWorldMapObjPanel::Collect() {
  m_listObject.clear();
  m_hashObject.clear();
  platform::GameObject& parent = tmParent ? *tmParent : gameObject();
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    platform::GameObject& row = parent.child(i);
    // Looks at the parent's direct children only; a row nested deeper is not found.
    if (row.name() != kRow) {
      continue;
    }
    for (std::size_t j = 0; j < row.childCount(); ++j) {
      m_listObject.emplace_back(row.child(j));
      if (clearObject) {
        CollectGroups(row.child(j));
      }
    }
  }
}

void PUIWorldMapObjPanel::CollectGroups(platform::GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    platform::GameObject& child = object.child(i);
    if (!child.name().starts_with(kGrouped)) {
      continue;
    }
    const std::string key = GroupKey(child.name());
    // Reached by a name without "-" and by one with nothing after it, such as "Position-".
    if (key.empty()) {
      platform::DebugLog::Warning("PUIWorldMapObjPanel: " + child.name() + " names no group");
      continue;
    }
    auto* decoration = child.GetComponent<PUIWorldMapObject>();
    // A component already there is kept, so collecting again does not add a second one.
    if (decoration == nullptr) {
      decoration = &child.AddComponent<PUIWorldMapObject>();
    }
    m_hashObject[key].emplace_back(*decoration);
  }
}

// Hidden objects stay in the list, which is how they come back into view.
void PUIWorldMapObjPanel::Update() {
  if (platform::Camera::Main(platform::Engine::Current().world()) == nullptr) {
    return;
  }
  const float height = platform::DesignScreen::kSize.y;
  for (platform::Ref<platform::GameObject>& object : m_listObject) {
    if (object) {
      // Height 0 maps to 0.5 and half a screen up to 1, so with a gap of 0.15 an object is active
      // within 0.65 screen heights of the centre. The camera only has to exist; its position plays
      // no part.
      const float viewportY = object->transform().position().y / height + 0.5f;
      object->SetActive(viewportY >= -viewportAddGap && viewportY <= 1 + viewportAddGap);
    }
  }
}

// The pointers are for immediate use; code that waits must hold references, as OnClear does.
std::vector<PUIWorldMapObject*> PUIWorldMapObjPanel::Group(const std::string& id) const {
  std::vector<PUIWorldMapObject*> group;
  if (const auto found = m_hashObject.find(id); found != m_hashObject.end()) {
    for (const platform::Ref<PUIWorldMapObject>& decoration : found->second) {
      if (decoration) {
        group.push_back(decoration.get());
      }
    }
  }
  return group;
}

void PUIWorldMapObjPanel::SetClear(const std::string& id, bool IsClear, bool IsAnimation) {
  for (PUIWorldMapObject* decoration : Group(id)) {
    decoration->SetClear(IsClear, IsAnimation);
  }
}

// The id is taken by value because the routine outlives the call that started it.
platform::Routine PUIWorldMapObjPanel::OnClear(std::string id, bool IsClear, bool IsAnimation) {
  // Held by reference across the waits: a decoration may go while the group switches.
  std::vector<platform::Ref<PUIWorldMapObject>> group;
  for (PUIWorldMapObject* decoration : Group(id)) {
    group.emplace_back(*decoration);
  }
  for (platform::Ref<PUIWorldMapObject>& decoration : group) {
    if (decoration) {
      decoration->SetClear(IsClear, IsAnimation);
      // Waits after the last one too: three decorations switch at 0, 0.3 and 0.6 s and the routine
      // ends at 0.9 s. One that has gone costs no wait.
      co_await platform::Seconds{kStepSeconds};
    }
  }
}
