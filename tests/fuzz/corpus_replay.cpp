#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "FuzzLevel.h"

// Replays every file of the fuzzer's corpus folder through the reader and loader, so that a
// plain build checks what the fuzzer found.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: nrbf_corpus_replay CORPUS_DIR\n";
    return 2;
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    FuzzLevelBytes(bytes.data(), bytes.size());
    ++files;
  }
  std::cout << "replayed " << files << " corpus files\n";
  return files > 0 ? 0 : 1;
}
