#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class World;

// Object templates by resource path ("Prefabs/..."). A template is a function that fills a fresh
// root object; instantiating names the root after the template with "(Clone)" appended. Paths are
// matched exactly: several differ only in case, so each spelling in use is registered.
class TemplateRegistry {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // The root's name defaults to the last segment of the path.
  void Register(std::string path, Builder builder, std::string rootName = {});
  // Makes another spelling name the same template.
  void Alias(std::string alias, std::string_view path);
  bool Has(std::string_view path) const;
  std::vector<std::string> Paths() const;

  // Builds an instance under the parent (nullptr: at the scene root); none, with a debug-log line,
  // for an unknown path.
  GameObject* Instantiate(World& world, std::string_view path, GameObject* parent = nullptr) const;

 private:
  struct Template {
    Builder builder;
    std::string rootName;
  };
  std::map<std::string, Template, std::less<>> m_templates;
};

}  // namespace platform
