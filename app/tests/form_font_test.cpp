#include "app/form_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {

TEST(FormFontTest, AsksForTheInstalledTwinOfTheOldFamilies) {
    const struct {
        const char* family;
        const char* asked;
    } rows[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Courier New"},  // any other family as it is named
    };
    for (const auto& row : rows) EXPECT_EQ(FormFont(row.family, -19).family(), row.asked);
}

TEST(FormFontTest, ANegativeHeightIsThePixelSizeAndTheFamilyIsInstalled) {
    const QFont font = FormFont("MS Sans Serif", -19);
    EXPECT_EQ(font.pixelSize(), 19);
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_EQ(WindowFont().pixelSize(), 11);
}

}  // namespace
