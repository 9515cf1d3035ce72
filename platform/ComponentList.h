#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace platform {

// The components an engine system drives, in the order they joined. A component joins when it is
// created and leaves when it is destroyed; only those active and enabled at the moment are
// visited, and components that join during a visit wait for the next one. A visit works on a
// snapshot kept from one frame to the next, so a frame's visit allocates nothing once the list has
// reached its size.
template <class T>
class ComponentList {
 public:
  void Add(T& component) { m_items.push_back(&component); }
  void Remove(T& component) { std::erase(m_items, &component); }

  template <class F>
  void ForEachActive(F&& visit) const {
    // One snapshot per nesting level: a visit may start another visit of the same list. A deque
    // keeps the outer levels' snapshots in place while a new level is added.
    if (m_depth == m_snapshots.size()) {
      m_snapshots.emplace_back();
    }
    std::vector<T*>& snapshot = m_snapshots[m_depth];
    snapshot.assign(m_items.begin(), m_items.end());
    const DepthGuard guard(m_depth);
    for (T* component : snapshot) {
      if (std::find(m_items.begin(), m_items.end(), component) != m_items.end() &&
          component->isActiveAndEnabled()) {
        visit(*component);
      }
    }
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(std::size_t& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    std::size_t& depth;
  };

  std::vector<T*> m_items;
  mutable std::deque<std::vector<T*>> m_snapshots;
  mutable std::size_t m_depth = 0;
};

}  // namespace platform
