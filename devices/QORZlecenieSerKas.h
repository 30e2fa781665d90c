#pragma once

#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <memory>

class TMConfig;
class TQORBazaDanych;

// One message the point-of-sale server left for an order.
class TQORKomunikatZleceniaSerKas
{
public:
    enum : int { Informacja = 0, Ostrzezenie = 1, Blad = 2 };
    int Rodzaj = Informacja;
    QString Tekst;
};

// The header fields of an order as its "_Z" row stores them, ten fields separated by ";".
struct TNaglowekZleceniaSerKas {
    int Status = 0;
    int Typ = 0;
    int Numer = -1;
    bool Alarm = false;
    TDateTime OstZmiana;
    int Parametr = 0;
    QString ParametrTekst;
    bool NieUsuwac = false;
    QString Opis;
    int Licznik = 0;
};

QString ZakodujNaglowekZlecenia(const TNaglowekZleceniaSerKas& naglowek);
TNaglowekZleceniaSerKas DekodujNaglowekZlecenia(const QString& tekst);
// Letters, digits, "_" and blanks, at most 64 characters; the long one adds punctuation, at most 128. Neither
// keeps ";".
QString FiltrujTekstKrotki(const QString& tekst);
QString FiltrujTekstDlugi(const QString& tekst);
// The 17-digit stamp of a time, to the millisecond, and its reading (the zero time when unreadable).
QString StempelCzasuZlecenia(TDateTime czas);
TDateTime CzasZeStempla(const QString& stempel);
// The LIKE pattern, bound as :Wzorzec in WarunekNazwyZlecenia, of the names beginning with the prefix: its
// underscores are escaped with "!", which the condition names, as neither engine has a default that both
// read.
QString WzorzecNazwyZlecenia(const QString& poczatek);
extern const QString WarunekNazwyZlecenia;

// A service order of one device for the point-of-sale server, stored among the device's KasPar rows: the
// header in "_Z" + id, its parameters in "_P" + id + "_" + name, the server's messages in "_K" + id + "_..."
// and its result in "_W" + id. The id is the server time's 17-digit stamp and a 7-digit sequence.
class TQORZlecenieSerKas : public TNaglowekZleceniaSerKas
{
public:
    enum : int {
        StWyslane = 1,
        StPotwierdzone = 2,
        StUSerwera = 3,
        StWToku = 4,
        StZakonczone = 5,
        StDoUwagi = 6,
        StUniewaznione = 7
    };

    TQORZlecenieSerKas(int kasaId, int typ, int parametr, const QString& parametrTekst);

    int PodajStatus() const;
    void Wyczysc(int typ, int parametr, const QString& parametrTekst);
    // Raises EQORWDError 2027 for an order already stored with a status, 2028 for a target other than 1 or 3.
    void Wyslij(TQORBazaDanych& baza, int statusDocelowy, const TMConfig* parametry);
    bool Wczytaj(TQORBazaDanych& baza, const QString& zlecId, bool zKomunikatami, int* wynik = nullptr);
    void WczytajKomunikaty(TQORBazaDanych& baza);
    void DodajKomunikat(int rodzaj, const QString& tekst);
    void UsunKomunikaty() { Komunikaty.clear(); }

    int KasaId;
    QString ZlecId;
    QList<TQORKomunikatZleceniaSerKas> Komunikaty;
};

// Turns a waiting order (status 1 or 2) into an invalidated one (7); false, writing nothing, for any other.
bool UniewaznijZlecenie(TQORBazaDanych& baza, int kasaId, const QString& zlecId, int& typ);
