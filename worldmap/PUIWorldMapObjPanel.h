#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/PUIBase.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "worldmap/PUIWorldMapObject.h"

// The stage map's panel that keeps only the objects inside the camera's view (and a margin above
// and below) active, and switches its grouped decorations to their cleared look by group. Objects
// are the children of every "HorGroup" below the parent; a child of such an object named
// "Position-<key>" belongs to group <key>, one named "Position-Lock-<n>" to group "Lock<n>".
class PUIWorldMapObjPanel : public PUIBase {
 public:
  // The room above and below the view, in parts of the screen height.
  float viewportAddGap = 0.15f;
  // Whose children are scanned; the panel's own object when not set.
  platform::Ref<platform::GameObject> tmParent;
  // Set in the scene: the panel also groups the cleared-look decorations.
  bool clearObject = false;

  // The group key of a decoration's name; empty for a name without "-".
  static std::string GroupKey(const std::string& name);
  // Collects the objects and the groups again, after the parent's children changed.
  void Collect();
  // Switches every decoration of the group at once.
  void SetClear(const std::string& id, bool IsClear, bool IsAnimation);
  // Switches the decorations of the group one after another, 0.3 s apart.
  platform::Routine OnClear(std::string id, bool IsClear, bool IsAnimation);

  const std::vector<platform::Ref<platform::GameObject>>& objects() const { return m_listObject; }
  // The decorations of a group; empty for a group the panel does not have.
  std::vector<PUIWorldMapObject*> Group(const std::string& id) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CollectGroups(platform::GameObject& object);

  std::vector<platform::Ref<platform::GameObject>> m_listObject;
  std::map<std::string, std::vector<platform::Ref<PUIWorldMapObject>>> m_hashObject;
};
