#pragma once

#include <string>
#include <vector>

#include "meta/PCryptField.h"
#include "meta/PPackageItem.h"

// A booster package: its object name in the package grid, its price in berries, its slots in
// order and its place in the package list.
class PPackage {
 public:
  PPackage(std::string templateName, int berry, std::vector<PPackageItem> items, int index);

  std::string templateName() const { return m_cvTemplateName.value(); }
  int berry() const { return m_cvBerry.value(); }
  std::string desc() const { return m_cvDesc.value(); }
  const std::vector<PPackageItem>& items() const { return m_items; }
  int index() const { return m_cvIndex.value(); }

 private:
  PCryptField<std::string> m_cvTemplateName;
  PCryptField<int> m_cvBerry;
  PCryptField<std::string> m_cvDesc;
  std::vector<PPackageItem> m_items;
  PCryptField<int> m_cvIndex;
};
