/*
 * Polls countSource and passes a changed count to the badge, while a click goes to the popup
 * registered for the feature. Start runs one poll at once; the call is virtual, so a subclass's
 * FixedUpdate runs then too.
 */
#include "worldmap/PHudFeature.h"

#include "platform/GameObject.h"
#include "platform/Grid.h"

PHudFeature::PHudFeature(E_POPUP popup, std::optional<E_BADGE> badge)
    : m_popup(popup), m_badge(badge) {}

void PHudFeature::Start() {
  FixedUpdate();
}

void PHudFeature::RepositionRow() {
  platform::Grid::RepositionParentOf(gameObject());
}

void PHudFeature::FixedUpdate() {
  const int count = countSource ? countSource() : 0;
  if (m_badge && count != cacheCount) {
    cacheCount = count;
    DrawBadge(count);
  }
}

void PHudFeature::DrawBadge(int count) {
  // The flag is set before the badge is looked up, so PHudBoosterBag can read it even when the
  // badge is missing.
  isNotiCountShow = count > 0;
  // The optional holds a value here because FixedUpdate, the one caller, tests it first.
  PHudCount* badge = PWorldMapUIManager::Inst().Badge(*m_badge);
  if (badge == nullptr) {
    return;
  }
  if (isNotiCountShow) {
    badge->SetCount(count);
  }
  badge->gameObject().SetActive(isNotiCountShow);
}

void PHudFeature::OnClick() {
  if (PUIPopup* shown = PWorldMapUIManager::Inst().Popup(m_popup)) {
    shown->Show();
  }
}
