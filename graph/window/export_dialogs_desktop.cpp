#include "export_dialogs_common.h"

#include <QPrintDialog>
#include <QPrinter>

// The desktops' dialogs: the files and printers of the machine.
namespace graph {

std::optional<SaveTarget> PlatformExportDialogs::chooseSaveTarget(QWidget *parent)
{
    return AskSaveTarget(parent);
}

bool PlatformExportDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    //: Title of the dialog that asks for a printer.
    dialog.setWindowTitle(tr("พิมพ์กราฟ"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> PlatformExportDialogs::chooseLessonToSave(QWidget *parent, const QString &lastLesson)
{
    return AskLessonToSave(parent, lastLesson);
}

void PlatformExportDialogs::chooseLessonToOpen(QWidget *parent, std::function<void(const QString &path)> open)
{
    //: Title of the dialog that asks for a lesson file to open.
    QFileDialog dialog(parent, tr("เปิดบทเรียน"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(LessonFilter());
    if (const std::optional<QString> path = Chosen(dialog))
        open(*path);
}

} // namespace graph
