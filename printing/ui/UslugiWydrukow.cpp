#include "printing/ui/UslugiWydrukow.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/WydrukZPodgladem.h"
#include "exchange/ui/OknoZapisuEdiQt.h"
#include "exchange/ui/OtwarcieEksportu.h"
#include "framework/ui/FmQORPageRange.h"
#include "framework/ui/WydrukWykazu.h"
#include "platform/qordb/ui/FmQORPrintPreview.h"
#include "printing/DmQORDrukarka.h"
#include "printing/DokumentWydrukuPasm.h"
#include "printing/DrukujLubEksportujTabele.h"
#include "printing/ui/FmQORUstawieniaWydrukow.h"
#include "printing/ui/RejestracjaEtykiet.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/OknoPliku.h"

namespace UslugiWydrukow_detail
{
TZaczepyTabeli ZaczepyWykazu(const WydrukWykazu::TWywolania& w)
{
    TZaczepyTabeli z;
    z.DefiniujKolumny = w.PrzygotujKolumnyWydruku;
    z.UstawWiersz = w.PrzejdzDoWierszaWydruku;
    if (w.PodajWartoscKomorki)
        z.PodajWartosc = [f = w.PodajWartoscKomorki](TQORDaneKolumnyTabeli& d, QString& t, int& c, double& l,
                                                     TDateTime& dt) { f(d, t, dt, l, c); };
    z.PrzygotujDaneKolumny = w.PowiazKolumneZPolem;
    z.DodajKolumnyDodatkowe = w.UzupelnijKolumnyWydruku;
    if (w.PodajDaneKomorkiWydruku)
        z.PodajWartoscDodatkowa = [f = w.PodajDaneKomorkiWydruku](TQORDaneKolumnyTabeli& d, int, int,
                                                                  QString& t, int& c, double& l,
                                                                  TDateTime& dt) { f(d, t, dt, l, c); };
    return z;
}
} // namespace UslugiWydrukow_detail

void ZarejestrujUslugiWydrukow()
{
    using namespace UslugiWydrukow_detail;
    ZarejestrujEtykiety();
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORDrukarka>(
        pwDrukarka,
        [](TDmQORWDWykazy& w) { return TDmQORWDBase::Utworz<TDmQORDrukarka>(nullptr, &w).release(); },
        [](TDmQORDrukarka& d, TDmQORWDWykazy&) { d.WczytajUstawienia(); },
        [](TDmQORDrukarka& d, TDmQORWDWykazy&) { d.WczytajUstawienia(); });

    WydrukWykazu::Zarejestruj(
        [](TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
           const WydrukWykazu::TWywolania& wywolania, int ileWierszy, int cel, const QString& klucz) {
            return DrukujLubEksportujTabele(wykazy, tytul, podtytul, klucz, cel, ileWierszy,
                                            ZaczepyWykazu(wywolania));
        },
        [](TDmQORWDWykazy* wykazy, bool eksportEmail) {
            if (wykazy)
                wykazy->PodajDrukarke()->EksportNaEmail = eksportEmail;
        });

    UstawWydrukZPodgladem(&DrukujZlecenieZPodgladem);

    TDmQORDrukarka::TOkna okna;
    okna.Podglad = &TFmQORPrintPreview::Execute;
    okna.WybierzZakresStron = &PokazZakresStron;
    okna.EdytujUstawieniaWydrukow = &EdytujUstawieniaWydrukow;
    TDmQORDrukarka::UstawOkna(std::move(okna));

    UsunStarePlikiWykazu();
    UstawWyborProgramuBiurowego([] {
        return TOknoPliku::PlikDoOdczytu(
            nullptr,
            TMLgTools::GetString(QStringLiteral("QorWyDok_DQorDrWy"), QStringLiteral("GdzieOODTitle"),
                                 QStringLiteral("Wskaż arkusz kalkulacyjny OpenOffice")),
            QString(), QString());
    });
    UstawOtwarciePlikuTabeli([](const QString& plik) { OtwarcieEksportu::Otworz(plik); });

    UstawWyborPlikuTekstowego([](const QString& tytul) {
        const auto okno = TOknoPliku::Utworz(nullptr, tytul);
        QFileDialog& dialog = *okno;
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        // Qt's dialog compares the patterns without regard to letter case; "*.*" would miss the names
        // without a dot that "all files" promises here.
        dialog.setNameFilters(
            FiltrEdiQt(TMLgTools::GetString(
                           QStringLiteral("QorWyDok_DQorDrWy"), QStringLiteral("SaveDlgFilter"),
                           QStringLiteral("Pliki tekstowe (*.TXT)|*.txt|Wszystkie pliki (*.*)|*.*")))
                .replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"))
                .split(QStringLiteral(";;")));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    });
}
