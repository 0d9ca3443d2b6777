#pragma once
// A UI component that draws into its object's canvas rectangle (images, text). Its canvas
// draws the graphics of its objects in hierarchy order, parents before children.

#include "platform/core/math.h"

namespace engine {

class Painter;

class UiGraphic {
 public:
  virtual void DrawUi(Painter& painter, const Rect& canvasRect) = 0;

 protected:
  ~UiGraphic() = default;
};

}  // namespace engine
