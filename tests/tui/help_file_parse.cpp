/*
 * Feeds help sources held in strings to the parser and checks the topics, body lines and cross
 * references that come out. The cases go from a well-formed sample through malformed references
 * and odd bytes to that sample cut off at every length. Only the last test goes through the file
 * system, writing the same sample to a temporary directory and opening it from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tui/help_file.h"

namespace {

// The sample mixes CRLF line ends, comments, a tab and one topic that answers to two contexts.
// Topic 30 is referred to but not defined, which the first test relies on.
const char* const sampleSource =
    "; help for the tests\r\n"
    "text before the first topic is ignored\r\n"
    ".topic 57\r\n"
    "Index\r\n"
    "\r\n"
    "See {Players:30} and {Games:22}.\r\n"
    "\tIndented by a tab.\r\n"
    "; a comment inside a topic\r\n"
    "\r\n"
    ".topic 22, 23\r\n"
    "Games\r\n"
    "Back to the {index:57}.\r\n";

TEST(HelpFileParse, ReadsTopicsTitlesBodiesAndCrossReferences) {
    const THelpFile file(sampleSource);
    const THelpTopic& index = file.getTopic(57);
    EXPECT_EQ(index.title, "Index");
    ASSERT_EQ(index.lines.size(), 2u) << "blank lines around the body are dropped";
    EXPECT_EQ(index.lines[0], "See Players and Games.");
    EXPECT_EQ(index.lines[1], " Indented by a tab.");
    ASSERT_EQ(index.crossRefs.size(), 2u);
    EXPECT_EQ(index.crossRefs[0].line, 0);
    // Offsets count in the shown text, after braces and targets are gone: "See " puts Players at
    // 4, and 4 + 7 + 5 for " and " puts Games at 16.
    EXPECT_EQ(index.crossRefs[0].offset, 4);
    EXPECT_EQ(index.crossRefs[0].length, 7);
    EXPECT_EQ(index.crossRefs[0].context, 30);
    EXPECT_EQ(index.crossRefs[1].offset, 16);
    EXPECT_EQ(index.crossRefs[1].length, 5);
    EXPECT_EQ(index.crossRefs[1].context, 22);

    for (uint16_t context : {22, 23}) {
        EXPECT_TRUE(file.hasTopic(context));
        EXPECT_EQ(file.getTopic(context).title, "Games");
        EXPECT_EQ(file.getTopic(context).crossRefs.at(0).context, 57);
    }
    EXPECT_FALSE(file.hasTopic(30));
    // An unknown context still yields a usable topic, so callers who need to know must ask
    // hasTopic. The reference to 30 was kept all the same.
    EXPECT_EQ(file.getTopic(30).lines.at(0), "No help is available for this item.");
}

TEST(HelpFileParse, MalformedReferencesAndTextAreShownAsWritten) {
    struct Case {
        const char* body;
        const char* shown;
        size_t refs;
    };
    // A reference needs a label and a numeric target that fits 16 bits, so 70000 stays as text.
    // The last colon separates the two, which makes "a:b" a label. With doubled braces the inner
    // pair is the reference and the outer pair is text. A character outside code page 437, a stray
    // byte or a cut-off sequence each shows as one question mark.
    const Case cases[] = {
        {"{no colon}", "{no colon}", 0},
        {"{x:abc}", "{x:abc}", 0},
        {"{x:70000}", "{x:70000}", 0},
        {"{:5}", "{:5}", 0},
        {"{unclosed:5", "{unclosed:5", 0},
        {"{a:b:9}", "a:b", 1},
        {"{{x:1}}", "{x}", 1},
        {"caf\xC3\xA9 \xE2\x82\xAC \xFF end", "caf\x82 ? ? end", 0},
        {"cut \xC3", "cut ?", 0},
    };
    for (const auto& c : cases) {
        const THelpFile file(std::string(".topic 1\nT\n") + c.body);
        const THelpTopic& topic = file.getTopic(1);
        ASSERT_EQ(topic.lines.size(), 1u) << c.body;
        EXPECT_EQ(topic.lines[0], c.shown) << c.body;
        EXPECT_EQ(topic.crossRefs.size(), c.refs) << c.body;
    }
}

TEST(HelpFileParse, EveryTruncationOfAFileStillParses) {
    const std::string source = sampleSource;
    // The bound is inclusive, so the whole file is tried too. Context 99 is in no version of the
    // source and exercises the fallback topic.
    for (size_t cut = 0; cut <= source.size(); ++cut) {
        const THelpFile file(std::string_view(source).substr(0, cut));
        for (uint16_t context : {22, 57, 99}) {
            const THelpTopic& topic = file.getTopic(context);
            for (const auto& ref : topic.crossRefs) {
                // This must be an ASSERT, since the next check indexes lines with the same value.
                ASSERT_LT(static_cast<size_t>(ref.line), topic.lines.size()) << cut;
                ASSERT_LE(static_cast<size_t>(ref.offset + ref.length),
                          topic.lines[static_cast<size_t>(ref.line)].size())
                    << cut;
            }
        }
    }
    // A header without even a line end still defines its topic, with an empty title.
    const THelpFile headerOnly(".topic 5");
    EXPECT_TRUE(headerOnly.hasTopic(5));
    EXPECT_EQ(headerOnly.getTopic(5).title, "");
}

TEST(HelpFileParse, OpenReadsAFileAndRefusesWhatCannotBeRead) {
    const auto dir = std::filesystem::temp_directory_path() / "courtbook_help_file_parse";
    std::filesystem::create_directories(dir);
    const auto path = dir / "HELP.HLP";
    // Binary mode keeps the CRLF pairs as written. The temporary stream closes at the end of the
    // statement, so the file is complete before it is opened.
    std::ofstream(path, std::ios::binary) << sampleSource;

    const auto file = THelpFile::open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getTopic(23).title, "Games");
    EXPECT_EQ(THelpFile::open(dir / "MISSING.HLP"), nullptr);
    EXPECT_EQ(THelpFile::open(dir), nullptr) << "a directory is not a help file";
    std::filesystem::remove_all(dir);
}

}  // namespace
