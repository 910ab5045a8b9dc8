/*
 * Shortens the demangled name of a type to its last part, for error messages.
 */
#include "framework/pools/PoolBase.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Dravik {

std::string PoolBase::NameOf(const std::type_info& type)
{
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    std::free(readable);
    // Searching back from the first '<' skips scopes inside template arguments: A::B<C::D> gives
    // B<C::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Dravik
