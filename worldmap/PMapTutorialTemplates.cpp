#include "worldmap/PMapTutorialTemplates.h"

#include <string>

#include "framework/PUILayout.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "puzzle/PTutorialStep.h"
#include "puzzle/PTutorialTemplates.h"
#include "puzzle/PUIPopupTutorial.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using platform::GameObject;
using namespace PUILayout;

// A first step's guide line: where it stands on the upper layer (from the screen's centre) and its
// size; none when its size is zero.
struct GuideLine {
  platform::Vec2 place;
  platform::Vec2 size;
};
constexpr GuideLine kNoGuide{};
// The roulette's points down from the tutorial's buttons at the spin button, which the roulette
// popup shows at (-130, -300).
constexpr GuideLine kSpinGuide{{-130, -200}, {8, 70}};

// The map tutorials: the stage each one belongs to, its type, whether its confirmation asks for
// notifications and the guide line of its first step.
struct MapTutorial {
  int stageID;
  const char* type;
  bool IsCheckPush;
  GuideLine guide;
};
constexpr MapTutorial kMapTutorials[] = {
    {1, "Roulette", false, kSpinGuide}, {2, "LandChange", false, kNoGuide},
    {3, "FreeReward", false, kNoGuide}, {4, "Quest", false, kNoGuide},
    {5, "Lab", true, kNoGuide},         {8, "Lab", true, kNoGuide},
};

// The backdrop is faint: the popup the tutorial speaks of stays in view beneath it.
constexpr float kBackdropAlpha = 0.3f;
constexpr float kButtonY = -110;
constexpr float kButtonX = 130;

void BuildMapTutorial(GameObject& root, const MapTutorial& tutorial) {
  auto& popup = root.AddComponent<PUIPopupTutorial>();
  Backdrop(root, PTutorialStep::kDimSprite).SetAlpha(kBackdropAlpha);
  // The steps' content rises on a tall screen; the guide line keeps to what it points at.
  GameObject& content = Child(root, "Root");
  popup.rootPos = &content;
  const std::string key = std::string("Tuto_") + tutorial.type + "_";
  GameObject& first = Child(content, "Step 1");
  AddTutorialText(first, key + "1", 40);
  if (tutorial.guide.size.x > 0) {
    AddGuideLine(first, tutorial.guide.place, tutorial.guide.size);
  }
  AddPopupButton(first, root, "Button (Skip)", {-kButtonX, kButtonY, 0}, "Tuto_Skip",
                 PUIPopupTutorial::kSkipFunc);
  AddPopupButton(first, root, "Button (Next)", {kButtonX, kButtonY, 0}, "Tuto_Next",
                 PUIPopupTutorial::kNextFunc);
  GameObject& second = Child(content, "Step 2");
  AddTutorialText(second, key + "2", 40);
  const char* confirm = tutorial.IsCheckPush ? PUIPopupTutorial::kCheckPushName : "Button (OK)";
  popup.goConfirm = &AddPopupButton(second, root, confirm, {0, kButtonY, 0}, "Popup_OK",
                                    PUIPopupTutorial::kConfirmFunc);
  // Made hidden: the map shows it once it is placed, and a tall screen raises the steps then only.
  root.SetActive(false);
}

}  // namespace

void RegisterMapTutorialTemplates(platform::TemplateRegistry& registry) {
  for (const MapTutorial& tutorial : kMapTutorials) {
    registry.Register(PWorldMapUIManager::TutorialPath(tutorial.stageID, tutorial.type),
                      [&tutorial](GameObject& root) { BuildMapTutorial(root, tutorial); });
  }
}
