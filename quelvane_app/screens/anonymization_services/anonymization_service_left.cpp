/*
 * Supplies the service-specific parts of the shared route-table panel: its table, its title and
 * the note for an empty list. The table receives this panel as its screen and a callback into
 * openEditor, so a row that asks to be edited opens an editor for its own key.
 */
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"

#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/service_route_table.h"
#include "quelvane_i18n/translations.h"

// No kill switch, and the loading indicator while a loading fetch runs.
AnonymizationServiceLeft::AnonymizationServiceLeft(QWidget *parent)
    : RouteTablePanel(AnonymizationServiceProvider::instance(),
                      {QStringLiteral("anonymisationServices"), "service", false, true}, parent)
{
    // Called from this constructor's body, where virtual calls already reach the overrides below;
    // during the base constructor they would not.
    build();
}

RouteTableWidget *AnonymizationServiceLeft::buildTable(QWidget *parent)
{
    m_table = new ServiceRouteTable(
        this, [this](const std::string &key) { openEditor(key); }, parent);
    return m_table;
}

QString AnonymizationServiceLeft::titleText() const
{
    return i18n::tr.ornet.titles.anonymisation_platform_services();
}

QString AnonymizationServiceLeft::emptyNoteText() const
{
    return i18n::tr.invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser();
}

AnonymiseServiceAdvanced *AnonymizationServiceLeft::openEditor(const std::string &key)
{
    auto *editor = new AnonymiseServiceAdvanced(key, this);
    editor->open();
    return editor;
}

#include "moc_anonymization_service_left.cpp"
