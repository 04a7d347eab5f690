/*
 * Streams one uncompressed zip entry. `open_stored_entry` opens the archive, checks the entry and
 * hands both handles to a `StoredEntry`, which closes them when it is destroyed.
 */
#include "engine/assets/stored_entry.h"

#include <zip.h>

namespace engine {
namespace {

class StoredEntry : public SoundReader {
public:
    StoredEntry(zip_t* zip, zip_file_t* file, size_t size)
        : zip_(zip, zip_discard), file_(file, zip_fclose), size_(size) {}

    // A failed read returns 0 just as the end does, and leaves the position where it was.
    size_t read(void* into, size_t bytes) override {
        const zip_int64_t read = zip_fread(file_.get(), into, bytes);
        position_ += read > 0 ? static_cast<size_t>(read) : 0;
        return read > 0 ? static_cast<size_t>(read) : 0;
    }

    bool seek(size_t position) override {
        // Seeking to exactly the size is allowed and puts the reader at the end. A refused seek
        // leaves `position_` unchanged.
        if (position > size_ || zip_fseek(file_.get(), static_cast<zip_int64_t>(position), SEEK_SET) != 0) {
            return false;
        }
        position_ = position;
        return true;
    }

    size_t position() const override { return position_; }
    size_t size() const override { return size_; }

private:
    // The entry closes before its archive.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file_;
    size_t size_;
    size_t position_ = 0;
};

} // namespace

std::unique_ptr<SoundReader> open_stored_entry(const std::filesystem::path& file, const std::string& entry) {
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    zip_stat_t facts;
    // The order matters: `facts` is filled only once `zip_stat` has succeeded.
    if (!zip || zip_stat(zip, entry.c_str(), 0, &facts) != 0 || facts.comp_method != ZIP_CM_STORE) {
        if (zip) {
            zip_discard(zip);
        }
        return nullptr;
    }
    // Until `StoredEntry` takes the handles, nothing else frees them, so each early return must
    // discard the archive.
    zip_file_t* opened = zip_fopen_index(zip, facts.index, 0);
    if (!opened) {
        zip_discard(zip);
        return nullptr;
    }
    return std::make_unique<StoredEntry>(zip, opened, static_cast<size_t>(facts.size));
}

} // namespace engine
