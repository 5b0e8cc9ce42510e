#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QScrollArea;
class QVBoxLayout;

// The panel of a feature screen: a column that scrolls vertically, which a centred error text
// replaces while the page has one (the column's controls would act on data that could not be
// read). Object names start with the feature's prefix: "<prefix>.panel", ".scroll", ".column",
// ".error".
class FeaturePanel : public QWidget {
    Q_OBJECT
public:
    explicit FeaturePanel(const QString &prefix, QWidget *parent = nullptr);

    // While set, the panel shows only this text.
    void setErrorText(const std::optional<QString> &text);
    const std::optional<QString> &errorText() const { return m_errorText; }
    // Texts, states and visibility from the holders, as they are now.
    virtual void render() = 0;

protected:
    const QString &prefix() const { return m_prefix; }
    QString nameFor(const char *part) const;
    // The panel's widgets from top to bottom; the column is the first one added.
    QVBoxLayout *stack() const { return m_stack; }
    QScrollArea *scroll() const { return m_scroll; }
    // Adds the scrolling column to the stack: its rows go into the layout answered, with the
    // panels' margins of 40 (32 at the top).
    QVBoxLayout *addColumn();
    // While an error text is set it alone is shown and this answers true; otherwise the column
    // shows again (the stack's other widgets as they were) and this answers false.
    bool showsErrorText();
    // Shows `widget` of the stack alone, without the error text (a loading indicator, ...).
    void showOnly(QWidget *widget);

    void changeEvent(QEvent *event) override;

private:
    QString m_prefix;
    std::optional<QString> m_errorText;
    QVBoxLayout *m_stack = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_errorView = nullptr;
};
