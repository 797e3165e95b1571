// One keystroke in the project picker's search over 1,000 projects: the
// task view answers it with a new project list for the search text, as it
// does in the program, and the picker's list shows it on the next frame.
// Timed from the keystroke to that frame. Run it on a real screen
// (QT_QPA_PLATFORM=xcb under Xvfb) for the figure the picker promises.

#include "core/clock.h"
#include "app/appcontext.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "data/dbhandler.h"
#include "model/library/projectlistmodel.h"
#include "ui/mainwindow/qmltyperegistry.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Also the least number of rows the picker must list before the timing starts.
constexpr int kProjects = 1000;

// The task view's side of the search: a fresh project list per text.
class SearchHandler : public QObject
{
    Q_OBJECT
public:
    QSqlDatabase db;
    // Set once the window exists. resetProjectModelForSelector() uses it unchecked, so it must be
    // filled in before a search runs.
    QPointer<QQuickItem> picker;

    // Called from QML through the QtHandler context property. Each call queries the database for a
    // new model, so that cost is part of the keystroke.
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector, const QString &filter = QString(),
                                                  bool includeInbox = true, bool includeTopLevel = false)
    {
        Q_UNUSED(selector)
        auto *model = new ProjectListModel(db, QString(), filter, 0, 0, ProjectListModel::ProjectPickerModel,
                                           QString(), includeInbox, includeTopLevel, this);
        // The picker gets the new model before the old one is released, so it is never left
        // pointing at a deleted model. deleteLater() also spares the old one while QML code may
        // still be using it further up the call.
        picker->setProperty("projectModel", QVariant::fromValue<QObject *>(model));
        if (m_model)
            m_model->deleteLater();
        m_model = model;
    }
    // Does nothing, but lets a QML call by this name succeed instead of raising a type error.
    Q_INVOKABLE void setProjectModelInvalidated(const QString & = QString()) {}

private:
    QPointer<ProjectListModel> m_model;
};

// Each step runs only if those before it succeeded. The inserts share one transaction, which saves
// SQLite a commit for every row.
bool generate(QSqlDatabase db)
{
    DBHandler handler;
    bool ok = handler.prepareSchemaOnConnection(db) && handler.createExtraIndexesOnConnection(db) && db.transaction();
    QSqlQuery query(db);
    ok = ok && query.prepare(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"));
    for (int p = 0; ok && p < kProjects; ++p) {
        query.addBindValue(QStringLiteral("P%1").arg(p));
        query.addBindValue(QStringLiteral("Project %1").arg(p));
        // From 100 on, the parent is p / 4 in whole numbers: P100 to P103 go under P25, and P999
        // under P249. A parent's number is always lower than its child's, so it is already
        // inserted and no cycle can form.
        query.addBindValue(p < 100 ? QString(QLatin1String("")) : QStringLiteral("P%1").arg(p / 4));
        ok = query.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::fprintf(stderr, "generating failed: %s\n", qPrintable(query.lastError().text()));
    return ok;
}

// Searches depth first through the visual children, which can differ from the QObject children
// that findChild() follows. The root itself is not compared; null means no match.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Handles events until the predicate holds or the time is up. The final call to done() still
// counts a success reached during the last turn.
template<typename Predicate>
bool waitFor(Predicate done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Waits for the window's next frame.
bool nextFrame(QQuickWindow *window)
{
    // The connection is made before the update is requested, so the frame cannot slip by. update()
    // is needed because an unchanged window may draw nothing.
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window->update();
    const bool ok = waitFor([&swapped] { return swapped; }, 5000);
    // The lambda refers to a local variable, so it must not stay connected after this function
    // returns.
    QObject::disconnect(connection);
    return ok;
}

// The iteration count is not fixed, so the library may call this several times while it settles on
// one. Each call therefore builds its own database and takes the connection away at the end.
void BM_ProjectPickerKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
    db.setDatabaseName(dir.filePath(QStringLiteral("projects.odb")));
    if (!dir.isValid() || !db.open() || !generate(db)) {
        state.SkipWithError("cannot generate the database");
        return;
    }
    {
        // The inner block destroys the window, the engine and the handler with its model before
        // the connection is closed. Being declared first, the handler outlives the QML that calls
        // it.
        AppContext &context = AppContext::instance();
        if (context.applicationFontFamily().isEmpty())
            context.setApplicationFontFamily(QStringLiteral("Helvetica"));
        if (!context.theme())
            context.setTheme(new XATheme());
        registerKestruneQmlTypes(context.theme());
        SearchHandler handler;
        handler.db = db;
        QQmlEngine engine;
        XAQMLHelper().setAppImportPath(&engine);
        // Must be in place before create(), as bindings may look up QtHandler while the picker is
        // being built.
        engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &handler);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Map 1.0\n"
                          "Window { width: 320; height: 480; visible: true\n"
                          " PickerProjectInline { objectName: \"projectPicker\"; anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/QMLUI/projectpickerbench.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        // A window that is not exposed draws no frames, and every later nextFrame() would run into
        // its limit.
        if (!window || !waitFor([window] { return window->isExposed(); }, 5000)) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        handler.picker = findItem(window->contentItem(), QStringLiteral("projectPicker"));
        if (!handler.picker) {
            state.SkipWithError("no picker");
            return;
        }
        QMetaObject::invokeMethod(handler.picker, "resetFilterAndReload");
        nextFrame(window);
        auto *list = handler.picker->property("list").value<QQuickItem *>();
        // More rows than projects are accepted, since the model can be asked to include the inbox
        // as well.
        if (!list || list->property("count").toInt() < kProjects) {
            std::fprintf(stderr, "rows listed: %d\n", list ? list->property("count").toInt() : -1);
            state.SkipWithError("the picker does not list every project");
            return;
        }
        // Alternately "Project 1" (about a tenth of the list) and "Project".
        handler.picker->setProperty("text", QStringLiteral("Project "));
        // Draws the starting text untimed, so the first pass measures only its own key.
        nextFrame(window);
        bool add = true;
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            // The names containing "Project 1" are numbers 1, 10 to 19 and 100 to 199, 111 in all.
            // Odd passes narrow to that text and even ones go back, so the reported mean mixes
            // both directions.
            if (add)
                QMetaObject::invokeMethod(handler.picker, "keyPressed", Q_ARG(QVariant, QStringLiteral("1")));
            else
                QMetaObject::invokeMethod(handler.picker, "keyBackspacePressed");
            add = !add;
            nextFrame(window);
            // The library expects seconds: 16,000,000 ns become 0.016 and are reported as 16 ms.
            state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        }
        // Shows the list after the last pass, so the figure depends on whether that pass added or
        // removed the "1".
        state.counters["rowsShown"] = list->property("count").toInt();
    }
    // The false argument fetches the connection without opening it again.
    QSqlDatabase::database(QStringLiteral("MASTER"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("MASTER"));
}
// With manual time, only what SetIterationTime() receives counts, so each pass has to call it.
BENCHMARK(BM_ProjectPickerKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: local times converted with cached zone rules.
    Clock::cacheLocalZoneRules();
    // Must exist before the benchmark creates its window. It also removes Qt's own options from
    // argv before the library reads the rest.
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe-projectpicker"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "projectpicker.moc"
