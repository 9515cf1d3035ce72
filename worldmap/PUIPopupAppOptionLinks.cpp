/*
 * Builds and opens the game's outside links. Page addresses go from the settings straight to the
 * URL opener, while the support address is first turned into an escaped mailto link; both end in
 * one helper that handles the empty case.
 */
#include "worldmap/PUIPopupAppOptionLinks.h"

#include <array>

#include "framework/GameSettings.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"

namespace PUIPopupAppOptionLinks {
namespace {

bool Open(std::string_view setting, const std::string& url) {
  if (url.empty()) {
    platform::DebugLog::Warning("links: no " + std::string(setting) + " is set; nothing opens");
    return false;
  }
  return platform::Engine::Current().services().urlOpener().Open(url);
}

}  // namespace

std::string Escape(std::string_view text, std::string_view keep) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string escaped;
  for (const char c : text) {
    // The unsigned value keeps the shift from yielding a negative table index for bytes above 0x7F
    // where char is signed. Byte 0xE2 becomes "%E2".
    const auto byte = static_cast<unsigned char>(c);
    // Spelled-out ASCII ranges keep the result independent of the locale.
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum || std::string_view("-_.~").find(c) != std::string_view::npos ||
        keep.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

std::string SupportMail(std::string_view address) {
  if (address.empty()) {
    return {};
  }
  return "mailto:" + Escape(address, "@") + "?subject=" + Escape(kSupportSubject);
}

bool OpenSetting(std::string_view setting) {
  return Open(setting, GameSettings().Text(std::string(setting)));
}

bool OpenSupportMail() {
  // With no address set SupportMail returns an empty string, so Open logs the missing setting
  // instead of opening a mail without a recipient.
  return Open("support_mail", SupportMail(GameSettings().Text("support_mail")));
}

}  // namespace PUIPopupAppOptionLinks
