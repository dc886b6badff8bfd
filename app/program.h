#pragma once

#include "app/page_fitter.h"
#include "graph/engine/graph_document.h"

#include <cstddef>
#include <memory>
#include <optional>

// One run of the program: the document, made once, and the windows that show
// and edit it, each made with it when first referenced. Showing the graph
// window is this layer's job: the document only says it drew.
class Program
{
public:
    Program();
    // The windows go first, then the document they show.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    [[nodiscard]] graph::GraphDocument &document() { return m_document; }

private:
    graph::GraphDocument m_document;
    // Only on a page smaller than the designs' screen.
    std::unique_ptr<PageFitter> m_pageFitter;

    // The window, at its place on the page where the page is fitted.
    template <class F> F *placed(F *window, page_layout::Role role);
    void showTableOfValues();
    // Explores the drawn curve at that place, or the last, and shows it.
    void explore(std::optional<std::size_t> place);
    void showExplore();
};
