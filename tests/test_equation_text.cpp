/*
 * Checks the two text forms of a quadratic y = ax² + bx + c built from double coefficients.
 * TextbookEquation writes each coefficient as a Single writes it, drops zero terms and unit
 * factors before powers of x, and uses the true minus sign. EquationOf keeps the fixed, spaced
 * form of the dialogs and the printed page. Each data row gives a, b and c with the exact text
 * expected.
 */
#include "graph/engine/equation_text.h"
#include "graph/engine/key_points.h"
#include "test_support.h"

using namespace graph;

class TestEquationText : public QObject
{
    Q_OBJECT

private slots:
    // Written as a textbook writes it: no 1 before a power of x, no zero
    // terms, true minus signs, each number as a Single writes it.
    void textbookForm_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("x² less a number")           << 1.0    << 0.0    << -5.0   << "y = x² − 5";
        QTest::newRow("a line falling")             << 0.0    << -1.0   << 3.0    << "y = −x + 3";
        QTest::newRow("a half x² alone")            << 0.5    << 0.0    << 0.0    << "y = 0.5x²";
        QTest::newRow("a line through 0")           << 0.0    << 2.0    << 0.0    << "y = 2x";
        QTest::newRow("all zero")                   << 0.0    << 0.0    << 0.0    << "y = 0";
        // Negative zeros count as zero, so no "−0" term or constant appears.
        QTest::newRow("zeros with a sign")          << -0.0   << -0.0   << -0.0   << "y = 0";
        QTest::newRow("a negative constant")        << 0.0    << 0.0    << -3.0   << "y = −3";
        // A coefficient of 1 is dropped only before a power of x, never from the constant.
        QTest::newRow("a constant of 1 keeps it")   << 0.0    << 0.0    << 1.0    << "y = 1";
        QTest::newRow("a constant of -1 keeps it")  << 0.0    << 0.0    << -1.0   << "y = −1";
        QTest::newRow("x² and x, no constant")      << 1.0    << 1.0    << 0.0    << "y = x² + x";
        QTest::newRow("every term negative")        << -0.5   << -2.25  << 1.0    << "y = −0.5x² − 2.25x + 1";
        QTest::newRow("minus x² alone")             << -1.0   << 0.0    << 0.0    << "y = −x²";
        // Only the first term carries a bare leading sign; later ones join with " + " or " − ".
        QTest::newRow("ones after the first")       << 1.0    << -1.0   << -1.0   << "y = x² − x − 1";
        QTest::newRow("a = 0 is a line")            << 0.0    << 1.5    << -4.0   << "y = 1.5x − 4";
        QTest::newRow("tenths")                     << 0.1    << -0.3   << 0.7    << "y = 0.1x² − 0.3x + 0.7";
        QTest::newRow("hundredths")                 << -0.05  << 0.01   << -34.99 << "y = −0.05x² + 0.01x − 34.99";
        // A third becomes 0.3333333 in a Single's seven significant digits, not the double's
        // longer expansion.
        QTest::newRow("a Single's seven digits")    << 1.0 / 3 << -2.0 / 3 << 0.0 << "y = 0.3333333x² − 0.6666667x";
        QTest::newRow("the grid's ends")            << -10.0  << 35.0   << -35.0  << "y = −10x² + 35x − 35";
        // Numbers this large are written with an exponent, as in 1E+20.
        QTest::newRow("large, in exponent form")    << 0.0    << 1e20   << -1.5e25 << "y = 1E+20x − 1.5E+25";
        // 1.00000001 and −0.99999999 round to exactly 1 and −1 as Singles, so the 1s are dropped.
        QTest::newRow("a 1 up to a Single")         << 1.00000001 << -0.99999999 << 0.0 << "y = x² − x";
        // 1e−50 is zero as a Single, so the x² term goes and only the constant is left.
        QTest::newRow("too small for a Single")     << 1e-50  << 0.0    << 2.0    << "y = 2";
        // clang-format on
    }
    void textbookForm()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QString, text);
        QCOMPARE(TextbookEquation(Polynomial{a, b, c}), text);
    }

    // The dialogs and the printed page keep their own form.
    void theDialogsFormIsKept_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("a parabola") << 1.0 << 0.0  << -5.0 << "y  =  1x²  +  0x  +  -5";
        // With a = 0 the x² term is left out, while a zero b in the row above stays as 0x.
        QTest::newRow("a line")     << 0.0 << -1.0 << 3.0  << "y  =  -1x  +  3";
        // clang-format on
    }
    void theDialogsFormIsKept()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(QString, text);
        QCOMPARE(EquationOf(Polynomial{a, b, c}), text);
    }
};

CURVISTA_TEST_MAIN_IN(QCoreApplication, TestEquationText)
#include "test_equation_text.moc"
