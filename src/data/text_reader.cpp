#include "data/text_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define COURTBOOK_SHORT_COUNTERS 1
#include <immintrin.h>
// The C library's header is C (its flags are _Bool, which g++ takes and clang++ does not).
#if __has_include(<sys/platform/x86.h>) && !defined(__clang__)
#include <sys/platform/x86.h>
#define COURTBOOK_GLIBC_CPU_FEATURES 1
#endif
#endif

namespace {

// Blank, tab, line feed, vertical tab, form feed or carriage return.
bool isSpace(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

using textScan::digitValue;

// The line (counted from 1) that `text[pos]` stands in.
std::size_t lineAt(std::string_view text, std::size_t pos) {
    std::size_t line = 1;
    const std::size_t end = std::min(pos, text.size());
    for (std::size_t at = 0; at < end; ++at) {
        if (text[at] == '\n' ||
            (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
            ++line;
    }
    return line;
}

}  // namespace

std::string_view withoutNulBytes(std::string_view text, std::string& cleaned,
                                 std::size_t& nulLine) {
    const std::size_t first = text.find('\0');
    if (first == std::string_view::npos) {
        nulLine = 0;
        return text;
    }
    nulLine = lineAt(text, first);
    cleaned.assign(text);
    std::erase(cleaned, '\0');
    return cleaned;
}

textReader::textReader(std::string_view text) : text_(text) {
    if (text_.substr(0, byteOrderMark.size()) == byteOrderMark) pos_ = byteOrderMark.size();
}

bool textReader::onlySpaceLeft() const {
    if (failed_) return true;
    for (std::size_t at = pos_; at < text_.size(); ++at) {
        if (!isSpace(text_[at])) return false;
    }
    return true;
}

std::size_t textReader::lineNumber() const {
    return lineAt(text_, pos_);
}

std::size_t textReader::lineEnd() const {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    return static_cast<std::size_t>(
        textScan::lineEndFrom(begin + std::min(pos_, text_.size()), end) - begin);
}

std::size_t textReader::nextLineStart(std::size_t end) const {
    if (end >= text_.size()) return text_.size();
    if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') return end + 2;
    return end + 1;
}

bool textReader::readLine(std::string& out, std::size_t width) {
    std::string_view line;
    if (!readLine(line, width)) return false;
    out.assign(line);
    return true;
}

bool textReader::readLine(std::string_view& out, std::size_t width) {
    if (atEnd()) {
        failed_ = true;
        return false;
    }
    const std::size_t end = lineEnd();
    out = text_.substr(pos_, std::min(end - pos_, width));
    pos_ = nextLineStart(end);
    return true;
}

namespace {

// Skips white space from `at`, then reads one decimal number within [low, high]. On success
// `at` is just past the number; on failure it is where the number should have started.
// Inlined in each reader: a game file holds some 400 numbers, most of one or two digits, and
// a call per number would cost as much as the scan.
template <bool allowMinus, long long low, long long high>
[[gnu::always_inline]] inline bool scanNumber(const char*& at, const char* end, long long& value) {
    const char* p = at;
    while (p != end && isSpace(*p))
        ++p;
    at = p;
    const bool negative = allowMinus && p != end && *p == '-';
    if (p != end && (*p == '+' || negative)) ++p;
    unsigned digit = p != end ? digitValue(*p) : 10;
    if (digit > 9) return false;
    long long number = 0;
    do {
        number = number * 10 + digit;
        if (number > high - low) return false;
        ++p;
    } while (p != end && (digit = digitValue(*p)) <= 9);
    number = negative ? -number : number;
    if (number < low || number > high) return false;
    value = number;
    at = p;
    return true;
}

// The bytes the common counter may look at: a blank, four digits and the byte after them.
constexpr std::ptrdiff_t counterRoom = 6;
// The most bytes it takes: a blank and four digits.
constexpr std::size_t counterMostBytes = 5;

// The common counter: at most one blank, then one to four digits, the text known to hold
// counterRoom bytes from `p`. Null where the number needs scanNumber (other white space, a
// sign, five or more digits, no digit); else the number's end.
[[gnu::always_inline]] inline const char* shortCounterUnchecked(const char* p, unsigned& value) {
    return textScan::shortCounterAt(p + (*p == ' ' ? 1 : 0), value);
}

// The same where the text may end sooner: null too when fewer than counterRoom bytes are left.
[[gnu::always_inline]] inline const char* shortCounter(const char* p, const char* end,
                                                       unsigned& value) {
    return end - p < counterRoom ? nullptr : shortCounterUnchecked(p, value);
}

}  // namespace

template <bool allowMinus, long long low, long long high>
[[gnu::always_inline]] inline bool textReader::readDigits(long long& value) {
    if (failed_) return false;
    const char* const begin = text_.data();
    const char* at = begin + pos_;
    failed_ = !scanNumber<allowMinus, low, high>(at, begin + text_.size(), value);
    pos_ = static_cast<std::size_t>(at - begin);
    return !failed_;
}

bool textReader::readNumbers(std::span<std::uint16_t> out) {
    if (failed_) return false;
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* at = begin + pos_;
    std::uint16_t* number = out.data();
    std::uint16_t* const last = number + out.size();
    // Where the text holds room for every counter in its common form, none needs a look at
    // the end: a line of counters is read with one check.
    if (static_cast<std::size_t>(end - at) >= out.size() * counterMostBytes + 1) {
        for (; number != last; ++number) {
            unsigned counter = 0;
            const char* after = shortCounterUnchecked(at, counter);
            if (after == nullptr) break;
            *number = static_cast<std::uint16_t>(counter);
            at = after;
        }
    }
    for (; number != last; ++number) {
        unsigned counter = 0;
        if (const char* after = shortCounter(at, end, counter)) {
            *number = static_cast<std::uint16_t>(counter);
            at = after;
            continue;
        }
        long long value = 0;
        if (!scanNumber<false, 0, 65535>(at, end, value)) {
            failed_ = true;
            break;
        }
        *number = static_cast<std::uint16_t>(value);
    }
    pos_ = static_cast<std::size_t>(at - begin);
    return !failed_;
}

bool textReader::readNumber(std::uint16_t& out) {
    long long value = 0;
    if (!readDigits<false, 0, 65535>(value)) return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

bool textReader::readNumber(std::int16_t& out) {
    long long value = 0;
    if (!readDigits<true, -32768, 32767>(value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

bool textReader::skipNumber() {
    long long value = 0;
    return readDigits<true, -32768, 65535>(value);
}

bool textReader::readFlag(std::int16_t& out) {
    const char* const begin = text_.data();
    unsigned flag = 0;
    const char* after = failed_ ? nullptr : shortCounter(begin + pos_, begin + text_.size(), flag);
    if (after != nullptr && flag <= 1) {
        out = static_cast<std::int16_t>(flag);
        pos_ = static_cast<std::size_t>(after - begin);
        return true;
    }
    long long value = 0;
    if (!readDigits<false, 0, 1>(value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

void textReader::skipLine() {
    if (failed_) return;
    pos_ = nextLineStart(lineEnd());
}

#if defined(COURTBOOK_SHORT_COUNTERS)

namespace {

// How to read the counters that start in eight bytes, as the bits of their digits (the first
// byte's the lowest) stand, the first byte starting a counter: the shuffle that puts each
// complete counter (a digit bit followed by no digit bit in the eight) in a 16-bit lane as
// its tens (0 for a one-digit counter) and its ones, their number, and where the next starts.
struct counterStep {
    alignas(16) std::uint8_t shuffle[16];
    std::uint8_t count;
    std::uint8_t consumed;
};

constexpr std::array<counterStep, 256> makeCounterSteps() {
    std::array<counterStep, 256> steps{};
    constexpr std::uint8_t zeroLane = 0x80;  // a shuffle index that gives 0
    for (unsigned digits = 0; digits < 256; ++digits) {
        counterStep& step = steps[digits];
        for (std::uint8_t& index : step.shuffle)
            index = zeroLane;
        unsigned at = 0;
        step.consumed = 8;
        while (at < 8) {
            if ((digits >> at & 1) == 0) {
                ++at;
                continue;
            }
            unsigned end = at;
            while (end < 8 && (digits >> end & 1) != 0)
                ++end;
            if (end == 8 || end - at > 2) {  // incomplete, or not short
                step.consumed = static_cast<std::uint8_t>(at);
                break;
            }
            const unsigned lane = 2 * step.count++;
            step.shuffle[lane] = end - at == 2 ? static_cast<std::uint8_t>(at) : zeroLane;
            step.shuffle[lane + 1] = static_cast<std::uint8_t>(end - 1);
            at = end;
        }
    }
    return steps;
}

constexpr std::array<counterStep, 256> counterSteps = makeCounterSteps();

bool shortCountersSupported() {
#if COURTBOOK_GLIBC_CPU_FEATURES
    // What the C library found of the processor at its start: asking the processor again
    // costs a trap to the host on each question in a virtual machine, several microseconds.
    static const bool supported = CPU_FEATURE_ACTIVE(SSSE3) && CPU_FEATURE_ACTIVE(POPCNT);
#else
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    }();
#endif
    return supported;
}

#define COURTBOOK_SHORT_TARGET __attribute__((target("ssse3,popcnt")))

// The bits (the first byte's the lowest) of the 64 bytes at `p` that are CRs, LFs, digits,
// and digits or blanks.
struct byteBits {
    std::uint64_t crs = 0;
    std::uint64_t lfs = 0;
    std::uint64_t digits = 0;
    std::uint64_t digitsOrBlanks = 0;
};

COURTBOOK_SHORT_TARGET inline byteBits classify64(const char* p) {
    byteBits bits;
#pragma GCC unroll 4
    for (unsigned k = 0; k < 64; k += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i value = _mm_sub_epi8(chunk, _mm_set1_epi8('0'));
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, _mm_set1_epi8(9)), value);
        const __m128i blank = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '));
        auto mask = [](__m128i lanes) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(lanes)));
        };
        bits.crs |= mask(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))) << k;
        bits.lfs |= mask(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))) << k;
        bits.digits |= mask(digit) << k;
        bits.digitsOrBlanks |= mask(_mm_or_si128(digit, blank)) << k;
    }
    return bits;
}

// The bits from `from` up to `end`.
constexpr std::uint64_t bitsBetween(unsigned from, unsigned end) {
    return ((std::uint64_t{1} << end) - 1) & ~((std::uint64_t{1} << from) - 1);
}

// Reads the line of `count` counters from bit `from` up to `end` (its line end): false when it
// is not `count` counters of one or two digits with blanks between and around them. 16 bytes
// from each counter's start must be readable; `out` gets eight counters past the last.
COURTBOOK_SHORT_TARGET inline bool readCounterLine(const char* p, const byteBits& bits,
                                                   unsigned from, unsigned end, std::size_t count,
                                                   std::uint16_t* out) {
    const std::uint64_t line = bitsBetween(from, end);
    const std::uint64_t digits = bits.digits & line;
    const std::uint64_t starts = digits & ~(digits << 1);
    if ((bits.digitsOrBlanks & line) != line || (digits & (digits >> 1) & (digits >> 2)) != 0 ||
        static_cast<std::size_t>(std::popcount(starts)) != count)
        return false;
    const __m128i weights = _mm_set1_epi16(0x010A);  // tens x 10 + ones x 1
    std::size_t done = 0;
    unsigned at = from;
    // Each step moves on past a blank or reads a counter, and no further than the first it
    // cannot read whole, so it reads no byte past the line while a counter is left.
    while (done < count) {
        const counterStep& step = counterSteps[(digits >> at) & 0xFF];
        const __m128i chunk = _mm_sub_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), _mm_set1_epi8('0'));
        const __m128i lanes =
            _mm_shuffle_epi8(chunk, _mm_load_si128(reinterpret_cast<const __m128i*>(step.shuffle)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm_maddubs_epi16(lanes, weights));
        done += step.count;
        at += step.consumed;
    }
    return true;
}

COURTBOOK_SHORT_TARGET const char* readShortCounters(const char* p, std::uint16_t* out,
                                                     std::size_t count) {
    const byteBits bits = classify64(p);
    // The line must end within 48 bytes, so that a step's 16 bytes lie within the 64.
    const auto end = static_cast<unsigned>(std::countr_zero(~bits.digitsOrBlanks));
    if (end >= 48 || (p[end] != '\r' && p[end] != '\n')) return nullptr;
    std::uint16_t read[16 + 8];
    if (!readCounterLine(p, bits, 0, end, count, read)) return nullptr;
    std::memcpy(out, read, count * sizeof *out);
    return p + end;
}

// The record's four lines each end in CR LF, as the program writes them.
COURTBOOK_SHORT_TARGET const char* readPlayerRecord(const char* p, textScan::recordLines& out) {
    const byteBits bits = classify64(p);
    // Four CRs, the last's LF within the 64 bytes, and up to it an LF after each CR and no other.
    const std::uint64_t second = bits.crs & (bits.crs - 1);
    const std::uint64_t third = second & (second - 1);
    const std::uint64_t fourth = third & (third - 1);
    if (fourth == 0) return nullptr;
    const auto lastEnd = static_cast<unsigned>(std::countr_zero(bits.crs));
    const auto firstEnd = static_cast<unsigned>(std::countr_zero(second));
    const auto flagsEnd = static_cast<unsigned>(std::countr_zero(third));
    const auto countersEnd = static_cast<unsigned>(std::countr_zero(fourth));
    if (countersEnd >= 63) return nullptr;
    const std::uint64_t record = bitsBetween(0, countersEnd + 2);
    if ((bits.lfs & record) != ((bits.crs << 1) & record)) return nullptr;
    const unsigned firstStart = lastEnd + 2;
    const unsigned flagsStart = firstEnd + 2;
    // The flags: "d d", each 0 or 1.
    const char* const flags = p + flagsStart;
    if (flagsEnd != flagsStart + 3 || (bits.digits >> flagsStart & 7) != 5 || flags[1] != ' ' ||
        flags[0] > '1' || flags[2] > '1')
        return nullptr;
    if (!readCounterLine(p, bits, flagsEnd + 2, countersEnd, 16, out.counters)) return nullptr;
    out.last = std::string_view(p, lastEnd);
    out.first = std::string_view(p + firstStart, firstEnd - firstStart);
    out.active = static_cast<std::int16_t>(flags[0] - '0');
    out.entered = static_cast<std::int16_t>(flags[2] - '0');
    return p + countersEnd + 2;
}

}  // namespace

const char* textScan::shortCountersLine(const char* p, std::uint16_t* out, std::size_t count) {
    if (count > 16 || !shortCountersSupported()) return nullptr;
    return readShortCounters(p, out, count);
}

const char* textScan::playerRecordLines(const char* p, recordLines& out) {
    if (!shortCountersSupported()) return nullptr;
    return readPlayerRecord(p, out);
}

#else

const char* textScan::shortCountersLine(const char*, std::uint16_t*, std::size_t) {
    return nullptr;
}

const char* textScan::playerRecordLines(const char*, recordLines&) {
    return nullptr;
}

#endif
