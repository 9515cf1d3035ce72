#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The panels of the booster catalogue's tabs, for the item shop to place: each builder makes its
// tab as a new child of the parent and returns it, shown; the tab fills and binds its rows when
// it starts. The same panels are registered as templates under their paths.
namespace PShopTemplates {

constexpr const char* kBoosterTab = "Prefabs/Popup/Shop/Tab (Booster)";
constexpr const char* kFirstTab = "Prefabs/Popup/Shop/Tab (First Purchase)";
constexpr const char* kPackageTab = "Prefabs/Popup/Shop/Tab (Package)";
constexpr const char* kPackageIapTab = "Prefabs/Popup/Shop/Tab (Package Store)";
constexpr const char* kVipTab = "Prefabs/Popup/Shop/Tab (VIP)";

platform::GameObject& BuildBoosterTab(platform::GameObject& parent);
platform::GameObject& BuildFirstTab(platform::GameObject& parent);
platform::GameObject& BuildPackageTab(platform::GameObject& parent);
platform::GameObject& BuildPackageIapTab(platform::GameObject& parent);
platform::GameObject& BuildVipTab(platform::GameObject& parent);

void Register(platform::TemplateRegistry& registry);

}  // namespace PShopTemplates
