#pragma once

#include "framework/QORMarginesZmianyCen.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QSettings;
class TDmQORWDWykazy;
class TPostep;

// The group setting of margins and sale prices of marked goods: the default margin, wholesale discount (or
// margin) and night mark-up (or margin) written into the cards, new retail, wholesale and night prices
// computed from the purchase price or the retail price and pulled to the price endings, the additional
// price, the kind of price change allowed at the till and the minimum sale price. The dialog fills the
// options; the run writes the goods in batches of 20 and, when retail prices change, the automatic
// repricing documents of every warehouse.
class TQORGrupoweNarzucanieMarzy
{
public:
    TQORGrupoweNarzucanieMarzy(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& zaznaczone);

    // The dialog; true when it closed with OK. Without one nothing is changed.
    using TOkno = std::function<bool(TQORGrupoweNarzucanieMarzy& zmiana)>;
    static void UstawOkno(TOkno okno);

    // What one price section (retail, wholesale, night) asks for.
    struct TSekcja {
        // Write the section's value into the goods card.
        bool Wpisac = false;
        // Compute the price with the value typed here, or with the assortment's value.
        bool WpisacCene = false;
        bool WpisacCeneAsort = false;
        // Pull the price to the nearest ending of the section's price-band table.
        bool Dociagnac = false;
        bool Drukowac = false;
        TQORMarginesZmianyCen Margines;

        bool CzyZmianaCeny() const { return WpisacCene || WpisacCeneAsort || Dociagnac; }
        bool CzyCosDoZrobienia() const { return Wpisac || CzyZmianaCeny(); }
    };

    // Options read from and written to the dialog's settings group, with the forms of the configuration
    // applied after the read so a stored value keeps its effect.
    void WczytajUstawienia(QSettings& rejestr);
    void ZapiszUstawienia(QSettings& rejestr) const;
    // Whether any option asks for a change (the label boxes alone do not).
    bool CzyCosDoZrobienia() const;
    // The summary the dialog asks about; `zmiany` tells whether any line requests a change.
    QString PodajPodsumowanie(bool& zmiany) const;
    // The text of the change row registered once per run.
    QString PodajTekstZmiany() const;

    // The run under the progress window: a stop or an error ends it by exception after the repricing
    // documents of the goods already committed were saved.
    void WykonajZmiany(TPostep& postep);
    // After a run: asked first, the labels of the marked goods with the prices of the sections whose label
    // box is ticked, through the label printing module; nothing without one.
    void DrukujEtykiety();

    TDmQORWDWykazy& Wykazy;
    const TMacSetOfIntegers& ZaznaczoneTowary;
    // Sale prices computed from the purchase price (parameter 4): the wholesale and night sections then
    // work with margins.
    const bool CenySpOdCenyZak;
    // Sale prices kept gross (parameter 0): minimum price typed gross, prices computed and compared gross.
    const bool CenyBrutto;

    TQORMarza MarzaDet;
    TQORMarza MarzaHurt;
    TQORMarza MarzaNoc;
    TQORRabatHurtowy RabatHurt;
    TQORNarzutNocny NarzutNoc;
    TSekcja Det, Hurt, Noc;
    // 0 keep, 1..3 the retail, wholesale, night price before, 4..6 the new one.
    int OpcjaCenyDod = 0;
    // 0 keep, 1 closed, 2 open, 3 discount from the customer card only.
    int OpcjaCenyOtwartej = 0;
    // 0 keep, 1 remove, 2 the price below, 3 the suggested one.
    int OpcjaMinCenySpKASIX = 0;
    Currency MinCenaSpKASIX;

    // The repricing document kind of the last run (0..5), -1 for none.
    int RodzajPrzeceny = -1;
    int Zapisano = 0;
    // Ids of the repricing documents saved by the last run.
    std::vector<int> Dokumenty;

private:
    struct TDane;
    struct TTowar;
    struct TMarzeAsortymentu;
    // An assortment's margin, wholesale value and night value, read once per run and kept in the run's
    // cache; none for an AsId of 0 or less or an assortment without a positive value. The stored minimum
    // price and the other goods fields come with one read of the marked goods' rows (in-lists of ids)
    // rather than from the goods buffer one item at a time.
    std::optional<TMarzeAsortymentu> PodajMarzeAsortymentu(TDane& d, int asId) const;
    int UstalRodzajPrzeceny() const;
    void UtworzDokumenty(TDane& d);
    void ZmienTowar(TDane& d, const TTowar& t);
    void ZapiszDokumenty(TDane& d, bool wszystkiePozycje);
};

// The goods list's group action: the dialog, then the run and its message. True when the dialog closed with
// OK, whether or not the run finished.
bool PokazGrupoweNarzucanieMarzy(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone);
