#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SettingType { Text, Int, Float, Bool };

// One row of a settings table. The views must outlive every Settings built from the table (string
// literals in a static table do).
struct SettingDecl {
  std::string_view name;
  SettingType type;
  std::string_view defaultValue;
  bool secret;  // never printed or logged; Describe() only says whether it is set
};

// Named values declared once in a table, layered from defaults, settings files and overrides.
//
// A settings file is UTF-8 text with one "name = value" per line. Lines whose first non-blank
// character is '#' and blank lines are ignored; the value is everything after the first '=',
// trimmed, so it may itself contain '=' and '#'. Numbers use '.' as the decimal point whatever the
// locale; booleans are "true", "false", "1" or "0".
//
// A line or override with an unknown name or a value that is not of the setting's type writes a
// warning to the debug log (where, and which setting, never the value) and leaves the old value.
class Settings {
 public:
  explicit Settings(std::span<const SettingDecl> table);

  // Layers the file over the current values. False, with nothing logged, when it cannot be opened.
  bool LoadFile(const std::filesystem::path& path);
  // One override, validated like a file line. False when it was rejected.
  bool Set(std::string_view name, std::string_view text);

  // Reading a name that is not declared, or as another type, is a programming error: it is logged
  // and gives the type's empty value ("", 0, 0.0f, false).
  std::string Text(std::string_view name) const;
  int Int(std::string_view name) const;
  float Float(std::string_view name) const;
  bool Bool(std::string_view name) const;

  // "name = value" for every setting in table order; secrets read "(secret, set)" or
  // "(secret, empty)".
  std::vector<std::string> Describe() const;

  // $XDG_CONFIG_HOME/mossbury, else $HOME/.config/mossbury; empty when neither is usable.
  static std::filesystem::path UserConfigDir();
  // $XDG_DATA_HOME/mossbury, else $HOME/.local/share/mossbury (saves and screenshots); empty when
  // neither is usable.
  static std::filesystem::path UserDataDir();

 private:
  struct Entry {
    SettingDecl decl;
    std::string value;
  };

  const Entry* Find(std::string_view name) const;
  Entry* Find(std::string_view name);
  bool Apply(std::string_view name, std::string_view text, std::string_view where);
  void ApplyLine(std::string_view line, std::string_view where);
  // The stored text of a declared setting of that type, or nullptr after logging the misuse.
  const std::string* Read(std::string_view name, SettingType type) const;

  std::vector<Entry> m_entries;
};

}  // namespace platform
