/*
 * Keeps a fixed table of typed settings whose values are stored as text. The constructor fills it
 * with defaults; LoadFile and Set then overwrite values through Apply, which checks the type
 * first, so the last accepted write wins. The typed getters go through Read and parse the text
 * anew on each call. Problems are logged rather than thrown, and a failed read gives an empty or
 * zero value.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/DebugLog.h"

namespace platform {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) {
    return {};
  }
  const size_t last = text.find_last_not_of(kWhitespace);
  // For two spaces, "a b" and one space, first is 2 and last is 4, so three characters remain. The
  // result is a view into the caller's text.
  return text.substr(first, last - first + 1);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12px" stops at the p and is refused, as is a number too large
  // for the type. from_chars also takes no leading plus sign or blank.
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return number;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  // from_chars accepts "inf" and "nan", which are of no use as a setting.
  if (number && !std::isfinite(*number)) {
    return std::nullopt;
  }
  return number;
}

std::optional<bool> ParseBool(std::string_view text) {
  // Exact match only: "True" or "yes" is not a boolean here.
  if (text == "true" || text == "1") {
    return true;
  }
  if (text == "false" || text == "0") {
    return false;
  }
  return std::nullopt;
}

bool IsOfType(SettingType type, std::string_view text) {
  switch (type) {
    case SettingType::Text:
      return true;
    case SettingType::Int:
      return ParseNumber<int>(text).has_value();
    case SettingType::Float:
      return ParseFloat(text).has_value();
    case SettingType::Bool:
      return ParseBool(text).has_value();
  }
  return false;
}

const char* TypeName(SettingType type) {
  switch (type) {
    case SettingType::Text:
      return "text";
    case SettingType::Int:
      return "whole number";
    case SettingType::Float:
      return "number";
    case SettingType::Bool:
      return "boolean";
  }
  return "?";
}

std::string Quoted(std::string_view name) {
  return "'" + std::string(name) + "'";
}

}  // namespace

Settings::Settings(std::span<const SettingDecl> table) {
  m_entries.reserve(table.size());
  for (const SettingDecl& decl : table) {
    // The first declaration of a name wins.
    if (Find(decl.name) != nullptr) {
      DebugLog::Error("settings: " + Quoted(decl.name) + " is declared twice");
      continue;
    }
    // A default of the wrong type is reported but still stored; until it is overwritten, the
    // getters fall back to zero or false.
    if (!IsOfType(decl.type, decl.defaultValue)) {
      DebugLog::Error("settings: the default of " + Quoted(decl.name) + " is not a " +
                      TypeName(decl.type));
    }
    m_entries.push_back({decl, std::string(decl.defaultValue)});
  }
}

bool Settings::LoadFile(const std::filesystem::path& path) {
  // Binary mode leaves line ends as they are; Trim later drops the carriage return of a CRLF file.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::string_view text = line;
    // Left in place, the mark would become part of the first setting's name.
    if (number == 1 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    ApplyLine(text, path.string() + ":" + std::to_string(number));
  }
  // True means the file could be opened, even when some of its lines were refused.
  return true;
}

bool Settings::Set(std::string_view name, std::string_view text) {
  return Apply(Trim(name), text, "override");
}

void Settings::ApplyLine(std::string_view line, std::string_view where) {
  line = Trim(line);
  // A # starts a comment only at the front of a line; further on it belongs to the value.
  if (line.empty() || line.front() == '#') {
    return;
  }
  const size_t equals = line.find('=');
  // Without an equals sign the position is npos, and the minimum makes the name the whole line.
  const std::string_view name = Trim(line.substr(0, std::min(equals, line.size())));
  if (equals == std::string_view::npos || name.empty() ||
      name.find_first_of(kWhitespace) != std::string_view::npos) {
    DebugLog::Warning("settings " + std::string(where) + ": expected 'name = value'; line ignored");
    return;
  }
  // Only the first equals sign splits, so "a = b=c" sets a to "b=c". An empty value is passed on,
  // and Apply accepts it for text settings alone.
  Apply(name, line.substr(equals + 1), where);
}

bool Settings::Apply(std::string_view name, std::string_view text, std::string_view where) {
  Entry* entry = Find(name);
  if (entry == nullptr) {
    DebugLog::Warning("settings " + std::string(where) + ": unknown setting " + Quoted(name) +
                      "; ignored");
    return false;
  }
  text = Trim(text);
  // Checked before the assignment, so a refused text leaves the earlier value untouched.
  if (!IsOfType(entry->decl.type, text)) {
    DebugLog::Warning("settings " + std::string(where) + ": " + Quoted(name) + " needs a " +
                      TypeName(entry->decl.type) + "; kept the old value");
    return false;
  }
  entry->value = text;
  return true;
}

const Settings::Entry* Settings::Find(std::string_view name) const {
  const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [name](const Entry& entry) { return entry.decl.name == name; });
  return found == m_entries.end() ? nullptr : &*found;
}

Settings::Entry* Settings::Find(std::string_view name) {
  // The cast is sound because this object is not const; as_const picks the other overload, without
  // which the function would call itself.
  return const_cast<Entry*>(std::as_const(*this).Find(name));
}

const std::string* Settings::Read(std::string_view name, SettingType type) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) {
    DebugLog::Error("settings: " + Quoted(name) + " is not declared");
    return nullptr;
  }
  // Types must match exactly: a whole number setting cannot be read through Float.
  if (entry->decl.type != type) {
    DebugLog::Error("settings: " + Quoted(name) + " is not read as a " + TypeName(type));
    return nullptr;
  }
  return &entry->value;
}

std::string Settings::Text(std::string_view name) const {
  const std::string* value = Read(name, SettingType::Text);
  return value == nullptr ? std::string() : *value;
}

int Settings::Int(std::string_view name) const {
  const std::string* value = Read(name, SettingType::Int);
  // The inner fallback covers a malformed default, the one kind of bad text that can be stored.
  return value == nullptr ? 0 : ParseNumber<int>(*value).value_or(0);
}

float Settings::Float(std::string_view name) const {
  const std::string* value = Read(name, SettingType::Float);
  return value == nullptr ? 0.0f : ParseFloat(*value).value_or(0.0f);
}

bool Settings::Bool(std::string_view name) const {
  const std::string* value = Read(name, SettingType::Bool);
  return value != nullptr && ParseBool(*value).value_or(false);
}

std::vector<std::string> Settings::Describe() const {
  std::vector<std::string> lines;
  lines.reserve(m_entries.size());
  for (const Entry& entry : m_entries) {
    // A secret's value never reaches the list, only whether it is set.
    const std::string shown = !entry.decl.secret    ? entry.value
                              : entry.value.empty() ? "(secret, empty)"
                                                    : "(secret, set)";
    lines.push_back(std::string(entry.decl.name) + " = " + shown);
  }
  return lines;
}

namespace {

// The game's folder under an XDG base directory: the variable's value when it is an absolute path,
// else the fallback below the home folder.
std::filesystem::path XdgDir(const char* variable, const std::filesystem::path& belowHome) {
  const char* base = std::getenv(variable);
  // An empty value is not an absolute path, so it is passed over like a relative one.
  if (base != nullptr && std::filesystem::path(base).is_absolute()) {
    return std::filesystem::path(base) / "mossbury";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / belowHome / "mossbury";
  }
  // With neither variable usable the path is empty, which callers have to expect.
  return {};
}

}  // namespace

std::filesystem::path Settings::UserConfigDir() {
  return XdgDir("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Settings::UserDataDir() {
  // With HOME set to /home/me and no XDG_DATA_HOME, the folder lies in /home/me/.local/share.
  return XdgDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

}  // namespace platform
