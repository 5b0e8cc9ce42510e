/*
 * Holds the widgets of one table row and redraws them from the holder, looking the record up again
 * by the row's id at each drawing. The constructor makes the check box, the source cells and the
 * start-on-boot mark; the feature's constructor must add the status parts and the reference before
 * the first render(), which uses those pointers untested. render() draws the shared cells first,
 * then gives way to renderRow(), where the feature can call the helpers for the connect and Edit
 * buttons it has made. Presses run the other way, to the holder as tasks nobody here awaits, so
 * their outcome shows only at a later render().
 */
#include "quelvane_app/screens/route_table/route_table_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kRouteTableRowIndicatorSize = 15;
constexpr int kStatusTextSize = 12;
constexpr int kRefreshIconSize = 18;
constexpr int kReferenceSize = 11;
constexpr int kRouteTableRowButtonWidth = 125;
constexpr int kRouteTableRowButtonGap = 5;
constexpr int kMarkSize = 30;
} // namespace

// The id and the options are moved into their members first, so the prefix is built from the
// members and not from the emptied parameters; this relies on m_prefix being declared after both.
// With the prefix "anonymisationPlatform" and the id "7" it becomes
// "anonymisationPlatform.row.7.", and the check box is named "anonymisationPlatform.row.7.select".
RouteTableRow::RouteTableRow(RouteTableHolder &holder, RowId id, QWidget *screen,
                             std::function<void()> onEdit, Options options)
    : m_holder(holder), m_id(std::move(id)), m_screen(screen), m_onEdit(std::move(onEdit)),
      m_options(std::move(options)),
      m_prefix(m_options.prefix + QStringLiteral(".row.") + QString::fromStdString(m_id) + QLatin1Char('.'))
{
    m_checkbox = new QVCheckbox(false);
    m_checkbox->setObjectName(objectName(QStringLiteral("select")));
    // The row is the context of the connection, so the handler goes away with the row even when
    // the table still holds the check box; otherwise a late press would reach a deleted row.
    connect(m_checkbox, &QVCheckbox::changed, this,
            [this](bool checked) { m_holder.selectRow(m_id, checked); });

    m_source = wrappingCell(objectName(QStringLiteral("source")));
    m_sourceFilter = wrappingCell(objectName(QStringLiteral("sourceFilter")));
    // The wrapper is the cell and the icon sits centred inside it. renderShared() hides only the
    // icon, so a row that does not start on boot still fills its column.
    m_startOnBoot = new QWidget;
    auto *mark = new QHBoxLayout(m_startOnBoot);
    mark->setContentsMargins(0, 0, 0, 0);
    m_startOnBootMark =
        new QVIcon(QString::fromLatin1(QVIcons::check), kMarkSize, QVPalette::linkBlue, m_startOnBoot);
    m_startOnBootMark->setObjectName(objectName(QStringLiteral("startOnBoot")));
    mark->addWidget(m_startOnBootMark, 0, Qt::AlignCenter);
}

RouteTableRow::~RouteTableRow()
{
    // Widgets not yet placed in a table have no owner but this row.
    for (const QPointer<QWidget> &cell : m_cells) {
        // A cell that was already deleted reads as null here, and one with a parent is that
        // parent's to delete. Dropping either test would risk a null access or a second deletion.
        if (cell && !cell->parent())
            delete cell.data();
    }
}

// The destructor looks only at the widgets listed here, so a cell that is made but not listed
// needs a parent of its own. A second call replaces the list and deletes nothing.
void RouteTableRow::setCells(std::initializer_list<QWidget *> cells)
{
    m_cells.clear();
    for (QWidget *cell : cells)
        m_cells << cell;
}

// A deleted cell stays in the row as a null entry, so the cells after it keep their column.
QVDataTable::Row RouteTableRow::cells() const
{
    QVDataTable::Row row;
    for (const QPointer<QWidget> &cell : m_cells)
        row << cell.data();
    return row;
}

// The label has no parent yet: the caller puts it into a block, a layout or the list of cells.
// Plain text makes Qt show names and filters literally, even when they contain something that
// looks like markup.
QLabel *RouteTableRow::cellLabel(qreal size, QColor colour)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(qvFont(size, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel *RouteTableRow::wrappingCell(const QString &objectName)
{
    QLabel *label = cellLabel();
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// cellLabel() returns labels without a parent, so both texts are given to the block by hand; the
// indicator and the icon button get it in their constructors. Nothing is laid out here: the
// feature arranges the four parts.
void RouteTableRow::makeStatusParts(QWidget *block)
{
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kRouteTableRowIndicatorSize, block);
    m_statusText = cellLabel(kStatusTextSize);
    m_statusText->setParent(block);
    m_statusText->setObjectName(objectName(QStringLiteral("status")));
    m_refresh =
        new QVIconButton(QString::fromLatin1(QVIcons::sync), QString(), kRefreshIconSize, Qt::black, block);
    m_refresh->setObjectName(objectName(QStringLiteral("refresh")));
    connect(m_refresh, &QVIconButton::clicked, this, &RouteTableRow::pressRefresh);
    m_refreshPeriod = cellLabel(kStatusTextSize);
    m_refreshPeriod->setParent(block);
    m_refreshPeriod->setObjectName(objectName(QStringLiteral("refreshPeriod")));
}

// Made without a parent, so the feature has to place it in a block or list it as a cell.
QLabel *RouteTableRow::makeReference()
{
    m_reference = cellLabel(kReferenceSize, QVPalette::disabledGrey);
    m_reference->setObjectName(objectName(QStringLiteral("reference")));
    return m_reference;
}

// The column becomes the layout of the block, and a Qt widget takes only one, so call this once
// for each block. Buttons from makeButton() are merely children of the block; the feature still
// adds them to the column.
QVBoxLayout *RouteTableRow::makeButtonColumn(QWidget *block, int margin)
{
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, margin, 0, margin);
    column->setSpacing(kRouteTableRowButtonGap);
    return column;
}

// The label stays empty until a drawing sets it: the two shared buttons get theirs from
// renderConnectButton() and renderEditButton(), a feature's own button from the feature.
QVButton *RouteTableRow::makeButton(const QString &name, QWidget *block)
{
    auto *button = new QVButton(QString(), QVButtonType::primary, block);
    button->setObjectName(objectName(name));
    button->setButtonWidth(kRouteTableRowButtonWidth);
    button->setButtonHeight(kButtonHeight);
    if (m_options.buttonTextSize) {
        QVTextStyle style;
        style.size = *m_options.buttonTextSize;
        button->setTextStyle(style);
    }
    return button;
}

QVButton *RouteTableRow::makeConnectButton(QWidget *block)
{
    m_connect = makeButton(QStringLiteral("connect"), block);
    connect(m_connect, &QVButton::clicked, this, &RouteTableRow::pressConnect);
    return m_connect;
}

QVButton *RouteTableRow::makeEditButton(QWidget *block)
{
    m_edit = makeButton(QStringLiteral("edit"), block);
    // The callback may be empty, and calling an empty std::function throws, so it is tested at
    // each press.
    connect(m_edit, &QVButton::clicked, this, [this] {
        if (m_onEdit)
            m_onEdit();
    });
    return m_edit;
}

// Goes in two steps: the holder's record names a route, then the global table is asked for that
// id. The answer is null when the row has no record, when the record has no route, or when the
// table does not know the id. The pointer is borrowed, so use it at once and do not keep it for a
// later drawing.
const QuelvaneRoute *RouteTableRow::runningRoute() const
{
    const QuelvaneConstraintBase *entry = m_holder.rowRecord(m_id);
    if (!entry || !entry->route)
        return nullptr;
    return GlobalProvider::instance().routeTable().find(entry->route->id);
}

// A row whose record is gone keeps its last look and skips renderRow() too, so the feature's
// drawing can count on the record being there.
void RouteTableRow::render()
{
    const QuelvaneConstraintBase *entry = m_holder.rowRecord(m_id);
    if (!entry)
        return;
    renderShared(*entry);
    renderRow();
}

void RouteTableRow::renderShared(const QuelvaneConstraintBase &entry)
{
    const UserRouteStatus status = m_holder.rowStatus(m_id);
    m_checkbox->setInitialValue(m_holder.isRowSelected(m_id));
    m_checkbox->setChecked(m_holder.isRowSelected(m_id));
    m_checkbox->setEnabled(m_holder.canSelectRow(m_id));
    m_checkbox->setAccessibleName(checkboxName());

    m_indicator->setState(indicatorStateFor(status));
    m_statusText->setText(multiRouteStatusText(status));
    m_refresh->setAccessibleText(i18n::tr.anonymisation_platform.refresh_routes());
    m_refreshPeriod->setText(refreshPeriodText(entry.refreshPeriod));

    // Without a running route the reference is hidden and keeps its old text; a route with the id
    // 42 shows the translated caption followed by ": 42".
    const QuelvaneRoute *running = runningRoute();
    m_reference->setVisible(running != nullptr);
    if (running)
        m_reference->setText(i18n::tr.anonymisation_platform.active_reference_id() + QStringLiteral(": ") +
                             QString::number(running->id));
    m_source->setText(QString::fromStdString(dataSourceStringToDisplay(entry.dataSource)));
    m_sourceFilter->setText(QString::fromStdString(entry.dataSourceFilter));
    m_startOnBootMark->setVisible(entry.startOnBoot);
}

// The look follows the status alone, while the enabled state also needs `allowed` and a row that
// is not waiting. An idle row gets the primary look; any other status gets the secondary one and
// can still be pressed, except PENDING_STOP, since that route is already on its way down.
void RouteTableRow::renderConnectButton(bool allowed)
{
    const UserRouteStatus status = m_holder.rowStatus(m_id);
    const bool waiting = m_holder.isRowWaiting(m_id);
    m_connect->setLabel(connectButtonLabel(status, waiting));
    m_connect->setType(status == UserRouteStatus::ROUTE_INACTIVE ? QVButtonType::primary
                                                                 : QVButtonType::secondary);
    m_connect->setEnabled(allowed && !waiting && status != UserRouteStatus::PENDING_STOP);
}

// The look and the enabled state come from the same condition, so the button never looks primary
// while it is disabled. The answer lets the feature treat its own controls alike.
bool RouteTableRow::renderEditButton(bool allowed)
{
    // A row that waits for its first status is being started: its settings cannot change now.
    const bool editable = allowed && m_holder.rowStatus(m_id) == UserRouteStatus::ROUTE_INACTIVE &&
                          !m_holder.isRowWaiting(m_id);
    m_edit->setLabel(i18n::tr.common.edit());
    m_edit->setType(editable ? QVButtonType::primary : QVButtonType::secondary);
    m_edit->setEnabled(editable);
    return editable;
}

// The same button starts and stops: the holder gets only the screen and the row's id, so the
// choice between the two is made there.
void RouteTableRow::pressConnect()
{
    const std::string what = "Starting or stopping a " + m_options.noun + " route";
    startDetached(m_holder.pressRow(m_screen, m_id), what.c_str());
}

// A row without a route id has nothing to restart, so the press ends quietly. Here the helper gets
// the screen for its failure alert, while pressConnect() hands the screen to the holder.
void RouteTableRow::pressRefresh()
{
    const auto routeId = m_holder.rowRouteId(m_id);
    if (!routeId)
        return;
    const std::string what = "Refreshing a " + m_options.noun + " route";
    startWithFailureAlert(m_screen, m_holder.restartRoute(*routeId), what.c_str());
}

#include "moc_route_table_row.cpp"
