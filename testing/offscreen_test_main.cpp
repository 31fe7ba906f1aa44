#include <gtest/gtest.h>

#include <QApplication>

#include "testing/offscreen.h"

// The main of the test programs that draw widgets: an application object, offscreen unless the
// environment names a platform.
int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
