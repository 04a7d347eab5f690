#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace packer {

/// The place in the content sources that something comes from. Line 0 stands for the whole file.
struct Origin {
    std::filesystem::path file;
    int line = 0;

    std::string text() const { return line > 0 ? file.string() + ":" + std::to_string(line) : file.string(); }
};

/// Content that would fail in play. The message starts with file and line, as a compiler's does.
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, const std::string& message)
        : std::runtime_error(origin.text() + ": " + message) {}
};

} // namespace packer
