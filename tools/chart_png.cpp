// Writes pictures of the window's chart before any solve, after one and after three, for looking
// at, its numbers with the decimal mark of the user's locale (QT_SCALE_FACTOR draws them at
// another scale):
//   chart_png DIR  ->  DIR/chart-0.png, DIR/chart-1.png, DIR/chart-3.png
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "app/regional_separators.h"
#include "chart/chart.h"
#include "numtext/decimal_mark.h"
#include "plot/append_samples.h"
#include "plot/configure_chart1.h"
#include "testing/offscreen.h"

namespace {

bool Save(chart::TChart& chart, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!chart.grab().save(path, "PNG")) {
        std::fprintf(stderr, "chart_png: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chart_png DIRECTORY\n");
        return 2;
    }
    numtext::SetSeparatorSource(app::RegionalSeparators);
    numtext::ReadDecimalMark(numtext::MarkEvent::StartUp);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    chart::TChart chart(nullptr);
    plot::ConfigureChart1(chart);
    chart.resize(plot::kChart1Width, plot::kChart1Height);
    if (!Save(chart, dir, QStringLiteral("chart-0.png"))) return 1;
    plot::AppendSamples(chart);
    if (!Save(chart, dir, QStringLiteral("chart-1.png"))) return 1;
    plot::AppendSamples(chart);
    plot::AppendSamples(chart);
    if (!Save(chart, dir, QStringLiteral("chart-3.png"))) return 1;
    return 0;
}
