/*
 * Ties a button message to a setting name, which is captured by value and looked up only when the
 * button is pressed.
 */
#include "worldmap/PUIPopupPageNotice.h"

#include <utility>

#include "worldmap/PUIPopupAppOptionLinks.h"

void PUIPopupPageNotice::AddLink(std::string message, std::string setting) {
  RegisterMessage(std::move(message),
                  [setting = std::move(setting)] { PUIPopupAppOptionLinks::OpenSetting(setting); });
}
