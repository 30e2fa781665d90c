#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QObject;
class TModulSesjiSterownika;
class TUrzadzenieFiskalne;

// One driver library that the host program loaded (cash registers, scales, stock-taking collectors, EDI
// converters, fiscal printers, checkout scales, ...). Every entry may be absent: an operation that finds its
// entry missing does nothing. A text an entry writes is read up to 300 characters.
class TQORSterownik
{
public:
    virtual ~TQORSterownik() = default;

    // 1 cash registers, 2 scales, 3 stock-taking collectors, 4 EDI converters, 5 fiscal printers, 6 price
    // checkers, 7 checkout scales, 10 customer counters, 11 electronic shelf labels.
    virtual int PodajRodzaj() const = 0;
    // The messages the driver left during the last call made for the module, one a line; none when it keeps
    // none for it.
    virtual QStringList* PodajKomunikaty(const void* modul) = 0;

    // Set by the host for a usable driver; parameters are added only then.
    QObject* Wlasciciel = nullptr;
    QString Nazwa;
    QString NazwaTypu;
    // What the library gave when the host registered it; passed as the first argument of most entries.
    void* Kontekst = nullptr;

    std::function<void(QString& tekst, int numer)> QORDLLWlasciwosci;
    std::function<void(const QString& jezyk)> QORDLLUstawJezykKomponentow;
    std::function<void(void* kontekst, const void* urzadzenie, QString& tekst, int numer)>
        QORDLLWlasciwosciUrzadzenia;
    // The parameter of the index in the set: its value type, 0 when there is none.
    std::function<int(int zestaw, int indeks, QString& nazwa, QString& tytul, QString& domyslna, QString& dolna,
                      QString& gorna, int& znacznik)>
        QORDLLParametr;
    // Line `indeks` of the named parameter's drop list; 0 when there is no such line.
    std::function<int(const QString& nazwa, int indeks, QString& tekst)> QORDLLTekstListyParametru;

    // Point-of-sale server (kind 1).
    QStringList ListaOkien;
    std::function<int(void* kontekst, const void* konwerter, int& a, int& b, int& c)> QORDLLSerKasJakSzukacParagonu;
    std::function<int(void* kontekst, const void* okno, int indeks, int flaga, int& liczba, QString& tekst)>
        QORDLLSerKasPokazOkno;
    std::function<void(void* kontekst, const void* urzadzenie, QString& tekst)> QORDLLSerKasNazwaZasobuDzielonego;
    std::function<int(void* kontekst, const void* urzadzenie, void* rekord, void* dalszaCzesc, int a, int b)>
        QORDLLSerKasOperacja;
    // The driver's description of a device object.
    std::function<void(void* kontekst, const void* urzadzenie, QString& tekst)> QORDLLOpisUrzadzenia;
    // Special actions: their count, the caption of action n, and the action itself, which may ask for a server
    // order with a number and a text; 0 when the driver declines.
    std::function<int(void* kontekst)> QORDLLLiczbaAkcji;
    std::function<void(void* kontekst, int n, QString& tekst)> QORDLLNazwaAkcji;
    std::function<int(void* kontekst, void* urzadzenie, int n, bool zmiany, int& numer, QString& tekst)>
        QORDLLWykonajAkcje;

    // Stock-taking collectors (kind 3).
    std::function<int(void* kontekst, const void* modul, const QString& tekst)> QORDLLInwImport;
    std::function<int(void* kontekst, const void* modul)> QORDLLInwZeruj;
    // What a collector's entry carries besides its calls: the texts shown before reading and before zeroing
    // (empty: nothing is shown), the option of each progress window and whether the device can be zeroed.
    QString TekstPrzedOdczytem;
    QString TekstPrzedZerowaniem;
    bool OpcjaOknaOdczytu = false;
    bool OpcjaOknaZerowania = false;
    bool ObslugaZerowania = false;

    // EDI converters (kind 4).
    std::function<int(void* kontekst, const void* modul, QString& tekst1, QString& tekst2, QString& tekst3,
                      qint32& flaga)>
        QORDLLEdiPrzedEksportem;
    std::function<int(void* kontekst, const void* modul, const QString& tekst1, const QString& tekst2)>
        QORDLLEdiEksportujDokument;
    std::function<int(void* kontekst, const void* modul, const QString& tekst)> QORDLLEdiUtworzListeWyboruImportu;
    std::function<int(void* kontekst, const void* modul, const QString& tekst1, const QString& tekst2)>
        QORDLLEdiImportujDokument;
    std::function<int(void* kontekst, const void* modul, QString& nazwa)> QORDLLEdiBylaZmianaNazwyPlikuWEksporcie;

    // Fiscal printers (kind 5): a session per device, the printer's count of VAT rate slots, and the devices in
    // an open session, shared by every window and module that uses this driver.
    std::function<quintptr(void* kontekst, TUrzadzenieFiskalne* urzadzenie)> QORDLLDFOtworzSesje;
    std::function<void(quintptr uchwyt)> QORDLLDFZamknijSesje;
    std::function<int(quintptr uchwyt, qint32* flagi, qint16* stawki)> QORDLLDFSciagnijStawki;
    int LiczbaStawek = 0;
    // Set by a fiscal-printer driver that describes the discount-line and price-level parameters itself, so
    // the device gets no shared ones.
    bool BezWspolnychParametrowDF = false;
    TMacSetOfIntegers OtwarteUrzadzenia;

    // Checkout scales (kind 7) and the customer display.
    std::function<quintptr(void* kontekst, TModulSesjiSterownika* modul)> QORDLLWPKOtworzSesje;
    std::function<int(quintptr uchwyt)> QORDLLWPKZapytaj;
    std::function<int(quintptr uchwyt, double& waga, QString& tekst)> QORDLLWPKSprawdzOdpowiedz;
    std::function<void(quintptr uchwyt)> QORDLLWPKTrybJalowy;
    std::function<void(quintptr uchwyt)> QORDLLWPKZamknijSesje;
    std::function<void(quintptr uchwyt)> QORDLLWSKZamknijSesje;
};

// A driver's text as this system reads it: at most 300 characters.
void PrzytnijTekstSterownika(QString& tekst);

QString PodajWlasciwoscSterownika(TQORSterownik* sterownik, int numer);
// The property read as a whole number, 0 when it is none.
int PodajWlasciwoscSterownikaLiczba(TQORSterownik* sterownik, int numer);
QString PodajWlasciwoscUrzadzenia(TQORSterownik* sterownik, const void* urzadzenie, int numer);
QString PodajDodatkowyOpisSterownika(TQORSterownik* sterownik);

bool CzySterownikKasy(TQORSterownik* sterownik);
bool CzyKasaOpcja102(TQORSterownik* sterownik);
bool CzyKasaOpcja103(TQORSterownik* sterownik);
bool CzyKasaOpcja104(TQORSterownik* sterownik);
bool CzyMoznaTestowacPolaczenie(TQORSterownik* sterownik);
bool CzyUrzadzenieOpcja601(TQORSterownik* sterownik);
bool CzyUrzadzenieBezOpcji601(TQORSterownik* sterownik);
bool CzyOpcja105(TQORSterownik* sterownik);
