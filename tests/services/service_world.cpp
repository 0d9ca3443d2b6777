/*
 * Builds the game's world on an in-memory store and advances it by hand in steps of 1/60 s, so a
 * test decides exactly how much time passes. A scene has to be created or loaded before controls
 * are tapped or the camera is looked up.
 */
#include "service_world.h"

#include <stdexcept>

#include "app/game_setup.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/store/store_service.h"

namespace service_test {

ServiceWorld::ServiceWorld() {
  engine::Log::SetStderr(false);
  app::SetupOptions options;
  options.assets = HEROTRIO_ASSETS;
  world = app::CreateWorld(options, engine::KeyValueStore::Open(":memory:"));
  input = world->GetSystem<engine::InputSystem>();
}

ServiceWorld::~ServiceWorld() {
  // The world goes first, while stderr is still off, so messages from its teardown stay silent
  // too.
  world.reset();
  engine::Log::SetStderr(true);
}

void ServiceWorld::EmptyScene() {
  world->CreateScene("Test");
  engine::GameObject& camera = world->CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
}

void ServiceWorld::LoadScene(const std::string& file) {
  world->LoadScenePathNow(std::string(HEROTRIO_TEST_DATA) + "/" + file);
}

void ServiceWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) world->Tick(1.0f / 60.0f);
}

void ServiceWorld::Tap(const std::string& control) {
  // A missing control throws, so a mistyped name cannot pass as a tap without effect.
  if (!input->ScriptTap(control)) throw std::runtime_error("no active control " + control);
  Frames(1);
}

engine::GameObject& ServiceWorld::Add(const std::string& name, engine::Vec2 position) {
  engine::GameObject& o = world->CreateObject(name);
  o.transform().SetPosition(position);
  return o;
}

engine::GameObject& ServiceWorld::Camera() {
  engine::Camera* camera = engine::Camera::main(*world);
  if (!camera) throw std::runtime_error("no camera");
  return camera->gameObject();
}

engine::KeyValueStore& ServiceWorld::store() { return engine::StoreOf(*world); }

}  // namespace service_test
