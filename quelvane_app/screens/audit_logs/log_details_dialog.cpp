/*
 * Shows one action log entry as a scrolling column of sections under a fixed header. The
 * constructor does the building: it creates the column, has addSection() append a heading and hand
 * back a layout, and fills that with rows or framed boxes. Meanwhile m_rows collects labels and
 * values for rowValue(), m_sections the headings, and m_names the label widgets whose common width
 * alignLabelColumn() sets at the end. The window height is worked out last, from the finished
 * content.
 */
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"

#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/action_log_order.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_details_text.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_i18n/translations.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace log_page_parts;

namespace {
constexpr int kWidth = 700;
constexpr int kMaxHeight = 700;
// The least width of the label column; alignLabelColumn() widens it when a word needs more.
constexpr int kLabelColumn = 140;
constexpr int kHopColumn = 40;
const QColor kHeaderGrey(0xF3, 0xF4, 0xF6);
const QColor kNearBlack(0x11, 0x18, 0x27);
const QColor kLightRed(0xFE, 0xF2, 0xF2);
const QColor kLightGreen(0xF0, 0xFD, 0xF4);

// A box with a background, a border and rounded corners.
QFrame *box(const QColor &background, const QColor &line)
{
    auto *frame = new QFrame;
    // The name limits the style to this frame. QLabel is itself a QFrame, so a plain QFrame
    // selector would also draw a border around the labels inside.
    frame->setObjectName(QStringLiteral("detailsBox"));
    frame->setStyleSheet(QStringLiteral("QFrame#detailsBox { background: %1; border: 1px solid %2; border-radius: 6px; }")
                             .arg(background.name(), line.name()));
    return frame;
}

QString hopTitle(NodeRole role)
{
    // These short titles label the lines of the constraint box and also serve as keys in m_rows,
    // so a change here changes what rowValue() has to be asked for.
    switch (role) {
    case NodeRole::pu1:
        return QStringLiteral("PU1");
    case NodeRole::pu2:
        return QStringLiteral("PU2");
    case NodeRole::master:
        return QStringLiteral("PS1");
    case NodeRole::slave:
        return QStringLiteral("PS2");
    case NodeRole::holo:
        return QStringLiteral("PR");
    }
    return {};
}
} // namespace

// m_entry is set before the body runs because addRouteConstraint() reads the connection mode from
// it.
LogDetailsDialog::LogDetailsDialog(const ActionLog &entry, QWidget *parent) : QDialog(parent), m_entry(entry)
{
    using i18n::tr;
    setObjectName(QStringLiteral("logDetailsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr.audit_log.log_details());
    setFixedWidth(kWidth);
    setMaximumHeight(kMaxHeight);
    auto *outer = log_page_parts::whiteColumn(this);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("logDetailsHeader"));
    header->setStyleSheet(QStringLiteral("QFrame#logDetailsHeader { background: %1; border-bottom: 1px solid %2; }")
                              .arg(kHeaderGrey.name(), border.name()));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 12, 12);
    headerRow->setSpacing(10);
    headerRow->addWidget(new QVIcon(QString::fromLatin1(QVIcons::info), 22, blue));
    m_title = plainLabel(tr.audit_log.log_details() + QStringLiteral(" - ") +
                             log_details_text::routeName(entry.route),
                         18, QFont::Bold);
    m_title->setObjectName(QStringLiteral("logDetailsDialog.title"));
    m_title->setWordWrap(true);
    headerRow->addWidget(m_title, 1);
    m_close = new QVIconButton(QString::fromLatin1(QVIcons::close), tr.audit_log.close(), 20);
    m_close->setObjectName(QStringLiteral("logDetailsDialog.close"));
    connect(m_close, &QVIconButton::clicked, this, &QDialog::accept);
    headerRow->addWidget(m_close);
    outer->addWidget(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Keeps the body as wide as the viewport, so long values wrap; there is no horizontal scroll
    // bar to reach anything wider.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    // addSection() appends to this layout, so it has to exist before the first section is added.
    // It is also in place before setWidget(), as QScrollArea expects.
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(20, 16, 20, 20);
    m_column->setSpacing(16);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    const RouteSnapshot &route = entry.route;
    QVBoxLayout *general = addSection(tr.audit_log.general());
    addRow(general, tr.audit_log.timestamp(), formatLogTimestamp(entry.timestamp));
    addRow(general, tr.audit_log.mode(), action_log_texts::modeLabel(entry.connectionMode));
    addRow(general, tr.audit_log.action(), log_details_text::actionName(entry.action));
    addRow(general, tr.audit_log.status(), action_log_texts::statusLabel(entry.status));
    addRow(general, tr.audit_log.user(), QString::fromStdString(entry.user));

    QVBoxLayout *params = addSection(tr.audit_log.route_params());
    addRow(params, QStringLiteral("ID"), QString::fromStdString(route.id));
    addRow(params, tr.audit_log.name(), QString::fromStdString(route.name));
    addRow(params, tr.audit_log.data_source(), QString::fromStdString(route.dataSource));
    addRow(params, tr.audit_log.source_filter(), QString::fromStdString(route.dataSourceFilter));
    // Only entries in access mode have this row; for others rowValue() finds nothing under its
    // label.
    if (entry.connectionMode == ConnectionMode::access)
        addRow(params, tr.audit_log.destination_filter(), log_details_text::destinationFilters(route.destinationFilters));
    addRow(params, tr.audit_log.refresh_period(), refreshPeriodText(route.refreshPeriod));
    addRow(params, tr.audit_log.start_on_boot(), log_details_text::flag(route.startOnBoot));

    // From here on a section appears only when the entry has data for it, so no heading stands
    // above an empty space. An empty list of changes counts as no changes.
    if (route.routeConstraint)
        addRouteConstraint(*route.routeConstraint);
    if (route.route)
        addRoute(*route.route);
    if (entry.changes && !entry.changes->empty())
        addChanges(*entry.changes);
    if (entry.error)
        addError(*entry.error);
    // Takes up spare height below the last section, so short content stays at the top.
    m_column->addStretch(1);
    // Needs the label widgets of every section, so it follows the last of them. It also comes
    // before the size is measured, because the label width affects how the text wraps.
    alignLabelColumn();

    // The window fits its content up to 700 px. A 50 px header and a 400 px body give 458; a 900
    // px body gives 700, and the rest is reached by scrolling.
    const int height = qMin(kMaxHeight, header->sizeHint().height() + body->sizeHint().height() + 8);
    resize(kWidth, height);
}

QString LogDetailsDialog::title() const
{
    return m_title->text();
}

QString LogDetailsDialog::rowValue(const QString &label) const
{
    // Looks for the label exactly as it was passed to addRow(), translated and without the colon.
    // The first match wins, so a general or parameter row hides a later change with the same
    // title. An unknown label gives a null string.
    for (const auto &[rowLabel, value] : m_rows) {
        if (rowLabel == label)
            return value;
    }
    return QString();
}

void LogDetailsDialog::alignLabelColumn()
{
    // Labels wrap between words; a word is never cut, so the column is as wide as the widest
    // word of any label (a long compound in German), and the values line up below each other.
    int width = kLabelColumn;
    for (const QLabel *name : std::as_const(m_names)) {
        const QFontMetrics metrics(name->font());
        // The label text already ends in its colon, so the colon is measured with the last word.
        // One pixel is added to each word: a widest word of 169 px gives a column of 170.
        for (const QString &word : name->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = qMax(width, metrics.horizontalAdvance(word) + 1);
    }
    // At most 350 px, half the window, so that the values keep room.
    width = qMin(width, kWidth / 2);
    for (QLabel *name : std::as_const(m_names))
        name->setFixedWidth(width);
}

QVBoxLayout *LogDetailsDialog::addSection(const QString &heading)
{
    // Headings are recorded in the order they are shown. The returned layout already has its place
    // in the column, so the caller can go on filling it.
    m_sections << heading;
    auto *section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(plainLabel(heading, 16, QFont::Bold));
    section->addWidget(horizontalDivider());
    m_column->addLayout(section);
    return section;
}

void LogDetailsDialog::addRow(QVBoxLayout *section, const QString &label, const QString &value)
{
    // The plain label goes into the lookup list, while the colon is added only for display.
    m_rows.append({label, value});
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel *name = plainLabel(label + QLatin1Char(':'), 13, QFont::DemiBold, grey);
    name->setWordWrap(true);
    // Remembered so that alignLabelColumn() can give these labels one common width; hop titles and
    // change titles are not in this list.
    m_names.append(name);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *shown = plainLabel(value, 13);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(name, 0, Qt::AlignTop);
    row->addWidget(shown, 1);
    section->addLayout(row);
}

void LogDetailsDialog::addRouteConstraint(const QuelvaneRouteConstraint &constraint)
{
    QVBoxLayout *section = addSection(i18n::tr.audit_log.route_constraint());
    QFrame *frame = box(boxGrey, border);
    auto *lines = new QVBoxLayout(frame);
    lines->setContentsMargins(12, 10, 12, 10);
    lines->setSpacing(4);
    // Fixes the order of the lines: PU1, PU2, PS1, PS2, and then PR in access mode only.
    QList<NodeRole> roles{NodeRole::pu1, NodeRole::pu2, NodeRole::master, NodeRole::slave};
    if (m_entry.connectionMode == ConnectionMode::access)
        roles << NodeRole::holo;
    for (NodeRole role : roles) {
        const QuelvaneNodeConstraint &hop = constraint.hop(role);
        auto *line = new QHBoxLayout;
        QLabel *title = plainLabel(hopTitle(role) + QLatin1Char(':'), 12, QFont::Bold, kNearBlack);
        title->setFixedWidth(kHopColumn);
        QLabel *text = plainLabel(QString::fromStdString(hop.toDisplayString()), 12, QFont::Normal,
                                  hop.isAutomatic() ? grey : kNearBlack);
        // An automatic hop is set apart by grey italic text, a fixed one by upright, nearly black
        // text.
        if (hop.isAutomatic()) {
            QFont italic = text->font();
            italic.setItalic(true);
            text->setFont(italic);
        }
        text->setWordWrap(true);
        line->addWidget(title);
        line->addWidget(text, 1);
        lines->addLayout(line);
        // Lets rowValue() find a hop by its short title, such as "PU1".
        m_rows.append({hopTitle(role), text->text()});
    }
    // This flag belongs to the constraint and is separate from the route's own startOnBoot, which
    // has a text row among the parameters. It shows as an icon only and adds nothing to m_rows.
    if (constraint.startOnBoot) {
        auto *power = new QVIcon(QString::fromLatin1(QVIcons::power), 16, green);
        power->setObjectName(QStringLiteral("logDetailsDialog.startOnBoot"));
        lines->addWidget(power);
    }
    section->addWidget(frame);
}

void LogDetailsDialog::addRoute(const QuelvaneRoute &route)
{
    QVBoxLayout *section = addSection(i18n::tr.audit_log.connected_route_details());
    QFrame *frame = box(boxGrey, border);
    auto *lines = new QVBoxLayout(frame);
    lines->setContentsMargins(12, 10, 12, 10);
    // One label holds all the lines, so the mouse can select across them. The text is not added to
    // m_rows; the object name below is the way to find it.
    QLabel *text = plainLabel(log_details_text::routeLines(route).join(QLatin1Char('\n')), 11);
    text->setObjectName(QStringLiteral("logDetailsDialog.route"));
    text->setFont(monoFont(11));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(text);
    section->addWidget(frame);
}

void LogDetailsDialog::addChanges(const std::vector<std::pair<std::string, ChangeDetail>> &changes)
{
    using i18n::tr;
    QVBoxLayout *section = addSection(tr.audit_log.changes());
    for (const auto &[setting, change] : changes) {
        section->addWidget(plainLabel(log_details_text::settingTitle(setting), 11, QFont::Bold, grey));
        auto *pair = new QHBoxLayout;
        pair->setSpacing(8);
        // Builds one captioned box, with the same colour for border and caption. It captures
        // nothing, so everything it shows comes in through its arguments.
        const auto valueBox = [](const QString &caption, const QString &value, const QColor &colour,
                                 const QColor &background) {
            QFrame *frame = box(background, colour);
            auto *column = new QVBoxLayout(frame);
            column->setContentsMargins(10, 8, 10, 8);
            column->setSpacing(4);
            column->addWidget(plainLabel(caption, 9, QFont::Bold, colour));
            QLabel *text = plainLabel(value, 12);
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            column->addWidget(text);
            return frame;
        };
        const QString oldValue = log_details_text::changeValue(change.oldValue);
        const QString newValue = log_details_text::changeValue(change.newValue);
        // Equal stretch gives the old and new boxes the same share of the width, with the arrow
        // between them.
        pair->addWidget(valueBox(tr.audit_log.old_paramaters(), oldValue, QVPalette::errorRed, kLightRed), 1);
        pair->addWidget(new QVIcon(QString::fromLatin1(QVIcons::arrowRight), 18, grey), 0, Qt::AlignVCenter);
        pair->addWidget(valueBox(tr.audit_log.new_paramaters(), newValue, green, kLightGreen), 1);
        section->addLayout(pair);
        // Stored as a single value: a change from a to b reads "a -> b" under the setting's title.
        m_rows.append({log_details_text::settingTitle(setting), oldValue + QStringLiteral(" -> ") + newValue});
    }
}

void LogDetailsDialog::addError(const std::string &error)
{
    QVBoxLayout *section = addSection(i18n::tr.audit_log.errors());
    QFrame *frame = box(kLightRed, QVPalette::errorRed);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(new QVIcon(QString::fromLatin1(QVIcons::error), 20, QVPalette::errorRed), 0, Qt::AlignTop);
    QLabel *text = plainLabel(QString::fromStdString(error), 13, QFont::Normal, QVPalette::errorRed);
    text->setObjectName(QStringLiteral("logDetailsDialog.error"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(text, 1);
    section->addWidget(frame);
    // The message is stored under the section's translated heading, so rowValue() returns it for
    // that text.
    m_rows.append({i18n::tr.audit_log.errors(), text->text()});
}

#include "moc_log_details_dialog.cpp"
