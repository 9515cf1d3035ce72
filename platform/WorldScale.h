#pragma once

namespace platform {

// Scene positions are in UI units (a board cell is 70 of them); physics and flights are measured
// in world units, of which the screen's height holds two.
inline constexpr float kUnitsPerWorldUnit = 640.0f;

}  // namespace platform
