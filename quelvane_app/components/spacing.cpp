/*
 * A fixed-size gap that lets mouse events through and takes no focus.
 */
#include "quelvane_app/components/spacing.h"

Spacing::Spacing(int width, int height, QWidget *parent) : QWidget(parent)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

#include "moc_spacing.cpp"
