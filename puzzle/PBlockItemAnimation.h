#pragma once

#include "platform/Component.h"

class PBlockItem;

// Sits on a block's animated child and turns the events of its clips into block actions: the end
// of "Match" removes the block from its cell, the middle of "Random CountDown" gives it a new
// colour.
class PBlockItemAnimation : public platform::Component {
 public:
  PBlockItem* item() const { return m_item.get(); }

  void OnEndAnimationMatching();
  void OnChangeItem();

 protected:
  void Awake() override;

 private:
  platform::Ref<PBlockItem> m_item;
};
