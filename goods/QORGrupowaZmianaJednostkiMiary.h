#pragma once

#include "platform/korvel/Currency.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TPostep;

// The unit of measure, the pack quantity, the kilograms or litres and the shelf life of the marked goods,
// each ticked on its own. Head office's lock is decided per goods item and attribute in the run; food without
// a net weight gets no unit that is no weight unit. No change rows; goods on the tills get their till entries
// flagged.
class TQORGrupowaZmianaJednostkiMiary
{
public:
    TQORGrupowaZmianaJednostkiMiary(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);

    // The goods list's entry: true when the operator confirmed the change.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);
    // The dialog of the goods windows; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaJednostkiMiary& zmiana)>;
    static void UstawOkno(TOkno okno);

    TDmQORWDWykazy* const Wykazy;
    const TMacSetOfIntegers& Zaznaczone;
    bool ZmianaJm = false;
    bool ZmianaIleWZgrzewce = false;
    bool ZmianaIleWCalosci = false;
    bool ZmianaTermWazn = false;
    int NowaJmId = -1;
    QString NowaJmNazwa;
    Currency NowaIleWZgrzewce;
    Currency NowaIleWCalosci;
    int NowyTermWazn = 0;
    int IleZmienionychJm = 0;
    int IleZmienionychIleWZgrzewce = 0;
    int IleZmienionychIleWCalosci = 0;
    int IleZmienionychTermWazn = 0;
    int IlePominietych = 0;
    int IleZablokowanych = 0;
    int IleZywnosciBezWagi = 0;
    bool CzyOznaczacSklepy = false;
    int WielkoscPartii = 100;

    int PodajLiczbeZaznaczonych() const;
    // The run after a confirmed dialog and its report.
    bool Wykonaj();
    void WykonajZmiane(TPostep& postep);
    QString PodajPytanie() const;
    // The report; a run that did not finish opens with the stop and still counts the committed batches.
    QString Komunikat(bool zakonczona = true) const;
    // Whether OK may confirm: something ticked, and a unit chosen when the unit is.
    bool CzyMoznaZatwierdzic() const;
    // The shelf life typed: empty 0, else a whole number of days (errors 2405, 2406 as the quantity
    // editors give them).
    static int OdczytajTermWazn(const QString& tekst);
    static Currency OdczytajIlosc(const QString& tekst);
};
