/*
 * Builds a read-only view of one connection entirely in the constructor and keeps no reference to
 * the group afterwards. Each labelled value goes through addRow, which creates the widgets and
 * records the same pair in m_rows, where rowValue() looks it up. The visited services are recorded
 * likewise in m_visited as they are laid out.
 */
#include "quelvane_app/screens/audit_logs/traffic_route_details_dialog.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace log_page_parts;

TrafficRouteDetailsDialog::TrafficRouteDetailsDialog(const GroupedRouteEntry &group, QWidget *parent)
    : QVModal(i18n::tr.audit_log.route_route_details(QString::number(group.routeId)), parent)
{
    using i18n::tr;
    setObjectName(QStringLiteral("trafficLogs.detailsDialog"));
    // The dialog frees itself once closed, so a caller must not keep using its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(600, 700));

    auto *content = new QWidget;
    content->setMinimumWidth(540);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Captures by reference, which is fine because it is used only inside the constructor. The
    // label is recorded without the colon that is added for display, so rowValue() expects it
    // bare.
    const auto addRow = [&](const QString &label, const QString &value, bool mono = false) {
        m_rows.append({label, value});
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(plainLabel(label + QLatin1Char(':'), 13, QFont::Bold), 0, Qt::AlignTop);
        QLabel *shown = plainLabel(value, 13);
        if (mono)
            shown->setFont(monoFont(13));
        shown->setWordWrap(true);
        // Lets the user select a value with the mouse and copy it, which is handy for long
        // identifiers.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(shown, 1);
        column->addLayout(row);
    };
    addRow(tr.audit_log.route_uuid(), QString::fromStdString(group.routeUuid), true);
    addRow(tr.audit_log.route_id(), QString::number(group.routeId));
    addRow(tr.audit_log.public_ip(), QString::fromStdString(group.holonode), true);
    addRow(tr.audit_log.start_time(), formatLogTime(group.start));
    addRow(tr.audit_log.end_time(), formatLogTime(group.end));
    // The duration is derived from the two times shown above it, just as the total below is the
    // sum of download and upload.
    addRow(tr.audit_log.duration(), formatDuration(group.end - group.start));
    column->addWidget(horizontalDivider());
    addRow(tr.audit_log.download(), formatBytes(group.download));
    addRow(tr.audit_log.upload(), formatBytes(group.upload));
    addRow(tr.audit_log.total(), formatBytes(group.download + group.upload));
    column->addWidget(horizontalDivider());
    column->addWidget(plainLabel(tr.audit_log.services_visited() + QLatin1Char(':'), 13, QFont::Bold));
    if (group.visitedServices.empty()) {
        column->addWidget(plainLabel(tr.audit_log.no_services_visited(), 13, QFont::Normal, grey));
    }
    // Lists all services in their stored order, unlike the table row, which names only the first
    // three.
    for (const auto &[service, count] : group.visitedServices) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(plainLabel(QStringLiteral("\u2022"), 13));
        QLabel *name = plainLabel(QString::fromStdString(service), 13);
        name->setFont(monoFont(13));
        row->addWidget(name);
        const QString visits = action_log_texts::visitsCount(static_cast<qsizetype>(count));
        QLabel *chip = plainLabel(visits, 11, QFont::DemiBold, blue);
        chip->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 2px 8px; }")
                                .arg(QStringLiteral("#DBEAFE")));
        row->addWidget(chip);
        row->addStretch(1);
        column->addLayout(row);
        // Holds the name, a space and the translated visit count, without the bullet.
        m_visited << QString::fromStdString(service) + QStringLiteral(" ") + visits;
    }
    setContent(content);

    auto *close = new QVButton(tr.audit_log.close(), QVButtonType::link);
    close->setObjectName(QStringLiteral("trafficLogs.detailsDialog.close"));
    // accept() closes the dialog, and with WA_DeleteOnClose set it is then deleted.
    connect(close, &QVButton::clicked, this, &QDialog::accept);
    addActionWidget(close);
}

// Compares exactly with labels translated when the dialog was built, so after a language change
// only the earlier wording matches. The first match wins, and an unknown label gives a null
// string.
QString TrafficRouteDetailsDialog::rowValue(const QString &label) const
{
    for (const auto &[rowLabel, value] : m_rows) {
        if (rowLabel == label)
            return value;
    }
    return QString();
}

#include "moc_traffic_route_details_dialog.cpp"
