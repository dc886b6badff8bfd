/*
 * Checks the WCAG 2 contrast ratio against hand-worked values, then the choice of mark color for a
 * given paper. The mark is normally the blue, then the navy, then the amber, then black, taking
 * the first that reaches a contrast of 3.0. A high-contrast highlight, when it is given and stands
 * out from the paper, takes precedence over these. An exhaustive sweep of papers checks the 3.0
 * floor and that the choice is deterministic, and a final test shows where a drawing record's
 * paper color comes from.
 */
#include "graph/engine/mark_color.h"
#include "test_support.h"

#include <cmath>
#include <optional>

using namespace graph;

using OptionalColor = std::optional<QColor>;
// Registered so that an optional highlight can be a QTest data column; an empty optional means no
// high-contrast highlight.
Q_DECLARE_METATYPE(OptionalColor)

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
// The default mark color; the other named colors are its fallbacks.
const QColor Blue(48, 140, 198);
const QColor Navy(0, 51, 102);
const QColor Amber(255, 200, 0);

} // namespace

class TestMarkColor : public QObject
{
    Q_OBJECT

private slots:
    // Worked by hand from WCAG 2: a channel c/255 is linear c/12.92 up to
    // 0.04045, else ((c + 0.055) / 1.055)^2.4; the luminance is
    // 0.2126 R + 0.7152 G + 0.0722 B; the ratio (lighter + 0.05) / (darker + 0.05).
    // (48, 140, 198): 0.02956, 0.26225, 0.56471, luminance 0.23462, so
    // against white 1.05 / 0.28462 = 3.689. Grey 245: 0.91310, so against
    // that blue 0.96310 / 0.28462 = 3.384. Grey 10 is in the linear part:
    // 0.039216 / 12.92 = 0.0030353, against black 0.0530353 / 0.05 = 1.0607.
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // clang-format off
        QTest::newRow("white against black")           << White                  << Black                  << 21.0;
        QTest::newRow("black against white")           << Black                  << White                  << 21.0;
        QTest::newRow("a color against itself")        << Blue                   << Blue                   << 1.0;
        QTest::newRow("white against the blue")        << White                  << Blue                   << 3.689;
        QTest::newRow("the blue against grey 245")     << Blue                   << QColor(245, 245, 245)  << 3.384;
        // Pure red's luminance is just its red weight, 0.2126, so the ratio is 1.05 / 0.2626 =
        // 3.998.
        QTest::newRow("red against white: 1.05/0.2626") << QColor(255, 0, 0)     << White                  << 3.998;
        QTest::newRow("grey 10 against black")         << QColor(10, 10, 10)     << Black                  << 1.0607;
        // clang-format on
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        const double measured = ContrastRatio(a, b);
        // Expected ratios are rounded to three or four decimals, hence the 0.001 tolerance rather
        // than exact equality.
        QVERIFY2(std::abs(measured - ratio) < 0.001, qPrintable(QString::number(measured)));
    }

    // The blue stands out from paper of luminance 0.804 and above or 0.045
    // and below, the navy (luminance 0.03327) from 0.1998 and above, the
    // amber (0.62569) from 0.1752 and below, black from the rest.
    void markColor_data()
    {
        QTest::addColumn<QColor>("paper");
        QTest::addColumn<OptionalColor>("highContrast");
        QTest::addColumn<QColor>("mark");
        // clang-format off
        QTest::newRow("white paper: the blue")                    << White                  << OptionalColor()                  << Blue;
        QTest::newRow("paper as pale as Wine's highlight")        << QColor(245, 245, 245)  << OptionalColor()                  << Blue;
        QTest::newRow("black paper: the blue, 5.69")              << Black                  << OptionalColor()                  << Blue;
        QTest::newRow("dark blue paper: the blue, 4.34")          << QColor(0, 0, 128)      << OptionalColor()                  << Blue;
        // The blue reaches only 2.03 against silver, below 3, so the choice moves on to the navy.
        QTest::newRow("silver paper: blue 2.03, navy 6.93")       << QColor(192, 192, 192)  << OptionalColor()                  << Navy;
        QTest::newRow("the blue itself as paper: navy 3.42")      << Blue                   << OptionalColor()                  << Navy;
        QTest::newRow("dark grey paper: navy 1.22, amber 6.67")   << QColor(64, 64, 64)     << OptionalColor()                  << Amber;
        QTest::newRow("green paper: navy 2.45, amber 3.31")       << QColor(0, 128, 0)      << OptionalColor()                  << Amber;
        // Against grey 119 both the navy and the amber fall short of 3, leaving black.
        QTest::newRow("grey 119: navy 2.82, amber 2.88, black")   << QColor(119, 119, 119)  << OptionalColor()                  << Black;
        QTest::newRow("high contrast black: its cyan, 14.4")      << Black                  << OptionalColor(QColor(26, 235, 255)) << QColor(26, 235, 255);
        QTest::newRow("high contrast white: its purple, 15.1")    << White                  << OptionalColor(QColor(55, 0, 110))   << QColor(55, 0, 110);
        // A highlight that barely differs from the paper is ignored, and the usual choice, the
        // blue, is made instead.
        QTest::newRow("a highlight as pale as the paper")         << White                  << OptionalColor(QColor(245, 245, 245)) << Blue;
        QTest::newRow("a highlight as dark as the paper")         << Black                  << OptionalColor(QColor(0, 0, 128))     << Blue;
        // clang-format on
    }
    void markColor()
    {
        QFETCH(QColor, paper);
        QFETCH(OptionalColor, highContrast);
        QFETCH(QColor, mark);
        QCOMPARE(MarkColor(paper, highContrast), mark);
    }

    // Whatever the paper and the system's highlight, the marks stand out,
    // and the same paper always gives the same color.
    void everyPaperGetsAMarkThatStandsOut()
    {
        // Two highlight cases, each with 18 steps per channel (0 to 255 in 15s), give 2 × 5832
        // papers.
        for (const OptionalColor &highContrast : {OptionalColor(), OptionalColor(QColor(245, 245, 245))})
            for (int r = 0; r <= 255; r += 15)
                for (int g = 0; g <= 255; g += 15)
                    for (int b = 0; b <= 255; b += 15) {
                        const QColor paper(r, g, b);
                        const QColor mark = MarkColor(paper, highContrast);
                        QVERIFY2(ContrastRatio(mark, paper) >= 3.0, qPrintable(paper.name() + " " + mark.name()));
                        // A second call with the same inputs must give the same mark.
                        QCOMPARE(MarkColor(paper, highContrast), mark);
                    }
    }

    void paperIsTheGridsBackgroundOnceDrawn()
    {
        // Before any grid is recorded, the paper is the color the record was constructed with.
        DrawingRecord record(platform::RGB(10, 20, 30));
        QCOMPARE(PaperColor(record), QColor(10, 20, 30));
        record.recordGrid({.BackgroundColor = platform::RGB(200, 100, 0),
                           .GridColor = platform::RGB(1, 2, 3),
                           .AxisColor = platform::RGB(4, 5, 6),
                           .PlotColor = platform::RGB(7, 8, 9)});
        // Once a grid is recorded, its background color replaces the constructor's color as the
        // paper.
        QCOMPARE(PaperColor(record), QColor(200, 100, 0));
    }
};

CURVISTA_GUI_TEST_MAIN(TestMarkColor)
#include "test_mark_color.moc"
