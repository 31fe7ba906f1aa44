// A long session with the real window, offscreen: solves alternating a good text and a bad one
// (100,000 by default, or the count given as the first argument), the window painted after each,
// as a user who keeps pressing the button would see it. Prints the cost of a click and its paint
// early and late, the growth of resident memory, and checks the chart's points and the error box.
// Exits with 1 when a check fails; the timing targets are reported, not enforced.
//
//   long_session [solves]

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/unit1.h"
#include "bench/figures.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "plot/samples.h"
#include "testing/offscreen.h"

namespace {

long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::string size, resident;
    statm >> size >> resident;
    long long pages = 0;
    std::from_chars(resident.data(), resident.data() + resident.size(), pages);
    return pages * sysconf(_SC_PAGESIZE);
}

// The median of the five solves of one kind (good or bad) that end at solve `last`, or of the
// first five; one solve alone would be at the mercy of a cold cache or a stray interrupt.
double MedianAround(const std::vector<double>& times, int last, bool good) {
    std::vector<double> picked;
    for (int solve = std::max(last, 10); solve >= 1 && picked.size() < 5; --solve) {
        if ((solve % 2 == 1) == good) picked.push_back(times[static_cast<std::size_t>(solve)]);
    }
    std::sort(picked.begin(), picked.end());
    return picked.empty() ? 0.0 : picked[picked.size() / 2];
}

// Counts the chart's paint events while `counting` is set.
class ChartPaints : public QObject {
public:
    bool counting = false;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Presses the button with a bad text, as a user does, and reads and closes the error box that
// comes up. Gives the box's text, or nothing when no box came.
std::string ShowBox(TForm1& form) {
    std::string seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !seen.empty()) return;
        seen = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    form.BitBtn1->click();
    return seen;
}

}  // namespace

int main(int argc, char* argv[]) {
    PreferOffscreenPlatform();
    TApplication application(argc, argv);
    int solves = 100'000;
    if (argc > 1) std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), solves);
    solves = std::max(solves, 10);

    TForm1 form;
    form.show();
    QCoreApplication::processEvents();

    // The mark in force, whatever the locale: the good text uses it, the bad one the other mark.
    const char mark = numtext::DecimalMark;
    const char otherMark = mark == ',' ? '.' : ',';
    const QString good = QStringLiteral("0") + QChar(mark) + QStringLiteral("1");
    const QString bad = QStringLiteral("0") + QChar(otherMark) + QStringLiteral("1");
    const std::string badMessage =
        "'" + bad.toStdString() + "' is not a valid floating point value";

    // Memory is compared from the second checkpoint on: the first solves fill Qt's caches once.
    const std::array<int, 4> checkpoints{1, std::min(1'000, solves / 2), std::min(10'000, solves),
                                         solves};
    // Sized and touched before the session, so that they add nothing to the memory measured.
    std::vector<double> times(static_cast<std::size_t>(solves) + 1, 1.0);
    std::vector<double> renders(static_cast<std::size_t>(solves) + 1, 1.0);
    std::array<long long, 4> resident{};
    int wrongErrors = 0;
    ChartPaints chartPaints;
    form.Chart1->installEventFilter(&chartPaints);

    for (int solve = 1; solve <= solves; ++solve) {
        const bool isGood = solve % 2 == 1;
        form.Edit1->setText(isGood ? good : bad);
        const long long start = MonotonicNanoseconds();
        if (isGood) {
            form.BitBtn1->click();
        } else {
            // What the error display receives; the box itself is shown separately below, since
            // a modal box per solve would measure the box and not the window.
            try {
                form.BitBtn1Click(form.BitBtn1);
                ++wrongErrors;
            } catch (const numtext::EConvertError& error) {
                if (error.Message() != badMessage) ++wrongErrors;
            }
        }
        // The paint a user gets: what the solve marked for repainting, the chart after a
        // successful one.
        chartPaints.counting = true;
        QCoreApplication::processEvents();
        chartPaints.counting = false;
        const long long painted = MonotonicNanoseconds();
        // And the whole window drawn once more, every control, whether it changed or not.
        form.grab();
        times[static_cast<std::size_t>(solve)] = MillisecondsBetween(start, painted);
        renders[static_cast<std::size_t>(solve)] =
            MillisecondsBetween(painted, MonotonicNanoseconds());
        for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            if (solve == checkpoints[i]) resident[i] = ResidentBytes();
        }
    }

    const int successes = (solves + 1) / 2;
    Print("solves: " + Whole(solves) + " (" + Whole(successes) + " good, " +
          Whole(solves - successes) + " bad), decimal mark '" + std::string(1, mark) + "'");
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (i > 0 && checkpoints[i] == checkpoints[i - 1]) continue;
        Print("at solve " + Whole(checkpoints[i]) + ": click+paint " +
              Fixed(MedianAround(times, checkpoints[i], true), 3) + " ms, error+paint " +
              Fixed(MedianAround(times, checkpoints[i], false), 3) + " ms, whole window drawn " +
              Fixed(MedianAround(renders, checkpoints[i], true), 3) + " ms, resident " +
              Whole(resident[i] / 1024) + " KiB");
    }

    const double ratio =
        MedianAround(times, solves, true) / MedianAround(times, checkpoints[0], true);
    const double growth = static_cast<double>(resident[3] - resident[1]) /
                          std::max(1, checkpoints[3] - checkpoints[1]);
    const double growthFromFirst =
        static_cast<double>(resident[3] - resident[0]) / std::max(1, solves - 1);
    Print("click+paint at solve " + Whole(solves) + " / at solve 1: " + Fixed(ratio, 2) +
          " (target <= 2): " + (ratio <= 2.0 ? "met" : "missed"));
    Print("resident memory growth: " + Fixed(growth, 1) + " bytes per solve from solve " +
          Whole(checkpoints[1]) + ", " + Fixed(growthFromFirst, 1) +
          " from solve 1 (target <= 64): " + (growth <= 64.0 ? "met" : "missed"));
    Print("series storage: " + Whole(static_cast<long long>(form.Series1->StorageBytes())) +
          " bytes for " + Whole(form.Series1->Count()) + " points");

    bool ok = true;
    const auto check = [&](bool passed, const std::string& what) {
        Print(what + ": " + (passed ? "ok" : "FAILED"));
        ok = ok && passed;
    };

    check(wrongErrors == 0,
          "every bad text raised its conversion error (" + Whole(solves - successes) + ")");
    check(chartPaints.count >= successes,
          "the chart repainted after every successful solve (" + Whole(chartPaints.count) + ")");
    const int points = form.Series1->Count();
    check(points == 11 * successes,
          "points " + Whole(points) + " = 11 x " + Whole(successes) + " successful solves");

    // Each of the eleven samples appears once per successful solve, and the chart keeps x order:
    // all copies of a sample stand together, the samples in x order.
    const auto samples = plot::FunctionSamples();
    bool ordered = points == 11 * successes;
    for (int index = 0; ordered && index < points; ++index) {
        const plot::Sample& sample = samples[static_cast<std::size_t>(index / successes)];
        ordered =
            form.Series1->XValue(index) == sample.x && form.Series1->YValue(index) == sample.y;
    }
    check(ordered, "each sample's points contiguous and in x order");

    // The real box, a few times, after the long session: it comes up with the message and its
    // full stop, and closing it leaves the window working.
    int boxes = 0;
    form.Edit1->setText(bad);
    for (int i = 0; i < 3; ++i) boxes += ShowBox(form) == badMessage + "." ? 1 : 0;
    check(boxes == 3, "error box shown with the message " + Whole(boxes) + " of 3 times");
    form.Edit1->setText(good);
    form.BitBtn1->click();
    check(form.Series1->Count() == points + 11, "a solve after the boxes adds its 11 points");

    return ok ? 0 : 1;
}
