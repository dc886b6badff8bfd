#include "export_dialogs_common.h"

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

std::optional<SaveTarget> PlatformExportDialogs::chooseSaveTarget(QWidget *parent)
{
    std::optional<SaveTarget> target = AskSaveTarget(parent);
    if (target)
        target->path = DownloadLater(target->path);
    return target;
}

// The browser's own printing starts from the PDF it opens.
bool PlatformExportDialogs::choosePrinter(QPrinter &printer, QWidget * /*parent*/)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(DownloadLater(GraphFileBaseName() + QStringLiteral(".pdf")));
    return true;
}

// Written to the page's memory alone, the lesson would be lost.
std::optional<QString> PlatformExportDialogs::chooseLessonToSave(QWidget *parent, const QString &lastLesson)
{
    const std::optional<QString> name = AskLessonToSave(parent, lastLesson);
    return name ? std::optional(DownloadLater(*name)) : std::nullopt;
}

void PlatformExportDialogs::chooseLessonToOpen(QWidget * /*parent*/, std::function<void(const QString &path)> open)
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
