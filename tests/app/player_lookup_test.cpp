// A player named on the command line: found as the lists show him, whatever the case or accents.
#include "app/player_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The roster in code page 437, as the team file holds it: "Núñez, José" is N \xA3 \xA4 e z.
const std::vector<std::string> roster = {"Carter, Jamal",
                                         "Lee, Kevin",
                                         "N\xA3\xA4"
                                         "ez, Jos\x82",
                                         "Nunez, Jose",
                                         "Smith, ",
                                         "\x90vora, L\x82o",
                                         "Evora, Leo",
                                         "EVORA, LEO"};

struct lookupCase {
    std::string typed;
    std::string name;                  // the roster name found; empty for none
    std::vector<std::string> matches;  // when several match equally well
};

TEST(PlayerLookupTest, TypedNamesFindTheRosterNameOrNameTheCandidates) {
    const std::vector<lookupCase> cases = {
        {"Carter, Jamal", "Carter, Jamal", {}},
        {"carter, jamal", "Carter, Jamal", {}},
        {"  CARTER, JAMAL ", "Carter, Jamal", {}},
        {"Núñez, José",
         "N\xA3\xA4"
         "ez, Jos\x82",
         {}},  // UTF-8 typed
        {"N\xA3\xA4"
         "ez, Jos\x82",
         "N\xA3\xA4"
         "ez, Jos\x82",
         {}},  // code page bytes as listed
        {"núñez, JOSÉ",
         "N\xA3\xA4"
         "ez, Jos\x82",
         {}},
        {"Nunez, Jose", "Nunez, Jose", {}},  // the exact name wins
        {"nunez, jose", "Nunez, Jose", {}},  // case before accents
        {"Núñez, Jose",
         "",
         {"N\xA3\xA4"
          "ez, Jos\x82",
          "Nunez, Jose"}},
        {"Smith,", "Smith, ", {}},  // a player without a first name
        {"Évora, Léo", "\x90vora, L\x82o", {}},
        {"évora, léo", "\x90vora, L\x82o", {}},  // É and é are a pair in cp437
        {"evora, leo", "", {"Evora, Leo", "EVORA, LEO"}},
        {"Lee, Kevi", "", {}},
        {"", "", {}},
    };
    for (const lookupCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const playerLookup found = lookUpPlayer(c.typed, roster);
        EXPECT_EQ(found.name, c.name);
        if (c.name.empty()) {
            EXPECT_EQ(found.matches, c.matches);
        }
    }
}

TEST(PlayerLookupTest, TheErrorNamesThePlayersItCouldBe) {
    EXPECT_EQ(playerLookupError("Zed, Al", lookUpPlayer("Zed, Al", roster)),
              "no player 'Zed, Al' on the roster");
    EXPECT_EQ(playerLookupError("Núñez, Jose", lookUpPlayer("Núñez, Jose", roster)),
              "player 'Núñez, Jose' could be 'Núñez, José', 'Nunez, Jose'; give the name as "
              "listed");
}

}  // namespace
