#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>

// What an error box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::WindowModality modality;
};

// Set while a test waits for a box, so that the watchdog in main leaves that box alone.
inline bool boxExpected = false;

// Runs an action that is to raise an error box; reads the box and closes it with OK. Gives
// nothing, instead of hanging, when no box came up.
inline std::optional<SeenBox> CatchBox(const std::function<void()>& action) {
    std::optional<SeenBox> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) return;
        seen = SeenBox{box->windowTitle(), box->text(), box->icon(), box->windowModality()};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    boxExpected = true;
    action();
    boxExpected = false;
    return seen;
}
