/*
 * Checks the order in which a world's sprites and screen layers are drawn, first as a collected
 * list and then as pixels. Objects are built from JSON in a Picture, DrawList collects them, and
 * Names flattens the result into one string to compare. The second test captures a frame and reads
 * back a pixel where two sprites overlap.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "picture.h"
#include "platform/core/codec.h"
#include "platform/render/sprite_renderer.h"

namespace engine::test {

// A screen layer that draws nothing.
class FakeLayer final : public Component, public ScreenLayer {
  HT_COMPONENT(FakeLayer, Component)

 public:
  int order = 0;
  int screenSortingOrder() const override { return order; }
  void DrawScreen(Painter&) override {}
};
HT_DEFINE_COMPONENT(FakeLayer)
void FakeLayer::Describe(TypeBuilder<FakeLayer>& t) { t.Field("order", &FakeLayer::order); }

namespace {

// World items come first, then screen layers in brackets. The cast goes sideways from ScreenLayer
// to Component, so it needs a layer class that derives from both, as FakeLayer does.
std::string Names(const DrawList& list) {
  std::string s;
  for (const auto& i : list.world()) s += i.component->gameObject().name() + " ";
  for (const auto& i : list.screens()) s += "[" + dynamic_cast<Component*>(i.layer)->gameObject().name() + "] ";
  return s;
}

// The merge is shallow: a key in extra replaces the whole value, so passing "components" would
// drop the sprite.
Json SpriteAt(const char* name, int order, float z, Json extra = Json::object()) {
  Json o = {{"name", name},
            {"position", {0, 0, z}},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/white.svg"}, {"sortingOrder", order}}}}};
  o.update(extra);
  return o;
}

TEST(DrawOrder, SortingOrderThenFartherFirstThenCreationOrder) {
  Picture p(HEROTRIO_TEST_DATA);
  // The type has to be registered before the JSON below names it.
  p.world().types().Add<FakeLayer>();
  GameObject& a = p.Add(SpriteAt("A", 0, 0));
  p.Add(SpriteAt("Back", -1, 0));
  p.Add(SpriteAt("Far", 0, 5));
  p.Add(SpriteAt("Near", 0, -5));
  p.Add(SpriteAt("Later", 0, 0));
  p.Add(SpriteAt("Hidden", 3, 0, {{"active", false}}));
  p.Add(SpriteAt("Off", 3, 0)).GetComponent<SpriteRenderer>()->SetEnabled(false);
  // A child made last of the first object: creation order, not hierarchy order.
  p.Add(SpriteAt("Child", 0, 0), &a);
  p.Add(SpriteAt("Front", 2, 9));
  p.Add({{"name", "Hud"}, {"components", {{{"type", "FakeLayer"}, {"order", 1}}}}});
  p.Add({{"name", "Menu"}, {"components", {{{"type", "FakeLayer"}, {"order", 0}}}}});
  p.Add({{"name", "Popup"}, {"components", {{{"type", "FakeLayer"}, {"order", 1}}}}});
  DrawList list;
  list.Collect(p.world());
  // Hidden and Off are left out. At order 0, z 5 precedes z 0 and then z -5; A, Later and Child
  // tie and keep creation order. Front comes last despite z 9, as its order is 2.
  EXPECT_EQ(Names(list), "Back Far A Later Child Near Front [Menu] [Hud] [Popup] ");
}

TEST(DrawOrder, TheLaterOfTwoOverlappingSpritesCoversTheOther) {
  Picture p(HEROTRIO_TEST_DATA);
  p.Add({{"name", "Top"},
         {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}, {"sortingOrder", 1}}}}});
  p.Add({{"name", "Under"},
         {"components", {{{"type", "SpriteRenderer"}, {"sprite", "sprites/white.svg"}}}}});
  p.Capture();
  // Top was made first, so only its higher sorting order puts its red over Under.
  EXPECT_TRUE(Near(p.At(622, 342), {255, 0, 0}));
}

}  // namespace
}  // namespace engine::test
