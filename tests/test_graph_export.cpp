/*
 * Tests that a graph drawing exports to PNG, SVG and PDF. Most tests build a drawing with
 * DrawSample or a short script, save it into a temporary folder with SaveInto or SaveGraph, and
 * read the file back. A PNG must equal a TestGraph drawn at the same scale, pixel for pixel. An
 * SVG is rasterised and matched within one pixel, and its XML elements are counted. A PDF is
 * rendered to a page image or read as text. Tests that render an SVG or read a PDF call a
 * SKIP_UNLESS macro first. Other tests cover failing saves, suffix resolution, the equation list
 * and key point marks.
 */
#include "document_support.h"
#include "graph/pictures/graph_export.h"
#include "graph_script_support.h"
#include "test_support.h"

#include "graph/engine/plotters.h"
#include "graph/pictures/graph_page.h"
#include "graph/pictures/graph_shapes.h"

#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace graph;
using namespace scripts;

namespace {

// Both the saved drawing and its reference run this same sequence, so they record identical
// content. Any change here reaches every test that uses it.
void DrawSample(GraphModel &drawing)
{
    Grid(drawing, Light);
    Linear(drawing, 1, 10);
    Parabola(drawing, 1, 0, 0);
    Parabola(drawing, -0.2f, 1, 20);
    drawing.plotDots({{-3, 7}, {0, 10}, {2.5f, 12.5f}, {35, 35}}, platform::RGB(200, 0, 0));
    StoppedParabola(drawing);
}

// Pixels that are not background: anything drawn, and what is dark (axes, curves).
bool AnyInk(QRgb pixel)
{
    // qGray runs from 0 (black) to 255 (white), so this counts even faint antialiased pixels. A
    // light pixel of gray 240 counts here but not as dark ink.
    return qGray(pixel) < 250;
}
bool DarkInk(QRgb pixel)
{
    // Dark ink is a subset of any ink. Checking both classes tests the faint edges and the strong
    // strokes separately.
    return qGray(pixel) < 160;
}

// Where `from` has a pixel of the class, `to` has one within one pixel; the
// first that has none, or nothing.
std::optional<QPoint> MissingNeighbour(const QImage &from, const QImage &to, bool (*inClass)(QRgb))
{
    // Scans every pixel of `from` in row-major order and checks the 3 by 3 window around it in
    // `to`.
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            if (!inClass(from.pixel(x, y)))
                continue;
            bool found = false;
            // The `!found` conditions end both loops at the first match.
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = to.valid(x + dx, y + dy) && inClass(to.pixel(x + dx, y + dy));
            if (!found)
                return QPoint(x, y);
        }
    }
    // Nothing missing in one direction does not prove the reverse, so callers check both
    // directions.
    return std::nullopt;
}

// Saves the drawing, with those marks over it, into the folder as graph.png,
// .svg or .pdf; the file's path.
QString SaveInto(const QTemporaryDir &dir, const GraphModel &drawing, ImageFormat format, int scale,
                 const GraphMarks &marks = {})
{
    // The name depends only on the format. Saving PNG, SVG and PDF into one folder therefore gives
    // three separate files, while saving the same format twice replaces the first.
    QString path = dir.filePath(QStringLiteral("graph.") + SuffixOf(format));
    SaveGraph(drawing, marks, {path, format, scale});
    return path;
}

// Drops nonspacing marks and private-use characters. Both the expected text and the extracted text
// pass through it, so a mark that the reader drops or replaces cannot cause a mismatch.
QString WithoutMarks(QString text)
{
    text.removeIf(
        [](QChar c) { return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Other_PrivateUse; });
    return text;
}

// The text of a PDF as pdftotext reads it, without the Thai marks above and
// below the line, which it gives as the font's private variants or drops.
QString PdfText(const QString &path)
{
    return WithoutMarks(PdfTextOf(path));
}

QByteArray PngMagic()
{
    // These are the first six bytes of the PNG signature, compared with the start of a written
    // file.
    return {"\x89PNG\r\n", 6};
}

// Rows of a table of export scales.
void AddScaleRows(std::initializer_list<int> scales)
{
    // One int column named "scale", one row per value, with names such as "2x".
    QTest::addColumn<int>("scale");
    for (const int scale : scales)
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(scale))) << scale;
}

} // namespace

// Qt Test slots. Each foo_data slot fills the table that foo reads with QFETCH, and foo runs once
// per row.
class TestGraphExport : public QObject
{
    Q_OBJECT

private slots:
    void pngHasTheRenderingAtItsScale_data() { AddScaleRows({1, 2, 4}); }
    void pngHasTheRenderingAtItsScale()
    {
        QFETCH(int, scale);
        TestGraph drawing;
        DrawSample(drawing);
        const QTemporaryDir dir;
        const QString path = SaveInto(dir, drawing, ImageFormat::Png, scale);

        // The reference is drawn directly at the export scale, so the file must hold that
        // rendering exactly, not an enlarged 1x image.
        TestGraph drawnThere(scale);
        DrawSample(drawnThere);
        // Brings the loaded file into one fixed 32-bit format before it is compared with the
        // surface image.
        QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        // At scale 4 each side is four times ClientSize.
        QCOMPARE(saved.size(), ClientSize * scale);
        saved.setDevicePixelRatio(scale); // PNG files hold no ratio
        QCOMPARE(saved, drawnThere.surface().image());
    }

    void svgRendersWithinOnePixelOfThePng_data() { AddScaleRows({1, 2}); }
    void svgRendersWithinOnePixelOfThePng()
    {
        SKIP_UNLESS_SVG_RENDERS();
        QFETCH(int, scale);
        TestGraph drawing;
        DrawSample(drawing);
        const QTemporaryDir dir;
        // The SVG is always saved at scale 1. The scale under test applies only when it is
        // rasterised.
        const QString path = SaveInto(dir, drawing, ImageFormat::Svg, 1);

        // A vector file rendered at ClientSize × 2 should match the 2x raster wherever it has ink.
        const QImage svg = SvgRendering(path, ClientSize * scale);
        QVERIFY(!svg.isNull());
        const QImage png = drawing.rendered(scale);
        // Checks four ways: each class, in each direction. The first pixel without a neighbour
        // fails the test.
        for (const auto inClass : {&AnyInk, &DarkInk}) {
            if (const auto missing = MissingNeighbour(png, svg, inClass))
                QFAIL(qPrintable(QStringLiteral("SVG lacks PNG pixel (%1, %2)").arg(missing->x()).arg(missing->y())));
            if (const auto missing = MissingNeighbour(svg, png, inClass))
                QFAIL(qPrintable(QStringLiteral("SVG adds pixel (%1, %2)").arg(missing->x()).arg(missing->y())));
        }
    }

    void failingSaveRaisesAndChangesNothing_data()
    {
        // The format is stored as an int so that QFETCH can read it.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        // Paths that even root cannot write.
        for (const auto &[name, format] : {std::pair("PNG", ImageFormat::Png), std::pair("SVG", ImageFormat::Svg),
                                           std::pair("PDF", ImageFormat::Pdf)}) {
            // clang-format off
            QTest::newRow(qPrintable(QStringLiteral("%1 under a plain file").arg(name))) << QStringLiteral("FILE/graph")           << static_cast<int>(format);
            // "FILE" is a placeholder replaced in the test. The second row per format uses a path
            // in /proc.
            QTest::newRow(qPrintable(QStringLiteral("%1 in /proc").arg(name)))           << QStringLiteral("/proc/curvista-graph") << static_cast<int>(format);
            // clang-format on
        }
    }
    void failingSaveRaisesAndChangesNothing()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        const QTemporaryDir dir;
        // The path becomes a name inside a regular file, which cannot be created because its
        // parent is not a folder.
        path.replace(QStringLiteral("FILE"), PlainFileIn(dir));

        TestGraph drawing;
        DrawSample(drawing);
        // A deep copy, taken before the save, to compare with afterwards.
        const QImage before = drawing.surface().image().copy();
        const std::size_t curves = drawing.record().curves().size();
        try {
            // The save must throw, so QFAIL is reached only if it returns normally.
            SaveGraph(drawing, {}, {path, static_cast<ImageFormat>(format), 2});
            QFAIL("no error raised");
        } catch (const platform::RuntimeError &error) {
            // The error must carry this code and must name the path.
            QCOMPARE(error.code(), platform::ErrorCode::PathFileAccessError);
            QVERIFY(error.message().contains(path));
        }
        // A failed save must change neither the surface nor the recorded curves, and it must leave
        // no file behind.
        QCOMPARE(drawing.surface().image(), before);
        QCOMPARE(drawing.record().curves().size(), curves);
        QVERIFY(!QFile::exists(path));
    }

    void svgIsLinesAndOnePathPerRun_data()
    {
        QTest::addColumn<GraphScript>("script");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("paths");
        QTest::addColumn<int>("maxBytes");
        // The grid's lines at canvas 7000 lie outside the picture: 70 + 70 and the two axes.
        QTest::newRow("grid") << GraphScript([](GraphModel &d) { Grid(d, Light); }) << 142 << 0 << 12 * 1024;
        // The parabola adds one path and no lines. Its rows allow up to 60 KiB.
        QTest::newRow("grid and y = x^2") << GraphScript([](GraphModel &d) {
            Grid(d, Light);
            Parabola(d, 1, 0, 0);
        }) << 142 << 1 << 60 * 1024;
        // The parabola dips below the grid in the middle, so its visible part splits into two
        // runs, each written as its own path.
        QTest::newRow("below the grid in the middle: two runs") << GraphScript([](GraphModel &d) {
            Grid(d, Light);
            Parabola(d, 0.1f, 0, -40);
        }) << 142 << 2 << 60 * 1024;
        // Expected totals for this row are 143 lines and one path.
        QTest::newRow("straight lines and a stopped parabola") << GraphScript([](GraphModel &d) {
            Grid(d, Light);
            Linear(d, 1, 10);
            Linear(d, 0, 50);     // above the grid: nothing to write
            Parabola(d, 0, 1, 0); // y = x, as points
            StoppedParabola(d);
        }) << 143 << 1 << 60 * 1024;
        // The coefficients step from a = -0.5, b = -5, c = -15 at i = 0. At i = 50 all three are
        // close to 0. Each parabola gives one path, and the file must stay under 6 MiB.
        QTest::newRow("100 parabolas") << GraphScript([](GraphModel &d) {
            Grid(d, Light);
            for (int i = 0; i < 100; ++i)
                Parabola(d, 0.01f * static_cast<Single>(i) - 0.5f, 0.1f * static_cast<Single>(i) - 5.0f,
                         0.3f * static_cast<Single>(i) - 15.0f);
        }) << 142 << 100 << 6 * 1024 * 1024;
    }
    void svgIsLinesAndOnePathPerRun()
    {
        QFETCH(GraphScript, script);
        QFETCH(int, lines);
        QFETCH(int, paths);
        QFETCH(int, maxBytes);
        TestGraph drawing;
        script(drawing);
        const QTemporaryDir dir;
        const QString path = SaveInto(dir, drawing, ImageFormat::Svg, 1);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Counts start elements by local name. A name that never appears reads as 0 through
        // value().
        QMap<QString, int> elements;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                ++elements[xml.name().toString()];
        }
        // A parse error would make the counts meaningless, so it fails first.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(elements.value(QStringLiteral("line")), lines);
        QCOMPARE(elements.value(QStringLiteral("path")), paths);
        QCOMPARE(elements.value(QStringLiteral("rect")), 1); // the background, once
        // On failure the message shows the actual size in bytes.
        QVERIFY2(file.size() < maxBytes, qPrintable(QString::number(file.size())));
    }

    // Each run follows the points it stands for within the tolerance, and
    // reaches the edge where the points leave the picture.
    void runsFollowTheirPointsToTheEdge_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("c");
        QTest::newRow("y = x^2") << 1.0f << 0.0f << 0.0f;
        QTest::newRow("steep: y = 1000x^2 - 30") << 1000.0f << 0.0f << -30.0f;
        QTest::newRow("two runs: y = 0.1x^2 - 40") << 0.1f << 0.0f << -40.0f;
        QTest::newRow("flat: y = -0.001x^2 + 3") << -0.001f << 0.0f << 3.0f;
        // The expanded form of 1e6 (x - 3)² - 20: b = -6e6 and c = 9e6 - 20.
        QTest::newRow("narrow: y = 1e6 (x - 3)^2 - 20") << 1e6f << -6e6f << 9e6f - 20.0f;
    }
    void runsFollowTheirPointsToTheEdge()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, c);
        TestGraph drawing;
        Parabola(drawing, a, b, c);
        // ShapesOf with no marks. A drawing holding one parabola must give exactly one group.
        const GraphShapes shapes = ShapesOf(drawing, {});
        QCOMPARE(shapes.groups.size(), std::size_t(1));
        const std::vector<QPolygonF> &runs = shapes.groups.front().runs;
        QVERIFY(!runs.empty());
        // The picture spans 0 to 465 in logical units, which is the canvas of 6975 divided by 15.
        // qFuzzyIsNull is used at 0 because qFuzzyCompare cannot test against zero.
        const auto onEdge = [](QPointF p) {
            return qFuzzyIsNull(p.x()) || qFuzzyIsNull(p.y()) || qFuzzyCompare(p.x(), 465.0) ||
                   qFuzzyCompare(p.y(), 465.0);
        };
        // The parabola's ends at x = -50 and 50 lie outside: every run comes in and goes out.
        for (const QPolygonF &run : runs) {
            for (const QPointF end : {run.front(), run.back()})
                QVERIFY2(onEdge(end), qPrintable(QStringLiteral("run ends at (%1, %2)").arg(end.x()).arg(end.y())));
        }
        // Every visible point lies within the tolerance of its run, measured along Y.
        ForEachParabolaPass(a, b, c, [&](Single &x, Single &y) {
            // Each computed point is moved to canvas coordinates in place, then divided by 15 to
            // give logical units.
            WorldToCanvas(x, y);
            const QPointF p(x / 15.0, y / 15.0);
            // Only points inside the picture must lie on a run. The right and bottom edges are
            // excluded.
            if (p.x() < 0.0 || p.y() < 0.0 || p.x() >= 465.0 || p.y() >= 465.0)
                return;
            for (const QPolygonF &run : runs) {
                for (qsizetype i = 1; i < run.size(); ++i) {
                    const QPointF from = run[i - 1];
                    const QPointF to = run[i];
                    // Looks for a segment whose x range contains the point, with segments taken
                    // left to right.
                    if (p.x() < from.x() || p.x() > to.x())
                        continue;
                    // Linear interpolation along the segment. From (0, 0) to (10, 20) with p.x =
                    // 5, t is 0.5 and the run's y is 10, so p.y must be within RunTolerance of 10.
                    const double t = (p.x() - from.x()) / (to.x() - from.x());
                    // The 1e-9 absorbs rounding in the interpolation.
                    if (std::abs(from.y() + t * (to.y() - from.y()) - p.y()) <= RunTolerance + 1e-9)
                        return;
                }
            }
            // Reached only when no segment of any run comes close enough to the point.
            QFAIL(qPrintable(QStringLiteral("point (%1, %2) is off its run").arg(p.x()).arg(p.y())));
        });
    }

    void typedSuffixDecidesTheFormat_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The bytes that each written file must start with, which identify the format actually
        // written.
        QTest::addColumn<QByteArray>("magic");
        const auto png = static_cast<int>(ImageFormat::Png);
        const auto svg = static_cast<int>(ImageFormat::Svg);
        const auto pdf = static_cast<int>(ImageFormat::Pdf);
        const QByteArray pngMagic = PngMagic();
        const QByteArray svgMagic("<?xml");
        const QByteArray pdfMagic("%PDF-");
        // clang-format off
        QTest::newRow("PNG kind, .svg typed")   << png << 1 << "graph.svg"     << "graph.svg"         << svgMagic;
        QTest::newRow("PNG 4x kind, .pdf typed") << png << 4 << "graph.pdf"    << "graph.pdf"         << pdfMagic;
        QTest::newRow("PNG kind, no suffix")    << png << 1 << "graph"         << "graph.png"         << pngMagic;
        QTest::newRow("SVG kind, .PNG typed")   << svg << 1 << "graph.PNG"     << "graph.PNG"         << pngMagic;
        QTest::newRow("SVG kind, no suffix")    << svg << 1 << "graph"         << "graph.svg"         << svgMagic;
        QTest::newRow("SVG kind, unknown .txt") << svg << 1 << "graph.txt"     << "graph.txt.svg"     << svgMagic;
        QTest::newRow("PDF kind, .Svg typed")   << pdf << 1 << "graph.Svg"     << "graph.Svg"         << svgMagic;
        QTest::newRow("PDF kind, ends in a dot") << pdf << 1 << "graph."       << "graph.pdf"         << pdfMagic;
        QTest::newRow("PDF kind, .pdf.bak")     << pdf << 1 << "graph.pdf.bak" << "graph.pdf.bak.pdf" << pdfMagic;
        QTest::newRow("PNG 2x kind, .png typed") << png << 2 << "graph.png"    << "graph.png"         << pngMagic;
        // clang-format on
    }
    void typedSuffixDecidesTheFormat()
    {
        QFETCH(int, kind);
        QFETCH(int, scale);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        TestGraph drawing;
        DrawSample(drawing);
        const QTemporaryDir dir;
        const SaveTarget target =
            ResolveSaveTarget(dir.filePath(typed), {QString(), static_cast<ImageFormat>(kind), scale});
        // The path is checked before saving, so a wrong name fails here rather than as a missing
        // file.
        QCOMPARE(target.path, dir.filePath(written));
        SaveGraph(drawing, {}, target);

        // Exactly one file must exist, under the resolved name, with no copy under the typed name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(written));
        QFile file(target.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
        if (magic == PngMagic()) {
            // The kind's scale applies to a PNG it selected, and only then.
            const int expected = static_cast<ImageFormat>(kind) == ImageFormat::Png ? scale : 1;
            // In the "PNG 2x kind, .png typed" row the width must be 2 × ClientSize.width(). In
            // the SVG-kind row that writes .PNG it must be 1 ×.
            QCOMPARE(QImage(target.path).width(), ClientSize.width() * expected);
        }
    }

    void equationsAreListedSinceTheLastClearing()
    {
        TestGraph drawing;
        Grid(drawing, Light);
        Linear(drawing, 3, 4);
        Parabola(drawing, 1, 0, 0);
        // Starts a new clearing, so the line and parabola drawn before it are not listed.
        Grid(drawing, Dark);
        Linear(drawing, 2, 10);
        Point(drawing, 1, 1); // not an equation
        Parabola(drawing, 2, -3.5f, 1);
        // Failing expects the call to raise.
        Failing([&] { Parabola(drawing, 1e37f, 0, 0); }); // stopped before its first point: not drawn
        StoppedParabola(drawing);
        Linear(drawing, 0.1f, -1e20f);

        // Lines come from the record, in drawing order, each in red.
        const std::vector<EquationLine> lines = EquationLines(drawing.record());
        QStringList texts;
        for (const EquationLine &line : lines) {
            texts << line.text;
            QCOMPARE(line.color, qRgb(255, 0, 0));
        }
        // The text puts two spaces around each sign. A negative coefficient is shown after "+".
        // Large values are written in E notation. The stopped parabola is listed with a note after
        // its equation.
        QCOMPARE(texts, QStringList({
                            QStringLiteral("y  =  2x  +  10"),
                            QStringLiteral("y  =  2x²  +  -3.5x  +  1"),
                            QStringLiteral("y  =  0x²  +  1E+35x  +  5E+36   (วาดไม่ครบ: ข้อผิดพลาดหยุดการวาดกลางทาง)"),
                            QStringLiteral("y  =  0.1x  +  -1E+20"),
                        }));
    }

    // The PDF is the printed page on A4: the graph across the width inside
    // 15 mm margins, the equations and the date under it, in order.
    void pdfIsThePrintedPage()
    {
        TestGraph drawing;
        Grid(drawing, Dark);
        Linear(drawing, 2, 10);
        Parabola(drawing, 2, -3.5f, 1);
        StoppedParabola(drawing);
        const QTemporaryDir dir;
        // The file is written before the skip, so saving is exercised even where the PDF cannot be
        // read.
        const QString path = SaveInto(dir, drawing, ImageFormat::Pdf, 1);

        SKIP_UNLESS_PDF_READS();
        const QString prefix = dir.filePath(QStringLiteral("page"));
        // At 72 dpi one pixel is one point, so the page is 595 by 842.
        const QImage page = RenderPdfPage(path, prefix, 72);
        QCOMPARE(page.size(), QSize(595, 842)); // A4 at 72 dpi
        // No image of a second page may exist.
        QVERIFY(!QFile::exists(prefix + QStringLiteral("-2.png")));
        // 15 mm is 42.5 points; the graph is 180 mm, 510.2 points, wide.
        const QRgb background = qRgb(0, 0, 60);
        // The graph runs from 42.5 to 42.5 + 510.2 = 552.7, so 45 and 550 fall inside it, while 40
        // and 555 fall in the white margin.
        for (const QPoint inside : {QPoint(45, 45), QPoint(550, 45), QPoint(45, 550), QPoint(550, 550)})
            QCOMPARE(page.pixel(inside), background);
        for (const QPoint outside : {QPoint(40, 45), QPoint(45, 40), QPoint(555, 45), QPoint(45, 555)})
            QCOMPARE(page.pixel(outside), qRgb(255, 255, 255));

        // simplified() collapses runs of whitespace, which is why the expected lines have single
        // spaces.
        const QString words = PdfText(path).simplified();
        const QStringList expected{
            QStringLiteral("y = 2x + 10"),
            QStringLiteral("y = 2x² + -3.5x + 1"),
            QStringLiteral("y = 0x² + 1E+35x + 5E+36 (วาดไม่ครบ: ข้อผิดพลาดหยุดการวาดกลางทาง)"),
            // In the language of the interface, Thai without a translation.
            QStringLiteral("วันที่ ") + QLocale(QLocale::Thai).toString(QDate::currentDate(), QLocale::LongFormat),
        };
        // Each search starts after the end of the previous match, so the lines must appear in this
        // order.
        qsizetype from = 0;
        for (const QString &line : expected) {
            // The expected text loses the same marks as the extracted text.
            const QString wanted = WithoutMarks(line);
            const qsizetype at = words.indexOf(wanted, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("\"%1\" not in order in \"%2\"").arg(wanted, words)));
            from = at + wanted.size();
        }
    }

    // The rings of the key points, and on the printed page their names, go
    // into the PNG, the SVG and the PDF only while the key points are shown.
    void keyPointsGoIntoEveryPictureOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("not shown") << false;
    }
    void keyPointsGoIntoEveryPictureOnlyWhenShown()
    {
        QFETCH(bool, shown);
        TestGraph drawing;
        Grid(drawing, Light);
        Parabola(drawing, 1, 0, -4);
        Linear(drawing, 1, 10);
        const std::vector<KeyPoint> points = KeyPointsOf(drawing.record());
        QVERIFY(points.size() >= 5); // vertex, two roots, intercepts, crossings
        const QColor markColor(0, 120, 215);
        // When the key points are hidden the list is empty, but the colour stays the same.
        const GraphMarks marks{.keyPoints = shown ? points : std::vector<KeyPoint>(), .color = markColor};
        const QTemporaryDir dir;

        const QImage png(SaveInto(dir, drawing, ImageFormat::Png, 2, marks));
        // The sum of channel differences must stay under 48. (20, 130, 215) scores 30 and passes,
        // which lets antialiased ring pixels count.
        const auto ringColored = [markColor](QRgb pixel) {
            return std::abs(qRed(pixel) - markColor.red()) + std::abs(qGreen(pixel) - markColor.green()) +
                       std::abs(qBlue(pixel) - markColor.blue()) <
                   48;
        };
        // At least one ring-coloured pixel appears if and only if the key points are shown.
        QCOMPARE(CountPixels(png, ringColored) > 0, shown);

        // Saved into the same folder as the PNG. The different suffix keeps the two files apart.
        QFile svg(SaveInto(dir, drawing, ImageFormat::Svg, 1, marks));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QList<QPointF> rings;
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("circle")) {
                const QXmlStreamAttributes ring = xml.attributes();
                rings << QPointF(ring.value(QLatin1String("cx")).toDouble(),
                                 ring.value(QLatin1String("cy")).toDouble());
            }
        }
        QVERIFY(!xml.hasError());
        // Exactly one circle per key point, or none.
        QCOMPARE(rings.size(), shown ? qsizetype(points.size()) : 0);
        if (shown) {
            QVERIFY(QLineF(rings.front(), LogicalPoint(points.front().at)).length() < 0.01); // written to 2 decimals
            QVERIFY(svg.seek(0));
            // #0078d7 is the mark colour (0, 120, 215) in hex.
            QVERIFY(svg.readAll().contains("stroke=\"#0078d7\""));
        }

        // Written before the skip, as in the printed-page test.
        const QString pdf = SaveInto(dir, drawing, ImageFormat::Pdf, 1, marks);
        SKIP_UNLESS_PDF_READS();
        const QString words = PdfText(pdf).simplified();
        // Each key point's label is on the page if and only if the key points are shown.
        for (const KeyPoint &point : points)
            QCOMPARE(words.contains(WithoutMarks(KeyPointText(point)).simplified()), shown);
        QVERIFY(words.contains(WithoutMarks(QStringLiteral("จุดยอด (0, -4)"))) == shown);
    }

    // A table's points are discs of the dot radius in the SVG, filled in the
    // curve's color, and on the PDF's page.
    void dotsGoIntoTheVectorPictures()
    {
        TestGraph drawing;
        Grid(drawing, Light);
        const std::vector<WorldPoint> points{{-10, -10}, {0, 0}, {10, 10}};
        drawing.plotDots(points, platform::RGB(200, 0, 0));
        const QTemporaryDir dir;

        QFile svg(SaveInto(dir, drawing, ImageFormat::Svg, 1));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QList<QPointF> centres;
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("circle")) {
                const QXmlStreamAttributes disc = xml.attributes();
                // The grid must write no circle, so every circle found here is a dot.
                QCOMPARE(disc.value(QLatin1String("r")).toDouble(), DotRadius);
                // #c80000 is RGB(200, 0, 0), the colour given to plotDots.
                QCOMPARE(disc.value(QLatin1String("fill")).toString(), QStringLiteral("#c80000"));
                centres << QPointF(disc.value(QLatin1String("cx")).toDouble(),
                                   disc.value(QLatin1String("cy")).toDouble());
            }
        }
        // One disc per point, in the order the points were given.
        QCOMPARE(centres.size(), qsizetype(points.size()));
        for (qsizetype i = 0; i < centres.size(); ++i) {
            const QPointF world(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y);
            // Coordinates are written to 2 decimals, which is why the tolerance is 0.01.
            QVERIFY(QLineF(centres[i], LogicalPoint(world)).length() < 0.01);
        }

        const QString pdf = SaveInto(dir, drawing, ImageFormat::Pdf, 1);
        SKIP_UNLESS_PDF_READS();
        // The graph is 510.2 points wide from 42.5; world (10, 10) is at 4500 of 6975 twips.
        const QImage page = RenderPdfPage(pdf, dir.filePath(QStringLiteral("page")), 144);
        // About 0.1463 pixels per twip.
        const double scale = 2.0 * 510.2 / 6975.0;
        // x is 85 + 4500 × 0.1463 ≈ 743.3, so 743. y is 85 + 2500 × 0.1463 ≈ 450.7, so 451.
        const QPoint centre(qRound((42.5 * 2) + 4500 * scale), qRound((42.5 * 2) + 2500 * scale));
        QCOMPARE(page.pixel(centre), qRgb(200, 0, 0));
    }

    // A long session's list goes on to a second page; nothing is cut off.
    void aLongListGoesOnToAnotherPage()
    {
        TestGraph drawing;
        Grid(drawing, Light);
        // Forty equations, y = 0x + 1 up to y = 39x + 1, which need more than one page.
        for (int i = 0; i < 40; ++i)
            Linear(drawing, static_cast<Single>(i), 1);
        const QTemporaryDir dir;
        const QString path = SaveInto(dir, drawing, ImageFormat::Pdf, 1);
        SKIP_UNLESS_PDF_READS();
        // pdftotext ends each page with a form feed.
        const QStringList pages = PdfText(path).split(QLatin1Char('\f'));
        QCOMPARE(pages.size(), 3); // two pages and what follows the last form feed
        // The first equation is on page one and the last on page two.
        QVERIFY(pages[0].simplified().contains(QStringLiteral("y = 0x + 1 ")));
        QVERIFY(pages[1].simplified().contains(QStringLiteral("y = 39x + 1 ")));
        // The date label follows the list, so it lands on the last page.
        QVERIFY(pages[1].contains(WithoutMarks(QStringLiteral("วันที่"))));
    }
};

// The test class is declared in this .cpp, so its meta-object code comes from the .moc file
// included after it.
CURVISTA_GUI_TEST_MAIN(TestGraphExport)
#include "test_graph_export.moc"
