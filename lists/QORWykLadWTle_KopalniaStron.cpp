/*
 * Turns a load request into sorted index pages on a worker thread. The window thread builds the
 * statements in ZlecIndeks and leaves them in FPoczekalnia; the worker takes them, first searches
 * for the row to be marked as the target, then reads the index and puts its pages into
 * FPoczekalnia for the window. The request number is checked before each statement and after each
 * page, so work for a replaced request ends early. FBlokada guards the row filter, which the
 * window prepares and the worker applies to the rows it reads.
 */
#include "lists/QORWykLadWTle_KopalniaStron.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"

#include <QThread>

namespace
{
// The cursor's column of the name (letter case ignored), -1 when it has none.
int Kolumna(const TMSqlKursor& kursor, const QString& nazwa)
{
    if (nazwa.trimmed().isEmpty())
        return -1;
    for (int i = 0; i < kursor.GetLiczbaKolumn(); ++i)
        if (kursor.GetNazwaKolumny(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A column that was not found, a short row and a null all read as -1, so a list without a second
// key gets -1 for it in each row.
int Wartosc(const QVariantList& wiersz, int kolumna)
{
    if (kolumna < 0 || kolumna >= wiersz.size() || wiersz[kolumna].isNull())
        return -1;
    return wiersz[kolumna].toInt();
}

// A statement that failed because it was interrupted for a newer request or for the stop is no error.
bool CzyPorzucone(TMThread& watek, const TQORWykLadWTle_Poczekalnia& poczekalnia, int numer)
{
    return watek.GetShouldEnd() || !poczekalnia.CzyAktualne(numer);
}
} // namespace

TQORWykLadWTle_KopalniaStron::TQORWykLadWTle_KopalniaStron(TQORWykLadWTle_Abstrakcyjny& lista)
    : TQORWykLadWTle_Kopalnia(lista)
{
}

TQORWykLadWTle_KopalniaStron::~TQORWykLadWTle_KopalniaStron()
{
    Zatrzymaj();
}

void TQORWykLadWTle_KopalniaStron::ZlecIndeks(TQORWykLadWTle_Ustawienia& ustawienia, int numer,
                                              TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania)
{
    TQORWykLadWTle_Poczekalnia::TZlecenie zlecenie;
    zlecenie.Numer = numer;
    FLista.PodajSQLIndeksu(ustawienia, nullptr, zlecenie.SQLIndeksu);
    if (doWyszukania.CzyNiepusta())
        FLista.PodajSQLIndeksu(ustawienia, &doWyszukania, zlecenie.SQLWyszukania);
    zlecenie.PoleDrugiegoKlucza = FLista.PodajPoleDrugiegoKlucza();
    zlecenie.PoleIdentyfikatora = FLista.PodajPoleIdentyfikatora();
    PodBlokada([this] { FLista.PrzygotujFiltrWierszy(); });
    zlecenie.RozmiarStrony = FLista.PodajRozmiarStrony();
    // The new request must be in place before the interrupt: CzyPorzucone then recognises the
    // failed statement as replaced, while otherwise its error would end the thread.
    FPoczekalnia.UstawZlecenie(zlecenie);
    PrzerwijPolecenie(numer);
    Obudz();
}

void TQORWykLadWTle_KopalniaStron::Uruchom()
{
    UruchomWatek();
}

void TQORWykLadWTle_KopalniaStron::Zatrzymaj()
{
    ZatrzymajWatek();
}

void TQORWykLadWTle_KopalniaStron::WykonajWatek(TMThread& watek)
{
    while (!watek.GetShouldEnd()) {
        TQORWykLadWTle_Poczekalnia::TZlecenie zlecenie;
        if (!FPoczekalnia.PobierzZlecenie(zlecenie)) {
            Czekaj(50);
            continue;
        }
        try {
            int drugiKlucz = -1;
            int id = -1;
            // Both values stay -1 when the search finds nothing, and CzytajIndeks then marks no
            // target row.
            Szukaj(watek, zlecenie, drugiKlucz, id);
            CzytajIndeks(watek, zlecenie, drugiKlucz, id);
        } catch (...) {
            if (!CzyPorzucone(watek, FPoczekalnia, zlecenie.Numer))
                throw;
            continue;
        }
        if (FPoczekalnia.ZakonczZlecenie(zlecenie.Numer))
            Czekaj(50);
    }
}

int TQORWykLadWTle_KopalniaStron::Szukaj(TMThread& watek,
                                         const TQORWykLadWTle_Poczekalnia::TZlecenie& zlecenie,
                                         int& drugiKlucz, int& id)
{
    int najlepsza = -1;
    TQORWykLadWTle_IdentyfikatoryDoWyszukania& doWyszukania = FLista.PodajDoWyszukania();
    if (watek.GetShouldEnd() || !FPoczekalnia.CzyAktualne(zlecenie.Numer) ||
        zlecenie.SQLWyszukania.trimmed().isEmpty() || !doWyszukania.CzyNiepusta())
        return najlepsza;
    // Declared before the cursor and so destroyed after it: the statement counts as running until
    // its cursor is gone.
    TPolecenie polecenie(*this, zlecenie.Numer);
    auto kursor = FLink->Otworz(zlecenie.SQLWyszukania);
    const int kolKlucza = Kolumna(*kursor, zlecenie.PoleDrugiegoKlucza);
    const int kolId = Kolumna(*kursor, zlecenie.PoleIdentyfikatora);
    QVariantList wiersz;
    // CzyPominacWiersz reads the row filter, so the lock is held through the whole search.
    std::lock_guard blokada(FBlokada);
    while (kursor->Nastepny(wiersz)) {
        const int k = Wartosc(wiersz, kolKlucza);
        const int i = Wartosc(wiersz, kolId);
        if (FLista.CzyPominacWiersz(k, i))
            continue;
        int przesuniecie = 0;
        // The best position so far goes in, and a result of 0 or more replaces it together with
        // the key and id.
        const int pozycja = doWyszukania.Znajdz(k, i, przesuniecie, najlepsza);
        if (pozycja >= 0) {
            najlepsza = pozycja;
            drugiKlucz = k;
            id = i;
        }
    }
    return najlepsza;
}

void TQORWykLadWTle_KopalniaStron::CzytajIndeks(TMThread& watek,
                                                const TQORWykLadWTle_Poczekalnia::TZlecenie& zlecenie,
                                                int drugiKlucz, int id)
{
    // An empty index text is a list that can hold nothing: no statement runs and the load ends empty.
    if (watek.GetShouldEnd() || !FPoczekalnia.CzyAktualne(zlecenie.Numer) ||
        zlecenie.SQLIndeksu.trimmed().isEmpty())
        return;
    TPolecenie polecenie(*this, zlecenie.Numer);
    auto kursor = FLink->Otworz(zlecenie.SQLIndeksu);
    const int kolKlucza = Kolumna(*kursor, zlecenie.PoleDrugiegoKlucza);
    const int kolId = Kolumna(*kursor, zlecenie.PoleIdentyfikatora);
    std::unique_ptr<TQORWykLadWTle_StronaIndeksu> strona;
    QVariantList wiersz;
    std::unique_lock blokada(FBlokada);
    int przeczytane = 0;
    // Reading runs one row ahead, so that the loop knows at the last row that it must hand over a
    // page that is not full. The current row's values are taken out before the next read
    // overwrites them.
    bool jest = kursor->Nastepny(wiersz);
    while (jest) {
        const int k = Wartosc(wiersz, kolKlucza);
        const int i = Wartosc(wiersz, kolId);
        jest = kursor->Nastepny(wiersz);
        // The lock goes now and then, so that the window can prepare a newer request meanwhile.
        if (++przeczytane % 500 == 0) {
            // With 1200 rows this happens after rows 500 and 1000. The window adds itself to
            // FOczekujacy before it locks and leaves the count once it has the lock, so at zero
            // nobody is still queuing, and the lock() below waits for any work in progress.
            blokada.unlock();
            while (FOczekujacy > 0)
                QThread::usleep(100);
            blokada.lock();
        }
        if (!FLista.CzyPominacWiersz(k, i)) {
            if (!strona)
                strona = std::make_unique<TQORWykLadWTle_StronaIndeksu>(&FLista, zlecenie.Numer,
                                                                        zlecenie.RozmiarStrony);
            const int pozycja = strona->Dodaj(k, i);
            if (id >= 0 && k == drugiKlucz && i == id) {
                strona->UstawPozycjeCelu(pozycja);
                // Cleared after the first match, so a repeated row is not marked again.
                drugiKlucz = id = -1;
            }
        }
        // Tested outside the filter condition, because the last row may be skipped while earlier
        // ones still wait in an unfinished page.
        if (strona && strona->PodajLiczbeWierszy() > 0 && (strona->CzyPelna() || !jest)) {
            strona->Sortuj();
            FPoczekalnia.OddajStrone(strona);
            strona.reset();
            if (watek.GetShouldEnd() || !FPoczekalnia.CzyAktualne(zlecenie.Numer))
                return;
        }
    }
}
