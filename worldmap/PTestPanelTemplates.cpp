#include "worldmap/PTestPanelTemplates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/GText.h"
#include "framework/PUILayout.h"
#include "platform/Anchor.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTestPanelSlot.h"
#include "worldmap/TestEditLevel.h"
#include "worldmap/WRestore.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using namespace PUILayout;

constexpr platform::Vec2 kToggleButton = {96, 64};
constexpr platform::Vec2 kPanelButton = {220, 64};
constexpr Look kPanelText = {200, 24};
constexpr float kColumnX = 118;
constexpr float kRowPitch = 78;
constexpr const char* kButtonSprite = "Test (Button)";
constexpr const char* kInputSprite = "Test (Input)";
constexpr const char* kTestPanel = "Panel (Test)";
constexpr const char* kRestorePanel = "WRestore";

// What a button of the panel does, given the panel.
using Action = std::function<void(TestEditLevel&)>;

struct Entry {
  std::string name;
  std::string key;
  Action action;
  // The values a tap on an input box steps through, for a box instead of a button.
  std::vector<std::string> presets = {};
};

// A place in the panel's two columns, row by row from the top.
Vec3 Cell(int index, int rows) {
  const float x = index % 2 == 0 ? -kColumnX : kColumnX;
  const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(index / 2)) * kRowPitch;
  return {x, y, 0};
}

// An input box: a label holding what is typed; a tap types the next of its values.
platform::Label& AddInputBox(GameObject& parent, const Entry& entry, Vec3 at) {
  GameObject& box = AddButton(parent, entry.name, at, {}, kPanelButton, kInputSprite);
  platform::Label& text = AddLabel(box, "Label", {}, {}, kPanelText);
  text.SetText(entry.presets.front());
  box.GetComponent<platform::Button>()->SetOnClick(
      [label = platform::Ref<platform::Label>(text), presets = entry.presets] {
        if (!label) {
          return;
        }
        std::size_t next = 0;
        while (next < presets.size() && presets[next] != label->text()) {
          ++next;
        }
        label->SetText(presets[(next + 1) % presets.size()]);
      });
  return text;
}

void AddEntryButton(GameObject& parent, TestEditLevel& panel, const Entry& entry, Vec3 at) {
  GameObject& button = AddButton(
      parent, entry.name, at,
      [target = platform::Ref<TestEditLevel>(panel), action = entry.action] {
        if (target) {
          action(*target);
        }
      },
      kPanelButton, kButtonSprite);
  AddLabel(button, "Label", {}, entry.key, kPanelText);
}

// The panel sprite on the object, sized to what it holds, takes the touches meant for what lies
// below it.
void FitTestPanel(GameObject& object) {
  platform::Sprite& sprite = AddSprite(object, "Test (Panel)");
  FitPanel(sprite, kPanelMargin);
  object.AddComponent<platform::HitArea>(platform::Vec2{sprite.width, sprite.height});
}

// The open button at the left edge and the panel it opens, hidden until then, holding the
// entries two to a row (an input box on the left of the button that reads it) and its close
// button.
void BuildPanel(GameObject& root, const std::vector<Entry>& entries) {
  auto& panel = root.AddComponent<TestEditLevel>();
  root.AddComponent<platform::Anchor>(platform::Anchor::Side::Left, platform::Vec2{60, 260});
  GameObject& inner = Child(root, kTestPanel, {300, -260, 0});
  inner.SetActive(false);
  GameObject& toggle = AddButton(
      root, "Button (Test)", {},
      [shown = platform::Ref<GameObject>(inner)] {
        if (shown) {
          TestEditLevel::OnShowTestButton(*shown);
        }
      },
      kToggleButton, kButtonSprite);
  AddLabel(toggle, "Label", {}, "Test_Open", {84, 24});
  std::vector<Entry> all = entries;
  all.push_back(
      {"Button (Close)", "Test_Close", [shown = platform::Ref<GameObject>(inner)](TestEditLevel&) {
         if (shown) {
           TestEditLevel::OnHideTestButton(*shown);
         }
       }});
  const int rows = static_cast<int>(all.size() + 1) / 2;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Vec3 at = Cell(static_cast<int>(i), rows);
    if (all[i].presets.empty()) {
      AddEntryButton(inner, panel, all[i], at);
      continue;
    }
    platform::Label& box = AddInputBox(inner, all[i], at);
    (all[i].name == TestEditLevel::kJumpLvPath ? panel.jumpLv : panel.gameSpeed) = box;
  }
  FitTestPanel(inner);
}

// An entry for an operation that needs nothing of the panel.
template <class Result>
Entry Static(std::string name, std::string key, Result (*operation)()) {
  return {std::move(name), std::move(key), [operation](TestEditLevel&) { operation(); }};
}

std::vector<Entry> CurrencyEntries() {
  return {Static("Button (Heart)", "Test_Heart", TestEditLevel::OnClickHeart),
          Static("Button (Berry)", "Test_Berry", TestEditLevel::OnClickBerry),
          Static("Button (Clover)", "Test_Clover", TestEditLevel::OnClickClover)};
}

std::vector<Entry> SpeedEntries() {
  return {{std::string(TestEditLevel::kGameSpeedPath), {}, {}, {"1", "2", "5", "10", "0.5"}},
          {"Button (GameSpeed)", "Test_SetSpeed", [](TestEditLevel& p) { p.OnGameSpeed(); }}};
}

// The restore panel: one button per group (only the next is shown), hidden until opened.
void BuildRestore(GameObject& parent) {
  GameObject& root = Child(parent, kRestorePanel, {300, -260, 0});
  root.SetActive(false);
  auto& restore = root.AddComponent<WRestore>();
  const platform::Ref<WRestore> target(restore);
  for (int n = 1; n <= static_cast<int>(WRestore::kGroupStages.size()); ++n) {
    const std::string name = std::string(WRestore::kButtonName) + std::to_string(n);
    GameObject& button = AddButton(
        root, name, Cell(0, 3),
        [target, name] {
          if (target) {
            target->OnWorldPass(name);
          }
        },
        kPanelButton, kButtonSprite);
    AddLabel(button, "Label", {}, {}, kPanelText)
        .SetText(GText::LocalText("Restore_Group", {std::to_string(n)}));
  }
  const auto add = [&](const char* name, const char* key, int index,
                       platform::Button::Handler handler) {
    AddLabel(AddButton(root, name, Cell(index, 3), std::move(handler), kPanelButton, kButtonSprite),
             "Label", {}, key, kPanelText);
  };
  add("Button (Stage)", "Restore_OneStage", 1, WRestore::OnClearLevel);
  add("Button (Berry)", "Test_Berry", 2, WRestore::OnBerryReward);
  add("Button (Clover)", "Restore_Clover", 3, WRestore::OnCloverReward);
  add("Button (Close)", "Test_Close", 4, [target] {
    if (target) {
      target->OnClick();
    }
  });
  FitTestPanel(root);
}

void BuildMapPanel(GameObject& root) {
  std::vector<Entry> entries = {
      {std::string(TestEditLevel::kJumpLvPath), {}, {}, {"1", "5", "10", "25", "100"}},
      {"Button (StartLv)", "Test_PlayStage", [](TestEditLevel& p) { p.OnStartLv(); }},
      {"Button (ClearLevel)", "Test_ClearStages", [](TestEditLevel& p) { p.OnClearLevel(); }},
      {"Button (Reward)", "Test_RewardVideo", [](TestEditLevel& p) { p.OnRewardShow(); }},
  };
  for (Entry& entry : SpeedEntries()) {
    entries.push_back(std::move(entry));
  }
  for (Entry& entry : CurrencyEntries()) {
    entries.push_back(std::move(entry));
  }
  // The restore panel takes the test panel's place.
  entries.push_back({"Button (Restore)", "Test_Restore", [](TestEditLevel& p) {
                       GameObject* restore = p.gameObject().Find(kRestorePanel);
                       GameObject* panel = p.gameObject().Find(kTestPanel);
                       if (restore != nullptr && panel != nullptr) {
                         TestEditLevel::OnHideTestButton(*panel);
                         TestEditLevel::OnShowTestButton(*restore);
                       }
                     }});
  BuildPanel(root, entries);
  // Made after the test panel, so that it lies over it.
  BuildRestore(root);
}

void BuildLevelPanel(GameObject& root) {
  std::vector<Entry> entries = SpeedEntries();
  entries.push_back(Static("Button (Win)", "Test_Win", TestEditLevel::SetStateClear));
  entries.push_back(Static("Button (Moves)", "Test_OneMove", TestEditLevel::SetMoves));
  entries.push_back(
      Static("Button (InGameReward)", "Test_InGameReward", TestEditLevel::OnInGameReward));
  for (Entry& entry : CurrencyEntries()) {
    entries.push_back(std::move(entry));
  }
  BuildPanel(root, entries);
}

}  // namespace

void RegisterTestPanelTemplates(platform::TemplateRegistry& registry) {
  registry.Register(std::string(PTestPanelSlot::kMapTemplate), BuildMapPanel, "TestEditLevel");
  registry.Register(std::string(PTestPanelSlot::kLevelTemplate), BuildLevelPanel, "TestEditLevel");
}
