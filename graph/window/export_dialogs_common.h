#pragma once

#include "export_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <functional>

// What the desktops' and the browser's export dialogs share, and the one of
// the two this build makes (the build compiles only that one's file).
namespace graph {

class PlatformExportDialogs : public ExportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ExportDialogs)

public:
    void chooseSaveTarget(std::function<void(const SaveTarget &target)> save) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    void chooseLessonToSave(const QString &lastLesson, std::function<void(const QString &path)> save) override;
    void chooseLessonToOpen(std::function<void(const QString &path)> open) override;
    void chooseSoundToSave(std::function<void(const QString &path)> save) override;
};

// Asks for a file to save the graph in, and its kind.
void AskSaveTarget(std::function<void(const SaveTarget &target)> save);
// Asks for a lesson file to write, proposing the last one's name.
void AskLessonToSave(const QString &lastLesson, const std::function<void(const QString &path)> &save);
// Asks for a WAVE file to write the curve's sound in.
void AskSoundToSave(const std::function<void(const QString &path)> &save);
// The name the save dialog proposes for the graph, without its suffix.
QString GraphFileBaseName();
// The kind of file lessons are, for the lesson dialogs.
QString LessonFilter();
// Runs the dialog, which it takes, modal over the active window; accepted
// gets the file chosen unless the user cancels. The desktops wait for the
// dialog; a page shows it and goes on when it closes.
void RunFileDialog(QFileDialog *dialog, const std::function<void(const QString &file)> &accepted);

} // namespace graph
