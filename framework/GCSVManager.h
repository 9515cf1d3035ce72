#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCSVParser.h"

// The ordered list of registered table readers with the resource path of each. Load reads one
// table per call, so that start-up can spread the tables over frames; Load(reader) reads one at
// once for a manager that needs it earlier. Text resources come from the running engine.
class GCSVManager {
 public:
  struct S_Load {
    GCSVParser* csv;
    std::string strFile;
  };

  // Registers a reader, which must outlive the manager; no check for duplicates.
  void Add(GCSVParser& csv, std::string_view strFile);

  // Loads the next registered reader not loaded yet, from the cursor on, and moves the cursor past
  // it: true. At the end of the list the cursor returns to 0: false. A missing resource leaves
  // its reader not loaded yet still counts, so a later pass tries it again.
  bool Load();
  // Loads a registered reader now: true. False when it is already loaded or not registered.
  bool Load(GCSVParser& csv);

  int selLoad() const { return m_nSelLoad; }
  std::size_t count() const { return m_listLoad.size(); }

 private:
  void LoadEntry(const S_Load& entry);

  std::vector<S_Load> m_listLoad;
  int m_nSelLoad = 0;
  std::set<std::string, std::less<>> m_missingLogged;
};
