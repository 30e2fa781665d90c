/*
 * Keeps one schedule entry in memory between its opening and saving: header values live in the
 * query's fields, shops in a set, and price lines and cycles in lists of their own. PoOtwarciu
 * resets those lists, then either fills in a new entry's defaults or reads the shops and prepares
 * the select for the lines. The header accessors turn nulls and out-of-range values into fixed
 * answers, so callers should read through them rather than from the fields. KopiujZ works through
 * the same accessors and the line and cycle methods to take over another entry's contents.
 */
#include "pricing/DmQORHarmWpis.h"

#include "config/DmQORWDWykazy.h"
#include "lists/SlownikHarmWpisow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORHarmCykl.h"

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaWpisu = u"QorWyDok_DQorHarW"_s;

// False without the catalogues, without the parameter or when its value is 0, so a missing setting
// counts as switched off.
bool ParametrWlaczony(TDmQORWDWykazy* wykazy, int numer)
{
    if (wykazy == nullptr)
        return false;
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p != nullptr && p->GetAsInteger() != 0;
}
} // namespace

TDmQORHarmWpis::TDmQORHarmWpis(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), Sklepy(std::make_unique<TMacSetOfIntegers>(100))
{
    // These names must match the columns selected in PrzygotujZapytanie, since Pole finds a field
    // by its name alone.
    static const std::pair<const char*, TMFieldType> pola[] = {{"HarmId", ftInteger},
                                                               {"HarmTyp", ftInteger},
                                                               {"Nazwa", ftString},
                                                               {"Opcje", ftString},
                                                               {"CenyBrutto", ftInteger},
                                                               {"Aktywny", ftInteger},
                                                               {"Uwzgledniony", ftInteger},
                                                               {"PolId", ftInteger},
                                                               {"CentrHarmId", ftInteger},
                                                               {"WaznyOd", ftDateTime},
                                                               {"WaznyDo", ftDateTime},
                                                               {"DrugiHarmId", ftInteger},
                                                               {"HarmIdCyklicznego", ftInteger}};
    for (const auto& [nazwa, typ] : pola)
        Query->GetFields().Add(QString::fromLatin1(nazwa), typ);
    MarzeOdCenyZakupu = ParametrWlaczony(wykazy, 4);
    CenySpBrutto = ParametrWlaczony(wykazy, 0);
    if (wykazy != nullptr) {
        CentralaSieci = wykazy->CzyCentrala(false);
        CentralaNaModemach = wykazy->CentralaNaModemach;
    }
}

TDmQORHarmWpis::~TDmQORHarmWpis() = default;

void TDmQORHarmWpis::PoKonstrukcji()
{
    TDmQORElement::PoKonstrukcji();
}

TMField& TDmQORHarmWpis::Pole(const char* nazwa)
{
    return Query->FieldByName(QString::fromLatin1(nazwa));
}

// Header, lines and cycles are tracked separately, so all three are asked; the cycles come last
// and are compared only when the first two show no change.
bool TDmQORHarmWpis::CzySaZmiany()
{
    return TDmQORElement::CzySaZmiany() || CenyZmienione || CzyZmienioneCykle();
}

void TDmQORHarmWpis::PrzygotujZapytanie(int id)
{
    // DrugiHarmId is the lowest other entry sharing this one's PolId, and null when there is none.
    // HarmIdCyklicznego is the lowest predecessor linked with Znaczenie 0. Both are computed, not
    // columns of HarmWpis.
    Query->SetSQL(u"select HW.HarmId, HW.HarmTyp, HW.Nazwa, HW.Opcje, HW.CenyBrutto, HW.Aktywny,\r\n"
                  " HW.Uwzgledniony, HW.PolId, HW.CentrHarmId, HW.WaznyOd, HW.WaznyDo,\r\n"
                  " (select min(HarmId) from HarmWpis\r\n"
                  "  where PolId = HW.PolId and HarmId <> HW.HarmId) as DrugiHarmId,\r\n"
                  " (select min(PoprzHarmId) from HarmHarm\r\n"
                  "  where HarmId = HW.HarmId and Znaczenie = 0) as HarmIdCyklicznego\r\n"
                  "from HarmWpis HW where HarmId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORHarmWpis::ZwolnijCykle()
{
    Cykle.reset();
    CykleWczytane.reset();
}

void TDmQORHarmWpis::PrzedZamknieciem()
{
    ZwolnijCykle();
    ZamknijCeny();
    TDmQORElement::PrzedZamknieciem();
}

// Puts the lines back to the state of never having been read. The index must be cleared together
// with Linie, as it holds positions in that vector.
void TDmQORHarmWpis::ZamknijCeny()
{
    CenyOtwarte = false;
    Linie.clear();
    IndeksCen.clear();
    MaxKolejnosc = -1;
    CenyZmienione = false;
}

void TDmQORHarmWpis::PoOtwarciu(bool nowy, int id)
{
    // Cleared before either branch, so that nothing of an entry opened earlier in the same object
    // shows up in this one.
    ZwolnijCykle();
    HarmIdDrugiegoZrodla = -1;
    ZamknijCeny();
    Sklepy->Clear();
    if (nowy) {
        UstawTyp(1);
        UstawNazwe(QString());
        // At the head office both flags are on and the text is "NB"; elsewhere it is empty.
        Pole("Opcje").SetAsString(ZakodujOpcje(CentralaSieci, CentralaSieci));
        Pole("Aktywny").SetAsInteger(1);
        Pole("Uwzgledniony").SetAsInteger(0);
        Pole("CentrHarmId").SetNull();
        Pole("DrugiHarmId").SetNull();
        Pole("HarmIdCyklicznego").SetNull();
        // One reading of the clock serves both dates, so a new entry starts and ends at the same
        // moment.
        const TDateTime teraz = TDateTime::Now();
        UstawWaznyOd(teraz);
        UstawWaznyDo(teraz);
        // With no select, a new entry has no stored lines to read; a statement left from an
        // earlier entry would bring in foreign ones.
        SqlCen.clear();
        SklepCen = -1;
        return;
    }
    WczytajSklepy(Wykazy, id, *Sklepy, true);
    // A shop's own prices are looked up only when the entry has exactly one shop; with none or
    // several, -1 leaves that column out.
    SklepCen = Sklepy->GetCount() == 1 ? Sklepy->GetValues(0) : -1;
    SqlCen = u"select TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka as StawkaWpisu,\r\n"
             " (select Stawka from Towar where TowId = HarmCeny.TowId limit 1) as StawkaTowaru,\r\n"
             " Inne"_s;
    // Typ holds the shop id as text: it is compared as text, so that rows of other kinds, whose Typ is no
    // number, never reach a cast.
    if (SklepCen >= 0)
        SqlCen += u",\r\n (select Sciezka from Zasob where Id = HarmCeny.TowId\r\n"
                  "  and Typ = :Sklep and Tabela = 1023 limit 1) as CenyNaMod"_s;
    // The Sklep parameter exists only when the shop column was added, so whoever opens this select
    // must bind it under the same condition, SklepCen >= 0.
    SqlCen += u"\r\nfrom HarmCeny where HarmId = :Id"_s;
}

// --- header ---

int TDmQORHarmWpis::PodajTyp()
{
    // A kind outside 0 to 5 reads as 1, a sale promotion: a stored 7 gives 1, while the field
    // itself keeps 7.
    const int typ = Pole("HarmTyp").GetAsInteger();
    return typ < 0 || typ > 5 ? 1 : typ;
}

void TDmQORHarmWpis::UstawTyp(int typ)
{
    Pole("HarmTyp").SetAsInteger(typ);
}

QString TDmQORHarmWpis::PodajNazwe()
{
    return Pole("Nazwa").GetAsString().trimmed();
}

void TDmQORHarmWpis::UstawNazwe(const QString& nazwa)
{
    // Trimmed again after the cut to 40 characters, because the cut may fall just behind a blank.
    Pole("Nazwa").SetAsString(nazwa.trimmed().left(40).trimmed());
}

QString TDmQORHarmWpis::PodajOpcje()
{
    return Pole("Opcje").GetAsString();
}

bool TDmQORHarmWpis::CzyDlaSklepow()
{
    bool n = false, b = false;
    OdczytajOpcje(PodajOpcje(), n, b);
    return n;
}

void TDmQORHarmWpis::UstawDlaSklepow(bool dlaSklepow)
{
    // Both flags share one text, so the other one is decoded first and written back; encoding just
    // the new value would drop it.
    bool n = false, b = false;
    OdczytajOpcje(PodajOpcje(), n, b);
    Pole("Opcje").SetAsString(ZakodujOpcje(dlaSklepow, b));
}

bool TDmQORHarmWpis::CzyBlokadyCen()
{
    bool n = false, b = false;
    OdczytajOpcje(PodajOpcje(), n, b);
    return b;
}

void TDmQORHarmWpis::UstawBlokadyCen(bool blokady)
{
    bool n = false, b = false;
    OdczytajOpcje(PodajOpcje(), n, b);
    Pole("Opcje").SetAsString(ZakodujOpcje(n, blokady));
}

void TDmQORHarmWpis::NormalizujOpcje()
{
    // Decoding and encoding again gives the canonical form: "bn" becomes "NB". The field is
    // written only if the text differs, so a canonical one is not touched.
    bool n = false, b = false;
    OdczytajOpcje(PodajOpcje(), n, b);
    const QString opcje = ZakodujOpcje(n, b);
    if (opcje != PodajOpcje())
        Pole("Opcje").SetAsString(opcje);
}

std::optional<bool> TDmQORHarmWpis::PodajCenyBrutto()
{
    const TMField& f = Pole("CenyBrutto");
    if (f.GetIsNull())
        return std::nullopt;
    return f.GetAsInteger() != 0;
}

void TDmQORHarmWpis::UstawCenyBrutto(bool brutto)
{
    Pole("CenyBrutto").SetAsInteger(brutto ? 1 : 0);
}

bool TDmQORHarmWpis::CzyCenyBrutto()
{
    if (const auto brutto = PodajCenyBrutto())
        return *brutto;
    // A null flag falls back on the setting for purchase or for sale prices, so the answer may
    // change with the kind.
    return CzyTypZakupu(PodajTyp()) ? CenyZakBrutto : CenySpBrutto;
}

bool TDmQORHarmWpis::CzyAktywny()
{
    return Pole("Aktywny").GetAsInteger() != 0;
}

int TDmQORHarmWpis::PodajStan()
{
    // Cyclic kinds report state 0 whatever is stored. For the others a value outside 0 to 2 reads
    // as 2.
    if (CzyTypCykliczny(PodajTyp()))
        return 0;
    const int stan = Pole("Uwzgledniony").GetAsInteger();
    return stan < 0 || stan > 2 ? 2 : stan;
}

int TDmQORHarmWpis::PodajCentrHarmId()
{
    const TMField& f = Pole("CentrHarmId");
    // Null and negative ids both come out as -1, so callers test for "none" with one comparison;
    // the other link getters do the same.
    return f.GetIsNull() || f.GetAsInteger() < 0 ? -1 : f.GetAsInteger();
}

TDateTime TDmQORHarmWpis::PodajWaznyOd()
{
    return Pole("WaznyOd").GetAsDateTime();
}

void TDmQORHarmWpis::UstawWaznyOd(TDateTime data)
{
    Pole("WaznyOd").SetAsDateTime(data);
}

TDateTime TDmQORHarmWpis::PodajWaznyDo()
{
    return Pole("WaznyDo").GetAsDateTime();
}

void TDmQORHarmWpis::UstawWaznyDo(TDateTime data)
{
    Pole("WaznyDo").SetAsDateTime(data);
}

int TDmQORHarmWpis::PodajDrugiHarmId()
{
    const TMField& f = Pole("DrugiHarmId");
    return f.GetIsNull() || f.GetAsInteger() < 0 ? -1 : f.GetAsInteger();
}

void TDmQORHarmWpis::UstawDrugiHarmId(int id)
{
    // Any negative id is stored as null, which PodajDrugiHarmId gives back as -1.
    if (id < 0)
        Pole("DrugiHarmId").SetNull();
    else
        Pole("DrugiHarmId").SetAsInteger(id);
}

int TDmQORHarmWpis::PodajHarmIdCyklicznego()
{
    const TMField& f = Pole("HarmIdCyklicznego");
    return f.GetIsNull() || f.GetAsInteger() < 0 ? -1 : f.GetAsInteger();
}

int TDmQORHarmWpis::PodajIloscSklepow() const
{
    return Sklepy->GetCount();
}

void TDmQORHarmWpis::PodajSklepy(TMacSetOfIntegers& sklepy)
{
    sklepy.CopySet(*Sklepy);
}

void TDmQORHarmWpis::UstawSklepy(const TMacSetOfIntegers& sklepy)
{
    Sklepy->CopySet(sklepy);
}

// Replaces this record's contents in memory. The source must be a different record, since this
// one's lines and cycles are removed before the source's are read.
void TDmQORHarmWpis::KopiujZ(TDmQORHarmWpis* zrodlo)
{
    if (zrodlo == nullptr)
        return;
    UstawTyp(zrodlo->PodajTyp());
    // A null flag is carried over as null, not as the value it stands for, so the kind's default
    // goes on deciding.
    if (const auto brutto = zrodlo->PodajCenyBrutto())
        UstawCenyBrutto(*brutto);
    else
        Pole("CenyBrutto").SetNull();
    UstawDlaSklepow(zrodlo->CzyDlaSklepow());
    UstawBlokadyCen(zrodlo->CzyBlokadyCen());
    TMacSetOfIntegers sklepy;
    zrodlo->PodajSklepy(sklepy);
    UstawSklepy(sklepy);
    UstawWaznyOd(zrodlo->PodajWaznyOd());
    UstawWaznyDo(zrodlo->PodajWaznyDo());
    TMacSetOfIntegers moje;
    // The ids are gathered into a separate set first, so the removal does not walk the lines it is
    // changing.
    PodajTowary(moje);
    UsunTowary(moje);
    const int ile = zrodlo->PodajIloscTowarow();
    for (int i = 0; i < ile; ++i) {
        const int towId = zrodlo->PodajTowId(i);
        DodajTowar(towId, -1);
        for (int poziom : {1, 2, 4, 3}) {
            // A fresh value for each level, so a price the source does not supply cannot repeat
            // the previous level's.
            Currency cena;
            zrodlo->PodajCene(towId, poziom, cena);
            UstawCene(towId, poziom, cena);
        }
    }
    UsunCykle();
    const int cykli = zrodlo->PodajIloscCykli();
    for (int i = 0; i < cykli; ++i)
        DodajCykl(zrodlo->PodajPoczatekCyklu(i), zrodlo->PodajKoniecCyklu(i));
    // The source's partner is only remembered here; this record's own DrugiHarmId stays as it was.
    // A source without a partner leaves the remembered id unchanged.
    if (zrodlo->PodajDrugiHarmId() >= 0)
        HarmIdDrugiegoZrodla = zrodlo->PodajDrugiHarmId();
}

// --- static helpers ---

bool TDmQORHarmWpis::CzyTypZakupu(int typ)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::CzyTypZakupu(typ);
}

bool TDmQORHarmWpis::CzyTypPromocji(int typ)
{
    return CzyPromocja(typ);
}

bool TDmQORHarmWpis::CzyTypCykliczny(int typ)
{
    return CzyWzorzecCykliczny(typ);
}

QString TDmQORHarmWpis::PodajTekstTypu(int typ)
{
    const QString tekst = PodajNazweTypuWpisu(typ);
    // Only kinds 0 to 3 are looked up in the translations, with the built-in name as the fallback
    // text; 4, 5 and unknown kinds get the built-in name directly.
    if (typ >= 0 && typ <= 3)
        return TMLgTools::GetString(SekcjaWpisu, u"TypWpisu%1"_s.arg(typ), tekst);
    return tekst;
}

QString TDmQORHarmWpis::PodajTekstStanu(int stan)
{
    const QString tekst = PodajNazweStatusuWpisu(stan);
    // As with the kinds, just the states 0 to 2 have a translation key, such as StanWpisu2.
    if (stan >= 0 && stan <= 2)
        return TMLgTools::GetString(SekcjaWpisu, u"StanWpisu%1"_s.arg(stan), tekst);
    return tekst;
}

QString TDmQORHarmWpis::PodajTekstDaty(TDateTime chwila, bool zCzasem)
{
    return FormatujDateWpisu(zCzasem, chwila);
}

QString TDmQORHarmWpis::ZakodujOpcje(bool dlaSklepow, bool blokady)
{
    // N always precedes B, giving "NB", "N", "B" or an empty text. NormalizujOpcje compares
    // against this order.
    return QString(dlaSklepow ? u"N"_s : QString()) + (blokady ? u"B"_s : QString());
}

void TDmQORHarmWpis::OdczytajOpcje(const QString& opcje, bool& dlaSklepow, bool& blokady)
{
    dlaSklepow = false;
    blokady = false;
    // Letters count in either case and any order, and repeats do no harm. Other characters are
    // skipped, so they vanish once the options are encoded again.
    for (const QChar c : opcje) {
        if (c == u'N' || c == u'n')
            dlaSklepow = true;
        else if (c == u'B' || c == u'b')
            blokady = true;
    }
}

bool TDmQORHarmWpis::PodajCenyTowaru(int towId, Currency& cenaDet, Currency& cenaNoc, Currency& cenaDod,
                                     Currency& cenaHurt)
{
    // The two signatures order the prices differently: retail, night, additional, wholesale here,
    // but retail, wholesale, additional, night in PodajCeny. All are Currency references, so a
    // mix-up would compile and silently swap prices.
    return PodajCeny(towId, cenaDet, cenaHurt, cenaDod, cenaNoc);
}
