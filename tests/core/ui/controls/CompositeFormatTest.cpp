// Composite formats of badges and sliders: the forms scene data uses, and malformed ones.
#include <gtest/gtest.h>

#include "core/ui/controls/CompositeFormat.h"

namespace {

using quibbo::FormatComposite;

TEST(CompositeFormat, NumbersAndText) {
  struct Row {
    const char* format;
    double number;
    bool whole;
    const char* expected;
  };
  const Row rows[] = {
      {"{0}", 0.5, false, "0.5"},
      {"{0}", 3, false, "3"},
      {"{0}", 7, true, "7"},
      {"{0} stars", 2, true, "2 stars"},
      {"{0:F1}", 2.25, false, "2.3"},  // midpoints away from zero
      {"{0:F2}", -0.001, false, "0.00"},
      {"{0:N0}", 1234567, true, "1,234,567"},
      {"{0:P0}", 0.25, false, "25 %"},
      {"{0:D3}", 7, true, "007"},
      {"{0:0}", 0.75, false, "1"},
      {"{0:0.0#}", 1.5, false, "1.5"},
      {"{0:0.0#}", 1.257, false, "1.26"},
      {"{0:#,##0}", 12345, true, "12,345"},
      {"{0:0%}", 0.5, false, "50%"},
      {"{0,4}", 7, true, "   7"},
      {"{0,-4}|", 7, true, "7   |"},
      {"{{{0}}}", 1, true, "{1}"},
      {"{1}", 1, true, "{1}"},       // another argument: kept as written
      {"{0", 1, true, "{0"},         // unclosed: kept as written
      {"{0:Q}", 0.5, false, "0.5"},  // unknown form: the default text
  };
  for (const Row& r : rows)
    EXPECT_EQ(FormatComposite(r.format, r.number, r.whole), r.expected) << r.format << " with " << r.number;
}

TEST(CompositeFormat, TextIgnoresNumberForms) {
  EXPECT_EQ(FormatComposite("{0}", std::string("3")), "3");
  EXPECT_EQ(FormatComposite("x{0:F2}y", std::string("ab")), "xaby");
  EXPECT_EQ(FormatComposite("[{0,3}]", std::string("a")), "[  a]");
}

}  // namespace
