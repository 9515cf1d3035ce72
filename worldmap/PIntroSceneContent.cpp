/*
 * Builds the intro scene's object tree in code and registers the builders of its three popups.
 * BuildIntroScene creates the controller first, then passes it to the section builders, which
 * store in its fields the widgets it works with later. The popups are not part of that tree:
 * RegisterIntroTemplates ties each one's path to a builder that fills the root it is given.
 */
#include "worldmap/PIntroSceneContent.h"

#include <string>

#include "framework/PUILayout.h"
#include "framework/WFBuildVersion.h"
#include "platform/Anchor.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/Sprite.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "worldmap/IntroUIManager.h"
#include "worldmap/PSceneIntro.h"
#include "worldmap/PUIPopupChangeLanguage.h"
#include "worldmap/PUIPopupGameUpdate.h"
#include "worldmap/PUIPopupNeedInternet.h"

namespace {

using platform::GameObject;
using namespace PUILayout;

constexpr platform::Vec2 kBarSize = {520, 36};
constexpr platform::Vec2 kLanguageButton = {260, 80};

// --- The scene ---

void BuildTitle(GameObject& uiRoot, PSceneIntro& controller) {
  GameObject& top = Child(uiRoot, "Top");
  // The anchor itself is kept by the controller, not just the object, so the controller can reach
  // the title's placement.
  controller.widgetTop =
      top.AddComponent<platform::Anchor>(platform::Anchor::Side::Top, platform::Vec2{0, -260});
  AddLabel(top, "Label (Title)", {}, "Intro_Title", kTitle);
}

void BuildLoading(GameObject& uiRoot, PSceneIntro& controller) {
  GameObject& loading = Child(uiRoot, "Loading", {0, -220, 0});
  GameObject& bar = Child(loading, "Progress Bar");
  AddSprite(bar, "Score Bar", kBarSize);
  controller._LoadingBar = bar.AddComponent<platform::ProgressBar>();
  auto& animator = bar.AddComponent<platform::Animator>();
  animator.AddClip({"Loading", 1, true, {}, ""});
  animator.AddClip({"Loaded", 0.3f, false, {}, ""});
  // Firing kLoadedTrigger takes the bar's animator to its Loaded clip. The trigger's name comes
  // from the controller's class, so both sides use the same one.
  animator.AddTransition({"", "Loaded", platform::AnimatorTransition::Condition::Trigger,
                          PSceneIntro::kLoadedTrigger});
  controller.animatorProgress = animator;
  // The caption starts with the first loading message; the controller holds the label so that it
  // can replace the text.
  controller.uiLabelDesc = AddLabel(loading, "Label (Desc)", {0, 60, 0}, "IntroMsg1", kBody);
}

void BuildLanguageButton(GameObject& uiRoot, PSceneIntro& controller) {
  GameObject& button = AddButton(
      uiRoot, "Button (Language)", {0, -400, 0},
      [scene = platform::Ref<PSceneIntro>(controller)] {
        // The click handler outlives this function, so it holds a Ref to the controller and does
        // nothing once that is empty.
        if (scene) {
          scene->OnChangeLang();
        }
      },
      kLanguageButton);
  AddLabel(button, "Label", {}, "Intro_Language", {240, 30});
}

void BuildVersionLabel(GameObject& uiRoot, PSceneIntro& controller) {
  GameObject& bottom = Child(uiRoot, "Bottom");
  bottom.AddComponent<platform::Anchor>(platform::Anchor::Side::Bottom, platform::Vec2{0, 40});
  controller.uiLabelVer = AddLabel(bottom, "Label (Version)", {}, {}, kSmallBody);
}

void BuildWaiting(GameObject& uiRoot, PSceneIntro& controller) {
  GameObject& waiting = Child(uiRoot, "Waiting");
  // The cover starts hidden, and the controller gets a reference through goWaiting to switch it
  // on.
  waiting.SetActive(false);
  Backdrop(waiting, "Popup (Loading)");
  AddLabel(waiting, "Label (Text)", {}, "Intro_Waiting", {600, 40});
  controller.goWaiting = waiting;
}

// --- The popups ---

void BuildChangeLanguage(GameObject& root) {
  auto& popup = root.AddComponent<PUIPopupChangeLanguage>();
  constexpr float kPitchX = 250;
  constexpr float kPitchY = 100;
  const auto& buttons = PUIPopupChangeLanguage::Buttons();
  // The panel's contents use this function's locals by reference, while each click handler
  // captures its own Ref and nation, because it runs after those locals are gone.
  GameObject& grid = AddPanel(root, "Grid (Languages)", {0, -40, 0}, [&](GameObject& panel) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Two columns are centred on 0: even indexes give -0.5 * 250 = -125 and odd ones 125.
      const float x = (static_cast<float>(i % 2) - 0.5f) * kPitchX;
      // The integer division gives the row: indexes 0 and 1 lie at 1.5 * 100 = 150, 2 and 3 at 50,
      // 4 and 5 at -50, 6 and 7 at -150. Four rows are therefore centred on the panel; a fifth
      // would go to -250 and break the balance.
      const float y = (1.5f - static_cast<float>(i / 2)) * kPitchY;
      const PUIPopupChangeLanguage::S_Button& row = buttons[i];
      GameObject& button =
          AddButton(panel, std::string(row.nation), {x, y, 0},
                    [popup = platform::Ref<PUIPopupChangeLanguage>(popup), nation = row.nation] {
                      if (popup) {
                        popup->ChageLanguage(nation);
                      }
                    });
      // The caption key is built from the row's language, while the button's name and the click
      // use its nation, so a new row needs a matching Language_ text.
      AddLabel(button, "Label", {}, "Language_" + std::string(row.language), kButtonText);
    }
  });
  // The title is placed from the panel's finished height, so it must come after AddPanel. With a
  // height of 440 the title lands at -40 + 220 + 56 = 236.
  const float gridHalf = grid.GetComponent<platform::Sprite>()->height / 2;
  AddTitleRow(root, root, grid.transform().localPosition().y + gridHalf + 56,
              "ChangeLanguage_Title");
}

void BuildGameUpdate(GameObject& root) {
  root.AddComponent<PUIPopupGameUpdate>();
  AddLabel(root, "Label (Title)", {0, 120, 0}, "GameUpdate_Title", kTitle);
  AddLabel(root, "Label (Message)", {0, 30, 0}, "GameUpdate_Text", kBody);
  // The last argument names the popup's action, so renaming OnGoUpdate or OnClose in the popup
  // means changing the text here as well.
  AddPopupButton(root, root, "Button (Update)", {-130, -90, 0}, "GameUpdate_Update", "OnGoUpdate");
  AddPopupButton(root, root, "Button (Later)", {130, -90, 0}, "GameUpdate_Later", "OnClose");
}

void BuildNeedInternet(GameObject& root) {
  root.AddComponent<PUIPopupNeedInternet>();
  AddLabel(root, "Label (Message)", {0, 50, 0}, "NeedInternet_Text", kBody);
  AddPopupButton(root, root, "Button (OK)", {0, -60, 0}, "Popup_OK", "OnClose");
}

}  // namespace

void BuildIntroScene(platform::World& world) {
  world.Create("Main Camera").AddComponent<platform::Camera>();
  GameObject& uiRoot = world.Create("UI Root (2D)");
  AddSprite(Child(uiRoot, "Panel (Intro)"), "Popup (Loading)", kScreen);
  // The object takes its name from PSceneIntro, so a search by that constant finds it.
  GameObject& controllerObject = world.Create(PSceneIntro::kObjectName);
  auto& controller = controllerObject.AddComponent<PSceneIntro>();
  // The version component shares the controller's object and is handed over here, before the
  // sections are built.
  controller.verCode = controllerObject.AddComponent<WFBuildVersion>();
  BuildTitle(uiRoot, controller);
  BuildLoading(uiRoot, controller);
  BuildLanguageButton(uiRoot, controller);
  BuildVersionLabel(uiRoot, controller);
  // Two empty Popup holders are made under separate panels, an ordinary one and an upper one.
  Child(Child(uiRoot, "Panel (Popup)"), "Popup");
  Child(Child(uiRoot, "Panel (Popup upper)"), "Popup");
  BuildWaiting(uiRoot, controller);
}

// The paths are IntroUIManager's own constants, so a changed path stays the same on both sides. A
// new intro popup needs its builder registered here under its path.
void RegisterIntroTemplates(platform::TemplateRegistry& registry) {
  registry.Register(std::string(IntroUIManager::kChangeLanguagePath),
                    Window("Popup (Change Language)", BuildChangeLanguage));
  registry.Register(std::string(IntroUIManager::kGameUpdatePath),
                    Window("Popup (Game Update)", BuildGameUpdate));
  registry.Register(std::string(IntroUIManager::kNeedInternetPath),
                    Window("Popup (Need Internet)", BuildNeedInternet));
}
