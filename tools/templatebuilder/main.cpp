// Builds the program's built-in project templates from their SQL sources:
//
//   kestrune_templatebuilder <sql folder> <resources folder>
//
// Every <sql folder>/<language>/<Name>.sql becomes
// <resources folder>/templates/<language>/Projects/<Name>.otb: a new file
// with the task database's schema, then the file's statements. The header
// lines "-- uid:", "-- title:", "-- comment:" and "-- image:" of each source
// make the language's Templates.plist; <resources folder>/templates.qrc
// lists every file under ":/QMLUI/Templates/".

#include "data/dbhandler.h"
#include "data/projecttreequeries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

struct Entry
{
    QMap<QString, QString> keys; // uid, title, comment, image, template
};

int failWith(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

bool buildTemplate(const QString &sqlPath, const QString &otbPath, Entry *entry, QString *error)
{
    QFile source(sqlPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = sqlPath + QStringLiteral(": ") + source.errorString();
        return false;
    }
    QStringList statements;
    QString statement;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("-- "))) {
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon > 3 && statement.isEmpty())
                entry->keys.insert(line.mid(3, colon - 3).trimmed(), line.mid(colon + 1).trimmed());
            continue;
        }
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            statements.append(statement);
            statement.clear();
        }
    }
    for (const char *key : {"uid", "title", "comment", "image"}) {
        if (!entry->keys.contains(QLatin1String(key))) {
            *error = sqlPath + QStringLiteral(": no \"-- %1:\" header line").arg(QLatin1String(key));
            return false;
        }
    }
    QFile::remove(otbPath);
    const QString connection = QStringLiteral("templatebuilder");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(otbPath);
        DBHandler handler;
        // Small pages: a template is mostly empty tables and indexes, one page each.
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("pragma page_size = 1024"))
             && handler.createSQLiteTablesOnConnection(db) && db.transaction();
        if (!ok)
            *error = handler.lastError() + db.lastError().text();
        QSqlQuery query(db);
        for (const QString &sql : statements) {
            if (ok && !query.exec(sql)) {
                *error = sqlPath + QStringLiteral(": ") + query.lastError().text() + QStringLiteral("\n") + sql;
                ok = false;
            }
        }
        ok = ok && db.commit();
        // The title in the list is the name the project gets.
        const QStringList top = ok ? ProjectTreeQueries::subprojectUIDs(db, QString()) : QStringList();
        if (ok && top.isEmpty()) {
            *error = sqlPath + QStringLiteral(": no top-level project");
            ok = false;
        }
        if (ok) {
            query.prepare(QStringLiteral("select name from aiprojects where uid=?"));
            query.bindValue(0, top.first());
            if (!query.exec() || !query.next() || query.value(0).toString() != entry->keys.value(QStringLiteral("title"))) {
                *error = sqlPath + QStringLiteral(": the title differs from the top-level project's name");
                ok = false;
            }
            query.finish();
        }
        ok = ok && query.exec(QStringLiteral("vacuum"));
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool writePlist(const QString &path, const QVector<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("array"));
    for (const Entry &entry : entries) {
        xml.writeStartElement(QStringLiteral("dict"));
        for (const char *key : {"uid", "title", "comment", "image", "template"}) {
            xml.writeTextElement(QStringLiteral("key"), QLatin1String(key));
            xml.writeTextElement(QStringLiteral("string"), entry.keys.value(QLatin1String(key)));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return failWith(QStringLiteral("usage: kestrune_templatebuilder <sql folder> <resources folder>"));
    const QDir sqlRoot(args.at(1));
    const QDir resources(args.at(2));
    QStringList qrcFiles;
    for (const QString &language : sqlRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString relative = QStringLiteral("templates/%1/Projects").arg(language);
        if (!resources.mkpath(relative))
            return failWith(QStringLiteral("cannot create ") + resources.filePath(relative));
        QVector<Entry> entries;
        const QDir sources(sqlRoot.filePath(language));
        for (const QString &name : sources.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            Entry entry;
            const QString otb = name.left(name.size() - 4) + QStringLiteral(".otb");
            entry.keys.insert(QStringLiteral("template"), otb);
            QString error;
            if (!buildTemplate(sources.filePath(name), resources.filePath(relative + QLatin1Char('/') + otb), &entry,
                               &error))
                return failWith(error);
            entries.append(entry);
            qrcFiles.append(relative + QLatin1Char('/') + otb);
            std::printf("%s/%s\n", qPrintable(language), qPrintable(otb));
        }
        const QString plist = relative + QStringLiteral("/Templates.plist");
        if (!writePlist(resources.filePath(plist), entries))
            return failWith(QStringLiteral("cannot write ") + resources.filePath(plist));
        qrcFiles.append(plist);
    }
    QFile qrc(resources.filePath(QStringLiteral("templates.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return failWith(QStringLiteral("cannot write ") + qrc.fileName());
    QTextStream out(&qrc);
    out << "<!-- Made by scripts/build-templates from templates/sql; do not edit. -->\n<RCC>\n"
        << "    <qresource prefix=\"/QMLUI/Templates\">\n";
    for (const QString &file : qAsConst(qrcFiles))
        out << "        <file alias=\"" << file.mid(QStringLiteral("templates/").size()) << "\">" << file << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return 0;
}
