#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/PUIBase.h"
#include "meta/PPackage.h"

// Base of the shop's tab panels: their rows are objects found by path below the tab, whose labels
// the tab fills and whose buttons it binds. A path the tab's template lacks is skipped.
class PUIShopTab : public PUIBase {
 protected:
  void SetLabel(std::string_view path, std::string text) const;
  // Makes the handler the only click handler of the button at the path.
  void Bind(std::string_view path, std::function<void()> handler) const;
  void SetShown(std::string_view path, bool shown) const;
  // The row of a package in a package tab's grid, and the counts of its slots filled in.
  static std::string PackagePath(const PPackage& pack) { return "Grid/" + pack.templateName(); }
  void SetSlotCounts(const PPackage& pack) const;
  // Lays out the grid at the path again.
  void Reposition(std::string_view path) const;
};
