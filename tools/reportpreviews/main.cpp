// Renders the preview picture of each report template that a
// "Templates.plist" names: the template filled with a small sample list,
// drawn as a rich-text page and scaled to a thumbnail. The same fonts give
// the same bytes.
//
//   kestrune_reportpreviews <folder with Templates.plist> [...]

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// The texts go into the HTML as they are, so markup such as <b> works and special characters must
// be written as entities. "&nbsp;" marks a value that is left empty.
struct SampleTask
{
    const char *title;
    const char *review;
    const char *comment;
    const char *pills;
    const char *priority;
};

const SampleTask kSample[] = {
    {"Draft the agenda", "2024-03-14 09:30:00", "Topics from last week", "<b>R</b> Anna", "High"},
    {"Book the room", "2024-03-15 12:00:00", "Room 4 or the library", "<b>C</b> Office", "Normal"},
    {"Send invitations", "2024-03-18 08:00:00", "&nbsp;", "&nbsp;", "Low"},
};

// Returns what lies between the first "from" and the first "to", without the marks. The result is
// empty when either is missing or "to" comes first, since a missing "to" gives -1, which is less
// than any start.
QString cut(const QString &html, const QString &from, const QString &to)
{
    const int start = html.indexOf(from);
    const int end = html.indexOf(to);
    if (start < 0 || end < start)
        return {};
    return html.mid(start + from.size(), end - start - from.size());
}

// Splits the template at its marks into header, section title, item and footer, then joins them
// with the item repeated for each sample task. Text between the end of the section title and the
// start of the item is not carried over.
QString filled(const QString &html)
{
    const QString header = html.left(html.indexOf(QStringLiteral("##SECTIONTITLE-START##")));
    const QString section = cut(html, QStringLiteral("##SECTIONTITLE-START##"), QStringLiteral("##SECTIONTITLE-END##"));
    const QString item = cut(html, QStringLiteral("##REPEAT-START##"), QStringLiteral("##REPEAT-END##"));
    // 14 is the length of "##REPEAT-END##", so the footer starts right behind the mark.
    const QString footer = html.mid(html.indexOf(QStringLiteral("##REPEAT-END##")) + 14);
    QString out = header;
    out.replace(QStringLiteral("##TITLE##"), QStringLiteral("Team meeting"));
    QString block = section;
    out += block.replace(QStringLiteral("##SECTIONTITLE##"), QStringLiteral("Preparation"));
    for (const SampleTask &task : kSample) {
        // replace() changes the string in place, so each task needs a fresh copy of the item.
        QString row = item;
        row.replace(QStringLiteral("##ACTIONTITLE##"), QLatin1String(task.title));
        row.replace(QStringLiteral("##ACTIONREVIEWDTS##"), QLatin1String(task.review));
        row.replace(QStringLiteral("##ACTIONCOMMENT##"), QLatin1String(task.comment));
        row.replace(QStringLiteral("##ACTIONRACIPILLS##"), QLatin1String(task.pills));
        row.replace(QStringLiteral("##ACTIONPRIORITY##"), QLatin1String(task.priority));
        row.replace(QStringLiteral("##ACTIONAIDTAG##"), QStringLiteral("Action"));
        row.replace(QStringLiteral("##ACTIONDURATION##"), QStringLiteral("00:30h"));
        row.replace(QStringLiteral("##ACTIONPROGRESSPERCENT##"), QStringLiteral("20"));
        row.replace(QStringLiteral("##ACTIONPROJECT##"), QStringLiteral("Team meeting"));
        // This mark does not begin with "##ACTION", so the loop below would not catch it.
        row.replace(QStringLiteral("##ADDITEMHREF##"), QStringLiteral("kestrune:///add?name=x"));
        // Every other value of the sample is empty.
        int at = 0;
        // Must come after the named values, or it would blank them too. For "##ACTIONX##" the
        // search for the end starts at + 2, behind the opening "##", and end + 2 - at covers the
        // whole mark. The next search begins at the same place, where "&nbsp;" now stands, so the
        // loop moves on.
        while ((at = row.indexOf(QStringLiteral("##ACTION"), at)) >= 0) {
            const int end = row.indexOf(QStringLiteral("##"), at + 2);
            // A mark that is never closed ends the loop and stays in the text.
            if (end < 0)
                break;
            row.replace(at, end + 2 - at, QStringLiteral("&nbsp;"));
        }
        out += row;
    }
    return out + footer;
}

QImage render(const QString &html)
{
    QTextDocument document;
    document.setDocumentMargin(8);
    document.setHtml(html);
    // The same width as the page, so lines wrap inside the picture.
    document.setTextWidth(680);
    QImage page(680, 510, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page is read for scaling.
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        // Content below 510 pixels is cut off, so a long template shows only its top.
        document.drawContents(&painter, QRectF(0, 0, 680, 510));
    }
    // 680 by 510 and 240 by 180 are both 4:3, so ignoring the aspect ratio distorts nothing. A
    // change to one size needs the matching change to the other.
    return page.scaled(240, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A file that cannot be opened gives the same empty string as an empty file, and main treats both
// as unreadable.
QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QGuiApplication is made, which picks its platform then. Offscreen lets
    // the tool draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList folders = app.arguments().mid(1);
    int written = 0;
    for (const QString &folder : folders) {
        QXmlStreamReader xml(readUtf8(QDir(folder).filePath(QStringLiteral("Templates.plist"))));
        QString key;
        QString image;
        QString templateFile;
        // Remembers the last key, so that a string element can be matched to it. The end of a dict
        // closes one template, which is why image and template may come in either order.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("dict")) {
                const QString html = readUtf8(QDir(folder).filePath(templateFile));
                // Each dict has to name both files. One that ends without them, such as a dict
                // wrapped around the others, stops the run here.
                if (html.isEmpty() || image.isEmpty()) {
                    QTextStream(stderr) << "reportpreviews: cannot read " << templateFile << " in " << folder << "\n";
                    return 1;
                }
                // The picture lands beside the plist and is PNG whatever its file ending. Pictures
                // written before a failure stay.
                if (!render(filled(html)).save(QDir(folder).filePath(image), "PNG")) {
                    QTextStream(stderr) << "reportpreviews: cannot write " << image << " in " << folder << "\n";
                    return 1;
                }
                ++written;
                // Cleared so that an incomplete dict cannot borrow the names of the one before.
                image.clear();
                templateFile.clear();
            }
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("key"))
                key = xml.readElementText();
            else if (xml.name() == QLatin1String("string") && key == QLatin1String("image"))
                image = xml.readElementText();
            else if (xml.name() == QLatin1String("string") && key == QLatin1String("template"))
                templateFile = xml.readElementText();
        }
    }
    QTextStream(stdout) << "reportpreviews: " << written << " pictures\n";
    return 0;
}
