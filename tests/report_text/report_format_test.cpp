#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <limits>
#include <variant>
#include <vector>

#include "report_text/csv_writer.h"
#include "report_text/game_facts.h"
#include "report_text/report_columns.h"
#include "report_text/report_format.h"

namespace {

// A cell's value: a count, a rating, a figure, or none for a blank cell.
using cell = std::variant<std::monostate, std::uint16_t, std::int16_t, float>;

void appendCell(std::string& line, const cell& value, std::size_t width) {
    textAppender text(line);
    if (const auto* count = std::get_if<std::uint16_t>(&value)) {
        text.number(*count, width);
    } else if (const auto* rating = std::get_if<std::int16_t>(&value)) {
        text.number(*rating, width);
    } else if (const auto* figure = std::get_if<float>(&value)) {
        text.figure(*figure, width);
    } else {
        text.blanks(width);
    }
}

std::string cellText(const cell& value, std::size_t width) {
    std::string line;
    appendCell(line, value, width);
    return line;
}

TEST(reportFormat, cellsAreRightAlignedWithOneDecimal) {
    struct sample {
        cell value;
        std::size_t width;
        std::string text;
    };
    const std::vector<sample> samples = {
        {std::uint16_t{7}, 5, "    7"},
        {std::uint16_t{65535}, 5, "65535"},
        {std::uint16_t{0}, 5, "    0"},
        {std::int16_t{-25536}, 6, "-25536"},
        {std::int16_t{-3}, 5, "   -3"},
        {std::int16_t{0}, 6, "     0"},
        {percentage(1, 3), 6, "  33.3"},
        {percentage(2, 3), 6, "  66.7"},
        {percentage(4, 4), 6, " 100.0"},
        {percentage(0, 0), 6, "   0.0"},
        {quotient(62, 4), 5, " 15.5"},
        {quotient(31, 3), 5, " 10.3"},
        {quotient(7, 3), 5, "  2.3"},
        {quotient(-41, 3), 5, "-13.7"},
        {quotient(5, 0), 5, "  0.0"},
        // A tie between two tenths goes the way of the single-precision value's conversion.
        {quotient(25, 4), 5, "  6.2"},
        {quotient(35, 4), 5, "  8.8"},
        // A negative figure that rounds to nothing keeps its sign.
        {quotient(-1, 30), 5, " -0.0"},
        // A value wider than its column is written whole.
        {quotient(123456, 1), 5, "123456.0"},
        {std::int16_t{-32768}, 5, "-32768"},
        // Too long for the fast form of a figure, and not finite.
        {1e15f, 5, "999999986991104.0"},
        {std::numeric_limits<float>::infinity(), 5, "  inf"},
        // A column wider than any number.
        {std::uint16_t{42}, 40, std::string(38, ' ') + "42"},
        {-1.25f, 40, std::string(36, ' ') + "-1.2"},
        {cell{}, 6, "      "},
    };
    for (const sample& s : samples)
        EXPECT_EQ(cellText(s.value, s.width), s.text);
}

// The figures are those of the division in extended precision, kept in single precision.
TEST(reportFormat, figuresAreTheExtendedPrecisionQuotients) {
    for (std::uint16_t attempted = 1; attempted < 1200; ++attempted) {
        for (std::uint16_t made = 0; made <= attempted; ++made) {
            const auto extended =
                static_cast<float>(static_cast<long double>(made) / attempted * 100);
            ASSERT_EQ(percentage(made, attempted), extended) << made << " / " << attempted;
        }
    }
    for (std::int32_t numerator = -32768; numerator < 65536; numerator += 61) {
        for (std::uint32_t divisor = 1; divisor < 300000; divisor += divisor < 2000 ? 1 : 997) {
            const auto extended = static_cast<float>(static_cast<long double>(numerator) / divisor);
            ASSERT_EQ(quotient(numerator, divisor), extended) << numerator << " / " << divisor;
        }
    }
}

TEST(reportFormat, textsArePaddedCutAndCentred) {
    std::string out;
    writeChar(out, 3, '=');
    writeChar(out, 0, '-');
    {
        textAppender line(out);
        line.label("Castellanos-Rivera, Alexandra", 17);
        line.label("Hawks", 8);
        line.right("Eagles", 3);
        line.right("W", 3);
        line.label({}, 2);  // no text at all
        line.endLine();
    }
    writeCentred(out, "January 12, 1994");
    writeIndented(out, -2, "never negative");
    EXPECT_EQ(out,
              "===Castellanos-RiverHawks   Eagles  W  \r\n"
              "                                January 12, 1994\r\n"
              "never negative\r\n");
}

// A table whose widths let an unselected wide column end a group under one rule only (the
// reports' own widths never tell the two rules apart).
constexpr std::array<cellRule, maxLineKinds> shown = {};
constexpr std::array<reportColumn, 4> wideTable = {{
    {0, "", "", 40, columnFigure::count, tally::points, shown},
    {1, "", "", 14, columnFigure::count, tally::points, shown},
    {2, "", "", 20, columnFigure::count, tally::points, shown},
    {3, "", "", 10, columnFigure::count, tally::points, shown},
}};

struct groupsCase {
    std::array<std::uint16_t, 4> words;
    groupingRule rule;
    std::vector<std::array<std::size_t, 3>> groups;  // first, end, width
};

TEST(reportColumns, groupsFollowEachReportsRule) {
    using enum groupingRule;
    const std::vector<groupsCase> cases = {
        {{1, 1, 1, 1}, skipUnselected, {{0, 2, 70}, {2, 4, 46}}},
        {{1, 1, 1, 1}, unselectedTakesRoom, {{0, 2, 70}, {2, 4, 46}}},
        // At width 70 the unselected 20-character column cannot be passed; skipped, it lets
        // the 10-character column after it fill the first group to exactly 80.
        {{1, 1, 0, 1}, skipUnselected, {{0, 4, 80}}},
        {{1, 1, 0, 1}, unselectedTakesRoom, {{0, 2, 70}, {2, 4, 26}}},
        {{0, 0, 0, 0}, skipUnselected, {}},
        {{0, 0, 0, 0}, unselectedTakesRoom, {}},
        {{0, 0, 1, 0}, unselectedTakesRoom, {{0, 4, 36}}},
        {{0, 0, 1, 0}, skipUnselected, {{0, 4, 36}}},
    };
    for (const groupsCase& c : cases) {
        const reportTable table(wideTable, c.words, 16, c.rule);
        std::vector<std::array<std::size_t, 3>> groups;
        for (const columnGroup& g : table.groups())
            groups.push_back({g.first, g.end, g.width});
        EXPECT_EQ(groups, c.groups);
    }
}

}  // namespace

TEST(csvWriter, quotesFieldsThatNeedItAndEndsRowsWithCrLf) {
    std::string out;
    {
        csvWriter row(out);
        for (const std::string_view field :
             {"Eagles", "", "Jones, Mike", "6'2\"", "\"\"", "two\r\nlines", "a\nb"})
            row.field(field);
        row.endRow();
        row.field(7u);
        row.plainField().number(std::uint16_t{42}, 0);
        row.plainField().figure(12.25f, 0);
        row.endRow();
    }  // the text is whole once its writer has ended
    EXPECT_EQ(out,
              "Eagles,,\"Jones, Mike\",\"6'2\"\"\",\"\"\"\"\"\",\"two\r\nlines\",\"a\nb\"\r\n"
              "7,42,12.2\r\n");
}

// A text cell a spreadsheet would take for a formula or a number gets a leading "'"; number
// cells, negative ones too, stay as they are.
TEST(csvWriter, guardsTextCellsAgainstFormulasAndKeepsNumbers) {
    struct guardCase {
        std::string_view text;
        std::string_view cell;
    };
    const guardCase cases[] = {
        {"=1+1", "'=1+1"},
        {"+44 20", "'+44 20"},
        {"-Hawks", "'-Hawks"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},  // and quoted for its carriage return
        {"0012", "'0012"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"-, Al", "\"'-, Al\""},
        {"Smith, 0012", "\"Smith, 0012\""},
        {"76ers", "76ers"},
        {"Núñez", "Núñez"},
        {"1994-01-12", "1994-01-12"},
        {"W 52-50", "W 52-50"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const guardCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        {
            csvWriter row(out);
            row.field(c.text);
            row.number("-4.5");
            row.field(7u);
            row.endRow();
        }
        EXPECT_EQ(out, std::string(c.cell) + ",-4.5,7\r\n");
    }
}

// The date as printf writes it, for every kind of number a damaged file can hold.
TEST(IsoDateTest, WritesWhatPrintfWritesForAnyStoredNumbers) {
    const int values[] = {0,    1,     9,     10, 12, 31,  68,  69,   99,   100,   999,   1000,
                          9999, 10000, 32767, -1, -9, -10, -99, -100, -999, -1000, -32768};
    for (int year : values) {
        for (int monthOrDay : values) {
            const scheduleItem item(monthOrDay, -monthOrDay, year, "Opponent", true, 0);
            char expected[64];
            std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", fullYear(item.year()),
                          item.month(), item.day());
            EXPECT_EQ(isoDate(item), expected) << year << ' ' << monthOrDay;
        }
    }
}
