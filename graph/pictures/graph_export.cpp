/*
 * Saves the graph to a file as PNG, SVG or PDF. ResolveSaveTarget turns the typed name and the
 * dialog's chosen kind into a path, format and scale. SaveGraph opens a QSaveFile at that path and
 * hands it to Write, which picks the raster picture at its scale, the vector shapes, or the
 * printed page. A failure to open, write or commit becomes a runtime error.
 */
#include "graph_export.h"

#include "graph_page.h"
#include "graph_shapes.h"
#include "svg_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace graph {

namespace {

// The formats whose suffix a typed name is matched against.
constexpr std::array KnownFormats{ImageFormat::Png, ImageFormat::Svg, ImageFormat::Pdf};

bool WritePng(const GraphModel &drawing, const GraphMarks &marks, int scale, QIODevice &device)
{
    return Picture(drawing, marks, scale).save(&device, "PNG");
}

bool WritePdf(const GraphModel &drawing, const GraphMarks &marks, QIODevice &device)
{
    // A 15 mm margin on every side of a portrait A4 page; PrintGraph lays out inside it.
    constexpr double MarginMillimetres = 15.0;
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Curvista"));
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                    QPageLayout::Millimeter));
    QPainter painter;
    // Without an active painter nothing is written, and the save fails.
    if (!painter.begin(&writer))
        return false;
    PrintGraph(drawing, marks, painter, writer, QDate::currentDate());
    // The result of end reports whether the PDF was finished.
    return painter.end();
}

bool Write(const GraphModel &drawing, const GraphMarks &marks, const SaveTarget &target, QIODevice &device)
{
    switch (target.format) {
    case ImageFormat::Png:
        return WritePng(drawing, marks, target.scale, device);
    case ImageFormat::Svg:
        return WriteSvg(ShapesOf(drawing, marks), device);
    case ImageFormat::Pdf:
        return WritePdf(drawing, marks, device);
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace

QString SuffixOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Png:
        return QStringLiteral("png");
    case ImageFormat::Svg:
        return QStringLiteral("svg");
    case ImageFormat::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

SaveTarget ResolveSaveTarget(const QString &typedPath, const SaveTarget &selected)
{
    const QString suffix = QFileInfo(typedPath).suffix();
    // "graph.PNG" matches png regardless of case; "graph.txt" matches none.
    const auto *known = std::find_if(KnownFormats.begin(), KnownFormats.end(), [&suffix](ImageFormat format) {
        return suffix.compare(SuffixOf(format), Qt::CaseInsensitive) == 0;
    });
    // The scale carries over only when the typed suffix names the selected format: with PNG at 2
    // selected, "a.png" keeps 2, while "a.svg" gets SVG at 1.
    if (known != KnownFormats.end())
        return {typedPath, *known, *known == selected.format ? selected.scale : 1};
    // "graph." already ends in the dot.
    const QString dot = typedPath.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    // "graph" with SVG selected becomes "graph.svg", and "graph." becomes "graph.svg" too.
    return {typedPath + dot + SuffixOf(selected.format), selected.format, selected.scale};
}

void SaveGraph(const GraphModel &drawing, const GraphMarks &marks, const SaveTarget &target)
{
    // Written beside the target and renamed over it once complete.
    QSaveFile file(target.path);
    // Commit runs only after a complete write; a QSaveFile destroyed without a commit discards its
    // temporary file, so the existing file stays as it was.
    if (file.open(QIODevice::WriteOnly) && Write(drawing, marks, target, file) && file.commit())
        return;
    //: Why a save failed, when the system gives no reason.
    const QString reason =
        file.errorString().isEmpty() ? QCoreApplication::translate("SaveGraph", "write error") : file.errorString();
    //: A runtime error's message: %1 is the file, %2 the system's reason.
    const QString message = QCoreApplication::translate("SaveGraph", "บันทึกภาพกราฟลงแฟ้มนี้ไม่ได้:\n%1\n\n(%2)");
    throw platform::RuntimeError(platform::ErrorCode::PathFileAccessError, message.arg(target.path, reason));
}

} // namespace graph
