/*
 * Gives the heroes, enemies, screens and level flow one vocabulary of states and kinds. The
 * enumerations sit inside a struct used purely as a scope, and the tables after it pair their
 * enumerators with names and numbers. A new enumerator therefore needs an entry in both places.
 */
#pragma once
// The game's shared enumerations. Every value keeps its fixed number, also the ones nothing
// sets, because level data and saved data may name them by number.

#include <cstdint>

#include "platform/core/enum_traits.h"

struct Enum final {
  // GameLevelManager drives a level through these: MenuLevel during the opening wait, Playing,
  // Pause for both the pause screen and the shop, Storyline before a boss fight, then GameOver or
  // GameFinish.
  enum class GameStatus : int32_t {
    MenuGame = 0,
    Loading = 1,
    MenuLevel = 2,
    Option = 3,
    Tutorial = 4,
    Storyline = 5,
    Playing = 6,
    Result = 7,
    GameOver = 8,
    GameFinish = 9,
    Pause = 10,
  };

  // Null stands for no hero: as a level's start hero it presses no button.
  enum class PlayerStype : int32_t { Null = 0, Red = 1, Blue = 2, Green = 3 };

  enum class PlayerStatus : int32_t {
    Other = 0,
    Conversion = 1,
    Idle = 2,
    Move = 3,
    Jump = 4,
    Fly = 5,
    Attack = 6,
    Die = 7,
  };

  // BossOnStatus runs a step for Idle, Attack and the one movement status its caller names; any
  // other status runs nothing.
  enum class EnemyStatus : int32_t { Other = 0, Idle = 1, Move = 2, Jump = 3, Fly = 4, Attack = 5, Die = 6 };

  enum class ItemsEffect : int32_t { Hp = 0, Life = 1, Bullet = 2, Magnet = 3, Shield = 4, Energy = 5, Power = 6 };

  // Screens are shown by these values. Play shows BT_Game, Control and PropertyPlayer together,
  // while the pause, shop and end screens are each shown after hiding the rest.
  enum class GUI : int32_t {
    Null = 0,
    Control = 1,
    BT_Game = 2,
    PropertyPlayer = 3,
    Pause = 4,
    Shop = 5,
    GameLose = 6,
    GameOver = 7,
    GameFinish = 8,
  };

  enum class LevelBulletHero : int32_t { Level_0 = 0, Level_1 = 1, Level_2 = 2, Level_3 = 3, Level_4 = 4 };

  enum class UIControl : int32_t {
    Right = 0,
    Left = 1,
    Jump = 2,
    Attack = 3,
    HeroRed = 4,
    HeroBlue = 5,
    HeroGreen = 6,
  };

  enum class SourceDamage : int32_t {
    Trap = 0,
    SuperTrap = 1,
    TrapBoom = 2,
    Enemy = 3,
    Boss = 4,
    Player = 5,
    BulletPlayer = 6,
  };

  enum class StatusUndying : int32_t { Items = 0, Effect = 1, All = 2 };

  // Deleted so that the struct cannot be created as an object.
  Enum() = delete;
};

// The numbers here are written by hand and must match the enumerators above.
HT_ENUM_NAMES(Enum::GameStatus, {"MenuGame", 0}, {"Loading", 1}, {"MenuLevel", 2}, {"Option", 3}, {"Tutorial", 4},
              {"Storyline", 5}, {"Playing", 6}, {"Result", 7}, {"GameOver", 8}, {"GameFinish", 9}, {"Pause", 10})
HT_ENUM_NAMES(Enum::PlayerStype, {"Null", 0}, {"Red", 1}, {"Blue", 2}, {"Green", 3})
HT_ENUM_NAMES(Enum::PlayerStatus, {"Other", 0}, {"Conversion", 1}, {"Idle", 2}, {"Move", 3}, {"Jump", 4}, {"Fly", 5},
              {"Attack", 6}, {"Die", 7})
HT_ENUM_NAMES(Enum::EnemyStatus, {"Other", 0}, {"Idle", 1}, {"Move", 2}, {"Jump", 3}, {"Fly", 4}, {"Attack", 5},
              {"Die", 6})
HT_ENUM_NAMES(Enum::ItemsEffect, {"Hp", 0}, {"Life", 1}, {"Bullet", 2}, {"Magnet", 3}, {"Shield", 4}, {"Energy", 5},
              {"Power", 6})
HT_ENUM_NAMES(Enum::GUI, {"Null", 0}, {"Control", 1}, {"BT_Game", 2}, {"PropertyPlayer", 3}, {"Pause", 4},
              {"Shop", 5}, {"GameLose", 6}, {"GameOver", 7}, {"GameFinish", 8})
HT_ENUM_NAMES(Enum::LevelBulletHero, {"Level_0", 0}, {"Level_1", 1}, {"Level_2", 2}, {"Level_3", 3}, {"Level_4", 4})
HT_ENUM_NAMES(Enum::UIControl, {"Right", 0}, {"Left", 1}, {"Jump", 2}, {"Attack", 3}, {"HeroRed", 4},
              {"HeroBlue", 5}, {"HeroGreen", 6})
HT_ENUM_NAMES(Enum::SourceDamage, {"Trap", 0}, {"SuperTrap", 1}, {"TrapBoom", 2}, {"Enemy", 3}, {"Boss", 4},
              {"Player", 5}, {"BulletPlayer", 6})
HT_ENUM_NAMES(Enum::StatusUndying, {"Items", 0}, {"Effect", 1}, {"All", 2})
