#include <gtest/gtest.h>

#include <QFontInfo>

#include "chart/chart.h"

namespace chart {
namespace {

// Arial 8 pt, as its installed twin. Catches a machine without the font as well as a chart that
// asks for another family.
TEST(ChartFont, IsLiberationSansAtEightPoints) {
    TChart chart(nullptr);
    const QFontInfo info(chart.font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(chart.font().pointSize(), 8);
}

}  // namespace
}  // namespace chart
