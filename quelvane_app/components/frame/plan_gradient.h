#pragma once

#include <QColor>
#include <QString>

// The two ends of the user avatar's diagonal gradient.
struct PlanGradient {
    QColor start;
    QColor end;
};

// The avatar colours of a plan label ("Plan: Vireth"); labels that name no known plan share the
// colours of the entry tier.
PlanGradient planGradientForLabel(const QString &planLabel);

// The letter the avatar shows: the name's first character in upper case, "U" for an empty name.
QString avatarInitial(const QString &userName);
