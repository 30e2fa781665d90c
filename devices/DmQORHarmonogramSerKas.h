#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>

class TKMQuery;
class TMConfig;
class TMacSetOfIntegers;
class TQORBazaDanych;

// The weekly timetable of the point-of-sale server's tasks in Konfig group "HarmonogramSerKas": per slot and
// task kind a header row "N" + key, device rows "U" + key + position and parameter rows "P" + key + name. The
// server reads the rows and stamps the header with the time it last took the entry into account.
class TDmQORHarmonogramSerKas
{
public:
    static constexpr int TabelaZmian = 0;

    explicit TDmQORHarmonogramSerKas(TQORBazaDanych& baza);
    ~TDmQORHarmonogramSerKas();

    // Weekday 0 Monday .. 6 Sunday (modulo 7), hour modulo 24, minute modulo 60, then the kind: "107052".
    static QString PodajKlucz(int dzien, int godzina, int minuta, int rodzaj);
    // The kind's text in the change log, "???" for none.
    static QString PodajTekstRodzaju(int rodzaj);
    // The caption under which a new entry of the kind is offered ("&" marks the accelerator); empty for none.
    static QString PodajTytulNowegoWpisu(int rodzaj);

    // The week view: one row per entry header, in key order, with the entry's device count (QIlosciUrz) and,
    // for a price-level change, its level (QPoziomyCen).
    void WczytajNaglowki();

    bool WczytajWpis(int dzien, int godzina, int minuta, int rodzaj, bool& aktywny, TDateTime& czasZapisu,
                     TDateTime& kiedyUwzgl, bool& uwzglWOstatniejDobie, TMacSetOfIntegers* urzadzenia,
                     TMConfig* parametry, bool zastapParametry);
    // Raises EQORWDError 2912 when the slot already holds an entry of the kind.
    void DodajWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                   const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry);
    // Does nothing for a missing entry; keeps the server's stamp.
    void ZmienWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                   const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry);
    void UsunWpis(int dzien, int godzina, int minuta, int rodzaj, bool cicho);
    // Adds the entry at the new slot and deletes the old one in one transaction, so a failed delete leaves no
    // second entry for the server to run.
    void PrzeniesWpis(int dzien, int godzina, int minuta, int rodzaj, int nowyDzien, int nowaGodzina,
                      int nowaMinuta, int nowyRodzaj, bool aktywny, const TMacSetOfIntegers& urzadzenia,
                      const TMConfig* parametry);
    void RejestrujZmianeWpisu(int kod, int dzien, int godzina, int minuta, int rodzaj,
                              const TMConfig* parametry, int liczbaUrzadzen, bool aktywny);
    TDateTime PodajBiezacaPore(int& dzien, int& godzina, int& minuta);

    // Integer fields DzienTyg, Godzina, Minuta, TypOp, Aktywny, IleUrz, PoziomCen and the date-time KiedyUwzgl.
    const std::unique_ptr<TKMQuery> DSNaglowki;
    // Every device row of the schedule, by name.
    const std::unique_ptr<TKMQuery> QIlosciUrz;
    // Parameter rows whose name matches :ParNazwa.
    const std::unique_ptr<TKMQuery> QPoziomyCen;

private:
    void WstawUrzadzenia(const QString& klucz, const TMacSetOfIntegers& urzadzenia);
    void WstawParametry(const QString& klucz, const TMConfig& parametry);
    void Usun(const QString& wzorzec);
    void Wstaw(const QString& nazwa, const QString& wartosc);

    TQORBazaDanych& FBaza;
};

// The device list's texts of the two parameters the change log shows; empty outside 0 to 3.
QString KodRodzajuTransmisji(int wartosc);
QString KodPoziomuCen(int wartosc);
