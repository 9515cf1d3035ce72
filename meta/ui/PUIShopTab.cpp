/*
 * Gives the shop tabs their access to template objects by path. Each helper finds the object below
 * the tab, then the component it needs, and does nothing when either is absent, so tabs can fill
 * different templates without checks of their own.
 */
#include "meta/ui/PUIShopTab.h"

#include <utility>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "worldmap/PWorldMapUIManager.h"

void PUIShopTab::SetLabel(std::string_view path, std::string text) const {
  platform::GameObject* object = gameObject().Find(path);
  if (auto* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr) {
    label->SetText(std::move(text));
  }
}

void PUIShopTab::Bind(std::string_view path, std::function<void()> handler) const {
  platform::GameObject* object = gameObject().Find(path);
  if (auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr) {
    // The handler moves into the button's click event and may run much later, so what it captures
    // must stay valid until then.
    PWorldMapUIManager::SetClickEvent(*button, PClickDelegate<>(std::move(handler)));
  }
}

void PUIShopTab::SetShown(std::string_view path, bool shown) const {
  if (platform::GameObject* object = gameObject().Find(path)) {
    object->SetActive(shown);
  }
}

void PUIShopTab::Reposition(std::string_view path) const {
  platform::GameObject* object = gameObject().Find(path);
  if (auto* grid = object != nullptr ? object->GetComponent<platform::Grid>() : nullptr) {
    grid->Reposition();
  }
}

void PUIShopTab::SetSlotCounts(const PPackage& pack) const {
  for (const PPackageItem& item : pack.items()) {
    // The item's template name is part of the path, so it must match the name of the slot's
    // object.
    SetLabel(PackagePath(pack) + "/Grid (Slot)/" + item.templateName() + "/Label (Booter Qty)",
             std::to_string(item.count()));
  }
}
