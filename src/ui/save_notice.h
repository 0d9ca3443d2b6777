#pragma once
// A line on the main menu telling the player that progress will not be kept: the save file
// could not be opened for writing (write-protected, locked, or its folder cannot be made).
// Hidden while saves work.

#include "platform/core/component.h"

class SaveNotice final : public engine::Component {
  HT_COMPONENT(SaveNotice, engine::Component)

 public:
  void Start() override;

  bool isShown() const { return _isShown; }

 private:
  bool _isShown = false;
};
