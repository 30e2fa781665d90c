/*
 * Applies margins, discounts, mark-ups, price endings and related options to the marked goods and
 * writes the results to their records. PokazGrupoweNarzucanieMarzy lets the window fill the
 * object; WykonajZmiany then loads the goods, passes each to ZmienTowar and saves the repricing
 * documents at the end. TDane carries the run's state between them: the open transaction, the
 * batch counter, the margin tables and one unsaved document per warehouse. Goods are committed in
 * batches of 20, and Zatwierdzone notes how many document lines belong to committed goods, so a
 * stopped run can still save documents that match the prices written.
 */
#include "pricing/QORGrupoweNarzucanieMarzy.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "framework/DmQORWDBase.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMarzownik.h"
#include "goods/DmQORTowar.h"
#include "goods/PolaReplikowane.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QSettings>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace QORGrupoweNarzucanieMarzy_detail
{

const QString Sekcja = u"QorWyDok_FQorGrMa"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The function object is created on the first call, so UstawOkno can be used even while other
// static objects are still being set up. It is empty until then, which PokazGrupoweNarzucanieMarzy
// checks.
TQORGrupoweNarzucanieMarzy::TOkno& Okno()
{
    static TQORGrupoweNarzucanieMarzy::TOkno okno;
    return okno;
}

// It counts two things: changed goods for a commit in ZmienTowar, and goods looked at for the
// check of the stop request in WykonajZmiany.
constexpr int WielkoscPartii = 20;
// The replicated field group of the minimum sale price.
constexpr int GrupaMinCenySp = 39;
const Currency NajnizszaCenaMin = Currency::FromRaw(100); // 0.01

// A parameter that does not exist counts as 0, the same as one switched off.
int Parametr(TDmQORWDWykazy& wykazy, int numer)
{
    const TMCfgParam* p = wykazy.PodajParametr(numer, false);
    return p ? p->GetAsInteger() : 0;
}

int Forma(bool narzut)
{
    return narzut ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza;
}

// The document type, the stock rule and the code of each repricing document kind.
struct TRodzajPrzeceny {
    int Param116, Param126;
    int TypDok;
    bool TylkoDodatnie, UjemneJakoZero;
    const char16_t* Kod;
};
// Parameters 116 and 126 together pick a row, and each pair occurs once. Parameter 116 chooses the
// document type, 19 for 0 and 18 for 1; parameter 126 chooses how stock is treated: 0 turns
// negative stock into zero, 1 takes positive stock only, 2 takes it as it is. Kod goes into the
// change log text.
const TRodzajPrzeceny RodzajePrzecen[] = {
    {0, 0, 19, false, true, u"Zamr0 "},  {0, 1, 19, true, false, u"Zamr+ "},
    {0, 2, 19, false, false, u"Zamr "},  {1, 1, 18, true, false, u"Przec+ "},
    {1, 0, 18, false, true, u"Przec0 "}, {1, 2, 18, false, false, u"Przec "},
};

// The registry names of the flags of one section, in the order of `TSekcja`'s fields.
struct TNazwySekcji {
    const char* Wpisac;
    const char* WpisacCene;
    const char* WpisacCeneAsort;
    const char* Dociagnac;
    const char* Drukowac;
    const char* Margines;
};
const TNazwySekcji NazwyDet{"WpisacMarze",      "WpisacCeneDet",        "WpisacCeneDetAsort",
                            "DociagnacCeneDet", "DrukowacEtykietyCDet", "MarginesDet"};
const TNazwySekcji NazwyHurt{"WpisacRabat",       "WpisacCeneHurt",        "WpisacCeneHurtAsort",
                             "DociagnacCeneHurt", "DrukowacEtykietyCHurt", "MarginesHurt"};
const TNazwySekcji NazwyNoc{"WpisacNarzut",     "WpisacCeneNoc",        "WpisacCeneNocAsort",
                            "DociagnacCeneNoc", "DrukowacEtykietyCNoc", "MarginesNoc"};

QString N(const char* nazwa)
{
    return QString::fromLatin1(nazwa);
}

std::optional<int> Calkowita(const QSettings& s, const char* nazwa)
{
    // Missing and unreadable values both come back as none, so the callers keep what the member
    // holds instead of taking the 0 that toInt gives on failure.
    const QVariant v = s.value(N(nazwa));
    bool ok = false;
    const int i = v.toInt(&ok);
    return v.isValid() && ok ? std::optional<int>(i) : std::nullopt;
}

std::optional<double> Ulamek(const QSettings& s, const char* nazwa)
{
    const QVariant v = s.value(N(nazwa));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isValid() && ok ? std::optional<double>(d) : std::nullopt;
}

void WczytajFlage(const QSettings& s, const char* nazwa, bool& flaga)
{
    if (const auto v = Calkowita(s, nazwa))
        flaga = *v != 0;
}

void WczytajOpcje(const QSettings& s, const char* nazwa, int maks, int& opcja)
{
    // A missing value keeps the present option, while a number outside the list falls to 0, which
    // means no change: a stored 9 with a limit of 6 gives 0.
    if (const auto v = Calkowita(s, nazwa))
        opcja = *v >= 0 && *v <= maks ? *v : 0;
}

// A stored fraction is put into the modifier in the form it was stored in; the caller switches the form
// afterwards, so it keeps its effect.
void WczytajModyfikator(const QSettings& s, const char* nazwa, std::optional<int> forma,
                        TQORModyfikatorBase& m)
{
    // The form is switched only when a value is really there; otherwise the modifier keeps both
    // its value and its form.
    if (const auto v = Ulamek(s, nazwa)) {
        if (forma)
            m.UstawFormeNarzutu(*forma != 0);
        m.UstawWartosc(Currency::FromDouble(*v));
    }
}

void WczytajSekcje(const QSettings& s, const TNazwySekcji& n, TQORGrupoweNarzucanieMarzy::TSekcja& sekcja)
{
    WczytajFlage(s, n.Wpisac, sekcja.Wpisac);
    WczytajFlage(s, n.WpisacCene, sekcja.WpisacCene);
    WczytajFlage(s, n.WpisacCeneAsort, sekcja.WpisacCeneAsort);
    // Without a stored flag of its own, the pull to the ending follows the price flag. This line
    // therefore has to stand after WpisacCene is read and before the stored Dociagnac may replace
    // it.
    sekcja.Dociagnac = sekcja.WpisacCene;
    WczytajFlage(s, n.Dociagnac, sekcja.Dociagnac);
    WczytajFlage(s, n.Drukowac, sekcja.Drukowac);
    // The change margin is stored without a form, so it is read in the form the modifier already
    // has.
    WczytajModyfikator(s, n.Margines, std::nullopt, sekcja.Margines);
}

void ZapiszSekcje(QSettings& s, const TNazwySekcji& n, const TQORGrupoweNarzucanieMarzy::TSekcja& sekcja)
{
    s.setValue(N(n.Wpisac), sekcja.Wpisac ? 1 : 0);
    s.setValue(N(n.WpisacCene), sekcja.WpisacCene ? 1 : 0);
    s.setValue(N(n.WpisacCeneAsort), sekcja.WpisacCeneAsort ? 1 : 0);
    s.setValue(N(n.Dociagnac), sekcja.Dociagnac ? 1 : 0);
    s.setValue(N(n.Drukowac), sekcja.Drukowac ? 1 : 0);
    s.setValue(N(n.Margines), sekcja.Margines.PodajWartosc().ToDouble());
}

// The price a working price becomes when gross prices are on, and back.
Currency NaBrutto(bool brutto, int stawka, Currency netto)
{
    // Working prices have two decimals in both modes, so a stored net 3.4567 becomes 3.46 when net
    // prices are on. Comparisons between the old and the new price thus happen at the precision
    // the user sees.
    return brutto ? ObliczBrutto(stawka, netto, 2) : netto.Round(2);
}

Currency NaNetto(bool brutto, int stawka, Currency cena)
{
    return brutto ? ObliczNetto(stawka, cena) : cena;
}

} // namespace QORGrupoweNarzucanieMarzy_detail

namespace gnm = QORGrupoweNarzucanieMarzy_detail;

// An assortment's positive values; none when it has no positive one.
struct TQORGrupoweNarzucanieMarzy::TMarzeAsortymentu {
    // HurtRabat and NocNarzut are used as margins on the purchase price when CenySpOdCenyZak is
    // set, otherwise as a discount from and a mark-up on the retail price.
    Currency Marza, HurtRabat, NocNarzut;
};

// One row of the goods query.
struct TQORGrupoweNarzucanieMarzy::TTowar {
    int TowId = -1;
    int AsId = -1;
    // These two stay raw because they are passed on as read to CzyPoleZarzadzaneCentralnie.
    QVariant CKU, BlokZmian;
    bool BlokCenSp = false;
    Currency Marza, HurtRabat, NocNarzut;
    bool OpcjaMarzy = false, OpcjaRabatu = false, OpcjaNarzutu = false;
    Currency CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod;
    int CenaOtwarta = 0;
    int Stawka = 0;
    Currency MinCenaSp;
    QString StareCeny;
    bool NaKasach = false;
};

// What one run holds.
struct TQORGrupoweNarzucanieMarzy::TDane {
    bool Sklep = false;
    int TrybMinCeny = 0;
    const gnm::TRodzajPrzeceny* Rodzaj = nullptr;
    // Slots 0, 1 and 2 hold the tables of the retail, wholesale and night prices.
    TDmQORWDBase::TModul<TDmQORMarzownik> Marzowniki[3];
    TDmQORWDBase::TModul<TDmQORTowar> Towar;
    std::vector<TDmQORWDBase::TModul<TDmQORDokument>> Dokumenty;
    // Per document the lines of goods already committed.
    std::vector<int> Zatwierdzone;
    // The assortment values looked up so far, by AsId (none for an assortment without positive values).
    std::map<int, std::optional<TMarzeAsortymentu>> Asortymenty;
    // ZmienTowar opens the transaction at the first real change. Whoever ends it has to clear this
    // flag, or the error path in WykonajZmiany would roll back a transaction that is already
    // closed.
    bool WTransakcji = false;
    int WPartii = 0;
};

// The three margins share the form from parameter 1, while the wholesale discount takes parameter
// 2 and the night mark-up parameter 3.
TQORGrupoweNarzucanieMarzy::TQORGrupoweNarzucanieMarzy(TDmQORWDWykazy& wykazy,
                                                       const TMacSetOfIntegers& zaznaczone)
    : Wykazy(wykazy), ZaznaczoneTowary(zaznaczone), CenySpOdCenyZak(gnm::Parametr(wykazy, 4) != 0),
      CenyBrutto(gnm::Parametr(wykazy, 0) != 0), MarzaDet(gnm::Forma(gnm::Parametr(wykazy, 1) != 0)),
      MarzaHurt(gnm::Forma(gnm::Parametr(wykazy, 1) != 0)),
      MarzaNoc(gnm::Forma(gnm::Parametr(wykazy, 1) != 0)),
      RabatHurt(gnm::Forma(gnm::Parametr(wykazy, 2) != 0)),
      NarzutNoc(gnm::Forma(gnm::Parametr(wykazy, 3) != 0)), MinCenaSpKASIX(gnm::NajnizszaCenaMin)
{
}

void TQORGrupoweNarzucanieMarzy::UstawOkno(TOkno okno)
{
    gnm::Okno() = std::move(okno);
}

void TQORGrupoweNarzucanieMarzy::WczytajUstawienia(QSettings& s)
{
    // One stored form serves all three margins, which works because they always share a configured
    // form.
    const std::optional<int> formaMarzy = gnm::Calkowita(s, "MarzaOd100");
    gnm::WczytajModyfikator(s, "Marza", formaMarzy, MarzaDet);
    gnm::WczytajModyfikator(s, "MarzaHurt", formaMarzy, MarzaHurt);
    gnm::WczytajModyfikator(s, "MarzaNoc", formaMarzy, MarzaNoc);
    gnm::WczytajModyfikator(s, "Rabat", gnm::Calkowita(s, "RabatOd100"), RabatHurt);
    gnm::WczytajModyfikator(s, "Narzut", gnm::Calkowita(s, "NarzutOd100"), NarzutNoc);
    gnm::WczytajSekcje(s, gnm::NazwyDet, Det);
    gnm::WczytajSekcje(s, gnm::NazwyHurt, Hurt);
    gnm::WczytajSekcje(s, gnm::NazwyNoc, Noc);
    gnm::WczytajOpcje(s, "OpcjaCenyDod", 6, OpcjaCenyDod);
    gnm::WczytajOpcje(s, "OpcjaCenyOtwartej", 3, OpcjaCenyOtwartej);
    gnm::WczytajOpcje(s, "OpcjaMinCenySpKASIX", 3, OpcjaMinCenySpKASIX);
    // The typed minimum cannot go below 0.01; removing the minimum is a separate option and not a
    // price of zero.
    if (const auto v = gnm::Ulamek(s, "MinCenaSpKASIX"))
        MinCenaSpKASIX = std::max(Currency::FromDouble(*v).Round(2), gnm::NajnizszaCenaMin);
    // Shown and used in the forms the configuration chooses now.
    MarzaDet.UstawFormeNarzutu(gnm::Parametr(Wykazy, 1) != 0);
    MarzaHurt.UstawFormeNarzutu(gnm::Parametr(Wykazy, 1) != 0);
    MarzaNoc.UstawFormeNarzutu(gnm::Parametr(Wykazy, 1) != 0);
    RabatHurt.UstawFormeNarzutu(gnm::Parametr(Wykazy, 2) != 0);
    NarzutNoc.UstawFormeNarzutu(gnm::Parametr(Wykazy, 3) != 0);
}

void TQORGrupoweNarzucanieMarzy::ZapiszUstawienia(QSettings& s) const
{
    s.setValue(u"MarzaOd100"_s, MarzaDet.PodajFormeNarzutu());
    s.setValue(u"RabatOd100"_s, RabatHurt.PodajFormeNarzutu());
    s.setValue(u"NarzutOd100"_s, NarzutNoc.PodajFormeNarzutu());
    s.setValue(u"Marza"_s, MarzaDet.PodajWartosc().ToDouble());
    s.setValue(u"MarzaHurt"_s, MarzaHurt.PodajWartosc().ToDouble());
    s.setValue(u"MarzaNoc"_s, MarzaNoc.PodajWartosc().ToDouble());
    s.setValue(u"Rabat"_s, RabatHurt.PodajWartosc().ToDouble());
    s.setValue(u"Narzut"_s, NarzutNoc.PodajWartosc().ToDouble());
    gnm::ZapiszSekcje(s, gnm::NazwyDet, Det);
    gnm::ZapiszSekcje(s, gnm::NazwyHurt, Hurt);
    gnm::ZapiszSekcje(s, gnm::NazwyNoc, Noc);
    // The range written is the one WczytajOpcje accepts, so an option stored here is not reset on
    // reading.
    s.setValue(u"OpcjaCenyDod"_s, std::clamp(OpcjaCenyDod, 0, 6));
    s.setValue(u"OpcjaCenyOtwartej"_s, std::clamp(OpcjaCenyOtwartej, 0, 3));
    s.setValue(u"OpcjaMinCenySpKASIX"_s, std::clamp(OpcjaMinCenySpKASIX, 0, 3));
    s.setValue(u"MinCenaSpKASIX"_s, MinCenaSpKASIX.ToDouble());
}

bool TQORGrupoweNarzucanieMarzy::CzyCosDoZrobienia() const
{
    return Det.CzyCosDoZrobienia() || Hurt.CzyCosDoZrobienia() || Noc.CzyCosDoZrobienia() ||
           OpcjaCenyDod != 0 || OpcjaCenyOtwartej != 0 || OpcjaMinCenySpKASIX != 0;
}

QString TQORGrupoweNarzucanieMarzy::PodajPodsumowanie(bool& zmiany) const
{
    using gnm::T;
    // The flag is set only by linia, so a line appended directly to the text does not count as a
    // change. Asking for labels alone therefore leaves it false.
    zmiany = false;
    QString s = T(u"str"_s, u"Zaznaczonych towarów: "_s) + QString::number(ZaznaczoneTowary.GetCount()) +
                u".\r\n\r\n"_s;
    const auto linia = [&](const QString& tekst) {
        s += tekst;
        zmiany = true;
    };
    // The texts of one section: write the value, compute the price with it or with the assortment's, pull
    // to the ending, nothing, labels.
    struct TTeksty {
        QString Naglowek, Wpisac, WpisacAsort, Wylicz, WyliczKoniec, WyliczAsort, Dociagnac, Brak, Etykiety;
    };
    const auto sekcja = [&](const TSekcja& o, const TQORModyfikatorBase& m, const TTeksty& t) {
        s += t.Naglowek;
        // When the assortment's value is wanted, the typed modifier is not shown, because
        // ZmienTowar will replace it for each item.
        if (o.Wpisac)
            linia(o.WpisacCeneAsort ? t.WpisacAsort + u"\r\n"_s
                                    : t.Wpisac + m.FormatujZProcentem() + u"\r\n"_s);
        if (o.WpisacCene)
            linia(t.Wylicz + m.FormatujZProcentem() + t.WyliczKoniec);
        if (o.WpisacCeneAsort)
            linia(t.WyliczAsort);
        if (o.Dociagnac)
            linia(t.Dociagnac);
        if (!o.CzyCosDoZrobienia())
            s += t.Brak;
        if (o.Drukowac)
            s += t.Etykiety;
        s += u"\r\n"_s;
    };
    const bool m = CenySpOdCenyZak;
    sekcja(Det, MarzaDet,
           {T(u"str_00001"_s, u"Opcje dla CENY DETALICZNEJ:\r\n"_s),
            T(u"str_00002"_s, u"- wpisać domyślną marżę "_s),
            u"- wpisać domyślną marżę z asortymentu towaru"_s,
            T(u"str_00003"_s, u"- obliczyć cenę detaliczną wg marży "_s),
            T(u"str_00004"_s, u"od aktualnej ceny ewidencyjnej\r\n"_s),
            u"- obliczyć cenę detaliczną wg marży z asortymentu towaru od aktualnej ceny ewidencyjnej\r\n"_s,
            T(u"str_00005"_s, u"- dociągnąć cenę detaliczną do najbliższej końcówki marżownika\r\n"_s),
            T(u"str_00006"_s, u"- brak zmian\r\n"_s),
            T(u"TFmQORGrObsluzPrstr"_s, u"- automatyczne drukowanie etykiet\r\n"_s)});
    // The casts to the base class give both branches of the conditional one type, since a margin
    // and a discount are different classes.
    sekcja(
        Hurt, m ? static_cast<const TQORModyfikatorBase&>(MarzaHurt) : RabatHurt,
        {T(u"str_00007"_s, u"Opcje dla CENY HURTOWEJ:\r\n"_s),
         m ? T(u"str_00008"_s, u"- wpisać domyślną marżę hurtową "_s)
           : T(u"str_00009"_s, u"- wpisać domyślny rabat hurtowy "_s),
         m ? u"- wpisać domyślną marżę hurtową z asortymentu towaru"_s
           : u"- wpisać domyślny rabat hurtowy z asortymentu towaru"_s,
         m ? T(u"str_00010"_s, u"- obliczyć cenę hurtową wg marży "_s)
           : T(u"str_00012"_s, u"- obliczyć cenę hurtową wg rabatu "_s),
         m ? T(u"str_00011"_s, u" od aktualnej ceny ewidencyjnej\r\n"_s)
           : T(u"str_00013"_s, u" od ceny detalicznej\r\n"_s),
         m ? u"- obliczyć cenę hurtową wg marży hurtowej z asortymentu towaru od aktualnej ceny ewidencyjnej\r\n"_s
           : u"- obliczyć cenę hurtową wg rabatu hurtowego z asortymentu towaru od ceny detalicznej\r\n"_s,
         T(u"str_00014"_s, u"- dociągnąć cenę hurtową do najbliższej końcówki marżownika\r\n"_s),
         T(u"str_00015"_s, u"- brak zmian\r\n"_s),
         T(u"TFmQORGrObsluzPrstr_00001"_s, u"- automatyczne drukowanie etykiet\r\n"_s)});
    sekcja(
        Noc, m ? static_cast<const TQORModyfikatorBase&>(MarzaNoc) : NarzutNoc,
        {T(u"str_00016"_s, u"Opcje dla CENY NOCNEJ:\r\n"_s),
         m ? T(u"str_00017"_s, u"- wpisać domyślną marżę nocną "_s)
           : T(u"str_00018"_s, u"- wpisać domyślny narzut nocny "_s),
         m ? u"- wpisać domyślną marżę nocną z asortymentu towaru"_s
           : u"- wpisać domyślny narzut nocny z asortymentu towaru"_s,
         m ? T(u"str_00019"_s, u"- obliczyć cenę nocną wg marży "_s)
           : T(u"str_00021"_s, u"- obliczyć cenę nocną wg narzutu "_s),
         m ? T(u"str_00020"_s, u" od aktualnej ceny ewidencyjnej\r\n"_s)
           : T(u"str_00022"_s, u" od ceny detalicznej\r\n"_s),
         m ? u"- obliczyć cenę nocną wg marży nocnej z asortymentu towaru od aktualnej ceny ewidencyjnej\r\n"_s
           : u"- obliczyć cenę nocną wg narzutu nocnego z asortymentu towaru od ceny detalicznej\r\n"_s,
         T(u"str_00023"_s, u"- dociągnąć cenę nocną do najbliższej końcówki marżownika\r\n"_s),
         T(u"str_00024"_s, u"- brak zmian\r\n"_s),
         T(u"TFmQORGrObsluzPrstr_00002"_s, u"- automatyczne drukowanie etykiet\r\n"_s)});

    const auto wybor = [&](const QString& naglowek, int opcja, const QStringList& teksty) {
        s += naglowek;
        // Option 0 and an option beyond the list both show the first text, the one for no change,
        // and leave the flag alone.
        if (opcja > 0 && opcja < teksty.size())
            linia(teksty[opcja]);
        else
            s += teksty[0];
        s += u"\r\n"_s;
    };
    wybor(T(u"str_00025"_s, u"Modyfikacja CENY DODATKOWEJ:\r\n"_s), OpcjaCenyDod,
          {T(u"str_00026"_s, u"- brak zmian\r\n"_s),
           T(u"str_00027"_s, u"- wpisać dotychczasową cenę detaliczną\r\n"_s),
           T(u"str_00028"_s, u"- wpisać dotychczasową cenę hurtową\r\n"_s),
           T(u"str_00029"_s, u"- wpisać dotychczasową cenę nocną\r\n"_s),
           T(u"str_00030"_s, u"- wpisać nową cenę detaliczną\r\n"_s),
           T(u"str_00031"_s, u"- wpisać nową cenę hurtową\r\n"_s),
           T(u"str_00032"_s, u"- wpisać nową cenę nocną\r\n"_s)});
    wybor(T(u"str_00033"_s, u"Modyfikacja JAKIE ZMIANY DOZWOLONE:\r\n"_s), OpcjaCenyOtwartej,
          {T(u"str_00034"_s, u"- brak zmian\r\n"_s),
           T(u"str_00035"_s, u"- zmienić na 'cena zamknięta'\r\n"_s),
           T(u"str_00036"_s, u"- zmienić na 'cena otwarta'\r\n"_s),
           T(u"str_00037"_s, u"- zmienić na 'rabat tylko z karty'\r\n"_s)});
    wybor(T(u"TFmQORGrObsluzPrstr_00003"_s, u"Modyfikacja MINIMALNA CENA DLA Kasix:\r\n"_s),
          OpcjaMinCenySpKASIX,
          {T(u"TFmQORGrObsluzPrstr_00004"_s, u"- brak zmian\r\n"_s),
           T(u"TFmQORGrObsluzPrstr_00005"_s, u"- Usuń ustawienie ceny minimalnej\r\n"_s),
           T(u"TFmQORGrObsluzPrstr_00006"_s, u"- Ustaw cenę minimalną:"_s) +
               FormatujCene(false, MinCenaSpKASIX) + u"\r\n"_s,
           T(u"TFmQORGrObsluzPrstr_00007"_s, u"- Ustaw cenę minimalną sugerowaną przez Qorvana\r\n"_s)});
    // The question whether to start is added only when there is something to start.
    if (zmiany)
        s += u"\r\n"_s + T(u"str_00038"_s, u"Czy uruchomić teraz operację dla wybranych towarów?"_s);
    return s;
}

int TQORGrupoweNarzucanieMarzy::UstalRodzajPrzeceny() const
{
    // Repricing documents record a changed retail price, so without such a change the answer is -1
    // and the run makes none.
    if (!Det.CzyZmianaCeny())
        return -1;
    const int typ = gnm::Parametr(Wykazy, 116);
    const int stany = gnm::Parametr(Wykazy, 126);
    for (int i = 0; i < int(std::size(gnm::RodzajePrzecen)); ++i)
        if (gnm::RodzajePrzecen[i].Param116 == typ && gnm::RodzajePrzecen[i].Param126 == stany)
            return i;
    // A pair of parameter values that the table does not list also means a run without documents.
    return -1;
}

QString TQORGrupoweNarzucanieMarzy::PodajTekstZmiany() const
{
    // The log text is a chain of short marks. Writing the margin and computing the retail price
    // with it gives "MarDet", then the margin and a space, then the document kind's code if there
    // is one, and at the very end a slash and the number of marked goods.
    QString s;
    const auto jesli = [&](bool warunek, const QString& tekst) {
        if (warunek)
            s += tekst;
    };
    // The letters of a section's options, then its value or the assortment's mark.
    const auto sekcja = [&](const TSekcja& o, const QString& wpisac, const QString& wylicz,
                            const QString& asort, const QString& koncowka, const TQORModyfikatorBase& m,
                            const QString& wartoscAsort) {
        jesli(o.Wpisac, wpisac);
        jesli(o.WpisacCene, wylicz);
        jesli(o.WpisacCeneAsort, asort);
        jesli(o.Dociagnac, koncowka);
        // The typed value is logged only when the run uses it. With the assortment's values in
        // place of it, the next line puts a mark there instead.
        jesli((o.Wpisac && !o.WpisacCeneAsort) || o.WpisacCene, m.Formatuj() + u" "_s);
        jesli(o.Wpisac && o.WpisacCeneAsort, wartoscAsort);
    };
    const bool m = CenySpOdCenyZak;
    sekcja(Det, u"Mar"_s, u"Det"_s, u"DetAsort"_s, u"DKonc"_s, MarzaDet, u"MarżaAsort "_s);
    // The member is read and not worked out here, so UstalRodzajPrzeceny has to have filled it
    // before the text is built.
    if (RodzajPrzeceny >= 0)
        s += QString::fromUtf16(gnm::RodzajePrzecen[RodzajPrzeceny].Kod);
    sekcja(Hurt, m ? u"MaH"_s : u"Rab"_s, u"Hurt"_s, u"HurtAsort"_s, u"HKonc"_s,
           m ? static_cast<const TQORModyfikatorBase&>(MarzaHurt) : RabatHurt,
           m ? u"MHurtAsort "_s : u"RabatAsort "_s);
    sekcja(Noc, m ? u"MaN"_s : u"Narz"_s, u"Noc"_s, u"NocAsort"_s, u"NKonc"_s,
           m ? static_cast<const TQORModyfikatorBase&>(MarzaNoc) : NarzutNoc,
           m ? u"MNocAsort "_s : u"NarzutAsort "_s);
    static const QString dod[] = {u""_s,
                                  u"Dod<-StDet "_s,
                                  u"Dod<-StHurt "_s,
                                  u"Dod<-StNoc "_s,
                                  u"Dod<-NwDet "_s,
                                  u"Dod<-NwHurt "_s,
                                  u"Dod<-NwNoc "_s};
    static const QString rodzaj[] = {u""_s, u"CenaZamk "_s, u"CenaOtw "_s, u"RbZKrt "_s};
    static const QString min[] = {u""_s, u"CMinU "_s, u"CMinW "_s, u"CMinS "_s};
    // The option is the index of its text; clamping keeps a value outside the list from reading
    // past the arrays.
    s += dod[std::clamp(OpcjaCenyDod, 0, 6)] + rodzaj[std::clamp(OpcjaCenyOtwartej, 0, 3)] +
         min[std::clamp(OpcjaMinCenySpKASIX, 0, 3)];
    return s + u"/ "_s + QString::number(ZaznaczoneTowary.GetCount());
}

void TQORGrupoweNarzucanieMarzy::UtworzDokumenty(TDane& d)
{
    std::vector<int> magazyny;
    {
        // The block ends the cursor before the documents are created, so no query is left open
        // while they are set up.
        const auto kursor =
            Wykazy.Baza->GetPolaczenie().Otworz(u"select MagId from Magazyn order by MagId"_s);
        QVariantList w;
        while (kursor->Nastepny(w))
            magazyny.push_back(TMField::NaInt(w[0]));
    }
    for (int magId : magazyny) {
        auto dok = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, &Wykazy);
        // The documents exist only in memory for now. ZapiszDokumenty writes them after the goods,
        // once it is known which of their lines are true.
        dok->Nowy();
        const int typ = d.Rodzaj->TypDok;
        dok->UstawTypDok(typ);
        dok->UstawMagId(magId);
        dok->UstawPoziomCen(1);
        dok->UstawOpcja3Flaga(true);
        if (typ == 19) {
            dok->UstawOpcja1Flaga(false);
            dok->UstawOpcja2Flaga(false);
            dok->UstawNrDok(gnm::T(u"DokNrDokUzy"_s, u"Auto"_s));
        } else {
            dok->UstawOpcja2(1);
        }
        d.Dokumenty.push_back(std::move(dok));
        // Both vectors grow together, because the same index is used for a document and for its
        // count of committed lines.
        d.Zatwierdzone.push_back(0);
    }
}

// The goods loop calls this in two ways: after a full run with all lines kept, and after a stop or
// an error with only the lines of committed goods. The second way relies on Zatwierdzone being
// current for each document.
void TQORGrupoweNarzucanieMarzy::ZapiszDokumenty(TDane& d, bool wszystkiePozycje)
{
    const bool odWartosci = gnm::Parametr(Wykazy, 127) != 0;
    for (size_t i = 0; i < d.Dokumenty.size(); ++i) {
        TDmQORDokument& dok = *d.Dokumenty[i];
        TDmQORPozycjeDok& pozycje = *dok.PodajPozycje();
        // Lines of goods whose batch was rolled back describe prices that were never written.
        if (!wszystkiePozycje)
            for (int j = pozycje.PodajLiczbePozycji() - 1; j >= d.Zatwierdzone[i]; --j) {
                pozycje.UstawPozycje(j);
                pozycje.UsunPozycje();
            }
        // A warehouse without lines gets no document, for example when its stock was not positive
        // under a kind that takes positive stock only.
        if (pozycje.PodajLiczbePozycji() == 0)
            continue;
        if (dok.PodajTypDok() == 18) {
            dok.UstawOpcja4Flaga(odWartosci);
            pozycje.PrzeliczSumy(false, nullptr, 0, 0, 100);
            // The total is net plus tax on the document's own prices less net plus tax on its
            // retail prices. PrzeliczSumy has to run first, as it refreshes the sums used here.
            dok.UstawRazem((dok.PodajNetto() + dok.PodajPodatek()) -
                           (dok.PodajNettoDet() + dok.PodajPodatekDet()));
        }
        Dokumenty.push_back(dok.Zapisz());
    }
    // Emptying the list keeps a second call from saving the same documents again.
    d.Dokumenty.clear();
}

// The order of preparation matters: the repricing kind is settled before the change is logged, and
// the documents exist before the first item adds lines to them. Goods are read in one go and then
// changed one by one.
void TQORGrupoweNarzucanieMarzy::WykonajZmiany(TPostep& postep)
{
    Zapisano = 0;
    Dokumenty.clear();
    postep.UstawTekst1(gnm::T(u"AFmProgrUstawTek"_s, u"Grupowe ustalanie warunków sprzedaży"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    TQORBazaDanych& baza = *Wykazy.Baza;
    TDane d;
    int numerSklepu = 0;
    d.Sklep = Wykazy.PodajNumerSklepu(numerSklepu, false);
    // The mode of the replicated field matters only in a shop and only when the minimum price is
    // to be touched; otherwise it stays 0 and no lookup is made.
    if (d.Sklep && OpcjaMinCenySpKASIX != 0)
        d.TrybMinCeny = TrybPolaReplikowanego(Wykazy, gnm::GrupaMinCenySp);
    RodzajPrzeceny = UstalRodzajPrzeceny();
    d.Rodzaj = RodzajPrzeceny >= 0 ? &gnm::RodzajePrzecen[RodzajPrzeceny] : nullptr;
    // The entry is made before the first change, so it is there even when the run is later
    // stopped.
    baza.RejestrujZmiane(621, PodajTekstZmiany(), 0, -1, -1, QString());
    for (int i = 0; i < 3; ++i)
        d.Marzowniki[i] = UtworzMarzownik(&Wykazy, i + 1);
    d.Towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, &Wykazy);

    const bool zamrozenie = d.Rodzaj && d.Rodzaj->TypDok == 19;
    if (d.Rodzaj) {
        // A stop at this point leaves no goods changed and no document begun.
        if (postep.CzyPrzerwac())
            throw EQORPrzerwanie();
        postep.UstawTekst2(zamrozenie ? gnm::T(u"AFmProgrUstawTek_00001"_s,
                                               u"Przygotowanie automatycznych zamrożeń przecen..."_s)
                                      : gnm::T(u"AFmProgrUstawTek_00002"_s,
                                               u"Przygotowanie automatycznych dokumentów przecen..."_s));
        UtworzDokumenty(d);
    }
    postep.UstawTekst2(gnm::T(u"AFmProgrUstawTek_00003"_s, u"Odświeżanie bufora towarów..."_s));
    Wykazy.OdswiezBuforTowarow(false);
    postep.UstawTekst2(gnm::T(u"AFmProgrUstawTek_00004"_s, u"Przygotowanie narzędzi zapisu towarów..."_s));
    std::map<int, TTowar> towary;
    CzytajZaznaczone(
        baza, ZaznaczoneTowary,
        u"select TowId, AsId, CKU, BlokCenSp, BlokZmian, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu,\r\n"
        " NocNarzut, OpcjaNarzutu, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, CenaOtwarta, Stawka,\r\n"
        " MinCenaSp,\r\n"
        " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = 2) as StareCeny,\r\n"
        " (select count(*) from KasTow where TowId = Towar.TowId and FlagaExp <> -1) as NaKasach\r\n"
        "from Towar\r\n"_s,
        false, [&](int towId, const QVariantList& w) {
            // Prices below zero count as zero, so the tests for a positive base price also hold
            // back damaged ones.
            const auto cena = [&](int i) { return std::max(TMField::NaKwote(w[i]).Round(4), Currency()); };
            // A null flag counts as not set.
            const auto flaga = [&](int i) {
                return !TMField::CzyNull(w[i]) && TMField::NaCalkowita(w[i]) != 0;
            };
            TTowar& t = towary[towId];
            t.TowId = towId;
            t.AsId = TMField::CzyNull(w[1]) ? -1 : TMField::NaInt(w[1]);
            t.CKU = w[2];
            t.BlokCenSp = flaga(3);
            t.BlokZmian = w[4];
            t.Marza = TMField::NaKwote(w[5]);
            t.OpcjaMarzy = flaga(6);
            t.HurtRabat = TMField::NaKwote(w[7]);
            t.OpcjaRabatu = flaga(8);
            t.NocNarzut = TMField::NaKwote(w[9]);
            t.OpcjaNarzutu = flaga(10);
            t.CenaEw = cena(11);
            t.CenaDet = cena(12);
            t.CenaHurt = cena(13);
            t.CenaNoc = cena(14);
            t.CenaDod = cena(15);
            t.CenaOtwarta = TMField::NaInt(w[16]);
            t.Stawka = TMField::CzyNull(w[17]) ? 0 : TMField::NaInt(w[17]);
            t.MinCenaSp = TMField::NaKwote(w[18]);
            t.StareCeny = TMField::NaTekst(w[19]);
            t.NaKasach = TMField::NaCalkowita(w[20]) > 0;
        });

    postep.UstawTekst2(gnm::T(u"AFmProgrUstawTek_00005"_s, u"Analiza i modyfikacje kolejnych towarów..."_s));
    try {
        const int ile = ZaznaczoneTowary.GetCount();
        int k = 0;
        for (int towId : ZaznaczoneTowary.Values()) {
            // The stop request is looked at once per 20 goods, by position in the marked set and
            // whether or not they were changed. With 200 goods marked, the check at the 41st shows
            // 20 %.
            if (k % gnm::WielkoscPartii == 0) {
                if (postep.CzyPrzerwac())
                    throw EQORPrzerwanie();
                postep.UstawProcent(k * 100 / std::max(1, ile));
            }
            ++k;
            // Marked goods that the query did not return, such as ones deleted meanwhile, are
            // passed over.
            if (const auto it = towary.find(towId); it != towary.end())
                ZmienTowar(d, it->second);
        }
        // The last batch is usually not full, so it is still open here. When nothing had to
        // change, no transaction was ever started.
        if (d.WTransakcji) {
            baza.KoniecTransakcji();
            d.WTransakcji = false;
            d.Zatwierdzone.clear();
        }
    } catch (...) {
        // Only the open batch is undone; batches committed before it stay in the database.
        if (d.WTransakcji)
            baza.WycofTransakcji();
        // The goods of the committed batches have their new retail prices: their repricing stays with them.
        try {
            // A failure while saving the documents is swallowed so that the first error, the one
            // that stopped the run, is what the caller gets.
            ZapiszDokumenty(d, false);
        } catch (...) {
        }
        throw;
    }
    postep.UstawProcent(-1);
    if (d.Rodzaj) {
        postep.UstawTekst2(
            zamrozenie
                ? gnm::T(u"AFmProgrUstawTek_00006"_s, u"Zapis automatycznych zamrożeń przecen"_s)
                : gnm::T(u"AFmProgrUstawTek_00007"_s, u"Zapis automatycznych dokumentów przeceny..."_s));
        ZapiszDokumenty(d, true);
    }
    postep.UstawTekst2(QString());
}

std::optional<TQORGrupoweNarzucanieMarzy::TMarzeAsortymentu>
TQORGrupoweNarzucanieMarzy::PodajMarzeAsortymentu(TDane& d, int asId) const
{
    // The entry is made even when nothing will be found, so an assortment without values, or an id
    // of 0 or below, is looked up at most once in a run.
    auto [it, nowy] = d.Asortymenty.try_emplace(asId);
    if (nowy && asId > 0) {
        const auto kursor = Wykazy.Baza->GetPolaczenie().Otworz(
            u"select AsId, Marza, HurtRabat, NocNarzut from Asort where AsId = :AsId"_s, {{u"AsId"_s, asId}});
        QVariantList w;
        if (kursor->Nastepny(w)) {
            const TMarzeAsortymentu a{TMField::NaKwote(w[1]), TMField::NaKwote(w[2]), TMField::NaKwote(w[3])};
            // One positive value is enough to keep all three, so the others may still be zero or
            // less.
            if (a.Marza > Currency() || a.HurtRabat > Currency() || a.NocNarzut > Currency())
                it->second = a;
        }
    }
    return it->second;
}

// The work goes in two stages. First all new values are computed in working prices, gross or net
// as configured, and each gets a flag telling whether it has to be written; nothing is stored yet.
// If a flag is left, the record is read, the flagged values are set and saved within the batch's
// transaction, and a changed retail price adds a line to the warehouse documents.
void TQORGrupoweNarzucanieMarzy::ZmienTowar(TDane& d, const TTowar& t)
{
    const bool brutto = CenyBrutto;
    const int stawka = t.Stawka;
    const bool centralny = !TMField::NaTekst(t.CKU).trimmed().isEmpty();
    // In a shop, goods with a nonempty CKU and this flag keep all their sale prices and values.
    // The minimum price has its own test further down.
    const bool blokadaSp = d.Sklep && centralny && t.BlokCenSp;
    TQORTowStareCeny stare;
    // All three conditions have to hold: the note exists, it can be read and its contents pass the
    // check. Only then do the old prices replace the record's as the starting point.
    const bool zeStarymi = !t.StareCeny.isEmpty() && stare.WczytajZTekstu(t.StareCeny) && stare.CzyPoprawne();

    const Currency detPrzed = gnm::NaBrutto(brutto, stawka, zeStarymi ? stare.CenaDet : t.CenaDet);
    const Currency hurtPrzed = gnm::NaBrutto(brutto, stawka, zeStarymi ? stare.CenaHurt : t.CenaHurt);
    const Currency nocPrzed = gnm::NaBrutto(brutto, stawka, zeStarymi ? stare.CenaNoc : t.CenaNoc);
    const Currency dodPrzed = gnm::NaBrutto(brutto, stawka, zeStarymi ? stare.CenaDod : t.CenaDod);
    // New prices start equal to the old ones, so pulling to the ending works without computing a
    // price first, and the extra price may copy a price whose section is idle.
    Currency nowaDet = detPrzed, nowaHurt = hurtPrzed, nowaNoc = nocPrzed, nowaDod = dodPrzed;

    // The section values of this goods item: the assortment's replace the typed ones where asked.
    TQORMarza marzaDet = MarzaDet, marzaHurt = MarzaHurt, marzaNoc = MarzaNoc;
    TQORRabatHurtowy rabatHurt = RabatHurt;
    TQORNarzutNocny narzutNoc = NarzutNoc;
    if (Det.WpisacCeneAsort || Hurt.WpisacCeneAsort || Noc.WpisacCeneAsort) {
        // For goods without usable assortment values the modifiers get zero and not the typed
        // value.
        const TMarzeAsortymentu a = PodajMarzeAsortymentu(d, t.AsId).value_or(TMarzeAsortymentu{});
        if (Det.WpisacCeneAsort)
            marzaDet.UstawWartosc(a.Marza);
        // The reference casts matter: the value has to land in this item's local modifier, while
        // the typed one in the member stays as it is for the next item.
        if (Hurt.WpisacCeneAsort)
            (CenySpOdCenyZak ? static_cast<TQORModyfikatorBase&>(marzaHurt) : rabatHurt)
                .UstawWartosc(a.HurtRabat);
        if (Noc.WpisacCeneAsort)
            (CenySpOdCenyZak ? static_cast<TQORModyfikatorBase&>(marzaNoc) : narzutNoc)
                .UstawWartosc(a.NocNarzut);
    }

    // A stored value differs from the section's at 4 decimals, seen in the section's form.
    const auto inna = [](Currency zapisana, bool narzut, const TQORModyfikatorBase& m) {
        // Converting first avoids needless writes: a stored 0.20 in the margin form equals a
        // section's 0.25 in the mark-up form, so nothing has changed.
        TQORModyfikatorBase z(gnm::Forma(narzut));
        z.UstawWartosc(zapisana);
        z.UstawFormeNarzutu(m.PodajFormeNarzutu() != 0);
        return z.PodajWartosc() != m.PodajWartosc();
    };
    // Pull to the table's ending (on the net price) and the change margin against the price before.
    const auto koncowkaIMargines = [&](const TSekcja& o, TDmQORMarzownik& tabela, Currency przed,
                                       Currency& nowa, bool& zmiana) {
        // The table works on net prices, so a gross working price is turned net, rounded and
        // turned back. The change flag is set even when the price was already at an ending; the
        // margin check below may clear it again.
        if (o.Dociagnac) {
            nowa = gnm::NaBrutto(brutto, stawka,
                                 tabela.ZaokraglijCene(stawka, gnm::NaNetto(brutto, stawka, nowa), t.CenaEw));
            zmiana = true;
        }
        // Only the flag is cleared here. The computed price stays in the variable, and the
        // sections and options that start from it still see it.
        if (zmiana && o.Margines.CzyCenaWMarginesie(true, true, przed, nowa, -1, false))
            zmiana = false;
    };
    // A wholesale or night section: its stored value, and its price from the purchase price by a margin or
    // from the new retail price by a discount or a mark-up.
    const auto sekcja = [&](const TSekcja& o, Currency zapisana, bool narzut, const TQORModyfikatorBase& m,
                            bool obniz, TDmQORMarzownik& tabela, Currency przed, Currency& nowa,
                            bool& zmianaWartosci, bool& zmianaCeny) {
        if (o.Wpisac)
            zmianaWartosci = inna(zapisana, narzut, m);
        // The retail section has to be finished before this runs, because nowaDet may be the base
        // here.
        const Currency podstawa = CenySpOdCenyZak ? t.CenaEw : nowaDet;
        // With a zero base no price is computed, so goods without a purchase or retail price are
        // not set to zero.
        if ((o.WpisacCene || o.WpisacCeneAsort) && podstawa > Currency()) {
            // The purchase price is net, so a price made from it goes through NaBrutto. The retail
            // base is already a working price and needs only rounding.
            nowa = CenySpOdCenyZak ? gnm::NaBrutto(brutto, stawka, m.PodniesCene(t.CenaEw))
                                   : (obniz ? m.ObnizCene(podstawa) : m.PodniesCene(podstawa)).Round(2);
            zmianaCeny = true;
        }
        koncowkaIMargines(o, tabela, przed, nowa, zmianaCeny);
    };

    bool zmMarzy = false, zmDet = false, zmWartHurt = false, zmHurt = false, zmWartNoc = false, zmNoc = false,
         zmDod = false, zmRodzaju = false, zmMinWart = false, zmMinSug = false;
    int nowyRodzaj = t.CenaOtwarta;
    // Everything in this block belongs to the sale side and is skipped as a whole for blocked
    // goods, which leaves their flags false.
    if (!blokadaSp) {
        if (Det.Wpisac)
            zmMarzy = inna(t.Marza, t.OpcjaMarzy, marzaDet);
        if ((Det.WpisacCene || Det.WpisacCeneAsort) && t.CenaEw > Currency()) {
            nowaDet = gnm::NaBrutto(brutto, stawka, marzaDet.WyliczCeneSprzedazy(t.CenaEw));
            zmDet = true;
        }
        koncowkaIMargines(Det, *d.Marzowniki[0], detPrzed, nowaDet, zmDet);
        sekcja(Hurt, t.HurtRabat, t.OpcjaRabatu,
               CenySpOdCenyZak ? static_cast<const TQORModyfikatorBase&>(marzaHurt) : rabatHurt, true,
               *d.Marzowniki[1], hurtPrzed, nowaHurt, zmWartHurt, zmHurt);
        sekcja(Noc, t.NocNarzut, t.OpcjaNarzutu,
               CenySpOdCenyZak ? static_cast<const TQORModyfikatorBase&>(marzaNoc) : narzutNoc, false,
               *d.Marzowniki[2], nocPrzed, nowaNoc, zmWartNoc, zmNoc);
        // The option is the index: 0 keeps the extra price, 1 to 3 copy the retail, wholesale and
        // night prices from before the run, 4 to 6 the new ones. The array has to be built after
        // all three sections.
        const Currency dodatkowe[] = {dodPrzed, detPrzed, hurtPrzed, nocPrzed, nowaDet, nowaHurt, nowaNoc};
        nowaDod = dodatkowe[std::clamp(OpcjaCenyDod, 0, 6)];
        // Choosing an option is not yet a change; copying a price that is equal sets no flag.
        zmDod = PorownajCeny(nowaDod, dodPrzed) != 0;
        // Option 0 means no change, so the stored kinds are one lower than the options: 1 (closed
        // price) writes 0, 2 (open price) writes 1 and 3 (discount by card only) writes 2.
        if (OpcjaCenyOtwartej >= 1 && OpcjaCenyOtwartej <= 3)
            nowyRodzaj = OpcjaCenyOtwartej - 1;
        zmRodzaju = nowyRodzaj != t.CenaOtwarta;
    }
    Currency nowaMin;
    // Option 1 removes the minimum by writing zero, and option 2 writes the typed price turned
    // net. Option 3 only sets a flag, because its price needs the loaded record.
    if (OpcjaMinCenySpKASIX == 1 || OpcjaMinCenySpKASIX == 2) {
        zmMinWart = true;
        if (OpcjaMinCenySpKASIX == 2)
            nowaMin = gnm::NaNetto(brutto, stawka, MinCenaSpKASIX);
    } else if (OpcjaMinCenySpKASIX == 3) {
        zmMinSug = true;
    }
    // Where the field is managed centrally for this item, the shop leaves the minimum price alone,
    // whichever option was chosen.
    if (d.Sklep && centralny && CzyPoleZarzadzaneCentralnie(d.TrybMinCeny, t.CKU, t.BlokZmian))
        zmMinWart = zmMinSug = false;
    if (zmMinWart && PorownajCeny(t.MinCenaSp, nowaMin) == 0)
        zmMinWart = false;
    // Goods with nothing to write end here: they open no transaction, do not count towards the
    // batch and are not saved again.
    if (!(zmMarzy || zmDet || zmWartHurt || zmHurt || zmWartNoc || zmNoc || zmDod || zmRodzaju || zmMinWart ||
          zmMinSug))
        return;

    TQORBazaDanych& baza = *Wykazy.Baza;
    // The commit waits for the next changed item, the 21st, and is not made right after the 20th
    // save. By then the 20th item's document lines have been added too, so the line counts taken
    // here cover whole goods.
    if (d.WTransakcji && d.WPartii >= gnm::WielkoscPartii) {
        baza.KoniecTransakcji();
        d.WTransakcji = false;
        d.WPartii = 0;
        for (size_t i = 0; i < d.Dokumenty.size(); ++i)
            d.Zatwierdzone[i] = d.Dokumenty[i]->PodajPozycje()->PodajLiczbePozycji();
    }
    if (!d.WTransakcji) {
        baza.StartTransakcji();
        d.WTransakcji = true;
    }
    // Stored prices are net. This step has to come after all comparisons and copies above, which
    // work in gross prices when those are on.
    nowaDet = gnm::NaNetto(brutto, stawka, nowaDet);
    nowaHurt = gnm::NaNetto(brutto, stawka, nowaHurt);
    nowaNoc = gnm::NaNetto(brutto, stawka, nowaNoc);
    nowaDod = gnm::NaNetto(brutto, stawka, nowaDod);

    TDmQORTowar& towar = *d.Towar;
    towar.Wczytaj(t.TowId);
    // The retail price is taken before the setters overwrite it, because the document lines below
    // need it.
    const Currency detDokumentu = towar.PodajCeneDet();
    if (zmMarzy)
        towar.UstawMarze(marzaDet.PodajWartosc());
    // Under a temporary price change the regular prices wait in the old-prices record.
    const auto cena = [&](bool zmiana, Currency TQORTowStareCeny::*stara,
                          void (TDmQORTowar::*ustaw)(Currency), Currency nowa) {
        if (!zmiana)
            return;
        if (zeStarymi)
            stare.*stara = nowa;
        else
            (towar.*ustaw)(nowa);
    };
    cena(zmDet, &TQORTowStareCeny::CenaDet, &TDmQORTowar::UstawCeneDet, nowaDet);
    // The same pair of fields holds a margin or a discount, so the setter has to match the way the
    // value was typed.
    if (zmWartHurt) {
        if (CenySpOdCenyZak)
            towar.UstawHurtRabatWFormieMarzy(marzaHurt.PodajWartosc());
        else
            towar.UstawHurtRabat(rabatHurt.PodajWartosc());
    }
    cena(zmHurt, &TQORTowStareCeny::CenaHurt, &TDmQORTowar::UstawCeneHurt, nowaHurt);
    if (zmWartNoc) {
        if (CenySpOdCenyZak)
            towar.UstawNocNarzutWFormieMarzy(marzaNoc.PodajWartosc());
        else
            towar.UstawNocNarzut(narzutNoc.PodajWartosc());
    }
    cena(zmNoc, &TQORTowStareCeny::CenaNoc, &TDmQORTowar::UstawCeneNoc, nowaNoc);
    cena(zmDod, &TQORTowStareCeny::CenaDod, &TDmQORTowar::UstawCeneDod, nowaDod);
    if (zmRodzaju)
        towar.UstawJakieZmianyCen(nowyRodzaj);
    if (zmMinWart) {
        towar.UstawMinCeneSp(nowaMin);
    } else if (zmMinSug) {
        // The suggestion is the record's own margin, including one just written above, put on the
        // price from PodajMaksCeneMag and rounded to two decimals. It therefore has to come after
        // UstawMarze.
        TQORMarza wlasna(gnm::Forma(gnm::Parametr(Wykazy, 1) != 0));
        wlasna.UstawWartosc(towar.PodajMarze());
        towar.UstawMinCeneSp(wlasna.WyliczCeneSprzedazy(towar.PodajMaksCeneMag(), 2));
    }
    // The run does not change what the tills hold, so the record need not ask again. Its code is checked as
    // the goods card checks it: another goods item may hold the same code.
    towar.ZnanyStanKas(t.TowId, t.NaKasach);
    towar.Zapisz();
    // The old prices are saved after the record and before the batch ends, so the two are written
    // in the same transaction.
    if (zeStarymi)
        stare.Zapisz(&Wykazy, t.TowId, true);
    ++Zapisano;
    ++d.WPartii;

    // Only a new retail price is repriced. Changes to margins or other prices end here without a
    // document line.
    if (!zmDet || !d.Rodzaj)
        return;
    for (auto& dok : d.Dokumenty) {
        const int magId = dok->PodajMagId();
        // With a stock of -3, a kind that takes only positive stock adds no line, one with
        // UjemneJakoZero adds a line with 0, and the remaining kinds keep -3.
        Currency stan = towar.PodajStanMagazynu(magId, false);
        if (d.Rodzaj->TylkoDodatnie && stan <= Currency())
            continue;
        if (d.Rodzaj->UjemneJakoZero)
            stan = std::max(stan, Currency());
        TDmQORPozycjeDok& pozycje = *dok->PodajPozycje();
        pozycje.DodajPozycje(t.TowId);
        // The warehouse price comes from the stock rows the record has read already.
        pozycje.UstawTowar(towar, -1);
        pozycje.UstawCeneMag(towar.PodajCeneMag(magId));
        pozycje.UstawCeneDet(detDokumentu);
        pozycje.UstawPoziomCenICeneDomyslna(1, detDokumentu);
        pozycje.UstawTypPoz(dok->PodajTypDok() == 18 ? 6 : 0);
        pozycje.UstawObieCeny(towar.PodajCeneEw(), stan, Currency(), nowaDet);
    }
}

void TQORGrupoweNarzucanieMarzy::DrukujEtykiety()
{
    const TDmQORListaTowarow::TDrukEtykiet& modul = TDmQORListaTowarow::PodajModulEtykiet();
    // The label functions are filled in elsewhere and may be absent; without the printer choice
    // there is nothing to ask the user about.
    if (!modul.WybierzDrukarkeEtykietGrupowo)
        return;
    const QString pytanie =
        gnm::T(u"TFmQORGrAutomatystr"_s, u"Zaznaczono towarów: "_s) +
        QString::number(ZaznaczoneTowary.GetCount()) + u".\r\n"_s +
        gnm::T(u"TFmQORGrAutomatystr_00001"_s, u"Wykonać teraz zbiorczy wydruk etykiet dla tych towarów?"_s);
    // Any answer other than 6 ends the method before a printer is chosen.
    if (TxTools::MsgBox(pytanie, gnm::T(u"YesTxToolsMsgBoxstrc_str"_s, u"Wydruk etykiet"_s), 36) != 6)
        return;
    int drukarka = -1;
    int kopie = 1;
    QString waluta;
    if (!modul.WybierzDrukarkeEtykietGrupowo(drukarka, kopie, waluta))
        return;
    TQORBuforTowarow* bufor = Wykazy.PodajBuforTowarow();
    // The prices in the order of the buffer: purchase, retail, wholesale, night, additional; the three sale
    // prices only where their label box is ticked.
    const bool sekcje[5] = {true, Det.Drukowac, Hurt.Drukowac, Noc.Drukowac, true};
    for (int towId : ZaznaczoneTowary.Values()) {
        if (towId < 0)
            continue;
        TDmQORListaTowarow::TEtykietaTowaru etykieta;
        etykieta.TowId = towId;
        etykieta.Waluta = waluta;
        // The buffer is unlocked whether or not the item was found, so the lock does not stay
        // behind after a miss. The prices are copied first, since they may not be read after that.
        if (bufor) {
            if (bufor->ZablokujNaTowarze(towId))
                etykieta.Ceny = bufor->PodajTowar().Ceny;
            bufor->Odblokuj();
        }
        // A price is marked present only when it reaches 0.0001, the smallest step of four
        // decimals. The array above has five flags, so Ceny must not hold more than five prices.
        for (size_t i = 0; i < etykieta.Ceny.size(); ++i)
            etykieta.JestCena[i] = sekcje[i] && std::abs(etykieta.Ceny[i]) >= 0.0001;
        modul.DrukujEtykietyTowaruWGrupie(drukarka, kopie, etykieta);
    }
    // Ending the group print is optional for a label module, so its absence is no error.
    if (modul.ZakonczWydrukEtykietGrupowy)
        modul.ZakonczWydrukEtykietGrupowy(drukarka);
    TxTools::MsgBox(gnm::T(u"MGrAutomatyTxToolsMsgBox"_s, u"Pomyślnie zakończono drukowanie etykiet."_s),
                    gnm::T(u"MGrAutomatyTxToolsMsgBox_00001"_s, u"Drukowanie etykiet"_s), 64);
}

bool PokazGrupoweNarzucanieMarzy(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone)
{
    TQORGrupoweNarzucanieMarzy zmiana(*wykazy, zaznaczone);
    // The test for an empty function comes first, since calling one throws. Without a window, or
    // when it is cancelled, the result is false and no goods have been touched.
    if (!gnm::Okno() || !gnm::Okno()(zmiana))
        return false;
    const QString tytul = gnm::T(u"TxToolsMsgBox_00003"_s, u"Grupowe narzucanie warunków sprzedaży"_s);
    bool zakonczona = false;
    try {
        // The flag becomes true only if the whole run returns. A stop by the user is caught
        // without a message of its own, while another error shows its text first; both then reach
        // the message about the interrupted operation.
        zakonczona =
            WykonajZPostepem(wykazy, true, nullptr, [&](TPostep& postep) { zmiana.WykonajZmiany(postep); });
    } catch (const EQORPrzerwanie&) {
    } catch (const std::exception& blad) {
        TxTools::MsgBox(QString::fromUtf8(blad.what()), tytul, 16);
    }
    if (zakonczona) {
        TxTools::MsgBox(gnm::T(u"TxToolsMsgBox_00002"_s, u"Operacja zakończona pomyślnie"_s), tytul, 64);
        if (zmiana.Det.Drukowac || zmiana.Hurt.Drukowac || zmiana.Noc.Drukowac)
            zmiana.DrukujEtykiety();
        return true;
    }
    // An interrupted run still returns true, because batches committed before the stop may have
    // changed goods. The extra sentence appears when repricing documents were saved for them.
    QString tekst =
        gnm::T(u"TxToolsMsgBox"_s, u"Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona."_s);
    if (!zmiana.Dokumenty.empty())
        tekst += u"\r\nDokumenty przecen zapisano dla towarów zmienionych przed przerwaniem."_s;
    TxTools::MsgBox(tekst, gnm::T(u"TxToolsMsgBox_00001"_s, u"Grupowe narzucanie warunków sprzedaży"_s), 48);
    return true;
}
