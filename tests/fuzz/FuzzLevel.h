#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to the level file reader and loader, as the fuzzer and the corpus replay
// both do: every message the reader can take, then a full level load. Nothing may crash, hang or
// allocate beyond what the input justifies.
void FuzzLevelBytes(const std::uint8_t* data, std::size_t size);
