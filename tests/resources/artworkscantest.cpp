#include "core/xaformats.h"
#include "model/library/pickerlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/dataobject.h"
#include "support/attachmentbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/theme/themeimageprovider.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QQmlFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

// Every picture that the QML files and the C++ sources name must be a real
// image: the scan reads the sources for picture paths, completes the paths
// that code builds from its own name tables, and loads each one as Qt would.
class ArtworkScanTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNamedPictureLoads_data();
    void everyNamedPictureLoads();
    void everyBuiltPathIsCompletedByCode();
    void committedPicturesAreRenderedFromTheirGlyphs();

private:
    struct Form
    {
        QString origin;       // "file:line"
        QStringList variants; // the texts the expression can give
        bool open = false;    // completed by a name the expression does not show
    };
    struct Picture
    {
        QString path;
        QString origin;
    };

    void scanFile(const QString &path);
    void collectBuiltPaths();

    QList<Form> m_forms;
    QList<Picture> m_built;
    QStringList m_reservedUids;
};

namespace {

const QString kSourceDir = QStringLiteral(KESTRUNE_SOURCE_DIR);

struct Literal
{
    QString text;
    int begin = 0; // offset of the opening quote
    int end = 0;   // offset after the closing quote
};

// String literals of a C++, QML or JavaScript file, comments skipped.
QList<Literal> literalsOf(const QString &source)
{
    QList<Literal> literals;
    const int n = source.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('/')) {
            while (i < n && source.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('*')) {
            const int close = source.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A character constant of C++ is read as a short literal; it names no picture.
            Literal literal;
            literal.begin = i;
            for (++i; i < n && source.at(i) != c && source.at(i) != QLatin1Char('\n'); ++i) {
                if (source.at(i) == QLatin1Char('\\') && i + 1 < n)
                    literal.text += source.at(++i);
                else
                    literal.text += source.at(i);
            }
            literal.end = i + 1;
            literals.append(literal);
        }
    }
    return literals;
}

bool isPictureFile(const QString &path)
{
    static const QRegularExpression extension(QStringLiteral("\\.(png|svg|jpe?g|gif)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return extension.match(path).hasMatch();
}

bool startsPicturePath(const QString &text)
{
    return text.startsWith(QLatin1String("qrc:")) || text.startsWith(QLatin1String(":/"))
           || text.startsWith(QLatin1String("image://"));
}

// Folders of pictures: a built path that lies in one must be completed by
// code the scan knows.
bool inPictureFolder(const QString &text)
{
    return text.contains(QLatin1String("/png/")) || text.contains(QLatin1String("/pics/"))
           || text.startsWith(QLatin1String("qrc:Elements/")) || text.startsWith(QLatin1String("image://"));
}

// The edge a picture has, from its name and folder: design sizes of the
// controls and lists that show them, doubled for "@2x". 0 when unknown.
int expectedEdge(const QString &path)
{
    if (path.startsWith(QLatin1String("image://")))
        return ThemeImageProvider::kDefaultSize;
    QString name = path.section(QLatin1Char('/'), -1);
    name.chop(name.size() - name.lastIndexOf(QLatin1Char('.')));
    int scale = 1;
    if (name.endsWith(QLatin1String("@2x"))) {
        scale = 2;
        name.chop(3);
    }
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px$"));
    const QRegularExpressionMatch match = pixels.match(name);
    if (match.hasMatch())
        return match.captured(1).toInt() * scale;
    // The node glyphs carry their size in their names ("-12White", "-16").
    static const QRegularExpression glyphSize(QStringLiteral("^iconmonstr-.*-(\\d+)(White)?$"));
    const QRegularExpressionMatch glyph = glyphSize.match(name);
    if (glyph.hasMatch())
        return glyph.captured(1).toInt() * scale;
    if (path.contains(QLatin1String("/Regular/png/")))
        return 24 * scale; // library rows and the top bar
    // The completion box's tick carries its edge in its name.
    if (name.startsWith(QLatin1String("ActionCheckboxTaskOn")))
        return name.mid(20).toInt() * scale;
    if (path.contains(QLatin1String("/Small/png/")) || name.startsWith(QLatin1String("carret")))
        return 16 * scale; // ribbon tab glyphs
    if (path.contains(QLatin1String("/Formatting2/")))
        return 18 * scale; // the note ribbon's formatting buttons
    if (name.startsWith(QLatin1String("scopeBarExpandList")))
        return 19 * scale;
    if (name.contains(QLatin1String("-file-type-")))
        return 24 * scale; // attachment browser rows
    if (name == QLatin1String("project") || name == QLatin1String("projectWhite"))
        return 24 * scale; // section headings of the dashboard settings
    if (path.contains(QLatin1String("/Wallpapers/")))
        return 256 * scale; // the task view's backgrounds, tiled or stretched
    return 0;
}

// A path as Qt opens it: QML resolves "qrc:" URLs to resource paths.
QString openablePath(const QString &path)
{
    if (path.startsWith(QLatin1String("qrc:")))
        return QQmlFile::urlToLocalFileOrQrc(QUrl(path));
    return path;
}

QImage loadPicture(const QString &path)
{
    if (path.startsWith(QLatin1String("image://theme/")))
        return ThemeImageProvider::iconPixmap(path.mid(14), QSize()).toImage();
    QImageReader reader(openablePath(path));
    return reader.read();
}

// Why a picture is not a real picture; empty when it is.
QString pictureFault(const QImage &image, const QSize &size)
{
    if (image.isNull())
        return QStringLiteral("does not load");
    if (image.size() != size)
        return QStringLiteral("is %1 x %2, not %3 x %4").arg(image.width()).arg(image.height()).arg(size.width()).arg(size.height());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    bool anyVisible = false;
    bool twoColours = false;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            anyVisible = anyVisible || qAlpha(pixel) > 0;
            twoColours = twoColours || pixel != first;
        }
    }
    if (!anyVisible)
        return QStringLiteral("is all transparent");
    if (!twoColours)
        return QStringLiteral("is a single colour");
    return QString();
}

// The check boxes of the pickers, as their shared base names them.
class CheckBoxPaths : public PickerListModel
{
public:
    CheckBoxPaths()
        : PickerListModel(QSqlDatabase(), {}, nullptr)
    {
    }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
    QString path(bool lightBackground, bool checked)
    {
        setLightBackgroundTheme(lightBackground);
        return checkBoxImagePath(checked);
    }
};

} // namespace

void ArtworkScanTest::initTestCase()
{
    QVERIFY2(QFile::exists(kSourceDir + QStringLiteral("/src/main.cpp")), qPrintable(kSourceDir));
    QDirIterator files(
        kSourceDir + QStringLiteral("/src"),
        {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext())
        scanFile(files.next());
    QVERIFY2(!m_forms.isEmpty(), "the scan found no picture path");
    m_reservedUids.removeDuplicates();
    collectBuiltPaths();
}

void ArtworkScanTest::cleanupTestCase()
{
    QSettings().clear();
}

// Reads each picture path expression: a literal that starts a resource or
// provider path, followed by "+" and further literals, choices between two
// literals, or the scale tag ("hidpi", "suffix"); any other operand leaves
// the path open, to be completed by a name table of the code.
void ArtworkScanTest::scanFile(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString source = QString::fromUtf8(file.readAll());
    const QList<Literal> literals = literalsOf(source);
    const QString relative = path.mid(kSourceDir.size() + 1);
    static const QRegularExpression reserved(QStringLiteral("^(GLOBAL|INTERNAL) [A-Z0-9 &+]+$"));
    static const QRegularExpression wrapper(QStringLiteral("(QStringLiteral|QLatin1String|QString)\\s*\\($"));
    static const QRegularExpression choice(
        QStringLiteral("^\\(([^?\"']*)\\?\\s*[\"']([^\"']*)[\"']\\s*:\\s*[\"']([^\"']*)[\"']\\s*\\)"));
    static const QRegularExpression scaleTag(QStringLiteral("^[\\w.]*(hidpi|[sS]uffix)\\b"));
    static const QRegularExpression wrappedLiteral(
        QStringLiteral("^(?:(?:QStringLiteral|QLatin1String|QString)\\s*\\(\\s*)?[\"']"));

    for (int i = 0; i < literals.size(); ++i) {
        if (reserved.match(literals.at(i).text).hasMatch())
            m_reservedUids << literals.at(i).text;
        if (!startsPicturePath(literals.at(i).text))
            continue;
        Form form;
        form.origin = relative + QLatin1Char(':')
                      + QString::number(source.left(literals.at(i).begin).count(QLatin1Char('\n')) + 1);
        form.variants = QStringList{literals.at(i).text};
        int pos = literals.at(i).end;
        int next = i + 1;
        const auto skipSpace = [&] {
            while (pos < source.size() && source.at(pos).isSpace())
                ++pos;
        };
        const auto skipWrapperClose = [&](int literalBegin) {
            if (wrapper.match(source.left(literalBegin).right(20)).hasMatch()) {
                skipSpace();
                if (pos < source.size() && source.at(pos) == QLatin1Char(')'))
                    ++pos;
            }
        };
        skipWrapperClose(literals.at(i).begin);
        for (;;) {
            skipSpace();
            if (pos >= source.size() || source.at(pos) != QLatin1Char('+') || source.mid(pos, 2) == QLatin1String("+="))
                break;
            ++pos;
            skipSpace();
            const QString rest = source.mid(pos, 400);
            QStringList parts;
            int length = 0;
            if (const QRegularExpressionMatch m = wrappedLiteral.match(rest); m.hasMatch()) {
                const int quote = pos + m.capturedLength() - 1;
                while (next < literals.size() && literals.at(next).begin < quote)
                    ++next;
                if (next >= literals.size() || literals.at(next).begin != quote) {
                    form.open = true;
                    break;
                }
                parts << literals.at(next).text;
                pos = literals.at(next).end;
                skipWrapperClose(literals.at(next).begin);
            } else if (const QRegularExpressionMatch m = choice.match(rest); m.hasMatch()) {
                parts << m.captured(2) << m.captured(3);
                length = m.capturedLength();
            } else if (const QRegularExpressionMatch m = scaleTag.match(rest); m.hasMatch()) {
                parts << QString() << QStringLiteral("@2x");
                length = m.capturedLength();
            } else {
                form.open = true;
                break;
            }
            if (length > 0)
                pos += length;
            QStringList combined;
            for (const QString &variant : qAsConst(form.variants))
                for (const QString &part : qAsConst(parts))
                    combined << variant + part;
            form.variants = combined;
            while (next < literals.size() && literals.at(next).begin < pos)
                ++next;
        }
        const bool closed = !form.open
                            && std::all_of(form.variants.cbegin(), form.variants.cend(), isPictureFile);
        if (closed || inPictureFolder(form.variants.first())) {
            form.open = !closed;
            m_forms.append(form);
        }
    }
}

// Paths the code completes from its own tables, asked of the code itself
// at both scales: library and list icons, picker check boxes, attachment kinds.
void ArtworkScanTest::collectBuiltPaths()
{
    for (const int factor : {0, 2}) {
        QSettings settings;
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), factor ? 1 : 0);
        settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
        settings.sync();

        QStringList uids = m_reservedUids;
        uids << QStringLiteral("P-1");
        for (const QString &uid : qAsConst(uids))
            for (const char *type : {"P", "F", "C", "R", "I"})
                for (const char *category : {"0", "1", "2", "3"})
                    for (const char *flagged : {"0", "1"})
                        for (const bool multiColour : {false, true}) {
                            const QString path = XAFormats::projectIconPath(
                                uid, QLatin1String(type), QLatin1String(category), QLatin1String(flagged), 0,
                                multiColour);
                            if (!path.isEmpty())
                                m_built.append({path, QStringLiteral("XAFormats::projectIconPath")});
                        }

        CheckBoxPaths checkBoxes;
        for (const bool light : {false, true})
            for (const bool checked : {false, true})
                m_built.append({checkBoxes.path(light, checked), QStringLiteral("PickerListModel::checkBoxImagePath")});

        TestDatabase database;
        QVERIFY2(database.isValid(), qPrintable(database.errorText()));
        const QList<std::pair<const char *, const char *>> kinds{{"PictureMemo", "Image"},
                                                                 {"VoiceMemo", "Audio"},
                                                                 {"URL", "http://a"},
                                                                 {"URL", "https://a"},
                                                                 {"URL", "message:a"},
                                                                 {"URL", "ical:a"},
                                                                 {"URL", "a"},
                                                                 {"FILE", "a.jpg"},
                                                                 {"FILE", "a.eml"},
                                                                 {"FILE", "a.pdf"},
                                                                 {"Thumbnail", "Thumbnail"}};
        int row = 0;
        for (const auto &kind : kinds) {
            QVERIFY(AttachmentBuilder(database.db(), QStringLiteral("A%1").arg(++row))
                        .task(QStringLiteral("T1"))
                        .type(QLatin1String(kind.first))
                        .link(QLatin1String(kind.second))
                        .insert());
        }
        ActionModel model(database.db(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                          QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1, QMap<QString, int>(), 0);
        QObject owner;
        const QList<QObject *> entries = model.getAttachmentNameListForUID(QStringLiteral("T1"), true, &owner);
        QCOMPARE(entries.size(), kinds.size());
        for (QObject *entry : entries)
            m_built.append({qobject_cast<DataObject *>(entry)->iconpath(),
                            QStringLiteral("ActionModel::getAttachmentNameListForUID")});
    }
    QSettings().clear();
}

void ArtworkScanTest::everyNamedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("origin");
    QSet<QString> seen;
    const auto add = [&](const QString &path, const QString &origin) {
        if (seen.contains(path))
            return;
        seen.insert(path);
        QTest::newRow(qPrintable(path)) << path << origin;
    };
    for (const Form &form : qAsConst(m_forms)) {
        if (!form.open)
            for (const QString &variant : form.variants)
                add(variant, form.origin);
    }
    for (const Picture &picture : qAsConst(m_built))
        add(picture.path, picture.origin);
}

void ArtworkScanTest::everyNamedPictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QString, origin);
    const QImage image = loadPicture(path);
    QVERIFY2(!image.isNull(),
             qPrintable(QStringLiteral("%1 (named in %2) resolves to no picture").arg(path, origin)));
    const int edge = expectedEdge(path);
    QSize size(edge, edge);
    if (edge == 0 && path.endsWith(QLatin1String(".svg"))) {
        // A vector picture declares the size it was drawn for; it must be
        // one of a control's glyph sizes.
        size = image.size();
        QVERIFY2(size.width() >= 8 && size.height() >= 8 && size.width() <= 64 && size.height() <= 64,
                 qPrintable(QStringLiteral("%1 (named in %2) declares %3 x %4")
                                .arg(path, origin)
                                .arg(size.width())
                                .arg(size.height())));
    }
    QVERIFY2(!size.isEmpty(), qPrintable(QStringLiteral("%1 (named in %2): no design size known for this picture")
                                             .arg(path, origin)));
    const QString fault = pictureFault(image, size);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 (named in %2) %3").arg(path, origin, fault)));
}

// A path that code completes with a name from elsewhere (a table, a
// setting) must be one the scan can ask the code for; otherwise its pictures
// would go unchecked.
void ArtworkScanTest::everyBuiltPathIsCompletedByCode()
{
    QStringList unknown;
    for (const Form &form : qAsConst(m_forms)) {
        if (!form.open)
            continue;
        for (const QString &prefix : form.variants) {
            const bool completed = std::any_of(m_built.cbegin(), m_built.cend(), [&](const Picture &picture) {
                return openablePath(picture.path).startsWith(openablePath(prefix));
            });
            if (!completed)
                unknown << QStringLiteral("%1: \"%2\" + a name this test does not know").arg(form.origin, prefix);
        }
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
}

// The committed pictures are what the glyphs render to: a glyph changed
// without a new render (or a hand-edited PNG) fails here.
void ArtworkScanTest::committedPicturesAreRenderedFromTheirGlyphs()
{
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString art = QStringLiteral("/src/resources/artwork");
    QVERIFY(QDir().mkpath(copy.path() + QStringLiteral("/scripts")));
    QVERIFY(QDir().mkpath(copy.path() + art + QStringLiteral("/glyphs")));
    QVERIFY(QFile::copy(kSourceDir + QStringLiteral("/scripts/render-artwork"),
                        copy.path() + QStringLiteral("/scripts/render-artwork")));
    for (const QString &list : {QStringLiteral("/pictures.list"), QStringLiteral("/theme.list")})
        QVERIFY(QFile::copy(kSourceDir + art + list, copy.path() + art + list));
    const QStringList glyphs = QDir(kSourceDir + art + QStringLiteral("/glyphs")).entryList({QStringLiteral("*.svg")});
    for (const QString &glyph : glyphs)
        QVERIFY(QFile::copy(kSourceDir + art + QStringLiteral("/glyphs/") + glyph,
                            copy.path() + art + QStringLiteral("/glyphs/") + glyph));

    QProcess render;
    render.start(QStringLiteral("bash"), {copy.path() + QStringLiteral("/scripts/render-artwork")});
    // Several hundred pictures take minutes on a small, busy machine; the
    // test's own time limit bounds the wait.
    QVERIFY(render.waitForFinished(-1));
    QVERIFY2(render.exitStatus() == QProcess::NormalExit && render.exitCode() == 0,
             render.readAllStandardError().constData());

    QStringList differing;
    QDirIterator rendered(copy.path() + QStringLiteral("/src"), {QStringLiteral("*.png"), QStringLiteral("*.qrc")},
                          QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (rendered.hasNext()) {
        const QString path = rendered.next();
        const QString relative = path.mid(copy.path().size());
        QFile fresh(path);
        QFile committed(kSourceDir + relative);
        if (!fresh.open(QIODevice::ReadOnly) || !committed.open(QIODevice::ReadOnly)
            || fresh.readAll() != committed.readAll())
            differing << relative;
        ++count;
    }
    QVERIFY(count > 100);
    QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("run scripts/render-artwork and commit: ")
                                             + differing.join(QStringLiteral(", "))));
}

KESTRUNE_TEST(ArtworkScanTest)
#include "artworkscantest.moc"
