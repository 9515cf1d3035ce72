/*
 * Parses the window texts in Start and hides the button when the clock is outside them. Dated
 * fills both texts right after the component is added, so they must be set before Start runs;
 * later changes to them have no effect.
 */
#include "worldmap/PHudEventDated.h"

#include "framework/PUILayout.h"
#include "meta/PGameEventCalendar.h"
#include "platform/Engine.h"

void PHudEventDated::Start() {
  m_window = PEventWindow(StartTime, EndTime);
  const bool inside = m_window.Contains(platform::Engine::Current().clock().Now());
  // This runs before the base Start and before any hiding, so a subclass can react to a closed
  // window too.
  OnWindow(inside);
  PHudFeature::Start();
  if (!inside) {
    gameObject().SetActive(false);
    // The row is laid out after the deactivation, since the layout leaves out hidden buttons.
    RepositionRow();
  }
}

platform::GameObject& PHudEventDated::AddButton(platform::GameObject& column, const char* name,
                                                const char* key) {
  using namespace PUILayout;
  platform::GameObject& button = PUILayout::AddButton(column, name, {}, {}, {132, 80});
  AddLabel(button, "Label", {}, key, {126, 20});
  return button;
}

void PHudEventDated::Dated(PHudEventDated& item) {
  const PGameEventCalendar::Window month =
      PGameEventCalendar::MonthWindow(platform::Engine::Current().clock().Now());
  item.StartTime = month.start;
  item.EndTime = month.end;
}
