/*
 * Looks up the game's addresses, share texts and offer-wall key by name in the game settings. Each
 * call asks again and returns its own string, so no value is kept here between calls.
 */
#include "data/PConfig.h"

#include "framework/GameSettings.h"

std::string PConfig::TAPJOY_SDK_KEY() {
  // The text is the lookup key and matches the function's name throughout; a misspelt key still
  // compiles but asks for a different setting.
  return GameSettings().Text("TAPJOY_SDK_KEY");
}
std::string PConfig::FB_URL() {
  return GameSettings().Text("FB_URL");
}
std::string PConfig::FB_SHARE_IMAGEURL() {
  return GameSettings().Text("FB_SHARE_IMAGEURL");
}
// Title, caption and description have separate keys per language, and nothing here falls back from
// one language to another.
std::string PConfig::FB_SHARE_TITLE_KR() {
  return GameSettings().Text("FB_SHARE_TITLE_KR");
}
std::string PConfig::FB_SHARE_CAPTION_KR() {
  return GameSettings().Text("FB_SHARE_CAPTION_KR");
}
std::string PConfig::FB_SHARE_DESC_KR() {
  return GameSettings().Text("FB_SHARE_DESC_KR");
}
std::string PConfig::FB_SHARE_TITLE_EN() {
  return GameSettings().Text("FB_SHARE_TITLE_EN");
}
std::string PConfig::FB_SHARE_CAPTION_EN() {
  return GameSettings().Text("FB_SHARE_CAPTION_EN");
}
std::string PConfig::FB_SHARE_DESC_EN() {
  return GameSettings().Text("FB_SHARE_DESC_EN");
}
std::string PConfig::FB_SHARE_TITLE_JP() {
  return GameSettings().Text("FB_SHARE_TITLE_JP");
}
std::string PConfig::FB_SHARE_CAPTION_JP() {
  return GameSettings().Text("FB_SHARE_CAPTION_JP");
}
std::string PConfig::FB_SHARE_DESC_JP() {
  return GameSettings().Text("FB_SHARE_DESC_JP");
}
std::string PConfig::FB_SHARE_TITLE_CN() {
  return GameSettings().Text("FB_SHARE_TITLE_CN");
}
std::string PConfig::FB_SHARE_CAPTION_CN() {
  return GameSettings().Text("FB_SHARE_CAPTION_CN");
}
std::string PConfig::FB_SHARE_DESC_CN() {
  return GameSettings().Text("FB_SHARE_DESC_CN");
}
// Portuguese is the last language with share texts; Thai, German and French have battle-zone
// messages but no functions here.
std::string PConfig::FB_SHARE_TITLE_BR() {
  return GameSettings().Text("FB_SHARE_TITLE_BR");
}
std::string PConfig::FB_SHARE_CAPTION_BR() {
  return GameSettings().Text("FB_SHARE_CAPTION_BR");
}
std::string PConfig::FB_SHARE_DESC_BR() {
  return GameSettings().Text("FB_SHARE_DESC_BR");
}
