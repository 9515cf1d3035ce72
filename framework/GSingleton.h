#pragma once

#include <memory>

// The one instance of a plain class T, created by default construction on first access and kept
// until the process ends. Not a scene object.
template <typename T>
class GSingleton {
 public:
  GSingleton() = delete;

  static T& Inst() {
    if (!g_Instance) {
      g_Instance = std::make_unique<T>();
    }
    return *g_Instance;
  }

  // True once the instance exists; asks without creating it.
  static bool IsValid() { return g_Instance != nullptr; }

 private:
  static inline std::unique_ptr<T> g_Instance;
};
