/*
 * Converts colours to hue, saturation and value and back, and expects the same colour within a
 * small tolerance, including channels above 1. A table of colours drives the round trip; two
 * further tests cover values above 1 and hues outside 0..1.
 */
#include "engine/core/Color.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::Color;

// Wraps the colour so that the stream operator below prints a failing case by its channels.
struct RgbCase {
    Color c;
};

std::ostream& operator<<(std::ostream& os, const RgbCase& k) {
    return os << "(" << k.c.r << ", " << k.c.g << ", " << k.c.b << ")";
}

class ColorHsvRoundTrip : public ::testing::TestWithParam<RgbCase> {};

TEST_P(ColorHsvRoundTrip, ComesBackUnchanged) {
    const Color c = GetParam().c;
    // Starts out of range, so a hue left unwritten fails the checks below.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c, h, s, v);
    EXPECT_GE(h, 0.0f);
    EXPECT_LT(h, 1.0f);
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorHsvRoundTrip,
                         ::testing::Values(RgbCase{{1, 0, 0}}, RgbCase{{0, 1, 0}}, RgbCase{{0, 0, 1}},
                                           RgbCase{{1, 0, 0.5f}}, RgbCase{{0.2f, 0.4f, 0.6f}},
                                           RgbCase{{0.5f, 0.5f, 0.5f}}, RgbCase{{0, 0, 0}},
                                           RgbCase{{2.0f, 1.0f, 0.5f}},  // bright: value 2
                                           RgbCase{{3.0f, 3.0f, 3.0f}},  // bright grey
                                           RgbCase{{0.1f, 1.5f, 1.2f}}));

TEST(Color, ValueAboveOneIsKept) {
    float h, s, v;
    Color::RGBToHSV(Color{2.0f, 1.0f, 0.5f}, h, s, v);
    EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(h, s, v).r, 2.0f);
    // Clamped channel by channel: red drops from 2 to 1 while green stays at 1 instead of being
    // halved with it.
    Color clamped = Color::HSVToRGB(h, s, v, false);
    EXPECT_FLOAT_EQ(clamped.r, 1.0f);
    EXPECT_FLOAT_EQ(clamped.g, 1.0f);
}

TEST(Color, HueWrapsAround) {
    // Whole turns drop out: 1.25 and -0.75 both land on 0.25.
    Color a = Color::HSVToRGB(1.25f, 1, 1), b = Color::HSVToRGB(0.25f, 1, 1), c = Color::HSVToRGB(-0.75f, 1, 1);
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(c.r, b.r, 1e-5f);
    EXPECT_NEAR(c.g, b.g, 1e-5f);
}

}  // namespace
