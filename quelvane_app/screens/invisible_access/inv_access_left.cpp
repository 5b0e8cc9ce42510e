/*
 * Completes the route panel for Invisible Access with a strip that holds the map button. The
 * constructor lets build() make the common column first, adds the strip below it and only then
 * renders. From there on each full render of the base class ends in renderFeatureRows(), which
 * refreshes the button, while a click goes straight to InvisibleAccessProvider.
 */
#include "quelvane_app/screens/invisible_access/inv_access_left.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/screens/invisible_access/inv_access_route_feature.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kInvAccessLeftRowGap = 18;
constexpr int kMapButtonHeight = 25;
constexpr int kMapButtonInset = 20;
constexpr int kMapButtonGap = 8; // between the column and the map button's strip
constexpr int kMapButtonTextSize = 12;

} // namespace

InvAccessLeft::InvAccessLeft(QWidget *parent)
    : RoutePanel(QStringLiteral("invisibleAccess"), invAccessRouteFeature(), parent)
{
    // Comes first because column() is null until build() has run.
    build();
    // The map strip keeps the gap below the column.
    QMargins margins = column()->contentsMargins();
    // Only the bottom margin is replaced; the others stay as the column was made with.
    margins.setBottom(kInvAccessLeftRowGap);
    column()->setContentsMargins(margins);

    // The map button keeps a strip of its own under the column, so it never lies over the
    // column's text, however far the column is scrolled.
    m_mapRow = new QWidget(this);
    m_mapRow->setObjectName(nameFor("mapRow"));
    auto *mapRowLayout = new QHBoxLayout(m_mapRow);
    // The top gap of 8, the button's 25 and the bottom inset of 20 make a strip 53 high.
    mapRowLayout->setContentsMargins(0, kMapButtonGap, kMapButtonInset, kMapButtonInset);
    mapRowLayout->addStretch(1);
    m_mapButton = new QVButton(QString(), QVButtonType::secondary, m_mapRow);
    m_mapButton->setObjectName(nameFor("mapButton"));
    m_mapButton->setButtonHeight(kMapButtonHeight);
    m_mapButton->setBackgroundColor(QVPalette::lightGrey);
    m_mapButton->setBorder(QVPalette::lightGrey, 0);
    QVTextStyle small;
    small.size = kMapButtonTextSize;
    m_mapButton->setTextStyle(small);
    connect(m_mapButton, &QVButton::clicked, this,
            [this] { InvisibleAccessProvider::instance().toggleMap(this); });
    mapRowLayout->addWidget(m_mapButton);
    stack()->addWidget(m_mapRow);
    // Must stay last: renderFeatureRows() uses m_mapButton and m_mapRow without a null check, so
    // both have to exist before the first render.
    render();
}

void InvAccessLeft::renderFeatureRows()
{
    // The label follows what screenBigEnoughForMap() answers for this widget at the time of the
    // render; no shown-or-hidden flag is kept here. The icon goes with the "show" label only.
    const bool showingMap = InvisibleAccessProvider::screenBigEnoughForMap(this);
    m_mapButton->setLabel(showingMap ? i18n::tr.common.hide_map() : i18n::tr.common.show_map());
    m_mapButton->setIconName(showingMap ? QString() : QString::fromLatin1(QVIcons::map));
    // Hiding the whole row rather than the button also takes its margins out of the layout, so the
    // column gets the room.
    m_mapRow->setVisible(InvisibleAccessProvider::instance().canToggleMap());
}

InvAccessAdvancedCustomization *InvAccessLeft::editor() const
{
    // The cast is not checked at run time: it relies on the feature's makeEditor() building this
    // very type. A closed editor stays a null pointer through the cast.
    return static_cast<InvAccessAdvancedCustomization *>(hopEditor());
}

#include "moc_inv_access_left.cpp"
