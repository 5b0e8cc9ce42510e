#pragma once

#include <cstdint>
#include <string>
#include <vector>

// UTF-16LE on the wire, UTF-8 everywhere inside. No Qt here: the workers use it.
namespace utf16 {

// Encodes UTF-8 text as UTF-16LE bytes. Invalid UTF-8 sequences become U+FFFD.
std::vector<std::uint8_t> encodeLE(const std::string &utf8);
// The wire form of one line: the text and CR LF.
std::vector<std::uint8_t> encodeLineLE(const std::string &utf8);

// Decodes a byte stream that may be cut anywhere: a read ending inside a code unit or
// between the two halves of a surrogate pair keeps the remainder for the next chunk.
class StreamDecoder {
public:
    // Decodes exactly `size` bytes (plus what was carried) and returns the UTF-8 text of
    // every complete character.
    std::string decode(const std::uint8_t *data, std::size_t size);
    // The same, appended to `out`.
    void decodeAppend(const std::uint8_t *data, std::size_t size, std::string &out);
    bool hasPending() const { return m_hasByte || m_highSurrogate != 0; }

private:
    // Writes the UTF-8 of whatever the unit completes; returns the end of what it wrote.
    char *emitUnit(std::uint16_t unit, char *out);

    bool m_hasByte = false;
    std::uint8_t m_byte = 0;
    std::uint16_t m_highSurrogate = 0;
};

void appendUtf8(char32_t codePoint, std::string &out);

} // namespace utf16
