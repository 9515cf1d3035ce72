#include "puzzle/PTutorialTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTutorialStep.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupTutorial.h"
#include "puzzle/PUITutorialBattleMsg.h"
#include "puzzle/TutoAnchorSet.h"

namespace {

using platform::GameObject;
using Cell = PTutorialStep::Cell;

// What a stage's tutorial shows: the swap of its first move on the stage's opening board with the
// cells that make it a match (x, y from the top left, the pet colour each holds), the text of that
// step and the text of the step that follows it while the player makes the next move.
struct StageTutorial {
  int stageID;
  PTutorialStep::Content lead;
  const char* leadText;
  const char* nextText;
};

// Colour 0: a special pet, whatever its colour.
const std::vector<StageTutorial>& Tutorials() {
  static const std::vector<StageTutorial> tutorials = {
      // Three in a line, twice at once: a red pet into the red column, a yellow one into the row.
      {1,
       {{1, 3, 0, 3}, {{1, 3, 1}, {0, 3, 3}, {0, 1, 1}, {0, 2, 1}, {2, 3, 3}, {3, 3, 3}}},
       "Tuto_1_1",
       "Tuto_1_2"},
      // A yellow pet up into the yellow row; the rockets wait for their colour.
      {2, {{5, 3, 5, 2}, {{5, 3, 3}, {5, 2, 2}, {4, 2, 3}, {6, 2, 3}}}, "Tuto_2_1", "Tuto_2_2"},
      // The bomb swapped with the red pet below it.
      {3, {{3, 3, 3, 4}, {{3, 3, 0}, {3, 4, 1}}}, "Tuto_3_1", "Tuto_3_2"},
      // The unicorn swapped with the red pet below it.
      {4, {{3, 3, 3, 4}, {{3, 3, 0}, {3, 4, 1}}}, "Tuto_4_1", "Tuto_4_2"},
      // A green pet up and a yellow one down: two lines beside the ice.
      {5,
       {{2, 2, 2, 1}, {{2, 2, 4}, {2, 1, 3}, {3, 1, 4}, {4, 1, 4}, {0, 2, 3}, {1, 2, 3}}},
       "Tuto_5_1",
       "Tuto_5_2"},
  };
  return tutorials;
}

constexpr PUILayout::Look kTutorialText = {640, 24};
constexpr float kTextY = 250;
constexpr PUILayout::Look kBattleText = {600, 18};
constexpr float kBattleLinePitch = 26;

void BuildStageTutorial(GameObject& root, const StageTutorial& tutorial) {
  root.AddComponent<PUIPopupTutorial>();
  GameObject& lead = PUILayout::Child(root, "Step (Swap)");
  // The whole screen takes the touches the step does not lead to.
  lead.AddComponent<platform::HitArea>(PUILayout::kScreen);
  lead.AddComponent<PTutorialStep>(tutorial.lead);
  AddTutorialText(lead, tutorial.leadText, kTextY);
  AddTutorialText(PUILayout::Child(root, "Step (Play)"), tutorial.nextText, kTextY);
}

}  // namespace

void AddTutorialText(GameObject& step, const std::string& key, float y) {
  PUILayout::AddPanel(
      step, "Panel (Text)", {0, y, 0},
      [&key](GameObject& panel) {
        PUILayout::AddLabel(panel, "Label (Line 1)", {0, 20, 0}, key + "a", kTutorialText);
        PUILayout::AddLabel(panel, "Label (Line 2)", {0, -20, 0}, key + "b", kTutorialText);
      },
      "Tutorial (Text)");
}

void AddGuideLine(GameObject& step, platform::Vec2 place, platform::Vec2 size) {
  GameObject& line = PUILayout::Child(step, "Guide Line");
  PUILayout::AddSprite(line, TutoAnchorSet::kLineSprite, size);
  line.AddComponent<TutoAnchorSet>(platform::Anchor::Side::Center, place);
}

void AddBattleTutorialTexts(GameObject& parent, float top) {
  auto& texts = parent.AddComponent<PUITutorialBattleMsg>();
  platform::Ref<platform::Label>* labels[] = {&texts.tutoMsg1, &texts.tutoMsg2, &texts.tutoMsg3};
  float y = top;
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    *labels[i] = PUILayout::AddLabel(parent, "Label (Battle " + std::to_string(i + 1) + ")",
                                     {0, y, 0}, {}, kBattleText);
    y -= kBattleLinePitch;
  }
}

void RegisterTutorialTemplates(platform::TemplateRegistry& registry) {
  for (const StageTutorial& tutorial : Tutorials()) {
    registry.Register(std::string(PUIManager::kTutorialPath) + std::to_string(tutorial.stageID),
                      [&tutorial](GameObject& root) { BuildStageTutorial(root, tutorial); });
  }
}
