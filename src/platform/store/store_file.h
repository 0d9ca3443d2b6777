#pragma once
// File chores around the store's SQLite file: making its folder and keeping an unreadable
// file aside, with its side files, so a fresh store can start in its place.

#include <ctime>
#include <string>

namespace engine::store {

// Creates the folders above path. False (with the reason in error) when they cannot be made.
bool EnsureParentFolder(const std::string& path, std::string& error);

// The name an unreadable store at path is kept under: "<path>.corrupt-YYYYMMDDTHHMMSSZ" (UTC of
// now), with "-1", "-2", ... added when that name, or its -wal or -journal file, is taken.
std::string CorruptAsideName(const std::string& path, std::time_t now);

// Renames path to CorruptAsideName(path, now), taking its -wal and -journal files along under
// the new name (they hold the file's latest commits, and the kept copy opens with them) and
// removing the -shm index, which SQLite rebuilds. False (with the reason in error) when the
// store file could not be moved (it is then left untouched) or when a side file could be
// neither moved nor removed: no fresh store should start beside another file's journal.
bool MoveStoreAside(const std::string& path, std::time_t now, std::string& aside, std::string& error);

}  // namespace engine::store
