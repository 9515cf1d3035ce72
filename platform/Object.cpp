#include "platform/Object.h"

#include <vector>

namespace platform {
namespace {

struct Entries {
  std::vector<std::uint64_t> generations;
  std::vector<std::uint32_t> free;
};

// Never freed: objects that outlive the end of the program (statics) still end their lives here.
Entries& TheEntries() {
  static Entries* entries = new Entries();
  return *entries;
}

}  // namespace

LifeTable::Life LifeTable::Begin() {
  Entries& entries = TheEntries();
  if (entries.free.empty()) {
    entries.generations.push_back(1);
    s_generations = entries.generations.data();
    return {static_cast<std::uint32_t>(entries.generations.size() - 1), 1};
  }
  const std::uint32_t index = entries.free.back();
  entries.free.pop_back();
  return {index, entries.generations[index]};
}

void LifeTable::End(const Life& life) {
  Entries& entries = TheEntries();
  ++entries.generations[life.index];
  entries.free.push_back(life.index);
}

}  // namespace platform
