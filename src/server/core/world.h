#pragma once

#include "server/core/features.h"
#include "server/options.h"
#include "server/storage/database.h"
#include "server/storage/store.h"
#include "support/files.h"
#include "tables/tables.h"

#include <any>
#include <mutex>
#include <random>
#include <typeindex>

namespace server {

/// All that a running server knows. The tables and features never change; the rest is guarded by `mutex`,
/// which a `Call` holds.
struct World {
    explicit World(Options server_options);

    Options options;
    const tables::Tables tables;
    const Features features;

    std::mutex mutex;
    std::optional<support::FolderLock> folder_lock;
    SQLite::Database database;
    Store store{database};
    std::mt19937_64 random;
    std::map<std::type_index, std::any> memory;
};

} // namespace server
