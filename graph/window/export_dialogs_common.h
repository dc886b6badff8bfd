#pragma once

#include "export_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <optional>

// What the desktops' and the browser's export dialogs share, and the one of
// the two this build makes (the build compiles only that one's file).
namespace graph {

class PlatformExportDialogs : public ExportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ExportDialogs)

public:
    std::optional<SaveTarget> chooseSaveTarget(QWidget *parent) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    std::optional<QString> chooseLessonToSave(QWidget *parent, const QString &lastLesson) override;
    void chooseLessonToOpen(QWidget *parent, std::function<void(const QString &path)> open) override;
};

// Asks for a file to save the graph in, and its kind.
std::optional<SaveTarget> AskSaveTarget(QWidget *parent);
// Asks for a lesson file to write, proposing the last one's name.
std::optional<QString> AskLessonToSave(QWidget *parent, const QString &lastLesson);
// The name the save dialog proposes for the graph, without its suffix.
QString GraphFileBaseName();
// The kind of file lessons are, for the lesson dialogs.
QString LessonFilter();
// The file chosen, once the dialog has run; nothing when the user cancels.
std::optional<QString> Chosen(QFileDialog &dialog);

} // namespace graph
