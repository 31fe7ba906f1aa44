#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "app/application.h"
#include "app/tests/box_catcher.h"
#include "testing/offscreen.h"

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    // A modal box that no test asked for would wait for a click forever: close it and fail.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (boxExpected) return;
            ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
            box->reject();
        }
    });
    watchdog.start(50);
    return RUN_ALL_TESTS();
}
