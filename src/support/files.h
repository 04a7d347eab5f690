#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// Nothing when the file cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

struct WriteOptions {
    bool owner_only = false;
    /// Waits for the disk, for files that cannot be fetched or made again.
    bool durable = false;
};

/// Replaces the file in one step, making its folder first: a reader, or a crash, sees the old content or
/// the new. Throws `std::system_error` and leaves the old file when that fails.
void write_file(const std::filesystem::path& file, std::string_view bytes, WriteOptions options = {});

/// Keeps other processes out of a data folder while it lives.
class FolderLock {
public:
    /// Makes the folder. Throws a one-line reason when it is unwritable or held by another process.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

} // namespace support
