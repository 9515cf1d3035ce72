/*
 * Hands each fuzzer input, pointer and size unchanged, to FuzzLevel.
 */
#include <cstddef>
#include <cstdint>

#include "FuzzLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzLevel(data, size);
  return 0;
}
