#pragma once

#include <QString>
#include <QtGlobal>

class TQORSterownik;

// A module that keeps a driver session (the checkout-scale settings, the customer display); 0 when none.
class TModulSesjiSterownika
{
public:
    virtual ~TModulSesjiSterownika() = default;
    quintptr UchwytSesji = 0;
};

// The device record of a fiscal printer as the driver operations use it: its id, its session and its 30
// slots (0 to 29) of VAT rates in the order the printer uses (a rate in hundredths of a percent, -1 exempt).
class TUrzadzenieFiskalne : public TModulSesjiSterownika
{
public:
    virtual int PodajId() const = 0;
    // A missing slot that is to be present is added with the rate -1; nothing outside 0..29.
    virtual void UstawObecnoscStawki(int slot, bool obecna) = 0;
    virtual void UstawStawkeKolejnosci(int slot, qint16 stawka) = 0;
};

// --- Driver messages: a line per message, "w" or "W" first for information, any other marker for an error.
void WyczyscKomunikatySterownika(TQORSterownik* sterownik, const void* modul);
// Raises the module's messages as one EQORWDError, each message wrapping the one before it.
void ZglosKomunikatySterownika(TQORSterownik* sterownik, const void* modul, int kodBledu, int kodInformacji);
// The same, shown at once instead of raised.
void PokazKomunikatySterownika(TQORSterownik* sterownik, const void* modul, int kodBledu, int kodInformacji);

// --- Point-of-sale server (kind 1).
int PodajLiczbeOkienSerwera(TQORSterownik* sterownik);
QString PodajNazweOknaSerwera(TQORSterownik* sterownik, int indeks);
bool PokazOknoSerwera(TQORSterownik* sterownik, const void* okno, int indeks, int flaga, QString& tekst,
                      int& liczba);
bool PodajSposobSzukaniaParagonu(TQORSterownik* sterownik, const void* konwerter, int& a, int& b, int& c);
QString PodajNazweZasobuDzielonego(TQORSterownik* sterownik, const void* urzadzenie);
// `rekord` starts with a 32-bit field; the driver also gets the record from its second 32-bit field on.
int WykonajOperacjeSerwera(TQORSterownik* sterownik, const void* urzadzenie, qint32* rekord, int a, int b);
QString PodajOpisUrzadzeniaSterownika(TQORSterownik* sterownik, const void* urzadzenie);
int PodajLiczbeAkcjiSterownika(TQORSterownik* sterownik);
// Empty outside 0 to count - 1.
QString PodajNazweAkcjiSterownika(TQORSterownik* sterownik, int n);
// False outside the actions or when the driver declines; true when the action asks for a server order, with
// its number and its text (at most 300 characters).
bool WykonajAkcjeSterownika(TQORSterownik* sterownik, void* urzadzenie, int n, bool zmiany, int& numer,
                            QString& tekst);

// --- Stock-taking collectors (kind 3).
void ImportujZInwentaryzatora(TQORSterownik* sterownik, const void* modul, const QString& tekst, bool& wykonano);
void ZerujInwentaryzator(TQORSterownik* sterownik, const void* modul, bool& wykonano);

// --- EDI converters (kind 4).
void PrzygotujEksportEDI(TQORSterownik* sterownik, const void* modul, QString& nazwaPliku, QString& filtr,
                         QString& tekst3, bool& flaga, bool& odpowiedz, int idKontrahenta);
bool PodajZmienionaNazwePlikuEDI(TQORSterownik* sterownik, const void* modul, QString& nazwa);
void EksportujDokumentEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst1,
                          const QString& tekst2, bool& wykonano);
// A driver's failure ends the caller's action silently, after its messages.
void UtworzListeImportuEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst);
void ImportujDokumentEDI(TQORSterownik* sterownik, const void* modul, const QString& tekst1, const QString& tekst2);
bool PodajWlasciwoscModuluEDI(TQORSterownik* sterownik, const void* modul, QString& tekst);

// --- Fiscal printers (kind 5). A device is busy from an opened session until it is closed.
bool CzyDrukarkaWSesji(TQORSterownik* sterownik, int id);
void OtworzSesjeDrukarki(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie);
void ZamknijSesjeDrukarki(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie);
// Reads the printer's order of VAT rates into the device's slots.
void SciagnijStawkiVAT(TQORSterownik* sterownik, TUrzadzenieFiskalne* urzadzenie);

// --- Checkout scale (kind 7) and customer display.
bool OtworzSesjeWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul);
void ZapytajWage(TQORSterownik* sterownik, TModulSesjiSterownika* modul);
// True when the scale gave a weight; `zaakceptowano` and the text only for an accepted weighing.
bool SprawdzOdpowiedzWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul, bool& zaakceptowano,
                          QString& tekst, double& waga);
void UstawTrybJalowyWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul);
void ZamknijSesjeWagi(TQORSterownik* sterownik, TModulSesjiSterownika* modul);
void ZamknijSesjeWyswietlacza(TQORSterownik* sterownik, TModulSesjiSterownika* modul);
