#pragma once

#include <filesystem>

namespace testing {

/// A fresh, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The checkout's root.
std::filesystem::path source_folder();

/// Where tests leave their pictures; created on first use.
std::filesystem::path shots_folder();

} // namespace testing
