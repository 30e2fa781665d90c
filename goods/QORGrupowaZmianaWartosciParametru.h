#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TDmQORParametr;
class TDmQORWDWykazy;
class TPostep;

// One description parameter given one value on every marked goods item whose category uses it. No
// head-office lock: the analysis keeps the goods of such categories, by the goods buffer's categories. Each
// value row is updated or inserted as the run meets it; the batches of 100 group the change rows, which are
// read from TowWartosc, and the stamps.
class TQORGrupowaZmianaWartosciParametru
{
public:
    TQORGrupowaZmianaWartosciParametru(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                                       TDmQORParametr& parametr);

    // The goods list's entry: true when the dialog ended with OK, whatever the run's outcome.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                              TDmQORParametr& parametr);
    // The dialog of the goods windows; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupowaZmianaWartosciParametru& zmiana)>;
    static void UstawOkno(TOkno okno);
    // The same entry with the dialog given.
    static bool PokazIWykonaj(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone,
                              TDmQORParametr& parametr, const TOkno& okno);

    TDmQORWDWykazy* const Wykazy;
    const TMacSetOfIntegers& Zaznaczone;
    TDmQORParametr& WybranyParametr;
    int WybranaWartosc = 0;
    TMacSetOfIntegers DoZmiany;
    int IlePominietych = 0;
    int IleZmienionych = 0;
    int WielkoscPartii = 100;

    static QString PodajTytul();
    void AnalizujKategorie(TPostep& postep);
    void WykonajZmiane(TPostep& postep);
    QString PodajPytanie() const;
    QString PodajRaport(bool zakonczona) const;

    // What the value editor offers. A range: its bounds, the upper raised to the lower, the value held
    // inside them. A list: each value number once, in list order, and a value not among them becomes the
    // lowest listed.
    struct TWybor {
        bool Zakres = false;
        int Od = 0, Do = 0;
        QStringList Teksty;
        QList<int> Wartosci;
    };
    TWybor PrzygotujWybor();
};
