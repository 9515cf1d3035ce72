#pragma once

#include <cstdint>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"
#include "platform/TriggerShape2D.h"

namespace platform {

class TriggerArea2D;

// Finds which trigger areas meet after the fixed updates of every fixed step and tells their
// objects of each enter, stay and exit, by the rules written at TriggerArea2D.
//
// The broad phase sorts the areas' bounds along x (from the order of the step before, which the
// areas' small moves barely change) and sweeps them, so only areas whose bounds share a stretch of
// x are compared; a crowded world with many areas costs about one comparison per close pair.
class TriggerSystem2D : public EngineSystem {
 public:
  // An area that becomes active and enabled takes part from the next fixed step on.
  void Join(TriggerArea2D& area);
  // An area that stops being active and enabled: its meetings end at once, with their exits.
  void Leave(TriggerArea2D& area);

  void AfterFixedStep() override;

 private:
  enum class Phase { Enter, Stay, Exit };
  // A meeting of two areas, the older first.
  struct Contact {
    TriggerArea2D* first;
    TriggerArea2D* second;
    bool announced;  // its enter has been told
  };
  struct Event {
    Ref<TriggerArea2D> first;
    Ref<TriggerArea2D> second;
    std::uint64_t firstSerial;
    std::uint64_t secondSerial;
    Phase phase;
  };
  struct Placed {
    TriggerArea2D* area;
    TriggerShape2D shape;
    TriggerShape2D::Bounds bounds;
  };

  void Place();
  void SortAlongX();
  void Sweep();
  void Compare();
  void Tell(const Event& event);
  static void Deliver(TriggerArea2D& to, TriggerArea2D& other, Phase phase);
  static bool MayMeet(const Placed& a, const Placed& b);
  static Event MakeEvent(const Contact& contact, Phase phase);
  Contact* FindContact(std::uint64_t firstSerial, std::uint64_t secondSerial);

  std::vector<TriggerArea2D*> m_areas;  // by serial
  std::vector<Contact> m_contacts;      // by the serials of first, then second
  bool m_areasChanged = false;
  bool m_resolving = false;
  // Scratch of one step, kept so that a step allocates nothing once the world has its size.
  std::vector<Placed> m_placed;
  std::vector<std::uint32_t> m_byX;
  std::vector<std::uint32_t> m_open;
  std::vector<Contact> m_found;
  std::vector<Event> m_events;
};

}  // namespace platform
