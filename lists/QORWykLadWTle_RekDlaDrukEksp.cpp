/*
 * Fetches one list row at a time and keeps its keys and details for the column getters.
 * UstawWiersz must succeed first: FWiersz at -1 means that the record stands nowhere, and the
 * getters then return empty or zero values. The copy counts as current only while FNumerZlecenia
 * equals the list's request number. The list must outlive the record, whose destructor gives FDane
 * back to it.
 */
#include "lists/QORWykLadWTle_RekDlaDrukEksp.h"

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_ListaStron.h"
#include "platform/korvel/MException.h"

#include <QElapsedTimer>
#include <QThread>

TQORWykLadWTle_RekDlaDrukEksp::TQORWykLadWTle_RekDlaDrukEksp(TQORWykLadWTle_Abstrakcyjny& lista,
                                                             std::function<void()> czekanie)
    : FLista(lista), FCzekanie(std::move(czekanie)), FDane(lista.UtworzDaneWiersza())
{
}

TQORWykLadWTle_RekDlaDrukEksp::~TQORWykLadWTle_RekDlaDrukEksp()
{
    FLista.UsunDaneWiersza(FDane);
}

// Each binding is allocated separately, so the returned pointer survives growth of the vector and
// lasts as long as the record.
TQORWykLadWTle_RekDlaDrukEksp::TKolumna* TQORWykLadWTle_RekDlaDrukEksp::DodajKolumne(int id)
{
    FKolumny.push_back(std::make_unique<TKolumna>(TKolumna{id, this}));
    return FKolumny.back().get();
}

bool TQORWykLadWTle_RekDlaDrukEksp::UstawWiersz(int wiersz)
{
    // One clock covers both the wait and the page walk: 29 seconds spent loading leave about one
    // for reading.
    QElapsedTimer zegar;
    zegar.start();
    if (FCzekanie)
        while (FLista.CzyWczytuje() && zegar.elapsed() < CzasOczekiwaniaMs) {
            FCzekanie();
            QThread::msleep(20);
        }
    if (wiersz < 0 || wiersz >= FLista.PodajLiczbeWierszy() || FLista.CzyWczytuje()) {
        FWiersz = -1;
        return false;
    }
    // Reading many columns of one row costs a single fetch.
    if (FWiersz == wiersz && FNumerZlecenia == FLista.PodajNumerZlecenia())
        return true;
    // Cleared before the walk, so that a row delivered without details leaves the record nowhere
    // instead of on the previous row.
    FWiersz = -1;
    const int numer = FLista.PodajNumerZlecenia();
    FLista.PodajListeStron().PrzegladajWiersze(
        numer, -1,
        [&](bool&, int, int w, int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) {
            if (!dane)
                return;
            FLista.KopiujDaneWiersza(FDane, dane);
            FNumerZlecenia = numer;
            FWiersz = w;
            FDrugiKlucz = drugiKlucz;
            FId = id;
        },
        wiersz, 1, false, nullptr,
        [&](bool& przerwij, int) { przerwij = zegar.elapsed() > CzasOczekiwaniaMs; });
    // The request number is read again, because a reload during the walk would make the copy
    // belong to an older request.
    return FWiersz == wiersz && FNumerZlecenia == FLista.PodajNumerZlecenia();
}

void TQORWykLadWTle_RekDlaDrukEksp::WymagajWiersza(int wiersz)
{
    if (!UstawWiersz(wiersz))
        throw EMException(
            QStringLiteral("Nie można odczytać wiersza %1 wykazu: wydruk przerwano.").arg(wiersz + 1));
}

QString TQORWykLadWTle_RekDlaDrukEksp::PodajTekst(int kolumna) const
{
    return FWiersz < 0 ? QString() : FLista.PodajTekstKomorki(kolumna, FWiersz, FDrugiKlucz, FId, FDane);
}

int TQORWykLadWTle_RekDlaDrukEksp::PodajLiczbe(int kolumna) const
{
    return FWiersz < 0 ? 0 : FLista.PodajLiczbeKomorki(kolumna, FWiersz, FDrugiKlucz, FId, FDane);
}

double TQORWykLadWTle_RekDlaDrukEksp::PodajWartosc(int kolumna) const
{
    return FWiersz < 0 ? 0 : FLista.PodajWartoscKomorki(kolumna, FWiersz, FDrugiKlucz, FId, FDane);
}

QDateTime TQORWykLadWTle_RekDlaDrukEksp::PodajDate(int kolumna) const
{
    return FWiersz < 0 ? QDateTime() : FLista.PodajDateKomorki(kolumna, FWiersz, FDrugiKlucz, FId, FDane);
}
