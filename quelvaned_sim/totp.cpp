/*
 * Computes and checks time-based one-time codes. verify decodes the base32 secret, then has code
 * produce the value for each time step in the window and compares it with the one given. Nothing
 * is kept between calls, and the caller supplies the time.
 */
#include "quelvaned_sim/totp.h"

#include "quelvaned_sim/digest.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>

namespace totp {

std::optional<std::string> base32Decode(const std::string &text)
{
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char raw : text) {
        if (raw == ' ' || raw == '-' || raw == '=')
            continue;
        const char c = static_cast<char>(raw >= 'a' && raw <= 'z' ? raw - 'a' + 'A' : raw);
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= '2' && c <= '7')
            value = c - '2' + 26;
        else
            return std::nullopt;
        // Each character adds five bits and a byte leaves once eight are waiting. "ME" gives 12
        // and 4, so the buffer is 388 with ten bits; shifted right by two it yields 97, the letter
        // a. Bits already written out may fall off the top.
        buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // Fewer than eight bits left over at the end are dropped.
    return out;
}

std::string code(const std::string &secretBytes, std::int64_t unixSeconds, int digits, int step)
{
    const std::uint64_t counter = static_cast<std::uint64_t>(unixSeconds / step);
    // The counter is hashed as eight bytes, most significant first.
    QByteArray message(8, '\0');
    for (int i = 7; i >= 0; --i)
        message[i] = static_cast<char>((counter >> (8 * (7 - i))) & 0xFF);
    const QByteArray key(secretBytes.data(), static_cast<qsizetype>(secretBytes.size()));
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
    // The offset is 0 to 15, so the four bytes read from it stay within the 20 bytes of a SHA-1
    // result.
    const int offset = mac[mac.size() - 1] & 0x0F;
    // Masking the top bit keeps the number within 31 bits.
    const std::uint32_t binary = (static_cast<std::uint32_t>(mac[offset] & 0x7F) << 24) |
                                 (static_cast<std::uint32_t>(mac[offset + 1] & 0xFF) << 16) |
                                 (static_cast<std::uint32_t>(mac[offset + 2] & 0xFF) << 8) |
                                 static_cast<std::uint32_t>(mac[offset + 3] & 0xFF);
    std::uint32_t modulo = 1;
    for (int i = 0; i < digits; ++i)
        modulo *= 10;
    std::string text = std::to_string(binary % modulo);
    // Leading zeros count: a remainder of 1234 becomes "001234".
    return std::string(static_cast<std::size_t>(digits) - text.size(), '0') + text;
}

bool verify(const std::string &base32Secret, const std::string &given, std::int64_t unixSeconds, int window)
{
    const auto secret = base32Decode(base32Secret);
    if (!secret || secret->empty() || given.size() != 6)
        return false;
    bool matched = false;
    // The loop does not stop at a match, so its length does not tell which step matched.
    for (int drift = -window; drift <= window; ++drift)
        matched |= constantTimeEquals(code(*secret, unixSeconds + drift * 30), given);
    return matched;
}

int secondsLeft(std::int64_t unixSeconds, int step)
{
    // Runs from the full step down to 1: with 30-second steps, second 59 gives 1 and second 60
    // gives 30.
    return step - static_cast<int>(unixSeconds % step);
}

} // namespace totp
