#pragma once

#include <cstddef>
#include <cstdint>

// Feeds arbitrary input to the level file loader, as the fuzzer and the corpus replay both do.
// The first byte picks the layer: an even byte stores the rest as the level resource "Map/Fuzz"
// and loads it as the game loads a stage (byte-order mark, Base64, the binary messages, the level
// checks), after checking that a text the Base64 decoder takes encodes back to itself; an odd byte
// takes the rest as the decoded messages themselves, read message by message and then loaded as a
// level, so that mutations reach the binary format directly. Nothing may crash, hang or allocate
// beyond what the input justifies.
void FuzzLevel(const std::uint8_t* data, std::size_t size);
