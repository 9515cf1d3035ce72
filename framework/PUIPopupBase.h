#pragma once

#include <string>

#include "framework/PUIBase.h"

// A popup that the back key reaches: each time it is shown it pushes itself onto the back-key
// stack with the name of its back-key method, and each time it is hidden it pops itself.
class PUIPopupBase : public PUIBase {
 public:
  explicit PUIPopupBase(std::string escapeFunc) : m_escapeFunc(std::move(escapeFunc)) {}

  const std::string& escapeFunc() const { return m_escapeFunc; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_escapeFunc;
};
