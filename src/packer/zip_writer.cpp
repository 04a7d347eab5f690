#include "packer/zip_writer.h"

#include <zip.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace packer {
namespace {

// Noon on 1 January 2020, in the bit fields of the zip format, stands in for the time of packing.
constexpr zip_uint16_t fixed_time = 12 << 11;
constexpr zip_uint16_t fixed_date = (2020 - 1980) << 9 | 1 << 5 | 1;

constexpr zip_uint32_t deflate_level = 6;

bool add_entry(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Deflating gains little on pictures and sound, and would slow down every load.
    const bool stored = name.ends_with(".png") || name.ends_with(".wav");
    const auto entry = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(archive, entry, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    stored ? 0 : deflate_level) == 0 &&
           zip_file_set_dostime(archive, entry, fixed_time, fixed_date, 0) == 0;
}

/// Opens `path` for writing from scratch. libzip works out on its first open, without a lock, which abilities
/// a writable file must have; two bundles opened at once on a fresh start could see half of that and take
/// their files for read-only. After the first open the lock costs nothing worth measuring.
zip_t* open_for_writing(const std::filesystem::path& path, int& error) {
    static std::mutex opening;
    const std::lock_guard lock(opening);
    return zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
}

} // namespace

void write_zip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(path.parent_path());
    int open_error = ZIP_ER_OK;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(open_for_writing(path, open_error), zip_discard);
    const auto failure = [&] {
        std::string reason;
        if (archive) {
            reason = zip_strerror(archive.get());
        } else {
            zip_error_t error;
            zip_error_init_with_code(&error, open_error);
            reason = zip_error_strerror(&error);
            zip_error_fini(&error);
        }
        return std::runtime_error("cannot write " + path.string() + ": " + reason);
    };
    if (!archive) {
        throw failure();
    }
    for (const auto& [name, bytes] : entries) {
        if (!add_entry(archive.get(), name, bytes)) {
            throw failure();
        }
    }
    if (zip_close(archive.get()) != 0) {
        throw failure();
    }
    archive.release(); // Closing has freed it.
}

} // namespace packer
