/*
 * Builds the route editor and keeps its fields in step with the shared
 * AnonymizationPlatformProvider. Typing writes into the provider, whose `changed` signal calls
 * render, and render copies the provider's values back into the widgets. Saving passes only the
 * route key and the screen, so the provider must hold the current fields by then. For a stored
 * route a detached fill loads those fields first, and Save stays off until it ends. Both
 * coroutines guard the editor with a QPointer, since it may be closed and destroyed while they
 * wait.
 */
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QVBoxLayout>

namespace {
constexpr int kBoxWidth = 560;
// Of the 560 for the box 220 go to the left column, which leaves at most 340 for the hop editor
// and the gaps.
constexpr int kLeftWidth = 220;

} // namespace

AnonPlatformAdvanced::AnonPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *screen)
    : RouteEditorDialog(AnonymizationPlatformProvider::instance(),
                        QStringLiteral("anonymisationPlatform.editor"),
                        i18n::tr.anonymisation_platform.manage_route(), kBoxWidth, screen),
      m_routeKey(routeKey), m_screen(screen)
{
    // The provider is prepared before the hop editor is built and before render is connected, so
    // these writes cannot reach render while the field pointers are still null.
    if (m_routeKey) {
        if (const QuelvanePlatformRouteConstraint *entry =
                AnonymizationPlatformProvider::instance().route(*m_routeKey)) {
            // An entry without a constraint of its own starts from a default one, so nothing
            // carries over from the route edited before.
            AnonymizationPlatformProvider::instance().setEditRouteConstraint(
                entry->quelvaneRouteConstraint.value_or(QuelvaneRouteConstraint()));
            AnonymizationPlatformProvider::instance().setRefreshPeriod(entry->refreshPeriod);
        }
    } else {
        AnonymizationPlatformProvider::instance().setEditRouteConstraint(QuelvaneRouteConstraint());
        // A new route never inherits the flag of a route edited before.
        AnonymizationPlatformProvider::instance().setStartOnBoot(false);
    }

    auto *content = new QWidget;
    QVBoxLayout *column = makeForm(content);
    m_name = new QVInput(QVInputType::multiRoute, i18n::tr.anonymisation_platform.enter_rule_name(), content);
    m_name->setObjectName(QStringLiteral("anonymisationPlatform.editor.name"));
    m_name->setInputHeight(60);
    connect(m_name, &QVInput::textChanged, this,
            [](const QString &value) { AnonymizationPlatformProvider::instance().setRouteNameField(value); });
    column->addWidget(m_name);
    column->addWidget(divider(content));
    // Creates m_destinationFilter, m_error and the Save button, all of which must exist before the
    // first render or save.
    QWidget *left = buildLeftColumn(content);
    m_hops = new AnonymisationPlatformAdvanced(m_routeKey, content);
    addColumns(column, left, m_hops, content);
    setContent(content);

    connect(&AnonymizationPlatformProvider::instance(), &Provider::changed, this,
            &AnonPlatformAdvanced::render);
    // However the editor closes, the next one starts from automatic hops.
    connect(this, &QDialog::finished, this, [] {
        AnonymizationPlatformProvider::instance().setEditRouteConstraint(QuelvaneRouteConstraint());
    });

    if (m_routeKey) {
        // Cleared before the fill starts: a coroutine runs at once up to its first real wait, so a
        // fill that finished straight away would otherwise have its true overwritten.
        m_filled = false;
        startDetached(fillFromRoute(this, *m_routeKey), "Loading the platform route into the editor");
    }
    render();
}

QWidget *AnonPlatformAdvanced::buildLeftColumn(QWidget *parent)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    auto *left = new QWidget(parent);
    QVBoxLayout *column = makeFieldColumn(left, kLeftWidth);
    column->addWidget(makeDataSourceButton(left));
    column->addWidget(makeSourceFilter(left));

    m_destinationFilter = new QVInput(QVInputType::multiRoute, texts.enter_destination_filter(), left);
    m_destinationFilter->setObjectName(QStringLiteral("anonymisationPlatform.editor.destinationFilter"));
    auto *info = new QVIconButton(QString::fromLatin1(QVIcons::info), texts.filter_format(), 20);
    info->setObjectName(QStringLiteral("anonymisationPlatform.editor.filterFormat"));
    connect(info, &QVIconButton::clicked, this, [this] { showFilterFormatDialog(this); });
    m_destinationFilter->setSuffixWidget(info);
    connect(m_destinationFilter, &QVInput::textChanged, this, [](const QString &value) {
        AnonymizationPlatformProvider::instance().setDestinationFilterField(value);
    });
    column->addWidget(m_destinationFilter);
    // A filter the service refuses is explained right under it.
    m_error = new QVErrorText(QString(), left);
    m_error->setObjectName(QStringLiteral("anonymisationPlatform.editor.error"));
    column->addWidget(m_error);

    column->addWidget(makeRefreshPeriodRow(left));
    column->addWidget(makeStartOnBoot(left));
    column->addStretch(1);

    // At the bottom of the box, in view however long the form.
    QVButton *cancel = makeCancelButton(left);
    connect(cancel, &QVButton::clicked, this, [this] {
        clearFilters();
        reject();
    });
    addActionWidget(cancel);
    QVButton *save = makeSaveButton(m_routeKey ? i18n::tr.common.save() : texts.create(), left);
    connect(save, &QVButton::clicked, this, &AnonPlatformAdvanced::save);
    addActionWidget(save);
    return left;
}

void AnonPlatformAdvanced::render()
{
    showText(m_name, AnonymizationPlatformProvider::instance().routeNameField());
    showText(m_destinationFilter, AnonymizationPlatformProvider::instance().destinationFilterField());
    renderFields();
    // Follows m_filled alone; a save in progress is shown by the loading state, and the guard in
    // save turns away a second click.
    saveButton()->setEnabled(m_filled);
    saveButton()->setLoading(m_saving);
}

void AnonPlatformAdvanced::clearFilters()
{
    AnonymizationPlatformProvider::instance().setDestinationFilterField(QString());
    AnonymizationPlatformProvider::instance().setDataSourceFilterField(QString());
}

void AnonPlatformAdvanced::save()
{
    if (m_saving || !m_filled)
        return;
    // Removes the explanation of an earlier refusal, so that it does not stand beside a new
    // attempt.
    m_error->setText(QString());
    m_saving = true;
    render();
    startDetached(saveAndClose(this), "Saving a platform route");
}

QCoro::Task<void> AnonPlatformAdvanced::saveAndClose(AnonPlatformAdvanced *editor)
{
    // After the wait `self` is null if the editor has been destroyed. The catch blocks run before
    // that is tested, so they must not touch the editor: a refusal is only noted in `refused` and
    // shown further down.
    const QPointer<AnonPlatformAdvanced> self(editor);
    const std::optional<std::int64_t> key = self->m_routeKey;
    QWidget *screen = self->m_screen;
    bool saved = false;
    std::optional<QString> refused;
    try {
        auto saving = key ? AnonymizationPlatformProvider::instance().editandSaveRoute(*key, screen)
                          : AnonymizationPlatformProvider::instance().createNewRoute(screen);
        saved = co_await std::move(saving);
    } catch (const QuelvaneSDKException &e) {
        // The service's own words follow, unless they only repeat the explanation.
        refused = i18n::tr.anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati();
        const QString why = QString::fromStdString(e.message);
        if (!why.isEmpty() && !refused->contains(why))
            *refused += QLatin1Char('\n') + why;
    } catch (const std::exception &e) {
        // Other failures are reported on the screen behind the editor. `saved` stays false, so the
        // editor remains open with what was typed.
        logger().error(std::string("Saving a platform route failed: ") + e.what());
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    if (!self)
        co_return;
    // Reset on every outcome that finds the editor alive; otherwise the guard in save would block
    // any further try.
    self->m_saving = false;
    if (refused)
        self->m_error->setText(*refused);
    self->render();
    // Closes only after a real success. When the provider returns false without throwing, the
    // filters are kept and the user can correct and save again. accept() emits `finished`, which
    // also resets the hops.
    if (saved && !refused) {
        self->clearFilters();
        self->accept();
    }
}

QCoro::Task<void> AnonPlatformAdvanced::fillFromRoute(AnonPlatformAdvanced *editor, std::int64_t key)
{
    const QPointer<AnonPlatformAdvanced> self(editor);
    QWidget *screen = self->m_screen;
    auto filling = AnonymizationPlatformProvider::instance().showRouteDetails(screen, key, true);
    // If this throws, the lines below are skipped and m_filled stays false, so a route that was
    // only partly loaded cannot be saved over the stored one.
    co_await std::move(filling);
    if (!self)
        co_return;
    self->m_filled = true;
    self->render();
}

#include "moc_anon_platform_advanced.cpp"
