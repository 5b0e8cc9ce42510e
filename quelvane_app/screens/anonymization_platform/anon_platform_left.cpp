/*
 * Fills the general RouteTablePanel with what belongs to the platform: title, empty note, table
 * and the create, import and export buttons. Creating and editing meet in openEditor, which gets
 * no key from the create button and the route's key from the table. Import and export are handed
 * to the provider, with failures shown as an alert over this panel.
 */
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>

namespace {
constexpr int kActionWidth = 130;
constexpr int kActionHeight = 30;
constexpr int kActionTextSize = 14;

QVButton *actionButton(const QString &objectName, QWidget *parent)
{
    // Made without text: renderFeatureButtons sets the labels, so it may run only after
    // buildFeatureButtons has created all three buttons.
    auto *button = new QVButton(QString(), QVButtonType::primary, parent);
    button->setObjectName(objectName);
    button->setButtonWidth(kActionWidth);
    button->setButtonHeight(kActionHeight);
    QVTextStyle style;
    style.size = kActionTextSize;
    button->setTextStyle(style);
    return button;
}
} // namespace

AnonPlatformLeft::AnonPlatformLeft(QWidget *parent)
    : RouteTablePanel(AnonymizationPlatformProvider::instance(),
                      {QStringLiteral("anonymisationPlatform"), "platform", true, false}, parent)
{
    // Called here and not left to the base constructor, because virtual calls made while the base
    // part is under construction do not yet reach the overrides below.
    build();
}

QString AnonPlatformLeft::titleText() const
{
    return i18n::tr.ornet.titles.anonymisation_platform_access();
}

QString AnonPlatformLeft::emptyNoteText() const
{
    return i18n::tr.anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa();
}

void AnonPlatformLeft::buildFeatureButtons(QHBoxLayout *row, QWidget *parent)
{
    m_create = actionButton(QStringLiteral("anonymisationPlatform.create"), parent);
    connect(m_create, &QVButton::clicked, this, [this] { openEditor(std::nullopt); });
    addTopRowButton(row, m_create);
    m_import = actionButton(QStringLiteral("anonymisationPlatform.import"), parent);
    connect(m_import, &QVButton::clicked, this, [this] {
        startWithFailureAlert(this, AnonymizationPlatformProvider::instance().selectConfigFile(this),
                              "Importing platform routes");
    });
    addTopRowButton(row, m_import);
    m_export = actionButton(QStringLiteral("anonymisationPlatform.export"), parent);
    connect(m_export, &QVButton::clicked, this, [this] {
        startWithFailureAlert(this, AnonymizationPlatformProvider::instance().exportConfigFile(this),
                              "Exporting platform routes");
    });
    addTopRowButton(row, m_export);
}

RouteTableWidget *AnonPlatformLeft::buildTable(QWidget *parent)
{
    // The table gets a callback and not the editor itself, so it needs to know nothing of how a
    // route is opened. The callback captures this panel, which must therefore outlive its use.
    m_table = new AnonPlatformRouteTable(
        this, [this](std::int64_t key) { openEditor(key); }, parent);
    return m_table;
}

void AnonPlatformLeft::renderFeatureButtons()
{
    const auto &platform = i18n::tr.anonymisation_platform;
    m_create->setLabel(platform.create());
    m_import->setLabel(platform.import());
    m_export->setLabel(platform.export_());
}

void AnonPlatformLeft::openEditor(std::optional<std::int64_t> key)
{
    // Allocated on the heap because open() returns at once, unlike exec(); a local object would be
    // destroyed as this method ends. The panel is passed as the screen on which the editor reports
    // failed saves.
    auto *editor = new AnonPlatformAdvanced(key, this);
    editor->open();
}

#include "moc_anon_platform_left.cpp"
