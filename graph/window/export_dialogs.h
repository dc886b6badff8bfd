#pragma once

#include "graph/pictures/graph_export.h"

#include "platform/core/factory.h"

#include <functional>

class QPrinter;
class QWidget;

namespace graph {

// The dialogs that ask where the graph goes (a file to save it to, a printer)
// and which lesson file to save or open. A page cannot wait for a dialog: a
// choice that hands a file on may do so after the call has returned.
class ExportDialogs
{
public:
    virtual ~ExportDialogs() = default;

    // Hands save the file and its kind, unless the user cancels.
    virtual void chooseSaveTarget(std::function<void(const SaveTarget &target)> save) = 0;
    // Sets the printer up; false when the user cancels.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
    // Hands save a lesson file to write, unless the user cancels; proposes
    // the name of the one last opened or saved (if any).
    virtual void chooseLessonToSave(const QString &lastLesson, std::function<void(const QString &path)> save) = 0;
    // Hands open a lesson file to read, unless the user cancels.
    virtual void chooseLessonToOpen(std::function<void(const QString &path)> open) = 0;
    // Hands save a sound file to write, unless the user cancels.
    virtual void chooseSoundToSave(std::function<void(const QString &path)> save) = 0;
};

using ExportDialogsFactory = platform::Factory<ExportDialogs>;

// Qt's file and print dialogs, or what a test installed instead.
std::unique_ptr<ExportDialogs> CreateExportDialogs();

// Replaces what CreateExportDialogs makes; returns the previous factory.
ExportDialogsFactory SetExportDialogsFactory(ExportDialogsFactory factory);

} // namespace graph
