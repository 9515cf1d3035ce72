#pragma once

#include <string>

#include "framework/PUIBase.h"
#include "platform/GameObject.h"

// A popup that answers the back key: each time it is shown it runs the panel's showing step and
// pushes itself on the back-key stack with the name of its back-key method; each time it is hidden
// it pops itself. The back key sends that name to the popup, which runs OnBackKey (hiding it,
// unless a popup does something else first). A popup without a back-key method (an overlay that
// must stay until its work is done) takes no part in the stack.
class PUIPopup : public PUIBase {
 public:
  explicit PUIPopup(std::string backKeyFunc);

  const std::string& backKeyFunc() const { return m_strBackKeyFunc; }

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  bool IsShowing() const { return gameObject().activeInHierarchy(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnBackKey() { Hide(); }

 private:
  std::string m_strBackKeyFunc;
};
