#pragma once

#include <QByteArray>
#include <map>
#include <optional>
#include <string>

// The small part of HTTP/1.1 the web-mode endpoints need.
struct HttpRequest {
    std::string method;
    std::string path;                           // without the query
    std::string query;                          // after "?", undecoded
    std::map<std::string, std::string> headers; // names in lower case
    QByteArray body;

    // None while `buffer` does not yet hold a whole request; throws std::invalid_argument
    // for a request that cannot be read or is larger than `maxBody`.
    static std::optional<HttpRequest> parse(const QByteArray &buffer, qsizetype maxBody);
    std::string header(const std::string &name) const;
    std::string cookie(const std::string &name) const;
    std::string queryValue(const std::string &name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
    QByteArray body;

    QByteArray serialise() const;
};
