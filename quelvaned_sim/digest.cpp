/*
 * Produces and checks hexadecimal digests and random texts as std::string, with Qt doing the
 * hashing and drawing the random numbers.
 */
#include "quelvaned_sim/digest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

std::string sha256Hex(const std::string &text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

bool isSha256Hex(const std::string &text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool constantTimeEquals(const std::string &a, const std::string &b)
{
    // Missing bytes are read as 0 below, so without this seed "a" would equal "a" plus a zero
    // byte. Bits are only ORed in, so no later byte can undo a difference.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

std::string randomHex(int bytes)
{
    QByteArray buffer(bytes, Qt::Uninitialized);
    // The upper bound is exclusive, so values run from 0 to 255; 16 bytes give 32 digits.
    for (int i = 0; i < bytes; ++i)
        buffer[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return buffer.toHex().toStdString();
}
