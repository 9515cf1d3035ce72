#pragma once

#include <functional>
#include <optional>

#include "framework/PUIBase.h"
#include "worldmap/PWorldMapUIManager.h"

// A button of the map's HUD that opens the popup of a feature from the map's popup registry, with
// an optional badge counting what the feature holds for the player. The badge polls its count on
// every fixed step and is redrawn only when the count changed: shown with the number above 0,
// hidden at 0.
class PHudFeature : public PUIBase {
 public:
  using E_POPUP = PWorldMapUIManager::E_POPUP;
  using E_BADGE = PWorldMapUIManager::E_BADGE;

  explicit PHudFeature(E_POPUP popup, std::optional<E_BADGE> badge = std::nullopt);

  // The count of the badge, given by the feature's manager; none: nothing to count.
  std::function<int()> countSource;
  // The count last drawn; -1 so that the first step draws.
  int cacheCount = -1;
  // The badge is showing.
  bool isNotiCountShow = false;

  E_POPUP popup() const { return m_popup; }
  virtual void OnClick();

 protected:
  void Start() override;
  void FixedUpdate() override;
  // Lays out the HUD row the button sits in again, without the hidden buttons.
  void RepositionRow();

 private:
  void DrawBadge(int count);

  E_POPUP m_popup;
  std::optional<E_BADGE> m_badge;
};
