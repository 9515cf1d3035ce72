#pragma once

#include <string>

#include "platform/Engine.h"

// The description of a table row in the current language: the Korean, Japanese, Chinese and
// Portuguese columns for those languages, the Thai one where the table has it, English otherwise.
class PRowDescription {
 public:
  PRowDescription() = delete;

  template <class Row>
  static std::string Of(const Row& row) {
    const std::string& language = platform::Engine::Current().localization().language();
    if (language == "Korean") {
      return row.desc.value();
    }
    if (language == "Japanese") {
      return row.descJp.value();
    }
    if (language == "Chinese") {
      return row.descCn.value();
    }
    if (language == "Portuguese") {
      return row.descBr.value();
    }
    if constexpr (requires { row.descThai; }) {
      if (language == "Thai") {
        return row.descThai.value();
      }
    }
    return row.descEn.value();
  }
};
