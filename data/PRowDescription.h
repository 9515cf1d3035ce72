#pragma once

#include <string>

#include "data/PRoulette.h"
#include "framework/GCryptValue.h"
#include "platform/Engine.h"

// The text of a table row in the current language: the Korean, Japanese, Chinese and Portuguese
// columns for those languages, the Thai one where the table has it, English otherwise.
class PRowDescription {
 public:
  PRowDescription() = delete;

  // A row's description.
  template <class Row>
  static std::string Of(const Row& row) {
    Column<Row> thai = nullptr;
    if constexpr (requires { row.descThai; }) {
      thai = &Row::descThai;
    }
    return Pick(row, {&Row::desc, &Row::descJp, &Row::descCn, &Row::descBr, thai, &Row::descEn});
  }

  // A roulette slot's name.
  static std::string Of(const PRoulette& row) {
    return Pick(row, {&PRoulette::kr, &PRoulette::jp, &PRoulette::cn, &PRoulette::br,
                      &PRoulette::thai, &PRoulette::en});
  }

 private:
  template <class Row>
  using Column = GCryptValue<std::string> Row::*;

  template <class Row>
  struct Columns {
    Column<Row> korean, japanese, chinese, portuguese, thai, english;
  };

  // Only the language's own column is read.
  template <class Row>
  static std::string Pick(const Row& row, const Columns<Row>& columns) {
    const std::string& language = platform::Engine::Current().localization().language();
    Column<Row> column = columns.english;
    if (language == "Korean") {
      column = columns.korean;
    } else if (language == "Japanese") {
      column = columns.japanese;
    } else if (language == "Chinese") {
      column = columns.chinese;
    } else if (language == "Portuguese") {
      column = columns.portuguese;
    } else if (language == "Thai" && columns.thai != nullptr) {
      column = columns.thai;
    }
    return (row.*column).value();
  }
};
