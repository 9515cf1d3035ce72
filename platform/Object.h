#pragma once

#include <memory>

namespace platform {

// Base of everything that lives in a scene (objects and their components). Each carries a life
// token that weak handles watch: once the engine has destroyed it, every handle to it reads as
// none.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsAlive() const { return m_token != nullptr; }
  std::weak_ptr<const int> LifeToken() const { return m_token; }

 protected:
  // Called by the engine when the object is destroyed; handles read as none from here on.
  void EndLife() { m_token.reset(); }

 private:
  std::shared_ptr<const int> m_token = std::make_shared<const int>(0);
};

// A weak handle to a scene object or component. Managers keep these instead of raw pointers into
// scenes: after the target is destroyed the handle reads as none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : m_target(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target != nullptr) {
      m_token = target->LifeToken();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return m_token.expired() ? nullptr : m_target; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* m_target = nullptr;
  std::weak_ptr<const int> m_token;
};

}  // namespace platform
