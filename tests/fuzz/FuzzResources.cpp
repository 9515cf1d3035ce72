/*
 * Gives the fuzzers one temporary resources folder and one engine for the whole process, made on
 * the first call of Instance and removed at exit.
 */
#include "FuzzResources.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/DebugLog.h"
#include "platform/Engine.h"

FuzzResources& FuzzResources::Instance() {
  static FuzzResources resources;
  return resources;
}

FuzzResources::FuzzResources() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mossbury-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create the fuzzers' resources folder");
  }
  m_root = pattern;
  platform::EngineOptions options;
  options.resources = m_root;
  m_engine = std::make_unique<platform::Engine>(options);
  platform::DebugLog::SetSink(nullptr);
}

FuzzResources::~FuzzResources() {
  // The engine goes before the folder it was given as its resources. Errors while deleting are
  // ignored, since a destructor must not throw.
  m_engine.reset();
  std::error_code ignored;
  std::filesystem::remove_all(m_root, ignored);
}

void FuzzResources::Write(std::string_view path, std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path file = m_root / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}
