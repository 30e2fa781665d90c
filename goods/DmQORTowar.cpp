/*
 * Builds the in-memory record of one goods item and takes it through opening, for a stored item or
 * a new one. The constructor declares the main query's fields from one column table and five
 * detail queries with fields of their own; PoKonstrukcji then reads the settings that the defaults
 * come from. On opening, PrzygotujZapytanie sets the SELECT and binds the id, and PoOtwarciu
 * clears what the previous item left behind. After that a stored item may refresh the goods
 * buffer, while a new one gets its defaults. The details are closed and tied to the connection
 * here, but not filled. The marks and caches reset here vouch for the rows of one item, so they
 * must not outlive it.
 */
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORProfilPrtMag.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORMarzownik.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/QORTowStareCeny.h"
#include "platform/qordb/RezerwyTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"

#include <array>
#include <exception>
#include <map>

using namespace Qt::StringLiterals;

namespace DmQORTowar_detail
{

struct TOpisKolumny {
    const char* Nazwa;
    TMFieldType Typ;
};

// Indexed by TKolumna, so entry k must describe enum value k: kKatId is 3 and entry 3 is KatId.
// The size is fixed by LiczbaKolumn, so an entry left out still compiles and leaves a null name at
// the end, with the later names shifted against the enum. OpakId, IleWOpak and Tandem come from
// the joined Powiazanie, and KCStatus, KCCenySp, NrDrukarek, Lokalizacja and NazwaBotaniczna from
// the notes sub-selects of TekstZapytania.
const TOpisKolumny Kolumny[TDmQORTowar::LiczbaKolumn] = {
    {"TowId", ftInteger},         {"AsId", ftInteger},          {"JMId", ftInteger},
    {"KatId", ftInteger},         {"Producent", ftInteger},     {"Nazwa", ftString},
    {"Skrot", ftString},          {"Kod", ftString},            {"SubsysKoduGlownego", ftString},
    {"TypTowaru", ftInteger},     {"Indeks1", ftString},        {"Indeks2", ftString},
    {"Opis1", ftString},          {"Opis2", ftString},          {"Opis3", ftString},
    {"Opis4", ftString},          {"TermWazn", ftInteger},      {"Marza", ftCurrency},
    {"HurtRabat", ftCurrency},    {"NocNarzut", ftCurrency},    {"OpcjaMarzy", ftInteger},
    {"OpcjaRabatu", ftInteger},   {"OpcjaNarzutu", ftInteger},  {"CenaEw", ftCurrency},
    {"CenaDet", ftCurrency},      {"CenaHurt", ftCurrency},     {"CenaNoc", ftCurrency},
    {"CenaDod", ftCurrency},      {"CenaOtwarta", ftInteger},   {"PoziomCen", ftInteger},
    {"PrefPLU", ftInteger},       {"Stawka", ftInteger},        {"IleWZgrzewce", ftCurrency},
    {"IleWCalosci", ftCurrency},  {"KodZgrzewki", ftString},    {"Aktywny", ftInteger},
    {"Zmiana", ftDateTime},       {"OpakId", ftInteger},        {"IleWOpak", ftCurrency},
    {"Tandem", ftInteger},        {"Waga", ftInteger},          {"Szerokosc", ftInteger},
    {"Wysokosc", ftInteger},      {"Glebokosc", ftInteger},     {"CKU", ftString},
    {"KodCN", ftString},          {"BlokDostawcow", ftInteger}, {"BlokCenyZak", ftInteger},
    {"BlokCenSp", ftInteger},     {"BlokZmian", ftInteger},     {"Rezerwa1", ftString},
    {"Rezerwa2", ftString},       {"ArtId", ftInteger},         {"NrDrukarki", ftInteger},
    {"SledzPartii", ftInteger},   {"KCStatus", ftString},       {"KCCenySp", ftString},
    {"ObslugaPartii", ftInteger}, {"Akcyzowy", ftInteger},      {"Przeznaczenie", ftInteger},
    {"UkrycNaKasie", ftInteger},  {"NrDrukarek", ftString},     {"StatusZam", ftInteger},
    {"KodGlownyCentralny", ftInteger}, {"NowoscOd", ftDateTime}, {"NowoscPrzez", ftInteger},
    {"WysylacNaSklepInternetowy", ftInteger}, {"MinCenaSp", ftCurrency}, {"GrupaGTU", ftString},
    {"Lokalizacja", ftString},    {"KrajIdPochodzenia", ftInteger}, {"NazwaBotaniczna", ftString},
    {"Zywnosc", ftInteger},
};

// The fields are declared in code, so they exist before the query is opened; the constructor looks
// some of them up at once.
std::unique_ptr<TKMQuery> Szczegoly(std::initializer_list<std::pair<const char*, TMFieldType>> pola)
{
    auto q = std::make_unique<TKMQuery>();
    // CzySaZmiany later asks the detail queries for their pending updates.
    q->SetCachedUpdates(true);
    for (const auto& [nazwa, typ] : pola)
        q->GetFields().Add(QString::fromLatin1(nazwa), typ);
    return q;
}

// A setting that is not found reads as 0, so a flag made with `!= 0` is then off.
int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p ? p->GetAsInteger() : 0;
}

QString ParametrTekst(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p ? p->GetAsString().trimmed() : QString();
}

// A sub-select of one notes row of the goods.
QString Notatka(const QString& id, int kolejnosc, const QString& alias, bool top)
{
    // The text ends with a comma, so another column must follow it in the SELECT. The alias has to
    // equal the name in Kolumny. With `top` the sub-select gives one row even if the number is
    // stored twice. For example :TowId, 29, NrDrukarek and true give "(select top 1 Tekst from
    // Notatki where TowId = :TowId and Kolejnosc = 29) as NrDrukarek,".
    return u" (select "_s + (top ? u"top 1 Tekst from Notatki where TowId = "_s : u"Tekst from Notatki\r\n  where TowId = "_s) +
           id + u" and Kolejnosc = "_s + QString::number(kolejnosc) + u") as "_s + alias + u",\r\n"_s;
}

} // namespace DmQORTowar_detail

using namespace DmQORTowar_detail;

// The detail queries are const members, so they can be made only in this initialiser list; the
// body then relies on their fields being there.
TDmQORTowar::TDmQORTowar(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy),
      QStany(Szczegoly({{"MagId", ftInteger},
                        {"Nazwa", ftString},
                        {"StanMag", ftCurrency},
                        {"BlokadaMag", ftCurrency},
                        {"CenaMag", ftCurrency},
                        {"StanMin", ftCurrency},
                        {"StanMax", ftCurrency}})),
      QDodKody(Szczegoly({{"Kolejnosc", ftInteger},
                          {"Skrot", ftString},
                          {"Kod", ftString},
                          {"PoziomCen", ftInteger},
                          {"PrefPLU", ftInteger},
                          {"IleWKodzie", ftCurrency},
                          {"Wyslany", ftInteger},
                          {"SubsysKoduDod", ftString},
                          {"KodCentralny", ftInteger}})),
      QWartosci(Szczegoly({{"ParId", ftInteger}, {"Wartosc", ftInteger}})),
      QDodatki(Szczegoly({{"Kolejnosc", ftInteger},
                          {"DodTowId", ftInteger},
                          {"Ilosc", ftCurrency},
                          {"Cena", ftCurrency},
                          {"Domyslny", ftInteger},
                          {"Obowiazkowy", ftInteger},
                          {"Param1", ftInteger},
                          {"NazwaDodatku", ftString},
                          {"StawkaDodatku", ftInteger}})),
      QIntParam(Szczegoly({{"Znaczenie", ftInteger}, {"Param", ftInteger}}))
{
    // The names are the shared ones: two records of the goods compare their fields by them.
    for (int k = 0; k < LiczbaKolumn; ++k)
        FPola[k] = Query->GetFields().Add(NazwaKolumny(TKolumna(k)), Kolumny[k].Typ);
    // The handlers capture `this`, which holds because the record owns the queries whose fields
    // call them.
    for (const QString& ilosc : {u"StanMag"_s, u"BlokadaMag"_s, u"StanMin"_s, u"StanMax"_s})
        QStany->FieldByName(ilosc).SetOnGetText(
            [this](TMField& pole, QString& tekst, bool wyswietlanie) { QStanyFieldsIloscGetText(pole, tekst, wyswietlanie); });
    QStany->FieldByName(u"CenaMag"_s)
        .SetOnGetText([this](TMField& pole, QString& tekst, bool wyswietlanie) {
            QStanyFieldsCenaMagGetText(pole, tekst, wyswietlanie);
        });
    // These three settings are set from here on; the others keep their initial values until
    // PoKonstrukcji.
    MarzeZAsortymentu = Parametr(wykazy, 91) != 0;
    Konfiguracja.CenyOdCenyZak = Parametr(wykazy, 4) != 0;
    Konfiguracja.SprzedazKontenerow = Parametr(wykazy, 82) != 0;
    const TKMQuery& kody = *QDodKody;
    // Filled by position, in the member order of TPolaKoduDod. The members share one type, so two
    // swapped entries would compile and bind the wrong columns.
    FPolaKoduDod = {&kody.FieldByName(u"Skrot"_s),      &kody.FieldByName(u"Kod"_s),
                    &kody.FieldByName(u"SubsysKoduDod"_s), &kody.FieldByName(u"PoziomCen"_s),
                    &kody.FieldByName(u"PrefPLU"_s),    &kody.FieldByName(u"IleWKodzie"_s),
                    &kody.FieldByName(u"KodCentralny"_s)};
}

// Defined here because the header only forward-declares classes held by unique_ptr, such as
// TKMQuery, and deleting them needs their full definitions.
TDmQORTowar::~TDmQORTowar() = default;

// The reference points into a static array and stays valid after the call. The index is not
// checked, so LiczbaKolumn itself must not be passed.
const QString& TDmQORTowar::NazwaKolumny(TKolumna k)
{
    // Every save names every column it binds: the names are made once.
    static const std::array<QString, LiczbaKolumn> nazwy = [] {
        std::array<QString, LiczbaKolumn> n;
        for (int i = 0; i < LiczbaKolumn; ++i)
            n[i] = QString::fromLatin1(Kolumny[i].Nazwa);
        return n;
    }();
    return nazwy[k];
}

void TDmQORTowar::PoKonstrukcji()
{
    // Runs for users with right 133, and before the default assortment is read from setting 33
    // just below.
    if (PodajBazeDanych()->GetUprawnienia().Contains(133))
        ZapewnijDomyslnyAsortyment(Wykazy);
    TKonfiguracja& k = Konfiguracja;
    k.DomyslnyAsortyment = Parametr(Wykazy, 33);
    k.DomyslnaJM = Parametr(Wykazy, 35);
    k.DomyslnaStawka = ParametrTekst(Wykazy, 26);
    k.UlamkoweStawki = Parametr(Wykazy, 59) != 0;
    // Read apart from the integer helper to keep the fraction of the discount; without the setting
    // the discount stays zero.
    if (const TMCfgParam* p = Wykazy->PodajParametr(27, false))
        k.DomyslnyRabatNaKasach = p->GetAsCurrency();
    k.PrefixCKU = ParametrTekst(Wykazy, 427);
    k.AutomatycznePLU = Parametr(Wykazy, 39) != 0;
    k.BlokadaSkrotu = Parametr(Wykazy, 37) != 0;
    k.BlokadaStawki = Parametr(Wykazy, 38) != 0;
    // The three calculation kinds are brought down to 0 or 1, whatever other number the setting
    // holds.
    k.RachunekMarzy = Parametr(Wykazy, 1) != 0 ? 1 : 0;
    k.RachunekRabatu = Parametr(Wykazy, 2) != 0 ? 1 : 0;
    k.RachunekNarzutu = Parametr(Wykazy, 3) != 0 ? 1 : 0;
    const int cenaOtwarta = Parametr(Wykazy, 5);
    // Values other than 1 and 2 count as 0, so a setting of 3 gives 0.
    k.DomyslnieCenaOtwarta = cenaOtwarta == 1 || cenaOtwarta == 2 ? cenaOtwarta : 0;
    k.WysNaKasyNowyTowar = Parametr(Wykazy, 50) != 0;
    // Called last, so the base class's step already finds Konfiguracja filled.
    TDmQORElement::PoKonstrukcji();
}

// The id is pasted into the text as given, once in each notes sub-select and once in the
// condition: four places, or six with the exchange on. With a parameter name in those places, one
// text serves every goods item.
QString TDmQORTowar::TekstZapytania(const QString& nr, int rodzajSerwera, bool wymianaZCentrala)
{
    const QString& id = nr;
    QString sql = u"select T.*,\r\n"_s;
    // With the exchange off these two columns are not selected at all.
    if (wymianaZCentrala) {
        sql += Notatka(id, 10, u"KCStatus"_s, false);
        sql += Notatka(id, 11, u"KCCenySp"_s, false);
    }
    sql += Notatka(id, 29, u"NrDrukarek"_s, true);
    sql += Notatka(id, 142, u"Lokalizacja"_s, true);
    sql += Notatka(id, 144, u"NazwaBotaniczna"_s, true);
    sql += u" P.OpakId, P.IleWOpak, P.Tandem\r\n"_s;
    // Both branches make an outer join, so a goods item without a Powiazanie row is still found.
    // Kinds 1, 2, 3 and 5 get the standard syntax, the others the old Transact-SQL `*=` form.
    const bool ansi = rodzajSerwera == 1 || rodzajSerwera == 2 || rodzajSerwera == 3 || rodzajSerwera == 5;
    if (ansi)
        sql += u"from Towar T left outer join Powiazanie P on (T.TowId = P.TowId)\r\nwhere T.TowId = "_s + nr;
    else
        sql += u"from Towar T, Powiazanie P\r\nwhere T.TowId *= P.TowId\r\nand   T.TowId = "_s + nr;
    return sql;
}

const QString& TDmQORTowar::TekstWiersza() const
{
    // Built once per kind of server and exchange setting, not again for every goods item an import reads.
    thread_local std::map<std::pair<int, bool>, QString> teksty;
    // The key holds both things the text depends on. Anything else that comes to change the text
    // must join the key, or a record would get the text of another configuration.
    const std::pair<int, bool> klucz{PodajBazeDanych()->RodzajSerwera(), CzyWymianaZCentrala()};
    auto tekst = teksty.find(klucz);
    if (tekst == teksty.end())
        tekst = teksty.emplace(klucz, TekstZapytania(u":TowId"_s, klucz.first, klucz.second)).first;
    // Map elements stay in place when others are added, so the reference holds for the life of the
    // thread that asked.
    return tekst->second;
}

void TDmQORTowar::PrzygotujZapytanie(int id)
{
    // The id is bound, so the statement is prepared once per connection.
    const QString& tekst = TekstWiersza();
    if (Query->GetSQL() != tekst)
        Query->SetSQL(tekst);
    Query->ParamByName(u"TowId"_s).SetAsInteger(id);
}

// Drops the marks that vouch for the closing item's rows, then its cached attributes and details.
// ZacznijPoOtwarciu resets these again, together with the change flags and check results.
void TDmQORTowar::PrzedZamknieciem()
{
    FWersjaWczytania = 0;
    FZnakPoZapisie = {};
    FZnakZaleznych = {};
    FZnakWartosci = {};
    ResetujAtrybutyNotatek(false);
    ZwolnijAkcyzy();
    ZwolnijSubsys();
    ZwolnijNormyStrat();
    OdlozListyKontrahentow();
    for (TKMQuery* q : {QIntParam.get(), QDodKody.get(), QStany.get(), QWartosci.get(), QDodatki.get()})
        q->Close();
}

// One record serves many goods items in turn, so a new per-item member has to be reset here, or
// the next item would start with the previous one's state.
void TDmQORTowar::ZacznijPoOtwarciu(bool nowy)
{
    ZmienionyKCStatus = false;
    ZmienioneKCCenySp = false;
    FZapisanyOdWczytania = false;
    FSprawdzone.reset();
    FSprawdzoneWZapisie.reset();
    FWersjaWczytania = 0;
    FZnakPoZapisie = {};
    FZnakZaleznych = {};
    FZnakWartosci = {};
    // For a new item the notes groups count as read already, so nothing is fetched for an id that
    // does not exist yet.
    ResetujAtrybutyNotatek(nowy);
    ZwolnijAkcyzy();
    ZwolnijSubsys();
    ZwolnijNormyStrat();
    OdlozListyKontrahentow();
    for (TKMQuery* q : {QIntParam.get(), QDodKody.get(), QStany.get(), QWartosci.get(), QDodatki.get()}) {
        // Closed before being tied to the connection, so no rows of the previous item remain; the
        // query stays closed until something opens it.
        q->Close();
        PodajBazeDanych()->PowiazQuery(*q);
    }
}

void TDmQORTowar::PoOtwarciu(bool nowy, int id)
{
    ZacznijPoOtwarciu(nowy);
    if (!nowy) {
        // Remembers the connection's data version at which this row was read; for a new item it
        // stays 0.
        FWersjaWczytania = PodajBazeDanych()->GetPolaczenie().PodajWersjeDanych();
        // The buffer takes the row just read rather than reading it once more.
        if (TQORBuforTowarow* bufor = Wykazy->PodajBuforTowarow();
            bufor && bufor->CzyCzytacTowar(id, Pole(kZmiana).GetAsDateTime()))
            UstawWBuforze(id);
        return;
    }
    // A later new item copies the row that the first one built and skips the setters below. The
    // size check falls back to building it anew if the column count differs.
    if (!FWierszNowego.isEmpty() && FWierszNowego.size() == Query->GetWartosciWiersza().size()) {
        Query->SetWartosciWiersza(FWierszNowego);
        return;
    }

    const TKonfiguracja& k = Konfiguracja;
    UstawAsId(k.DomyslnyAsortyment);
    UstawArtId(-1);
    UstawJMId(k.DomyslnaJM);
    UstawKatId(-1);
    UstawProducenta(-1);
    // A default rate text that cannot be converted must not stop the opening: the outer catch
    // leaves the rate unset and the other defaults follow.
    try {
        const int stawka = ZamienTekstNaStawkeVat(k.DomyslnaStawka, k.UlamkoweStawki);
        try {
            UstawStawke(stawka);
        } catch (const std::exception&) {
            // A rate that cannot be stored leaves the goods without one; the check before saving says so.
        }
    } catch (const std::exception&) {
    }
    // Written straight to the fields, because the setters do more: UstawSkrot, for one, builds a
    // short name from the goods name when given an empty one.
    for (TKolumna t : {kNazwa, kSkrot, kKod, kIndeks1, kIndeks2, kOpis1, kOpis2, kOpis3, kOpis4})
        Pole(t).SetAsString(QString());
    UstawTypTowaru(0);
    UstawTermWazn(0);
    UstawMarze(Currency());
    // Both modifiers start at zero, but through the setters of the form that setting 4 selects.
    if (k.CenyOdCenyZak) {
        UstawHurtRabatWFormieMarzy(Currency());
        UstawNocNarzutWFormieMarzy(Currency());
    } else {
        UstawHurtRabat(Currency());
        UstawNocNarzut(Currency());
    }
    for (TKolumna c : {kCenaEw, kCenaDet, kCenaHurt, kCenaNoc, kCenaDod})
        UstawCene(c, Currency());
    UstawJakieZmianyCen(k.DomyslnieCenaOtwarta);
    UstawWysylacNaUrzadzenia(k.WysNaKasyNowyTowar);
    UstawPrefPLU(0);
    UstawIleWZgrzewce(Currency());
    UstawIleWCalosci(Currency());
    UstawAktywny(true);
    for (TKolumna w : {kWaga, kSzerokosc, kWysokosc, kGlebokosc})
        UstawNieUjemna(w, 0);
    UstawStatusZam(0);
    Pole(kRezerwa1).SetAsString(ZlozRezerwe1(TRezerwa1()));
    UstawRezerwe2(1, k.DomyslnyRabatNaKasach);
    UstawSledzPartii(0);
    UstawProfilPartii(WybierzProfilPartii());
    for (TKolumna t : {kCKU, kKodCN, kGrupaGTU, kLokalizacja, kNazwaBotaniczna})
        Pole(t).SetAsString(QString());
    for (TKolumna b : {kBlokDostawcow, kBlokCenyZak, kBlokCenSp, kBlokZmian})
        UstawJedenZero(b, false);
    UstawNrDrukarki(0);
    UstawAkcyzowy(0);
    Pole(kPrzeznaczenie).SetAsInteger(3);
    UstawUkrycNaKasie(0);
    UstawMinCeneSp(Currency());
    UstawKrajIdPochodzenia(-1);
    // Taken after the last default. A default added below this line would reach only the first new
    // item of the record, since later ones copy this row.
    FWierszNowego = Query->GetWartosciWiersza();
}

int TDmQORTowar::WybierzProfilPartii()
{
    // Computed once per record: the profile named by parameter 97 (ignoring case), else the first one.
    if (IndeksDomyslnegoProfiluPartii >= 0)
        return IndeksDomyslnegoProfiluPartii;
    // Set before the look-up, so an empty setting, unavailable profiles or a name without a match
    // all end at 0, and later calls do not search again. With profiles "A" and "Mleko" and the
    // setting " mleko ", the result is 1.
    IndeksDomyslnegoProfiluPartii = 0;
    const QString nazwa = Wykazy->PodajParametr(97)->GetAsString().trimmed();
    if (nazwa.isEmpty())
        return IndeksDomyslnegoProfiluPartii;
    if (const auto profile = WczytajProfilePrtMag(*Wykazy))
        for (std::size_t i = 0; i < profile->size(); ++i)
            if ((*profile)[i]->Nazwa.trimmed().compare(nazwa, Qt::CaseInsensitive) == 0) {
                IndeksDomyslnegoProfiluPartii = int(i);
                // The first match wins when two profiles share a name.
                break;
            }
    return IndeksDomyslnegoProfiluPartii;
}

bool TDmQORTowar::CzySaZmiany()
{
    // A detail that is not open holds no edits, so it is passed over without being loaded.
    for (TKMQuery* q : {QStany.get(), QDodKody.get(), QDodatki.get(), QIntParam.get()})
        if (q->GetActive() && q->GetUpdatesPending())
            return true;
    // These lists are made on first use, so either may still be null.
    for (const auto* lista : {FDostawcy.get(), FOdbiorcy.get()})
        if (lista && lista->Query->GetUpdatesPending())
            return true;
    // Excise items, code subsystems and loss norms are kept outside the queries, so their changes
    // are asked for separately.
    return Query->GetUpdatesPending() || FAkcyzyZmienione || CzySubsysZmienione() || CzyNormyStratZmienione();
}

// The shop number has to be readable and above 0; a number of 0 does not make the database a
// shop's.
bool TDmQORTowar::CzyBazaSklepu() const
{
    int numer = 0;
    return Wykazy->PodajNumerSklepu(numer, false) && numer > 0;
}

bool TDmQORTowar::CzyCentralaSieci() const
{
    return Wykazy->CzyCentrala(false) || Wykazy->CentralaNaModemach;
}

// Decides whether TekstZapytania selects the two exchange marks, and is part of TekstWiersza's
// key.
bool TDmQORTowar::CzyWymianaZCentrala() const
{
    return Wykazy->WymianaZCentrala;
}
