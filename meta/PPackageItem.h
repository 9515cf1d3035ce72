#pragma once

#include <string>

#include "meta/PCryptField.h"

// One slot of a package: its object name in the package's slot grid and the boosters it holds.
class PPackageItem {
 public:
  PPackageItem(std::string templateName, int type, int count);

  std::string templateName() const { return m_cvTemplateName.value(); }
  int type() const { return m_cvType.value(); }  // a PItemManager::E_TYPE
  int count() const { return m_cvCount.value(); }

 private:
  PCryptField<std::string> m_cvTemplateName;
  PCryptField<int> m_cvType;
  PCryptField<int> m_cvCount;
};
