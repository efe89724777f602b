// Charts of the web site as inline SVG: line and bar charts with title, axis labels and a text
// alternative, drawn from the numbers alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/html_text.h"

// One line (or the bars) of a chart: a value per point, none where there is none.
struct chartSeries {
    std::string name;      // in the legend and the text alternative
    std::string cssClass;  // its colour in the stylesheet: "s1", "s2", "s3"
    std::vector<std::optional<double>> values;
};

struct chartSpec {
    std::string id;  // the figure's, unique on its page
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<std::string> points = {};  // the point's name in the text alternative (UTF-8)
    std::vector<std::string> ticks = {};   // the point's short label under the x axis
    std::vector<chartSeries> series;
    int decimals = 0;  // of the values in the text alternative
};

// A figure holding the chart: lines with a dot per value.
void lineChart(htmlText& out, const chartSpec& chart);
// A figure holding the chart: a bar per value of the first series, from zero up or down.
void barChart(htmlText& out, const chartSpec& chart);
