#pragma once

namespace platform {
class TemplateRegistry;
}  // namespace platform

// The object templates of the currency shops, the item shop with the berry tab and the booster
// catalogue's tabs, the chestnut exchange with its notices, the coupon popups and the notices every
// purchase uses.
void RegisterItemShopTemplates(platform::TemplateRegistry& registry);
