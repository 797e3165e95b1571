#include "runningprogram.h"
#include "story.h"
#include "support/testregistry.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using P = RunningProgram;

// A new project started from one of the templates the program brings,
// chosen with the keys alone, and still there after a new start.
class TemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aTemplateChosenByTheKeysBecomesAProject();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

using namespace Story;

// The window once the library's Project tab lists name; empty when it never
// did.
QJsonObject projectTabListing(RunningProgram &program, const QString &name)
{
    QJsonObject window = program.mainWindowWhen([](const QJsonObject &shown) {
        return !P::items(shown, QStringLiteral("libraryTabProjectText")).isEmpty();
    });
    if (window.isEmpty() || !P::click(window, P::items(window, QStringLiteral("libraryTabProjectText")).first()))
        return {};
    return program.mainWindowWhen([&](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("libraryRowText"), name).isEmpty();
    });
}

} // namespace

void TemplatesTest::init()
{
    m_program = std::make_unique<RunningProgram>();
    QVERIFY(m_program->start());
}

void TemplatesTest::cleanup()
{
    m_program.reset();
}

void TemplatesTest::aTemplateChosenByTheKeysBecomesAProject()
{
    // Given the inbox of a first start,
    QJsonObject window =
        m_program->mainWindowWhen([](const QJsonObject &shown) { return titled(shown, QStringLiteral("Inbox")); });
    QVERIFY2(!window.isEmpty(), "the inbox never showed");

    // when Add Project from Template opens the templates by its key,
    QVERIFY(P::key(QStringLiteral("ctrl+shift+t")));
    window = m_program->mainWindowWhen([](const QJsonObject &shown) {
        return !named(shown, QStringLiteral("templateTitle"), QStringLiteral("Trip")).isEmpty();
    });
    QVERIFY2(!window.isEmpty(), "the templates never showed");

    // and Down twice walks from "Moving house" past "Product launch" to
    // "Trip", which Return makes,
    QVERIFY(P::key(QStringLiteral("Down")));
    QVERIFY(P::key(QStringLiteral("Down")));
    QVERIFY(P::key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(m_program->storedRows(QStringLiteral("select name from aiprojects where name in "
                                                                   "('Moving house', 'Product launch', 'Trip')")),
                              QStringList{QStringLiteral("Trip")}, 30000);
    window = projectTabListing(*m_program, QStringLiteral("Trip"));
    QVERIFY2(!window.isEmpty(), "the library never listed \"Trip\"");
    QVERIFY(named(window, QStringLiteral("templateBrowserPanel")).isEmpty());
    const QStringList tasks =
        m_program->storedRows(QStringLiteral("select count(*) from aiitems a join aiprojects p on p.uid = a.aiprojects_uid"
                                             " where p.name = 'Trip' or p.super_uid in"
                                             " (select uid from aiprojects where name = 'Trip')"));
    QVERIFY2(tasks.value(0).toInt() > 0, "the project came without the template's tasks");

    // and after quitting and a new start the library still lists it.
    QVERIFY(P::key(QStringLiteral("ctrl+q")));
    QVERIFY2(m_program->waitUntilEnded(), "the program did not end on Ctrl+Q");
    QVERIFY(m_program->restart());
    QVERIFY2(!projectTabListing(*m_program, QStringLiteral("Trip")).isEmpty(),
             "after the restart the library never listed \"Trip\"");
}

KESTRUNE_TEST(TemplatesTest)
#include "templatestest.moc"
