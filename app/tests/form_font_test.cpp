#include "app/form_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace app {
namespace {

TEST(FormFontTest, AsksForTheInstalledTwinOfTheOldFamilies) {
    EXPECT_EQ(FormFont("MS Sans Serif", -19).family(), kSansFamily);
    EXPECT_EQ(FormFont("ms sans serif", -19).family(), kSansFamily);
    EXPECT_EQ(FormFont("Arial", -11).family(), kSansFamily);
    EXPECT_EQ(FormFont("Courier New", -11).family(), "Courier New");  // any other as it is named
}

TEST(FormFontTest, ANegativeHeightIsThePixelSizeAndTheFamilyIsInstalled) {
    const QFont font = FormFont("MS Sans Serif", -19);
    EXPECT_EQ(font.pixelSize(), 19);
#ifndef Q_OS_WIN  // every Windows has Arial; wine, which the Windows build is tested on, has not
    EXPECT_EQ(QFontInfo(font).family(), kSansFamily);
#endif
    EXPECT_EQ(WindowFont().pixelSize(), 11);
}

}  // namespace
}  // namespace app
