#include "app/KodyWyjscia.h"
#include "app/NowaBaza.h"
#include "app/ui/FmAWDBase.h"
#include "app/ui/FmAWDDlgBase.h"
#include "app/ui/frm_main.h"
#include "config/ui/OknaKonfiguracji.h"
#include "contractors/SlownikiKonfiguracjiKontrahentow.h"
#include "documents/BuforyStanowMag.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/ui/FQorImpXls.h"
#include "exchange/ui/FmQORCzyPrzywrocic.h"
#include "exchange/ui/FmQORImportParagonu.h"
#include "exchange/ui/FmQORWybPrtMag.h"
#include "exchange/ui/OknaImportuEDI.h"
#include "exchange/ui/FmQORStaraPrtMag.h"
#include "framework/ui/FmQORFiltryKontekstowe.h"
#include "framework/ui/FmQORIloscCena.h"
#include "framework/ui/KonwencjePolskie.h"
#include "goods/SlownikiKonfiguracji.h"
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORKlonowanieTowarow.h"
#include "goods/ui/MenuAkcjiGrupowych.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/ui/FmQORLogowanie.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationDisplayName(
        QStringLiteral("Aktualizacja bazy towarów/kontrahentów Qorvana 7"));
    TKonwencjePolskie::Ustaw(app);
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();

    if (NowaBaza::CzyWywolanie(argumenty)) {
        QTextStream wejscie(stdin);
        QTextStream wyjscie(stdout);
        return NowaBaza::Wykonaj(argumenty, wejscie, wyjscie);
    }

    TFmQORLogowanie::Zarejestruj();
    TFmQORFiltryKontekstowe::Zarejestruj();
    TFmQORIloscCena::Zarejestruj();
    ZarejestrujSlownikiKonfiguracji();
    ZarejestrujOknaKonfiguracji();
    ZarejestrujSlownikiKonfiguracjiKontrahentow();
    TFQorImpXls::Zarejestruj();
    TDmQORInwentaryzator::Zarejestruj();
    ZarejestrujPytaniaImportu();
    ZarejestrujOknaImportuEDI();
    TFmQORImportParagonu::Zarejestruj();
    TFmQORWybPrtMag::Zarejestruj();
    TFmQORStaraPrtMag::Zarejestruj();
    ZarejestrujBuforyStanowMag();
    ZarejestrujMenuAkcjiGrupowych();
    TFmQORFormularzTowaru::Zarejestruj();
    TFmQORKlonowanieTowarow::Zarejestruj();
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
