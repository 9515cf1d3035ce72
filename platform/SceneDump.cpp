/*
 * Walks the object tree depth first and turns it into nested JSON. Roots calls Object for each
 * root, and Object calls itself for each child, so the arrays keep the order of the world's own
 * lists.
 */
#include "platform/SceneDump.h"

#include "platform/World.h"

namespace platform {

nlohmann::json SceneDump::Object(const GameObject& object) {
  nlohmann::json components = nlohmann::json::array();
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& component = object.component(i);
    nlohmann::json state = nlohmann::json::object();
    component.DumpState(state);
    nlohmann::json entry = {{"type", component.TypeName()}, {"enabled", component.enabled()}};
    // State, components and children are left out when empty, so a reader of the dump must treat a
    // missing key as empty.
    if (!state.empty()) {
      entry["state"] = std::move(state);
    }
    components.push_back(std::move(entry));
  }
  nlohmann::json children = nlohmann::json::array();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    children.push_back(Object(object.child(i)));
  }
  nlohmann::json dump = {{"name", object.name()}, {"active", object.activeSelf()}};
  if (!components.empty()) {
    dump["components"] = std::move(components);
  }
  if (!children.empty()) {
    dump["children"] = std::move(children);
  }
  return dump;
}

nlohmann::json SceneDump::Roots(const World& world) {
  nlohmann::json roots = nlohmann::json::array();
  for (std::size_t i = 0; i < world.rootCount(); ++i) {
    roots.push_back(Object(world.root(i)));
  }
  return roots;
}

}  // namespace platform
