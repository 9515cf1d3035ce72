#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GSingletonMono.h"
#include "framework/PEscape.h"

// The back-key stack. A popup pushes itself with its back-key method when it is shown and pops
// itself when it is hidden. Every frame in which the back key is released the top entry's method
// runs; an entry whose popup is hidden or gone is dropped when it comes to the top. With nothing
// left on the stack the scene's own popup is shown (the exit popup on the map and at start-up, the
// pause popup in a level), unless it is already showing.
class PEscapeManager : public GSingletonMono<PEscapeManager> {
 public:
  // Gives the popup that the back key opens in a scene when the stack is empty (creating it when it
  // does not exist yet); the scene's popup registry installs it.
  using EmptyStackPopup = std::function<platform::GameObject*()>;

  std::vector<PEscape> stack;  // last = top

  void Push(platform::GameObject& go, std::string func);
  // Removes the top entry when its object has the same name as the given one; otherwise does
  // nothing (an entry below the top is never removed).
  void Pop(platform::GameObject& go);
  // Acts on the top live, shown entry: an empty method name hides its object, any other is sent to
  // it. The entry stays. False when no such entry is left.
  bool PopByEsc();

  void SetEmptyStackPopup(std::string scene, EmptyStackPopup popup);

 protected:
  void Update() override;

 private:
  void DropDeadTop();
  void ShowEmptyStackPopup();

  std::map<std::string, EmptyStackPopup, std::less<>> m_emptyStackPopups;
};
