#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace testing_support {

// A fresh headless engine per test: seeded random source, virtual clock, English device language,
// shipped resources.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  // The engine goes before the test's own members, which its last callbacks may still touch.
  void TearDown() override { m_engine.reset(); }

  platform::Engine& engine() { return *m_engine; }
  platform::World& world() { return m_engine->world(); }
  platform::HeadlessBackend& backend() { return m_backend; }
  void Frames(int count) { m_backend.StepFrames(count); }

 private:
  std::unique_ptr<platform::Engine> m_engine;
  platform::HeadlessBackend m_backend;
};

// Records every lifecycle callback as "name:Callback" into a shared journal.
class Probe : public platform::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string name)
      : m_journal(journal), m_name(std::move(name)) {}

  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* callback) { m_journal.push_back(m_name + ":" + callback); }

  std::vector<std::string>& m_journal;
  std::string m_name;
};

}  // namespace testing_support
