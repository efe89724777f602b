/*
 * Draws line and bar charts as SVG text appended to an htmlText. Both public functions take the
 * same path: axisFor scales the value axis, openFigure writes the head and the text alternative,
 * axes draws grid and labels, then come the marks, and closeFigure ends the elements openFigure
 * left open. Grid, labels and marks line up because they all get their places from valueAxis::y
 * and xOf, within the plot area set by the constants.
 */
#include "site/svg_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// In viewBox units. The plot area is 564 wide and 220 high; y grows downwards in SVG, so `bottom`
// is the larger number.
constexpr double width = 640;
constexpr double height = 320;
constexpr double left = 60;
constexpr double right = 624;
constexpr double top = 40;
constexpr double bottom = 260;

// `value` with `decimals` decimals (at most 3), rounded to the nearest, never "-0": in whole
// numbers, as a page holds thousands of coordinates.
std::string fixed(double value, int decimals) {
    static constexpr std::array<long long, 4> units = {1, 10, 100, 1000};
    const long long unit = units[static_cast<std::size_t>(std::clamp(decimals, 0, 3))];
    // The sign is taken from the rounded number, not from `value`: -0.04 with one decimal scales
    // to 0 and gives "0.0".
    const long long scaled = std::llround(value * static_cast<double>(unit));
    const long long magnitude = scaled < 0 ? -scaled : scaled;
    std::string text = scaled < 0 ? "-" : "";
    text += std::to_string(magnitude / unit);
    if (unit > 1) {
        // Adding `unit` keeps the leading zeros of the fraction: 2.05 with two decimals scales to
        // 205, the remainder 5 becomes 105, and dropping the first digit leaves "05".
        const std::string fraction = std::to_string(unit + magnitude % unit);
        text += '.';
        text += fraction.substr(1);
    }
    return text;
}

std::string coordinate(double value) {
    return fixed(value, 1);
}

// The value axis: from `low` to `high` in steps of `step`, zero included.
struct valueAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    // Maps `low` to `bottom` and `high` to `top`, so the two must differ. On an axis from 0 to 25
    // the value 10 lies at 260 - 0.4 * 220 = 172.
    double y(double value) const { return bottom - (value - low) / (high - low) * (bottom - top); }
};

// Both ends start at 0, which keeps zero on the axis even when all values lie on one side of it.
// With 23 as the highest value and none below zero, raw is 3.83, the step becomes 5 and the axis
// runs from 0 to 25.
valueAxis axisFor(const chartSpec& chart) {
    double low = 0;
    double high = 0;
    for (const chartSeries& s : chart.series) {
        for (const std::optional<double>& v : s.values) {
            if (!v) continue;
            low = std::min(low, *v);
            high = std::max(high, *v);
        }
    }
    // With no values, or only zeros, the range would be empty: the logarithm below would get 0 and
    // y() would divide by 0.
    if (high - low <= 0) high = low + 1;
    // A step of 1, 2 or 5 times a power of ten that gives at most six steps.
    const double raw = (high - low) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (const double f : {1.0, 2.0, 5.0, 10.0}) {
        step = f * power;
        if (step >= raw) break;
    }
    // Both ends are rounded outwards to whole steps, so that the values stay inside the plot and
    // zero falls on a grid line.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// Bars sit in the middle of equal slots: the first of four is at 60 + 141 / 2 = 130.5. Line points
// run from edge to edge, three of them at 60, 342 and 624. A single point is centred like a bar,
// as count - 1 would be a division by zero.
double xOf(std::size_t i, std::size_t count, bool bars) {
    const double slot = (right - left) / static_cast<double>(std::max<std::size_t>(count, 1));
    if (bars || count <= 1) return left + slot * (static_cast<double>(i) + 0.5);
    return left + (right - left) * static_cast<double>(i) / static_cast<double>(count - 1);
}

void openFigure(htmlText& out, const chartSpec& chart) {
    out.raw("<figure class=\"chart\" id=\"")
        .raw(chart.id)
        .raw("\">\n<svg viewBox=\"0 0 ")
        .raw(coordinate(width))
        .raw(" ")
        .raw(coordinate(height))
        .raw("\" role=\"img\" aria-label=\"")
        .plain(chart.title)
        .raw("\">\n<title>")
        .plain(chart.title)
        .raw("</title>\n<desc>");
    // The text alternative: every value, point by point.
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        out.plain(chart.points[i]).raw(": ");
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            // A series shorter than the list of points reads as "none" for the rest. The
            // conditional gives a temporary, which the const reference keeps alive to the end of
            // the loop body.
            const std::optional<double>& v =
                i < chart.series[s].values.size() ? chart.series[s].values[i] : std::nullopt;
            if (s > 0) out.raw(", ");
            out.plain(chart.series[s].name)
                .raw(" ")
                .raw(v ? fixed(*v, chart.decimals) : std::string("none"));
        }
        out.raw(i + 1 < chart.points.size() ? "; " : ".");
    }
    out.raw("</desc>\n");
}

void svgLine(htmlText& out, double x1, double x2, double y1, double y2) {
    out.raw("<line x1=\"")
        .raw(coordinate(x1))
        .raw("\" x2=\"")
        .raw(coordinate(x2))
        .raw("\" y1=\"")
        .raw(coordinate(y1))
        .raw("\" y2=\"")
        .raw(coordinate(y2))
        .raw("\"/>");
}

void axes(htmlText& out, const chartSpec& chart, const valueAxis& axis, bool bars) {
    out.raw("<g class=\"grid\">\n");
    // The half step of slack keeps the top grid line when repeated adding of a fractional step has
    // drifted slightly past `high`.
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double y = axis.y(v);
        svgLine(out, left, right, y, y);
        out.raw("<text x=\"")
            .raw(coordinate(left - 6))
            .raw("\" y=\"")
            .raw(coordinate(y))
            .raw("\" class=\"ytick\">")
            .raw(fixed(v, axis.step < 1 ? 1 : 0))
            .raw("</text>\n");
    }
    out.raw("</g>\n<g class=\"axis\">\n");
    const double zero = axis.y(std::clamp(0.0, axis.low, axis.high));
    svgLine(out, left, right, zero, zero);
    out.raw("\n");
    svgLine(out, left, left, top, bottom);
    out.raw("\n");
    // Point labels, thinned so that they do not run into each other.
    const std::size_t count = chart.ticks.size();
    // Rounded up, so at most 20 labels are drawn: 20 points show them all, 21 show every second
    // one, 45 every third.
    const std::size_t every = std::max<std::size_t>(1, (count + 19) / 20);
    // Places come from the number of ticks, while the marks use the number of values in their
    // series; the two must be equal for a label to stand under its mark.
    for (std::size_t i = 0; i < count; i += every) {
        out.raw("<text x=\"")
            .raw(coordinate(xOf(i, count, bars)))
            .raw("\" y=\"")
            .raw(coordinate(bottom + 18))
            .raw("\" class=\"xtick\">")
            .plain(chart.ticks[i])
            .raw("</text>\n");
    }
    out.raw("<text x=\"")
        .raw(coordinate((left + right) / 2))
        .raw("\" y=\"")
        .raw(coordinate(height - 14))
        .raw("\" class=\"xlabel\">")
        .plain(chart.xLabel)
        .raw("</text>\n<text x=\"16\" y=\"")
        .raw(coordinate((top + bottom) / 2))
        .raw("\" class=\"ylabel\" transform=\"rotate(-90 16 ")
        .raw(coordinate((top + bottom) / 2))
        .raw(")\">")
        .plain(chart.yLabel)
        .raw("</text>\n</g>\n");
}

void legend(htmlText& out, const chartSpec& chart) {
    double x = left;
    for (const chartSeries& s : chart.series) {
        out.raw("<rect x=\"")
            .raw(coordinate(x))
            .raw("\" y=\"12\" width=\"12\" height=\"12\" class=\"")
            .raw(s.cssClass)
            .raw(" key\"/><text x=\"")
            .raw(coordinate(x + 18))
            .raw("\" y=\"22\" class=\"legend\">")
            .plain(s.name)
            .raw("</text>\n");
        // The width of the name is estimated at 8 units a byte, plus 40 for the key and the gaps:
        // "Points" moves the next entry on by 88.
        x += 40 + 8 * static_cast<double>(s.name.size());
    }
}

void closeFigure(htmlText& out, const chartSpec& chart) {
    out.raw("</svg>\n<figcaption>").plain(chart.title).raw("</figcaption>\n</figure>\n");
}

}  // namespace

void lineChart(htmlText& out, const chartSpec& chart) {
    const valueAxis axis = axisFor(chart);
    openFigure(out, chart);
    axes(out, chart, axis, false);
    legend(out, chart);
    for (const chartSeries& s : chart.series) {
        const std::size_t count = s.values.size();
        out.raw("<g class=\"").raw(s.cssClass).raw("\">\n");
        // One polyline per run of points with values.
        std::string points;
        // Ends the current run. With nothing collected it writes nothing, so gaps at the start, at
        // the end or side by side leave no empty polyline.
        const auto flush = [&] {
            if (!points.empty()) out.raw("<polyline points=\"").raw(points).raw("\"/>\n");
            points.clear();
        };
        for (std::size_t i = 0; i < count; ++i) {
            if (!s.values[i]) {
                flush();
                continue;
            }
            if (!points.empty()) points += ' ';
            points += coordinate(xOf(i, count, false)) + "," + coordinate(axis.y(*s.values[i]));
        }
        flush();
        // Drawn after the lines, so the dots lie on top. They also show a value with gaps on both
        // sides, whose polyline has a single point and no visible length.
        for (std::size_t i = 0; i < count; ++i) {
            if (!s.values[i]) continue;
            out.raw("<circle cx=\"")
                .raw(coordinate(xOf(i, count, false)))
                .raw("\" cy=\"")
                .raw(coordinate(axis.y(*s.values[i])))
                .raw("\" r=\"3\"/>\n");
        }
        out.raw("</g>\n");
    }
    closeFigure(out, chart);
}

void barChart(htmlText& out, const chartSpec& chart) {
    const valueAxis axis = axisFor(chart);
    openFigure(out, chart);
    axes(out, chart, axis, true);
    // front() needs at least one series; without one the figure holds just its axes and labels.
    if (!chart.series.empty()) {
        const chartSeries& s = chart.series.front();
        const std::size_t count = s.values.size();
        const double slot = (right - left) / static_cast<double>(std::max<std::size_t>(count, 1));
        const double zero = axis.y(std::clamp(0.0, axis.low, axis.high));
        out.raw("<g class=\"").raw(s.cssClass).raw(" bars\">\n");
        for (std::size_t i = 0; i < count; ++i) {
            if (!s.values[i]) continue;
            // An SVG rect starts at its upper edge and takes no negative height, hence the min and
            // abs below. On an axis from -5 to 20 zero lies at 216 and -5 at 260, so that bar
            // starts at 216 and hangs 44 down.
            const double y = axis.y(*s.values[i]);
            out.raw("<rect x=\"")
                .raw(coordinate(xOf(i, count, true) - slot * 0.35))
                .raw("\" y=\"")
                .raw(coordinate(std::min(y, zero)))
                .raw("\" width=\"")
                .raw(coordinate(slot * 0.7))
                .raw("\" height=\"")
                .raw(coordinate(std::abs(zero - y)))
                .raw(*s.values[i] < 0 ? "\" class=\"below\"/>\n" : "\"/>\n");
        }
        out.raw("</g>\n");
    }
    closeFigure(out, chart);
}
