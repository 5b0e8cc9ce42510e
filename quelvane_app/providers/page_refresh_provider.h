#pragma once

#include <chrono>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include "quelvane_app/providers/provider.h"

// How often the feature screens re-fetch their node and service lists.
class PageRefreshProvider : public Provider {
    Q_OBJECT

public:
    static PageRefreshProvider &instance();
    // In the order the menu offers them.
    static const QStringList &refreshPeriodTexts();
    // "Off" and anything unreadable give zero (no periodic refresh).
    static std::chrono::seconds periodOf(const QString &text);

    const QString &selectedRefreshPeriod() const { return m_selected; }
    std::chrono::seconds period() const { return m_period; }
    void updateSelectedRefreshPeriod(const QString &text);
    // Fetches once for the current top-level screen when the period is zero.
    QCoro::Task<void> handleDurationZeroCase();

private:
    QString m_selected = QStringLiteral("Auto");
    std::chrono::seconds m_period{30};
};
