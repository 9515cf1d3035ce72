/*
 * Answers text lookups from a table held as lists of cells by key, with the columns named by the
 * header row. Has, Get and Load all go through EnsureLoaded, so the shipped table is parsed on
 * first use and later tables overwrite its rows. Get asks Cell for the current language, then for
 * the fallback, and hands back the key when both fail.
 */
#include "platform/Localization.h"

#include <algorithm>
#include <optional>

#include "platform/CsvReader.h"
#include "platform/DebugLog.h"
#include "platform/Resources.h"

namespace platform {

const std::array<std::string_view, 8>& Localization::Languages() {
  static constexpr std::array<std::string_view, 8> kLanguages = {
      "Korean", "English", "Japanese", "Chinese", "Portuguese", "Thai", "German", "French"};
  return kLanguages;
}

bool Localization::IsGameLanguage(std::string_view language) {
  const auto& languages = Languages();
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

Localization::Localization(const Resources& resources, std::string_view deviceLanguage)
    : m_resources(resources),
      m_language(IsGameLanguage(deviceLanguage) ? deviceLanguage : kFallback) {}

bool Localization::SetLanguage(std::string_view language) {
  if (!IsGameLanguage(language)) {
    DebugLog::Error("Localization: no texts in language " + std::string(language));
    return false;
  }
  m_language = language;
  return true;
}

void Localization::EnsureLoaded() {
  if (m_loaded) {
    return;
  }
  // Set before Load runs, because Load calls EnsureLoaded itself and would otherwise recurse
  // without end. A missing resource is not tried again.
  m_loaded = true;
  if (const std::optional<std::string> text = m_resources.LoadText(kResource)) {
    Load(*text);
  }
}

void Localization::Load(std::string_view text) {
  EnsureLoaded();  // rows given here go over the shipped ones
  std::vector<CsvReader::Row> rows = CsvReader::Parse(text);
  if (rows.empty()) {
    return;
  }
  // The header's first cell heads the keys and is left out, so column n here matches cell n of a
  // row once its key is erased below.
  m_columns.assign(rows.front().begin() + 1, rows.front().end());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    CsvReader::Row& row = rows[i];
    std::string key = std::move(row.front());
    row.erase(row.begin());
    m_rows.insert_or_assign(std::move(key), std::move(row));
  }
}

const std::string* Localization::Cell(std::string_view key, std::string_view language) const {
  const auto row = m_rows.find(key);
  const auto column = std::find(m_columns.begin(), m_columns.end(), language);
  if (row == m_rows.end() || column == m_columns.end()) {
    return nullptr;
  }
  const auto index = static_cast<std::size_t>(column - m_columns.begin());
  // A row shorter than the header, or an empty cell, counts as no text, which lets Get go on to
  // the fallback language.
  if (index >= row->second.size() || row->second[index].empty()) {
    return nullptr;
  }
  return &row->second[index];
}

bool Localization::Has(std::string_view key) {
  EnsureLoaded();
  return m_rows.contains(key);
}

std::string Localization::Get(std::string_view key) {
  EnsureLoaded();
  if (const std::string* text = Cell(key, m_language)) {
    return *text;
  }
  if (const std::string* text = Cell(key, kFallback)) {
    return *text;
  }
  DebugLog::Warning("Localization: no text for key " + std::string(key));
  return std::string(key);
}

}  // namespace platform
