#include "export_dialogs_common.h"

#include "platform/forms/active_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>

// The browser's dialogs: a page cannot write the visitor's files, nor read
// them but through the browser's own dialog, nor reach a printer.
namespace graph {

namespace {

// Where a file of that name lives in the page's own memory.
QString InPageMemory(const QString &name)
{
    return QDir(QDir::tempPath()).filePath(QFileInfo(name).fileName());
}

// The file is written to the page's own memory, then handed to the browser as
// a download once the caller has finished writing it (the caller writes
// before the event loop runs again).
QString DownloadLater(const QString &name)
{
    const QString path = InPageMemory(name);
    QTimer::singleShot(0, [path] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
        file.remove();
    });
    return path;
}

} // namespace

void RunFileDialog(QFileDialog *dialog, const std::function<void(const QString &file)> &accepted)
{
    // The name chosen only names a download, written apart in the page's
    // memory: nothing there is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    platform::ShowModalOverActiveWindow(dialog);
    // After the activation has gone back, so that a message the file raises
    // stays in front.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, accepted](int result) {
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            accepted(dialog->selectedFiles().front());
    });
}

void PlatformExportDialogs::chooseSaveTarget(std::function<void(const SaveTarget &target)> save)
{
    AskSaveTarget([save = std::move(save)](SaveTarget target) {
        target.path = DownloadLater(target.path);
        save(target);
    });
}

// The browser's own printing starts from the PDF it opens.
bool PlatformExportDialogs::choosePrinter(QPrinter &printer, QWidget * /*parent*/)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(DownloadLater(GraphFileBaseName() + QStringLiteral(".pdf")));
    return true;
}

// Written to the page's memory alone, the lesson would be lost.
void PlatformExportDialogs::chooseLessonToSave(const QString &lastLesson, std::function<void(const QString &path)> save)
{
    AskLessonToSave(lastLesson, [save = std::move(save)](const QString &name) { save(DownloadLater(name)); });
}

void PlatformExportDialogs::chooseSoundToSave(std::function<void(const QString &path)> save)
{
    AskSoundToSave([save = std::move(save)](const QString &name) { save(DownloadLater(name)); });
}

void PlatformExportDialogs::chooseLessonToOpen(std::function<void(const QString &path)> open)
{
    QFileDialog::getOpenFileContent(
        LessonFilter(), [open = std::move(open)](const QString &name, const QByteArray &content) {
            if (name.isEmpty())
                return;
            const QString path = InPageMemory(name);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush())
                open(path);
            file.remove();
        });
}

} // namespace graph
