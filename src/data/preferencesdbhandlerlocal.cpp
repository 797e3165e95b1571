#include "data/preferencesdbhandlerlocal.h"

#include "core/xadebug.h"
#include "data/dbhandler.h"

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
            // The probe reads the file first: a file that is not a database
            // fails here and is not written.
            if (!handler.prepareSchemaOnConnection(db))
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
        XADebug() << "PreferencesDBHandlerLocal: cannot set up" << path << m_lastError;
    return ok;
}
