#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/BoxTrigger2D.h"
#include "platform/CircleTrigger2D.h"
#include "platform/Engine.h"
#include "platform/TriggerReceiver2D.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// A pet world in world units: actors walk about a field, bouncing off its edges. The field of a
// busy pet world holds 50 areas; bigger crowds get either the same field or one as much bigger.
constexpr float kFieldWidth = 6;
constexpr float kFieldHeight = 4;
constexpr int kAreasOfAField = 50;

struct Field {
  float width;
  float height;
};

// Walks its object by a fixed velocity every fixed step and counts the trigger calls it hears.
class Wanderer : public platform::Component, public platform::TriggerReceiver2D {
 public:
  Wanderer(Vec2 velocity, Field field) : m_velocity(velocity), m_field(field) {}

  void OnTriggerEnter2D(platform::TriggerArea2D&) override { ++calls; }
  void OnTriggerStay2D(platform::TriggerArea2D&) override { ++calls; }
  void OnTriggerExit2D(platform::TriggerArea2D&) override { ++calls; }

  static inline std::int64_t calls = 0;

 protected:
  void FixedUpdate() override {
    Vec3 at = transform().localPosition();
    at.x += m_velocity.x * 0.02f;
    at.y += m_velocity.y * 0.02f;
    if (at.x < 0 || at.x > m_field.width) {
      m_velocity.x = -m_velocity.x;
    }
    if (at.y < 0 || at.y > m_field.height) {
      m_velocity.y = -m_velocity.y;
    }
    transform().SetLocalPosition(at);
  }

 private:
  Vec2 m_velocity;
  Field m_field;
};

// Builds a crowded pet world of `areas` moving areas: three pets (a body circle each) to every
// zombie (a body circle and a child chase range), and the field's stationary edges.
void BuildWorld(platform::Engine& engine, int areas, Field size) {
  platform::World& world = engine.world();
  platform::GameObject& field = world.Create("World");
  for (const Vec3 edge :
       {Vec3{size.width / 2, -0.1f, 0}, Vec3{size.width / 2, size.height + 0.1f, 0}}) {
    platform::GameObject& bg = world.Create("Sprite (Bg)", &field);
    bg.transform().SetLocalPosition(edge);
    bg.AddComponent<platform::BoxTrigger2D>(Vec2{size.width, 0.2f}).stationary = true;
  }
  platform::RandomSource& random = engine.random();
  for (int i = 0; i < areas;) {
    const bool zombie = i % 5 == 4;
    platform::GameObject& actor = world.Create(zombie ? "Zombie" : "Pet", &field);
    actor.transform().SetLocalPosition(
        {random.Range(0.0f, size.width), random.Range(0.0f, size.height), 0});
    actor.AddComponent<Wanderer>(Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}, size);
    actor.AddComponent<platform::CircleTrigger2D>(0.08f);
    ++i;
    if (zombie) {
      platform::GameObject& range = world.Create("Chase Range", &actor);
      range.AddComponent<Wanderer>(Vec2{}, size);
      range.AddComponent<platform::CircleTrigger2D>(0.6f);
      ++i;
    }
  }
}

// One fixed step of the crowded world: the walkers' fixed updates, then the trigger areas.
void RunFixedSteps(benchmark::State& state, Field field) {
  platform::EngineOptions options;
  options.seed = 1;
  platform::Engine engine(options);
  BuildWorld(engine, static_cast<int>(state.range(0)), field);
  engine.RunFixedStep();
  Wanderer::calls = 0;
  for (auto _ : state) {
    engine.RunFixedStep();
  }
  state.counters["calls/step"] =
      benchmark::Counter(static_cast<double>(Wanderer::calls), benchmark::Counter::kAvgIterations);
}

// As many areas to the square unit as in a busy pet world, on a field that grows with the crowd.
void BM_FixedStepOfTriggerAreasAtPetWorldDensity(benchmark::State& state) {
  const float grow = std::sqrt(static_cast<float>(state.range(0)) / kAreasOfAField);
  RunFixedSteps(state, {kFieldWidth * grow, kFieldHeight * grow});
}
BENCHMARK(BM_FixedStepOfTriggerAreasAtPetWorldDensity)->Arg(50)->Arg(200)->Arg(1000);

// Ever more areas crowded on the one field of a pet world.
void BM_FixedStepOfTriggerAreasOnOneField(benchmark::State& state) {
  RunFixedSteps(state, {kFieldWidth, kFieldHeight});
}
BENCHMARK(BM_FixedStepOfTriggerAreasOnOneField)->Arg(50)->Arg(200)->Arg(1000);

}  // namespace
