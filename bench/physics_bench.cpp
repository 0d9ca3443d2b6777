// The physics layer against bare Box2D on the same level-like world (heroes, enemies, crates,
// bullets and pickups on tile ground), and the character probes: time and heap allocations.
// Heap allocations are counted by the program's counting operator new (bench/support).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "../tests/platform/physics/physics_test_support.h"
#include "support/counting_new.h"
#include "heroes/character_collision.h"
#include "platform/core/codec.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/render/render_types.h"
#include "platform/render/tile_map.h"

namespace {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

constexpr float kDt = 1.0f / 60.0f;
// The tiles come on top of the 300 bodies counted below. Tile centres run from x = -60 to 59, one
// unit apart, so the floor has no gaps.
constexpr int kTiles = 120;
constexpr int kHeroes = 3, kEnemies = 60, kCrates = 37, kBullets = 100, kPickups = 100;  // 300 bodies

// Hears every contact, as game components do.
class ContactCounter final : public engine::Component {
  HT_COMPONENT(ContactCounter, engine::Component)
 public:
  long heard = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++heard; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++heard; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++heard; }
  void OnCollisionEnter2D(const engine::Collision2D&) override { ++heard; }
  void OnCollisionStay2D(const engine::Collision2D&) override { ++heard; }
  void OnCollisionExit2D(const engine::Collision2D&) override { ++heard; }
};
HT_DEFINE_COMPONENT(ContactCounter)
void ContactCounter::Describe(engine::TypeBuilder<ContactCounter>&) {}

// An empty marker. The crates carry it so that the typed probes in BM_ProbesPerFrame,
// CheckDirectionForward<Pushable> and CheckDirectionBelow<Pushable>, have a component type to look
// for.
class Pushable final : public engine::Component {
  HT_COMPONENT(Pushable, engine::Component)
};
HT_DEFINE_COMPONENT(Pushable)
void Pushable::Describe(engine::TypeBuilder<Pushable>&) {}

// Where everything starts, shared by both worlds.
struct Layout {
  // The centre lies at -0.5 and the tile is 1 high, so the ground's surface is y = 0. The 0.5
  // start height of heroes and enemies, whose bodies are 1 high in BareWorld, puts their feet on
  // it.
  static Vec2 Tile(int i) { return {static_cast<float>(i - kTiles / 2), -0.5f}; }
  static Vec2 Hero(int i) { return {static_cast<float>(i * 20 - 20), 0.5f}; }
  static Vec2 Enemy(int i) { return {static_cast<float>(i - kEnemies / 2) * 1.9f, 0.5f}; }
  // Crates start in the air: a 0.8 box centred at 2.5 has 2.1 units to fall, roughly 40 frames
  // under 9.8 gravity, well within the 120 frames of Warm.
  static Vec2 Crate(int i) { return {static_cast<float>(i - kCrates / 2) * 3.1f, 2.5f}; }
  // Bullets fly in five lanes, y = 0.4 to 0.8. Wrapping changes x alone, so each keeps its lane.
  static Vec2 Bullet(int i) { return {static_cast<float>(i - kBullets / 2) * 1.2f, 0.4f + 0.1f * static_cast<float>(i % 5)}; }
  static Vec2 Pickup(int i) { return {static_cast<float>(i - kPickups / 2) * 1.1f + 0.3f, 1.2f}; }
  // Walkers pace back and forth by their transforms, as the game's characters do.
  static Vec2 Pace(Vec2 start, int frame, int i) {
    // A triangle wave with a period of 120 frames; i * 7 staggers the walkers so that they don't
    // turn together. For i = 0, frame 30 gives phase 0.25 and x + 0.5, frame 60 gives the far end
    // at x + 1, and frame 90 folds 0.75 back to 0.25, so x + 0.5 again. The position depends on
    // the start and frame alone, so no error builds up and both worlds pace alike.
    float phase = static_cast<float>((frame + i * 7) % 120) / 120.0f;
    float offset = phase < 0.5f ? phase : 1 - phase;
    return {start.x + offset * 2.0f, start.y};
  }
  static constexpr float kBulletSpeed = 12.0f;
  static constexpr float kWrapX = 60;
  // The right edge is enough to test, because bullets start with a positive x velocity and no y
  // velocity.
  static bool Wraps(Vec2 p) { return p.x > kWrapX; }
};

// The cast through our layer: walkers, bullets and coins, and a step that moves them.
struct CastWorld {
  physics_test::PhysicsWorld w{true};
  // Walkers and walkerStarts run in parallel: entry i of one belongs to entry i of the other, and
  // i also sets the pacing phase. Walker() appends to both; anything else that adds a walker must
  // do the same.
  std::vector<GameObject*> walkers;
  std::vector<Vec2> walkerStarts;
  std::vector<engine::Rigidbody2D*> bullets;
  int frame = 0;

  void Walker(const char* name, Vec2 at, int layer, bool capsule) {
    GameObject& o = w.Object(name, at);
    o.SetLayer(layer);
    w.Body(o, RigidbodyType2D::Kinematic);
    if (capsule) o.AddComponent<engine::CapsuleCollider2D>();
    else w.Box(o, {0.8f, 1});
    o.AddComponent<ContactCounter>();
    o.AddComponent<CharacterCollision>();
    walkers.push_back(&o);
    walkerStarts.push_back(at);
  }
  void Bullet(Vec2 at) {
    GameObject& b = w.Object("Bullet", at);
    auto& rb = w.Body(b, RigidbodyType2D::Kinematic);
    // Set once and not renewed by Step, which just moves the bullet back to the start. At 12 units
    // a second a bullet covers 0.2 units a frame, so the 120 units of LayerWorld take about 600
    // frames.
    rb.SetVelocity({Layout::kBulletSpeed, 0});
    b.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    b.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    b.AddComponent<ContactCounter>();
    bullets.push_back(&rb);
  }
  void Coin(Vec2 at) {
    GameObject& p = w.Object("Coin", at);
    p.SetLayer(w.Layer("Items"));
    auto* c = p.AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.25f);
    c->SetIsTrigger(true);
    p.AddComponent<ContactCounter>();
  }
  // Bullets past `end` start again at `start`.
  void Step(float start, float end) {
    // Walkers and wrapped bullets are placed before PhysicsStep, so that the step works on this
    // frame's positions. The frame counter goes up last, which makes the first step use frame 0.
    for (size_t i = 0; i < walkers.size(); ++i) {
      walkers[i]->transform().SetPosition(Layout::Pace(walkerStarts[i], frame, static_cast<int>(i)));
    }
    for (engine::Rigidbody2D* b : bullets) {
      Vec2 p = b->position();
      if (p.x > end) b->SetPosition({start, p.y});
    }
    w.physics->PhysicsStep(w.world, kDt);
    ++frame;
  }
};

// Keep the cast in line with BareWorld, since BM_LayerOverBareRatio divides one by the other:
// counts, start positions, sizes and body types come in matching pairs. Tiles and coins are given
// a collider without a rigidbody here and are static bodies there.
struct LayerWorld : CastWorld {
  LayerWorld() {
    int ground = w.Layer("Ground"), enemy = w.Layer("Enemy"), player = w.Layer("Player");
    for (int i = 0; i < kTiles; ++i) {
      GameObject& t = w.Object("Tile", Layout::Tile(i));
      t.SetLayer(ground);
      w.Box(t, {1, 1});
    }
    for (int i = 0; i < kHeroes; ++i) Walker("Hero", Layout::Hero(i), player, true);
    for (int i = 0; i < kEnemies; ++i) Walker("Enemy", Layout::Enemy(i), enemy, false);
    for (int i = 0; i < kCrates; ++i) {
      GameObject& c = w.Object("Crate", Layout::Crate(i));
      c.SetLayer(w.Layer("Box"));
      w.Body(c, RigidbodyType2D::Dynamic);
      w.Box(c, {0.8f, 0.8f});
      c.AddComponent<ContactCounter>();
      c.AddComponent<Pushable>();
    }
    for (int i = 0; i < kBullets; ++i) Bullet(Layout::Bullet(i));
    for (int i = 0; i < kPickups; ++i) Coin(Layout::Pickup(i));
  }
  void Frame() { Step(-Layout::kWrapX, Layout::kWrapX); }
};

// The same bodies straight in Box2D.
struct BareWorld {
  b2World world{{0, -9.8f}};
  std::vector<b2Body*> walkers;
  std::vector<Vec2> walkerStarts;
  std::vector<b2Body*> bullets;
  int frame = 0;

  b2Body* Body(b2BodyType type, Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = {at.x, at.y};
    return world.CreateBody(&def);
  }
  static void Box(b2Body* b, float w, float h, bool sensor = false) {
    b2PolygonShape s;
    // SetAsBox takes half extents, while w and h are full sizes as in the layer's Box calls.
    s.SetAsBox(w * 0.5f, h * 0.5f);
    b2FixtureDef d;
    d.shape = &s;
    // Density gives the crates their mass; Box2D ignores it on static and kinematic bodies.
    // CreateFixture copies the shape, so the local s may go out of scope.
    d.density = 1;
    d.isSensor = sensor;
    b->CreateFixture(&d);
  }
  // The offset is in the body's own space, not the world's; by default the circle sits on the
  // body's centre.
  static void Circle(b2Body* b, float r, bool sensor, Vec2 at = {}) {
    b2CircleShape s;
    s.m_radius = r;
    s.m_p = {at.x, at.y};
    b2FixtureDef d;
    d.shape = &s;
    d.density = 1;
    d.isSensor = sensor;
    b->CreateFixture(&d);
  }

  BareWorld() {
    for (int i = 0; i < kTiles; ++i) Box(Body(b2_staticBody, Layout::Tile(i)), 1, 1);
    for (int i = 0; i < kHeroes; ++i) {
      b2Body* b = Body(b2_kinematicBody, Layout::Hero(i));
      // A capsule put together from three fixtures: a 0.5 x 0.5 box with a circle of radius 0.25
      // centred on its top and bottom edges. That makes it 0.5 wide and 1 high, from -0.5 to 0.5
      // around the body.
      Box(b, 0.5f, 0.5f);
      Circle(b, 0.25f, false, {0, 0.25f});
      Circle(b, 0.25f, false, {0, -0.25f});
      walkers.push_back(b);
      walkerStarts.push_back(Layout::Hero(i));
    }
    for (int i = 0; i < kEnemies; ++i) {
      b2Body* b = Body(b2_kinematicBody, Layout::Enemy(i));
      Box(b, 0.8f, 1);
      walkers.push_back(b);
      walkerStarts.push_back(Layout::Enemy(i));
    }
    // The crates are the one dynamic group. Box2D makes contacts only for pairs with at least one
    // dynamic body, so the contact count of this world comes from what the crates touch.
    for (int i = 0; i < kCrates; ++i) Box(Body(b2_dynamicBody, Layout::Crate(i)), 0.8f, 0.8f);
    for (int i = 0; i < kBullets; ++i) {
      b2Body* b = Body(b2_kinematicBody, Layout::Bullet(i));
      b->SetLinearVelocity({Layout::kBulletSpeed, 0});
      Circle(b, 0.1f, true);
      bullets.push_back(b);
    }
    for (int i = 0; i < kPickups; ++i) Circle(Body(b2_staticBody, Layout::Pickup(i)), 0.25f, true);
  }

  void Frame() {
    for (size_t i = 0; i < walkers.size(); ++i) {
      Vec2 p = Layout::Pace(walkerStarts[i], frame, static_cast<int>(i));
      walkers[i]->SetTransform({p.x, p.y}, 0);
    }
    for (b2Body* b : bullets) {
      b2Vec2 p = b->GetPosition();
      if (Layout::Wraps({p.x, p.y})) b->SetTransform({-60, p.y}, 0);
    }
    // 8 velocity and 3 position iterations. Changing them changes the solver's work and so the
    // baseline that the layer is measured against.
    world.Step(kDt, 8, 3);
    ++frame;
  }
};

template <class W>
void Warm(W& w) {
  // 120 frames are also exactly one pacing period, so the walkers are back at their starting phase
  // when measuring begins.
  for (int i = 0; i < 120; ++i) w.Frame();  // crates land, contacts settle
}

// Frames through our layer after the warm-up, with their heap allocations.
template <class W>
void StepFrames(benchmark::State& state, W& w) {
  Warm(w);
  // Read after Warm, so that building the world and growing its buffers are not counted.
  // kAvgIterations then divides the difference by the number of iterations. W has to derive from
  // CastWorld, as w.w.physics below is its physics system; BareWorld has none and runs its own
  // loop.
  long before = AllocationCount();
  for (auto _ : state) w.Frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["contacts"] = static_cast<double>(w.w.physics->contactCount());
}

void BM_StepThroughLayer(benchmark::State& state) {
  // Built inside the function because the benchmark library may call it several times while it
  // looks for an iteration count; each call then starts from a fresh, warmed world.
  LayerWorld w;
  StepFrames(state, w);
}
BENCHMARK(BM_StepThroughLayer)->Unit(benchmark::kMicrosecond);

void BM_StepBareBox2D(benchmark::State& state) {
  BareWorld w;
  Warm(w);
  for (auto _ : state) w.Frame();
  state.counters["contacts"] = static_cast<double>(w.world.GetContactCount());
}
BENCHMARK(BM_StepBareBox2D)->Unit(benchmark::kMicrosecond);

// Both worlds frame by frame, interleaved, so that both see the same machine state.
void BM_LayerOverBareRatio(benchmark::State& state) {
  LayerWorld ours;
  BareWorld bare;
  Warm(ours);
  Warm(bare);
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, bareTime{};
  for (auto _ : state) {
    // t1 ends one span and starts the other. The times are summed and divided once at the end, so
    // a single slow frame weighs by its length: 300 ms against 200 ms in total gives 1.5, meaning
    // the layer takes half as long again. The benchmark's own time covers both worlds together.
    auto t0 = Clock::now();
    ours.Frame();
    auto t1 = Clock::now();
    bare.Frame();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    bareTime += t2 - t1;
  }
  state.counters["ratio"] = std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(bareTime).count();
}
BENCHMARK(BM_LayerOverBareRatio)->Unit(benchmark::kMicrosecond);

// 1,000 probe calls a frame, spread over the walkers, the way heroes and enemies ask.
void BM_ProbesPerFrame(benchmark::State& state) {
  LayerWorld w;
  Warm(w);
  std::vector<CharacterCollision*> probes;
  for (GameObject* o : w.walkers) probes.push_back(o->GetComponent<CharacterCollision>());
  const int playerMask = 1 << w.w.Layer("Player");
  float angle = 0;
  auto frame = [&] {
    int calls = 0;
    // Each round makes 8 calls, so 1000 calls take 125 rounds. With 63 walkers that is one full
    // lap and 62 more: all get two rounds but the last enemy, which gets one. Update the 8 below
    // when adding or removing a probe. The world isn't stepped here, so every frame asks the same
    // questions.
    for (size_t i = 0; calls < 1000; i = (i + 1) % probes.size()) {
      CharacterCollision& p = *probes[i];
      bool right = (i & 1) != 0;
      // DoNotOptimize keeps the compiler from dropping calls whose results nobody uses.
      benchmark::DoNotOptimize(p.CheckGroundedVertical(false));
      benchmark::DoNotOptimize(p.CheckGroundedVertical(true));
      benchmark::DoNotOptimize(p.CheckGroundedHorizontal(right, angle));
      benchmark::DoNotOptimize(p.MathAngleGroundBelow(0.2f, right));
      benchmark::DoNotOptimize(p.CheckGrounded({0.3f, -0.5f}, {0, -1}, 0.2f));
      benchmark::DoNotOptimize(p.CheckDirectionForward(playerMask, 3.0f, right));
      benchmark::DoNotOptimize(p.CheckDirectionForward<Pushable>(1.0f, right, false));
      benchmark::DoNotOptimize(p.CheckDirectionBelow<Pushable>(false));
      calls += 8;
    }
  };
  frame();  // first use sizes the reusable buffers
  long before = AllocationCount();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProbesPerFrame)->Unit(benchmark::kMicrosecond);

// A long level: the first level's tile map a hundred times over (its ground traced into
// hundreds of pieces), with the same cast spread along it.
constexpr int kLevelRepeats = 100;
// Each row is repeated sideways, so all rows must have the same length or the copies would shift
// against each other. The legend in BigLevelWorld gives the characters their meaning; the doubled
// backslash is one character.
const char* const kLevelRows[] = {
    "                                                              ",
    "LR                                                          LR",
    "FF                                                          FF",
    "FF                                                          FF",
    "FF                                                          FF",
    "FF                                                          FF",
    "FF                                                          FF",
    "FF                                                          FF",
    "FF                                  PPP                     FF",
    "FF                                                          FF",
    "FF                          LTTTT\\                          FF",
    "FF        abTTTTR       SSSSFFFFFF\\               abTTTTTTTTFF",
    "FFTTTTTTTTFFFFFFF  LTTTTFFFFFFFFFFFTTTTTR   LTTTTTFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFF  FFFFFFFFFFFFFFFFFFFFFF   FFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFF^^FFFFFFFFFFFFFFFFFFFFFF^^^FFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFffFFFFFFFFFFFFFFFFFFFFFFfffFFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFffFFFFFFFFFFFFFFFFFFFFFFfffFFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFffFFFFFFFFFFFFFFFFFFFFFFfffFFFFFFFFFFFFFFFFFF",
};

struct BigLevelWorld : CastWorld {
  float width = 0;

  BigLevelWorld() {
    // Comes before Instantiate, which has to find the component type that the template names as
    // "TileMap".
    engine::RegisterRenderTypes(w.world.types());
    engine::Json rows = engine::Json::array();
    for (const char* row : kLevelRows) {
      std::string line;
      for (int i = 0; i < kLevelRepeats; ++i) line += row;
      rows.push_back(line);
    }
    // One character is one tile column, so the length of the first joined row is the level's
    // width. It also serves as the point where bullets wrap.
    width = static_cast<float>(rows[0].get_ref<const std::string&>().size());
    engine::Json legend = engine::Json::object();
    for (const char* solid : {"T", "L", "R", "F", "S", "P"}) legend[solid] = engine::Json::object();
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it convert to that type.
    for (auto [c, slope] : {std::pair{"/", "up"}, {"\\", "down"}, {"a", "upHalfLow"}, {"b", "upHalfHigh"}}) {
      legend[c] = {{"slope", slope}};
    }
    for (const char* water : {"^", "f"}) legend[water] = {{"solid", false}};
    engine::Json map = {{"type", "TileMap"}, {"origin", {0, -6}}, {"rows", rows}, {"legend", legend}};
    auto data = std::make_shared<const engine::Json>(
        engine::Json{{"name", "Ground"}, {"layer", "Ground"}, {"components", engine::Json::array({map})}});
    w.world.Instantiate(engine::ObjectTemplate::FromFile("big level", data));

    // The middle of the i-th of n equal slices. With a width of 300 and n = 3 the results are 50,
    // 150 and 250, so nothing starts on the level's ends.
    auto along = [&](int i, int n) { return (static_cast<float>(i) + 0.5f) * width / static_cast<float>(n); };
    for (int i = 0; i < kHeroes; ++i) Walker("Hero", {along(i, kHeroes), 0.5f}, w.Layer("Player"), true);
    for (int i = 0; i < kEnemies; ++i) Walker("Enemy", {along(i, kEnemies), 0.5f}, w.Layer("Enemy"), false);
    for (int i = 0; i < kBullets; ++i) Bullet({along(i, kBullets), 0.4f + 0.1f * static_cast<float>(i % 5)});
    for (int i = 0; i < kPickups; ++i) Coin({along(i, kPickups) + 0.3f, 1.2f});
  }
  void Frame() { Step(0, width); }
};

void BM_StepBigLevel(benchmark::State& state) {
  BigLevelWorld w;
  StepFrames(state, w);
  state.counters["bodies"] = static_cast<double>(w.w.physics->box2d().GetBodyCount());
  std::vector<engine::Collider2D*> pieces;
  if (GameObject* ground = w.w.world.FindObject("Ground")) {
    // The ground's colliders sit on an object that the tile map holds, not on "Ground" itself. If
    // either object is absent, the counter reports 0.
    if (GameObject* c = ground->GetComponent<engine::TileMap>()->colliderObject()) c->GetComponents(pieces);
  }
  state.counters["groundPieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_StepBigLevel)->Unit(benchmark::kMicrosecond);

// A step's contact keys as the contact tracker sorts them, each with its slot: pairs of
// collider serials out of a level's couple of thousand, in the order Box2D lists them (none),
// a solid and a trigger contact of one pair side by side now and then. The tracker's plain
// sort against the stable radix sort a byte at a time that it replaced, sizes 1 to 4096.
using KeySlot = std::pair<uint64_t, uint32_t>;

std::vector<KeySlot> StepKeys(size_t n) {
  std::vector<KeySlot> keys;
  // The seed depends on n alone, so the plain and radix runs of one size sort identical keys, run
  // after run. The xorshift below needs a nonzero state, as it would stay at zero for ever.
  uint64_t state = 0x9E3779B97F4A7C15ull ^ n;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (size_t i = 0; i < n; ++i) {
    uint32_t a = static_cast<uint32_t>(next() % 2000) + 1, b = static_cast<uint32_t>(next() % 2000) + 1;
    // The smaller serial goes into the high half, so a pair has one key whichever collider comes
    // first: 5 and 3, like 3 and 5, give 3 in the upper 32 bits and 5 in the lower.
    uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    // About one key in eight repeats the one before it. The i > 0 test comes first because back()
    // on an empty vector is undefined.
    if (i > 0 && next() % 8 == 0) key = keys.back().first;
    keys.push_back({key, static_cast<uint32_t>(i)});
  }
  return keys;
}

// Sorts by key alone, lowest byte first, and leaves the result in order; scratch is working space
// with unspecified contents afterwards. Slots are not compared, so entries with equal keys keep
// their incoming order.
void RadixSort(std::vector<KeySlot>& order, std::vector<KeySlot>& scratch) {
  uint64_t any = 0, all = ~uint64_t{0};
  for (const KeySlot& e : order) {
    any |= e.first;
    all &= e.first;
  }
  // A bit is set here if it is 1 in some key and 0 in another. A byte with no such bit would leave
  // the order unchanged, so its pass is skipped. Serials up to 2000 fit in 11 bits, so at most
  // four of the eight passes run for the keys of StepKeys.
  const uint64_t differing = any ^ all;
  for (int shift = 0; shift < 64; shift += 8) {
    if (((differing >> shift) & 0xFFu) == 0) continue;
    std::array<uint32_t, 256> start{};
    for (const KeySlot& e : order) ++start[(e.first >> shift) & 0xFFu];
    uint32_t sum = 0;
    // Turns counts into start positions: n takes the sum so far, and its old count is added to the
    // sum. Counts of 2, 0, 3 become starts of 0, 2, 2.
    for (uint32_t& n : start) sum += std::exchange(n, sum);
    scratch.resize(order.size());
    // Reading front to back and raising the start after each write keeps entries with equal bytes
    // in order. Without that, a later pass would undo the earlier ones.
    for (const KeySlot& e : order) scratch[start[(e.first >> shift) & 0xFFu]++] = e;
    std::swap(order, scratch);
  }
}

template <bool kRadix>
void BM_ContactKeySort(benchmark::State& state) {
  const std::vector<KeySlot> keys = StepKeys(static_cast<size_t>(state.range(0)));
  std::vector<KeySlot> order, scratch, sorted(keys);
  std::sort(sorted.begin(), sorted.end());
  // Reserved up front so that the timed loop doesn't have to allocate.
  order.reserve(keys.size());
  scratch.reserve(keys.size());
  for (auto _ : state) {
    // Every iteration needs unsorted input again. The copy is timed too, equally for both sorts.
    order.assign(keys.begin(), keys.end());
    if (kRadix) RadixSort(order, scratch);
    else std::sort(order.begin(), order.end());
    benchmark::DoNotOptimize(order.data());
  }
  // std::sort compares key, then slot, while the radix sort ignores slots. They still agree,
  // because StepKeys hands out slots in rising order and the radix sort is stable.
  if (order != sorted) state.SkipWithError("the two sorts disagree");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContactKeySort<false>)->Name("BM_ContactKeySort/plain")->RangeMultiplier(2)->Range(1, 4096);
BENCHMARK(BM_ContactKeySort<true>)->Name("BM_ContactKeySort/radix")->RangeMultiplier(2)->Range(1, 4096);

}  // namespace
