/*
 * Converts text between UTF-8 strings and UTF-16LE bytes. encodeLE sizes its buffer for the worst
 * case once, writes through a raw pointer and then cuts the buffer to what was written. Decoding
 * works the same way but belongs to a StreamDecoder, whose leftover byte and high surrogate live
 * on between calls, so the chunks of one stream must go in order to one object. Malformed input
 * becomes U+FFFD on both paths instead of stopping the conversion.
 */
#include "quelvane_runtime/utf16_codec.h"

namespace utf16 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHigh(std::uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(std::uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Reads one code point from UTF-8; advances i. Malformed input yields U+FFFD.
char32_t nextCodePoint(const std::string &s, std::size_t &i)
{
    // Needs i < s.size() on entry; at least one byte is always consumed, which keeps the loop in
    // encodeLE moving.
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next character: C3 41 gives U+FFFD
        // and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // `min` rejects overlong forms: C0 80 decodes to 0, which is below 0x80 and so must not take
    // two bytes.
    if (cp < min || cp > 0x10FFFF || isHigh(cp) || isLow(cp))
        return kReplacement;
    return cp;
}

std::uint8_t *putUnit(std::uint16_t unit, std::uint8_t *p)
{
    p[0] = static_cast<std::uint8_t>(unit & 0xFF);
    p[1] = static_cast<std::uint8_t>(unit >> 8);
    return p + 2;
}

// Writes one to four bytes without a bounds check and returns the position after them, so callers
// must provide the room.
char *putUtf8(char32_t cp, char *p)
{
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

} // namespace

void appendUtf8(char32_t cp, std::string &out)
{
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(putUtf8(cp, bytes) - bytes));
}

std::vector<std::uint8_t> encodeLE(const std::string &utf8)
{
    // Every UTF-8 sequence (or invalid byte) becomes at most two bytes per byte it takes;
    // the room for a line's terminator saves encodeLineLE a copy.
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size() * 2 + 4);
    out.resize(utf8.size() * 2);
    std::uint8_t *p = out.data();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) { // the common case, without the general decoding
            p[0] = byte;
            p[1] = 0;
            p += 2;
            ++i;
            continue;
        }
        char32_t cp = nextCodePoint(utf8, i);
        // U+1F600 leaves 0xF600 after the subtraction; its upper ten bits give D83D and its lower
        // ten DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            p = putUnit(static_cast<std::uint16_t>(0xD800 + (cp >> 10)), p);
            p = putUnit(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)), p);
        } else {
            p = putUnit(static_cast<std::uint16_t>(cp), p);
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

char *StreamDecoder::emitUnit(std::uint16_t unit, char *p)
{
    if (m_highSurrogate != 0) {
        if (isLow(unit)) {
            char32_t cp = 0x10000 + ((char32_t(m_highSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
            m_highSurrogate = 0;
            return putUtf8(cp, p);
        }
        // Cleared before going on, because the unit that broke the pair is still handled below and
        // may itself be a high surrogate to remember.
        m_highSurrogate = 0;
        p = putUtf8(kReplacement, p); // a high surrogate without its partner
    }
    if (isHigh(unit)) {
        m_highSurrogate = unit;
        return p;
    }
    return putUtf8(isLow(unit) ? kReplacement : unit, p);
}

std::string StreamDecoder::decode(const std::uint8_t *data, std::size_t size)
{
    std::string out;
    decodeAppend(data, size, out);
    return out;
}

void StreamDecoder::decodeAppend(const std::uint8_t *data, std::size_t size, std::string &out)
{
    // At most three UTF-8 bytes per code unit, with room for a unit carried over and the
    // replacement of a lone surrogate.
    const std::size_t start = out.size();
    // Three bytes per unit also cover a surrogate pair, which takes two units and yields four
    // bytes. A chunk of 3 bytes reserves (1 + 2) * 3 = 9.
    out.resize(start + (size / 2 + 2) * 3);
    char *p = out.data() + start;
    std::size_t i = 0;
    // The carried byte is the low half of a unit and data[0] its high half; the remaining units
    // then start at the odd offset 1. An empty chunk leaves the carried byte in place.
    if (m_hasByte && size > 0) {
        p = emitUnit(static_cast<std::uint16_t>(m_byte | (data[0] << 8)), p);
        m_hasByte = false;
        i = 1;
    }
    for (; i + 1 < size; i += 2) {
        const auto unit = static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8));
        // The shortcut must not run while a high surrogate is waiting, or its replacement
        // character would be lost or come out after this unit.
        if (unit < 0x80 && m_highSurrogate == 0)
            *p++ = static_cast<char>(unit); // the common case
        else
            p = emitUnit(unit, p);
    }
    if (i < size) {
        m_hasByte = true;
        m_byte = data[i];
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::vector<std::uint8_t> encodeLineLE(const std::string &utf8)
{
    auto bytes = encodeLE(utf8);
    bytes.insert(bytes.end(), {'\r', 0, '\n', 0});
    return bytes;
}

} // namespace utf16
