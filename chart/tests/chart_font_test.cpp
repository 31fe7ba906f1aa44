#include <gtest/gtest.h>

#include <QFontInfo>

#include "chart/chart.h"

namespace chart {
namespace {

// Arial 8 pt, on Windows by its name, elsewhere as its installed twin. Catches a machine without
// the twin as well as a chart that asks for another family. (wine, unlike Windows, has no Arial.)
TEST(ChartFont, IsArialOrItsTwinAtEightPoints) {
    TChart chart(nullptr);
#ifdef Q_OS_WIN
    EXPECT_EQ(chart.font().family(), "Arial");
#else
    EXPECT_EQ(QFontInfo(chart.font()).family(), "Liberation Sans");
#endif
    EXPECT_EQ(chart.font().pointSize(), 8);
}

}  // namespace
}  // namespace chart
