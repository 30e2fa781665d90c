#include "app/engine/QorAktual.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBazaZajeta.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORKolejkaPiszacych.h"

#include <climits>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace QorAktual_Praca_detail
{

const QString NumerRekordu = u"Numer aktualnego rekordu "_s;

// A step of the error path must not keep the next ones from running.
void BezBledu(const std::function<void()>& krok)
{
    try {
        krok();
    } catch (...) {
    }
}

} // namespace QorAktual_Praca_detail

using namespace QorAktual_Praca_detail;

void TQorAktual::UtworzZapytanie()
{
    if (!FBazaDanych)
        return;
    FZapytanie = std::make_unique<TKMQuery>();
    FBazaDanych->PowiazQuery(*FZapytanie);
}

void TQorAktual::run()
{
    Execute();
}

void TQorAktual::Execute()
{
    // Nobody watches an unattended run: it waits its full time.
    TQORCzekanieNaZapis* const obserwator = TQORCzekanieNaZapis::Ustaw(FTrybWsadowy ? nullptr : this);
    struct TPrzywroc {
        TQORCzekanieNaZapis* Poprzedni;
        ~TPrzywroc() { TQORCzekanieNaZapis::Ustaw(Poprzedni); }
    } przywroc{obserwator};
    FOdRekordu = FOpcje.BiezacyOdLinii;
    FDoRekordu = FOpcje.BiezacyDoLinii;
    FBladPracy.clear();
    FWSciezceBledu = false;
    FBiezacyRekord = 0;
    try {
        switch (FTrybPracy) {
        case ImportTowarow:
            WykonajImportTowarow();
            break;
        case EksportTowarow:
            WykonajEksportTowarow();
            break;
        case ImportKontrahentow:
            WykonajImportKontrahentow();
            break;
        case EksportKontrahentow:
            WykonajEksportKontrahentow();
            break;
        case ImportAsortymentow:
            WykonajImportAsortymentow();
            break;
        case EksportAsortymentow:
            WykonajEksportAsortymentow();
            break;
        default:
            throw EMException(u"Nieznany rodzaj pracy %1."_s.arg(FTrybPracy));
        }
    } catch (const EQORBazaZajeta& e) {
        ObsluzBladPracy(KomunikatZajetejBazy(e.Przerwane()), false);
    } catch (const EMException& e) {
        ObsluzBladPracy(e.MacMessage());
    } catch (const std::exception& e) {
        ObsluzBladPracy(QString::fromUtf8(e.what()));
    } catch (...) {
        ObsluzBladPracy(u"Nieznany błąd"_s);
    }
    // Whatever happened above, the progress window may now close.
    UstawStan(StanKoniec);
}

void TQorAktual::ObsluzBladPracy(const QString& blad, bool gdzie)
{
    FBladPracy = blad.isEmpty() ? u"Nieznany błąd"_s : blad;
    // No stop question on the way out: the run is ending anyway.
    FWSciezceBledu = true;
    const bool import =
        FTrybPracy == ImportTowarow || FTrybPracy == ImportKontrahentow || FTrybPracy == ImportAsortymentow;
    if (!FPrzerwanoNaZyczenie)
        BezBledu([&] { DodajKomunikat(2, {}, 100, 1); });
    BezBledu([&] {
        DodajKomunikat(1, import ? u"zamykanie pliku importu"_s : u"zamykanie pliku eksportu"_s, 100, 4);
    });
    ZamknijPliki();
    if (FTrybPracy != EksportTowarow && FTrybPracy != EksportAsortymentow)
        BezBledu([&] { DodajKomunikat(2, {}, 100, 0); });
    BezBledu([&] { ZglosPrzerwanie(!FPrzerwanoNaZyczenie && !FPrzerwanePrzezOperatora); });
    BezBledu([&] {
        if (FTrybPracy == ImportTowarow)
            PodsumowanieTowarow(true);
        else if (FTrybPracy == ImportKontrahentow)
            PodsumowanieKontrahentow();
        else if (FTrybPracy == ImportAsortymentow)
            Podsumowanie({{u"Liczba dodanych asortymentów "_s, FLiczniki.DodaneAsortymenty}});
    });
    // A goods or contractor import the operator stopped says where. A stop he asked for is no error: its box
    // bears the caption of his stop question.
    const bool zatrzymana = FPrzerwanoNaZyczenie || FPrzerwanePrzezOperatora;
    const bool zPliku = FTrybPracy == ImportTowarow || FTrybPracy == ImportKontrahentow;
    const QString miejsce = gdzie && zPliku && zatrzymana
                                ? u". Przerwano %1."_s.arg(MiejscePrzerwania(FBiezacyRekord))
                                : QString();
    BezBledu([&] { PokazKomunikat(FBladPracy + miejsce, zatrzymana ? u"Przerwano..."_s : u"BŁĄD"_s, 0); });
}

QString TQorAktual::KomunikatZajetejBazy(bool przerwane) const
{
    const QString powod =
        przerwane
            ? u"Przerwano oczekiwanie na zapis w bazie danych, w której zapisuje inny program."_s
            : u"Baza danych jest zajęta przez inny program: przez %1 s nie można było w niej zapisać."_s.arg(
                  TQORKolejkaPiszacych::CzasOczekiwaniaMs() / 1000);
    const QString plik = FTrybPracy == ImportTowarow        ? FOpcje.NazwaPlikuImportuTow
                         : FTrybPracy == ImportKontrahentow ? FOpcje.NazwaPlikuImportuKontr
                         : FTrybPracy == ImportAsortymentow ? FOpcje.NazwaPlikuImportuAsort
                                                            : QString();
    if (plik.isEmpty())
        return powod + u" Uruchom tę operację ponownie, gdy tamten program skończy zapis."_s;
    const int rekord = NumerWZakresie(FBiezacyRekord);
    const QString miejsce =
        rekord <= 0 ? u"zatrzymano przed pierwszym rekordem"_s
        : rekord > FLiczbaRekordow
            ? u"zatrzymano po ostatnim rekordzie: wszystkie rekordy zostały zapisane"_s
            : u"zatrzymano na rekordzie %1: ten rekord i dalsze nie zostały zapisane, rekordy przed nim tak"_s.arg(
                  rekord);
    return powod + u" Import pliku %1 %2. Uruchom import tego pliku ponownie, gdy tamten program skończy "
                   u"zapis: rekordy już zapisane zostaną rozpoznane i zaktualizowane, a pozostałe dodane."_s
                       .arg(plik, miejsce);
}

QString TQorAktual::PodajOczekiwanie() const
{
    QMutexLocker blokada(&FSekcja);
    return FOczekiwanie;
}

bool TQorAktual::Czekam(const QString& baza, int uplynaloMs, int limitMs)
{
    // A wait of a moment is another import ending its batch; a longer one is told.
    if (const int sekundy = uplynaloMs / 1000; sekundy > 0) {
        QMutexLocker blokada(&FSekcja);
        if (sekundy != FSekundyOczekiwania) {
            FSekundyOczekiwania = sekundy;
            FOczekiwanie =
                u"Czekam na zapis w bazie danych %1, w której zapisuje inny program: %2 s (najdłużej %3 s)."_s
                    .arg(baza)
                    .arg(sekundy)
                    .arg(limitMs / 1000);
        }
    }
    // The operator's "Przerwij" is answered now, not once the wait is over: Yes ends the wait and the run.
    try {
        SprawdzPrzerwanie();
    } catch (...) {
        return false;
    }
    return true;
}

void TQorAktual::Koniec()
{
    QMutexLocker blokada(&FSekcja);
    FOczekiwanie.clear();
    FSekundyOczekiwania = -1;
}

void TQorAktual::Podsumowanie(const std::vector<std::pair<QString, int>>& pary)
{
    for (const auto& [etykieta, licznik] : pary) {
        DodajKomunikat(1, etykieta, 100, 3);
        DodajKomunikat(3, {}, licznik, 4);
    }
}

void TQorAktual::PodsumowanieTowarow(bool poBledzie)
{
    Podsumowanie({
        {u"Liczba dodanych towarów "_s, FLiczniki.DodaneTowary},
        {u"Liczba poprawionych towarów "_s, FLiczniki.PoprawioneTowary},
        {u"Liczba pominiętych towarów "_s, FLiczniki.PominieteTowary},
    });
    // Of the goods the run stored or found, told only when there are any: the skipped-records file says why
    // for each.
    if (FLiczniki.TowaryBezStawkiZPliku > 0)
        Podsumowanie({{u"Liczba towarów bez stawki z pliku "_s, FLiczniki.TowaryBezStawkiZPliku}});
    Podsumowanie({
        {u"Liczba dodanych asortymentów"_s, FLiczniki.DodaneAsortymenty},
        {poBledzie ? u"Liczba dodanych artykułów"_s : u"Liczba dodanych artykulów"_s,
         FLiczniki.DodaneArtykuly},
        {u"Liczba dodanych jednostek"_s, FLiczniki.DodaneJednostki},
        {u"Liczba dodanych stawek"_s, FLiczniki.DodaneStawkiVat},
        {u"Liczba dodanych kategorii"_s, FLiczniki.DodaneKategorie},
        {u"Liczba dodanych parametrów"_s, FLiczniki.DodaneParametry},
        {u"Liczba dodanych formatów kodów ważonych"_s, FLiczniki.DodaneFormatyKodowWazonych},
        {u"Liczba dodanych grup akcyzowych"_s, FLiczniki.DodaneGrupyAkcyzowe},
    });
}

void TQorAktual::PodsumowanieKontrahentow()
{
    Podsumowanie({
        {u"Liczba dodanych kontrahentów "_s, FLiczniki.DodaniKontrahenci},
        {u"Liczba poprawionych kontrahentów "_s, FLiczniki.PoprawieniKontrahenci},
        {u"Liczba pominiętych kontrahentów "_s, FLiczniki.PominieciKontrahenci},
    });
}

void TQorAktual::PolaczZBaza()
{
    DodajKomunikat(1, u"łączenie z bazą Qorvana"_s, 100, 4);
    if (!FWykazy)
        throw EMException(u"Brak połączenia z bazą danych."_s);
    FWykazy->WczytajWszystkieGrupy();
}

void TQorAktual::KrokPolaczenia()
{
    PolaczZBaza();
    DodajKomunikat(2, {}, 100, 0);
}

void TQorAktual::KrokBuforaTowarow()
{
    if (FOpcje.BuforTowarowZaladowany && *FOpcje.BuforTowarowZaladowany)
        return;
    DodajKomunikat(1, u"przygotowanie bufora towarów"_s, 100, 4);
    FWykazy->WczytajBuforTowarow(false, 0);
    DodajKomunikat(2, {}, 100, 0);
    if (FOpcje.BuforTowarowZaladowany)
        *FOpcje.BuforTowarowZaladowany = true;
}

void TQorAktual::KrokBuforaNIP(int liczbaKontrahentow)
{
    if (CzyJestBuforNIP())
        return;
    DodajKomunikat(1, u"przygotowanie bufora NIP-ów"_s, liczbaKontrahentow, 2);
    ZbudujBuforNIP();
    DodajKomunikat(2, {}, 100, 0);
}

void TQorAktual::KrokWstepnegoPrzegladania(const QString& etykietaLiczby, bool zakresRekordow)
{
    const qint64 rozmiar =
        FRodzajPliku == PlikDbf ? FDbf.RecordCount() : (FPlikWej ? FPlikWej->GetSize() : 0);
    DodajKomunikat(1, u"Wstępne przeglądanie pliku"_s, int(std::min<qint64>(rozmiar, INT_MAX)), 2);
    if (!zakresRekordow)
        FOdRekordu = 1;
    const int liczba = PoliczRekordy();
    if (zakresRekordow) {
        // A range that reaches past the input ends with it.
        if (FDoRekordu == DoKoncaPliku || FDoRekordu > liczba)
            FDoRekordu = liczba;
        FLiczbaRekordow = std::max(0, FDoRekordu - FOdRekordu + 1);
    } else {
        FDoRekordu = liczba;
        FLiczbaRekordow = liczba;
    }
    DodajKomunikat(2, {}, 100, 0);
    DodajKomunikat(1, etykietaLiczby, 100, 3);
    DodajKomunikat(3, {}, FLiczbaRekordow, 4);
    DodajKomunikat(1, NumerRekordu, 100, 3);
}

void TQorAktual::ZglosPrzerwanie(bool zPowoduBledu)
{
    // Short enough for the progress window's column, where it stands over the counters.
    DodajKomunikat(1, zPowoduBledu ? u"Przerwano z powodu błędu"_s : u"Przerwano na życzenie operatora"_s, 100, 3);
}

void TQorAktual::PrzerwijNaRekordzie(int numer)
{
    FPrzerwanePrzezOperatora = true;
    FRekordPrzerwania = numer;
}

QString TQorAktual::MiejscePrzerwania(int numer) const
{
    const int rekord = NumerWZakresie(numer);
    if (rekord <= 0)
        return u"przed pierwszym rekordem: pliku nie wczytano"_s;
    // Stopped between records after the last one: nothing of the file was left unread.
    if (rekord > FLiczbaRekordow)
        return u"po ostatnim rekordzie: plik wczytano w całości"_s;
    // The record's fields as the reader left them at the stop: those of the record stopped at.
    QString rodzaj = FTrybPracy == ImportTowarow ? u"kod"_s : u"NIP"_s;
    QString klucz = TxTools::Trim(PodajPole(FTrybPracy == ImportTowarow ? 0 : 1));
    if (klucz.isEmpty() && FTrybPracy == ImportKontrahentow) {
        rodzaj = u"nazwa"_s;
        klucz = TxTools::Trim(PodajPole(0));
    }
    const QString ktory =
        klucz.isEmpty() ? QString() : u" (%1 %2)"_s.arg(rodzaj, TxTools::Cytat(klucz, {}, {}));
    return u"na rekordzie %1%2: ten rekord i dalsza część pliku nie zostały wczytane"_s.arg(rekord).arg(ktory);
}

void TQorAktual::PokazKoniecImportu()
{
    if (!FPrzerwanePrzezOperatora) {
        PokazKomunikat(u"Aktualizację zakończono"_s, u"Koniec"_s, 0);
        return;
    }
    // The operator's Abort at a question ends the records as their end would: the end must not read as done.
    // It reads as a run the operator's Abort stopped, and where.
    ZglosPrzerwanie(false);
    PokazKomunikat(u"Aktualizacja przerwana przez operatora %1."_s.arg(MiejscePrzerwania(FRekordPrzerwania)),
                   u"Koniec"_s, 0);
}

void TQorAktual::KrokZamykania(bool import, bool zakonczKrok)
{
    DodajKomunikat(1, import ? u"zamykanie pliku importu"_s : u"zamykanie pliku eksportu"_s, 100, 4);
    // The last lines of an export, and of the skipped-records file the summary counts, sit in the files'
    // buffers: a disk that takes no more must end the run with its reason, not with its closing word over a
    // file cut short.
    if (FPlikWyj)
        FPlikWyj->Flush();
    if (FPlikPominietych)
        FPlikPominietych->Flush();
    ZamknijPliki();
    if (zakonczKrok)
        DodajKomunikat(2, {}, 100, 0);
}

void TQorAktual::WykonajImportTowarow()
{
    KrokPolaczenia();
    KrokBuforaTowarow();
    if (!CzyJestBuforNIP())
        KrokBuforaNIP(ZaladujListeKontrahentow(0, true));
    KrokWstepnegoPrzegladania(u"Liczba rekordów do przetworzenia "_s, true);
    {
        // No look-up of the run reads the saved goods back from the buffer, and a copy of each would grow
        // with the file. Only a buffer the program keeps beyond the run catches up, by change time, at its
        // end, also when the run stops on an error.
        struct TWstrzymanie {
            TQORBuforTowarow* Bufor;
            bool* Zaladowany;
            void Zakoncz()
            {
                TQORBuforTowarow* bufor = std::exchange(Bufor, nullptr);
                if (bufor == nullptr)
                    return;
                try {
                    bufor->WznowUzgadnianie(Zaladowany != nullptr);
                } catch (...) {
                    // The buffer was left unloaded: the program's next run loads it again.
                    *Zaladowany = false;
                    throw;
                }
            }
            ~TWstrzymanie()
            {
                try {
                    Zakoncz();
                } catch (...) {
                    // The run's own error is the one reported.
                }
            }
        } wstrzymanie{FWykazy->PodajBuforTowarow(), FOpcje.BuforTowarowZaladowany};
        if (wstrzymanie.Bufor != nullptr)
            wstrzymanie.Bufor->WstrzymajUzgadnianie();
        ImportujTowary();
        wstrzymanie.Zakoncz();
    }
    KrokZamykania(true, true);
    PokazKoniecImportu();
    PodsumowanieTowarow(false);
}

void TQorAktual::WykonajEksportTowarow()
{
    KrokPolaczenia();
    KrokBuforaTowarow();
    const int filtr = FOpcje.RBTowaryAktywneEksp ? 0 : (FOpcje.RBTowaryUsunieteEksp ? 10 : 11);
    DodajKomunikat(1, u"eksport bazy towarów"_s, ZaladujListeTowarow(filtr), 2);
    EksportujTowary();
    KrokZamykania(false, true);
    PokazKomunikat(u"Eksport zakończono"_s, u"Koniec"_s, 0);
}

void TQorAktual::WykonajImportKontrahentow()
{
    PolaczZBaza();
    const int liczbaKontrahentow = ZaladujListeKontrahentow(2, true);
    DodajKomunikat(2, {}, 100, 0);
    KrokBuforaNIP(liczbaKontrahentow);
    KrokWstepnegoPrzegladania(u"Ilość rekordów do przetworzenia "_s, true);
    ImportujKontrahentow();
    DodajKomunikat(2, {}, 100, 0);
    KrokZamykania(true, true);
    PokazKoniecImportu();
    PodsumowanieKontrahentow();
}

void TQorAktual::WykonajEksportKontrahentow()
{
    KrokPolaczenia();
    const int filtr = FOpcje.RBKontrahenciAktywniEksp ? 0 : (FOpcje.RBKontrahenciUsunieciEksp ? 1 : 2);
    DodajKomunikat(1, u"eksport bazy kontrahentów"_s, ZaladujListeKontrahentow(filtr), 2);
    EksportujKontrahentow();
    DodajKomunikat(2, {}, 100, 0);
    KrokZamykania(false, true);
    PokazKomunikat(u"Eksport zakończono"_s, u"Koniec"_s, 0);
}

void TQorAktual::WykonajImportAsortymentow()
{
    KrokPolaczenia();
    ZaladujListeAsortymentow(false);
    // The record range belongs to the goods and contractor files: an
    // assortment file is read from its first line.
    KrokWstepnegoPrzegladania(u"Liczba rekordów do przetworzenia "_s, false);
    ImportujAsortymenty();
    KrokZamykania(true, true);
    PokazKomunikat(u"Aktualizację zakończono"_s, u"Koniec"_s, 0);
    Podsumowanie({{u"Liczba dodanych asortymentów "_s, FLiczniki.DodaneAsortymenty},
                  {u"Liczba poprawionych asortymentów "_s, FLiczniki.PoprawioneAsortymenty}});
}

void TQorAktual::WykonajEksportAsortymentow()
{
    KrokPolaczenia();
    DodajKomunikat(1, u"eksport asortymentów"_s, ZaladujListeAsortymentow(true), 2);
    EksportujAsortymenty();
    KrokZamykania(false, true);
    PokazKomunikat(u"Eksport zakończono"_s, u"Koniec"_s, 0);
}
