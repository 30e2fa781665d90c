#include "framework/ui/KonwencjePolskie.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

const QString TKonwencjePolskie::FormatDaty = QStringLiteral("yyyy-MM-dd");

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
    if (zdarzenie->type() == QEvent::Polish)
        if (auto* data = qobject_cast<QDateEdit*>(obiekt);
            data != nullptr && data->displayFormat() == data->locale().dateFormat(QLocale::ShortFormat))
            data->setDisplayFormat(FormatDaty);
    return false;
}
