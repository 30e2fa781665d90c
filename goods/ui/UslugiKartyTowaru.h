#pragma once

#include "platform/korvel/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TDmQORTowar;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// What the goods card asks of the subsystems around it. Each subsystem installs its own part at start
// (`TUslugiKartyTowaru::Biezace`), tests install fakes; until it does, the defaults open nothing and answer
// as a cancelled window would, so the card works without them.

// What the check before saving and the work after it ask of other areas: sets, recipe templates, markdown
// documents and labels. The defaults know no sets or templates and print nothing.
class TZapisKartyTowaru
{
public:
    virtual ~TZapisKartyTowaru() = default;

    // Whether a set of this name is stored.
    virtual bool CzyIstniejeKomplet(TDmQORWDWykazy* wykazy, const QString& nazwa);
    // Whether a component of the set goods has no CKU.
    virtual bool CzySkladnikiZestawuBezCKU(TDmQORTowar& towar);

    // The first automatic recipe template in which the goods is produced.
    struct TWzorzec {
        int Id = -1;
        bool ZCentrali = false;
        QString Nazwa;
        // The name without " x " and the quantity of its first line.
        QString NazwaBezIlosci;
    };
    virtual TWzorzec ZnajdzWzorzecAutomatyczny(TDmQORWDWykazy* wykazy, int towId);
    // Gives the template the goods' new name and saves it, in the caller's transaction.
    virtual void ZmienNazweWzorca(TDmQORWDWykazy* wykazy, int wzorzecId, const QString& nazwaTowaru);

    // Freezes the stock of a goods whose retail price changed (net price before the change).
    virtual void ZapiszPrzeceneZKarty(TDmQORWDWykazy* wykazy, TDmQORTowar& towar, Currency staraCenaDet);

    // Labels after the save; false when no label printing is set up.
    virtual bool CzyDrukEtykiet(TDmQORWDWykazy* wykazy);
    virtual void DrukujEtykieteNowegoTowaru(TDmQORWDWykazy* wykazy, int towId);
    virtual void DrukujEtykietePoZmianieCeny(TDmQORWDWykazy* wykazy, int towId, bool det, bool hurt, bool noc,
                                             bool dod);

    // The members that one folder fills alone, whoever fills the rest: the defaults above call what is set
    // here; an empty function puts the default back.
    static void UstawCzyIstniejeKomplet(std::function<bool(TDmQORWDWykazy*, const QString&)> f);
    static void UstawCzySkladnikiZestawuBezCKU(std::function<bool(TDmQORTowar&)> f);
    static void UstawCzyDrukEtykiet(std::function<bool(TDmQORWDWykazy*)> f);
    static void UstawDrukujEtykieteNowegoTowaru(std::function<void(TDmQORWDWykazy*, int)> f);
    static void
    UstawDrukujEtykietePoZmianieCeny(std::function<void(TDmQORWDWykazy*, int, bool, bool, bool, bool)> f);
};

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
    // The goods helpers' own window of the GTU descriptions, whichever bundle is installed.
    virtual void PokazOpisGrupGTU();
    // The goods' gastronomy set template editor; true when the components were saved.
    virtual bool EdytujZestawGastro(TDmQORTowar& towar, bool edycja) = 0;
    // The recipe templates of the goods: their number, and the one to open (one whose first position has
    // quantity 1 preferred), -1 for none.
    virtual int PobierzWzorceTowaru(TDmQORWDWykazy* wykazy, int towId, int& wzorzecId) = 0;
    // The template's edit window, saving there; -1 starts a new automatic recipe template whose first
    // position, kept first, is the goods with quantity 1.
    virtual void EdytujWzorzecReceptury(TDmQORWDWykazy* wykazy, int towId, int wzorzecId) = 0;

    // The members that one folder fills alone in the default interface, whoever fills the rest; an empty
    // function puts the default back.
    static void UstawWybierzKomplet(std::function<bool(TDmQORWDWykazy*, const QString&, QString&)> f);
    static void UstawEdytujKodySubsysTowaru(std::function<void(TDmQORTowar&)> f);
    static void UstawEdytujZestawGastro(std::function<bool(TDmQORTowar&, bool)> f);
    static void UstawEdytujStratyTowaru(std::function<bool(TDmQORTowar&, bool)> f);
    static void UstawEdytujWzorzecReceptury(std::function<void(TDmQORWDWykazy*, int, int)> f);
};

// The goods dialogs of the card: the members the setters installed, and the recipe templates counted by the
// card's own template lookup (`TUslugiKartyTowaru::PobierzWzorceTowaru`).
std::shared_ptr<TDialogiTowarow> UtworzDialogiTowarow();

// Auxiliary windows about one goods item.
class TOknaPomocniczeTowaru
{
public:
    virtual ~TOknaPomocniczeTowaru() = default;
    // These three are by default what the setters below installed (nothing shown, false), whoever installs
    // the other members.
    virtual void PokazHistorieDostaw(TDmQORTowar& towar, bool szybki);
    // The picture enlarged; with wybor a file may be chosen: true and its name when the user confirmed one.
    virtual bool PokazZdjecie(TDmQORWDWykazy* wykazy, int rodzaj, QString& plik, bool wybor);
    // "Podaj kod towaru" offering the code; false when cancelled.
    virtual bool WprowadzKodTowaru(QString& kod);
    // The entries of the price-change schedule that concern the goods, for browsing: by default what the
    // setter below installed, whoever installs the other members.
    virtual void PokazHarmonogramZmianCen(TDmQORWDWykazy* wykazy, int towId);

    // An empty function puts the default (nothing shown) back.
    static void UstawPokazHarmonogramZmianCen(std::function<void(TDmQORWDWykazy*, int)> f);
    static void UstawPokazHistorieDostaw(std::function<void(TDmQORTowar&, bool)> f);
    static void UstawPokazZdjecie(std::function<bool(TDmQORWDWykazy*, int, QString&, bool)> f);
    static void UstawWprowadzKodTowaru(std::function<bool(QString&)> f);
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
    // Names of the active rules holding the goods, joined by ", ": points rules (types 10 to 18) or the
    // others; empty when none holds it.
    virtual QString PodajRegulyZTowarem(TDmQORWDWykazy* wykazy, int towId, bool punktowe) = 0;
};

// The services in use. The interfaces are never null; a missing function reads as not available.
// The card runs on the main thread only, so the registry needs no lock.
struct TUslugiKartyTowaru {
    std::shared_ptr<TZapisKartyTowaru> Zapis;
    std::shared_ptr<TDialogiTowarow> Dialogi;
    std::shared_ptr<TOknaPomocniczeTowaru> OknaPomocnicze;
    std::shared_ptr<TRegulyLojalnosciowe> Reguly;

    // The report of the goods by shops (a host program's; none here); given the goods id and 0.
    std::function<void(int towId, int tryb)> PokazRaportTowaruWgSklepow;
    // Reads an outside goods item into the record by its code (mode 1 of the outside goods database); none
    // here.
    std::function<void(TDmQORTowar& towar, const QString& kod)> OdczytZewnTowaru;

    // Reports on one goods item, by the status-bar button's name (Kontrakty, Obrot, Przychod,
    // RaportZapasu, Rozchod, KartaMag, StanyNaSklepach, HistoriaZmianCen); `zbiorId` is empty for none.
    std::function<bool(const QString& raport)> CzyRaport;
    std::function<void(const QString& raport, int towId, const QList<int>& zbiorId)> Raport;

    // A goods label; `wzor` is 1 or 2. The code is empty for a label without an extra code.
    struct TEtykieta {
        QString Kod;
        double IleWKodzie = 0;
        int PoziomCen = 1;
        bool CzyCenyPromocyjne = false;
        double CenaDet = 0, CenaHurt = 0, CenaDod = 0, CenaNoc = 0;
        double Pozycja = 0;
        int Id = -1;
    };
    std::function<void(int wzor, TDmQORTowar& towar, const TEtykieta& dane)> DrukujEtykiete;

    // The lot chooser of a goods item on a warehouse (-1 none), lots with a remaining quantity or
    // reservation.
    std::function<void(TDmQORWDWykazy* wykazy, int towId, int magId)> PokazPartie;

    // Shows the notes window; a writable one gives the edited text back in `tekst`.
    std::function<void(TDmQORTowar& towar, QString& tekst, bool tylkoDoOdczytu)> EdytujNotatki;

    // Templates of a goods item of the kind (recipe when `receptura`, else carton).
    struct TWzorce {
        int Id = -1;
        int Liczba = 0;
        bool CzyPoprawny = false;
    };
    std::function<TWzorce(TDmQORWDWykazy* wykazy, int towId, bool receptura)> PobierzWzorceTowaru;
    // Opens the template `id` in its edit window, or a new one (`id` < 0) whose first fixed position is the
    // goods itself with the quantity given; the window saves it on OK.
    std::function<void(TDmQORWDWykazy* wykazy, int id, int towId, bool receptura)> EdytujWzorzec;

    // Adds the goods to a document template the user chooses.
    std::function<void(TDmQORWDWykazy* wykazy, TDmQORTowar& towar)> DodajTowarDoWzorcaDokumentu;

    // A code scanned for the window, waiting at most five seconds; false when none is waiting.
    std::function<bool(QWidget* okno, QString& kod)> PodajKodDlaOknaWTimerze;

    static TUslugiKartyTowaru& Biezace();
    // Puts the defaults back.
    static void Przywroc();
};
