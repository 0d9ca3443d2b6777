#pragma once
// The health channel: heals at once and runs up to five timed heals side by side, one per
// slot; a heal given while all five run heals nothing. The heal state (start and end events)
// stays on until four physics steps pass without a running slot.

#include <array>
#include <memory>

#include "core/carried_power_up.h"
#include "items/effective_items_base.h"
#include "platform/core/event.h"

namespace engine {
template <class T>
class RecordBuilder;
}

class EffectiveItemsPlussHp final : public EffectiveItemsBase, public ICarriedPowerUp {
  HT_COMPONENT(EffectiveItemsPlussHp, EffectiveItemsBase)

 public:
  static constexpr int kCountSlot = 5;
  // Steps without a running slot after which the heal state ends: it ends on the fourth.
  static constexpr int kStepsBeforeEnd = 3;

  // One heal slot.
  struct EffectItems {
    bool _isEffect = false;
    float _hpPluss = 0;  // health per physics step
    float _timeExist = 0;
    float _timeExistCurrent = 0;

    // Heals at once; with a time, runs for it.
    void StartEffect(const engine::Event<float>& _eventPlusHp, float _hp, float _time);
    // One physics step of a running slot; heals also on the step that ends it.
    void UpdateEffectItems(const engine::Event<float>& _eventPlusHp, float _deltaTime);
    void EndEffect();
    static void DescribeRecord(engine::RecordBuilder<EffectItems>& b);
  };
  using Slots = std::array<std::shared_ptr<EffectItems>, kCountSlot>;

  struct Data {
    bool _isEffect = false;
    Slots _listEffect{};  // the slots themselves, shared with the component they were read from
  };

  EffectiveItemsPlussHp();

  // Heals `_hpPluss` now and, when `_timeEffect` > 0, on every physics step for that long.
  void ItemsPlussHp(float _hpPluss, float _timeEffect);
  Data data() const { return {_isEffectPlussHp, _listEffectItemsPlusHp}; }
  // Resumes each running slot of a carried state with its remaining time.
  void SetData(const Data& _data);
  void ResetEffectItems() override;

  bool isEffectPlussHp() const { return _isEffectPlussHp; }
  const EffectItems& slot(int i) const { return *_listEffectItemsPlusHp[static_cast<size_t>(i)]; }
  int numberCheckListPlusHp() const { return _numberCheckListPlusHp; }

  Kind CarriedKind() const override { return Kind::PlussHp; }
  // Copies the slots, so resetting this component after the read leaves the record running.
  std::any GetCarriedData() const override;
  void SetCarriedData(const std::any& _data) override;
  void ResetCarried() override { ResetEffectItems(); }

  void FixedUpdate() override;

 private:
  engine::Event<float> _eventPlussHp;
  engine::Event<> _eventStartPlussHp;
  engine::Event<> _eventStayPlussHp;
  engine::Event<> _eventEndPlussHp;
  int _index = 0;
  Slots _listEffectItemsPlusHp;
  bool _isEffectPlussHp = false;
  bool _isCheckListPlusHp = false;
  int _numberCheckListPlusHp = 0;
};
