/*
 * Photographs a node list of the Invisible Access editor while a filter text narrows it, once per
 * language. The outer function prepares the window, the custom-node setting and the locale, and
 * calls the same helper with a search word for each language. The helper opens the list from the
 * editor, waits for its dialog, types, takes the picture and closes the dialog again. It finds the
 * page in the window and never navigates, so the Invisible Access screen must already be up.
 */
#include "node_filter_shots.h"

#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

#include <QLineEdit>

namespace {
// Hidden dialogs are skipped because findChildren also returns ones that were closed but not yet
// destroyed.
SelectDialog *openFilterDialog(QWidget *window)
{
    for (SelectDialog *dialog : window->findChildren<SelectDialog *>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Typed a letter at a time, as a person does, but without key presses: they would put the
// client into keyboard navigation and the pictures after these into focus rings.
void typeIntoFilter(QLineEdit *field, const QString &text)
{
    for (const QChar c : text)
        field->insert(QString(c));
}

void takeFilteredList(MainAppOnDesktop *window, Shots &shots, const QString &typed, const QString &name)
{
    auto *page = window->findChild<InvisibleAccessPage *>();
    InvAccessAdvancedCustomization *editor = page ? page->panel()->editor() : nullptr;
    if (!editor) {
        shots.fail("node editor for the filter");
        return;
    }
    editor->selectConstraintByIP(NodeRole::holo);
    SelectDialog *dialog = nullptr;
    // The condition stores the dialog as a side effect, and the filter field is asked for only
    // once a dialog was found, so a timeout never dereferences null.
    if (!waitUntil([&] { return (dialog = openFilterDialog(window)) != nullptr; }) ||
        !dialog->filterField()) {
        shots.fail("node list with a filter");
        return;
    }
    settle();
    typeIntoFilter(dialog->filterField()->lineEdit(), typed);
    shots.takeWith(name, dialog);
    dialog->reject();
    settle();
}
} // namespace

void takeNodeFilterShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(1200, 720);
    auto &holder = InvisibleAccessProvider::instance();
    // The provider offers only a toggle, so it is called just when custom nodes are off. The
    // toggle at the end then switches them off, whatever the setting was on entry.
    if (!holder.showCustomNodes())
        holder.toggleCustomNodes();
    settle();
    takeFilteredList(window, shots, QStringLiteral("united"), QStringLiteral("select_dialog_filter"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    settle();
    takeFilteredList(window, shots, QStringLiteral("vereinigte"), QStringLiteral("select_dialog_filter_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    holder.toggleCustomNodes();
    window->resize(600, 720);
    settle();
}
