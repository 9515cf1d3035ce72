/*
 * Shows a script the state of the pet world on screen and lets it act there. Each command looks up
 * the live PWorldSettingManager again through LiveWorld, so no reference is kept from one line to
 * the next and a line without a world is an error. The three listings read the manager's public
 * counters and actor lists into JSON. Meet and press find their actors by id with Named; meet
 * moves a zombie directly, while press taps the pet's list button through Finger.
 */
#include "apps/WorldCommands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "apps/Finger.h"
#include "platform/HeadlessBackend.h"
#include "platform/HitArea.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/PetListStatus.h"
#include "worldmap/ZombieState.h"

namespace {

using Json = nlohmann::ordered_json;

PWorldSettingManager& LiveWorld() {
  PWorldSettingManager* world = PWorldSettingManager::Find();
  if (world == nullptr) {
    throw ScriptRunner::Error("no pet world is shown");
  }
  return *world;
}

Json WorldJson(const PWorldSettingManager& world) {
  // GetWorldClear is asked with the world number as text.
  const std::string id = std::to_string(world.worldID());
  return {
      {"world", world.worldID()},     {"pets", world.WorldPetCount},
      {"petMax", world.PMaxCount},    {"zombies", world.WorldZombieCount},
      {"onField", world.NowZombie},   {"toClear", world.ClearZombie},
      {"zombieMax", world.ZMaxCount}, {"infected", world.InsfectorCount},
      {"petPrice", world.AddPetStar}, {"cleared", PWorldMapManager::Inst().GetWorldClear(id)},
  };
}

Json PetsJson(const PWorldSettingManager& world) {
  Json pets = Json::array();
  // Entries whose reference is empty are skipped, so the array can be shorter than m_PetState.
  for (const platform::Ref<PState>& entry : world.m_PetState) {
    if (const PState* pet = entry.get()) {
      pets.push_back({{"id", pet->stPetID},
                      {"hp", pet->Hp},
                      {"maxHp", pet->MaxHp},
                      {"lv", pet->Lv},
                      {"exp", pet->NowExp + pet->GetExp},
                      {"atk", pet->Atk},
                      {"coolTime", pet->AtkCoolTime},
                      {"state", static_cast<int>(pet->P_STATE())},
                      {"battle", pet->BattleMode},
                      {"care", pet->NowCareTime}});
    }
  }
  return pets;
}

Json ZombiesJson(const PWorldSettingManager& world) {
  Json zombies = Json::array();
  for (const platform::Ref<ZombieState>& entry : world.m_ZombieState) {
    // Empty references are left out here as well, so a position in the array is no stable way to
    // name a zombie; use its id.
    if (const ZombieState* zombie = entry.get()) {
      zombies.push_back({{"id", zombie->ZombieID},
                         {"hp", zombie->Hp},
                         {"maxHp", zombie->MaxHp},
                         {"lv", zombie->Lv},
                         {"state", static_cast<int>(zombie->Z_STATE())},
                         {"battle", zombie->BattleMode}});
    }
  }
  return zombies;
}

// One search for both kinds of actor, whose id fields have different names: idOf reads the right
// one. Empty entries are passed over and the first match wins. The result can be changed even
// though the list is const, which Meet needs to move the zombie.
template <class Actor>
Actor& Named(const std::vector<platform::Ref<Actor>>& actors, const std::string& id,
             std::string (*idOf)(const Actor&)) {
  for (const platform::Ref<Actor>& entry : actors) {
    if (entry && idOf(*entry) == id) {
      return *entry;
    }
  }
  throw ScriptRunner::Error("no actor '" + id + "' in the shown world");
}

std::string PetIdOf(const PState& pet) {
  return pet.stPetID;
}
std::string ZombieIdOf(const ZombieState& zombie) {
  return zombie.ZombieID;
}

// The shown look of the entry's button for the word.
platform::GameObject& EntryButton(const PetListStatus& entry, const std::string& word) {
  // Each word maps to the enabled and the disabled look of one button, which are separate objects.
  // The level-up button has a single look, so its second place is null.
  const std::map<std::string, std::pair<platform::Ref<platform::GameObject>,
                                        platform::Ref<platform::GameObject>>>
      buttons = {
          {"rescue", {entry.RescuePetAble, entry.RescuePetDisAble}},
          {"attack", {entry.StrengthAble, entry.StrengthDisAble}},
          {"speed", {entry.SpeedAble, entry.SpeedDisAble}},
          {"levelup", {entry.LevelUp, nullptr}},
      };
  const auto found = buttons.find(word);
  if (found == buttons.end()) {
    throw ScriptRunner::Error("no button '" + word + "': rescue, attack, speed or levelup");
  }
  for (const platform::Ref<platform::GameObject>& look :
       {found->second.first, found->second.second}) {
    // Takes whichever look is visible, so a script can also press a button in its disabled look.
    // The null test skips the empty place of levelup.
    if (look && look->activeInHierarchy()) {
      return *look;
    }
  }
  throw ScriptRunner::Error("the " + word + " button is not shown");
}

void Meet(const ScriptRunner::Line& line) {
  // The word meet is itself args[0], so the two ids make three arguments.
  if (line.args.size() != 3) {
    throw ScriptRunner::Error("world meet needs a pet id and a zombie id");
  }
  const PWorldSettingManager& world = LiveWorld();
  const PState& pet = Named(world.m_PetState, line.args[1], &PetIdOf);
  ZombieState& zombie = Named(world.m_ZombieState, line.args[2], &ZombieIdOf);
  // Only the zombie moves, onto the pet's exact position. No frame is run here, so whatever the
  // scene makes of the meeting waits until a later line steps frames.
  zombie.transform().SetPosition(pet.transform().position());
}

void Press(const ScriptRunner::Line& line, platform::HeadlessBackend& backend) {
  if (line.args.size() != 3) {
    throw ScriptRunner::Error("world press needs a pet id and a button");
  }
  const PState& pet = Named(LiveWorld().m_PetState, line.args[1], &PetIdOf);
  // The buttons belong to the pet's list entry, so a pet without one has nothing to press.
  if (!pet.listStatus) {
    throw ScriptRunner::Error("pet '" + line.args[1] + "' has no list entry");
  }
  const auto* area = EntryButton(*pet.listStatus, line.args[2]).GetComponent<platform::HitArea>();
  Finger::Tap(backend, area->SceneCenter());
}

}  // namespace

void AddWorldCommands(ScriptRunner& runner, platform::HeadlessBackend& backend, std::ostream& out) {
  runner.AddCommand("world", "[pets|zombies|meet PET ZOMBIE|press PET BUTTON]",
                    [&out, &backend](const ScriptRunner::Line& line) {
                      const std::string what = line.args.empty() ? "" : line.args[0];
                      if (what.empty()) {
                        // LiveWorld throws before anything is written, so a failed line leaves no
                        // partial output.
                        out << WorldJson(LiveWorld()).dump() << std::endl;
                      } else if (what == "pets") {
                        out << PetsJson(LiveWorld()).dump() << std::endl;
                      } else if (what == "zombies") {
                        out << ZombiesJson(LiveWorld()).dump() << std::endl;
                      } else if (what == "meet") {
                        Meet(line);
                      } else if (what == "press") {
                        Press(line, backend);
                      } else {
                        throw ScriptRunner::Error("unknown world command '" + what + "'");
                      }
                    });
}
