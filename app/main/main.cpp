#include "app/KodyWyjscia.h"
#include "app/NowaBaza.h"
#include "app/ui/FmAWDBase.h"
#include "app/ui/FmAWDDlgBase.h"
#include "app/ui/RejestracjaProgramu.h"
#include "app/ui/frm_main.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationDisplayName(
        QStringLiteral("Aktualizacja bazy towarów/kontrahentów Qorvana 7"));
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
        // A command line refused as it was read has been logged already; no window is shown for it.
        if (okno.PodajKodWyjscia() != 0)
            return okno.PodajKodWyjscia();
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
