/*
 * Helpers for token kinds, password digests and IPv4 text. The IPv4 functions share ipv4Parts,
 * which demands four whole numbers but leaves their range to isValidIPv4. normalizeIPv4 makes that
 * check itself, while isPrivateIp relies on its caller for it.
 */
#include "quelvane_shared/utils.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <optional>

namespace {

std::optional<std::vector<std::int64_t>> ipv4Parts(const std::string &text)
{
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const auto part =
            std::string_view(text).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const auto value = parseDecimalInteger(part);
        if (!value)
            return std::nullopt;
        parts.push_back(*value);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() != 4)
        return std::nullopt;
    return parts;
}

} // namespace

TokenType checkTokenType(const std::string &token)
{
    if (token.starts_with("qvu"))
        return TokenType::userToken;
    if (token.starts_with("qvd"))
        return TokenType::deviceToken;
    return TokenType::unknown;
}

std::string hashPassword(const std::string &password)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

bool isValidIPv4(const std::string &text)
{
    const auto parts = ipv4Parts(text);
    if (!parts)
        return false;
    for (std::int64_t part : *parts) {
        if (part < 0 || part > 255)
            return false;
    }
    return true;
}

std::string normalizeIPv4(const std::string &text)
{
    if (!isValidIPv4(text))
        return text;
    // Dereferenced below without a check, which holds only because isValidIPv4 has already split
    // the same text successfully.
    const auto parts = ipv4Parts(text);
    std::string normal;
    for (std::int64_t part : *parts) {
        if (!normal.empty())
            normal += '.';
        // Printing the parsed number is what drops the leading zeros: "010" was read as 10.
        normal += std::to_string(part);
    }
    return normal;
}

bool isPrivateIp(const std::string &text)
{
    const auto parts = ipv4Parts(text);
    if (!parts)
        return false;
    const std::int64_t first = (*parts)[0];
    const std::int64_t second = (*parts)[1];
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168);
}
