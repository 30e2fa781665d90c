#include "app/engine/QorAktual.h"

#include "platform/korvel/xTools.h"

#include "app/engine/BuforSlownikow.h"
#include "app/engine/KodowanieTekstu.h"
#include "app/engine/ObslugaPracy.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/OczekiwanieNaOperatora.h"

#include <exception>

using namespace Qt::StringLiterals;

TQorAktual::TQorAktual(TQORBazaDanych* baza, TDmQORWDWykazy* wykazy, TObslugaPracy& obsluga,
                       const TOpcjeUruchomienia& opcje)
    : FBazaDanych(baza), FWykazy(wykazy), FObsluga(obsluga), FOpcje(opcje), FOdRekordu(opcje.BiezacyOdLinii),
      FDoRekordu(opcje.BiezacyDoLinii)
{
}

TQorAktual::~TQorAktual()
{
    // The starter frees the worker only after the run, but a thread object
    // must never die under a running thread.
    wait();
    ZamknijPliki();
}

int TQorAktual::PodajStan() const
{
    QMutexLocker blokada(&FSekcja);
    return FStan;
}

void TQorAktual::UstawStan(int stan)
{
    QMutexLocker blokada(&FSekcja);
    FStan = stan;
}

bool TQorAktual::ZadajPrzerwania()
{
    QMutexLocker blokada(&FSekcja);
    if (FStan != StanPraca)
        return false;
    FStan = StanPrzerwij;
    return true;
}

void TQorAktual::Uruchom(int tryb, const QString& tytul)
{
    FTrybPracy = tryb;
    UstawStan(StanPraca);
    if (tryb == ImportTowarow || tryb == ImportKontrahentow || tryb == ImportAsortymentow)
        FPrzerwanePrzezOperatora = false;
    start();
    FObsluga.Czekaj(*this, tytul);
}

void TQorAktual::UstawUkladImportu(int rodzajRekordu, const QString& separator, const QStringList& mapaPol,
                                   bool trybWsadowy, const QStringList& opisyStawekVat)
{
    FTrybWsadowy = trybWsadowy;
    FMapaPolPliku = mapaPol;
    FOpisyStawekVat = opisyStawekVat;
    FSeparator = separator;
    FKwalifikator = FOpcje.BiezacyKwalifikator == 0   ? QChar(u'"')
                    : FOpcje.BiezacyKwalifikator == 1 ? QChar(u'\'')
                                                      : QChar();
    FStronaPliku = FOpcje.BiezacyPlType;
    FNajwyzszyKodPola = -1;
    FLiczbaPol = rodzajRekordu == RekordTowaru ? 79 : 115;
    FTrybPracy = rodzajRekordu == RekordTowaru ? ImportTowarow : ImportKontrahentow;
    FMapaPol.assign(size_t(FLiczbaPol), 0);
    FKolumny.clear();
    for (const QString& wpis : FMapaPolPliku) {
        auto numer = [&wpis](int od) {
            bool ok = false;
            const int n = QStringView(wpis).mid(od, 3).toInt(&ok);
            return ok && n >= 0 ? n : -1;
        };
        FKolumny.push_back({numer(0), numer(3), TxTools::Trim(QStringView(wpis).mid(3, 20))});
    }
    UstalPolaDbf();
    if (FRodzajPliku == PlikWlasny) {
        const std::vector<int>& flagi =
            rodzajRekordu == RekordTowaru ? FOpcje.PolaPlikuTow : FOpcje.PolaPlikuKontr;
        for (size_t i = 0; i < FMapaPol.size() && i < flagi.size(); ++i)
            FMapaPol[i] = flagi[i];
        return;
    }
    for (const TKolumna& k : FKolumny) {
        // A code that is no number fails at the first record, with the run's
        // error path; here it only stays out of the map.
        if (k.Kod < 0 || k.Kod >= FLiczbaPol)
            continue;
        FNajwyzszyKodPola = std::max(FNajwyzszyKodPola, k.Kod);
        FMapaPol[size_t(k.Kod)] = 1;
    }
}

void TQorAktual::UruchomImport(int rodzajRekordu, int, const QString& separator, const QStringList& mapaPol,
                               bool trybWsadowy, const QStringList& opisyStawekVat)
{
    UstawUkladImportu(rodzajRekordu, separator, mapaPol, trybWsadowy, opisyStawekVat);
    UtworzZapytanie();
    Uruchom(FTrybPracy, rodzajRekordu == RekordTowaru ? u"Postęp aktualizacji towarów"_s
                                                      : u"Postęp aktualizacji kontrahentów"_s);
}

void TQorAktual::UruchomEksport(int rodzajRekordu)
{
    FStronaPliku = 0;
    UtworzZapytanie();
    if (rodzajRekordu == RekordTowaru)
        Uruchom(EksportTowarow, u"Postęp eksportu towarów"_s);
    else
        Uruchom(EksportKontrahentow, u"Postęp eksportu kontrahentów"_s);
}

void TQorAktual::UruchomImportAsortymentow()
{
    // The page the assortment export writes, whatever the goods file's: a file the program wrote reads back
    // as written.
    FStronaPliku = TKodowanieTekstu::StronaWindows;
    Uruchom(ImportAsortymentow, u"Postęp aktualizacji asortymentów"_s);
}

void TQorAktual::UruchomEksportAsortymentow()
{
    Uruchom(EksportAsortymentow, u"Postęp eksportu asortymentów"_s);
}

bool TQorAktual::CzyWTleGlownym() const
{
    return QThread::currentThread() == thread();
}

void TQorAktual::Dziennik(const QString& tekst)
{
    QMutexLocker blokada(&FSekcja);
    if (FDziennikWstrzymany)
        FDziennikWstrzymany->append(tekst);
    else
        FObsluga.Dziennik(tekst);
}

void TQorAktual::WstrzymajDziennik()
{
    QMutexLocker blokada(&FSekcja);
    if (!FDziennikWstrzymany)
        FDziennikWstrzymany.emplace();
}

void TQorAktual::WypuscDziennik(bool zapisz)
{
    QMutexLocker blokada(&FSekcja);
    if (!FDziennikWstrzymany)
        return;
    const QStringList linie = std::move(*FDziennikWstrzymany);
    FDziennikWstrzymany.reset();
    if (zapisz)
        for (const QString& linia : linie)
            FObsluga.Dziennik(linia);
}

// Runs a step in the thread that created the worker (the main thread):
// directly when already there, else through its event queue.
void TQorAktual::WGlownymWatku(std::function<void()> krok, Qt::ConnectionType rodzaj)
{
    const auto wykonaj = [&] {
        if (CzyWTleGlownym())
            krok();
        else
            QMetaObject::invokeMethod(this, std::move(krok), rodzaj);
    };
    // A step the worker waits for is a question or an edit window: the batch does not stay open meanwhile.
    if (rodzaj == Qt::BlockingQueuedConnection)
        TOczekiwanieNaOperatora::Czekaj(wykonaj);
    else
        wykonaj();
}

void TQorAktual::PokazWOknie(int nr, const QString& tekst, int wartosc, int stan)
{
    try {
        FObsluga.Komunikat(nr, tekst, wartosc, stan);
    } catch (const std::exception& e) {
        // A progress view that fails must not end the run; its error is logged.
        Dziennik(QString::fromUtf8(e.what()));
    }
}

void TQorAktual::WyslijKomunikat(int nr, const QString& tekst, int wartosc, int stan)
{
    std::optional<int> wstrzymana;
    {
        QMutexLocker blokada(&FSekcjaPozycji);
        // A position still on its way is dropped by the new generation, so the latest one goes ahead of the
        // line: a held one, and one already on its way too, which would otherwise be lost with the step it
        // belongs to (the last position of a step left short of its end). One that went ahead of an earlier
        // line is not sent again: behind this line it would show on the next step's row (a file's size in
        // bytes where the record count stands).
        if (FPozycjaWstrzymana || FPozycjaDoPorzucenia) {
            FPozycjaWstrzymana = false;
            FPozycjaDoPorzucenia = false;
            FPozycjaWDrodze = true;
            FOdWyslaniaPozycji.start();
            wstrzymana = FPozycja;
        }
        ++FPokolenie;
    }
    if (wstrzymana)
        WGlownymWatku(
            [this, pozycja = *wstrzymana] {
                {
                    QMutexLocker blokada(&FSekcjaPozycji);
                    FPozycjaWDrodze = false;
                }
                PokazWOknie(3, {}, pozycja, 2);
            },
            Qt::QueuedConnection);
    WGlownymWatku([this, nr, tekst, wartosc, stan] { PokazWOknie(nr, tekst, wartosc, stan); },
                  Qt::QueuedConnection);
}

void TQorAktual::WyslijPozycje(std::optional<int> pozycja)
{
    int pokolenie = 0;
    {
        QMutexLocker blokada(&FSekcjaPozycji);
        if (pozycja) {
            FPozycja = *pozycja;
            if (FPozycjaWDrodze ||
                (FOdWyslaniaPozycji.isValid() && FOdWyslaniaPozycji.elapsed() < OdstepPozycji)) {
                FPozycjaWstrzymana = true;
                return;
            }
        } else if (!FPozycjaWstrzymana) {
            // Nothing held back: the one on its way, if any, shows the latest.
            return;
        }
        FPozycjaWstrzymana = false;
        FPozycjaWDrodze = true;
        FPozycjaDoPorzucenia = true;
        FOdWyslaniaPozycji.start();
        pokolenie = FPokolenie;
    }
    WGlownymWatku(
        [this, pokolenie] {
            int biezaca = 0;
            {
                QMutexLocker blokada(&FSekcjaPozycji);
                FPozycjaWDrodze = false;
                if (pokolenie != FPokolenie)
                    return;
                FPozycjaDoPorzucenia = false;
                biezaca = FPozycja;
                FPozycjaWstrzymana = false;
            }
            PokazWOknie(3, {}, biezaca, 2);
        },
        Qt::QueuedConnection);
}

void TQorAktual::DodajKomunikat(int nr, const QString& tekst, int wartosc, int stan)
{
    const bool pozycja = nr == 3 && stan == 2;
    if (!FTrybWsadowy) {
        if (pozycja)
            WyslijPozycje(wartosc);
        else
            WyslijKomunikat(nr, tekst, wartosc, stan);
        SprawdzPrzerwanie();
    }
    if (pozycja || tekst == u"Numer aktualnego rekordu "_s)
        return;
    QString linia = tekst;
    if (nr == 1 && stan == 2)
        linia += u' ' + QString::number(wartosc);
    else if (nr == 3 && stan == 4)
        linia += QString::number(wartosc);
    else if (stan == 1)
        linia += u"Błąd"_s;
    else if (stan == 0)
        linia += u"Ok"_s;
    Dziennik(linia);
}

void TQorAktual::PokazPostep(int pozycja)
{
    if (!FTrybWsadowy)
        DodajKomunikat(3, {}, pozycja, 2);
}

void TQorAktual::PokazPostepRekordu(int numer, int& ostatniProcent)
{
    FBiezacyRekord = numer;
    PokazPostep(NumerWZakresie(numer));
    // Short inputs would only fill the log.
    constexpr int ProgProcentow = 5000;
    if (FLiczbaRekordow <= ProgProcentow)
        return;
    const int procent = int(qint64(NumerWZakresie(numer)) * 100 / FLiczbaRekordow);
    if (procent > ostatniProcent && procent % 10 == 0) {
        ostatniProcent = procent;
        PokazKomunikat(QStringLiteral("%1%").arg(procent), {}, -1);
    }
}

int TQorAktual::PokazKomunikat(const QString& tekst, const QString& tytul, int flagi)
{
    int odpowiedz = 0;
    if (!FTrybWsadowy && flagi != -1) {
        // The window shows the record the box is about while the box waits: a position held back for the
        // screen's rate goes first.
        WyslijPozycje(std::nullopt);
        std::exception_ptr blad;
        auto pytaj = [&] {
            try {
                odpowiedz = FObsluga.Pytanie(tekst, tytul, flagi);
            } catch (...) {
                blad = std::current_exception();
            }
        };
        WGlownymWatku(pytaj, Qt::BlockingQueuedConnection);
        if (blad)
            std::rethrow_exception(blad);
    }
    Dziennik(tekst);
    return odpowiedz;
}

void TQorAktual::SprawdzPrzerwanie()
{
    if (FPrzerwanoNaZyczenie || FWSciezceBledu || PodajStan() != StanPrzerwij)
        return;
    // Only the goods and contractor imports are an update: an assortment run of either way asks about
    // an export.
    const bool aktualizacja = FTrybPracy == ImportTowarow || FTrybPracy == ImportKontrahentow;
    const int odpowiedz = PokazKomunikat(aktualizacja ? u"Czy na pewno chcesz przerwać aktualizację?"_s
                                                      : u"Czy na pewno chcesz przerwać eksport?"_s,
                                         u"Przerwano..."_s, 292);
    if (odpowiedz != 7) {
        FPrzerwanoNaZyczenie = true;
        throw EMException(u"Przerwa na życzenie użytkownika"_s);
    }
    UstawStan(StanPraca);
}
