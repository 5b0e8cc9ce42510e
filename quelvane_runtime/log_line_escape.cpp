/*
 * Copies a log line while turning the bytes that would spoil a text file into visible escapes.
 * appendEscapedLogLine() scans once, lets sequenceAt() check anything beyond ASCII, and copies
 * unchanged stretches in one piece just before each escape and at the end.
 */
#include "quelvane_runtime/log_line_escape.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendByteEscape(std::string &out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void appendCodePointEscape(std::string &out, char32_t codePoint)
{
    // Four digits are enough, because breaksLine() lets no code point above U+2029 get here.
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(codePoint >> shift) & 0xF];
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (2 to 4) and its code point, or 0.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t &codePoint)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    // C0 and C1 are left out as lead bytes: they could only encode ASCII in two bytes, which is
    // not well-formed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // shorter forms exist
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte))
            return 0;
        // Each further byte adds six bits: E2 80 A8 goes from 0x2 to 0x80 to 0x2028, the line
        // separator.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return length;
}

bool breaksLine(char32_t codePoint)
{
    return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

} // namespace

void appendEscapedLogLine(std::string &out, std::string_view line)
{
    std::size_t plainFrom = 0; // bytes from here on are copied as they are
    std::size_t i = 0;
    auto flushPlain = [&](std::size_t until) { out.append(line.substr(plainFrom, until - plainFrom)); };
    while (i < line.size()) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            ++i;
            continue;
        }
        if (byte == '\t') {
            ++i;
            continue;
        }
        if (byte < 0x80) { // C0 control or DEL
            flushPlain(i);
            appendByteEscape(out, byte);
            plainFrom = ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(line, i, codePoint);
        if (length == 0) {
            // Only this one byte is escaped and the scan resumes at the next, so a cut-off
            // sequence does not swallow what follows: E2 then "A" gives \xE2A.
            flushPlain(i);
            appendByteEscape(out, byte);
            plainFrom = ++i;
        } else if (breaksLine(codePoint)) {
            flushPlain(i);
            appendCodePointEscape(out, codePoint);
            plainFrom = i += length;
        } else {
            i += length;
        }
    }
    // Copies the rest after the last escape, or the whole line if nothing was escaped.
    flushPlain(line.size());
}
