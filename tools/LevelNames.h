#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The member names a level source may use for cell types, missions and boosters.
class LevelNames {
 public:
  static std::optional<std::int32_t> CellType(std::string_view name);
  static std::optional<std::int32_t> Mission(std::string_view name);
  static std::optional<std::int32_t> Booster(std::string_view name);
};
