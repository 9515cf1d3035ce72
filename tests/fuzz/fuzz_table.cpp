/*
 * Hands each fuzzer input, pointer and size unchanged, to FuzzTable.
 */
#include <cstddef>
#include <cstdint>

#include "FuzzTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzTable(data, size);
  return 0;
}
