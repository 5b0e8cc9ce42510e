/*
 * Shows a name and password form and runs the sign-in as a coroutine on WebAuthenticationProvider.
 * Enter in either field and the button all lead to startSignIn(), which starts signIn() unless an
 * attempt is running. The provider owns the loading state and its changed signal calls render(),
 * while the page itself keeps only the last error message. After a success signedIn() is emitted
 * as the last step.
 */
#include "quelvane_app/screens/auth/web_auth_page.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/screens/auth/landing_page_layout.h"
#include "quelvane_app/screens/auth/sign_in_layout.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

WebAuthPage::WebAuthPage(QWidget *parent)
    : QWidget(parent), m_card(new QVCard), m_error(new QVErrorText),
      m_username(new QVInput(QVInputType::text)), m_password(new QVInput(QVInputType::password))
{
    setObjectName(QStringLiteral("webAuthPage"));
    m_card->setObjectName(QStringLiteral("webAuthPage.card"));
    QVBoxLayout *column = SignInLayout::cardColumn(m_card);
    QWidget *body = column->parentWidget();
    m_prompt = SignInLayout::paragraph(body);
    m_prompt->setObjectName(QStringLiteral("webAuthPage.prompt"));
    column->addWidget(m_prompt);
    m_error->setObjectName(QStringLiteral("webAuthPage.error"));
    m_error->setAlignment(Qt::AlignCenter);
    column->addWidget(SignInLayout::errorRow(m_error));
    m_username->setObjectName(QStringLiteral("webAuthPage.username"));
    m_username->setAutofillHints({QStringLiteral("username")});
    m_username->lineEdit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    column->addWidget(m_username);
    m_password->setObjectName(QStringLiteral("webAuthPage.password"));
    m_password->setAutofillHints({QStringLiteral("password")});
    m_password->lineEdit()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                                Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    column->addWidget(m_password);
    m_login = SignInLayout::primaryButton(body);
    m_login->setObjectName(QStringLiteral("webAuthPage.login"));
    column->addWidget(m_login);
    m_card->setContent(body);

    m_layout = new LandingPageLayout(m_card, false, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_layout);

    connect(m_username, &QVInput::submitted, this, &WebAuthPage::startSignIn);
    connect(m_password, &QVInput::submitted, this, &WebAuthPage::startSignIn);
    connect(m_login, &QVButton::clicked, this, &WebAuthPage::startSignIn);
    connect(&WebAuthenticationProvider::instance(), &Provider::changed, this, &WebAuthPage::render);
    // Comes last, because render() writes to the prompt, the fields and the button created above.
    render();
}

// The button is disabled during an attempt, but Enter in a field still arrives here, so the
// provider is asked. The check is not part of signIn(), which a direct caller can start
// regardless.
void WebAuthPage::startSignIn()
{
    // Enter in a field while an attempt runs starts no second one.
    if (WebAuthenticationProvider::instance().loading())
        return;
    startDetached(signIn(), "Web sign-in failed");
}

QCoro::Task<void> WebAuthPage::signIn()
{
    // The page can be destroyed while the login is awaited. The guarded pointer tells, and no
    // member may be touched after the wait before it is checked.
    QPointer<WebAuthPage> self(this);
    const QString username = m_username->text().trimmed();
    const QString password = m_password->text();
    const LoginResult result = co_await WebAuthenticationProvider::instance().login(username, password);
    if (!self)
        co_return;
    // The page is brought up to date before the signal, since a receiver may remove the page.
    // Nothing here uses a member after the emit.
    if (result.success) {
        m_errorMessage.clear();
        render();
        emit signedIn();
        co_return;
    }
    m_errorMessage = result.message.value_or(QString());
    render();
    m_password->focusInput();
}

// Can run any number of times: it sets the texts in the current language and takes the busy state
// from the provider. An error message keeps the language it arrived in.
void WebAuthPage::render()
{
    const auto &texts = i18n::tr.authentication_settings;
    m_prompt->setText(texts.enter_your_local_credentials_to_access_this_page());
    m_error->setText(m_errorMessage);
    m_username->setLabel(texts.username());
    m_password->setLabel(i18n::tr.landing_page.password());
    m_login->setLabel(i18n::tr.landing_page.login());
    m_login->setAccessibleName(i18n::tr.landing_page.login());
    const bool loading = WebAuthenticationProvider::instance().loading();
    m_login->setEnabled(!loading);
    m_login->setLoading(loading);
    // The message and the translated labels can change the height the card needs.
    m_card->adjustSize();
}

void WebAuthPage::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They leave the focus where the user had it.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_username->focusInput();
}

void WebAuthPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

#include "moc_web_auth_page.cpp"
