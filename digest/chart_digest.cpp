#include "digest/chart_digest.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/line_series.h"
#include "chart/rounded.h"
#include "digest/digest_line.h"
#include "digest/random.h"
#include "numtext/decimal_mark.h"
#include "numtext/format_value.h"
#include "numtext/shortest_text.h"
#include "plot/configure_chart1.h"
#include "plot/samples.h"

namespace digest {
namespace {

using chart::Box;
using chart::ChartAxis;
using chart::ChartGeometry;
using chart::GeometryInput;
using chart::TLineSeries;

// The shortest text that reads back as the same double: every bit counts, and a whole pixel
// reads as a whole number.
std::string Number(double value) { return numtext::ShortestText(value); }

std::string Shown(const Box& box) {
    return Number(box.left) + "," + Number(box.top) + "," + Number(box.width) + "x" +
           Number(box.height);
}

// Six hexadecimal digits, as in #ff0000.
std::string Hex(const chart::Rgb& color) {
    const unsigned rgb =
        (1u << 24) | (unsigned{color.red} << 16) | (unsigned{color.green} << 8) | color.blue;
    char text[8];
    return std::string(text + 1, std::to_chars(text, text + sizeof text, rgb, 16).ptr);
}

// A font by the height of its line and the advance of each byte of text, in 1/64 pixels as
// fonts measure: texts of different lengths take different room, labels and legend alike.
struct Font {
    std::string_view name;
    double height;
    double advance;
};
constexpr std::array<Font, 2> kFonts = {{{"6x14", 14, 6}, {"7.25x17.3", 17.3, 7.25}}};

struct Size {
    double width;
    double height;
};
// The window's chart at its size, and others larger, smaller, wide and too small for its parts.
constexpr std::array<Size, 5> kSizes = {
    {{plot::kChart1Width, plot::kChart1Height}, {640, 480}, {160, 100}, {1000, 150}, {50, 40}}};

void AddSamples(TLineSeries& series, int solves) {
    for (int solve = 0; solve < solves; ++solve) {
        for (const plot::Sample& sample : plot::FunctionSamples()) {
            series.AddPoint(sample.x, sample.y, {}, chart::SeriesOwnColor);
        }
    }
}

// The series of each case, set up as the window sets up its one (1 x 1 markers that widen the
// ranges) or otherwise where the case says so.
struct SeriesCase {
    std::string_view name;
    std::vector<TLineSeries> series;
};

std::vector<SeriesCase> SeriesCases() {
    const auto window = [] {
        TLineSeries series;
        series.Pointer.HorizSize = 1;
        series.Pointer.VertSize = 1;
        return series;
    };
    std::vector<SeriesCase> cases;
    cases.push_back({"none", {}});
    cases.push_back({"empty", {window()}});
    cases.push_back({"solve1", {window()}});
    AddSamples(cases.back().series[0], 1);
    cases.push_back({"solve3", {window()}});
    AddSamples(cases.back().series[0], 3);
    cases.push_back({"point", {window()}});
    cases.back().series[0].AddPoint(0.5, -0.25, "one", chart::SeriesOwnColor);

    // Three series: scattered points with labels and colours of their own, the samples, and
    // values about a ten-millionth apart on markers that do not widen the ranges. Every input is
    // exact (whole numbers and binary fractions), so that no machine rounds it differently.
    Random random(20261212);
    const auto below = [&random](int n) {
        return static_cast<double>(random.Next() % static_cast<std::uint64_t>(n));
    };
    SeriesCase mixed{"mixed", {TLineSeries{}, window(), TLineSeries{}}};
    for (int i = 0; i < 30; ++i) {
        // One draw per statement: the order in which operands are evaluated is the compiler's.
        const double whole = below(2'000'001) - 1'000'000;
        const double x = whole + below(64) / 64;
        const double y = (below(1'264'128) - 379'238) / 1024;
        const chart::PointColor color =
            i % 3 == 0 ? chart::PointColor{chart::Rgb{0, static_cast<std::uint8_t>(8 * i), 255}}
                       : chart::SeriesOwnColor;
        mixed.series[0].AddPoint(x, y, i % 4 == 0 ? "p" + std::to_string(i) : "", color);
    }
    AddSamples(mixed.series[1], 2);
    for (int i = 0; i < 7; ++i)
        mixed.series[2].AddPoint(0.3 + i * 0x1p-23, i * i * 0x1p-23, "", {});
    cases.push_back(std::move(mixed));

    cases.push_back({"huge", {TLineSeries{}}});
    for (const double v : {-1e300, -3.5, 0.0, 7e-300, 2.5e299, 1e300}) {
        cases.back().series[0].AddPoint(v, -v / 4, "", {});
    }
    return cases;
}

GeometryInput Input(const Size& size, const Font& font, const SeriesCase& series) {
    GeometryInput input;
    input.width = size.width;
    input.height = size.height;
    input.textHeight = font.height;
    const double advance = font.advance;
    input.textWidth = [advance](std::string_view text) {
        return advance * static_cast<double>(text.size());
    };
    input.hasTitle = true;
    for (const TLineSeries& one : series.series) input.series.push_back(&one);
    return input;
}

// The boxes that the painter draws besides the plotting area, the title and the legend's frame:
// the axis lines and the legend's shadow; each tick and its label; each legend row's sample,
// marker and text; and the marker of every run of equal points, those not drawn in brackets.
void WriteBoxes(const std::string& name, const ChartGeometry& g) {
    Line("chart-boxes") << name << "axes" << Shown(g.leftAxis) << Shown(g.bottomAxis) << "shadow"
                        << Shown(g.legendShadow);
    for (const bool bottom : {true, false}) {
        Line line(bottom ? "chart-x-boxes" : "chart-y-boxes");
        line << name;
        for (const chart::AxisTick& tick : bottom ? g.xTicks : g.yTicks)
            line << Shown(tick.mark) + "|" + Shown(tick.label);
    }
    {
        Line line("chart-legend-boxes");
        line << name;
        for (const chart::LegendRow& row : g.legendRows)
            line << Shown(row.sample) + "|" + Shown(row.marker) + "|" + Shown(row.textBox);
    }
    for (std::size_t s = 0; s < g.points.size(); ++s) {
        Line line("chart-markers");
        line << name << static_cast<long long>(s);
        for (const chart::DrawnPoint& point : g.points[s])
            line << (point.markerShown ? Shown(point.marker) : "(" + Shown(point.marker) + ")");
    }
}

void Write(const std::string& name, const GeometryInput& input, const ChartGeometry& g) {
    Line("chart") << name << "bounds" << Shown(g.bounds) << "title" << Shown(g.title) << "plot"
                  << Shown(g.plot) << "legend" << Shown(g.legendBox)
                  << Number(g.legendShadow.left - g.legendBox.left) << Number(g.legendRowHeight);
    for (const bool bottom : {true, false}) {
        const chart::AxisScale& scale = bottom ? g.x : g.y;
        Line line(bottom ? "chart-x" : "chart-y");
        line << name << Number(scale.min) << Number(scale.max) << Number(scale.from)
             << Number(scale.to) << "ticks";
        for (const chart::AxisTick& tick : bottom ? g.xTicks : g.yTicks) {
            line << Number(tick.value) + ":" + numtext::FormatValue(tick.value) + "@" +
                        Number(bottom ? g.PixelX(tick.value) : g.PixelY(tick.value));
        }
    }
    {
        Line line("chart-legend");
        line << name;
        for (const chart::LegendRow& row : g.legendRows)
            line << "'" + row.text + "'#" + Hex(row.color);
    }
    for (std::size_t s = 0; s < input.series.size(); ++s) {
        const TLineSeries& series = *input.series[s];
        Line line("chart-points");
        line << name << static_cast<long long>(s);
        for (int i = 0; i < series.Count(); ++i) {
            line << Number(g.PixelX(series.XValue(i))) + "," + Number(g.PixelY(series.YValue(i)));
        }
    }
    WriteBoxes(name, g);
}

// The widget's zoom: the values under a rectangle dragged from its upper left to its lower right,
// here a rectangle inside the plotting area at fixed fractions of it.
ChartAxis ZoomedAxis(const chart::AxisScale& scale, double fromPixel, double toPixel) {
    if (scale.Degenerate()) return ChartAxis{};
    return ChartAxis{false, scale.ToValue(fromPixel), scale.ToValue(toPixel)};
}

// The widget's pan: the values under the cursor follow a drag of `pixels`.
ChartAxis PannedAxis(const chart::AxisScale& scale, double pixels) {
    if (scale.Degenerate()) return ChartAxis{};
    const double by = chart::Rounded(scale.ToValue(scale.from) -
                                     scale.ToValue(chart::Rounded(scale.from + pixels)));
    return ChartAxis{false, chart::Rounded(scale.min + by), chart::Rounded(scale.max + by)};
}

}  // namespace

void Charts() {
    numtext::DecimalMark = ',';
    numtext::ThousandsSeparator = " ";
    for (const SeriesCase& series : SeriesCases()) {
        for (const Size& size : kSizes) {
            for (const Font& font : kFonts) {
                const std::string name = std::string(series.name) + "/" + Number(size.width) + "x" +
                                         Number(size.height) + "/" + std::string(font.name);
                GeometryInput input = Input(size, font, series);
                const ChartGeometry automatic = chart::LayOutChart(input);
                Write(name + "/auto", input, automatic);

                // Whole multiples over small divisors: a quotient is a whole pixel exactly or
                // at least a fifth away from one, so floor gives it on every machine, whereas
                // plot.width * 0.6 can give 309 on one machine and 308.99999999999998856 on x87.
                const Box& plot = automatic.plot;
                const double left = std::floor(plot.left + plot.width / 5);
                const double top = std::floor(plot.top + plot.height / 4);
                const double right = std::floor(plot.left + plot.width * 3 / 5);
                const double bottom = std::floor(plot.top + plot.height * 7 / 10);
                input.bottomAxis = ZoomedAxis(automatic.x, left, right);
                input.leftAxis = ZoomedAxis(automatic.y, bottom, top);
                const ChartGeometry zoomed = chart::LayOutChart(input);
                Write(name + "/zoom", input, zoomed);

                input.bottomAxis = PannedAxis(zoomed.x, 37);
                input.leftAxis = PannedAxis(zoomed.y, -23);
                Write(name + "/pan", input, chart::LayOutChart(input));

                // Ranges a zoom reaches after many drags: one ten-millionth wide, and nearly
                // the whole of double.
                input.bottomAxis = ChartAxis{false, 0.25, 0.2500001};
                input.leftAxis = ChartAxis{false, -1e-7, 1e-7};
                Write(name + "/narrow", input, chart::LayOutChart(input));
                input.bottomAxis = ChartAxis{false, -1e300, 1e300};
                input.leftAxis = ChartAxis{false, -1.5e300, 1e299};
                Write(name + "/wide", input, chart::LayOutChart(input));
            }
        }
    }
}

}  // namespace digest
