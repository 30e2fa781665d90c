/*
 * Lists the currencies with their rates and rate table numbers, and finds single currencies for
 * other code. Building the list's statement first runs ZnajdzWaluteEuro, which adds a euro when
 * there is none and brings the configured euro rate into line with the currency row. Preparing the
 * list can therefore write to the database. ZnajdzWaluteWgWzorcaKodu, in contrast, only reads.
 * Both searches set their results to fallback values first, so the caller gets defined values when
 * nothing is found.
 */
#include "contractors/DmQORListaWalut.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/SortowanieSlownikow.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORListaWalut_detail
{

// WalId follows the other columns because codes, rates and above all Aktywny can repeat; without
// it equal rows could change places between reads.
const TPolaSortowaniaSlownika Sortowanie{
    {u"WalId", u""},
    {u"Kod", u", WalId asc"},
    {u"Nazwa", u", WalId asc"},
    {u"Kurs", u", WalId asc"},
    {u"KursZak", u", WalId asc"},
    {u"Aktywny", u", WalId asc"},
    {u"NrTabeli", u", WalId asc"},
    {u"NrTabeliZak", u", WalId asc"},
};

// Where the configuration keeps the euro rate that ZnajdzWaluteEuro reads and updates.
const QString GrupaKursow = u"KursyWalut"_s;
const QString ParametrEuro = u"EURO"_s;

// The table number of the newest history row with a rate of the side, while that rate is still the
// currency's current one.
QString NumerTabeli(const QString& kurs, const QString& numer)
{
    // Here %1 is the rate column and %2 the number column, which also names the result. If the
    // newest history rate is 4.30 and the currency now holds 4.35, the number is null, since that
    // table no longer explains the rate. Rows without a rate of this side are passed over when the
    // newest date is sought. As a scalar subselect it counts on one matching history row for a
    // currency and date.
    return u"(select K.%2 from KursWaluty K where K.WalId = Waluta.WalId and K.%1 is not null "
           "and K.%1 = Waluta.%1 and K.Data = (select max(H.Data) from KursWaluty H "
           "where H.WalId = Waluta.WalId and H.%1 is not null)) as %2"_s.arg(kurs, numer);
}

} // namespace DmQORListaWalut_detail

namespace lista = DmQORListaWalut_detail;

TDmQORListaWalut::TDmQORListaWalut(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    for (const char* pole : {"WalId", "Znaczenie", "Aktywny", "UkrycNaKasie"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftInteger);
    for (const char* pole : {"Kod", "Nazwa", "NrTabeli", "NrTabeliZak"})
        Query->GetFields().Add(QString::fromLatin1(pole), ftString);
    for (const char* pole : {"Kurs", "KursZak"}) {
        Query->GetFields().Add(QString::fromLatin1(pole), ftCurrency);
        // The tests run in this order so that a rate is converted only when it is present and fits
        // an amount. A null shows as empty text and a value out of range as a fixed text, so one
        // odd row does not stop the list from being shown.
        Query->FieldByName(QString::fromLatin1(pole))
            .SetOnGetText([](TMField& f, QString& tekst, bool wyswietlanie) {
                tekst = f.GetIsNull()              ? QString()
                        : !f.GetAsKwotaWZakresie() ? TLiczbaPozaZakresem::Napis()
                                                   : FormatujKurs(wyswietlanie, PobierzKursZPola(f));
            });
    }
    Query->FieldByName(u"UkrycNaKasie"_s).SetOnGetText([](TMField& f, QString& tekst, bool) {
        const QString sekcja = u"QorWyDok_DQorLiWa"_s;
        tekst = f.GetAsInteger() != 0
                    ? TMLgTools::GetString(sekcja, u"TDmQORLiQueryFieText"_s, u"Tak"_s)
                    : TMLgTools::GetString(sekcja, u"TDmQORLiQueryFieText_00001"_s, u"Nie"_s);
    });
}

QString TDmQORListaWalut::PodajKod()
{
    return Query->FieldByName(u"Kod"_s).GetAsString();
}

QString TDmQORListaWalut::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

bool TDmQORListaWalut::CzyAktywna()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORListaWalut::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                         TQORPolaFiltrowane& liczbowe)
{
    const QString sekcja = u"QorWyDok_DQorLiWa"_s;
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00002"_s, u"Nazwa"_s),
                   true);
    tekstowe.Dodaj(u"Kod"_s, TMLgTools::GetString(sekcja, u"zDosAPolaTekDodajDostrue_00003"_s, u"Kod"_s),
                   true);
    liczbowe.Dodaj(u"WalId"_s,
                   TMLgTools::GetString(sekcja, u"zDosAPolaLicDodajDostrue_00001"_s, u"Id waluty"_s), true);
}

bool TDmQORListaWalut::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(lista::Sortowanie, nazwa).isEmpty();
}

void TDmQORListaWalut::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowaniaSlownika(lista::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaWalut::UtworzZapytanie()
{
    int id = -1;
    QString kod, nazwa;
    Currency kurs, kursZak;
    bool aktywna = false, domyslna = false;
    // Called for its effect alone; the values it returns are not used here. It has to come before
    // the list is read, so that a euro it has just added is among the rows.
    ZnajdzWaluteEuro(Wykazy, id, kod, nazwa, kurs, kursZak, aktywna, domyslna);

    // The last case keeps a where clause in the text, to which the filter conditions are added
    // next.
    const QString warunek = FiltrAktywne == 0   ? u"where Aktywny <> 0\r\n"_s
                            : FiltrAktywne == 1 ? u"where Aktywny = 0\r\n"_s
                                                : u"where Aktywny = Aktywny\r\n"_s;
    QString sql = u"select WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny, UkrycNaKasie,\r\n"_s +
                  lista::NumerTabeli(u"Kurs"_s, u"NrTabeli"_s) + u",\r\n"_s +
                  lista::NumerTabeli(u"KursZak"_s, u"NrTabeliZak"_s) + u"\r\nfrom Waluta\r\n"_s + warunek;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    // When the sort column is not in the table, WalId is used and still follows the chosen
    // direction.
    Query->SetSQL(sql + u"\r\n"_s +
                  KlauzulaSortowaniaSlownika(lista::Sortowanie, PoleSortowania, Rosnaco,
                                             Rosnaco ? u"order by WalId asc"_s : u"order by WalId desc"_s));
}

void TDmQORListaWalut::PrzepiszElement(TDmQORElement& element)
{
    auto& waluta = static_cast<TDmQORWaluta&>(element);
    Query->FieldByName(u"Kod"_s).SetAsString(waluta.PodajKod());
    Query->FieldByName(u"Nazwa"_s).SetAsString(waluta.PodajNazwa());
    // The rates go through the same helper for both sides. NrTabeli and NrTabeliZak are not
    // touched, so after a rate change they keep the numbers read earlier until the list is loaded
    // again.
    UstawKursWPolu(Query->FieldByName(u"Kurs"_s), waluta.PodajKurs());
    UstawKursWPolu(Query->FieldByName(u"KursZak"_s), waluta.PodajKursZak());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(waluta.CzyAktywna() ? 1 : 0);
    Query->FieldByName(u"UkrycNaKasie"_s).SetAsInteger(waluta.CzyUkrycNaKasie() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaWalut::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORWaluta>(nullptr, Wykazy);
}

void TDmQORListaWalut::UsunElement(int id)
{
    UsunWalute(*PodajBazeDanych(), id);
}

void TDmQORListaWalut::PrzywrocElement(int id)
{
    PrzywrocWalute(*PodajBazeDanych(), id);
}

// Finds the euro row, or creates it, and returns its data. The rates are settled in steps: 4 as
// the fallback, then the configuration's value, then the currency row's own rates, which win over
// both. At the end the configuration is updated if it differs from Kurs. The caller must expect
// writes to both the currency table and the configuration.
void ZnajdzWaluteEuro(TDmQORWDWykazy* wykazy, int& id, QString& kod, QString& nazwa, Currency& kurs,
                      Currency& kursZak, bool& aktywna, bool& domyslna)
{
    static const Currency Najmniejszy = Currency::FromRaw(1);
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    id = -1;
    kod.clear();
    nazwa.clear();
    kurs = kursZak = Currency::FromInt(4);
    aktywna = domyslna = false;
    Currency zKonfiguracji;
    {
        TMConfig konfiguracja;
        baza.WczytajKonfiguracje(konfiguracja, lista::GrupaKursow);
        if (const TMCfgParam* p = konfiguracja.FindParam(lista::ParametrEuro)) {
            zKonfiguracji = p->GetAsCurrency();
            // A configured rate of zero or less is raised to the smallest positive amount, so a
            // euro created below never gets such a rate. The raw value stays in zKonfiguracji for
            // the comparison at the end.
            kurs = kursZak = std::max(zKonfiguracji, Najmniejszy);
        }
    }
    TKMQuery q;
    baza.PowiazQuery(q);
    // Only the first row is used. Active currencies come before deleted ones, then the shortest
    // code wins: with a deleted EUR and active EUR1 and EUR2, the result is EUR1.
    q.SetSQL(u"select WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny from Waluta where Kod like 'EUR%' "
             "order by Aktywny desc, Kod asc, WalId asc"_s);
    q.Open();
    bool wZakresie = true;
    if (!q.IsEmpty()) {
        id = q.FieldByName(u"WalId"_s).GetAsInteger();
        kod = q.FieldByName(u"Kod"_s).GetAsString().trimmed();
        nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
        const TMField& sprzedazy = q.FieldByName(u"Kurs"_s);
        const TMField& zakupu = q.FieldByName(u"KursZak"_s);
        // A rate no amount holds (another program's) is no rate: the configuration's stays, unwritten, and
        // the currency lists show the rest.
        wZakresie = sprzedazy.GetAsKwotaWZakresie() && zakupu.GetAsKwotaWZakresie();
        if (wZakresie) {
            kurs = PobierzKursZPola(sprzedazy);
            // A currency without a KursZak uses Kurs for both sides.
            kursZak = zakupu.GetIsNull() ? kurs : PobierzKursZPola(zakupu);
        }
        aktywna = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
        domyslna = TDmQORWaluta::CzyDomyslna(q.FieldByName(u"Znaczenie"_s).GetAsInteger());
    } else {
        auto euro = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, wykazy);
        euro->Nowy();
        // This code matches the pattern of the search above, so the next call finds this row and
        // does not add a second one.
        euro->UstawKod(u"EUR"_s);
        euro->UstawNazwa(u"Euro"_s);
        euro->UstawReszta(true);
        euro->UstawAktywna(true);
        euro->UstawDomyslna(false);
        euro->UstawUkrycNaKasie(false);
        // At this point both rates hold the configuration's value, or 4 when the parameter is
        // absent.
        euro->UstawKurs(kurs);
        euro->UstawKursZak(kursZak);
        euro->UstawSpread(Currency());
        euro->UstawSpreadZak(Currency());
        id = euro->Zapisz();
        // The results are read back from the record, so the caller gets what it holds after
        // saving.
        kod = euro->PodajKod();
        nazwa = euro->PodajNazwa();
        kurs = euro->PodajKurs();
        kursZak = euro->PodajKursZak();
        aktywna = euro->CzyAktywna();
        domyslna = false;
    }
    // With 4.25 configured and 4.30 in the currency row, the parameter becomes 4.30. Equal values
    // cause no write, which matters because this runs whenever the currency list builds its
    // statement. KursZak is not kept in the configuration.
    if (wZakresie && !(kurs - zKonfiguracji).IsZero()) {
        TMConfig konfiguracja;
        // The group is loaded again, as the first configuration object is already gone, and the
        // one saved then holds the group's other parameters too.
        baza.WczytajKonfiguracje(konfiguracja, lista::GrupaKursow);
        TMCfgParam* p = konfiguracja.FindParam(lista::ParametrEuro);
        if (p == nullptr)
            p = konfiguracja.AddParam(lista::ParametrEuro);
        p->SetAsCurrency(kurs);
        baza.ZapiszKonfiguracje(konfiguracja, lista::GrupaKursow);
    }
}

// Gives the first currency that matches the pattern and is not the default one; active ones are
// tried first, then lower ids. When it returns false, the id is -1, the name empty, the rate 4 and
// the currency inactive.
bool ZnajdzWaluteWgWzorcaKodu(TDmQORWDWykazy* wykazy, const QString& kod, int& id, QString& nazwa,
                              Currency& kurs, bool& aktywna)
{
    id = -1;
    nazwa.clear();
    kurs = Currency::FromInt(4);
    aktywna = false;
    // The code is a pattern: "%" and "_" in it are wildcards and a plain code matches itself. It is bound,
    // and both sides are upper-cased, so letter case never decides on either engine.
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select WalId, Nazwa, Kurs, Znaczenie, Aktywny from Waluta where upper(Kod) like :Kod "
             "order by Aktywny desc, WalId asc"_s);
    q.ParamByName(u"Kod"_s).SetAsString(kod.toUpper());
    for (q.Open(); !q.GetEof(); q.Next()) {
        // The default currency is recognised by decoding Znaczenie, so it is skipped here and not
        // in the statement. If it is the first of two matches, the second is returned; if it is
        // the only one, nothing is found.
        if (TDmQORWaluta::CzyDomyslna(q.FieldByName(u"Znaczenie"_s).GetAsInteger()))
            continue;
        id = q.FieldByName(u"WalId"_s).GetAsInteger();
        nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
        kurs = PobierzKursZPola(q.FieldByName(u"Kurs"_s));
        aktywna = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
        break;
    }
    // The id is still -1 unless the loop accepted a row.
    return id >= 0;
}
