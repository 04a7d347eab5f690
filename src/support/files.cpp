/*
 * Reads and replaces whole files, and holds a lock on a data folder. Writing goes through a draft
 * beside the target: fill it, sync it if asked, then rename it over the old file, so a failure at
 * any step leaves the old content. `FolderLock` owns one descriptor, and closing it gives up the
 * lock.
 */
#include "support/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "support/crypto.h"

namespace support {

namespace fs = std::filesystem;

namespace {

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted call returns -1 with EINTR: the `max` below turns that into 0 bytes
        // taken, and the loop tries again. A short write of 4 out of 10 bytes leaves 6 for the
        // next round.
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fewer bytes than `size` count as a failure, while an empty file gives an empty string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void write_file(const fs::path& file, std::string_view bytes, WriteOptions options) {
    // A bare file name has no parent path, hence `absolute`.
    fs::create_directories(fs::absolute(file).parent_path());
    const std::string draft = file.string() + "." + random_hex(4) + ".draft";
    const int descriptor =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.owner_only ? 0600 : 0644);
    // The order matters: syncing before the rename keeps the new name from pointing at content
    // that is not yet on disk.
    const bool written = descriptor >= 0 && write_all(descriptor, bytes) &&
                         (!options.durable || ::fsync(descriptor) == 0) &&
                         ::rename(draft.c_str(), file.c_str()) == 0;
    // Kept at once, since `close` and `unlink` may overwrite `errno`.
    const int reason = errno;
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!written) {
        ::unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code reported_by_open;
    fs::create_directories(folder, reported_by_open);
    // Close-on-exec keeps a started program from inheriting the descriptor and, with it, the lock.
    descriptor_ = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        throw std::runtime_error("cannot write to the data folder " + folder.string());
    }
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor_);
        throw std::runtime_error("another copy is using the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

} // namespace support
