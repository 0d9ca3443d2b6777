/*
 * Draws one sprite per case and probes a few pixels to check its place, orientation and colour. A
 * case gives the renderer's fields, optional object keys and an optional adjustment made in code;
 * the test builds the scene from them, captures it and compares each probe. The four differently
 * coloured quadrants make flips, turns and offsets visible as colours that change places.
 */
#include <gtest/gtest.h>

#include <functional>

#include "picture.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace engine::test {
namespace {

// The camera shows 10 units over 720 pixels: 72 pixels a unit, the origin at (640, 360).
// quads.svg is 1 x 1 unit: red top-left, blue top-right, green bottom-left, yellow bottom-right.
constexpr Rgb kBack{32, 48, 64}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kYellow{255, 255, 0};
// The sprite is 72 pixels wide, so a quadrant's centre lies 18 from the middle: 640 - 18 = 622 and
// 640 + 18 = 658, and likewise 342 and 378 around 360.
constexpr int kL = 622, kR = 658, kT = 342, kB = 378;  // quadrant centres of a sprite at the origin

// A window pixel, with y counted downwards, and the colour expected there.
struct Probe {
  int x, y;
  Rgb color;
};

// One row of the table. `name` also becomes part of the test's name, so it must be unique and made
// of letters, digits and underscores only.
struct SpriteCase {
  const char* name;
  Json renderer;                 // SpriteRenderer fields
  Json object;                   // object keys (position, rotation, scale)
  std::function<void(Picture&, SpriteRenderer&)> adjust;
  std::vector<Probe> probes;
};

// Keys in `extra` win over the defaults, as update overwrites those already there.
Json Quads(Json extra = Json::object()) {
  Json r = {{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}};
  r.update(extra);
  return r;
}

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class SpritePicture : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpritePicture, DrawsWhereAndHowItShould) {
  const SpriteCase& c = GetParam();
  Picture p(HEROTRIO_TEST_DATA);
  p.Add({{"name", "Camera"}, {"components", {{{"type", "Camera"}, {"backgroundColor", "#203040"}}}}});
  Json object = {{"name", "Sprite"}, {"components", Json::array({c.renderer})}};
  // A case without object keys leaves this Json null, and update accepts only an object.
  if (c.object.is_object()) object.update(c.object);
  GameObject& o = p.Add(object);
  // Runs on the finished object but before Capture, so the setters are seen by the one picture
  // taken.
  if (c.adjust) c.adjust(p, *o.GetComponent<SpriteRenderer>());
  p.Capture();
  for (const Probe& probe : c.probes) {
    // Near's default tolerance of 12 a channel absorbs small rounding differences in blending and
    // scaling.
    EXPECT_TRUE(Near(p.At(probe.x, probe.y), probe.color)) << "at (" << probe.x << ", " << probe.y << ")";
  }
}

// Expected values follow from 72 pixels a unit. Half transparent red over the background gives
// (255 + 32) / 2 = 144, 48 / 2 = 24 and 64 / 2 = 32. A lower left pivot puts the sprite on x
// 640..712, y 288..360, so red is centred at (658, 306). A tiled width of 2 covers 568..712, two
// tiles with quadrants centred at 586, 622, 658 and 694. A width of 1.5 from the left edge ends at
// 748, half way through the second tile, so 752 is background. Whole texture offsets change
// nothing; a half swaps the columns or rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePicture,
    ::testing::Values(
        SpriteCase{"plain", Quads(), {}, nullptr,
                   {{kL, kT, kRed}, {kR, kT, kBlue}, {kL, kB, kGreen}, {kR, kB, kYellow}, {700, 360, kBack}, {640, 300, kBack}}},
        SpriteCase{"png", {{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.png"}, {"pixelsPerUnit", 2}}, {}, nullptr,
                   {{kL, kT, kRed}, {kR, kT, kBlue}, {kL, kB, kGreen}, {kR, kB, kYellow}, {700, 360, kBack}}},
        SpriteCase{"flip_x", Quads({{"flipX", true}}), {}, nullptr, {{kL, kT, kBlue}, {kR, kT, kRed}, {kL, kB, kYellow}}},
        SpriteCase{"flip_y", Quads({{"flipY", true}}), {}, nullptr, {{kL, kT, kGreen}, {kL, kB, kRed}, {kR, kB, kBlue}}},
        SpriteCase{"negative_scale_flips", Quads(), {{"scale", {-1, 1}}}, nullptr, {{kL, kT, kBlue}, {kR, kT, kRed}}},
        SpriteCase{"flip_and_negative_scale_cancel", Quads({{"flipX", true}}), {{"scale", {-1, 1}}}, nullptr,
                   {{kL, kT, kRed}, {kR, kT, kBlue}}},
        SpriteCase{"rotation_counter_clockwise", Quads(), {{"rotation", 90}}, nullptr,
                   {{kL, kT, kBlue}, {kR, kT, kYellow}, {kL, kB, kRed}, {kR, kB, kGreen}}},
        SpriteCase{"position", Quads(), {{"position", {1, -1}}}, nullptr,
                   {{kL + 72, kT + 72, kRed}, {kR + 72, kB + 72, kYellow}, {kL, kT, kBack}}},
        SpriteCase{"color_tint", Quads({{"color", "#808080"}}), {}, nullptr, {{kL, kT, {128, 0, 0}}, {kR, kB, {128, 128, 0}}}},
        SpriteCase{"half_transparent", Quads({{"color", [] { return Json::array({1, 1, 1, 0.5}); }()}}), {}, nullptr,
                   {{kL, kT, {144, 24, 32}}}},
        SpriteCase{"pixels_per_unit", Quads({{"pixelsPerUnit", 50}}), {}, nullptr,
                   {{604, 324, kRed}, {676, 396, kYellow}, {560, 360, kBack}}},
        SpriteCase{"pivot_lower_left", Quads({{"pivot", {0, 0}}}), {}, nullptr,
                   {{658, 306, kRed}, {694, 342, kYellow}, {kL, kB, kBack}}},
        SpriteCase{"tiled_repeats_at_natural_size", Quads({{"drawMode", "Tiled"}, {"size", {2, 1}}}), {}, nullptr,
                   {{586, 342, kRed}, {622, 342, kBlue}, {658, 342, kRed}, {694, 342, kBlue}, {720, 342, kBack}}},
        SpriteCase{"tiled_cuts_the_last_tile", Quads({{"drawMode", "Tiled"}, {"size", {1.5, 1}}, {"pivot", {0, 0.5}}}), {},
                   nullptr, {{658, 342, kRed}, {694, 342, kBlue}, {730, 342, kRed}, {752, 342, kBack}}},
        SpriteCase{"simple_ignores_size", Quads({{"size", {3, 3}}}), {}, nullptr, {{580, 360, kBack}}},
        SpriteCase{"texture_offset_wraps_across", Quads({{"textureOffset", {0.5, 0}}}), {}, nullptr,
                   {{kL, kT, kBlue}, {kR, kT, kRed}, {kL, kB, kYellow}}},
        SpriteCase{"texture_offset_wraps_up", Quads({{"textureOffset", {0, 0.5}}}), {}, nullptr,
                   {{kL, kT, kGreen}, {kL, kB, kRed}}},
        SpriteCase{"texture_offset_whole_turn", Quads({{"textureOffset", {3, -2}}}), {}, nullptr,
                   {{kL, kT, kRed}, {kR, kB, kYellow}}},
        SpriteCase{"disabled", Quads({{"enabled", false}}), {}, nullptr, {{kL, kT, kBack}, {kR, kB, kBack}}},
        SpriteCase{"inactive_object", Quads(), {{"active", false}}, nullptr, {{kL, kT, kBack}}},
        SpriteCase{"draw_scale_and_tint_multiplier", Quads(), {},
                   [](Picture&, SpriteRenderer& s) {
                     // Doubled to 144 pixels, the sprite has its quadrant centres 36 from the
                     // middle: 640 - 36 = 604 and 640 + 36 = 676.
                     s.SetDrawScale({2, 2});
                     // Halves each colour channel, 255 to about 128, and leaves alpha alone.
                     s.SetTintMultiplier({0.5f, 0.5f, 0.5f, 1});
                   },
                   {{604, 324, {128, 0, 0}}, {676, 396, {128, 128, 0}}}},
        SpriteCase{"draw_offset_and_rotation", Quads(), {},
                   [](Picture&, SpriteRenderer& s) {
                     // One unit to the left is 72 pixels, which leaves the sprite's usual place
                     // empty.
                     s.SetDrawOffset({-1, 0});
                     // Half a turn swaps opposite corners: yellow comes to the top left and red to
                     // the bottom right.
                     s.SetDrawRotation(180);
                   },
                   {{kL - 72, kT, kYellow}, {kR - 72, kB, kRed}, {kL, kT, kBack}}},
        SpriteCase{"camera_moves_and_zooms", Quads(), {},
                   [](Picture& p, SpriteRenderer&) {
                     // Not null here, as the test adds a camera before it calls this.
                     Camera* cam = Camera::main(p.world());
                     cam->transform().SetPosition({0.5f, 0});
                     // The size is half the visible height, so 5 units fill 720 pixels. The
                     // sprite's centre is then at 640 - 72 = 568 and its red quadrant at 568 - 36
                     // = 532.
                     cam->SetOrthographicSize(2.5f);
                   },
                   // 144 pixels a unit; the sprite's centre is 72 pixels left of the middle.
                   {{532, 324, kRed}, {604, 396, kYellow}, {700, 360, kBack}}},
        SpriteCase{"missing_sprite_draws_nothing", {{"type", "SpriteRenderer"}, {"sprite", "sprites/quads.svg"}}, {},
                   [](Picture&, SpriteRenderer& s) { s.SetSprite({"sprites/none.svg"}); }, {{kL, kT, kBack}}}),
    [](const ::testing::TestParamInfo<SpriteCase>& i) { return std::string(i.param.name); });

// The sprite lands on the same pixels as with a camera at the origin, so the fallback view has the
// same scale of 72 pixels a unit.
TEST(Picture, WithoutACameraTheWorldIsSeenFromTheOriginOnBlack) {
  Picture p(HEROTRIO_TEST_DATA);
  p.Add({{"name", "Sprite"}, {"components", {Quads()}}});
  p.Capture();
  EXPECT_TRUE(Near(p.At(kL, kT), kRed));
  EXPECT_TRUE(Near(p.At(10, 10), {0, 0, 0}));
}

}  // namespace
}  // namespace engine::test
