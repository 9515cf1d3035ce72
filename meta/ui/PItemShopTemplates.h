#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// A tab of the item shop: the localisation key of its button and the builder of its panel.
struct PItemShopTab {
  std::string key;
  std::function<void(platform::GameObject&)> build;
};

// The object templates of the currency shops, the item shop with the berry tab before the given
// tabs, the chestnut exchange with its notices, the coupon popups and the notices every purchase
// uses.
void RegisterItemShopTemplates(platform::TemplateRegistry& registry,
                               std::vector<PItemShopTab> moreTabs = {});
