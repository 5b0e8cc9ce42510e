#include "quelvane_runtime/utf16_codec.h"

namespace utf16 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHigh(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Reads one code point from UTF-8; advances i. Malformed input yields U+FFFD.
char32_t nextCodePoint(const std::string &s, std::size_t &i)
{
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
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || isHigh(cp) || isLow(cp))
        return kReplacement;
    return cp;
}

void pushUnit(std::uint16_t unit, std::vector<std::uint8_t> &out)
{
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

}  // namespace

void appendUtf8(char32_t cp, std::string &out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::vector<std::uint8_t> encodeLE(const std::string &utf8)
{
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            pushUnit(static_cast<std::uint16_t>(0xD800 + (cp >> 10)), out);
            pushUnit(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)), out);
        } else {
            pushUnit(static_cast<std::uint16_t>(cp), out);
        }
    }
    return out;
}

void StreamDecoder::emitUnit(std::uint16_t unit, std::string &out)
{
    if (m_highSurrogate != 0) {
        if (isLow(unit)) {
            char32_t cp = 0x10000 + ((char32_t(m_highSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
            m_highSurrogate = 0;
            appendUtf8(cp, out);
            return;
        }
        m_highSurrogate = 0;
        appendUtf8(kReplacement, out);  // a high surrogate without its partner
    }
    if (isHigh(unit)) {
        m_highSurrogate = unit;
    } else if (isLow(unit)) {
        appendUtf8(kReplacement, out);
    } else {
        appendUtf8(unit, out);
    }
}

std::string StreamDecoder::decode(const std::uint8_t *data, std::size_t size)
{
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    if (m_hasByte && size > 0) {
        emitUnit(static_cast<std::uint16_t>(m_byte | (data[0] << 8)), out);
        m_hasByte = false;
        i = 1;
    }
    for (; i + 1 < size; i += 2)
        emitUnit(static_cast<std::uint16_t>(data[i] | (data[i + 1] << 8)), out);
    if (i < size) {
        m_hasByte = true;
        m_byte = data[i];
    }
    return out;
}

}  // namespace utf16
