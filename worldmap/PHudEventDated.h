#pragma once

#include <string>

#include "meta/PEventDate.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "worldmap/PHudFeature.h"

// A HUD button of a dated event: it is shown only from the start of its window to its end (both
// included); a window whose dates do not parse hides it. The window is decided once, when the map
// starts.
class PHudEventDated : public PHudFeature {
 public:
  explicit PHudEventDated(E_POPUP popup) : PHudFeature(popup) {}

  // The window as the scene writes it (MM-dd-yyyy, optionally with a time).
  std::string StartTime;
  std::string EndTime;
  PEventWindow window() const { return m_window; }

  // The button of type T, with its caption, in a column of the HUD, dated with the edition's
  // month.
  template <class T>
  static T& AddTo(platform::GameObject& column, const char* name, const char* key);

 protected:
  void Start() override;
  // What the item does on the window once it is decided.
  virtual void OnWindow(bool /*inside*/) {}

 private:
  static platform::GameObject& AddButton(platform::GameObject& column, const char* name,
                                         const char* key);
  // Gives the item the window of the edition's month.
  static void Dated(PHudEventDated& item);

  PEventWindow m_window;
};

template <class T>
T& PHudEventDated::AddTo(platform::GameObject& column, const char* name, const char* key) {
  platform::GameObject& button = AddButton(column, name, key);
  T& item = button.AddComponent<T>();
  Dated(item);
  button.GetComponent<platform::Button>()->SetOnClick([target = platform::Ref<T>(item)] {
    if (target) {
      target->OnClick();
    }
  });
  return item;
}
