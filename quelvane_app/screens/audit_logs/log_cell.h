#pragma once

#include "quelvane_app/components/qv_palette.h"
#include "quelvane_models/action_log_enums.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>
#include <Qt>

// What a cell of an audit-log table draws beyond a single line of text: lines of their own
// size and colour stacked in the cell, an action chip, or the details button. Models hand it out
// under `kLogCellRole`; cells without it show their display text.
struct LogCellLine {
    QString text;
    qreal size = 12;
    QFont::Weight weight = QFont::Normal;
    QColor colour = QVPalette::darkBlue;
    bool mono = false;
    // Wrapped up to this many lines; the last one is cut with an ellipsis.
    int maxLines = 1;
    // Drawn before the text, 14 px, in the text's colour.
    const char *icon = nullptr;

    QFont font() const;
    // The height the line takes when it fills all its lines.
    qreal fullHeight() const;
};

struct LogCell {
    enum class Kind { lines, chip, details };
    Kind kind = Kind::lines;
    QList<LogCellLine> lines;
    // At most this wide (0: the cell's width).
    qreal width = 0;
    LogAction action = LogAction::routeCreated;

    static LogCell chip(LogAction action);
    static LogCell details();
    // The height the lines take when each fills all its lines, with their spacing.
    qreal fullHeight() const;
};

Q_DECLARE_METATYPE(LogCell)

inline constexpr int kLogCellRole = Qt::UserRole + 1;
// The space between stacked lines.
inline constexpr qreal kLogLineSpacing = 1;
