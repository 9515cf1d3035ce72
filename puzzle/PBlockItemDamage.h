#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

// The points around a zombie where its damage numbers appear.
class PBlockItemDamage : public platform::Component {
 public:
  // Shows the number at one of the points, drawn uniformly.
  void SetDamage(int nDamage);

  std::size_t pointCount() const { return m_listPoint.size(); }

 protected:
  void Awake() override;

 private:
  std::vector<platform::Ref<platform::GameObject>> m_listPoint;
};
