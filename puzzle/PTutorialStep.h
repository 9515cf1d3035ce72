#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {
class World;
}

// A step of a level tutorial that shows one swap: the board dimmed but for the cells it shows,
// a hand on the swap, and the player's input limited to that swap while the step is showing (its
// full-screen area takes every other touch). The step holds only on a board whose shown cells
// have the colours it expects; on any other it shows its text alone and leaves the input free.
class PTutorialStep : public platform::Component {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    int colour = 0;  // the pet colour the cell must hold; 0: any block
  };
  struct Swap {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
  };
  struct Content {
    Swap swap;
    std::vector<Cell> cells;  // the swap's two cells and the lines it makes
  };

  static constexpr const char* kDimSprite = "Tutorial (Dim)";
  static constexpr const char* kHandSprite = "Tutorial (Hand)";
  static constexpr const char* kFocusSprite = "Tutorial (Focus)";

  explicit PTutorialStep(Content content) : m_content(std::move(content)) {}

  // The swap the player is led to make; none while the step does not show or does not hold.
  std::optional<Swap> guidedSwap() const;
  // The guided swap of the tutorial step showing in the world; none when no step leads one.
  static std::optional<Swap> Showing(const platform::World& world);

 protected:
  void Start() override;

 private:
  bool Holds() const;
  bool IsShown(int x, int y) const;
  // The centre of a board cell in this step's space.
  platform::Vec3 CellCentre(int x, int y) const;
  void Dim();
  void LeadSwap();

  Content m_content;
  bool m_IsLeading = false;
};
