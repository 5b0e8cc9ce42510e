#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"

#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/shared_column_widths.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Columns 1 to 4 and 10 are as wide as their content; 5 to 9 share what is left.
const QList<int> kFixedWidths = {48, 160, 90, 170, 0, 0, 0, 0, 0, 170};
constexpr int kSharedColumns = 5;
constexpr int kSharedMinimum = 150;
constexpr int kFirstShared = 4;

AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
}
} // namespace

AnonPlatformRouteTable::AnonPlatformRouteTable(QWidget *screen, std::function<void(RouteKey)> onEdit,
                                               QWidget *parent)
    : QWidget(parent), m_screen(screen), m_onEdit(std::move(onEdit))
{
    setObjectName(QStringLiteral("anonymisationPlatform.table"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QVDataTable(this);
    m_table->setSortable(false);
    layout->addWidget(m_table);

    m_selectAll = new QVCheckbox(s_selectAll);
    m_selectAll->setObjectName(QStringLiteral("anonymisationPlatform.selectAll"));
    connect(m_selectAll, &QVCheckbox::changed, this, [](bool checked) {
        s_selectAll = checked;
        if (checked) {
            holder().getselectedRouteIndicesForConnectDisconnect();
            holder().notifyListeners();
        } else {
            holder().clearcheckBox();
        }
    });
    m_statusHeading = new QLabel;
    m_statusHeading->setTextFormat(Qt::PlainText);
    m_statusHeading->setFont(qvFont(14, QFont::ExtraBold));
    render();
}

AnonPlatformRouteTable::~AnonPlatformRouteTable() = default;

QStringList AnonPlatformRouteTable::headings()
{
    const auto &texts = i18n::tr.anonymisation_platform;
    return {QLatin1Char(' ') + texts.status() + QStringLiteral("\n ") + texts.refresh_routes(),
            texts.route_id(),
            texts.name(),
            texts.source(),
            texts.source_filters(),
            texts.destination_filters(),
            texts.quelvane_route(),
            i18n::tr.common.actions(),
            i18n::tr.common.start_on_apps_boot()};
}

PlatformRouteRow *AnonPlatformRouteTable::row(RouteKey key) const
{
    const auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : it->second.get();
}

void AnonPlatformRouteTable::render()
{
    const auto &routes = holder().routes();
    std::erase_if(m_rows, [&routes](const auto &item) { return !routes.contains(item.first); });
    QList<QVDataTable::Row> rows;
    for (const auto &[key, entry] : routes) {
        auto &row = m_rows[key];
        if (!row)
            row = std::make_unique<PlatformRouteRow>(key, m_screen, m_onEdit);
        else
            row->render();
        rows << row->cells();
    }

    const QStringList texts = headings();
    m_statusHeading->setText(texts.front());
    m_selectAll->setInitialValue(s_selectAll);
    m_selectAll->setChecked(s_selectAll);
    m_selectAll->setAccessibleName(i18n::tr.anonymisation_platform.connect_all());
    QVDataTable::Row header{m_selectAll, m_statusHeading};
    for (int i = 1; i < texts.size(); ++i)
        header << texts[i];
    m_table->setHeader(header);
    m_table->setRows(rows);
    applyColumnWidths();
}

void AnonPlatformRouteTable::applyColumnWidths()
{
    applySharedColumnWidths(m_table, kFixedWidths, kFirstShared, kSharedColumns, kSharedMinimum, width());
}

void AnonPlatformRouteTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyColumnWidths();
}
