/*
 * Keeps ten item counters and translates between item types, table names, template names and
 * icons. The counter methods go through Counter, which checks the type and reaches the list by way
 * of listAmount; Add alone sends the four currencies to PUserManager instead. Add, Set and Use
 * raise changed on a counter change, and a local Save writes to GCryptPlayerPrefs only while it is
 * raised. The name and icon functions are static and work from constant tables.
 * RegisterIconTemplates has to run before MakeBoosterIcon, which returns null for a template the
 * registry does not have.
 */
#include "data/PItemManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>

#include "data/PUserManager.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GPoolManager.h"
#include "framework/PCommon.h"
#include "platform/DebugLog.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"

namespace {

struct NamedNumber {
  std::string_view name;
  int number;
};

// Object-template names of the items.
constexpr std::array<NamedNumber, 10> kPrefabTypes = {{
    {"Booster-0", PItemManager::PetDelete},
    {"Booster-1", PItemManager::ChangePos},
    {"Booster-2", PItemManager::MoveInc},
    {"Booster-3", PItemManager::Cross},
    {"Booster-4", PItemManager::Bomb},
    {"Booster-5", PItemManager::Unicorn},
    {"Item-Heart", PItemManager::Heart},
    {"Item-Clover", PItemManager::Clover},
    {"Item-Strawberry", PItemManager::Berry},
    {"Item-Chestnut", PItemManager::Chestnut},
}};

// The goods names of the roulette table.
constexpr std::array<NamedNumber, 11> kGoodsTypes = {{
    {"911헬리", PItemManager::PetDelete},
    {"자리교체", PItemManager::ChangePos},
    {"이동물약", PItemManager::MoveInc},
    {"십자로켓", PItemManager::Cross},
    {"폭탄", PItemManager::Bomb},
    {"유니콘", PItemManager::Unicorn},
    {"하트", PItemManager::Heart},
    {"클로버", PItemManager::Clover},
    {"딸기", PItemManager::Berry},
    {"밤", PItemManager::Chestnut},
    {"꽝", PItemManager::Total},
}};

// The laboratory products' slots among the profile's lab-made counters.
constexpr std::array<NamedNumber, 9> kLabIndexes = {{
    {"Booster-0", 0},
    {"Booster-1", 1},
    {"Booster-2", 2},
    {"Booster-3", 3},
    {"Booster-4", 4},
    {"Booster-5", 5},
    {"Item-Clover", 6},
    {"Item-Strawberry", 7},
    {"Item-Heart", 8},
}};

// The icon templates, by type 0..10.
constexpr std::array<std::string_view, 11> kIconPaths = {
    "Prefabs/Booster/Booster-0",       "Prefabs/Booster/Booster-1",
    "Prefabs/Booster/Booster-2",       "Prefabs/Booster/Booster-3",
    "Prefabs/Booster/Booster-4",       "Prefabs/Booster/Booster-5",
    "Prefabs/Booster/Item-Heart",      "Prefabs/Booster/Item-Clover",
    "Prefabs/Booster/Item-Strawberry", "Prefabs/Booster/Item-Chestnut",
    "Prefabs/Booster/Item-Skull",
};

// The side of an icon, in UI units.
constexpr float kIconSize = 100;

// Compares names exactly and returns the first match; a name the table does not hold gives the
// caller's fallback.
int Lookup(std::span<const NamedNumber> table, std::string_view name, int otherwise) {
  for (const NamedNumber& entry : table) {
    if (entry.name == name) {
      return entry.number;
    }
  }
  return otherwise;
}

// Overflow needs two operands of the same sign, so the sign of b alone tells which limit was
// passed: 2147483640 plus 10 gives 2147483647.
int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return sum;
}

// Relies on Heart to Chestnut being the unbroken run 6 to 9 in E_TYPE; a booster numbered between
// them would be taken for a currency.
bool IsCurrency(int type) {
  return type >= PItemManager::Heart && type <= PItemManager::Chestnut;
}

// Takes an instance of an icon template from the pool, inactive.
platform::GameObject* TakeIcon(std::string_view path, platform::GameObject& holder) {
  if (!platform::Engine::Current().templates().Has(path)) {
    return nullptr;
  }
  platform::GameObject* icon = GPoolManager::Inst().Add(path, &holder);
  if (icon != nullptr) {
    icon->SetActive(false);
  }
  return icon;
}

}  // namespace

// Pads with zeros on access, so a new manager or a short stored text still yields ten counters.
std::vector<GCryptValue<int>>& PItemManager::listAmount() {
  while (m_listAmount.size() < kCounterCount) {
    m_listAmount.emplace_back(0);
  }
  return m_listAmount;
}

GCryptValue<int>* PItemManager::Counter(int type, std::string_view operation) {
  if (type < 0 || type >= kCounterCount) {
    platform::DebugLog::Error(std::string(operation) + " refused: no item counter for type " +
                              std::to_string(type));
    return nullptr;
  }
  // Going through listAmount makes the index valid even before a Load. The pointer refers into the
  // vector, so it must not be kept across a Load.
  return &listAmount()[static_cast<std::size_t>(type)];
}

void PItemManager::Add(int type, int amount) {
  if (IsCurrency(type)) {
    PUserManager& profile = PUserManager::Inst();
    switch (type) {
      case Heart:
        profile.Heart(SaturatingAdd(profile.Heart(), amount));
        break;
      case Clover:
        profile.Clover(SaturatingAdd(profile.Clover(), amount));
        break;
      case Berry:
        profile.Berry(SaturatingAdd(profile.Berry(), amount));
        break;
      // Only Chestnut gets here, since IsCurrency let through just 6 to 9.
      default:
        profile.Chestnut(SaturatingAdd(profile.Chestnut(), amount));
        break;
    }
    return;
  }
  if (GCryptValue<int>* counter = Counter(type, "Add")) {
    // Adding -5 to a count of 3 gives -2, which is stored as 0.
    counter->value(std::max(0, SaturatingAdd(counter->value(), amount)));
    changed = true;
  }
}

// Stores the amount as given, without the floor of 0 that Add applies; for a currency it writes
// the counter here, not the profile's balance.
void PItemManager::Set(int type, int amount) {
  if (GCryptValue<int>* counter = Counter(type, "Set")) {
    counter->value(amount);
    changed = true;
  }
}

bool PItemManager::Use(int type) {
  GCryptValue<int>* counter = Counter(type, "Use");
  if (counter == nullptr) {
    return false;
  }
  const int amount = counter->value();
  if (amount < 1) {
    return false;
  }
  counter->value(amount - 1);
  changed = true;
  return true;
}

int PItemManager::GetAmount(int type) {
  GCryptValue<int>* counter = Counter(type, "GetAmount");
  return counter != nullptr ? counter->value() : 0;
}

void PItemManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the counters stay as they are.
    return;
  }
  PCommon::String2List(m_listAmount, GCryptPlayerPrefs::GetString(std::string(kStoreKey), ""));
  // A damaged text with more items than types keeps only the counters of the types.
  if (m_listAmount.size() > kCounterCount) {
    m_listAmount.erase(m_listAmount.begin() + kCounterCount, m_listAmount.end());
  }
  // Cleared even when surplus items were cut, so the trimmed list is stored only after a later
  // change.
  changed = false;
}

bool PItemManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  // Taking the list from listAmount stores ten values even when Load left fewer.
  GCryptPlayerPrefs::SetString(std::string(kStoreKey), PCommon::List2String(listAmount()));
  changed = false;
  return true;
}

PItemManager::E_TYPE PItemManager::GetTypeByName(std::string_view name) {
  return static_cast<E_TYPE>(Lookup(kGoodsTypes, name, Total));
}

PItemManager::E_TYPE PItemManager::GetTypeByPrefabName(std::string_view prefabName) {
  return static_cast<E_TYPE>(Lookup(kPrefabTypes, prefabName, Total));
}

// Type 10 passes too and gives the skull icon, although it has no counter.
std::optional<std::string_view> PItemManager::GetPrefabNameByType(int type) {
  if (type < 0 || type >= static_cast<int>(kIconPaths.size())) {
    return std::nullopt;
  }
  return kIconPaths[static_cast<std::size_t>(type)];
}

// These slots are not the item types: Item-Heart is type 6 but slot 8. The result 0 is also the
// slot of Booster-0, so a caller cannot tell an unknown name from it.
int PItemManager::GetIndexByPrefabName(std::string_view prefabName) {
  return Lookup(kLabIndexes, prefabName, 0);
}

platform::GameObject* PItemManager::MakeBoosterIcon(int type, platform::GameObject& holder) {
  const std::optional<std::string_view> path = GetPrefabNameByType(type);
  if (!path) {
    return nullptr;
  }
  platform::GameObject* icon = TakeIcon(*path, holder);
  if (icon == nullptr) {
    platform::DebugLog::Error("No icon could be made for item type " + std::to_string(type));
    return nullptr;
  }
  // Placed and scaled while still inactive, so the icon becomes active already in its final place.
  icon->transform().SetLocalPosition({});
  icon->transform().SetLocalScale(platform::Vec3::One());
  icon->SetActive(true);
  return icon;
}

std::string PItemManager::IconSpriteName(int type) {
  const std::optional<std::string_view> path = GetPrefabNameByType(type);
  // For type 10 the text after the last slash is Item-Skull, which gives "Icon (Item-Skull)".
  return path ? "Icon (" + std::string(path->substr(path->rfind('/') + 1)) + ")" : std::string();
}

void PItemManager::RegisterIconTemplates(platform::TemplateRegistry& registry) {
  for (int type = 0; type < static_cast<int>(kIconPaths.size()); ++type) {
    const std::string path(kIconPaths[static_cast<std::size_t>(type)]);
    // The builder holds its own copy of the name, so it needs nothing from the loop after
    // registration.
    registry.Register(path, [spriteName = IconSpriteName(type)](platform::GameObject& root) {
      auto& sprite = root.AddComponent<platform::Sprite>();
      sprite.spriteName = spriteName;
      sprite.width = kIconSize;
      sprite.height = kIconSize;
    });
  }
}
