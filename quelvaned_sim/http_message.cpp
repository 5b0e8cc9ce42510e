/*
 * Turns received bytes into an HttpRequest and an HttpResponse back into bytes, for connections
 * that close after one answer. HttpRequest::parse keeps nothing between calls: it reads the buffer
 * from the start each time, so the caller collects bytes and tries again while the result is
 * empty. Once a request is whole, the lookup methods work on its parsed fields and answer an empty
 * string for what is not there.
 */
#include "quelvaned_sim/http_message.h"

#include "quelvaned_sim/plain_text.h"

#include <QUrlQuery>
#include <stdexcept>

namespace {

// A status not listed still gets a phrase, so the status line is complete for any number.
const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    default:
        return "Error";
    }
}

} // namespace

// An unreadable request throws std::invalid_argument, but a body length out of range throws
// std::length_error. Neither type derives from the other, so a caller that wants to tell them
// apart can, and one that handles both must catch both or their base, std::logic_error.
std::optional<HttpRequest> HttpRequest::parse(const QByteArray &buffer, qsizetype maxBody)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        // While the blank line has not come, this bounds how much a caller goes on collecting:
        // 16384 bytes may still wait, 16385 are refused.
        if (buffer.size() > 16 * 1024)
            throw std::invalid_argument("header too large");
        return std::nullopt;
    }
    const std::string head = buffer.left(headerEnd).toStdString();
    HttpRequest request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    // If there is no first space, npos + 1 wraps to 0 and this search finds nothing either; the
    // test below must run before the positions are used.
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos)
        throw std::invalid_argument("bad request line");
    request.method = requestLine.substr(0, firstSpace);
    const std::string target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const auto question = target.find('?');
    // For "/a?b=1" the path is "/a" and the query "b=1". Without a question mark substr() takes
    // the whole target.
    request.path = target.substr(0, question);
    request.query = question == std::string::npos ? "" : target.substr(question + 1);
    // Each round starts just past the line break that ended the line before. The last header line
    // has no break, as the head was cut before the blank line, and that ends the loop.
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("bad header line");
        // Names are lowered here because header() looks them up that way. If a header is repeated,
        // the last one wins.
        request.headers[asciiLower(trimmed(line.substr(0, colon), " \t"))] =
            trimmed(line.substr(colon + 1), " \t");
    }
    qsizetype length = 0;
    if (const auto it = request.headers.find("content-length"); it != request.headers.end()) {
        try {
            length = static_cast<qsizetype>(std::stoll(it->second));
        } catch (const std::exception &) {
            throw std::invalid_argument("bad content length");
        }
        // Tested before waiting for the body, so an oversized request is refused on its header
        // alone.
        if (length < 0 || length > maxBody)
            throw std::length_error("body too large");
    }
    const qsizetype bodyStart = headerEnd + 4;
    // With the blank line at 50, the body starts at 54, and a length of 10 needs 64 bytes in the
    // buffer. Bytes beyond that are ignored.
    if (buffer.size() - bodyStart < length)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, length);
    return request;
}

std::string HttpRequest::header(const std::string &name) const
{
    const auto it = headers.find(asciiLower(name));
    return it == headers.end() ? std::string() : it->second;
}

// Splits the header at semicolons and each pair at its first equals sign, so in "a=1; b=x=y" the
// cookie b is "x=y". Names are case-sensitive and the first match wins.
std::string HttpRequest::cookie(const std::string &name) const
{
    const std::string all = header("cookie");
    std::size_t start = 0;
    while (start < all.size()) {
        const auto end = all.find(';', start);
        const std::string pair =
            trimmed(all.substr(start, end == std::string::npos ? std::string::npos : end - start), " \t");
        const auto eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == name)
            return pair.substr(eq + 1);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

std::string HttpRequest::queryValue(const std::string &name) const
{
    // The query is stored undecoded and percent sequences are resolved here, after the split into
    // items, so an encoded "&" stays part of its value.
    return QUrlQuery(QString::fromStdString(query))
        .queryItemValue(QString::fromStdString(name), QUrl::FullyDecoded)
        .toStdString();
}

QByteArray HttpResponse::serialise() const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " " + reason(status) + "\r\n";
    out += "Content-Type: " + QByteArray::fromStdString(contentType) + "\r\n";
    // The length is taken from the body itself, so callers need not set it among their headers.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\nConnection: close\r\n";
    for (const auto &[name, value] : headers)
        out += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
    return out + "\r\n" + body;
}
