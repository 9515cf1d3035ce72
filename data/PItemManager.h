#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptValue.h"
#include "framework/GSingletonMono.h"

namespace platform {
class TemplateRegistry;
}

// The player's boosters and the game's item vocabulary: the item types, the table texts and
// object-template names that name them, and each type's icon. The four currencies are counted by
// the profile: adding one here goes to the profile.
class PItemManager : public GSingletonMono<PItemManager> {
 public:
  enum E_TYPE : int {
    PetDelete = 0,
    ChangePos = 1,
    MoveInc = 2,
    Cross = 3,
    Bomb = 4,
    Unicorn = 5,
    Heart = 6,
    Clover = 7,
    Berry = 8,
    Chestnut = 9,
    Total = 10,  // no item: a blank prize, a miss
  };
  static constexpr std::string_view kStoreKey = "tkw_item_m_nAmount";

  // Raised by every change, cleared by a local load or save.
  bool changed = false;

  // A currency goes to the profile's balance; any other type to its counter. Counts saturate at
  // the int limits and a booster never drops below 0.
  void Add(int type, int amount);
  void Set(int type, int amount);
  // Takes one of the type; false, changing nothing, when there is none.
  bool Use(int type);
  // The counter of the type (a currency reads 0 here: its balance is in the profile).
  int GetAmount(int type);

  void Load(bool cloud);
  bool Save(bool cloud);

  // The counters of types 0..9, always ten of them.
  std::vector<GCryptValue<int>>& listAmount();

  // A goods name of the roulette table, exactly as the table writes it; Total for any other.
  static E_TYPE GetTypeByName(std::string_view name);
  // "Booster-0".."Booster-5" and the four "Item-..." currency templates; Total for any other.
  static E_TYPE GetTypeByPrefabName(std::string_view prefabName);
  // The icon template path of a type 0..10; none for any other number.
  static std::optional<std::string_view> GetPrefabNameByType(int type);
  // The laboratory product's slot among the profile's lab-made counters; 0 for any other name.
  static int GetIndexByPrefabName(std::string_view prefabName);
  // An active icon of the type under the holder, at its origin with scale one; none when the type
  // has no icon or its template cannot be made.
  static platform::GameObject* MakeBoosterIcon(int type, platform::GameObject& holder);
  // Registers the icon template of every type 0..10: a sprite named after the template ("Icon
  // (Booster-0)"), which the style table draws in the item's own look.
  static void RegisterIconTemplates(platform::TemplateRegistry& registry);
  // The sprite name of a type's icon ("Icon (Item-Clover)"): every place that shows the item
  // draws it in this look. Empty for a type without an icon.
  static std::string IconSpriteName(int type);

 private:
  static constexpr int kCounterCount = 10;
  // The counter of a type 0..9; none, with a debug-log line, for any other.
  GCryptValue<int>* Counter(int type, std::string_view operation);

  std::vector<GCryptValue<int>> m_listAmount;
};
