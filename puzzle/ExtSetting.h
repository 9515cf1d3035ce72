#pragma once

#include <cstdint>
#include <vector>

// The level's booster slots and the pet makers' drop caps per cell type.
struct ExtSetting {
  static constexpr std::size_t kBoosterSlots = 3;
  static constexpr std::size_t kCounterCount = 85;

  // Booster kinds of the three item slots (PItemManager::E_TYPE values; outside 0..5 is locked).
  std::vector<std::int32_t> booster = std::vector<std::int32_t>(kBoosterSlots);
  // Indexed by cell type value.
  std::vector<std::int32_t> counter = std::vector<std::int32_t>(kCounterCount);

  bool operator==(const ExtSetting&) const = default;
};
