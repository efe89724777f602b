/*
 * Turns help source text into topics and finds them by context number. The constructor walks the
 * text line by line and converts each line to code page 437 before parsing it, so reference
 * offsets count one-byte characters. A topic line opens a topic and enters its numbers in index_,
 * the next line becomes the title, and later ones pass through addBodyLine. Blank lines are
 * trimmed once a topic is complete, at the next topic line or at the end of the text.
 */
#include "tui/help_file.h"

#include <cctype>
#include <charconv>
#include <fstream>

#include "text/cp437.h"

namespace {

constexpr std::string_view topicCommand = ".topic";

// Gives exactly one byte for each code point, with control characters turned into blanks, so a
// position in a converted line is also a character count.
char toCp437(char32_t code) {
    if (code == U'\t') return ' ';
    if (code < 0x20 || code == 0x7F) return ' ';
    if (code < 0x7F) return static_cast<char>(code);
    const int byte = unicodeToCp437(code);
    return byte > 0 ? static_cast<char>(byte) : '?';
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

std::string_view trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Reads "{text:NN}" at line[open]; on success fills text and context and returns the position
// after '}', else 0.
std::size_t parseCrossRef(std::string_view line, std::size_t open, std::string_view& text,
                          uint16_t& context) {
    // 0 can stand for failure because a successful parse ends at least one character past the
    // brace.
    const auto close = line.find('}', open + 1);
    if (close == std::string_view::npos) return 0;
    const auto inner = line.substr(open + 1, close - open - 1);
    // Splitting at the last colon lets the shown text hold colons: "{At 10:30:5}" shows "At 10:30"
    // and leads to context 5. A colon in first place is refused, as nothing would be shown.
    const auto colon = inner.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return 0;
    const auto number = trimBlanks(inner.substr(colon + 1));
    unsigned value = 0;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole number has to be used up, so "30x" is refused, as is 65536, which does not fit a
    // context.
    if (number.empty() || err != std::errc() || end != number.data() + number.size() ||
        value > 0xFFFF)
        return 0;
    text = inner.substr(0, colon);
    context = static_cast<uint16_t>(value);
    return close + 1;
}

// Appends a body line (already cp437) to the topic, turning references into highlighted text.
void addBodyLine(THelpTopic& topic, std::string_view line) {
    std::string shown;
    const int lineIndex = static_cast<int>(topic.lines.size());
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::string_view text;
        uint16_t context = 0;
        // A brace that opens no reference is copied like any other character, and the scan goes on
        // right behind it.
        const std::size_t after = line[pos] == '{' ? parseCrossRef(line, pos, text, context) : 0;
        if (after == 0) {
            shown += line[pos++];
            continue;
        }
        // Recorded before the text is appended, so shown.size() is the reference's start in the
        // shown line. "See {Players:30}." gives offset 4 and length 7.
        topic.crossRefs.push_back(
            {lineIndex, static_cast<int>(shown.size()), static_cast<int>(text.size()), context});
        shown += text;
        pos = after;
    }
    topic.lines.push_back(std::move(shown));
}

// Plain text of a line: references replaced by their shown text (used for titles).
std::string plainText(std::string_view line) {
    THelpTopic scratch;
    addBodyLine(scratch, line);
    // addBodyLine appends exactly one line, even for empty input, so front() exists.
    return scratch.lines.front();
}

void trimBlankLines(THelpTopic& topic) {
    while (!topic.lines.empty() && isBlank(topic.lines.back()))
        topic.lines.pop_back();
    std::size_t leading = 0;
    while (leading < topic.lines.size() && isBlank(topic.lines[leading]))
        ++leading;
    if (leading == 0) return;
    topic.lines.erase(topic.lines.begin(), topic.lines.begin() + leading);
    for (auto& ref : topic.crossRefs)
        ref.line -= static_cast<int>(leading);
}

bool startsTopic(std::string_view line) {
    if (line.size() < topicCommand.size()) return false;
    for (std::size_t i = 0; i < topicCommand.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != topicCommand[i]) return false;
    // The command must end the line or be followed by a blank, so ".topics" remains ordinary text.
    return line.size() == topicCommand.size() || line[topicCommand.size()] == ' ';
}

// The context numbers of a ".topic" line; numbers that do not fit a help context are skipped.
std::vector<uint16_t> topicContexts(std::string_view line) {
    std::vector<uint16_t> contexts;
    std::size_t pos = topicCommand.size();
    while (pos < line.size()) {
        const auto start = line.find_first_not_of(" ,", pos);
        if (start == std::string_view::npos) break;
        auto stop = line.find_first_of(" ,", start);
        if (stop == std::string_view::npos) stop = line.size();
        unsigned value = 0;
        const auto [end, err] = std::from_chars(line.data() + start, line.data() + stop, value);
        // A piece such as "22x" is dropped as a whole, and parsing goes on with the next one.
        if (err == std::errc() && end == line.data() + stop && value <= 0xFFFF)
            contexts.push_back(static_cast<uint16_t>(value));
        pos = stop;
    }
    return contexts;
}

THelpTopic makeNoHelpTopic() {
    THelpTopic topic;
    topic.title = "No help available";
    topic.lines.push_back("No help is available for this item.");
    return topic;
}

}  // namespace

std::string helpTextToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += toCp437(decodeUtf8(utf8, pos));
    return out;
}

THelpFile::THelpFile(std::string_view text) : noHelp_(makeNoHelpTopic()) {
    THelpTopic* current = nullptr;
    bool wantTitle = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        auto raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Tested before anything else, so a comment between a topic line and its title is not
        // taken for the title.
        if (!raw.empty() && raw.front() == ';') continue;
        const std::string line = helpTextToCp437(raw);
        if (startsTopic(line)) {
            // The finished topic is trimmed before emplace_back, which may move the vector's
            // elements and leave the old pointer dangling.
            if (current) trimBlankLines(*current);
            current = &topics_.emplace_back();
            // emplace leaves an existing entry alone, which is why the first topic keeps a
            // repeated number. Positions are stored rather than pointers because topics_ still
            // grows.
            for (uint16_t context : topicContexts(line))
                index_.emplace(context, topics_.size() - 1);
            wantTitle = true;
        } else if (current && wantTitle) {
            current->title = std::string(trimBlanks(plainText(line)));
            wantTitle = false;
        } else if (current) {
            addBodyLine(*current, line);
        }
    }
    // The last topic has no topic line after it to trigger the trimming.
    if (current) trimBlankLines(*current);
}

std::unique_ptr<THelpFile> THelpFile::open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::string text;
    char chunk[64 * 1024];
    // The final short read sets the stream's fail state but still delivers bytes, so the loop goes
    // by gcount and not by the stream's state.
    while (text.size() < maxFileSize && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return nullptr;
    if (text.size() > maxFileSize) text.resize(maxFileSize);
    return std::make_unique<THelpFile>(text);
}

const THelpTopic& THelpFile::getTopic(uint16_t context) const {
    // The returned reference points into this object and is valid only as long as the help file
    // lives.
    const auto found = index_.find(context);
    return found == index_.end() ? noHelp_ : topics_[found->second];
}
