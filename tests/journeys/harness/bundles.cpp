#include "journeys/harness/bundles.h"

#include <map>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "packer/zip_writer.h"

namespace journey {

void replace_in_bundle(const std::filesystem::path& bundle, const std::string& entry, std::string bytes) {
    std::map<std::string, std::string> entries;
    {
        const engine::Bundle old = engine::Bundle::open(bundle);
        if (!old) {
            throw std::runtime_error("no bundle " + bundle.string());
        }
        for (const std::string& name : old.entries()) {
            entries[name] = old.read(name).value_or("");
        }
    }
    entries[entry] = std::move(bytes);
    packer::write_zip(bundle, entries);
}

} // namespace journey
