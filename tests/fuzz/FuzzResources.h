#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace platform {
class Engine;
}  // namespace platform

// The fuzzers' resources folder: a temporary folder of the process with an engine over it, made
// current, so that an input reaches the game through the same resource loading as a shipped file.
// The debug log is silent while the fuzzers run: every rejected input writes a line there.
class FuzzResources {
 public:
  static FuzzResources& Instance();

  FuzzResources(const FuzzResources&) = delete;
  FuzzResources& operator=(const FuzzResources&) = delete;
  ~FuzzResources();

  // Stores the bytes as the resource at the path ("Map/Fuzz"), replacing what it held.
  void Write(std::string_view path, std::span<const std::uint8_t> bytes) const;

 private:
  FuzzResources();

  std::filesystem::path m_root;
  std::unique_ptr<platform::Engine> m_engine;
};
