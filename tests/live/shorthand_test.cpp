// The shorthand read into plays: every code, names, numbers and the refusals.
#include <gtest/gtest.h>

#include "live/shorthand.h"

namespace {

const std::vector<rosterPlayer> roster = {
    {playerName("Smith", "John"), "4"}, {playerName("Smithers", "Al"), "00"},
    {playerName("Jones", "Mike"), "0"}, {playerName("Johnson", "Earl"), "23"},
    {playerName("Brown", "Tim"), ""},   {playerName("Brown", "Sam"), "12"},
    {playerName("Inman", "Ray"), "31"},
};

// What a line reads as: a play as its log line, "undo", "num NAME N", or the refusal.
std::string reading(const std::string& text) {
    const shorthandLine line = readShorthand(text, roster);
    switch (line.what) {
        case shorthandLine::kind::play: {
            logEntry entry;
            entry.number = 1;
            entry.thePlay = line.thePlay;
            return entryLine(entry);
        }
        case shorthandLine::kind::undo:
            return "undo";
        case shorthandLine::kind::number:
            return "num " + line.player.fullName() + " " + line.number;
        case shorthandLine::kind::nothing:
            return "nothing";
        case shorthandLine::kind::refused:
            return "refused: " + line.message;
    }
    return {};
}

struct shorthandCase {
    std::string typed;
    std::string read;
};

const shorthandCase cases[] = {
    // Every code for us, by name prefix, case-insensitive.
    {"smith 2 2x 3 3x 1 1x", "1\tus\tSmith\tJohn\t2 2x 3 3x 1 1x"},
    {"JON or dr a s t b f c", "1\tus\tJones\tMike\tor dr a s t b f c"},
    {"joh FT ftx ast stl to blk pf ch", "1\tus\tJohnson\tEarl\t1 1x a s t b f c"},
    // Numbers: 0 and 00 are two numbers.
    {"4 3 f", "1\tus\tSmith\tJohn\t3 f"},
    {"00 2", "1\tus\tSmithers\tAl\t2"},
    {"0 dr", "1\tus\tJones\tMike\tdr"},
    // A whole last name names its player though a longer one begins with it; a first name
    // after a comma tells two of one last name apart.
    {"smith 1", "1\tus\tSmith\tJohn\t1"},
    {"smithe 1", "1\tus\tSmithers\tAl\t1"},
    {"bro,s a", "1\tus\tBrown\tSam\ta"},
    {"brown,t a", "1\tus\tBrown\tTim\ta"},
    // The opponent, with every code its record has.
    {"o 2 2x 3 3x 1 1x or dr t b f", "1\tthem\t2 2x 3 3x 1 1x or dr t b f"},
    {"O 3", "1\tthem\t3"},
    // Substitutions, by number and name, both ways in one line; "in" is no name.
    {"in 4 jon inm", "1\tsub\tin\tSmith\tJohn\tJones\tMike\tInman\tRay\tout"},
    {"out 23 in 00", "1\tsub\tin\tSmithers\tAl\tout\tJohnson\tEarl"},
    {"end", "1\tend"},
    {"  UNDO ", "undo"},
    {"", "nothing"},
    {"num bro,t 7", "num Brown, Tim 7"},
    {"num 4 00", "refused: Number 00 is worn by Smithers, Al already."},
    {"num 4", "num Smith, John "},
    {"num 4 100", "refused: A number is 0 to 99 or 00."},
    // Refused: names that fit no one or more than one, unknown numbers and codes.
    {"smi 2", "refused: \"smi\" names more than one player: 4 Smith, John; 00 Smithers, Al."},
    {"brown 2", "refused: \"brown\" names more than one player: Brown, Tim; 12 Brown, Sam."},
    {"zz 2",
     "refused: No player is named \"zz\".  Players: 4 Smith, John; 00 Smithers, Al; 0 Jones, "
     "Mike; 23 Johnson, Earl; Brown, Tim; 12 Brown, Sam; 31 Inman, Ray."},
    {"55 2",
     "refused: No player wears number 55.  Numbers: 4 Smith, John; 00 Smithers, Al; 0 Jones, "
     "Mike; 23 Johnson, Earl; 12 Brown, Sam; 31 Inman, Ray."},
    {"4 q", "refused: Unknown code \"q\".  Codes: 2 2x 3 3x 1 1x or dr a s t b f c."},
    {"o a",
     "refused: The opponent's record keeps no assist.  Its codes: 2 2x 3 3x 1 1x or dr t b f."},
    {"o zz", "refused: Unknown code \"zz\".  Codes: 2 2x 3 3x 1 1x or dr t b f."},
    {"4", "refused: Type what was done after the name: 2 2x 3 3x 1 1x or dr a s t b f c."},
    {"in", "refused: Name the players who come in or go out."},
    {"in 4 zz",
     "refused: No player is named \"zz\".  Players: 4 Smith, John; 00 Smithers, Al; "
     "0 Jones, Mike; 23 Johnson, Earl; Brown, Tim; 12 Brown, Sam; 31 Inman, Ray."},
    {"end 2", "refused: Type end alone."},
    {"undo 2", "refused: Type undo alone."},
};

TEST(shorthand, readsEveryCodeNameAndRefusal) {
    for (const shorthandCase& c : cases) {
        EXPECT_EQ(reading(c.typed), c.read) << "typed: " << c.typed;
    }
}

TEST(shorthand, logLinesReadBackAsTheirPlays) {
    for (const shorthandCase& c : cases) {
        const shorthandLine line = readShorthand(c.typed, roster);
        if (line.what != shorthandLine::kind::play) continue;
        logEntry entry;
        entry.number = 7;
        entry.thePlay = line.thePlay;
        const auto back = parseEntryLine(entryLine(entry));
        ASSERT_TRUE(back.has_value()) << c.typed;
        EXPECT_TRUE(samePlay(back->thePlay, line.thePlay)) << c.typed;
        EXPECT_EQ(back->number, 7u);
    }
}

}  // namespace
