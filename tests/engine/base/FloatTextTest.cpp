// The printf/strtof stand-in for float <charconv> (what the browser build uses) read and written
// side by side with the standard library's, on the numbers scene files and labels hold.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/base/FloatText.h"

namespace {

TEST(FloatText, ReadsTheSamePrefixAndValueAsTheStandardLibrary) {
  // Plain strtof would accept "+1" and " 1", but from_chars refuses both. "1e" reads as 1 and
  // stops after one character, as an exponent without digits is not part of the number.
  for (const std::string text : {"0", "1", "-2.5", "0.1", ".5", "5.", "1e3", "2.5E-2", "1e", "1e+", "3px", "12.5,4",
                                 "inf", "-infinity", "nan", "", "-", ".", "+1", " 1", "abc", "1e60"}) {
    SCOPED_TRACE("\"" + text + "\"");
    // Both start at 7 because from_chars leaves the value alone on failure; "1e60", too large for
    // a float, must leave the 7 too.
    float expected = 7, got = 7;
    const auto e = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto g = engine::StrtofFloatFromChars(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(g.ec, e.ec);
    EXPECT_EQ(g.ptr - text.data(), e.ptr - text.data());
    // NaN equals nothing, itself included, so it needs its own check.
    if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got));
    else EXPECT_EQ(got, expected);
  }
}

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  for (const float value : {0.f, 1.f, -2.5f, 0.1f, 1.f / 3, 123456.79f, 1e-5f, 3e20f, 16777216.f}) {
    char e[32], g[32];
    const auto a = std::to_chars(e, e + sizeof e, value);
    const auto b = engine::PrintfFloatToChars(g, g + sizeof g, value);
    ASSERT_EQ(b.ec, std::errc());
    float back = 0;
    std::from_chars(g, b.ptr, back);
    EXPECT_EQ(back, value) << std::string(g, b.ptr);
    // Only the lengths are compared, so another spelling passes if it is as short and reads back
    // exactly.
    EXPECT_EQ(b.ptr - g, a.ptr - e) << std::string(g, b.ptr) << " against " << std::string(e, a.ptr);
  }
  // 0.125 cannot be written in two characters, so the call must report the lack of room.
  char small[2];
  EXPECT_EQ(engine::PrintfFloatToChars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace
