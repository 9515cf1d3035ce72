#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable, unqualified name of a type ("PUserManager" rather than a mangled name).
std::string TypeName(const std::type_info& type);

}  // namespace platform
