/*
 * Stores a slot's object name, booster type and count as given.
 */
#include "meta/PPackageItem.h"

#include <utility>

PPackageItem::PPackageItem(std::string templateName, int type, int count) {
  m_cvTemplateName.value(std::move(templateName));
  m_cvType.value(type);
  m_cvCount.value(count);
}
