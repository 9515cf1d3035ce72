#pragma once

namespace platform {

// A colour with straight alpha, each channel 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(Color, Color) = default;
  static Color White() { return {1, 1, 1, 1}; }
};

}  // namespace platform
