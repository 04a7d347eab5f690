/*
 * Builds the world in member declaration order: options come first because the tables, features,
 * lock, database and random seed are all derived from them.
 */
#include "server/core/world.h"

namespace server {
namespace {

std::optional<support::FolderLock> lock_folder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return std::nullopt;
    }
    return std::optional<support::FolderLock>(std::in_place, folder);
}

} // namespace

// The folder is locked before the database in it is opened; an empty `data_dir` takes no lock.
World::World(Options server_options)
    : options(std::move(server_options)),
      tables(tables::load_tables(tables::folder_source(options.content_dir / "tables"))),
      features(all_features(options, tables)),
      folder_lock(lock_folder(options.data_dir)),
      database(open_database(options.data_dir)),
      random(options.seed.value_or(std::random_device()())) {}

} // namespace server
