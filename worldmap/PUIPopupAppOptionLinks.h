#pragma once

#include <string>
#include <string_view>

// The outside pages the game's popups open: addresses kept in the settings, handed to the
// device's URL opener. An address that is not set opens nothing and leaves a debug-log line.
namespace PUIPopupAppOptionLinks {

// The subject of a mail to player support.
inline constexpr std::string_view kSupportSubject = "\xE2\x98\x85Mossbury\xE2\x98\x85 Support Mail";

// The text percent-encoded byte by byte (UTF-8), a space as "%20"; letters, digits, "-", "_", "."
// and "~" and the characters of keep stay as they are.
std::string Escape(std::string_view text, std::string_view keep = {});
// "mailto:" with the address and the support subject; empty when the address is empty.
std::string SupportMail(std::string_view address);
// Opens the page whose address is the setting; false when the setting is empty or the opener
// refused the address.
bool OpenSetting(std::string_view setting);
// Opens a mail to the support address of the settings.
bool OpenSupportMail();

}  // namespace PUIPopupAppOptionLinks
