/*
 * Checks the date, time and number texts that LocaleHelper builds from the default locale, the
 * installed translations and the Clock. A helper takes the default locale when it is constructed,
 * so the tests call QLocale::setDefault first and create the helper afterwards. Translations are
 * supplied either by FakeTranslator, for single texts, or by the catalogues built into the
 * program. The default locale and the Clock are shared by the process, and cleanup puts both back
 * after each test function.
 */
#include "app/localehelper.h"
#include "core/clock.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

namespace {

// Gives the texts of the locale helper the translations a test names.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }

    // The base class has no catalogue loaded and would report itself empty, which
    // installTranslator treats as a failed installation.
    bool isEmpty() const override { return false; }

    // The context is compared first, so texts from other classes stay untranslated even if their
    // source text is the same. A null QString makes Qt go on to the next translator and finally to
    // the source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "LocaleHelper") != 0)
            return QString();
        // A text missing from the hash also gives a null QString, with the same fallback to the
        // source.
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// Runs call with one text of the locale helper translated (none when the
// translation is empty).
template<typename Call>
auto withTranslation(const char *source, const QString &translation, Call call)
{
    // With source "mdy" and translation "dmy" the hash holds one entry; with an empty translation
    // it holds none, so the lookup ends at "mdy" itself.
    FakeTranslator translator(translation.isEmpty() ? QHash<QString, QString>()
                                                    : QHash<QString, QString>{{QLatin1String(source), translation}});
    QCoreApplication::installTranslator(&translator);
    // The helper has to be used inside call, while the translator is installed. The result is
    // stored so that the translator can be removed before the function returns.
    const auto result = call();
    QCoreApplication::removeTranslator(&translator);
    return result;
}

// A Tuesday whose day and month are both single digits, so that padding shows: "3/5/19" against
// "05.03.19".
const QDate kDate(2019, 3, 5);
// An afternoon hour tells the 12-hour form "2:07 PM" from "14:07", and the seconds must not appear
// in the short forms.
const QTime kTime(14, 7, 9);

} // namespace

class LocaleHelperTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void formats_data();
    void formats();
    void rangeMarkersAndUnknownFormatsGiveNothing_data();
    void rangeMarkersAndUnknownFormatsGiveNothing();
    void instanceKeepsItsLocale();
    void pickerDates();
    void currentValuesFollowTheClock();
    void numericDateOrder_data();
    void numericDateOrder();
    void firstDayOfWeek_data();
    void firstDayOfWeek();
    void storedDatesInLocalTime();
    void shippedCataloguesGiveTheLanguagesOrder_data();
    void shippedCataloguesGiveTheLanguagesOrder();
};

void LocaleHelperTest::cleanup()
{
    // Later tests such as pickerDates create a helper without choosing a locale and expect English
    // texts.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::reset();
}

void LocaleHelperTest::formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    using L = LocaleHelper;
    // The expected texts of this table hold without a catalogue installed, so the field order is
    // that of the source formats where a translator could change it.
    QTest::newRow("en long date") << "en_US" << int(L::DateFullLong) << "Tuesday, March 5, 2019";
    QTest::newRow("en short date") << "en_US" << int(L::DateFullShort) << "3/5/19";
    QTest::newRow("en weekday month date") << "en_US" << int(L::DateWeekdayMonthDate) << "Tuesday, March 5";
    QTest::newRow("en weekday date short") << "en_US" << int(L::DateWeekdayDateShort) << "Tue 5";
    QTest::newRow("en month year") << "en_US" << int(L::DateMonthYear) << "March 2019";
    QTest::newRow("en day") << "en_US" << int(L::DateDay) << "5";
    QTest::newRow("en month") << "en_US" << int(L::DateMonth) << "March";
    QTest::newRow("en month short") << "en_US" << int(L::DateMonthShort) << "Mar";
    QTest::newRow("en year") << "en_US" << int(L::DateYear) << "2019";
    QTest::newRow("en short time") << "en_US" << int(L::TimeFullShort) << "2:07 PM";
    // The combined form is the short date, a space and the short time of the same locale.
    QTest::newRow("en short date-time") << "en_US" << int(L::DateTimeFullShort) << "3/5/19 2:07 PM";

    QTest::newRow("de long date") << "de_DE" << int(L::DateFullLong) << "Dienstag, 5. März 2019";
    QTest::newRow("de short date") << "de_DE" << int(L::DateFullShort) << "05.03.19";
    QTest::newRow("de month year") << "de_DE" << int(L::DateMonthYear) << "März 2019";
    // The dot belongs to the German weekday abbreviation; the day number has none here, unlike
    // with the shipped German catalogue, which gives "Di. 5.".
    QTest::newRow("de weekday date short") << "de_DE" << int(L::DateWeekdayDateShort) << "Di. 5";
    QTest::newRow("de short time") << "de_DE" << int(L::TimeFullShort) << "14:07";
    QTest::newRow("de short date-time") << "de_DE" << int(L::DateTimeFullShort) << "05.03.19 14:07";

    QTest::newRow("fr long date") << "fr_FR" << int(L::DateFullLong) << "mardi 5 mars 2019";
    QTest::newRow("fr short date") << "fr_FR" << int(L::DateFullShort) << "05/03/2019";
    QTest::newRow("fr month") << "fr_FR" << int(L::DateMonth) << "mars";
    QTest::newRow("fr short time") << "fr_FR" << int(L::TimeFullShort) << "14:07";
    QTest::newRow("fr short date-time") << "fr_FR" << int(L::DateTimeFullShort) << "05/03/2019 14:07";
}

void LocaleHelperTest::formats()
{
    QFETCH(QString, locale);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    // Must come after setDefault, since the helper keeps the locale it finds at construction.
    LocaleHelper helper;
    // Date, time and date-time formats share one run of numbers, split by the END markers, so the
    // number alone tells which method to call. A new format has to be added before the marker of
    // its own group.
    if (format < LocaleHelper::DateEND)
        QCOMPARE(helper.localDate(kDate, format), expected);
    else if (format < LocaleHelper::TimeEND)
        QCOMPARE(helper.localTime(kTime, format), expected);
    else
        QCOMPARE(helper.localDateTime(QDateTime(kDate, kTime), format), expected);
}

void LocaleHelperTest::rangeMarkersAndUnknownFormatsGiveNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("warning");
    // The numbers are written out on purpose: 0, 12, 13 and 20 are markers around the groups, so
    // inserting a format shifts them and this table must follow.
    QTest::newRow("date 0") << "date" << 0 << "LocaleHelper: invalid date format: 0";
    QTest::newRow("date end") << "date" << 12 << "LocaleHelper: invalid date format: 12";
    QTest::newRow("date as time") << "date" << 15 << "LocaleHelper: invalid date format: 15";
    // 10 and 11 lie inside the date range, so they pass the range check and are turned down later,
    // with a different warning.
    QTest::newRow("week year") << "date" << 10 << "LocaleHelper: unexpected format string";
    QTest::newRow("week year short") << "date" << 11 << "LocaleHelper: unexpected format string";
    // 18 is a valid number for a date-time, but localTime must still refuse it, just as localDate
    // refuses the time format 15.
    QTest::newRow("time as date-time") << "time" << 18 << "LocaleHelper: invalid time format: 18";
    QTest::newRow("time marker") << "time" << 13 << "LocaleHelper: invalid time format: 13";
    QTest::newRow("date-time as date") << "datetime" << 1 << "LocaleHelper: invalid datetime format: 1";
    QTest::newRow("date-time end") << "datetime" << 20 << "LocaleHelper: invalid datetime format: 20";
    QTest::newRow("negative") << "datetime" << -4 << "LocaleHelper: invalid datetime format: -4";
}

void LocaleHelperTest::rangeMarkersAndUnknownFormatsGiveNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, format);
    QFETCH(QString, warning);
    LocaleHelper helper;
    // Announced before the call because the message is matched as it arrives. The test also fails
    // if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A starting text that no format gives, so that an empty result must come from the call
    // itself.
    QString text = QStringLiteral("not called");
    if (kind == QLatin1String("date"))
        text = helper.localDate(kDate, format);
    else if (kind == QLatin1String("time"))
        text = helper.localTime(kTime, format);
    else
        text = helper.localDateTime(QDateTime(kDate, kTime), format);
    QCOMPARE(text, QString());
}

void LocaleHelperTest::instanceKeepsItsLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    LocaleHelper german;
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    LocaleHelper french;
    // The default is French by now, so "März" shows that the first helper did not follow the
    // change.
    QCOMPARE(german.localDate(kDate, LocaleHelper::DateMonth), QStringLiteral("März"));
    QCOMPARE(french.localDate(kDate, LocaleHelper::DateMonth), QStringLiteral("mars"));
    QCOMPARE(german.decimalPoint(), QStringLiteral(","));
    QCOMPARE(french.decimalPoint(), QStringLiteral(","));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Both earlier locales use a comma, so English is needed to show that the sign depends on the
    // locale.
    QCOMPARE(LocaleHelper().decimalPoint(), QStringLiteral("."));
}

void LocaleHelperTest::pickerDates()
{
    // Half an hour before the new year, so that one day ahead changes day, month and year
    // together.
    Clock::setFixed(QDateTime(QDate(2019, 12, 31), QTime(23, 30)));
    LocaleHelper helper;
    QCOMPARE(helper.pickerDateByDaysFromNow(0), QStringLiteral("Today"));
    // The date given directly and the offset 0 must agree on "Today", which is judged by the Clock
    // and not by the system date.
    QCOMPARE(helper.pickerDate(QDate(2019, 12, 31)), QStringLiteral("Today"));
    // 31 December 2019 is a Tuesday, so one day on is Wednesday 1 January and one day back is
    // Monday 30 December.
    QCOMPARE(helper.pickerDateByDaysFromNow(1), QStringLiteral("Wed 1 Jan"));
    QCOMPARE(helper.pickerDateByDaysFromNow(-1), QStringLiteral("Mon 30 Dec"));

    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // The Clock is still fixed, so only the names change. The order stays weekday, day, month, as
    // no catalogue is installed.
    QCOMPARE(LocaleHelper().pickerDateByDaysFromNow(1), QStringLiteral("Mi. 1 Jan."));
}

void LocaleHelperTest::currentValuesFollowTheClock()
{
    // With the time fixed, the texts for the current moment can be compared with the same literals
    // as in the formats table.
    Clock::setFixed(QDateTime(kDate, kTime));
    LocaleHelper helper;
    QCOMPARE(helper.currentDate(LocaleHelper::DateFullShort), QStringLiteral("3/5/19"));
    QCOMPARE(helper.currentTime(LocaleHelper::TimeFullShort), QStringLiteral("2:07 PM"));
    QCOMPARE(helper.currentDateTime(LocaleHelper::DateTimeFullShort), QStringLiteral("3/5/19 2:07 PM"));
}

void LocaleHelperTest::numericDateOrder_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("expected");
    // An empty translation means none is installed, so the source text "mdy" is the answer.
    QTest::newRow("untranslated") << ""
                                  << "mdy";
    QTest::newRow("day first") << "dmy"
                               << "dmy";
    QTest::newRow("year first") << "ymd"
                                << "ymd";
    // A translation must hold d, m and y once each in lower case. Anything else gives an empty
    // text and not the "mdy" default, so callers have to be ready for it.
    QTest::newRow("too long") << "dmyy"
                              << "";
    QTest::newRow("missing year") << "dmm"
                                  << "";
    QTest::newRow("upper case") << "DMY"
                                << "";
}

void LocaleHelperTest::numericDateOrder()
{
    QFETCH(QString, translation);
    QFETCH(QString, expected);
    QCOMPARE(withTranslation("mdy", translation, [] { return LocaleHelper().numericDateOrder(); }), expected);
}

void LocaleHelperTest::firstDayOfWeek_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("expected");
    // Days are numbered from 1 to 7 with Monday as 2 and Saturday as 7, which makes the default 1
    // a Sunday.
    QTest::newRow("untranslated") << "" << 1;
    QTest::newRow("monday") << "2" << 2;
    QTest::newRow("saturday") << "7" << 7;
    // Only the leading digit is read, so a translator's remark after it does no harm.
    QTest::newRow("first character counts") << "2 (Monday)" << 2;
    // 0 and 8 lie just outside the range and "M" is no digit. These fall back to 1, whereas
    // numericDateOrder answers bad text with an empty one.
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("eight") << "8" << 1;
    QTest::newRow("letter") << "M" << 1;
}

void LocaleHelperTest::firstDayOfWeek()
{
    QFETCH(QString, translation);
    QFETCH(int, expected);
    QCOMPARE(withTranslation("1", translation, [] { return LocaleHelper().firstDayOfWeek(); }), expected);
}

// The date formats are texts the translators set: the catalogues the program
// ships must give each language its own order, or a German header reads
// "Dienstag, März 5".
void LocaleHelperTest::shippedCataloguesGiveTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("weekdayMonthDate");
    QTest::addColumn<QString>("weekdayDateShort");
    QTest::addColumn<QString>("monthYear");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("firstDay");
    // The German day number takes a dot and stands before the month, which the locale alone does
    // not bring about; the catalogue has to supply the format.
    QTest::newRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany)
                            << QString::fromUtf8("Dienstag, 5. März") << "Di. 5." << QString::fromUtf8("März 2019")
                            << "dmy" << int(LocaleHelper::DayMonday);
    QTest::newRow("French") << "fr" << QLocale(QLocale::French, QLocale::France) << "mardi 5 mars"
                            << "mar. 5"
                            << "mars 2019"
                            << "dmy" << int(LocaleHelper::DayMonday);
}

void LocaleHelperTest::shippedCataloguesGiveTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QTranslator catalogue;
    // The catalogue is read from the resources built into the test program, so a language missing
    // there fails here and not in the comparisons below.
    QVERIFY(catalogue.load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&catalogue);
    QLocale::setDefault(locale);
    // Created after both the catalogue and the default locale are in place, because the texts
    // below need the two together.
    const LocaleHelper helper;
    const QString weekdayMonthDate = helper.localDate(kDate, LocaleHelper::DateWeekdayMonthDate);
    const QString weekdayDateShort = helper.localDate(kDate, LocaleHelper::DateWeekdayDateShort);
    const QString monthYear = helper.localDate(kDate, LocaleHelper::DateMonthYear);
    const QString order = helper.numericDateOrder();
    const int firstDay = helper.firstDayOfWeek();
    // The results are collected first so that the catalogue is gone before a failing QTEST can
    // leave the function.
    QCoreApplication::removeTranslator(&catalogue);
    QTEST(weekdayMonthDate, "weekdayMonthDate");
    QTEST(weekdayDateShort, "weekdayDateShort");
    QTEST(monthYear, "monthYear");
    QTEST(order, "order");
    QTEST(firstDay, "firstDay");
}

void LocaleHelperTest::storedDatesInLocalTime()
{
    LocaleHelper helper;
    // Unreadable stored text shows nothing rather than a wrong date.
    QCOMPARE(helper.sqlDateToLocaleDate(QStringLiteral("not a date")).trimmed(), QString());
    // An empty text, as for a date that was never stored, gives an empty result as well.
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate(QString()), QString());
    const QString stored = QStringLiteral("2019-03-01 09:00:00 +0000");
    // The shown date depends on the machine's time zone, so only its presence is checked, not its
    // wording.
    QVERIFY(!helper.sqlDateToLocaleDate(stored).isEmpty());
    // Passing true selects a shorter form; comparing lengths avoids tying the test to either
    // wording.
    QVERIFY(helper.sqlDateToLocaleDate(stored, true).size() < helper.sqlDateToLocaleDate(stored).size());
}

KESTRUNE_TEST(LocaleHelperTest)
#include "localehelpertest.moc"
