/*
 * Builds a world from a fixed project, adds the physics system and opens a scene, so a test can
 * place objects at once. Object() comes first, then Body() and Box() add components to what it
 * returns, and Step() runs the frames in which contacts are found and reported.
 */
#pragma once
// A tiny physics world for tests and benchmarks: the game's layer table, no gravity unless
// asked, one open scene, and helpers to place bodies and colliders.

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody_2d.h"

namespace physics_test {

// The tests look layers up by name and rely on both noCollide pairs, so changing either list
// changes what they expect.
inline engine::Project GameProject() {
  engine::Json j = engine::Json::parse(R"({
    "layers": ["Default", "Player", "Ignore Player", "Enemy", "Ignore Enemy", "Ground", "Box", "Items"],
    "noCollide": [["Player", "Ignore Player"], ["Ignore Player", "Enemy"]],
    "gravity": [0, -9.8]
  })");
  return engine::Project::FromJson(j, "project.json");
}

struct PhysicsWorld {
  engine::World world;
  engine::PhysicsSystem* physics = nullptr;

  explicit PhysicsWorld(bool gravity = false, const std::string& assets = ".")
      : world(GameProject(), engine::Assets(assets)) {
    engine::RegisterPhysicsTypes(world.types());
    // The world takes ownership of the system; physics only points to it and is valid as long as
    // the world is.
    physics = world.AddSystem(std::make_unique<engine::PhysicsSystem>(world));
    if (!gravity) physics->SetGravity({0, 0});
    world.CreateScene("Test");
  }

  int Layer(const char* name) const { return world.project().LayerIndex(name); }

  engine::GameObject& Object(const std::string& name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = world.CreateObject(name, parent);
    // With a parent, the position is relative to it.
    if (parent) o.transform().SetLocalPosition(at);
    else o.transform().SetPosition(at);
    return o;
  }

  engine::Rigidbody2D& Body(engine::GameObject& o, engine::RigidbodyType2D type) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(type);
    return *rb;
  }

  engine::BoxCollider2D& Box(engine::GameObject& o, engine::Vec2 size, bool trigger = false) {
    auto* c = o.AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return *c;
  }

  // A static box of ground: top surface at y = top, from x0 to x1.
  engine::GameObject& Ground(const std::string& name, float x0, float x1, float top, float thickness = 1) {
    // For x0 = -5, x1 = 5 and top = 0 this gives centre (0, -0.5) and size 10 x 1.
    engine::GameObject& g = Object(name, {(x0 + x1) * 0.5f, top - thickness * 0.5f});
    g.SetLayer(Layer("Ground"));
    Box(g, {x1 - x0, thickness});
    return g;
  }

  void Step(int frames = 1) {
    // Sixty frames make one second.
    for (int i = 0; i < frames; ++i) world.Tick(1.0f / 60.0f);
  }
};

}  // namespace physics_test
