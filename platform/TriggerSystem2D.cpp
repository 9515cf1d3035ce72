#include "platform/TriggerSystem2D.h"

#include <algorithm>
#include <numeric>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/TriggerArea2D.h"
#include "platform/TriggerReceiver2D.h"

namespace platform {
namespace {

bool SerialsBefore(std::uint64_t firstA, std::uint64_t secondA, std::uint64_t firstB,
                   std::uint64_t secondB) {
  return firstA != firstB ? firstA < firstB : secondA < secondB;
}

}  // namespace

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
      exits.push_back(MakeEvent(contact, Phase::Exit));
    }
    return involved;
  });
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
  // Callbacks may join or leave areas, which changes the contacts but never this step's events.
  for (const Event& event : m_events) {
    Tell(event);
  }
  m_events.clear();
  m_resolving = false;
}

void TriggerSystem2D::Place() {
  m_placed.clear();
  for (TriggerArea2D* area : m_areas) {
    const TriggerShape2D shape = area->SceneShape();
    m_placed.push_back({area, shape, shape.bounds()});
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
    // Areas whose bounds end left of this one's start can meet no later area either.
    std::erase_if(m_open, [&](std::uint32_t open) {
      return m_placed[open].bounds.max.x < entering.bounds.min.x;
    });
    for (const std::uint32_t open : m_open) {
      const Placed& other = m_placed[open];
      if (MayMeet(entering, other) && entering.shape.Overlaps(other.shape)) {
        // m_placed is in serial order, so the lower index is the older area.
        const bool enteringOlder = index < open;
        m_found.push_back({enteringOlder ? entering.area : other.area,
                           enteringOlder ? other.area : entering.area, false});
      }
    }
    m_open.push_back(index);
  }
  std::sort(m_found.begin(), m_found.end(), [](const Contact& a, const Contact& b) {
    return SerialsBefore(a.first->serial(), a.second->serial(), b.first->serial(),
                         b.second->serial());
  });
}

bool TriggerSystem2D::MayMeet(const Placed& a, const Placed& b) {
  return a.bounds.min.y <= b.bounds.max.y && b.bounds.min.y <= a.bounds.max.y &&
         &a.area->gameObject() != &b.area->gameObject() &&
         !(a.area->stationary && b.area->stationary);
}

void TriggerSystem2D::Compare() {
  // Both lists are in serial order: one merge finds the meetings that end, go on and begin.
  std::size_t old = 0;
  for (Contact& found : m_found) {
    const std::uint64_t first = found.first->serial();
    const std::uint64_t second = found.second->serial();
    for (;
         old < m_contacts.size() && SerialsBefore(m_contacts[old].first->serial(),
                                                  m_contacts[old].second->serial(), first, second);
         ++old) {
      if (m_contacts[old].announced) {
        m_events.push_back(MakeEvent(m_contacts[old], Phase::Exit));
      }
    }
    const bool goesOn = old < m_contacts.size() && m_contacts[old].first == found.first &&
                        m_contacts[old].second == found.second;
    if (goesOn) {
      found.announced = m_contacts[old].announced;
      ++old;
    }
    m_events.push_back(MakeEvent(found, goesOn && found.announced ? Phase::Stay : Phase::Enter));
  }
  for (; old < m_contacts.size(); ++old) {
    if (m_contacts[old].announced) {
      m_events.push_back(MakeEvent(m_contacts[old], Phase::Exit));
    }
  }
}

TriggerSystem2D::Event TriggerSystem2D::MakeEvent(const Contact& contact, Phase phase) {
  return {contact.first, contact.second, contact.first->serial(), contact.second->serial(), phase};
}

TriggerSystem2D::Contact* TriggerSystem2D::FindContact(std::uint64_t firstSerial,
                                                       std::uint64_t secondSerial) {
  const auto at = std::lower_bound(
      m_contacts.begin(), m_contacts.end(), std::pair{firstSerial, secondSerial},
      [](const Contact& contact, const std::pair<std::uint64_t, std::uint64_t>& key) {
        return SerialsBefore(contact.first->serial(), contact.second->serial(), key.first,
                             key.second);
      });
  const bool found = at != m_contacts.end() && at->first->serial() == firstSerial &&
                     at->second->serial() == secondSerial;
  return found ? &*at : nullptr;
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
    Contact* contact = FindContact(event.firstSerial, event.secondSerial);
    if (contact != nullptr && event.phase == Phase::Enter) {
      contact->announced = true;
    }
    return contact != nullptr;
  };
  if (stillOn()) {
    Deliver(*event.first, *event.second, event.phase);
  }
  if (stillOn()) {
    Deliver(*event.second, *event.first, event.phase);
  }
}

void TriggerSystem2D::Deliver(TriggerArea2D& to, TriggerArea2D& other, Phase phase) {
  GameObject& object = to.gameObject();
  // Components added by a callback hear from the next call on.
  const std::size_t count = object.componentCount();
  for (std::size_t i = 0; i < count && i < object.componentCount(); ++i) {
    Component& component = object.component(i);
    auto* receiver = dynamic_cast<TriggerReceiver2D*>(&component);
    if (receiver == nullptr || !component.isActiveAndEnabled()) {
      continue;
    }
    switch (phase) {
      case Phase::Enter:
        receiver->OnTriggerEnter2D(other);
        break;
      case Phase::Stay:
        receiver->OnTriggerStay2D(other);
        break;
      case Phase::Exit:
        receiver->OnTriggerExit2D(other);
        break;
    }
  }
}

}  // namespace platform
