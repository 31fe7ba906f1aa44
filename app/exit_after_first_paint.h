#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <ctime>

// For measuring start-up only (tools/measure-startup), in Dichotomy under
// DICHOTOMY_EXIT_AFTER_FIRST_PAINT=1 and in the bare windows it is compared with. Installed on the
// application, since the first paint is whichever widget paints first: at that paint it writes
// the monotonic clock in nanoseconds on standard output, once the paint has reached the screen,
// and quits.
class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Queued behind the paint and the flush of the backing store to the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                char text[32];
                const auto nanoseconds =
                    static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
                char* end = std::to_chars(text, text + sizeof text - 1, nanoseconds).ptr;
                *end++ = '\n';
                std::fwrite(text, 1, static_cast<std::size_t>(end - text), stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
