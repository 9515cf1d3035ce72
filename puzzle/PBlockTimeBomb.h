#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Object.h"

class GSound;
class PBlockItem;

// A time bomb carried by a pet: it counts the board turns left and explodes at 0, which fails the
// level. While any bomb is shown, one looping tick sound plays for all of them.
class PBlockTimeBomb : public platform::Component {
 public:
  static constexpr const char* kPath = "Prefabs/Puzzle/Obstacles/Obstacle (TimeBomb)";
  static constexpr const char* kExplosionPath = "Prefabs/Fx/Obstacles/Fx-Obstacle TimeBomb";
  static constexpr const char* kTickSound = "Sounds/Obstacle (TimeBomb)";

  platform::Ref<platform::Label> uiLabelCount;
  platform::Ref<PBlockItem> item;
  // The explosion, once it has started; none while it is still shown nowhere.
  platform::Ref<platform::GameObject> fxAnimation;

  // A bomb from the pool on the pet, counting from a uniform draw of nMin to nMax (both included);
  // none when the template does not exist.
  static PBlockTimeBomb* Create(PBlockItem& item, int nMin, int nMax);

  int count() const { return m_nCount; }
  // A different value is stored, never below 0, and shown; at 0 the bomb explodes.
  void count(int nCount);

  // Bombs shown now, and the tick sound they share (none while silent).
  static int shownCount() { return g_nCount; }
  static GSound* tickSound() { return g_sound.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Store(int nCount);

  int m_nCount = 0;
  static inline int g_nCount = 0;
  static inline platform::Ref<GSound> g_sound;
};
