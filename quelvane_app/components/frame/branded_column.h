#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The landing pages' column: the product logo, the "Become Invisible" title and one content
// under them.
class BrandedColumn : public QWidget {
    Q_OBJECT
public:
    explicit BrandedColumn(QWidget *parent = nullptr);

    // The column takes ownership of `content`, which replaces any earlier one.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QVBoxLayout *m_layout;
    QLabel *m_title;
    QWidget *m_content = nullptr;
};
