// Build tool: writes the program's icon, from its one drawing, as the files a
// desktop needs, and the splash and layout a page shows before the program
// has come. Usage: curvista_icon_export [--size N | --splash SCALE] FILE
// FILE.svg is the scalable drawing; FILE.png with --size N is the drawing
// painted at N x N; FILE.ico holds the drawing painted at every size Windows
// asks for, 16 to 256; without --size, FILE.png is the program's own 32 x 32
// icon in 16 colors. With --splash, FILE.png is the splash window painted at
// SCALE device pixels to a logical pixel, as a page draws it; FILE.json holds
// the sizes a page lays its windows out by.
#include "app/frmmain.h"
#include "app/page_fitter.h"
#include "app/pictures.h"
#include "platform/core/fonts.h"
#include "platform/forms/page.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgGenerator>

#include <array>
#include <cstdio>

namespace {

// The drawing addresses pixels by index, as an aliased painter does; an
// antialiased one must be moved by half a pixel to keep its lines sharp.
void PaintScaled(QPainter &painter, qreal scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, 32 * scale, 32 * scale), Qt::white);
    painter.scale(scale, scale);
    painter.translate(0.5, 0.5);
    PaintProgramIcon(painter);
}

bool WriteSvg(const QString &file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Curvista"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintScaled(painter, 1);
    return painter.end();
}

QImage PaintedIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintScaled(painter, size / 32.0);
    painter.end();
    return image;
}

// An icon file of PNG-compressed images, as Windows reads them since Vista.
// Qt's ICO writer stores a single image, so the directory is written here.
bool WriteIco(const QString &file)
{
    constexpr std::array sizes{16, 20, 24, 32, 40, 48, 64, 128, 256};
    constexpr quint32 headerBytes = 6;
    constexpr quint32 entryBytes = 16;
    QList<QByteArray> pngs;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!PaintedIcon(size).save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }

    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = headerBytes + entryBytes * quint32(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // A dimension of 256 does not fit a byte: the format writes it as 0.
        const auto dimension = quint8(sizes[i] % 256);
        stream << dimension << dimension << quint8(0) << quint8(0) << quint16(1) << quint16(32)
               << quint32(pngs[qsizetype(i)].size()) << offset;
        offset += quint32(pngs[qsizetype(i)].size());
    }
    for (const QByteArray &png : pngs)
        stream.writeRawData(png.constData(), int(png.size()));
    return stream.status() == QDataStream::Ok && out.flush();
}

// The splash window as a page draws it: in the design's font, unhinted.
bool WriteSplash(const QString &file)
{
    QFont font = platform::DesignFont();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    frmMain splash;
    return splash.grab().toImage().save(file);
}

QJsonArray Pair(QSize size)
{
    return {size.width(), size.height()};
}

// The limits of each arrangement of the windows, as the page's script
// evaluates them: [width, height, less, over].
QJsonArray Arrangements()
{
    QJsonArray arrangements;
    for (const page_layout::Arrangement &arrangement :
         page_layout::Arrangements(DesignedWindowSizes(), platform::PageWindowFrame())) {
        QJsonArray limits;
        for (const page_layout::ScaleLimit &limit : arrangement.limits)
            limits.append(QJsonArray{limit.width, limit.height, limit.less, limit.over});
        arrangements.append(limits);
    }
    return arrangements;
}

// What a page needs to place the splash where the program will: the scale
// the program's layout for small pages takes, as limits to evaluate for the
// page's size, and the splash's own size in logical pixels.
bool WritePageLayout(const QString &file)
{
    const QJsonObject layout{
        {QStringLiteral("arrangements"), Arrangements()},
        {QStringLiteral("splash"), Pair(frmMain().size())},
    };
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(layout).toJson(QJsonDocument::Compact)) > 0 &&
           out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Paint the icon at N x N pixels."),
                                        QStringLiteral("N"));
    const QCommandLineOption splashOption(QStringLiteral("splash"),
                                          QStringLiteral("Paint the splash window at SCALE pixels to a logical one."),
                                          QStringLiteral("SCALE"));
    parser.addOptions({sizeOption, splashOption});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The file to write: .svg, .png, .ico or .json (the page's layout)."));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The splash's scale is the screen's, set before the application starts.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (parser.isSet(splashOption))
        qputenv("QT_SCALE_FACTOR", parser.value(splashOption).toUtf8());
    const QApplication application(argc, argv);
    const QString file = parser.positionalArguments().front();

    bool written = false;
    if (parser.isSet(splashOption)) {
        written = WriteSplash(file);
    } else if (file.endsWith(QLatin1String(".json"))) {
        written = WritePageLayout(file);
    } else if (file.endsWith(QLatin1String(".svg"))) {
        written = WriteSvg(file);
    } else if (file.endsWith(QLatin1String(".ico"))) {
        written = WriteIco(file);
    } else if (parser.isSet(sizeOption)) {
        bool valid = false;
        const int size = parser.value(sizeOption).toInt(&valid);
        written = valid && size > 0 && PaintedIcon(size).save(file);
    } else {
        written = ProgramIcon().save(file);
    }
    if (!written) {
        std::fprintf(stderr, "curvista_icon_export: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
