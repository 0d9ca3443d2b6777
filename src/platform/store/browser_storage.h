#pragma once
// The web build keeps the store's folder in the browser's persistent storage: the page mounts
// it (an IndexedDB-backed file system) and loads it before the game starts, and every write the
// store makes durable copies the folder back. Natively these do nothing.

namespace engine {

// Starts copying the persisted folder back to the browser's storage; a copy asked for while
// one runs follows it, so the last write always lands.
void PersistBrowserStorage();

}  // namespace engine
