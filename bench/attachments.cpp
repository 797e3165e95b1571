// Attachments in the task view: saving the 500 attachments of a selection
// into a folder (files and links), previewing a 6,000 x 4,000 JPEG as the
// view previews it (read from the database, decoded at the preview's size,
// handed over as PNG), and refusing a PNG whose header claims 40,000 x
// 40,000 pixels without decoding it.

#include "benchdatabase.h"
#include "core/filechooser.h"
#include "core/urlopener.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/attachmentpicture.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Answers the folder chooser with a new folder each time.
class FolderChooser : public FileChooser
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    // Makes a new folder on each call, so files saved in one pass never meet names left by the
    // pass before.
    QString existingDirectory(QWidget *, const QString &, const QString &) override
    {
        m_folders.emplace_back(std::make_unique<QTemporaryDir>());
        return m_folders.back()->path();
    }
    // QTemporaryDir deletes its folder when it is destroyed. Holding the objects here keeps the
    // saved files on disk until the chooser goes, so they can still be counted after the timed
    // loop.
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

// Reports success for every URL without opening it, so no browser or viewer starts through this
// interface during a run.
class SilentOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

struct AttachmentScene
{
    QTemporaryDir folder;
    QSqlDatabase db;
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AIActionMapWidget> view;
    QString project;
};

// 200 tasks; 500 attachments on the tasks of one project: 400 files of
// 16 KiB and 100 web links.
AttachmentScene *attachmentScene()
{
    // Built on the first call and then shared, since the library may call a benchmark function
    // several times while it settles the iteration count.
    static AttachmentScene *scene = [] {
        auto *made = new AttachmentScene;
        const QString path = made->folder.filePath(QStringLiteral("attachments.db"));
        BenchDatabase generator;
        if (!generator.generate(path, 200)) {
            std::fprintf(stderr, "%s\n", qPrintable(generator.errorText()));
            std::abort();
        }
        made->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("attachments"));
        made->db.setDatabaseName(path);
        made->db.open();
        // The size must match the one generated. For 200 tasks the choice is project 7 with 28
        // tasks; the default size would give a project number of 150 or more, and this file has
        // only 10 projects.
        made->project = BenchDatabase::ordinaryProjectUID(200);
        TaskViewParameters view(made->project);
        view.authenticationLevel = 5;
        made->model = std::make_unique<ActionModel>(made->db, view);
        made->view = std::make_unique<AIActionMapWidget>();
        made->view->setModel(made->model.get(), false);
        QStringList tasks;
        for (int row = 0; row < made->model->rowCount(); ++row)
            tasks.append(made->model->index(row, ActionModel::UidColumn).data().toString());
        const QString source = made->folder.filePath(QStringLiteral("scan.pdf"));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(16 * 1024, 'x'));
        // Closing writes out what is buffered, so all 16 KiB are on disk before the path goes to
        // the model.
        file.close();
        for (int i = 0; i < 500; ++i) {
            // The attachments go round the tasks in turn; the remainder needs at least one row in
            // the model.
            const QString task = tasks.at(i % tasks.size());
            // True for 4, 9 and so on up to 499, which makes 100 links and leaves 400 files that
            // share one source.
            if (i % 5 == 4)
                static_cast<void>(made->model->addURLAttachmentToUID(QStringLiteral("https://example.org/page/%1").arg(i), task));
            else
                made->model->addAttachmentToUID(QStringLiteral("file://") + source, task, 0);
        }
        QItemSelectionModel *selection = made->view->selectionModel();
        // Select adds to the selection and Rows widens column 0 to the whole row, so the loop ends
        // with every top-level row selected.
        for (int row = 0; row < made->model->rowCount(); ++row)
            selection->select(made->model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return made;
    }();
    return scene;
}

void BM_SaveSelectionAttachments(benchmark::State &state)
{
    AttachmentScene *scene = attachmentScene();
    FolderChooser chooser;
    SilentOpener opener;
    FileChooser::install(&chooser);
    UrlOpener::setInstance(&opener);
    const int count = scene->view->getAttachmentListForSelection().size();
    for (auto _ : state)
        scene->view->_saveAttachmentsForSelectionOnDesktop();
    // Counts the files of the last pass only, as each pass had its own folder.
    const int written = QDir(chooser.m_folders.back()->path()).entryList(QDir::Files).size();
    state.counters["attachments"] = count;
    state.counters["written"] = written;
    // The chooser and the opener are locals of this function, so the installed pointers are
    // cleared before the objects are gone.
    FileChooser::install(nullptr);
    UrlOpener::setInstance(nullptr);
}
BENCHMARK(BM_SaveSelectionAttachments)->Unit(benchmark::kMillisecond);

void BM_PreviewLargeJpeg(benchmark::State &state)
{
    AttachmentScene *scene = attachmentScene();
    // Keeps the UID across repeated calls, so the costly photo is painted, encoded and stored
    // once.
    static QString uid;
    if (uid.isEmpty()) {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&photo);
        // Forty bands of 100 rows, the hue rising by 10 with each: y = 3500 gives 350 and y = 3600
        // starts again at 0.
        for (int y = 0; y < 4000; y += 100)
            painter.fillRect(0, y, 6000, 100, QColor::fromHsv((y / 10) % 360, 180, 200));
        painter.end();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG", 85);
        const QString task = scene->model->index(0, ActionModel::UidColumn).data().toString();
        if (!scene->model->addImageToUID(jpeg, task, QStringLiteral("PictureMemo"), QStringLiteral("photo.jpg"))) {
            state.SkipWithError("the photo was not stored");
            return;
        }
        // The first task also holds some of the 500 scene attachments, so the photo is picked out
        // by its type and not by its place in the list.
        for (const QString &each : scene->model->getAttachmentListForUID(task, true)) {
            if (scene->model->getAttachmentTypeForAttachmentUID(each) == QLatin1String("PictureMemo"))
                uid = each;
        }
    }
    for (auto _ : state) {
        // The steps of the view's preview: the stored text, the picture at
        // the preview's size, PNG and Base64 for the overlay.
        const QVariant stored = scene->model->getAttachmentForUID(uid);
        const QImage image = AttachmentPicture::decodePreview(QByteArray::fromBase64(stored.toByteArray()), 1024);
        const QString source = QStringLiteral("data:image/png;base64,")
                               + QString::fromLatin1(AttachmentPicture::pngBytes(image).toBase64());
        benchmark::DoNotOptimize(source);
        // Also catches a failed decode, since a null image has width 0.
        if (image.width() != 1024)
            state.SkipWithError("the preview is not 1024 wide");
    }
}
BENCHMARK(BM_PreviewLargeJpeg)->Unit(benchmark::kMillisecond);

// The bitwise CRC-32 that PNG chunks use. The inner mask is all ones when the low bit is set and
// zero otherwise, so the polynomial is applied only when a 1 is shifted out. Empty input gives 0.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        // Without the cast a byte of 0x80 or more could be sign-extended where char is signed, and
        // would disturb the upper 24 bits.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header, with a valid checksum, claims 40,000 x 40,000.
QByteArray claimingPng()
{
    QImage tiny(4, 4, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "PNG");
    // Overwrites four bytes in PNG's big-endian order: 40000 is stored as 00 00 9C 40.
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xff);
    };
    // The 8-byte signature, the chunk length and the chunk type come first, so the width starts at
    // byte 16 and the height at 20.
    put(16, 40000);
    put(20, 40000);
    // The checksum covers the 4 type bytes and 13 data bytes from byte 12, so it has to be
    // computed after both sizes are written.
    put(29, crc32(png.mid(12, 17)));
    return png;
}

void BM_RefuseHugePngHeader(benchmark::State &state)
{
    const QByteArray png = claimingPng();
    // Makes sure the refusal below is caused by the claimed size and not by a header that could
    // not be read.
    if (AttachmentPicture::headerSize(png) != QSize(40000, 40000))
        state.SkipWithError("the header does not claim 40,000 x 40,000");
    for (auto _ : state) {
        const QImage image = AttachmentPicture::decodePreview(png, 1024);
        if (!image.isNull())
            state.SkipWithError("the picture was decoded");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RefuseHugePngHeader)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object, which picks its platform plugin on
    // construction; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
