#include "quelvane_app/screens/anonymization_services/service_route_table.h"

#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/shared_column_widths.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/service_route_row.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Columns 1 to 4 and 10 are as wide as their content; 5 to 9 share what is left; 11 keeps the
// table's default.
const QList<int> kFixedWidths = {48, 175, 80, 140, 0, 0, 0, 0, 0, 150, 110};
constexpr int kSharedColumns = 5;
constexpr int kSharedMinimum = 150;
constexpr int kFirstShared = 4;

AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}
} // namespace

ServiceRouteTable::ServiceRouteTable(QWidget *screen, std::function<void(const ServiceKey &)> onEdit,
                                     QWidget *parent)
    : QWidget(parent), m_screen(screen), m_onEdit(std::move(onEdit))
{
    setObjectName(QStringLiteral("anonymisationServices.table"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QVDataTable(this);
    m_table->setSortable(false);
    layout->addWidget(m_table);

    m_selectAll = new QVCheckbox(s_selectAll);
    m_selectAll->setObjectName(QStringLiteral("anonymisationServices.selectAll"));
    connect(m_selectAll, &QVCheckbox::changed, this, [](bool checked) {
        s_selectAll = checked;
        if (checked) {
            holder().getselectedRouteIndices();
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

ServiceRouteTable::~ServiceRouteTable() = default;

QStringList ServiceRouteTable::headings()
{
    const auto &texts = i18n::tr.anonymisation_platform;
    return {QStringLiteral("  ") + texts.status() + QStringLiteral("\n ") + texts.refresh_routes(),
            texts.route_id(),
            texts.tenant(),
            i18n::tr.invisible_services.service_info(),
            texts.source(),
            texts.source_filters(),
            texts.quelvane_tunnel_route(),
            texts.quelvane_privacy_route(),
            i18n::tr.common.actions(),
            i18n::tr.common.start_on_apps_boot()};
}

ServiceRouteRow *ServiceRouteTable::row(const ServiceKey &key) const
{
    const auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : it->second.get();
}

void ServiceRouteTable::render()
{
    const auto &routes = holder().routes();
    std::erase_if(m_rows, [](const auto &item) { return holder().route(item.first) == nullptr; });
    QList<QVDataTable::Row> rows;
    for (const auto &[key, entry] : routes) {
        auto &row = m_rows[key];
        if (!row)
            row = std::make_unique<ServiceRouteRow>(key, m_screen, m_onEdit);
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

void ServiceRouteTable::applyColumnWidths()
{
    applySharedColumnWidths(m_table, kFixedWidths, kFirstShared, kSharedColumns, kSharedMinimum, width());
}

void ServiceRouteTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyColumnWidths();
}
