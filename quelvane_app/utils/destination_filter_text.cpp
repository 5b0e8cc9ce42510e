/*
 * Splits the editor's destination filter text into the lines the service takes, and labels the
 * parts of a printed rule for display.
 */
#include "quelvane_app/utils/destination_filter_text.h"

#include "quelvane_i18n/translations.h"

#include <QStringList>
#include <stdexcept>

DestinationFilterLines destinationFilterLines(const QString &text)
{
    DestinationFilterLines out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        out.lines.push_back(line.toStdString());
    // split() returns one empty piece for an empty text, so that case is counted separately.
    // "a\nb" counts 2, and so does "a\n".
    out.count = text.isEmpty() ? 0 : static_cast<std::int64_t>(lines.size());
    return out;
}

QString destinationFilterDisplayLine(const std::string &line)
{
    const QStringList pieces = QString::fromStdString(line).split(QLatin1Char(';'));
    // Guards the indexing below: "tcp;any" has two pieces and throws, while pieces after the third
    // are ignored.
    if (pieces.size() < 3)
        throw std::invalid_argument("a destination filter line needs protocols, addresses and ports: " +
                                    line);
    const auto &common = i18n::tr.common;
    return common.protocol() + QStringLiteral(": ") + pieces[0].trimmed() + QStringLiteral("; ") +
           common.address() + QStringLiteral(": ") + pieces[1].trimmed() + QStringLiteral("; ") +
           common.port() + QStringLiteral(": ") + pieces[2].trimmed();
}
