// Platforms and boxes on tiny levels: a moving platform started by its checkpoint, riders
// carried without sliding, the platform that runs only under a hero, crumbling and re-forming
// on time, crates that only a hero breaks, a row of boxes pushed into a wall, and spinners.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/check_point_activited.h"
#include "core/game_manager.h"
#include "heroes/character_collision.h"
#include "heroes/character_hero_green.h"
#include "level/box_break.h"
#include "level/box_move_push.h"
#include "level/object_move_path.h"
#include "level/platform_flash.h"
#include "level/platform_move.h"
#include "level/platform_move_collision.h"
#include "level/rotate_object.h"
#include "platform/core/codec.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/capsule_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "stand_in_hero.h"

namespace hero_test {
namespace {

using Action = ObjectMovePath::ActionMove;
using Point = ObjectMovePath::PointMove;
using Stype = ObjectMovePath::StypeMove;
using Status = Enum::GameStatus;

// Shared fixture for the sections below. Gravity is on from construction, so bodies fall and
// settle unless a test turns it off, and the builders place every platform, crate and wall from
// its centre.
class PlatformTest : public StandInHeroTest {
 protected:
  PlatformTest() { SetGravity({0, -9.8f}); }

  // A 2 x 0.5 kinematic platform on the "Ground" layer centred at `at`, flying to `to`
  // (relative) at `speed`, with component T driving it.
  template <class T>
  T& Platform(engine::Vec2 at, engine::Vec2 to, float speed = 2, Stype stype = Stype::Once) {
    // The object stays inactive until its body, collider, path and driver are all configured, so
    // the whole set enters the world at once with its final values. The driver T goes on after the
    // path it moves.
    engine::GameObject& o = Object("Platform", at);
    o.SetLayer(Layer("Ground"));
    o.SetActive(false);
    o.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    o.AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.5f});
    auto* path = o.AddComponent<ObjectMovePath>();
    path->SetStypeMove(stype);
    // Point 0 is the platform's own place with no pause. The path still spends three steps before
    // it travels: one ends point 0's pause, one arrives at point 0 and one ends the pause toward
    // `to`. Distances expected below have to allow for those steps.
    path->listPointMoveEditor() = {Point({0, 0}, Action::Fly, speed, 0), Point(to, Action::Fly, speed, 0)};
    T* platform = o.AddComponent<T>();
    o.SetActive(true);
    return *platform;
  }
  // A dynamic 0.5 box on "Box" (no game component).
  engine::GameObject& Crate(engine::Vec2 at) {
    // The crate is dynamic with frozen rotation, so it can fall and be carried but never tips. Its
    // half height is 0.25, which puts its centre at 0.5 when it rests on a platform centred at y =
    // 0.
    engine::GameObject& o = Object("Crate", at);
    o.SetLayer(Layer("Box"));
    o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    o.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return o;
  }
  // A wall standing on the floor at y = 0, three high.
  engine::GameObject& Wall(float x0, float x1) {
    engine::GameObject& g = Object("Wall", {(x0 + x1) * 0.5f, 1.5f});
    g.SetLayer(Layer("Ground"));
    g.AddComponent<engine::BoxCollider2D>()->SetSize({x1 - x0, 3});
    return g;
  }
  static engine::Vec2 At(const engine::Component& c) { return c.transform().position(); }
  static engine::Vec2 At(const engine::GameObject& o) { return o.transform().position(); }
};

// ---- started by a checkpoint -------------------------------------------------------------

struct StartCase {
  const char* name;
  // The game status at the moment of crossing only. The test returns to Playing afterwards in each
  // case.
  Status status;
  const char* layer;  // of what crosses the checkpoint; null: nothing does
  bool moves;
};

class PlatformStartTest : public PlatformTest, public ::testing::WithParamInterface<StartCase> {};

// The checkpoint holds a handle to the platform and is triggered by calling TouchZone directly, so
// no physics overlap is involved. The crosser is a bare object with nothing but a layer, which
// makes the layer and the game status the only things that differ between cases.
TEST_P(PlatformStartTest, MovesOnceItsCheckpointIsCrossedInPlay) {
  const StartCase& c = GetParam();
  // The target is 4 away, further than 1 s at speed 2 can reach, so the platform is still under
  // way when it is measured.
  auto& platform = Platform<PlatformMove>({0, 0}, {4, 0});
  engine::GameObject& zone = Object("CheckPoint", {-5, 0});
  auto* checkpoint = zone.AddComponent<CheckPointActivited>();
  checkpoint->listObjectActivited().push_back(platform.gameObject().handle());
  Frames(1);
  Run(0.5f);
  EXPECT_EQ(At(platform).x, 0.0f) << "dormant until its checkpoint";
  GameManager::ChangeStatusGame(c.status);
  if (c.layer) {
    engine::GameObject& crosser = Object("Crosser", {-5, 0});
    crosser.SetLayer(Layer(c.layer));
    checkpoint->TouchZone(crosser);
  }
  // Play resumes before the measurement, so the DuringPause case proves that a crossing made in a
  // pause is lost rather than kept for later. Without this line that platform would stand still
  // merely because the game was paused.
  GameManager::ChangeStatusGame(Status::Playing);
  Run(1);
  EXPECT_EQ(platform.isMove(), c.moves);
  if (c.moves) {
    // Speed 2 covers 1/30 a step. Of the 60 steps in a second, 3 go to the first legs, and the
    // other 57 give 57/30 = 1.9.
    EXPECT_NEAR(At(platform).x, 1.9f, 0.02f);  // 1 s at 2 a second, less three steps of the first legs
  } else {
    EXPECT_EQ(At(platform).x, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformStartTest,
                         ::testing::Values(StartCase{"Hero", Status::Playing, "Player", true},
                                           StartCase{"ShieldedHero", Status::Playing, "Ignore Player", true},
                                           StartCase{"NotAHero", Status::Playing, "Box", false},
                                           StartCase{"DuringPause", Status::Pause, "Player", false},
                                           StartCase{"NobodyCrosses", Status::Playing, nullptr, false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, MovingPlatformHoldsStillOutsidePlayAndStopsOnItsPathsEnd) {
  auto& platform = Platform<PlatformMove>({0, 0}, {1, 0}, 2);
  auto* path = platform.GetComponent<ObjectMovePath>();
  // The callback keeps a handle rather than a reference and looks it up on each call, so an event
  // raised after the platform is gone does nothing.
  engine::Handle<PlatformMove> h = platform.handle<PlatformMove>();
  // A once-path raises its end event again on every later Movement call. Stopping the platform
  // here ends those calls, and isMove turns false as a result.
  path->eventEndMovePath().Add([h] {
    if (PlatformMove* p = h.get()) p->StopMove();
  });
  Frames(1);
  // The platform is activated before the pause, so during the next half second only the game
  // status can be holding it back.
  platform.ActiObject();
  GameManager::ChangeStatusGame(Status::Pause);
  Run(0.5f);
  EXPECT_EQ(At(platform).x, 0.0f);
  GameManager::ChangeStatusGame(Status::Playing);
  Run(1);
  EXPECT_FALSE(platform.isMove());
  // One unit at 1/30 a step takes 30 steps plus the 3 of the first legs, well within the 60 that
  // run. The comparison is exact because the last step lands on the target itself instead of
  // passing it.
  EXPECT_EQ(At(platform).x, 1.0f);
  platform.ResetObject();
  EXPECT_EQ(At(platform).x, 0.0f);
}

// ---- carrying ----------------------------------------------------------------------------

struct CarryCase {
  const char* name;
  // The two kinds start differently: PlatformMove needs ActiObject, while PlatformMoveCollision
  // starts when the hero lands on it. The test therefore holds them through their common Component
  // base and casts back only for the first kind.
  bool collisionPlatform;  // PlatformMoveCollision, else PlatformMove
  engine::Vec2 to;
};

class CarryTest : public PlatformTest, public ::testing::WithParamInterface<CarryCase> {};

// The rider keeps its place on the platform all the way: no sliding, no bouncing.
TEST_P(CarryTest, HeroRidesWithoutSlidingOrBouncing) {
  const CarryCase& c = GetParam();
  engine::Component* platform = nullptr;
  if (c.collisionPlatform) {
    platform = &Platform<PlatformMoveCollision>({0, 0}, c.to, 1.5f);
  } else {
    auto& p = Platform<PlatformMove>({0, 0}, c.to, 1.5f);
    p.ActiObject();
    platform = &p;
  }
  // The resting height is 0.75 above the platform's centre, 0.25 for the platform's half thickness
  // and 0.5 for the hero's half height. Starting at 0.76 leaves a drop of 0.01, so the landing
  // hardly disturbs the ride.
  engine::GameObject& hero = Hero({0.3f, 0.76f});
  Frames(1);
  if (!c.collisionPlatform) static_cast<PlatformMove*>(platform)->ActiObject();
  Run(0.3f);  // lands and settles
  // The offset is taken after the landing, and every later frame is compared with it. Taking it
  // earlier would count the drop itself as sliding.
  const engine::Vec2 offset = At(hero) - At(*platform);
  EXPECT_NEAR(offset.y, 0.75f, 0.02f);
  float worst = 0;
  // 150 frames are 2.5 s, and the longest path takes 3 / 1.5 = 2 s, so the window covers the ride,
  // the halt at its end and some time at rest. Keeping the largest deviation catches a slip that
  // later corrects itself.
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    worst = std::fmax(worst, (At(hero) - At(*platform) - offset).Magnitude());
  }
  EXPECT_LT(worst, 0.01f);
  // A platform that never moved would pass the sliding check trivially, so the distance travelled
  // is checked too.
  EXPECT_GT((At(*platform) - engine::Vec2{0, 0}).Magnitude(), 1.5f) << "the platform went its way";
}

INSTANTIATE_TEST_SUITE_P(Platforms, CarryTest,
                         ::testing::Values(CarryCase{"MoveRight", false, {3, 0}}, CarryCase{"MoveLeft", false, {-3, 0}},
                                           CarryCase{"MoveUp", false, {0, 3}}, CarryCase{"MoveDown", false, {0, -3}},
                                           CarryCase{"MoveDiagonal", false, {2, -2}},
                                           CarryCase{"UnderHeroRight", true, {3, 0}},
                                           CarryCase{"UnderHeroUp", true, {0, 3}},
                                           CarryCase{"UnderHeroDown", true, {0, -3}}),
                         [](const ::testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, PlatformUnderHeroIgnoresABoxAloneAndCarriesItOnceAHeroLands) {
  auto& platform = Platform<PlatformMoveCollision>({0, 0}, {4, 0}, 1.5f);
  engine::GameObject& crate = Crate({-0.5f, 0.51f});
  Run(0.5f);
  // Boarding and starting are separate. The box enters the list of riders, yet the platform waits
  // for a hero.
  EXPECT_FALSE(platform.isMove());
  EXPECT_EQ(At(platform).x, 0.0f);
  ASSERT_EQ(platform.listObjCollision().size(), 1u) << "the box boards all the same";
  // The hero falls from 1.5 to its resting height of 0.75, which takes about 0.39 s. The half
  // second that follows therefore includes the landing and the start.
  engine::GameObject& hero = Hero({0.5f, 1.5f});
  Run(0.5f);
  EXPECT_TRUE(platform.isMove());
  EXPECT_EQ(platform.listObjCollision().size(), 2u);
  // Both offsets are taken while the platform is already moving, so the next second tests steady
  // carrying and leaves out the jolt of the landing.
  const float crateOffset = At(crate).x - At(platform).x;
  const float heroOffset = At(hero).x - At(platform).x;
  Run(1);
  EXPECT_GT(At(platform).x, 1.2f);
  EXPECT_NEAR(At(crate).x - At(platform).x, crateOffset, 0.01f);
  EXPECT_NEAR(At(hero).x - At(platform).x, heroOffset, 0.01f);
  // The hero steps off: the platform stops where it is and goes on at the next landing.
  hero.transform().SetPosition({At(platform).x, 4});
  // Clearing the velocity removes what the hero gained from the ride, so it drops straight back
  // onto the platform, which stays where it stopped.
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  // These two frames let the lost contact take effect before the platform is expected to have
  // stopped. The crate is still aboard, so a box alone does not keep it going either.
  Frames(2);
  EXPECT_FALSE(platform.isMove());
  const float stoppedAt = At(platform).x;
  // The fall from y = 4 to 0.75 takes about 0.81 s, so the hero is still in the air during this
  // 0.2 s. The full second after it is long enough for the landing and the restart.
  Run(0.2f);
  EXPECT_EQ(At(platform).x, stoppedAt);
  Run(1);  // falls back onto it
  EXPECT_TRUE(platform.isMove());
  EXPECT_GT(At(platform).x, stoppedAt);
}

TEST_F(PlatformTest, PlatformUnderHeroIsNotStartedFromTheSide) {
  auto& platform = Platform<PlatformMoveCollision>({0, 0}, {4, 0}, 1.5f);
  Ground(-10, -1.3f, -0.25f);  // a floor beside it, lower than its middle
  engine::GameObject& hero = Hero({-1.31f, 0.26f});  // its side against the platform's lower half
  // The hero is driven into the platform's edge, so there is a real contact to judge. The empty
  // list below shows that a side contact does not even board the hero, let alone start the
  // platform.
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
  Run(0.5f);
  EXPECT_FALSE(platform.isMove());
  EXPECT_TRUE(platform.listObjCollision().empty());
  EXPECT_EQ(At(platform).x, 0.0f);
}

// ---- crumbling ---------------------------------------------------------------------------

struct CrumbleCase {
  const char* name;
  float wait;
  // Counted at 1/60 s a step: 29 steps sum to 0.483 and 30 to 0.5, so a wait of 0.49 ends on step
  // 30. In the same way 1.99 ends on step 120. A wait of 0 still needs one step, since 0 does not
  // exceed 0. The waits sit between whole steps so that rounding in the sum cannot shift the
  // result.
  int reformStep;  // the step after breaking on which it is whole again
};

// Serves both the parameterised test and the plain ones. The plain ones pass their own wait to
// Crumbling and must not call GetParam, which has no value there.
class CrumbleTest : public PlatformTest, public ::testing::WithParamInterface<CrumbleCase> {
 protected:
  PlatformFlash& Crumbling(float wait) {
    engine::GameObject& o = Object("Crumbling", {0, 0});
    o.SetLayer(Layer("Ground"));
    o.AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.5f});
    o.AddComponent<engine::SpriteRenderer>();
    auto* flash = o.AddComponent<PlatformFlash>();
    flash->SetTimeWaitFlash(wait);
    return *flash;
  }
  // Whole means that the collider is enabled, so it tells whether the platform can be stood on,
  // whatever its sprite shows.
  static bool Whole(const PlatformFlash& f) { return f.GetComponent<engine::BoxCollider2D>()->enabled(); }
};

TEST_P(CrumbleTest, BreaksWhenTheHeroLeavesAndReformsOnTime) {
  PlatformFlash& flash = Crumbling(GetParam().wait);
  engine::GameObject& hero = Hero({0, 0.76f});
  // Two seconds is longer than the longest wait in the table, so a timer that started at the
  // landing would show up here.
  Run(2);
  EXPECT_TRUE(Whole(flash)) << "standing on it does not break it";
  EXPECT_NEAR(At(hero).y, 0.75f, 0.02f);
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 6});  // jumps off
  int broke = -1;
  // The loop finds the frame on which the departure is noticed. The limit of 30 turns a platform
  // that never breaks into a failed assertion instead of an endless loop.
  for (int i = 0; i < 30 && broke < 0; ++i) {
    Frames(1);
    if (!Whole(flash)) broke = i;
  }
  ASSERT_GE(broke, 0);
  EXPECT_TRUE(flash.isEffect());
  int steps = 0;
  // Counting starts with the frame after the break, which is what reformStep is measured from. The
  // limit is 10 s.
  while (!Whole(flash) && steps < 600) {
    Frames(1);
    ++steps;
  }
  EXPECT_EQ(steps, GetParam().reformStep);
  EXPECT_FALSE(flash.isEffect());
}

// Waits end on the first step whose sum strictly exceeds them.
INSTANTIATE_TEST_SUITE_P(Platforms, CrumbleTest,
                         ::testing::Values(CrumbleCase{"Instant", 0, 1}, CrumbleCase{"HalfSecond", 0.49f, 30},
                                           CrumbleCase{"TwoSeconds", 1.99f, 120}),
                         [](const ::testing::TestParamInfo<CrumbleCase>& info) { return std::string(info.param.name); });

TEST_F(CrumbleTest, OnlyALivingHeroLeavingFromAboveBreaksIt) {
  // With a wait of 1 s, a platform that broke would still be broken at the checks 0.1 s and 0.3 s
  // after each departure, so a break cannot go unseen by re-forming in time.
  PlatformFlash& flash = Crumbling(1);
  engine::GameObject& crate = Crate({0.5f, 0.51f});
  Run(0.5f);
  crate.transform().SetPosition({0.5f, 3});
  Run(0.1f);
  EXPECT_TRUE(Whole(flash)) << "a box leaving";
  engine::GameObject& hero = Hero({0, 0.76f});
  Run(0.5f);
  // The layer changes while the hero is already standing there, so it is the layer at departure
  // that counts here.
  hero.SetLayer(Layer("Ignore Player"));  // shielded
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 6});
  Run(0.3f);
  EXPECT_TRUE(Whole(flash)) << "a shielded hero leaving";
}

TEST_F(CrumbleTest, HeroLeavingFromBelowLeavesItWhole) {
  PlatformFlash& flash = Crumbling(1);
  // Without gravity the hero moves only by the velocities set here. It closes the gap of 0.25
  // below the platform in about 0.08 s, then backs away for 0.5 s, less than the 1 s wait, so a
  // break would still show at the end.
  SetGravity({0, 0});
  engine::GameObject& hero = Hero({0, -1});
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 3});  // bumps it from below
  Run(0.3f);
  hero.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -3});
  Run(0.5f);
  EXPECT_TRUE(Whole(flash));
}

// ---- crates ------------------------------------------------------------------------------

TEST_F(PlatformTest, CrateBreaksOnlyForAHeroAndComesBackOnReset) {
  engine::GameObject& o = Object("Crate", {3, 0.5f});
  o.AddComponent<engine::BoxCollider2D>();
  auto* crate = o.AddComponent<BoxBreak>();
  Frames(1);
  engine::GameObject& box = Crate({0, 5});
  // The box pushes ten times as hard as the hero does below and still breaks nothing: who pushes
  // decides, not how hard. The calls are made directly, so neither pusher has to be near the
  // crate.
  crate->ForceHorizontal(&box, 10);
  EXPECT_TRUE(o.GetComponent<engine::BoxCollider2D>()->enabled());
  engine::GameObject& hero = Hero({0, 5});
  crate->ForceHorizontal(&hero, 1);
  EXPECT_FALSE(o.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(Fired("_eventBreak"), 1);
  crate->HideObject();  // the end of its breaking clip
  EXPECT_FALSE(o.activeSelf());
  // The crate is moved while hidden so that the reset has to restore its position as well as its
  // active state and collider.
  o.transform().SetPosition({9, 9});
  crate->ResetObject();
  EXPECT_TRUE(o.activeSelf());
  EXPECT_TRUE(o.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(At(o), (engine::Vec2{3, 0.5f}));
}

// ---- pushing -----------------------------------------------------------------------------

class PushTest : public PlatformTest {
 protected:
  // A pushable 1 x 1 box standing on the floor at x, its probes seeing ground and boxes.
  BoxMovePush& Pushable(float x) {
    engine::GameObject& o = Object("Box", {x, 0.5f});
    o.SetLayer(Layer("Box"));
    o.SetActive(false);
    o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<CharacterCollision>();
    auto* box = o.AddComponent<BoxMovePush>();
    o.SetActive(true);
    // Boxes are recorded in order of creation, so front() is the one that gets pushed and back()
    // the one nearest the wall. The pointers do not own the boxes.
    boxes.push_back(box);
    return *box;
  }
  std::vector<BoxMovePush*> boxes;
};

struct RowCase {
  const char* name;
  std::vector<float> xs;  // box centres, the pushed one first
  // The sign gives the direction. The centres in xs run the same way, which is why ThreeLeft lists
  // them in falling order.
  float push;             // per frame
  float wall;             // the wall's face
};

class PushRowTest : public PushTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PushRowTest, RowMovesAsOneAndStopsAtTheWall) {
  const RowCase& c = GetParam();
  Ground(-20, 20, 0);
  const bool right = c.push > 0;
  if (right) {
    Wall(c.wall, c.wall + 2);
  } else {
    // For a push to the left the box meets the wall's right side, so the wall extends away from
    // its face in the other direction.
    Wall(c.wall - 2, c.wall);
  }
  for (float x : c.xs) Pushable(x);
  Run(0.3f);
  // 240 frames at 0.05 ask for 12 units, while no far box has more than 2.5 to go. Most of the
  // loop therefore presses the row against the wall, where overlaps would build up if the push
  // were not stopped.
  for (int i = 0; i < 240; ++i) {
    boxes.front()->MovementForward(nullptr, {c.push, 0.3f});  // only x counts
    Frames(1);
  }
  // The far box against the wall, each box against the next, none overlapping.
  const float far = At(*boxes.back()).x;
  // A box is 1 wide, so its centre stops 0.5 short of the face: at 2.5 for a wall at 3, or at -4.5
  // for one at -5.
  EXPECT_NEAR(far, right ? c.wall - 0.5f : c.wall + 0.5f, 0.06f);
  for (size_t i = 0; i + 1 < boxes.size(); ++i) {
    // The distance between centres less one box width is the free space between neighbours. A
    // negative value is overlap, of which 0.02 is tolerated.
    float gap = std::fabs(At(*boxes[i + 1]).x - At(*boxes[i]).x) - 1;
    EXPECT_GE(gap, -0.02f) << "box " << i;
    EXPECT_LT(gap, 0.12f) << "box " << i;
  }
  for (BoxMovePush* b : boxes) EXPECT_NEAR(At(*b).y, 0.5f, 0.02f);
  // Pushing on changes nothing.
  std::vector<float> before;
  for (BoxMovePush* b : boxes) before.push_back(At(*b).x);
  for (int i = 0; i < 30; ++i) {
    boxes.front()->MovementForward(nullptr, {c.push, 0});
    Frames(1);
  }
  // 30 more pushes of 0.05 would shift the row by 1.5 if anything gave way.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_NEAR(At(*boxes[i]).x, before[i], 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PushRowTest,
                         ::testing::Values(RowCase{"One", {0}, 0.05f, 3}, RowCase{"TwoTouching", {0, 1}, 0.05f, 4},
                                           RowCase{"ThreeWithGaps", {0, 1.1f, 2.15f}, 0.05f, 5},
                                           RowCase{"ThreeLeft", {0, -1, -2}, -0.04f, -5}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(PushTest, BoxAgainstAWallStillPassesThePushOn) {
  Ground(-20, 20, 0);
  BoxMovePush& near = Pushable(0);
  Run(0.3f);
  near.MovementForward(nullptr, {0, 0});
  // The comparison is exact: a zero push must not nudge the box at all.
  EXPECT_EQ(At(near).x, 0.0f) << "a push of 0 moves nothing";
  near.MovementForward(nullptr, {0.05f, 0});
  // No frame runs between the push and this check, so MovementForward shifts the box within the
  // call itself and by the full amount asked.
  EXPECT_NEAR(At(near).x, 0.05f, 1e-5f);
}

// ---- the green hero ----------------------------------------------------------------------

class GreenTest : public PushTest {
 protected:
  CharacterHeroGreen& Green(engine::Vec2 at) {
    engine::GameObject& o = Object("HeroGreen", at);
    o.SetTag("Hero Green");
    o.SetLayer(Layer("Player"));
    o.SetActive(false);
    o.AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    o.AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 1});
    o.AddComponent<CharacterCollision>();
    o.AddComponent<engine::SpriteRenderer>();
    auto* hero = o.AddComponent<CharacterHeroGreen>();
    o.SetActive(true);
    return *hero;
  }
  // Move is called anew before each frame, as held input would do, so the hero is driven for
  // exactly `frames` frames.
  void Walk(CharacterHeroGreen& hero, float axis, int frames) {
    for (int i = 0; i < frames; ++i) {
      hero.Move(axis);
      Frames(1);
    }
  }
};

TEST_F(GreenTest, GreenPushesARowOfBoxesUntilTheWallStopsThemAll) {
  Ground(-20, 20, 0);
  Wall(5, 7);
  Pushable(1.5f);
  Pushable(2.6f);
  auto& green = Green({0, 0.52f});
  Run(0.3f);
  Walk(green, 1, 180);
  EXPECT_NEAR(At(*boxes[1]).x, 4.5f, 0.06f);
  // The far box stops at 4.5, half a width from the wall at 5, which leaves the near one at 3.5 at
  // most. Passing 3.3 shows that it was pushed up close behind.
  EXPECT_GT(At(*boxes[0]).x, 3.3f);
  // Half the hero's width and half the box's add up to 0.3 + 0.5 = 0.8. The bound of 0.75 allows
  // for a slight overlap in the contact.
  EXPECT_LT(At(green).x, At(*boxes[0]).x - 0.75f) << "the hero stays behind its box";
}

TEST_F(GreenTest, GreenWalkingIntoACrateBreaksItAndWalksThrough) {
  Ground(-20, 20, 0);
  engine::GameObject& o = Object("Crate", {2, 0.5f});
  o.SetLayer(Layer("Box"));
  o.AddComponent<engine::BoxCollider2D>();
  o.AddComponent<BoxBreak>();
  auto& green = Green({0, 0.52f});
  Run(0.3f);
  Walk(green, 1, 90);
  // The hero keeps walking after the break, and the count of one shows that the crate does not
  // break a second time.
  EXPECT_EQ(Fired("_eventBreak"), 1);
  // The crate covers x from 1.5 to 2.5, so a hero beyond 2.5 has walked through where it stood.
  EXPECT_GT(At(green).x, 2.5f);
}

// ---- spinners ----------------------------------------------------------------------------

struct SpinCase {
  float speed;
  float degreesPerSecond;
};

class SpinTest : public PlatformTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, SpinsCounterClockwiseAtTheSquareOfItsSpeedInAnyStatus) {
  engine::GameObject& o = Object("Spinner", {0, 0});
  o.AddComponent<RotateObject>()->SetSpeedRotaion(GetParam().speed);
  GameManager::ChangeStatusGame(Status::Pause);  // not gated on play
  Frames(30);
  // 30 frames are half a second, so a speed of 10 turns 10 * 10 * 0.5 = 50 degrees. A speed of -10
  // gives the same positive angle because squaring drops the sign. The expected angles stay well
  // below half a turn, so a wrapped difference cannot hide a wrong direction.
  EXPECT_NEAR(engine::DeltaAngle(0, o.transform().rotation()), GetParam().degreesPerSecond * 0.5f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Spinners, SpinTest,
                         ::testing::Values(SpinCase{10, 100}, SpinCase{-10, 100}, SpinCase{3, 9}, SpinCase{0, 0}));

TEST_F(PlatformTest, SpinnerStopsAtTimeScaleZero) {
  engine::GameObject& o = Object("Spinner", {0, 0});
  o.AddComponent<RotateObject>();
  // The frames still run, but no scaled time passes in them, so the rotation must stay at exactly
  // 0.
  world->time().timeScale = 0;
  Frames(30);
  EXPECT_EQ(o.transform().rotation(), 0.0f);
}

}  // namespace
}  // namespace hero_test
