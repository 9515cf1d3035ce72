#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class GCSVParser;

// Feeds arbitrary text to the table readers, as the fuzzer and the corpus replay both do: the text
// is stored as a table resource and every reader of the list in FuzzTable.cpp loads it through the
// table loader. Nothing may crash or hang.
void FuzzTable(const std::uint8_t* data, std::size_t size);

// One reader over the table resource at the path: registered with a table loader, loaded by the
// one-per-call pass as at start-up, released and loaded again on demand as a manager does, then
// every kept cell read with each getter. Aborts when a load leaves the reader not loaded, when the
// second load does not keep every row again, or when a getter misreads a kept cell.
void FuzzTableReader(GCSVParser& reader, std::string_view path);
