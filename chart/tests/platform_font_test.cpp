#include "chart/platform_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "chart/chart.h"

namespace chart {
namespace {

TEST(InstalledFamily, MapsTheOldFamiliesToTheirInstalledTwin) {
    EXPECT_EQ(InstalledFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(InstalledFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(InstalledFamily("arial"), "Liberation Sans");
    EXPECT_EQ(InstalledFamily("Courier New"), "Courier New");
    EXPECT_EQ(InstalledFamily(""), "");
}

// Catches a machine without the font as well as a chart that asks for another family.
TEST(InstalledFamily, TheChartsFontResolvesToThatFamilyAtEightPoints) {
    TChart chart(nullptr);
    const QFontInfo info(chart.font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(chart.font().pointSize(), 8);
}

}  // namespace
}  // namespace chart
