#pragma once
// Bounds on what level data may ask of the loader. The shipped data stays far below each (the
// largest file is about 110 KB, JSON nests 17 deep, objects 6 deep, no list holds more than 20
// items, no string is longer than 120 bytes, no number is above 1e4); the limits only keep a
// hostile or broken file from exhausting the stack or memory, or from feeding the engine
// numbers it cannot work with.

#include <cstddef>

namespace engine::load_limits {

// Files read as JSON.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;  // 64 MiB
// Arrays and objects inside one another; the parser and every reader recurse per level.
inline constexpr size_t kMaxJsonDepth = 256;
// Values in one file (arrays, objects and scalars): about 128 MB once parsed.
inline constexpr size_t kMaxJsonValues = 2'000'000;
inline constexpr size_t kMaxListItems = 1'000'000;
inline constexpr size_t kMaxObjectKeys = 100'000;
// Strings and keys, in bytes.
inline constexpr size_t kMaxStringBytes = size_t{1} << 20;  // 1 MiB
// Asset paths, in bytes (the file system refuses much longer ones with an error of its own).
inline constexpr size_t kMaxAssetPathBytes = 1024;

// Scene objects nested through "children" and templates ("prefab") in one build: each level
// is a few stack frames of the scene builder, and dumps and copies recurse the same way.
inline constexpr int kMaxObjectDepth = 64;
// Objects made by one build (a scene, a template copy): templates inside templates multiply.
inline constexpr size_t kMaxObjectsPerBuild = 200'000;

// Every float field: finite and at most this far from zero (world units, seconds, degrees,
// speeds, ...). Box2D and the renderer lose all precision long before it; fields the engine
// divides or allocates by have tighter ranges of their own.
inline constexpr double kMaxMagnitude = 1e6;

}  // namespace engine::load_limits
