#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <ctime>

// Installed on the application: at the first paint of any widget it writes the monotonic clock
// in nanoseconds on standard output, once that paint has reached the screen, and quits. The same
// report as Dichotomy's under DICHOTOMY_EXIT_AFTER_FIRST_PAINT=1, for first_paint_timer.
class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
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
