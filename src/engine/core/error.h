#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// A fault in the use of the engine or in content. It ends the routine or handler that it occurs in.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace engine
