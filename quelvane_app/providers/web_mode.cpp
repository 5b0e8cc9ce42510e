/*
 * Holds one process-wide record of whether web mode is on and which server it uses, and the rules
 * for judging and composing that server's address. enable stores the address without checking it,
 * so serverUrlProblem has to be asked first. Paths are then joined to the server by endpoint,
 * which reads only its arguments and not the record.
 */
#include "quelvane_app/providers/web_mode.h"

#include <QHostAddress>

namespace {
struct WebModeState {
    bool enabled = false;
    QUrl server;
};

WebModeState &webModeState()
{
    static WebModeState current;
    return current;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

bool WebMode::enabled()
{
    return webModeState().enabled;
}

QUrl WebMode::serverUrl()
{
    return webModeState().server;
}

void WebMode::enable(const QUrl &server)
{
    webModeState() = WebModeState{true, server};
}

void WebMode::disable()
{
    webModeState() = WebModeState{};
}

std::optional<QString> WebMode::serverUrlProblem(const QUrl &url)
{
    // An address typed without a scheme, such as "example.org", parses as a bare path with an
    // empty host and is refused here.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("the web server address %1 is not a valid http or https address")
            .arg(url.toDisplayString());
    if (!url.userInfo().isEmpty())
        return QStringLiteral("the web server address must not carry a user name or password");
    if (!url.query().isEmpty() || !url.fragment().isEmpty())
        return QStringLiteral("the web server address must not carry a query or fragment");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return std::nullopt;
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(url.host()))
            return std::nullopt;
        return QStringLiteral("the web server %1 is reached over plain http on another machine; passwords "
                              "would cross the network unencrypted. Use https, or http on 127.0.0.1")
            .arg(url.toDisplayString());
    }
    return QStringLiteral("the web server address %1 is neither http nor https").arg(url.toDisplayString());
}

QUrl WebMode::endpoint(const QUrl &server, const QString &path)
{
    // The path brings its own leading slash, so those at the end of the base are cut: "/app/" with
    // "/api/login" gives "/app/api/login", and a base of "/" gives "/api/login".
    QUrl url = server;
    QString base = server.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    return url;
}
