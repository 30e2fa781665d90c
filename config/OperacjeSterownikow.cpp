/*
 * Wraps the optional entry points of a device driver. The usual path clears the module's messages,
 * calls the entry point if the driver has it, then reports the messages left behind and acts on
 * the result. Collector and EDI operations raise those messages, while printer and scale
 * operations show them and carry on, so that a failure can end the action silently afterwards.
 * Session handles live in the module object, 0 meaning none. Open printers are also listed by id
 * in the driver, and opening and closing keep the two in step.
 */
#include "config/OperacjeSterownikow.h"

#include "config/QORSterownik.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Driver calls whose messages are only shown go on after them; their failure then ends the caller's
// action without a second message.
[[noreturn]] void Przerwij()
{
    throw EQORPrzerwanie();
}

void Zglos(TQORSterownik* s, const void* modul, std::pair<int, int> kody)
{
    ZglosKomunikatySterownika(s, modul, kody.first, kody.second);
}

void Pokaz(TQORSterownik* s, const void* modul, std::pair<int, int> kody)
{
    PokazKomunikatySterownika(s, modul, kody.first, kody.second);
}

// The first code of a pair is for errors, the second for information; preparing an EDI export and
// the export itself share one pair.
constexpr std::pair<int, int> Inwentaryzator{2302, 2352}, ZerowanieInwentaryzatora{2303, 2353},
    EksportEdi{2306, 2356}, ListaImportuEdi{2307, 2357}, ImportEdi{2308, 2358}, Drukarka{2321, 2371},
    Waga{2322, 2372};
} // namespace

void WyczyscKomunikatySterownika(TQORSterownik* sterownik, const void* modul)
{
    // Lines left from an earlier call would otherwise be reported as the outcome of the next one.
    if (QStringList* k = sterownik->PodajKomunikaty(modul))
        k->clear();
}

void ZglosKomunikatySterownika(TQORSterownik* sterownik, const void* modul, int kodBledu, int kodInformacji)
{
    const QStringList* komunikaty = sterownik->PodajKomunikaty(modul);
    if (komunikaty == nullptr)
        return;
    std::unique_ptr<EQORWDError> blad;
    for (const QString& wiersz : *komunikaty) {
        const QString linia = wiersz.trimmed();
        if (linia.isEmpty())
            continue;
        // The first character is only the marker: "W Brak papieru" yields "Brak papieru" under the
        // information code, and a lone "w" is skipped.
        const QString tresc = linia.mid(1).trimmed();
        if (tresc.isEmpty())
            continue;
        const bool informacja = linia.at(0) == u'w' || linia.at(0) == u'W';
        // The new error is built from the previous one before the assignment destroys that one.
        blad = std::make_unique<EQORWDError>(informacja ? kodInformacji : kodBledu, blad.get(), tresc);
    }
    // Information alone raises too. A copy is thrown because `blad` is destroyed as the function
    // is left.
    if (blad)
        throw EQORWDError(*blad);
}

void PokazKomunikatySterownika(TQORSterownik* sterownik, const void* modul, int kodBledu, int kodInformacji)
{
    // Catching here lets the caller go on to its own check of the driver's result.
    try {
        ZglosKomunikatySterownika(sterownik, modul, kodBledu, kodInformacji);
    } catch (const EMException& e) {
        EMException::ShowExceptionNow(e);
    }
}

int PodajLiczbeOkienSerwera(TQORSterownik* sterownik)
{
    return int(sterownik->ListaOkien.size());
}

QString PodajNazweOknaSerwera(TQORSterownik* sterownik, int indeks)
{
    return sterownik->ListaOkien.value(indeks);
}

bool PokazOknoSerwera(TQORSterownik* sterownik, const void* okno, int indeks, int flaga, QString& tekst,
                      int& liczba)
{
    tekst.clear();
    liczba = 0;
    if (indeks < 0 || indeks >= sterownik->ListaOkien.size() || !sterownik->QORDLLSerKasPokazOkno)
        return false;
    // The driver writes into locals, so a refusal leaves the outputs at the empty values set
    // above.
    QString t;
    int n = 0;
    if (sterownik->QORDLLSerKasPokazOkno(sterownik->Kontekst, okno, indeks, flaga, n, t) == 0)
        return false;
    PrzytnijTekstSterownika(t);
    tekst = t;
    liczba = n;
    return true;
}

bool PodajSposobSzukaniaParagonu(TQORSterownik* sterownik, const void* konwerter, int& a, int& b, int& c)
{
    a = b = c = -1;
    if (!CzyKasaOpcja104(sterownik))
        return false;
    int x = -1, y = -1, z = -1;
    if (sterownik->QORDLLSerKasJakSzukacParagonu(sterownik->Kontekst, konwerter, x, y, z) == 0)
        return false;
    // One value that is not negative is enough: 2, -1, -1 is passed on as it is, while three
    // negative values count as no answer.
    if (x < 0 && y < 0 && z < 0)
        return false;
    a = x;
    b = y;
    c = z;
    return true;
}

QString PodajNazweZasobuDzielonego(TQORSterownik* sterownik, const void* urzadzenie)
{
    QString tekst;
    if (sterownik->QORDLLSerKasNazwaZasobuDzielonego) {
        sterownik->QORDLLSerKasNazwaZasobuDzielonego(sterownik->Kontekst, urzadzenie, tekst);
        PrzytnijTekstSterownika(tekst);
    }
    return tekst;
}

int WykonajOperacjeSerwera(TQORSterownik* sterownik, const void* urzadzenie, qint32* rekord, int a, int b)
{
    // A driver without this operation also gives 0, which the caller cannot tell from a 0 returned
    // by the driver.
    if (!sterownik->QORDLLSerKasOperacja)
        return 0;
    return sterownik->QORDLLSerKasOperacja(sterownik->Kontekst, urzadzenie, rekord, rekord + 1, a, b);
}

void ImportujZInwentaryzatora(TQORSterownik* sterownik, const void* modul, const QString& tekst, bool& wykonano)
{
    wykonano = false;
    WyczyscKomunikatySterownika(sterownik, modul);
    if (sterownik->QORDLLInwImport)
        wykonano = sterownik->QORDLLInwImport(sterownik->Kontekst, modul, tekst) != 0;
    // This may throw, but `wykonano` is already set, so a caller that catches the error still
    // knows whether the import took place.
    Zglos(sterownik, modul, Inwentaryzator);
}

void ZerujInwentaryzator(TQORSterownik* sterownik, const void* modul, bool& wykonano)
{
    wykonano = false;
    WyczyscKomunikatySterownika(sterownik, modul);
    // A missing entry point is no error here; it leaves `wykonano` false and raises nothing.
    if (sterownik->QORDLLInwZeruj)
        wykonano = sterownik->QORDLLInwZeruj(sterownik->Kontekst, modul) != 0;
    Zglos(sterownik, modul, ZerowanieInwentaryzatora);
}

void PrzygotujEksportEDI(TQORSterownik* sterownik, const void* modul, QString& nazwaPliku, QString& filtr,
                         QString& tekst3, bool& flaga, bool& odpowiedz, int idKontrahenta)
{
    // This is a proposal the driver may overwrite: id 57 offers "57", a negative id offers no
    // name. Without the entry point it stays as the result.
    nazwaPliku = idKontrahenta >= 0 ? QString::number(idKontrahenta) : QString();
    filtr.clear();
    tekst3.clear();
    flaga = odpowiedz = false;
    WyczyscKomunikatySterownika(sterownik, modul);
    if (sterownik->QORDLLEdiPrzedEksportem) {
        qint32 f = 0;
        odpowiedz = sterownik->QORDLLEdiPrzedEksportem(sterownik->Kontekst, modul, nazwaPliku, filtr, tekst3, f) != 0;
        for (QString* t : {&nazwaPliku, &filtr, &tekst3})
            PrzytnijTekstSterownika(*t);
        flaga = f != 0;
    }
    // Comes last, so that the outputs are complete even when messages are raised.
    Zglos(sterownik, modul, EksportEdi);
}

bool PodajZmienionaNazwePlikuEDI(TQORSterownik* sterownik, const void* modul, QString& nazwa)
{
    nazwa.clear();
    if (!sterownik->QORDLLEdiBylaZmianaNazwyPlikuWEksporcie)
        return false;
    // After a false result `nazwa` may still hold text written by the driver; only true makes it
    // usable.
    if (sterownik->QORDLLEdiBylaZmianaNazwyPlikuWEksporcie(sterownik->Kontekst, modul, nazwa) == 0)
        return false;
    return !nazwa.isEmpty();
}

void EksportujDokumentEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst1,
                          const QString& tekst2, bool& wykonano)
{
    wykonano = false;
    WyczyscKomunikatySterownika(sterownik, modul);
    if (sterownik->QORDLLEdiEksportujDokument)
        wykonano = sterownik->QORDLLEdiEksportujDokument(sterownik->Kontekst, modul, tekst1, tekst2) != 0;
    Zglos(sterownik, modul, EksportEdi);
}

void UtworzListeImportuEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst)
{
    WyczyscKomunikatySterownika(sterownik, modul);
    // A driver lacking the entry point counts as failed, so the action ends instead of going on
    // without a list.
    const bool ok = sterownik->QORDLLEdiUtworzListeWyboruImportu &&
                    sterownik->QORDLLEdiUtworzListeWyboruImportu(sterownik->Kontekst, modul, tekst) != 0;
    // Any message raises here; the silent abort below is reached only by a failure that left none.
    Zglos(sterownik, modul, ListaImportuEdi);
    if (!ok)
        Przerwij();
}

void ImportujDokumentEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst1, const QString& tekst2)
{
    WyczyscKomunikatySterownika(sterownik, modul);
    const bool ok = sterownik->QORDLLEdiImportujDokument &&
                    sterownik->QORDLLEdiImportujDokument(sterownik->Kontekst, modul, tekst1, tekst2) != 0;
    // The same order as for the list: a message takes precedence over the silent abort.
    Zglos(sterownik, modul, ImportEdi);
    if (!ok)
        Przerwij();
}

bool PodajWlasciwoscModuluEDI(TQORSterownik* sterownik, const void* modul, QString& tekst)
{
    tekst = PodajWlasciwoscUrzadzenia(sterownik, modul, 1401).trimmed();
    return !tekst.isEmpty();
}

bool CzyDrukarkaWSesji(TQORSterownik* sterownik, int id)
{
    return sterownik->OtwarteUrzadzenia.Contains(id);
}

void OtworzSesjeDrukarki(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie)
{
    const int id = urzadzenie->PodajId();
    // The test goes by id, so a second record object of the same device is refused too, and before
    // the handle of a running session could be overwritten.
    if (CzyDrukarkaWSesji(sterownik, id))
        throw EQORWDError(2847);
    WyczyscKomunikatySterownika(sterownik, urzadzenie);
    urzadzenie->UchwytSesji =
        sterownik->QORDLLDFOtworzSesje ? sterownik->QORDLLDFOtworzSesje(sterownik->Kontekst, urzadzenie) : 0;
    Pokaz(sterownik, urzadzenie, Drukarka);
    if (urzadzenie->UchwytSesji == 0)
        Przerwij();
    // Registered only once a handle exists, so a failed opening leaves the device free for another
    // try.
    sterownik->OtwarteUrzadzenia.Add(id);
}

void ZamknijSesjeDrukarki(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie)
{
    // The handle is zeroed before the driver is called, so a second close passes nothing to it;
    // the id leaves the list in either case.
    const quintptr uchwyt = std::exchange(urzadzenie->UchwytSesji, 0);
    sterownik->OtwarteUrzadzenia.Remove(urzadzenie->PodajId());
    if (uchwyt != 0 && sterownik->QORDLLDFZamknijSesje)
        sterownik->QORDLLDFZamknijSesje(uchwyt);
}

void SciagnijStawkiVAT(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie)
{
    constexpr int LiczbaSlotow = 30;
    // At least one element, so that both buffers exist even when LiczbaStawek is 0. The call
    // passes no length, so their size has to follow LiczbaStawek.
    const int n = std::max(sterownik->LiczbaStawek, 1);
    WyczyscKomunikatySterownika(sterownik, urzadzenie);
    std::vector<qint32> flagi(n, 0);
    std::vector<qint16> stawki(n, 0);
    const bool ok = sterownik->QORDLLDFSciagnijStawki &&
                    sterownik->QORDLLDFSciagnijStawki(urzadzenie->UchwytSesji, flagi.data(), stawki.data()) != 0;
    // With LiczbaStawek 7, slots 0 to 6 follow the driver's flags and 7 to 29 are marked absent. A
    // failed call leaves the slots as they were.
    if (ok) {
        for (int i = 0; i < std::min(n, LiczbaSlotow); ++i) {
            // Presence goes first: it adds a missing slot with the rate -1, which the next step
            // replaces.
            urzadzenie->UstawObecnoscStawki(i, flagi[i] != 0);
            if (flagi[i] != 0)
                urzadzenie->UstawStawkeKolejnosci(i, stawki[i]);
        }
        for (int i = n; i < LiczbaSlotow; ++i)
            urzadzenie->UstawObecnoscStawki(i, false);
    }
    Pokaz(sterownik, urzadzenie, Drukarka);
    if (!ok)
        Przerwij();
}

bool OtworzSesjeWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul)
{
    // An earlier session is closed first, or its handle would be lost when the new one is stored.
    ZamknijSesjeWagi(sterownik, modul);
    WyczyscKomunikatySterownika(sterownik, modul);
    modul->UchwytSesji =
        sterownik->QORDLLWPKOtworzSesje ? sterownik->QORDLLWPKOtworzSesje(sterownik->Kontekst, modul) : 0;
    Pokaz(sterownik, modul, Waga);
    // Failure is returned, not thrown as it is for the printer, so the caller has to look at the
    // result.
    return modul->UchwytSesji != 0;
}

void ZapytajWage(TQORSterownik* sterownik, TModulSesjiSterownika* modul)
{
    if (modul->UchwytSesji == 0)
        Przerwij();
    WyczyscKomunikatySterownika(sterownik, modul);
    const bool ok = sterownik->QORDLLWPKZapytaj && sterownik->QORDLLWPKZapytaj(modul->UchwytSesji) != 0;
    Pokaz(sterownik, modul, Waga);
    if (!ok)
        Przerwij();
}

bool SprawdzOdpowiedzWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul, bool& zaakceptowano,
                          QString& tekst, double& waga)
{
    zaakceptowano = false;
    waga = 0;
    tekst.clear();
    if (modul->UchwytSesji == 0 || !sterownik->QORDLLWPKSprawdzOdpowiedz)
        Przerwij();
    WyczyscKomunikatySterownika(sterownik, modul);
    double w = 0;
    QString t;
    int r = sterownik->QORDLLWPKSprawdzOdpowiedz(modul->UchwytSesji, w, t);
    Pokaz(sterownik, modul, Waga);
    // An accepted weighing needs a positive weight. Result 2 with weight 0 becomes 1: the function
    // returns true with `waga` 0, but `zaakceptowano` stays false and the text empty.
    if (r == 2 && w <= 0)
        r = 1;
    switch (r) {
    case 2:
        PrzytnijTekstSterownika(t);
        zaakceptowano = true;
        tekst = t;
        waga = w;
        return true;
    case 1:
        waga = w;
        return true;
    // No weight this time; the outputs keep their reset values and the action goes on, unlike with
    // an unknown result.
    case 0:
        return false;
    default:
        Przerwij();
    }
}

void UstawTrybJalowyWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul)
{
    // Having no session is no failure here, unlike when asking for a weight, and the driver's
    // result is ignored.
    if (modul->UchwytSesji == 0)
        return;
    WyczyscKomunikatySterownika(sterownik, modul);
    if (sterownik->QORDLLWPKTrybJalowy)
        sterownik->QORDLLWPKTrybJalowy(modul->UchwytSesji);
    Pokaz(sterownik, modul, Waga);
}

namespace
{
void ZamknijSesje(TModulSesjiSterownika* modul, const std::function<void(quintptr)>& zamknij)
{
    // Shared by scale and display. The handle is forgotten even when the driver has no closing
    // function.
    const quintptr uchwyt = std::exchange(modul->UchwytSesji, 0);
    if (uchwyt != 0 && zamknij)
        zamknij(uchwyt);
}
} // namespace

void ZamknijSesjeWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul)
{
    ZamknijSesje(modul, sterownik->QORDLLWPKZamknijSesje);
}

void ZamknijSesjeWyswietlacza(TQORSterownik* sterownik, TModulSesjiSterownika* modul)
{
    ZamknijSesje(modul, sterownik->QORDLLWSKZamknijSesje);
}

QString PodajOpisUrzadzeniaSterownika(TQORSterownik* sterownik, const void* urzadzenie)
{
    QString tekst;
    if (sterownik == nullptr || urzadzenie == nullptr || !sterownik->QORDLLOpisUrzadzenia)
        return tekst;
    sterownik->QORDLLOpisUrzadzenia(sterownik->Kontekst, urzadzenie, tekst);
    PrzytnijTekstSterownika(tekst);
    return tekst.trimmed();
}

int PodajLiczbeAkcjiSterownika(TQORSterownik* sterownik)
{
    if (sterownik == nullptr || !sterownik->QORDLLLiczbaAkcji)
        return 0;
    // A negative count becomes 0, so the index checks below then refuse every action.
    return std::max(sterownik->QORDLLLiczbaAkcji(sterownik->Kontekst), 0);
}

QString PodajNazweAkcjiSterownika(TQORSterownik* sterownik, int n)
{
    QString tekst;
    // A null driver has 0 actions, so the test ends before `sterownik` is dereferenced; the count
    // check has to stay ahead of the entry point check.
    if (n < 0 || n >= PodajLiczbeAkcjiSterownika(sterownik) || !sterownik->QORDLLNazwaAkcji)
        return tekst;
    sterownik->QORDLLNazwaAkcji(sterownik->Kontekst, n, tekst);
    PrzytnijTekstSterownika(tekst);
    return tekst;
}

bool WykonajAkcjeSterownika(TQORSterownik* sterownik, void* urzadzenie, int n, bool zmiany, int& numer,
                            QString& tekst)
{
    numer = 0;
    tekst.clear();
    if (n < 0 || n >= PodajLiczbeAkcjiSterownika(sterownik) || !sterownik->QORDLLWykonajAkcje)
        return false;
    // The driver writes straight into the caller's variables, so after false they need not be
    // empty.
    const bool zlecenie =
        sterownik->QORDLLWykonajAkcje(sterownik->Kontekst, urzadzenie, n, zmiany, numer, tekst) != 0;
    PrzytnijTekstSterownika(tekst);
    return zlecenie;
}
