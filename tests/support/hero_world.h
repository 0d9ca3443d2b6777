#pragma once
// A tiny level for hero tests: the game's layer table, physics without gravity unless asked,
// the wallet, a stand-in touch pad and status bar, and helpers that place heroes, ground and
// a roster. Every test starts in play.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/enum.h"
#include "core/level_screens.h"
#include "heroes/character_stype_base.h"
#include "heroes/hero_screens.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/physics/physics_system.h"

class CharacterHeroRed;
class PlayerManager;

namespace hero_test {

// Records what the heroes and the roster ask of the pad and the status bar, and lets a test
// press its buttons.
class FakePad final : public engine::Component, public IHeroControlPad, public IHeroPortrait, public IHeroButtons {
  HT_COMPONENT(FakePad, engine::Component)

 public:
  MoveAction right, left;
  PressAction jump, attack, heroRed, heroBlue, heroGreen;
  int locks = 0, unlocks = 0;
  bool locked = false;
  std::vector<Enum::PlayerStype> portraits;

  void AddEventUIControlRight(MoveAction a, bool) override { right = std::move(a); }
  void AddEventUIControlLeft(MoveAction a, bool) override { left = std::move(a); }
  void AddEventUIControlJump(PressAction a, bool) override { jump = std::move(a); }
  void AddEventUIControlAttack(PressAction a, bool) override { attack = std::move(a); }
  void AddEventUIControlHeroRed(PressAction a, bool) override { heroRed = std::move(a); }
  void AddEventUIControlHeroBlue(PressAction a, bool) override { heroBlue = std::move(a); }
  void AddEventUIControlHeroGreen(PressAction a, bool) override { heroGreen = std::move(a); }
  void AllLockUIControl() override {
    ++locks;
    locked = true;
  }
  void AllUnLockUIControl() override {
    ++unlocks;
    locked = false;
  }
  void ShowUICharacter(Enum::PlayerStype h) override { portraits.push_back(h); }
  void Event_BT_HeroRed() override { Press(heroRed); }
  void Event_BT_HeroBlue() override { Press(heroBlue); }
  void Event_BT_HeroGreen() override { Press(heroGreen); }

 private:
  static void Press(const PressAction& a) {
    if (a) a();
  }
};

// A hero without a body: records what the roster asks of it; its disappear clip ends when
// the test says so.
class FakeHero final : public CharacterStypeBase {
  HT_COMPONENT(FakeHero, CharacterStypeBase)

 public:
  Enum::PlayerStype stype = Enum::PlayerStype::Null;
  int appears = 0, disappears = 0, resets = 0, deaths = 0;

  void Awake() override { FillHpAtCreation(); }
  void OnEnable() override { Appear(); }
  void Appear() override { ++appears; }
  void Disappear() override { ++disappears; }
  engine::Vec2 GetLocalCharacter() const override { return transform().position(); }
  void SetLocalCharacter(engine::Vec2 p, bool) override { transform().SetPosition(p); }
  void SetStatusCharacter(Enum::PlayerStatus) override {}
  void HeroReset() override { ++resets; }
  void SetHpCurrent(float hp) { _hpCurrent = hp; }

 protected:
  void HeroDie() override;
};

engine::Project GameProject();

class HeroWorldTest : public ::testing::Test {
 protected:
  HeroWorldTest();
  ~HeroWorldTest() override;

  // Frames of 1/60 s (one physics step each).
  void Frames(int count);
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  int Layer(const char* name) const { return world->project().LayerIndex(name); }
  // How often a designer-bound event named `field` was fired.
  int Fired(const std::string& field) const;
  void SetGravity(engine::Vec2 g) { physics->SetGravity(g); }

  engine::GameObject& Object(const std::string& name, engine::Vec2 at);
  // A static box of ground whose top is at y = top.
  engine::GameObject& Ground(float x0, float x1, float top);
  // A red hero with its body, capsule (0.6 x 1), probes and sprite, its centre at `at`.
  CharacterHeroRed& RedHero(engine::Vec2 at);
  // A roster of three fake heroes (inactive), its start point at `start`.
  PlayerManager& Roster(engine::Vec2 start, FakeHero*& red, FakeHero*& blue, FakeHero*& green);

  std::unique_ptr<engine::World> world;
  engine::PhysicsSystem* physics = nullptr;
  FakePad* pad = nullptr;
  std::vector<std::string> firedEvents;
};

}  // namespace hero_test
