#pragma once

#include "app/page_layout.h"
#include "platform/forms/form.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

// The windows' sizes the layout makes room for, from their designs.
page_layout::WindowSizes DesignedWindowSizes();

// Keeps the windows laid out for a page smaller than the screen they were
// designed for, as they open and as the page changes size (a phone turned).
class PageFitter : public QObject
{
public:
    // Scales the program for the page, where the page asks for it. Called
    // before the application is made, so that it starts at that scale.
    static void ScaleThePage();

    PageFitter();

    // Puts the window at its place on the page, and keeps it there.
    void place(platform::Form &form, page_layout::Role role);

private:
    page_layout::WindowSizes m_sizes;
    page_layout::Fit m_fit;
    std::vector<std::pair<QPointer<platform::Form>, page_layout::Role>> m_windows;

    // The largest tool window open; empty while none is.
    [[nodiscard]] QSize openTool() const;
    void refit();
    void put(platform::Form &form, page_layout::Role role) const;
};
