#include "app/KodyWyjscia.h"
#include "app/NowaBaza.h"
#include "app/ParametryWywolania.h"
#include "app/ui/FmAWDBase.h"
#include "app/ui/FmAWDDlgBase.h"
#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"
#include "framework/ui/CzcionkiOkien.h"
#include "framework/ui/KonwencjePolskie.h"
#include "platform/korvel/ui/MApplication.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace
{
// A scheduler starts the tool with no display: a start that shows no window (a batch line, a new database)
// must not need one, so it gets the offscreen platform unless the caller chose a platform. Decided before
// the application exists, which is when Qt picks its platform.
void BezEkranuGdyBezOkna(int argc, char** argv)
{
    QStringList argumenty;
    bool bezOkna = false;
    for (int i = 1; i < argc; ++i) {
        argumenty.append(QString::fromLocal8Bit(argv[i]));
        bezOkna = bezOkna || std::strcmp(argv[i], "--nowa-baza") == 0;
    }
    bezOkna = bezOkna || TParametryWywolania::Wczytaj(argumenty).TrybWsadowy != 0;
    if (bezOkna && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
} // namespace

int main(int argc, char** argv)
{
    BezEkranuGdyBezOkna(argc, argv);
    TMApplication app(argc, argv);
    // A desktop's own dialogs (the file chooser, the print dialog) run inside this process and read the files
    // they list to tell their types; one that opened the database's files would drop SQLite's locks on them.
    // Qt's dialogs are made without ever creating the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationDisplayName(
        QStringLiteral("Aktualizacja bazy towarów/kontrahentów Qorvana 7"));
    TKonwencjePolskie::Ustaw(app);
    TCzcionkiOkien::Ustaw();
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();

    if (NowaBaza::CzyWywolanie(argumenty)) {
        QTextStream wejscie(stdin);
        QTextStream wyjscie(stdout);
        return NowaBaza::Wykonaj(argumenty, wejscie, wyjscie);
    }

    ZarejestrujUslugiProgramu();
    try {
        Tfrm_main okno(argumenty);
        okno.UstawKoniecAplikacji(true);
        // The tool's two bases exist from the start like its other forms; they are never shown.
        TFmAWDBase bazaOkien;
        TFmAWDDlgBase bazaDialogow;
        okno.show();
        const int wynik = app.exec();
        return okno.PodajKodWyjscia() != 0 ? okno.PodajKodWyjscia() : wynik;
    } catch (const std::exception& blad) {
        // Nothing could be set up, not even the run log: standard error is all that is left.
        std::fprintf(stderr, "%s\n", blad.what());
        return KodBladPrzebiegu;
    }
}
