/*
 * Puts strings full of markup into the main QML scene and checks that the list title and a message
 * dialog's title and body show them character by character. The scene is loaded once for all rows,
 * and each row overwrites the texts of the one before.
 */
#include "app/qmlnames.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QFontMetricsF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Titles and questions carry stored or received data: markup in them is
// shown as the characters it is made of, never interpreted.
class PlainTextTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void markupShowsLiterally_data();
    void markupShowsLiterally();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the scene that m_engine loaded; not to be used after cleanupTestCase().
    QQuickWindow *m_window = nullptr;
};

void PlainTextTest::initTestCase()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    // A failure here makes Qt Test skip all rows, so they may rely on the window.
    QVERIFY(m_window);
}

void PlainTextTest::cleanupTestCase()
{
    m_engine.reset();
}

void PlainTextTest::markupShowsLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("image and bold") << QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\"><b>x</b>");
    QTest::newRow("link") << QStringLiteral("<a href=\"javascript:alert(1)\">open</a>");
    // Shown literally this is 15 characters, rendered it would be the 11 of "Tom & Jerry", a gap
    // well above the 5% allowed below.
    QTest::newRow("entity") << QStringLiteral("Tom &amp; Jerry");
}

void PlainTextTest::markupShowsLiterally()
{
    QFETCH(QString, text);
    // The shown list's title and a question's title and body.
    QQuickItem *topBar = kestrune::test::findItem(m_window->contentItem(), QStringLiteral("mapExtTopBar"));
    QVERIFY(topBar);
    topBar->setProperty("projectTitle", text);
    // Arguments of functions written in QML are passed as QVariant; with another type or number of
    // them the call would not be found.
    QVERIFY(QMetaObject::invokeMethod(m_window, QmlNames::MainWindow::prepMessageDialog, Q_ARG(QVariant, text),
                                      Q_ARG(QVariant, text), Q_ARG(QVariant, text), Q_ARG(QVariant, QString())));
    QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("messageDialog_"));
    auto *dialogContent = dialog->property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> shown{kestrune::test::findItem(m_window->contentItem(), QStringLiteral("listTitle")),
                                    kestrune::test::findItem(dialogContent, QStringLiteral("dialogTitle")),
                                    kestrune::test::findItem(dialogContent, QStringLiteral("dialogBody"))};
    for (QQuickItem *item : shown) {
        QVERIFY(item);
        QCOMPARE(item->property("textFormat").toInt(), 0); // Text.PlainText
        QCOMPARE(item->property("text").toString(), text);
        // Laid out as every character of the markup, not as its rendering.
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const double literal = metrics.horizontalAdvance(text);
        // The width must match the unrendered string within 5%. Elided or wrapped text cannot be
        // that wide, so for it the format and text checks above have to do.
        QVERIFY2(qAbs(item->property("contentWidth").toDouble() - literal) < literal * 0.05
                     || item->property("truncated").toBool() || item->property("lineCount").toInt() > 1,
                 qPrintable(item->objectName()));
    }
}

KESTRUNE_TEST(PlainTextTest)
#include "plaintexttest.moc"
