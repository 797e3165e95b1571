/*
 * Captures Qt's log output to check which messages storage and XADebug emit with default logging
 * settings. The init slot empties the shared list and installs record as the message handler, the
 * test then triggers its case, and cleanup puts the earlier handler back.
 */
#include "core/xadebug.h"
#include "data/logging.h"
#include "data/xadbhelper.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

struct Message
{
    QtMsgType type;
    QString category;
    QString text;
};

// The list is a function static because a Qt message handler is a plain function and cannot carry
// state of its own.
QList<Message> &messages()
{
    static QList<Message> list;
    return list;
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The category is copied into a QString, since the context holds only a raw pointer.
    messages().append({type, QString::fromLatin1(context.category), text});
}

} // namespace

// A failure that storage survives is still seen: it reaches the message
// output as a warning of the storage's category without anyone switching
// logging on, while the debug stream stays quiet.
class FailureLogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedStatementIsAWarningByDefault();
    void debugStreamStaysQuiet();

private:
    QtMessageHandler m_previous = nullptr;
};

void FailureLogTest::init()
{
    messages().clear();
    m_previous = qInstallMessageHandler(record);
}

void FailureLogTest::cleanup()
{
    qInstallMessageHandler(m_previous);
}

void FailureLogTest::failedStatementIsAWarningByDefault()
{
    TestDatabase database(TestDatabase::Content::Schema, QStringLiteral("failurelog"));
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QVERIFY(!XADBHelper::runSQLOnDatabase(QStringLiteral("update nosuchtable set x = ?"), database.db(),
                                          {QStringLiteral("y")}));
    // Restored before the checks so later output is not recorded; cleanup installing the same
    // handler again changes nothing.
    qInstallMessageHandler(m_previous);

    QList<Message> warnings;
    for (const Message &message : messages()) {
        if (message.type == QtWarningMsg && message.category == QLatin1String("kestrune.data"))
            warnings.append(message);
    }
    // Exactly one: a failure reported twice would fail here too.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().text.contains(QLatin1String("nosuchtable")), qPrintable(warnings.first().text));
}

void FailureLogTest::debugStreamStaysQuiet()
{
    QVERIFY(!XADebug::isEnabled());
    XADebug() << "not shown";
    QVERIFY(lcData().isWarningEnabled());
    QVERIFY(!lcData().isDebugEnabled());
    qInstallMessageHandler(m_previous);
    // Messages of every type and category are recorded, so an empty list shows that the XADebug
    // line was swallowed.
    QVERIFY(messages().isEmpty());
}

KESTRUNE_TEST(FailureLogTest)
#include "failurelogtest.moc"
