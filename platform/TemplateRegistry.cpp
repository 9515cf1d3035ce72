/*
 * Stores builder functions by exact path and runs them on a fresh root object to make instances. A
 * path must be registered before it can be aliased or instantiated, and registering or aliasing a
 * path already present replaces its entry.
 */
#include "platform/TemplateRegistry.h"

#include "platform/DebugLog.h"
#include "platform/World.h"

namespace platform {

void TemplateRegistry::Register(std::string path, Builder builder, std::string rootName) {
  if (rootName.empty()) {
    const std::size_t slash = path.rfind('/');
    // "Prefabs/UI/Door" gives "Door"; a path without a slash is the name itself.
    rootName = slash == std::string::npos ? path : path.substr(slash + 1);
  }
  m_templates[std::move(path)] = Template{std::move(builder), std::move(rootName)};
}

void TemplateRegistry::Alias(std::string alias, std::string_view path) {
  const auto found = m_templates.find(path);
  if (found == m_templates.end()) {
    DebugLog::Error("Template alias " + alias + " names an unknown template " + std::string(path));
    return;
  }
  // The alias gets its own copy, so registering the original path again later does not change what
  // the alias builds.
  Template copy = found->second;
  m_templates[std::move(alias)] = std::move(copy);
}

bool TemplateRegistry::Has(std::string_view path) const {
  return m_templates.contains(path);
}

std::vector<std::string> TemplateRegistry::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, unused] : m_templates) {
    paths.push_back(path);
  }
  return paths;
}

GameObject* TemplateRegistry::Instantiate(World& world, std::string_view path,
                                          GameObject* parent) const {
  const auto found = m_templates.find(path);
  if (found == m_templates.end()) {
    DebugLog::Error("Template not found: " + std::string(path));
    return nullptr;
  }
  world.BeginConstruction();
  // The root already hangs under its parent when the builder runs.
  GameObject& root = world.Create(found->second.rootName + "(Clone)", parent);
  found->second.builder(root);
  world.EndConstruction();
  return &root;
}

}  // namespace platform
