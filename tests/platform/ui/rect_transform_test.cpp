/*
 * Checks the rectangles that RectTransform works out from anchors, pivot, position and size, in
 * canvas pixels with y growing upwards. Each table case becomes a chain of nested objects under a
 * root canvas, and the rectangle of the last object is compared with the expected one. Cases
 * without a window size run headless at 1280 x 720; the others open a hidden window to see how its
 * shape changes the canvas. Two further tests pin the size of the canvas itself.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "ui_picture.h"

namespace engine::test {
namespace {

struct LayoutCase {
  const char* name;
  std::vector<Json> chain;  // RectTransform fields from the canvas's child down; null: no RectTransform
  Rect expected;            // of the last object, in canvas pixels
  int windowWidth = 0;      // 0: headless at the reference resolution
  int windowHeight = 720;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Fields that are not an object, such as null, add nothing, so the component keeps its defaults.
Json Rt(Json fields) {
  Json rt = {{"type", "RectTransform"}};
  if (fields.is_object()) rt.update(fields);
  return rt;
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTheRectangleOnTheCanvas) {
  const LayoutCase& c = GetParam();
  UiPicture p(c.windowWidth, c.windowHeight);
  GameObject* parent = &p.Add({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}, Rt({})}}});
  for (size_t i = 0; i < c.chain.size(); ++i) {
    std::string name = "N";
    name += std::to_string(i);
    Json o = {{"name", name}, {"components", Json::array()}};
    // A null entry still adds an object, with an empty component list. The last entry must not be
    // null, since its RectTransform is read below.
    if (!c.chain[i].is_null()) o["components"].push_back(Rt(c.chain[i]));
    parent = &p.Add(o, parent);
  }
  Rect r = parent->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.w, c.expected.w);
  EXPECT_FLOAT_EQ(r.h, c.expected.h);
}

// The pivot lands 20 right of and 20 below the canvas corner (0, 720), at (20, 700). It is the
// panel's own top-left corner, so the panel spans x 20..540 and y 590..700.
const Json kTopLeftPanel = {{"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"pivot", {0, 1}},
                            {"anchoredPosition", {20, -20}}, {"sizeDelta", {520, 110}}};

// sizeDelta is added to the span between the anchors: full stretch with -40 gives 1280 - 40 =
// 1240, centred at x 20. In the window cases the canvas stays 720 high and its width follows the
// window's shape: 640 x 360 gives 1280, 540 x 720 gives 540.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"defaults_centre", {Json::object()}, {590, 310, 100, 100}},
        LayoutCase{"top_left_corner", {kTopLeftPanel}, {20, 590, 520, 110}},
        LayoutCase{"bottom_right_corner",
                   {{{"anchorMin", {1, 0}}, {"anchorMax", {1, 0}}, {"pivot", {1, 0}}, {"anchoredPosition", {-10, 10}},
                     {"sizeDelta", {50, 50}}}},
                   {1220, 10, 50, 50}},
        LayoutCase{"pivot_moves_the_rectangle_not_the_anchor", {{{"pivot", {0, 0}}}}, {640, 360, 100, 100}},
        LayoutCase{"stretch_fills_the_parent",
                   {{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}, {0, 0, 1280, 720}},
        LayoutCase{"stretch_with_margins",
                   {{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, -40}}}}, {20, 20, 1240, 680}},
        LayoutCase{"stretch_one_way",
                   {{{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"pivot", {0.5, 0}}, {"sizeDelta", {0, 80}}}},
                   {0, 0, 1280, 80}},
        LayoutCase{"nested_in_a_panel",
                   {kTopLeftPanel, {{"sizeDelta", {100, 20}}, {"anchoredPosition", {10, 0}}}}, {240, 635, 100, 20}},
        LayoutCase{"nested_stretch",
                   {kTopLeftPanel, {{"anchorMin", {0, 0}}, {"anchorMax", {0.5, 1}}, {"sizeDelta", {0, 0}}}},
                   {20, 590, 260, 110}},
        LayoutCase{"an_object_without_a_rect_passes_its_parents_through",
                   {kTopLeftPanel, nullptr, {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"sizeDelta", {10, 10}}}},
                   {535, 695, 10, 10}},
        LayoutCase{"wide_window_right_edge",
                   {{{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}}, {"anchoredPosition", {-10, -10}}}},
                   {1490, 610, 100, 100}, 1600, 720},
        LayoutCase{"wide_window_centre", {Json::object()}, {750, 310, 100, 100}, 1600, 720},
        LayoutCase{"tall_window_stretch",
                   {{{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}, {0, 0, 540, 720}, 540, 720},
        LayoutCase{"small_window_keeps_reference_pixels", {kTopLeftPanel}, {20, 590, 520, 110}, 640, 360}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

TEST(CanvasSize, HeadlessIsTheReferenceResolution) {
  UiPicture p(0);
  EXPECT_EQ(Canvas::CanvasSize(p.world()), (Vec2{1280, 720}));
}

// If these fields counted, the width would be 5 and x would be 640 + 9 - 2.5 = 646.5.
TEST(CanvasSize, ARootCanvasCoversTheCanvasWhateverItsOwnRectSays) {
  UiPicture p(0);
  GameObject& c = p.Add({{"name", "Canvas"},
                         {"components", {{{"type", "Canvas"}}, Rt({{"sizeDelta", {5, 5}}, {"anchoredPosition", {9, 9}}})}}});
  Rect r = c.GetComponent<RectTransform>()->CanvasRect();
  EXPECT_EQ(r.w, 1280);
  EXPECT_EQ(r.x, 0);
}

}  // namespace
}  // namespace engine::test
