#include "worldmap/PMapTutorialTemplates.h"

#include <string>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTutorialStep.h"
#include "puzzle/PTutorialTemplates.h"
#include "puzzle/PUIPopupTutorial.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using namespace PUILayout;

// The map tutorials: the stage each one belongs to, its type and whether its confirmation asks for
// notifications.
struct MapTutorial {
  int stageID;
  const char* type;
  bool IsCheckPush;
};
constexpr MapTutorial kMapTutorials[] = {
    {1, "Roulette", false}, {2, "LandChange", false}, {3, "FreeReward", false},
    {4, "Quest", false},    {5, "Lab", true},         {8, "Lab", true},
};

constexpr float kButtonY = -110;
constexpr float kButtonX = 130;

void BuildMapTutorial(GameObject& root, const MapTutorial& tutorial) {
  auto& popup = root.AddComponent<PUIPopupTutorial>();
  Backdrop(root, PTutorialStep::kDimSprite);
  const std::string key = std::string("Tuto_") + tutorial.type + "_";
  GameObject& first = Child(root, "Step 1");
  AddTutorialText(first, key + "1", 40);
  AddPopupButton(first, root, "Button (Skip)", {-kButtonX, kButtonY, 0}, "Tuto_Skip",
                 PUIPopupTutorial::kSkipFunc);
  AddPopupButton(first, root, "Button (Next)", {kButtonX, kButtonY, 0}, "Tuto_Next",
                 PUIPopupTutorial::kNextFunc);
  GameObject& second = Child(root, "Step 2");
  AddTutorialText(second, key + "2", 40);
  const char* confirm = tutorial.IsCheckPush ? PUIPopupTutorial::kCheckPushName : "Button (OK)";
  popup.goConfirm = &AddPopupButton(second, root, confirm, {0, kButtonY, 0}, "Popup_OK",
                                    PUIPopupTutorial::kConfirmFunc);
}

}  // namespace

void RegisterMapTutorialTemplates(platform::TemplateRegistry& registry) {
  for (const MapTutorial& tutorial : kMapTutorials) {
    registry.Register(PWorldMapUIManager::TutorialPath(tutorial.stageID, tutorial.type),
                      [&tutorial](GameObject& root) { BuildMapTutorial(root, tutorial); });
  }
}
