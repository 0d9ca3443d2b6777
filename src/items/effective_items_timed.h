#pragma once
// What energy, magnet, shield and power share: a clock that runs for the time granted so far,
// announcing its start once, every physics step while it runs, and its end. A grant while it
// runs lengthens it without a second start. Each kind names the fields with its own word.

#include "core/carried_power_up.h"
#include "items/effective_items_base.h"
#include "platform/core/event.h"

namespace engine {
template <class T>
class RecordBuilder;
}

class EffectiveItemsTimed : public EffectiveItemsBase, public ICarriedPowerUp {
  HT_COMPONENT(EffectiveItemsTimed, EffectiveItemsBase)

 public:
  // The running state carried across a hero switch.
  struct Data {
    bool _isEffect = false;
    float _timeEffect = 0;  // remaining seconds
    static void DescribeRecord(engine::RecordBuilder<Data>& b);
  };

  // `data` read: running or not, with the remaining time.
  Data data() const { return {_isEffect, _timeEffect - _timeEffectCurrent}; }
  // `data` write: resumes a carried state (a grant of its remaining time).
  void SetData(const Data& _data);
  void ResetEffectItems() override;

  bool isEffect() const { return _isEffect; }
  float timeEffect() const { return _timeEffect; }
  float timeEffectCurrent() const { return _timeEffectCurrent; }

  Kind CarriedKind() const override { return _kind; }
  std::any GetCarriedData() const override { return data(); }
  void SetCarriedData(const std::any& _data) override;
  void ResetCarried() override { ResetEffectItems(); }

  void FixedUpdate() override;

 protected:
  // `clockAlways`: the clock also advances outside play (the magnet's).
  EffectiveItemsTimed(Kind kind, bool clockAlways) : _kind(kind), _isClockAlways(clockAlways) {}
  // The grant operation of every kind.
  void Grant(float _time);

  engine::Event<> _eventStart;
  engine::Event<> _eventStay;
  engine::Event<> _eventEnd;
  bool _isEffect = false;
  float _timeEffect = 0;
  float _timeEffectCurrent = 0;

 private:
  const Kind _kind;
  const bool _isClockAlways;
};
