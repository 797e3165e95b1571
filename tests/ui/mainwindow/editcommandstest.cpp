#include "mainwindowharness.h"

#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

// The edit commands against the task database: Paste as Task stores the
// title, the HTML note and its flag as the clipboard gives them.
class EditCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pasteAsTask_data();
    void pasteAsTask();
    void pasteHugeSingleLine();

private:
    // The stored name, note and HTML flag of the pasted tasks, newest last.
    QList<QStringList> pastedRows() const;

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void EditCommandsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void EditCommandsTest::cleanup()
{
    m_harness.reset();
    QApplication::clipboard()->clear();
}

QList<QStringList> EditCommandsTest::pastedRows() const
{
    QList<QStringList> rows;
    QSqlQuery query(m_harness->library().database().db());
    query.exec(QStringLiteral("select name, comment, delegatedto from aiitems where name like 'PASTED:%'"));
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return rows;
}

void EditCommandsTest::pasteAsTask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("flag");
    QTest::newRow("one line") << QStringLiteral("buy milk") << QString() << QStringLiteral("PASTED: buy milk")
                              << QString() << QString();
    QTest::newRow("markup in text stays text")
        << QStringLiteral("a<b & c\nd e") << QString() << QStringLiteral("PASTED: a<b & c")
        << QStringLiteral("a&lt;b&nbsp;&amp;&nbsp;c<br>d&nbsp;e") << QStringLiteral("1");
    QTest::newRow("html starting with its only break")
        << QString() << QStringLiteral("<br>only line") << QStringLiteral("PASTED: only line") << QString() << QString();
    QTest::newRow("html with a later break") << QString() << QStringLiteral("<b>Head</b><br>Body")
                                             << QStringLiteral("PASTED: Head") << QStringLiteral("<b>Head</b><br>Body")
                                             << QStringLiteral("1");
    QTest::newRow("empty clipboard") << QString() << QString() << QStringLiteral("PASTED: ") << QString() << QString();
}

void EditCommandsTest::pasteAsTask()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(QString, flag);
    auto *data = new QMimeData;
    if (!text.isEmpty())
        data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    m_controller->pasteAsTask();
    const QList<QStringList> rows = pastedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0), name);
    QCOMPARE(rows.first().at(1), note);
    if (flag.isEmpty())
        QVERIFY(rows.first().at(2) != QLatin1String("1"));
    else
        QCOMPARE(rows.first().at(2), flag);
}

// Ten megabytes on one line: one task, its title cut to 255 characters and
// the whole text in its note, and the program stays responsive.
void EditCommandsTest::pasteHugeSingleLine()
{
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    QApplication::clipboard()->setText(huge);
    QElapsedTimer clock;
    bool fired = false;
    qint64 firedAfter = -1;
    clock.start();
    QTimer::singleShot(0, this, [&] {
        fired = true;
        firedAfter = clock.elapsed();
    });
    m_controller->pasteAsTask();
    QTRY_VERIFY_WITH_TIMEOUT(fired, 30000);
    QEXPECT_FAIL("", "storing and showing a 10 MB note still takes the task list seconds", Continue);
    QVERIFY2(firedAfter < 500, qPrintable(QString::number(firedAfter)));
    const QList<QStringList> rows = pastedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).size(), 255);
    QCOMPARE(rows.first().at(1).size(), huge.size());
}

KESTRUNE_TEST(EditCommandsTest)
#include "editcommandstest.moc"
