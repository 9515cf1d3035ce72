#pragma once

#include <cstdint>

namespace platform {

// The lives of all scene objects: one generation number per entry. An object holds an entry while
// it lives; its end moves the entry's generation on, so every handle that remembers the old
// generation reads as none from then on, even after the entry serves a newer object. Entries are
// used from the game's one thread only.
class LifeTable {
 public:
  struct Life {
    std::uint32_t index = 0;
    std::uint64_t generation = 0;
  };

  LifeTable() = delete;

  // A fresh entry for an object that begins its life.
  static Life Begin();
  // Ends the life held in the entry and frees the entry for a later object.
  static void End(const Life& life);
  static bool IsCurrent(const Life& life) { return s_generations[life.index] == life.generation; }

 private:
  static inline std::uint64_t* s_generations = nullptr;
};

// Base of everything that lives in a scene (objects and their components). Each holds a life in
// the life table that weak handles watch: once the engine has destroyed it, every handle to it
// reads as none.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  bool IsAlive() const { return LifeTable::IsCurrent(m_life); }
  const LifeTable::Life& life() const { return m_life; }

 protected:
  // Called by the engine when the object is destroyed; handles read as none from here on.
  void EndLife() {
    if (IsAlive()) {
      LifeTable::End(m_life);
    }
  }

 private:
  LifeTable::Life m_life = LifeTable::Begin();
};

// A weak handle to a scene object or component. Managers keep these instead of raw pointers into
// scenes: after the target is destroyed the handle reads as none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : m_target(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target != nullptr) {
      m_life = static_cast<const Object*>(target)->life();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const {
    return m_target != nullptr && LifeTable::IsCurrent(m_life) ? m_target : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* m_target = nullptr;
  LifeTable::Life m_life;
};

}  // namespace platform
