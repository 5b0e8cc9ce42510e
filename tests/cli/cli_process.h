#pragma once

#include "quelvane_models/json_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of a program of the client as a terminal would start it: arguments, what standard input
// holds (not a terminal), and what came back. It inherits the test's pipe directory.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    // Standard output read as one JSON document; null when it is not one.
    Json document() const;

    static CliRun quelvane(const QStringList &arguments, const QByteArray &input = {}, int timeoutMs = 30000);
    static CliRun program(const QString &path, const QStringList &arguments, const QByteArray &input = {},
                          int timeoutMs = 30000);
};
