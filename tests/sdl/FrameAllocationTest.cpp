// Counts the C++ allocations of this test binary, to pin that a drawn frame allocates nothing once
// the scene is up.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SdlFixture.h"
#include "platform/Label.h"
#include "platform/ParticleEffect.h"
#include "platform/ProgressBar.h"
#include "platform/Toggle.h"

namespace {
std::atomic<long> g_allocations{0};
}

// The replaced operators pair malloc with free on purpose; GCC cannot see that they are one pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using testing_support::SdlFixture;

TEST_F(SdlFixture, AFrameOfASceneThatIsUpAllocatesNothing) {
  for (int i = 0; i < 20; ++i) {
    platform::Sprite& sprite =
        AddSprite(i % 2 == 0 ? "Red" : "Pet_Green_1", {static_cast<float>(i * 20 - 200), 0});
    sprite.type = platform::Sprite::Type::Filled;
    sprite.SetFillAmount(0.6f);
  }
  styles.Load(
      "name,shape,color,glyph,mark\nFace,heart,#FF8000,1,face\nTile,rect,#FFFFFF,,quarters:0111\n");
  AddSprite("Face", {0, 200});
  AddSprite("Tile", {0, -200});
  platform::GameObject& ui = world().Create("UI");
  ui.AddComponent<platform::Label>().SetText("Score 1,200");
  ui.AddComponent<platform::ProgressBar>().SetValue(0.5f);
  world().Create("Switch", &ui).AddComponent<platform::Toggle>();
  platform::ParticleEffect& effect =
      world().Create("Sparkle").AddComponent<platform::ParticleEffect>();
  effect.loop = true;
  Frames(3);

  const long before = g_allocations.load();
  Frames(10);
  EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
