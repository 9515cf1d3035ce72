#include "platform/TriggerSystem2D.h"

#include <algorithm>
#include <numeric>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/TriggerArea2D.h"
#include "platform/TriggerReceiver2D.h"

namespace platform {
void TriggerSystem2D::Join(TriggerArea2D& area) {
  const auto at = std::lower_bound(
      m_areas.begin(), m_areas.end(), &area,
      [](const TriggerArea2D* a, const TriggerArea2D* b) { return a->serial() < b->serial(); });
  if (at == m_areas.end() || *at != &area) {
    m_areas.insert(at, &area);
    m_areasChanged = true;
  }
}

void TriggerSystem2D::Leave(TriggerArea2D& area) {
  std::erase(m_areas, &area);
  m_areasChanged = true;
  std::vector<Event> exits;
  std::erase_if(m_contacts, [&](const Contact& contact) {
    const bool involved = contact.first == &area || contact.second == &area;
    if (involved && contact.announced) {
      exits.push_back(MakeEvent(contact, 0, Phase::Exit));
    }
    return involved;
  });
  m_contactsShifted = true;
  for (const Event& exit : exits) {
    Tell(exit);
  }
}

void TriggerSystem2D::AfterFixedStep() {
  if (m_resolving) {
    DebugLog::Error("Trigger areas: a fixed step was run from inside a trigger callback");
    return;
  }
  m_resolving = true;
  Place();
  SortAlongX();
  Sweep();
  Compare();
  m_contacts.swap(m_found);
  m_contactsShifted = false;
  // Callbacks may join or leave areas, which changes the contacts but never this step's events.
  for (const Event& event : m_events) {
    Tell(event);
  }
  m_events.clear();
  m_resolving = false;
}

void TriggerSystem2D::Place() {
  m_placed.clear();
  m_receivers.clear();
  for (TriggerArea2D* area : m_areas) {
    const TriggerShape2D shape = area->SceneShape();
    m_placed.push_back({area, shape, shape.bounds(), kUnplaced, kUnplaced});
  }
}

void TriggerSystem2D::SortAlongX() {
  auto leftOf = [this](std::uint32_t a, std::uint32_t b) {
    return m_placed[a].bounds.min.x < m_placed[b].bounds.min.x;
  };
  if (m_areasChanged || m_byX.size() != m_placed.size()) {
    m_byX.resize(m_placed.size());
    std::iota(m_byX.begin(), m_byX.end(), 0u);
    std::sort(m_byX.begin(), m_byX.end(), leftOf);
    m_areasChanged = false;
    return;
  }
  // The same areas as the step before, moved a little: an insertion sort of the last order is
  // close to one pass.
  for (std::size_t i = 1; i < m_byX.size(); ++i) {
    const std::uint32_t moving = m_byX[i];
    std::size_t j = i;
    for (; j > 0 && leftOf(moving, m_byX[j - 1]); --j) {
      m_byX[j] = m_byX[j - 1];
    }
    m_byX[j] = moving;
  }
}

void TriggerSystem2D::Sweep() {
  m_found.clear();
  m_open.clear();
  for (const std::uint32_t index : m_byX) {
    const Placed& entering = m_placed[index];
    const TriggerShape2D::Bounds& bounds = entering.bounds;
    // Areas whose bounds end left of this one's start can meet no later area either.
    std::erase_if(m_open, [&](const Open& open) { return open.maxX < bounds.min.x; });
    for (const Open& open : m_open) {
      if (open.minY > bounds.max.y || bounds.min.y > open.maxY) {
        continue;
      }
      const Placed& other = m_placed[open.index];
      if (MayMeet(entering, other) && entering.shape.Overlaps(other.shape)) {
        // m_placed is in serial order, so the lower index is the older area.
        const std::uint32_t older = std::min(index, open.index);
        const std::uint32_t younger = std::max(index, open.index);
        TriggerArea2D* first = m_placed[older].area;
        TriggerArea2D* second = m_placed[younger].area;
        m_found.push_back(
            {first, second, {first->serial(), second->serial()}, false, older, younger});
      }
    }
    m_open.push_back({bounds.max.x, bounds.min.y, bounds.max.y, index});
  }
  std::sort(m_found.begin(), m_found.end(),
            [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

bool TriggerSystem2D::MayMeet(const Placed& a, const Placed& b) {
  return &a.area->gameObject() != &b.area->gameObject() &&
         !(a.area->stationary && b.area->stationary);
}

void TriggerSystem2D::Compare() {
  // Both lists are in key order: one merge finds the meetings that end, go on and begin.
  std::size_t old = 0;
  auto ended = [&](const Contact& contact) {
    if (contact.announced) {
      m_events.push_back(MakeEvent(contact, 0, Phase::Exit));
    }
  };
  for (std::size_t i = 0; i < m_found.size(); ++i) {
    Contact& found = m_found[i];
    for (; old < m_contacts.size() && m_contacts[old].key < found.key; ++old) {
      ended(m_contacts[old]);
    }
    const bool goesOn = old < m_contacts.size() && m_contacts[old].key == found.key;
    if (goesOn) {
      found.announced = m_contacts[old++].announced;
    }
    m_events.push_back(MakeEvent(found, i, found.announced ? Phase::Stay : Phase::Enter));
  }
  for (; old < m_contacts.size(); ++old) {
    ended(m_contacts[old]);
  }
}

TriggerSystem2D::Event TriggerSystem2D::MakeEvent(const Contact& contact, std::size_t index,
                                                  Phase phase) {
  // An exit's contact may come from an earlier step, whose placings are gone.
  const bool placed = phase != Phase::Exit;
  return {contact.first,
          contact.second,
          contact.key,
          index,
          phase,
          placed ? contact.firstPlaced : kUnplaced,
          placed ? contact.secondPlaced : kUnplaced};
}

TriggerSystem2D::Contact* TriggerSystem2D::FindContact(const Event& event) {
  if (!m_contactsShifted) {
    return &m_contacts[event.index];
  }
  const auto at =
      std::lower_bound(m_contacts.begin(), m_contacts.end(), event.key,
                       [](const Contact& contact, const Key& key) { return contact.key < key; });
  return at != m_contacts.end() && at->key == event.key ? &*at : nullptr;
}

void TriggerSystem2D::Tell(const Event& event) {
  // Each side is told only while both areas live, and an enter or stay only while the meeting
  // lasts: a callback on the first side may have ended it.
  auto stillOn = [&] {
    if (!event.first || !event.second) {
      return false;
    }
    if (event.phase == Phase::Exit) {
      return true;
    }
    Contact* contact = FindContact(event);
    if (contact != nullptr && event.phase == Phase::Enter) {
      contact->announced = true;
    }
    return contact != nullptr;
  };
  if (stillOn()) {
    Deliver(*event.first, event.firstPlaced, *event.second, event.phase);
  }
  if (stillOn()) {
    Deliver(*event.second, event.secondPlaced, *event.first, event.phase);
  }
}

void TriggerSystem2D::Deliver(TriggerArea2D& to, std::uint32_t placed, TriggerArea2D& other,
                              Phase phase) {
  if (placed == kUnplaced) {
    GameObject& object = to.gameObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      Component& component = object.component(i);
      auto* receiver = dynamic_cast<TriggerReceiver2D*>(&component);
      if (receiver != nullptr && component.isActiveAndEnabled()) {
        Call(*receiver, other, phase);
      }
    }
    return;
  }
  // A placed area's receivers are listed once a step: most areas hear several calls in a step.
  ListReceivers(m_placed[placed]);
  const Placed& listed = m_placed[placed];
  for (std::uint32_t i = listed.receiversBegin; i < listed.receiversEnd; ++i) {
    const Receiver each = m_receivers[i];  // a callback may list more receivers
    if (each.component && each.component->isActiveAndEnabled()) {
      Call(*each.receiver, other, phase);
    }
  }
}

void TriggerSystem2D::ListReceivers(Placed& placed) {
  if (placed.receiversBegin != kUnplaced) {
    return;
  }
  placed.receiversBegin = static_cast<std::uint32_t>(m_receivers.size());
  const GameObject& object = placed.area->gameObject();
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& component = object.component(i);
    if (auto* receiver = dynamic_cast<TriggerReceiver2D*>(&component)) {
      m_receivers.push_back({component, receiver});
    }
  }
  placed.receiversEnd = static_cast<std::uint32_t>(m_receivers.size());
}

void TriggerSystem2D::Call(TriggerReceiver2D& receiver, TriggerArea2D& other, Phase phase) {
  switch (phase) {
    case Phase::Enter:
      receiver.OnTriggerEnter2D(other);
      break;
    case Phase::Stay:
      receiver.OnTriggerStay2D(other);
      break;
    case Phase::Exit:
      receiver.OnTriggerExit2D(other);
      break;
  }
}

}  // namespace platform
