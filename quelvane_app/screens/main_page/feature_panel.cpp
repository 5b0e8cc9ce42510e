/*
 * Switches a feature panel between its scrolling column, a single widget of its stack and a
 * centred error text. setErrorText() only stores the text and calls the derived class's render();
 * the exchange happens when showsErrorText() is called. addColumn() has to run before that,
 * because the way back to the column uses the scroll area.
 */
#include "quelvane_app/screens/main_page/feature_panel.h"

#include "quelvane_app/utils/render_error_message.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSideMargin = 40;
constexpr int kTopMargin = 32;
} // namespace

FeaturePanel::FeaturePanel(const QString &prefix, QWidget *parent)
    : QWidget(parent), m_prefix(prefix), m_stack(new QVBoxLayout(this))
{
    setObjectName(nameFor("panel"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
}

QString FeaturePanel::nameFor(const char *part) const
{
    return m_prefix + QLatin1Char('.') + QLatin1String(part);
}

QVBoxLayout *FeaturePanel::addColumn()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(nameFor("scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The column scrolls to the control that takes the focus; the frame itself is no Tab stop.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The column takes the viewport's width, so its rows adapt to it instead of scrolling
    // sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(nameFor("column"));
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kSideMargin);
    m_scroll->setWidget(content);
    m_stack->addWidget(m_scroll);
    return column;
}

void FeaturePanel::setErrorText(const std::optional<QString> &text)
{
    // An unchanged text causes no rendering. An empty string still counts as an error; only an
    // absent value clears it.
    if (text == m_errorText)
        return;
    m_errorText = text;
    render();
}

bool FeaturePanel::showsErrorText()
{
    if (!m_errorText) {
        // Deleting the view also takes it out of the stack. Only the column is shown again here;
        // other widgets that were hidden stay so until the derived class shows them.
        delete m_errorView;
        m_errorView = nullptr;
        m_scroll->show();
        return false;
    }
    // Removes the previous error view too, so repeated rendering never stacks up several.
    showOnly(nullptr);
    m_errorView = new QWidget(this);
    m_errorView->setObjectName(nameFor("error"));
    auto *centred = new QVBoxLayout(m_errorView);
    centred->addStretch(1);
    centred->addWidget(renderErrorMessage(*m_errorText));
    centred->addStretch(1);
    m_stack->insertWidget(0, m_errorView, 1);
    return true;
}

void FeaturePanel::showOnly(QWidget *widget)
{
    delete m_errorView;
    m_errorView = nullptr;
    for (int i = 0; i < m_stack->count(); ++i) {
        // Spacers and nested layouts in the stack have no widget and are passed over.
        if (QWidget *each = m_stack->itemAt(i)->widget(); each && each != widget)
            each->hide();
    }
    if (widget)
        widget->show();
}

void FeaturePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

#include "moc_feature_panel.cpp"
