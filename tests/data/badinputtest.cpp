/*
 * Opens damaged or unsuitable database files and checks that schema preparation refuses them,
 * gives a fitting reason and leaves the folder byte for byte as it was. Each row names a kind of
 * damage, applied to a freshly built good file, except for the plain text case. A digest of the
 * folder is taken before the attempt and again after the connection is closed.
 */
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kConnection = QStringLiteral("MASTER");

// Hashes names as well as contents, in name order, so an added, removed or renamed file changes
// the digest just as an edited one does.
QByteArray digestOfFolder(const QString &path)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            hash.addData(info.fileName().toUtf8());
            hash.addData(file.readAll());
        }
    }
    return hash.result();
}

// A good current file with enough rows to span many pages.
bool writeGoodFile(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        DBHandler handler;
        // Every step runs only if the ones before it worked, so a single flag reports the first
        // failure and the transaction starts on a finished schema.
        ok = db.open() && handler.prepareSchemaOnConnection(db) && db.transaction();
        QSqlQuery query(db);
        ok = ok && query.prepare(QStringLiteral("insert into aiitems (uid, name, comment) values (?, ?, ?)"));
        for (int i = 0; ok && i < 500; ++i) {
            // After exec() the next addBindValue starts again at the first placeholder, so one
            // prepared statement serves all 500 rows.
            query.addBindValue(QStringLiteral("2019-01-01 00:00:00 %1 +0000/T/host").arg(i));
            query.addBindValue(QStringLiteral("Task %1").arg(i));
            query.addBindValue(QString(200, QLatin1Char('x')));
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

bool runOnFile(const QString &path, const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT
private slots:
    void openingReportsFailureAndChangesNothing_data();
    void openingReportsFailureAndChangesNothing();
};

void BadInputTest::openingReportsFailureAndChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The first three reasons are SQLite's own wording; the last two are found by reading the
    // stored schema version.
    QTest::newRow("not sqlite") << "text"
                                << "file is not a database";
    QTest::newRow("truncated") << "truncated"
                               << "malformed";
    QTest::newRow("damaged catalogue") << "corrupt"
                                       << "malformed";
    QTest::newRow("newer version") << "newer"
                                   << "newer release";
    QTest::newRow("version row missing") << "noversion"
                                         << "no schema version";
}

void BadInputTest::openingReportsFailureAndChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bad.odb"));
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 32 bytes × 200 gives 6400, well beyond SQLite's 100-byte file header, so the file is
        // refused for its content and not for being short.
        file.write(QByteArray("Project list\nBuy milk\nCall Anna\n").repeated(200));
    } else {
        QVERIFY(writeGoodFile(path));
        QFile file(path);
        if (kind == QLatin1String("truncated")) {
            // The file header still states the full page count, so SQLite misses pages it was
            // promised.
            QVERIFY(file.resize(file.size() / 2));
        } else if (kind == QLatin1String("corrupt")) {
            // Overwrite the page header of the catalogue, just behind the file header.
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100));
            // Bytes 100 to 163 are replaced. The first 100 stay intact, so the file is still
            // recognised as SQLite and fails only when the catalogue is read.
            file.write(QByteArray(64, '\x7f'));
        } else if (kind == QLatin1String("newer")) {
            // One above the version "8" that a current file carries.
            QVERIFY(runOnFile(path, QStringLiteral("update aiconfig set value='9'")));
        } else if (kind == QLatin1String("noversion")) {
            QVERIFY(runOnFile(path, QStringLiteral("delete from aiconfig")));
        }
    }
    // Each QFile above has gone out of scope by now, which closes it, so the digest covers the
    // bytes as they are on disk.
    const QByteArray before = digestOfFolder(dir.path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        // Succeeds even for a damaged file, since SQLite does not read the content until the first
        // statement; the refusal has to come from prepareSchemaOnConnection.
        QVERIFY(db.open());
        DBHandler handler;
        QVERIFY(!handler.prepareSchemaOnConnection(db));
        QVERIFY2(handler.lastError().contains(reason), qPrintable(handler.lastError()));
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    // Same files, same bytes: no journal left, nothing written.
    QCOMPARE(digestOfFolder(dir.path()), before);
}

KESTRUNE_TEST(BadInputTest)
#include "badinputtest.moc"
