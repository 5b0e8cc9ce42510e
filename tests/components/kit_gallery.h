#pragma once

class QWidget;

// Every kit component in its states, laid out on one page for looking at.
struct KitGallery {
    QWidget *page = nullptr;
    QWidget *dialogSlot = nullptr; // room where the select dialog's picture is drawn
    QWidget *hovered = nullptr;    // the list whose last entry is shown with the mouse over it
    QWidget *focused = nullptr;    // the control shown with keyboard focus
};

KitGallery buildKitGallery();
