#pragma once

#include <cstdint>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/Object.h"
#include "platform/TriggerShape2D.h"

namespace platform {

class Component;
class TriggerArea2D;
class TriggerReceiver2D;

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
  static constexpr std::uint32_t kUnplaced = UINT32_MAX;
  // The serials of two areas, the older first: meetings are kept and told in this order.
  struct Key {
    std::uint64_t first;
    std::uint64_t second;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  // A meeting of two areas, the older first, with where each stood in the step that found it.
  struct Contact {
    TriggerArea2D* first;
    TriggerArea2D* second;
    Key key;
    bool announced;  // its enter has been told
    std::uint32_t firstPlaced;
    std::uint32_t secondPlaced;
  };
  struct Event {
    Ref<TriggerArea2D> first;
    Ref<TriggerArea2D> second;
    Key key;
    // Of its contact, while no area has left since the step's contacts were found.
    std::size_t index;
    Phase phase;
    // In this step's placed areas; kUnplaced for an exit, which is told from the object itself.
    std::uint32_t firstPlaced;
    std::uint32_t secondPlaced;
  };
  struct Placed {
    TriggerArea2D* area;
    TriggerShape2D shape;
    TriggerShape2D::Bounds bounds;
    // Its object's receivers in m_receivers, listed at the first call of the step.
    std::uint32_t receiversBegin;
    std::uint32_t receiversEnd;
  };
  struct Receiver {
    Ref<Component> component;
    TriggerReceiver2D* receiver;
  };
  // The areas of the sweep whose bounds may still reach the next one, with the bounds it reads.
  struct Open {
    float maxX;
    float minY;
    float maxY;
    std::uint32_t index;
  };

  void Place();
  void SortAlongX();
  void Sweep();
  void Compare();
  void Tell(const Event& event);
  void Deliver(TriggerArea2D& to, std::uint32_t placed, TriggerArea2D& other, Phase phase);
  void ListReceivers(Placed& placed);
  static void Call(TriggerReceiver2D& receiver, TriggerArea2D& other, Phase phase);
  static bool MayMeet(const Placed& a, const Placed& b);
  static Event MakeEvent(const Contact& contact, std::size_t index, Phase phase);
  Contact* FindContact(const Event& event);

  std::vector<TriggerArea2D*> m_areas;  // by serial
  std::vector<Contact> m_contacts;      // by key
  bool m_areasChanged = false;
  bool m_resolving = false;
  bool m_contactsShifted = false;  // an area has left since the step's contacts were found
  // Scratch of one step, kept so that a step allocates nothing once the world has its size.
  std::vector<Placed> m_placed;
  std::vector<std::uint32_t> m_byX;
  std::vector<Open> m_open;
  std::vector<Contact> m_found;
  std::vector<Event> m_events;
  std::vector<Receiver> m_receivers;
};

}  // namespace platform
