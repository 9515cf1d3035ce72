#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/PCsvManager.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

// A headless engine over a temporary resources folder that a test fills with the tables it needs;
// the table manager is made on first use from what is there.
class CsvTablesFixture : public ::testing::Test {
 protected:
  CsvTablesFixture() {
    platform::EngineOptions options;
    options.resources = m_dir.path();
    options.seed = 12345;
    options.deviceLanguage = "English";
    m_engine = std::make_unique<platform::Engine>(options);
  }

  // Writes the table of a resource path such as "Csv/Lab".
  void WriteTable(const std::string& path, const std::string& text) {
    m_dir.Write(path + ".csv", text);
  }
  void RemoveTable(const std::string& path) {
    std::filesystem::remove(m_dir.path() / (path + ".csv"));
  }
  PCsvManager& tables() { return PCsvManager::Inst(); }
  platform::Engine& engine() { return *m_engine; }
  void SetLanguage(const std::string& language) {
    ASSERT_TRUE(m_engine->localization().SetLanguage(language));
  }

 private:
  testing_support::TempDir m_dir;
  std::unique_ptr<platform::Engine> m_engine;
};
