/*
 * Demangles a type's name and strips its namespaces, keeping the raw name when demangling fails.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces, but not the "::" inside template arguments.
  const std::size_t templateStart = name.find('<');
  // Searching back from the '<' turns "a::B<c::D>" into "B<c::D>".
  const std::size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos) {
    name.erase(0, lastScope + 2);
  }
  return name;
}

}  // namespace platform
