/*
 * Checks how DataObject keeps its texts and how it derives a preview hint from its URL. The rule
 * for the hint is run through a table, and the setters share one body that receives the property's
 * name and a callable writing it. That body finds the notify signal through the meta-object, so
 * the same steps serve plain C++ setters and property writes. The last test ties both parts
 * together: the hint is worked out from the current URL, and its signal is a separate matter from
 * the URL's.
 */
#include "model/tasks/dataobject.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Setter = std::function<void(DataObject &, const QString &)>;
// Test table cells pass through Qt's meta-type system, so the callable has to be known there
// before addColumn and QFETCH use it. The declaration has to stand outside any namespace and ahead
// of those uses.
Q_DECLARE_METATYPE(Setter)

class DataObjectTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests among the private slots. A slot ending in _data is no test of its
    // own: it fills the table for the slot of the same name, which then runs once for each row.
    void previewHint_data();
    void previewHint();
    void constructorsStoreTheTextsAndNoColour();
    void settersSignalOnlyRealChanges_data();
    void settersSignalOnlyRealChanges();
    void previewHintFollowsTheURLWithoutItsOwnSignal();
};

void DataObjectTest::previewHint_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("hint");

    QTest::newRow("empty") << QString() << "0";
    QTest::newRow("three characters, even a picture") << "a.j"
                                                      << "0";
    QTest::newRow("three characters, a scheme") << "htt"
                                                << "0";
    QTest::newRow("web link") << "http://example.org/page"
                              << "1";
    QTest::newRow("secure web link") << "https://example.org"
                                     << "1";
    QTest::newRow("web link ending in a picture") << "https://example.org/a.png"
                                                  << "1";
    QTest::newRow("scheme in capitals") << "HTTP://host/page"
                                        << "0";
    QTest::newRow("scheme in capitals, picture") << "HTTP://host/photo.jpg"
                                                 << "2";
    QTest::newRow("bare picture name") << "photo.jpeg"
                                       << "2";
    QTest::newRow("gif") << "a/b/c.gif"
                         << "2";
    QTest::newRow("extension in capitals") << "photo.JPG"
                                           << "0";
    QTest::newRow("four characters, a picture extension") << ".png"
                                                          << "2";
    // The ending is compared without asking for a dot, so the bare word jpeg counts as a picture.
    QTest::newRow("the extension is the whole text without a dot") << "jpeg"
                                                                   << "2";
    QTest::newRow("mail link") << "message://%3c1234@host%3e"
                               << "0";
    QTest::newRow("ftp picture") << "ftp://host/a.png"
                                 << "2";
    QTest::newRow("scheme only") << "http://"
                                 << "1";
    QTest::newRow("no scheme separator") << "http:example.org"
                                         << "0";
}

void DataObjectTest::previewHint()
{
    QFETCH(QString, url);
    QFETCH(QString, hint);

    // The URL is the second of the five texts. The hint is then asked for in three ways, by
    // getter, by property name as QML does, and by the static function without an object, and they
    // must agree.
    DataObject entry(QStringLiteral("Web Link"), url, QString(), QString(), QStringLiteral("URL"));
    QCOMPARE(entry.urlAllowsPreview(), hint);
    QCOMPARE(entry.property("urlAllowsPreview").toString(), hint);
    QCOMPARE(DataObject::previewHintForURL(url), hint);
}

void DataObjectTest::constructorsStoreTheTextsAndNoColour()
{
    QObject owner;
    DataObject empty(&owner);
    QCOMPARE(empty.parent(), &owner);
    // The name doubles as the failure message, so a failing round of the loop tells which property
    // was not empty.
    for (const char *name : {"name", "url", "iconpath", "uid", "att_type", "color"})
        QVERIFY2(empty.property(name).toString().isEmpty(), name);

    DataObject entry(QStringLiteral("Image"), QStringLiteral("pic.png"),
                     QStringLiteral("qrc:/Elements/png/1191-file-type-image.png"),
                     QStringLiteral("A1"), QStringLiteral("PictureMemo"));
    // Without a parent argument the object belongs to nobody, so whoever creates it has to delete
    // it.
    QCOMPARE(entry.parent(), nullptr);
    QCOMPARE(entry.name(), QStringLiteral("Image"));
    QCOMPARE(entry.url(), QStringLiteral("pic.png"));
    QCOMPARE(entry.iconpath(), QStringLiteral("qrc:/Elements/png/1191-file-type-image.png"));
    QCOMPARE(entry.uid(), QStringLiteral("A1"));
    QCOMPARE(entry.att_type(), QStringLiteral("PictureMemo"));
    QVERIFY(entry.color().isEmpty());
}

// Each row pairs a property name with a lambda calling the matching C++ setter. A new property
// needs only a row here, provided it is a text, starts empty and has a notify signal.
void DataObjectTest::settersSignalOnlyRealChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Setter>("setter");

    QTest::newRow("name") << QByteArray("name")
                          << Setter([](DataObject &o, const QString &v) { o.setName(v); });
    QTest::newRow("url") << QByteArray("url")
                         << Setter([](DataObject &o, const QString &v) { o.setURL(v); });
    QTest::newRow("iconpath") << QByteArray("iconpath")
                              << Setter([](DataObject &o, const QString &v) { o.setIconpath(v); });
    QTest::newRow("uid") << QByteArray("uid")
                         << Setter([](DataObject &o, const QString &v) { o.setUID(v); });
    QTest::newRow("att_type") << QByteArray("att_type")
                              << Setter([](DataObject &o, const QString &v) { o.setAtt_type(v); });
    QTest::newRow("color") << QByteArray("color")
                           << Setter([](DataObject &o, const QString &v) { o.setColor(v); });
}

void DataObjectTest::settersSignalOnlyRealChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(Setter, setter);

    DataObject entry;
    const QMetaProperty meta =
        entry.metaObject()->property(entry.metaObject()->indexOfProperty(property.constData()));
    // An unknown name gives index -1 and with it an invalid property without a notify signal, so a
    // misspelled row stops here and not at a puzzling count further down.
    QVERIFY(meta.hasNotifySignal());
    QSignalSpy changed(&entry, meta.notifySignal());

    // A fresh object holds empty texts, and a null QString compares equal to an empty one, so this
    // write changes nothing and must stay silent.
    setter(entry, QString());
    QCOMPARE(changed.count(), 0);
    setter(entry, QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(entry.property(property.constData()).toString(), QStringLiteral("x"));
    setter(entry, QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
    // QML writes the same way.
    QVERIFY(entry.setProperty(property.constData(), QStringLiteral("y")));
    // The count goes 0, 1, 1, 2 over the four writes: empty, x, x again, y. The write just above
    // also proves the property declared and writable, since setProperty answers false for an
    // undeclared name.
    QCOMPARE(changed.count(), 2);
}

void DataObjectTest::previewHintFollowsTheURLWithoutItsOwnSignal()
{
    DataObject entry;
    QSignalSpy urlChanged(&entry, &DataObject::urlChanged);
    QSignalSpy hintChanged(&entry, &DataObject::urlAllowsPreviewChanged);

    entry.setURL(QStringLiteral("https://example.org"));
    QCOMPARE(entry.urlAllowsPreview(), QStringLiteral("1"));
    QCOMPARE(urlChanged.count(), 1);
    // A new URL changes the hint but announces only urlChanged. Whoever shows the hint has to
    // listen to that signal, or be prompted through the hint's own setter.
    QCOMPARE(hintChanged.count(), 0);

    // The hint's setter stores nothing; it only asks readers to look again.
    entry.setURLAllowsPreview(QStringLiteral("2"));
    // The signal comes although the value passed is dropped: the hint still reads 1, as the https
    // URL demands, and not the 2 just given.
    QCOMPARE(hintChanged.count(), 1);
    QCOMPARE(entry.urlAllowsPreview(), QStringLiteral("1"));
}

// The moc output included below needs the full class above it, because a class with Q_OBJECT is
// declared here in a source file and not in a header.
KESTRUNE_TEST(DataObjectTest)
#include "dataobjecttest.moc"
