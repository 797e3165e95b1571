#include "data/preferencesdbhandlerlocal.h"

#include "data/dbhandler.h"
#include "data/logging.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

const QString kSetupConnection = QStringLiteral("SETUP");

} // namespace

PreferencesDBHandlerLocal::PreferencesDBHandlerLocal(QObject *parent)
    : QObject(parent)
{
}

bool PreferencesDBHandlerLocal::createDatabaseWithPath(const QString &path)
{
    m_lastError.clear();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetupConnection);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_lastError = db.lastError().text();
        } else {
            DBHandler handler;
            // The probes read the file first: a file that is not a database,
            // or a damaged one, fails here and is not written.
            if (!handler.checkIntegrityOnConnection(db))
                m_lastError = QCoreApplication::translate("XADBHelper", "The file is damaged: %1")
                                  .arg(handler.lastError());
            else if (!handler.prepareSchemaOnConnection(db))
                m_lastError = handler.lastError();
            else if (!handler.preloadTablesOnConnection(db))
                m_lastError = handler.lastError();
            else
                ok = true;
            db.close();
        }
    }
    // Nothing else uses the connection; keeping it open would hold the file.
    QSqlDatabase::removeDatabase(kSetupConnection);
    if (!ok)
        qCWarning(lcData) << "PreferencesDBHandlerLocal: cannot set up" << path << m_lastError;
    return ok;
}
