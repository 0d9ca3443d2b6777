#pragma once
// Contacts between colliders, step by step. Box2D gives the solid contacts; trigger overlaps
// are found here, because Box2D makes no contact at all between two bodies that are not
// dynamic (a kinematic bullet in a kinematic enemy's trigger): only colliders that moved or
// changed look for partners, among each other sorted along x and among the still colliders
// filed by stretches of x (levels run along x) around their boxes, then shape against shape;
// colliders that stay put cost nothing, however many there are. Each step's contacts are
// compared with the last step's to report enter, stay and exit after the world step, so that
// the game's callbacks may create, move and remove bodies.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"

class b2World;
class b2Fixture;
class b2Body;

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;
class GameObject;
class Project;

class ContactTracker final {
 public:
  ContactTracker();
  ~ContactTracker();

  // After a world step: this step's contacts against the last step's. `bodies` are the
  // Rigidbody2Ds in the world: the colliders of those awake and not static have moved.
  void Update(b2World& world, const Project& project, std::span<Rigidbody2D* const> bodies);
  // `c`, or every collider on `body`, moved or changed before the next step.
  void Touch(Collider2D& c);
  void Touch(b2Body& body);
  // Calls enter, stay and exit on the components of both objects of every changed contact.
  void Dispatch();
  // `c` leaves the world: its contacts end now, with exit calls unless `notify` is false.
  void EndContacts(Collider2D& c, bool notify);
  // `c` has lost its shapes: it meets nothing until it has them again.
  void Unlist(Collider2D& c) { Unfile(c); }
  // `c` is going away: no pending call may name it.
  void Forget(const Collider2D& c);
  // While scenes unload nobody hears about the contacts they take with them.
  void SetSilent(bool silent) { silent_ = silent; }
  // The number of the next step; colliders and bodies stamp it when they move or change.
  uint32_t step() const { return step_; }

  bool Touching(const Collider2D& a, const Collider2D& b) const;
  bool TouchingLayers(const Collider2D& c, uint32_t layerMask) const;
  size_t size() const { return contacts_.size(); }
  // Colliders the last trigger pass looked at: those that moved and those they met.
  size_t triggerVisits() const { return triggerVisits_; }

 private:
  struct Pair {
    uint64_t key = 0;
    Collider2D* a = nullptr;  // the older collider
    Collider2D* b = nullptr;
    bool trigger = false;
    bool enteredA = false;  // each side hears of the end only if it heard of the start
    bool enteredB = false;
    int pointCount = 0;
    Vec2 normal{};  // from a towards b
    std::array<Vec2, Collision2D::kMaxContacts> points{};
    std::array<float, Collision2D::kMaxContacts> separations{};
  };
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Event {
    Phase phase = Phase::Enter;
    bool trigger = false;
    uint32_t index = 0;  // of the pair in contacts_, while no contact has ended since
    uint64_t key = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
  };

  static uint64_t Key(const Collider2D& a, const Collider2D& b);
  static Pair MakePair(Collider2D& x, Collider2D& y, bool trigger);
  void GatherSolid(b2World& world);
  void GatherTriggers(const Project& project, std::span<Rigidbody2D* const> bodies);
  void CollectMoved(std::span<Rigidbody2D* const> bodies);
  void MarkMoved(Collider2D& c);
  bool MovedNow(const Collider2D& c) const;
  // The still colliders over one stretch of x (or over too many), triggers apart: a moved
  // solid collider has no business with still solid ones.
  struct StillList {
    std::vector<Collider2D*> triggers, solids;
    std::vector<Collider2D*>& of(bool trigger) { return trigger ? triggers : solids; }
  };
  void MeetStill(const Project& project, Collider2D& self, StillList& still);
  void MeetStill(const Project& project, Collider2D& self, std::vector<Collider2D*>& still);
  void Meet(const Project& project, Collider2D& a, Collider2D& b);
  // Still colliders filed by the stretches of x their boxes cover.
  void File(Collider2D& c);
  void Unfile(Collider2D& c);
  StillList& Stretch(int32_t index);
  static bool ShapesOverlap(const Collider2D& a, const Collider2D& b);
  void SortKeys();
  void SortAndMerge();
  void Diff();
  Pair* Find(uint64_t key);
  const Pair* Find(uint64_t key) const;
  Pair* Live(const Event& e, uint32_t endingsAtStart);

  void DeliverExit(const Pair& pair);
  void DeliverSide(Phase phase, const Pair& pair, bool sideA);
  // One side's call of a contact, as its components hear it.
  struct Hearing {
    Hearing(Phase p, uint8_t c, const Pair& pr, bool a, Collider2D& o) : phase(p), call(c), pair(pr), sideA(a), other(o) {}
    Phase phase;
    uint8_t call;  // the contact_call bit
    const Pair& pair;
    bool sideA;
    Collider2D& other;
    std::optional<Collision2D> collision;  // made for the first component that hears it
  };
  static uint8_t CallBit(Phase phase, bool trigger);
  void DeliverToObject(GameObject& object, Hearing& hearing);
  void Call(Component& c, Hearing& hearing) const;
  void MakeCollision(const Pair& pair, bool sideA, Collision2D& col) const;

  std::vector<Pair> contacts_;  // sorted by key
  std::vector<Pair> current_;
  std::vector<Pair> merged_;
  std::vector<std::pair<uint64_t, uint32_t>> order_;  // key, slot in current_
  std::vector<Collider2D*> touched_;    // moved or changed by code since the last step
  std::vector<Collider2D*> moved_;      // this step's, with shapes
  std::vector<Collider2D*> lastMoved_;  // the last step's
  std::unordered_map<int32_t, StillList> still_;  // by stretch of x
  StillList wide_;                                // still ones over too many stretches
  uint32_t query_ = 0;  // numbers the looks around a moved collider
  size_t triggerVisits_ = 0;
  std::vector<Event> events_;
  std::deque<std::vector<Pair>> ended_;  // one list per nesting level of EndContacts
  size_t endDepth_ = 0;
  bool silent_ = false;
  uint32_t step_ = 1;
  uint32_t endings_ = 0;  // counts contacts ended between steps, so calls know to look again
};

}  // namespace engine
