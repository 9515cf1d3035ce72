#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// The components an engine system drives, in the order they joined. A component joins when it is
// created and leaves when it is destroyed; only those active and enabled at the moment are
// visited, and components that join during a visit wait for the next one.
template <class T>
class ComponentList {
 public:
  void Add(T& component) { m_items.push_back(&component); }
  void Remove(T& component) { std::erase(m_items, &component); }

  template <class F>
  void ForEachActive(F&& visit) const {
    const std::vector<T*> snapshot = m_items;
    for (T* component : snapshot) {
      if (std::find(m_items.begin(), m_items.end(), component) != m_items.end() &&
          component->isActiveAndEnabled()) {
        visit(*component);
      }
    }
  }

 private:
  std::vector<T*> m_items;
};

}  // namespace platform
