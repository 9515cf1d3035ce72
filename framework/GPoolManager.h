#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/GPool.h"
#include "framework/GSingletonMono.h"

// Hands out instances of object templates by resource path and takes them back for reuse. Idle
// instances are parked, inactive, under the manager, so they survive scene changes with it; an
// instance that is out belongs to its new parent and dies with it.
class GPoolManager : public GSingletonMono<GPoolManager> {
 public:
  // An instance of the template at the path, under the parent with its local pose reset, returned
  // INACTIVE (the caller activates it); an idle one when there is one, else a new one. None when
  // there is no such template.
  platform::GameObject* Add(std::string_view path, platform::GameObject* parent);
  // Gives an instance back to its pool. An instance that is already parked, has no pool mark or
  // whose pool does not exist is left as it is, with a debug-log line.
  void Delete(platform::GameObject& instance);
  // Makes count instances at once and parks them.
  void PreLoad(std::string_view path, int count);

 private:
  GPool& PoolOf(std::string_view path);
  platform::GameObject* Make(std::string_view path);
  void Park(GPool& pool, platform::GameObject& instance);

  std::map<std::string, GPool, std::less<>> m_hashPool;
};
