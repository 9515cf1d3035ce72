/*
 * Answers the back key from a stack of weakly held popups. Update lets PopByEsc act on the top
 * live entry, after DropDeadTop has cleared dead ones above it, and falls back to the active
 * scene's own popup when nothing is left.
 */
#include "framework/PEscapeManager.h"

void PEscapeManager::Push(platform::GameObject& go, std::string func) {
  stack.push_back(PEscape{go, std::move(func)});
}

// Objects are matched by name, not identity, so popups sharing a name can pop each other's entry.
void PEscapeManager::Pop(platform::GameObject& go) {
  if (stack.empty()) {
    return;
  }
  const platform::GameObject* top = stack.back().go.get();
  if (top != nullptr && top->name() == go.name()) {
    stack.pop_back();
  }
}

void PEscapeManager::DropDeadTop() {
  while (!stack.empty()) {
    const platform::GameObject* top = stack.back().go.get();
    if (top != nullptr && top->activeInHierarchy() && !top->destroyPending()) {
      return;
    }
    stack.pop_back();
  }
}

bool PEscapeManager::PopByEsc() {
  DropDeadTop();
  if (stack.empty()) {
    return false;
  }
  // A copy, because the hidden or messaged popup may call Pop and remove the entry while it is
  // still in use here.
  const PEscape top = stack.back();
  if (top.func.empty()) {
    top.go->SetActive(false);
  } else {
    top.go->SendMessage(top.func);
  }
  return true;
}

void PEscapeManager::SetEmptyStackPopup(std::string scene, EmptyStackPopup popup) {
  m_emptyStackPopups[std::move(scene)] = std::move(popup);
}

void PEscapeManager::ShowEmptyStackPopup() {
  platform::Engine& engine = platform::Engine::Current();
  const auto found = m_emptyStackPopups.find(engine.scenes().activeScene());
  if (found == m_emptyStackPopups.end()) {
    return;
  }
  platform::GameObject* popup = found->second();
  if (popup != nullptr && !popup->activeInHierarchy()) {
    popup->SetActive(true);
  }
}

void PEscapeManager::Update() {
  if (platform::Engine::Current().input().backKeyReleased() && !PopByEsc()) {
    ShowEmptyStackPopup();
  }
}
