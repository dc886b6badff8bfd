#include "app/graph_kept_in_page.h"
#include "test_support.h"

Q_DECLARE_METATYPE(PageKeeping)

class TestGraphKeptInPage : public QObject
{
    Q_OBJECT

private slots:
    // The bare graph leaves the bare address; a lesson an address can carry
    // goes there; a longer one goes to the tab's storage, the address
    // pointing to it.
    void theLessonGoesWhereItFits_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<PageKeeping>("kept");
        const QString bare = QStringLiteral("lesson=bare");
        const QString longest = QStringLiteral("lesson=") + QString(AddressLessonLimit - 7, QLatin1Char('A'));
        const QString longer = longest + QLatin1Char('A');
        const QString mark = QString::fromLatin1(StoredGraphMark);
        QTest::newRow("the bare graph") << bare << PageKeeping{};
        QTest::newRow("a line") << QStringLiteral("lesson=line") << PageKeeping{QStringLiteral("lesson=line"), {}};
        QTest::newRow("the longest address") << longest << PageKeeping{longest, {}};
        QTest::newRow("one longer") << longer << PageKeeping{mark, longer};
    }
    void theLessonGoesWhereItFits()
    {
        QFETCH(QString, lesson);
        QFETCH(PageKeeping, kept);
        QCOMPARE(KeepingOf(lesson, QStringLiteral("lesson=bare")), kept);
    }
};

CURVISTA_GUI_TEST_MAIN(TestGraphKeptInPage)
#include "test_graph_kept_in_page.moc"
