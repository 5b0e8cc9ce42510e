#pragma once

#include <QWidget>

class ClickableText;
class QLabel;
class QVBoxLayout;

// A picture background over the whole area with one content centred on it and, when asked
// for, a footer line near the bottom ending in the "Change language" link.
class LayoutCentered : public QWidget {
    Q_OBJECT
public:
    explicit LayoutCentered(QWidget *parent = nullptr);

    // One of QVAssets' pictures, covering the area and anchored to the bottom; none: plain white.
    void setBackground(const QString &picturePath);
    // The layout takes ownership of `content`, which replaces any earlier one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    void setFooterVisible(bool visible);
    bool isFooterVisible() const { return m_footerVisible; }
    void setFooterText(const QString &text);
    QString footerText() const;
    ClickableText *changeLanguageLink() const { return m_changeLanguage; }

signals:
    void changeLanguageRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void applyFooter();

    QVBoxLayout *m_column;
    QWidget *m_content = nullptr;
    QWidget *m_footer;
    QLabel *m_footerText;
    ClickableText *m_changeLanguage;
    QString m_background;
    bool m_footerVisible = false;
};
