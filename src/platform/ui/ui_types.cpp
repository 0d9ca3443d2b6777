/*
 * Adds the four UI component types to the registry it is given, which is how level data can name
 * them.
 */
#include "platform/ui/ui_types.h"

#include "platform/core/type_info.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.Add<RectTransform>();
  registry.Add<Canvas>();
  registry.Add<Image>();
  registry.Add<Text>();
}

}  // namespace engine
