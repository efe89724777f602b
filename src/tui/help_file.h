// The help file: topics of text keyed by help context number, read from a plain text file.
//
// Format of the file (UTF-8 text; line ends LF or CR LF):
//
//   ; a comment: every line that begins with ';' is skipped
//   .topic 57            starts the topic for help context 57; several numbers may share one
//   .topic 22,23         topic (separated by commas or blanks); text before the first .topic
//                        is ignored
//   Title line           the first line after .topic is the topic's title
//   Body lines ...       shown as written; the viewer wraps a line only when it is wider than
//                        the window. Leading and trailing blank body lines are dropped (the
//                        viewer puts one blank line between the title and the body).
//   See {Players:30}.    a cross reference: the text before the last ':' is shown (highlighted)
//                        and leads to the topic of help context 30. A '{' that does not open a
//                        well-formed reference on its line is shown as written.
//
// Tabs count as one blank each. The text is converted to code page 437 when read; characters
// that code page 437 lacks become '?', as do bytes that are not valid UTF-8. A context that
// appears in more than one .topic line belongs to the first. Malformed or truncated input never
// fails: whatever can be read is kept, and a context without a topic gets a short
// "No help is available" topic.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A stretch of a topic's line that leads to another topic.
struct THelpCrossRef {
    int line;    // index into THelpTopic::lines
    int offset;  // first character within that line
    int length;  // characters shown
    uint16_t context;
};

// One topic, in code page 437, with its cross references in reading order.
struct THelpTopic {
    std::string title;
    std::vector<std::string> lines;
    std::vector<THelpCrossRef> crossRefs;
};

class THelpFile {
  public:
    // Larger files are read up to this size only (a help file is a few hundred KB).
    static constexpr std::size_t maxFileSize = 4 * 1024 * 1024;

    // Parses help source text (UTF-8).
    explicit THelpFile(std::string_view text);
    // Reads and parses the file; null when it cannot be opened or read.
    static std::unique_ptr<THelpFile> open(const std::filesystem::path& path);

    // The topic of a help context, or the "no help" topic when the file has none for it.
    const THelpTopic& getTopic(uint16_t context) const;
    bool hasTopic(uint16_t context) const { return index_.count(context) != 0; }

  private:
    std::vector<THelpTopic> topics_;
    std::map<uint16_t, std::size_t> index_;  // context -> topics_ position
    THelpTopic noHelp_;
};

// Converts UTF-8 text to code page 437 ('?' for what it cannot show) with tabs as blanks.
std::string helpTextToCp437(std::string_view utf8);
