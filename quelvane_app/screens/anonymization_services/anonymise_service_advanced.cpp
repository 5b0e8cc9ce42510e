/*
 * Lets the user edit one service route in a dialog, with the general fields on the left and the
 * hop panels on the right. The provider holds the values being edited: the constructor loads the
 * stored route into it, render() shows what it holds, and save() has it write the row. Because
 * that state is shared and outlives the dialog, it is reset each time the dialog finishes.
 */
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_advanced.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kAnonymiseServiceAdvancedBoxWidth = 760;
constexpr int kAnonymiseServiceAdvancedLeftWidth = 200;
constexpr int kHeaderSize = 16;
constexpr int kSpaceAboveButtons = 250;

// The key is taken by value so that the coroutine owns it: the editor, and its m_serviceKey with
// it, may be destroyed while the save is still waiting.
QCoro::Task<void> saveRow(std::string key, QWidget *screen)
{
    co_await AnonymizationServiceProvider::instance().editandSaveRoute(key, screen);
}
} // namespace

AnonymiseServiceAdvanced::AnonymiseServiceAdvanced(std::string serviceKey, QWidget *screen)
    : RouteEditorDialog(AnonymizationServiceProvider::instance(),
                        QStringLiteral("anonymisationServices.editor"), QString(),
                        kAnonymiseServiceAdvancedBoxWidth, screen),
      m_serviceKey(std::move(serviceKey)), m_screen(screen)
{
    // The editor starts from the row as stored; nothing reaches the row before Save.
    if (const QuelvaneAnonServiceConstraint *entry =
            AnonymizationServiceProvider::instance().route(m_serviceKey)) {
        // A service with no stored tunnel or privacy part gets a default constraint for it, so
        // both parts are set afresh. An unknown key skips the whole block and the dialog still
        // opens.
        AnonymizationServiceProvider::instance().setEditConstraints(
            entry->tunnelRouteConstraint.value_or(QuelvaneRouteConstraint()),
            entry->quelvaneRouteConstraint.value_or(QuelvaneRouteConstraint()));
        AnonymizationServiceProvider::instance().showRouteDetails(m_serviceKey);
    }

    // Built only after the provider has been loaded, so the widgets are created over this route's
    // values.
    auto *content = new QWidget;
    QVBoxLayout *column = makeForm(content);
    column->addWidget(buildHeader(content));
    QWidget *left = buildLeftColumn(content);
    m_panels = new AnonymisationServiceAdvanced(m_serviceKey, content);
    addColumns(column, left, m_panels, content);
    setContent(content);

    // Connected once the widgets exist, since render() writes to the header labels directly. The
    // dialog is the context object, so provider changes stop reaching it when it is destroyed.
    connect(&AnonymizationServiceProvider::instance(), &Provider::changed, this,
            &AnonymiseServiceAdvanced::render);
    // However the editor closes (Cancel, Save, a click outside), the next one starts empty.
    connect(this, &QDialog::finished, this,
            [] { AnonymizationServiceProvider::instance().resetRouteSettings(); });
    // The loading above happened before the connection to changed was made, so the first fill has
    // to be asked for here.
    render();
}

QWidget *AnonymiseServiceAdvanced::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    // Created empty; render() sets the text once the provider has a name to give.
    m_organization = editorText(QString(), kHeaderSize, QFont::Bold, header);
    m_organization->setObjectName(QStringLiteral("anonymisationServices.editor.organization"));
    m_organization->setAlignment(Qt::AlignCenter);
    column->addWidget(m_organization);
    m_name = editorText(QString(), kHeaderSize, QFont::Bold, header);
    m_name->setObjectName(QStringLiteral("anonymisationServices.editor.name"));
    m_name->setAlignment(Qt::AlignCenter);
    column->addWidget(m_name);
    column->addSpacing(20);
    column->addWidget(divider(header));
    return header;
}

QWidget *AnonymiseServiceAdvanced::buildLeftColumn(QWidget *parent)
{
    auto *left = new QWidget(parent);
    QVBoxLayout *column = makeFieldColumn(left, kAnonymiseServiceAdvancedLeftWidth);
    column->addWidget(makeDataSourceButton(left));
    column->addWidget(makeSourceFilter(left));
    column->addWidget(makeRefreshPeriodRow(left));
    column->addWidget(makeStartOnBoot(left));
    // A fixed gap that sets Cancel and Save well apart from the fields.
    column->addSpacing(kSpaceAboveButtons);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    QVButton *cancel = makeCancelButton(left);
    // reject() also ends in finished, so cancelling discards the edited values through the same
    // reset as saving.
    connect(cancel, &QVButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    QVButton *save = makeSaveButton(i18n::tr.common.save(), left);
    connect(save, &QVButton::clicked, this, &AnonymiseServiceAdvanced::save);
    buttons->addWidget(save);
    column->addLayout(buttons);
    return left;
}

// Runs at the end of the constructor and again at each provider change. The two names are tested
// separately, so one can be updated while the other keeps its text.
void AnonymiseServiceAdvanced::render()
{
    const auto &services = i18n::tr.invisible_services;
    // The header keeps the names it was opened with: the holder's are emptied as it closes.
    if (!AnonymizationServiceProvider::instance().tenantName().isEmpty())
        m_organization->setText(
            services.organization_name(AnonymizationServiceProvider::instance().tenantName()));
    if (!AnonymizationServiceProvider::instance().serviceName().isEmpty())
        m_name->setText(services.name_name(AnonymizationServiceProvider::instance().serviceName()));
    renderFields();
}

// Passes the screen and not the dialog, because the dialog is already closing while the save goes
// on.
void AnonymiseServiceAdvanced::save()
{
    // The holder takes the fields into the row before anything is awaited and reports failures
    // itself; the editor closes at once.
    startDetached(saveRow(m_serviceKey, m_screen), "Saving a service route");
    // Must stay after the call to saveRow(). accept() emits finished, whose handler resets the
    // route settings; closing first would leave the save with emptied fields. The coroutine runs
    // up to its first wait as soon as it is called, so the values have been taken by now.
    accept();
}

#include "moc_anonymise_service_advanced.cpp"
