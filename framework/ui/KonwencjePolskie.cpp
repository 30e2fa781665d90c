#include "framework/ui/KonwencjePolskie.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

const QString TKonwencjePolskie::FormatDaty = QStringLiteral("yyyy-MM-dd");
const QDate TKonwencjePolskie::DzienZero(1899, 12, 30);

bool TKonwencjePolskie::Ustaw(QCoreApplication& aplikacja)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    // The application took the machine's locale for the C library; under pl_PL its numbers have a decimal
    // comma, and the libraries that format or read numbers through it (the workbook writer above all) would
    // write files that other programs refuse. What a window shows comes from QLocale alone.
    std::setlocale(LC_NUMERIC, "C");
    aplikacja.installEventFilter(new TKonwencjePolskie(&aplikacja));
    auto* tlumaczenia = new QTranslator(&aplikacja);
    // "qt_pl" gathers the Polish catalogues of every Qt module.
    if (!tlumaczenia->load(polski, QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumaczenia;
        return false;
    }
    QCoreApplication::installTranslator(tlumaczenia);
    return true;
}

bool TKonwencjePolskie::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() != QEvent::Polish)
        return false;
    auto* data = qobject_cast<QDateEdit*>(obiekt);
    if (data == nullptr)
        return false;
    if (data->displayFormat() == data->locale().dateFormat(QLocale::ShortFormat))
        data->setDisplayFormat(FormatDaty);
    // The records' day zero stands for no date: an edit holding it shows nothing, not a day of 1899.
    // Qt's own least date of an edit, which no window of the program sets.
    static const QDate NajmniejszaQt(1752, 9, 14);
    if (data->minimumDate() == NajmniejszaQt && data->specialValueText().isEmpty()) {
        data->setMinimumDate(DzienZero);
        data->setSpecialValueText(QStringLiteral(" "));
    }
    return false;
}
