/*
 * Fills the template registry that PWorldMapUIManager later makes its popups and badges from. Each
 * row of the popup table first gets a plain template, and the specialised registrations then run
 * on the same registry. That order has to stay, because a later registration under the same path
 * replaces the earlier one.
 */
#include "worldmap/PWorldMapTemplates.h"

#include <string>
#include <utility>

#include "data/PItemManager.h"
#include "framework/PUIPopup.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TemplateRegistry.h"
#include "platform/World.h"
#include "worldmap/PHudCount.h"
#include "worldmap/PLevelPopupTemplates.h"
#include "worldmap/PMapTutorialTemplates.h"
#include "worldmap/PTestPanelTemplates.h"
#include "worldmap/PUIPopupAppOptionTemplates.h"
#include "worldmap/PUIPopupNotification.h"
#include "worldmap/PWorldMapNoticeTemplates.h"
#include "worldmap/PWorldMapPopup.h"
#include "worldmap/PWorldMapSceneContent.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// The builder holds its own copy of the back-key method's name, because it runs when an instance
// is made, after this call has returned.
void RegisterPopup(platform::TemplateRegistry& registry, std::string path,
                   std::string backKeyFunc) {
  registry.Register(std::move(path),
                    [backKeyFunc = std::move(backKeyFunc)](platform::GameObject& root) {
                      root.AddComponent<PUIPopup>(backKeyFunc);
                    });
}

// PHudCount has to sit on the root, where PWorldMapUIManager::Badge looks for it; the label is a
// child.
void BuildCounter(platform::GameObject& root) {
  root.AddComponent<PHudCount>();
  root.world().Create("Label (Count)", &root).AddComponent<platform::Label>();
}

}  // namespace

void RegisterWorldMapTemplates(platform::TemplateRegistry& registry) {
  for (const PWorldMapPopup& popup : PWorldMapPopup::All()) {
    RegisterPopup(registry, std::string(popup.path), std::string(popup.backKeyFunc));
  }
  // The map's own popups and the notices a level opens too have content of their own: their
  // templates replace the plain ones.
  RegisterMapPopupTemplates(registry);
  RegisterNoticeTemplates(registry);
  RegisterLevelPopupTemplates(registry);
  RegisterAppOptionTemplates(registry);
  PUIPopupNotification::RegisterTemplate(registry);
  RegisterTestPanelTemplates(registry);
  PItemManager::RegisterIconTemplates(registry);
  registry.Register(PWorldMapUIManager::kCounterTemplate, BuildCounter);
  RegisterMapTutorialTemplates(registry);
}
