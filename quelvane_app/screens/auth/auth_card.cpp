/*
 * Connects four sign-in forms to one SignInFlow, which holds the entered values and the current
 * state. Typing goes from an input through follow() into the flow, and buttons or submitted inputs
 * start its coroutines. When the flow reports a change, render() copies its values back into the
 * inputs, picks the form for its state and resizes the card. m_syncing separates these two
 * directions, so that text written by render() is not taken for typing.
 */
#include "quelvane_app/screens/auth/auth_card.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_app/screens/auth/sign_in_layout.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_runtime/log_desktop.h"

#include <QEvent>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

AuthCard::AuthCard(QWidget *parent)
    : QVCard(parent), m_flow(new SignInFlow(this)), m_error(new QVErrorText), m_password(new PasswordForm),
      m_mfa(new MfaForm), m_sso(new SsoForm), m_token(new TokenForm)
{
    setObjectName(QStringLiteral("signIn.card"));
    QVBoxLayout *column = SignInLayout::cardColumn(this);
    QWidget *body = column->parentWidget();
    m_error->setObjectName(QStringLiteral("signIn.error"));
    m_error->setAlignment(Qt::AlignCenter);
    column->addWidget(SignInLayout::errorRow(m_error));
    auto *forms = new QWidget(body);
    m_forms = new QStackedLayout(forms);
    // Adding a form to the stacked layout also gives it a parent, which owns it from then on. The
    // casts are needed because the list must have a single element type.
    for (SignInForm *form : {static_cast<SignInForm *>(m_password), static_cast<SignInForm *>(m_mfa),
                             static_cast<SignInForm *>(m_sso), static_cast<SignInForm *>(m_token)}) {
        m_forms->addWidget(form);
    }
    column->addWidget(forms);
    setContent(body);
    wire();
    // Connected after wire(), and followed by one direct render() so that the card matches the
    // flow before its first change.
    connect(m_flow, &SignInFlow::changed, this, &AuthCard::render);
    render();
}

// Takes a pointer to a flow setter, so one connection routine serves every input. Text that
// arrives while m_syncing is set is ignored, as it came from the flow itself.
void AuthCard::follow(QVInput *input, void (SignInFlow::*setter)(const QString &))
{
    connect(input, &QVInput::textChanged, this, [this, setter](const QString &text) {
        if (!m_syncing) {
            (m_flow->*setter)(text);
        }
    });
}

void AuthCard::wire()
{
    // Hands a submit coroutine to startDetached(), so the click or key handler does not wait for
    // it. The lambda captures nothing and is copied into each connection that needs it.
    const auto start = [](QCoro::Task<void> task) { startDetached(std::move(task), "Sign-in flow failed"); };

    follow(m_password->email, &SignInFlow::setEmail);
    follow(m_password->password, &SignInFlow::setPassword);
    for (QVInput *input : {m_password->email, m_password->password}) {
        connect(input, &QVInput::submitted, this, [this, start] { start(m_flow->submitPassword()); });
    }
    connect(m_password->submitButton(), &QVButton::clicked, this,
            [this, start] { start(m_flow->submitPassword()); });
    connect(m_password->signUp, &QVButton::clicked, this,
            [this] { openWebLink(this, consolePage(QStringLiteral("/auth/signup"))); });
    connect(m_password->forgotPassword, &QVButton::clicked, this,
            [this] { openWebLink(this, consolePage(QStringLiteral("/auth/forgot-password"))); });
    connect(m_password->useSso, &QVButton::clicked, m_flow, &SignInFlow::switchToSso);
    connect(m_password->useToken, &QVButton::clicked, m_flow, &SignInFlow::switchToToken);

    // Must stay ahead of the next connection to the same signal. Qt calls slots in the order they
    // were connected, so the flow has received the new code before the form renders from it.
    follow(m_mfa->code, &SignInFlow::setCode);
    // The OK button waits for all six digits.
    connect(m_mfa->code, &QVInput::textChanged, this, [this] { m_mfa->render(*m_flow); });
    connect(m_mfa->code, &QVInput::submitted, this, [this, start] { start(m_flow->submitCode()); });
    connect(m_mfa->submitButton(), &QVButton::clicked, this, [this, start] { start(m_flow->submitCode()); });
    connect(m_mfa->back, &QVButton::clicked, m_flow, &SignInFlow::backToPassword);
    // Puts the cursor back in the code field, so another code can be typed straight away.
    connect(m_flow, &SignInFlow::codeRejected, this, [this] { m_mfa->code->focusInput(); });

    follow(m_sso->email, &SignInFlow::setSsoEmail);
    connect(m_sso->email, &QVInput::submitted, this, [this, start] { start(m_flow->submitSso()); });
    connect(m_sso->submitButton(), &QVButton::clicked, this, [this, start] { start(m_flow->submitSso()); });
    connect(m_sso->back, &QVButton::clicked, m_flow, &SignInFlow::backToPassword);

    follow(m_token->token, &SignInFlow::setToken);
    connect(m_token->token, &QVInput::submitted, this, [this, start] { start(m_flow->submitToken()); });
    connect(m_token->submitButton(), &QVButton::clicked, this,
            [this, start] { start(m_flow->submitToken()); });
    connect(m_token->back, &QVButton::clicked, m_flow, &SignInFlow::backToPassword);
    connect(m_token->generateToken, &QVButton::clicked, this,
            [this] { openWebLink(this, consolePage(QStringLiteral("/dashboard/profile/devices"))); });

    connect(m_flow, &SignInFlow::openUrlRequested, this,
            [this](const QString &url) { openWebLink(this, url); });
    // The desktop offers no credential store to a Qt client: the outcome is only noted.
    connect(m_flow, &SignInFlow::credentialsOutcome, this, [](bool keep) {
        // Only the outcome is logged, never the e-mail, password, code or token.
        logger().debug(keep ? "Sign-in succeeded; credentials kept by the form only"
                            : "Sign-in failed; entered credentials discarded");
    });
}

SignInForm *AuthCard::currentForm() const
{
    // The cast holds because the constructor puts nothing but SignInForm objects into the stack.
    return static_cast<SignInForm *>(m_forms->currentWidget());
}

void AuthCard::syncInput(QVInput *input, const QString &text)
{
    // The flow clears inputs after some failures; writing them back must not count as typing,
    // which would clear the very error that came with it.
    if (input->text() != text) {
        // The flag must cover exactly the setText() call, during which textChanged reaches
        // follow(). When the user's own typing leads to a render, the texts are already equal and
        // the input is left alone.
        m_syncing = true;
        input->setText(text);
        m_syncing = false;
    }
}

void AuthCard::render()
{
    const std::optional<QString> &error = m_flow->error();
    m_error->setText(error.value_or(QString()));

    // Inputs of hidden forms are synchronised too, so a form shown later already matches the flow.
    syncInput(m_password->email, m_flow->email);
    syncInput(m_password->password, m_flow->password);
    syncInput(m_mfa->code, m_flow->code);
    syncInput(m_sso->email, m_flow->ssoEmail);
    syncInput(m_token->token, m_flow->token);

    SignInForm *form = m_password;
    switch (m_flow->state()) {
    case LoginState::password:
        form = m_password;
        break;
    case LoginState::mfa:
        form = m_mfa;
        break;
    case LoginState::sso:
        form = m_sso;
        break;
    case LoginState::token:
        form = m_token;
        break;
    }
    // Has to be read before setCurrentWidget(), after which the two would always be equal. It
    // limits the focus change to real switches, so an ordinary render does not pull the cursor out
    // of the field being edited.
    const bool switched = m_forms->currentWidget() != form;
    m_forms->setCurrentWidget(form);
    for (SignInForm *each : {static_cast<SignInForm *>(m_password), static_cast<SignInForm *>(m_mfa),
                             static_cast<SignInForm *>(m_sso), static_cast<SignInForm *>(m_token)}) {
        each->render(*m_flow);
    }
    // The stack takes the height of its tallest form; keep only the shown one's.
    for (int i = 0; i < m_forms->count(); ++i) {
        QWidget *page = m_forms->widget(i);
        // Ignored takes a hidden page's size hint out of the stack's calculation. The policies are
        // set again on each render because the shown form may have changed.
        page->setSizePolicy(QSizePolicy::Preferred,
                            page == form ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // The container shrinks or grows first, and the card then adjusts around its new size.
    m_forms->parentWidget()->adjustSize();
    adjustSize();
    // While the card is hidden, focusing is left to showEvent().
    if (switched && isVisible()) {
        focusFirstInput();
    }
}

QVInput *AuthCard::firstInput() const
{
    // Searches the form's children recursively and may return null, which focusFirstInput() checks
    // for.
    return currentForm()->findChild<QVInput *>();
}

void AuthCard::focusFirstInput()
{
    if (QVInput *first = firstInput()) {
        first->focusInput();
    }
}

void AuthCard::showEvent(QShowEvent *event)
{
    QVCard::showEvent(event);
    // Whoever opens the client starts by typing the e-mail, without reaching for the mouse.
    if (!event->spontaneous()) {
        // Spontaneous show events come from the window system, for example when a minimised window
        // is restored. Skipping them leaves the focus where the user had it.
        focusFirstInput();
    }
}

void AuthCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Runs the render() of all four forms, hidden ones included, and fits the card again,
        // since text in another language can need a different size.
        render();
    }
    QVCard::changeEvent(event);
}

#include "moc_auth_card.cpp"
