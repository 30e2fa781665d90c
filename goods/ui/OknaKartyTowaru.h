#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDmQORTowar;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// What the goods card opens of the subsystems around it, one interface each. Each subsystem installs its own
// at start (`TOknaKartyTowaru::Biezace`); until it does, the defaults open nothing and answer as a cancelled
// window would, so the card works without them.

// Goods dialogs, recipes and sets, with the goods helpers they use.
class TDialogiTowarow
{
public:
    virtual ~TDialogiTowarow() = default;
    // The set list window preselected by the text; true and the chosen set's name when confirmed.
    virtual bool WybierzKomplet(TDmQORWDWykazy* wykazy, const QString& tekst, QString& komplet) = 0;
    // Edits the goods' code-subsystem entries in the goods record.
    virtual void EdytujKodySubsysTowaru(TDmQORTowar& towar) = 0;
    // True when closed with OK while editing was allowed; the norms are then in the goods record.
    virtual bool EdytujStratyTowaru(TDmQORTowar& towar, bool edycja) = 0;
    virtual void PokazOpisGrupGTU() = 0;
    // The goods' gastronomy set template editor; true when the components were saved.
    virtual bool EdytujZestawGastro(TDmQORTowar& towar, bool edycja) = 0;
    // The recipe templates of the goods: their number, and the one to open (one whose first position has
    // quantity 1 preferred), -1 for none.
    virtual int PobierzWzorceTowaru(TDmQORWDWykazy* wykazy, int towId, int& wzorzecId) = 0;
    // The template's edit window, saving there; -1 starts a new automatic recipe template whose first
    // position, kept first, is the goods with quantity 1.
    virtual void EdytujWzorzecReceptury(TDmQORWDWykazy* wykazy, int towId, int wzorzecId) = 0;
};

// Auxiliary windows about one goods item.
class TOknaPomocniczeTowaru
{
public:
    virtual ~TOknaPomocniczeTowaru() = default;
    virtual void PokazHistorieDostaw(TDmQORTowar& towar, bool szybki) = 0;
    // The picture enlarged; with wybor a file may be chosen: true and its name when the user confirmed one.
    virtual bool PokazZdjecie(TDmQORWDWykazy* wykazy, int rodzaj, QString& plik, bool wybor) = 0;
    // "Podaj kod towaru" offering the code; false when cancelled.
    virtual bool WprowadzKodTowaru(QString& kod) = 0;
    // The entries of the price-change schedule that concern the goods, for browsing.
    virtual void PokazHarmonogramZmianCen(TDmQORWDWykazy* wykazy, int towId) = 0;
};

// Loyalty rules of group pricing.
class TRegulyLojalnosciowe
{
public:
    virtual ~TRegulyLojalnosciowe() = default;
    // Whether any active points rule (or any other rule) refers to one of the assortments.
    virtual bool CzyRegulyDlaAsortymentow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& asortymenty,
                                          bool punktowe) = 0;
    // The loyalty points are held by the online loyalty service.
    virtual bool CzyPunktyOnline(TDmQORWDWykazy* wykazy) = 0;
    // Names of the active rules holding the goods: points rules (types 10 to 18) or the others.
    virtual QStringList PodajRegulyZTowarem(TDmQORWDWykazy* wykazy, int towId, bool punktowe) = 0;
};

// The services in use. Implementations never null: `Przywroc` puts the defaults back.
struct TOknaKartyTowaru {
    std::shared_ptr<TDialogiTowarow> Dialogi;
    std::shared_ptr<TOknaPomocniczeTowaru> OknaPomocnicze;
    std::shared_ptr<TRegulyLojalnosciowe> Reguly;
    // The report of the goods by shops (a host program's; none here); given the goods id and 0.
    std::function<void(int towId, int tryb)> PokazRaportTowaruWgSklepow;
    // Reads an outside goods item into the record by its code (mode 1 of the outside goods database); none here.
    std::function<void(TDmQORTowar& towar, const QString& kod)> OdczytZewnTowaru;

    static TOknaKartyTowaru& Biezace();
    static void Przywroc();
};
