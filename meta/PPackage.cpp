/*
 * Stores a package's name, price, slots and index; the description keeps its default.
 */
#include "meta/PPackage.h"

#include <utility>

PPackage::PPackage(std::string templateName, int berry, std::vector<PPackageItem> items, int index)
    : m_items(std::move(items)) {
  m_cvTemplateName.value(std::move(templateName));
  m_cvBerry.value(berry);
  m_cvIndex.value(index);
}
