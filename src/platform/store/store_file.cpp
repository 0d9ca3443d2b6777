#include "platform/store/store_file.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

// Side files that belong to one database file and must travel with it.
constexpr const char* kMovedSideFiles[] = {"-wal", "-journal"};

bool Taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

bool NameTaken(const std::string& name) {
  if (Taken(name)) return true;
  for (const char* suffix : kMovedSideFiles) {
    if (Taken(name + suffix)) return true;
  }
  return false;
}

std::string UtcStamp(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A WAL or rollback journal moves with its store or goes; it never stays beside a new store.
// An empty one (SQLite makes it just by reading a WAL-mode file) holds nothing and is dropped.
bool MoveSideFile(const std::string& from, const std::string& to, std::string& error) {
  if (!Taken(from)) return true;
  std::error_code ec;
  const bool empty = fs::file_size(from, ec) == 0 && !ec;
  if (!empty) {
    fs::rename(from, to, ec);
    if (!ec) return true;
    Log::Warning("Key-value store: cannot move " + from + " to " + to + " (" + ec.message() + "); removing it");
  }
  fs::remove(from, ec);
  if (!Taken(from)) return true;
  error = "cannot move or remove " + from + " (" + ec.message() + ")";
  return false;
}

}  // namespace

bool EnsureParentFolder(const std::string& path, std::string& error) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  fs::create_directories(parent, ec);
  if (fs::is_directory(parent)) return true;
  error = "cannot create folder " + parent.string() + (ec ? " (" + ec.message() + ")" : "");
  return false;
}

std::string CorruptAsideName(const std::string& path, std::time_t now) {
  const std::string base = path + ".corrupt-" + UtcStamp(now);
  std::string name = base;
  for (int counter = 1; NameTaken(name); ++counter) name = base + "-" + std::to_string(counter);
  return name;
}

bool MoveStoreAside(const std::string& path, std::time_t now, std::string& aside, std::string& error) {
  aside = CorruptAsideName(path, now);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = "cannot rename " + path + " to " + aside + " (" + ec.message() + ")";
    return false;
  }
  for (const char* suffix : kMovedSideFiles) {
    if (!MoveSideFile(path + suffix, aside + suffix, error)) return false;
  }
  fs::remove(path + "-shm", ec);
  return true;
}

}  // namespace engine::store
