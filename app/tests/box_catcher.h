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
    Qt::WindowFlags flags;
    bool fixedSize;
    QFont font;
    bool okHasIcon;
    QString accessibleDescription;
};

// Set while a test waits for a box, so that the watchdog in main leaves that box alone.
inline bool boxExpected = false;

// Runs an action that is to raise an error box; reads the box and closes it with OK once `handle`
// (called again and again while the box is up) says it is done with it. Gives nothing, instead
// of hanging, when no box came up.
inline std::optional<SeenBox> CatchBox(
    const std::function<void()>& action,
    const std::function<bool(QMessageBox&)>& handle = [](QMessageBox&) { return true; }) {
    std::optional<SeenBox> seen;
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || closed) return;
        if (!seen) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen = SeenBox{box->windowTitle(),
                           box->text(),
                           box->icon(),
                           box->windowModality(),
                           box->windowFlags(),
                           box->minimumSize() == box->maximumSize(),
                           box->font(),
                           ok && !ok->icon().isNull(),
                           box->accessibleDescription()};
        }
        if (!handle(*box)) return;
        closed = true;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    boxExpected = true;
    action();
    boxExpected = false;
    return seen;
}
