#pragma once
// A hero's hit points as the roster hands them out: a copy, so changing it changes no hero.

struct DataHpHero {
  float hpCurrent = 0;
  float hpMax = 0;
  DataHpHero() = default;
  DataHpHero(float current, float max) : hpCurrent(current), hpMax(max) {}
};
