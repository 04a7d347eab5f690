#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "packer/pack.h"
#include "support/files.h"
#include "testing/folders.h"

/// A small content folder of a test's own, and what the packer makes of it.
class ContentFolder {
public:
    using Files = std::map<std::string, std::string>;

    explicit ContentFolder(const Files& files = {});

    void write(const std::string& path, const std::string& text) const;
    packer::PackReport pack() const { return packer::pack({content(), out()}); }
    /// The packer's complaint with paths relative to the content folder; empty when it has none.
    std::string refusal() const;

    std::string packed_file(const std::string& path) const {
        return support::read_file(out() / path).value_or("");
    }
    /// The entries of a packed bundle, such as "Battle_Assets/sounds".
    Files bundle(const std::string& path) const;

    std::filesystem::path content() const { return folder_.path() / "content"; }
    std::filesystem::path out() const { return folder_.path() / "out"; }

private:
    testing::TempFolder folder_;
};

/// A drawing of 8 by 4 pixels around `body`.
std::string svg(const std::string& body);
