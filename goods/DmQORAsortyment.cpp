/*
 * Keeps assortments: loads one Asort row into a query, converts its price defaults between stored
 * and configured form, and writes it back. The parent link and the assigned categories live
 * outside that row, as text in Zasob under Tabela 1052 and 1051, so each is loaded and stored by
 * statements of its own. The record caches its parent and its category assignment until it is
 * closed or opened again. A save first checks the name and hides sub-assortments of a hidden one,
 * then writes the row, the categories and the link. Free functions guard against loops in the tree
 * and delete an assortment once nothing depends on it.
 */
#include "goods/DmQORAsortyment.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "framework/QORMarza.h"
#include "framework/QORNarzutNocny.h"
#include "framework/QORRabatHurtowy.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/NazwySlownikow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <mutex>
#include <set>

using namespace Qt::StringLiterals;

namespace DmQORAsortyment_detail
{

const QString TypRodzica = u"TREE_PARENT"_s;

void DodajPola(TKMQuery& q)
{
    auto& p = q.GetFields();
    p.Add(u"AsId"_s, ftInteger);
    p.Add(u"Nazwa"_s, ftString);
    p.Add(u"Marza"_s, ftCurrency);
    p.Add(u"OpcjaMarzy"_s, ftInteger);
    p.Add(u"HurtRabat"_s, ftCurrency);
    p.Add(u"OpcjaRabatu"_s, ftInteger);
    p.Add(u"NocNarzut"_s, ftCurrency);
    p.Add(u"OpcjaNarzutu"_s, ftInteger);
    // A string field, since it carries Zasob.Sciezka as stored; IdRodzica turns it into an id.
    p.Add(u"RodzicAsId"_s, ftString);
    p.Add(u"UkrytyNaPanelach"_s, ftInteger);
    p.Add(u"UkrytyNaBonowniku"_s, ftInteger);
    p.Add(u"BezAutoEtykiet"_s, ftInteger);
    p.Add(u"Param1"_s, ftCurrency);
}

// A stored parent link as an id; -1 for none or for text that is no non-negative number.
int IdRodzica(const QString& sciezka)
{
    bool ok = false;
    // For example " 12 " gives 12, while an empty text, "x" and "-3" all give -1.
    const int id = sciezka.trimmed().toInt(&ok);
    return ok && id >= 0 ? id : -1;
}

// Tells a missing row (nullopt) from a row with empty text: both mean no parent, but Aktualizuj
// has to insert in the first case and update in the second.
std::optional<QString> LinkRodzica(TQORBazaDanych& baza, int asId)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Sciezka from Zasob where Tabela = 1052 and Id = :Id and Typ = 'TREE_PARENT' limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(asId);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(u"Sciezka"_s).GetAsString();
}

// One of the listed rights is enough; the user need not hold them all.
bool Prawo(TQORBazaDanych& baza, std::initializer_list<int> prawa)
{
    const TQORUprawnienia uprawnienia = baza.GetUprawnienia();
    for (int p : prawa)
        if (uprawnienia.Contains(p))
            return true;
    return false;
}

// The rules apply in this order: program 6 may change the setting; otherwise the user needs one of
// the three rights and the goods must not be managed centrally; without a shop number nothing more
// is asked; with one, the flag that polecenie points to forbids the change when set.
bool CzyWolnoZmieniac(TDmQORWDWykazy* wykazy, bool TQORPoleceniaCentraliDlaSklepu::*polecenie)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    if (baza.NumerProgramu() == 6)
        return true;
    if (!Prawo(baza, {7, 133, 134}) || CzyCentralaZarzadzaTowarami(wykazy))
        return false;
    int numerSklepu = 0;
    if (!wykazy->PodajNumerSklepu(numerSklepu, false))
        return true;
    TQORPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return !(polecenia.*polecenie);
}

} // namespace DmQORAsortyment_detail

namespace asortyment = DmQORAsortyment_detail;

TQORPrzydzialKategoriiDoAsortymentu::TQORPrzydzialKategoriiDoAsortymentu(TDmQORWDWykazy* wykazy,
                                                                         TQORBazaDanych* baza)
    : Wykazy(wykazy), Baza(baza)
{
    // Reads only whether the assignment is switched on; the categories stay empty until Wczytaj is
    // called.
    Odswiez();
}

// Empties the set as well as reading parameter 70 again, so categories not yet stored are lost.
// Without Wykazy or the parameter the assignment counts as switched off.
void TQORPrzydzialKategoriiDoAsortymentu::Odswiez()
{
    Kategorie.Clear();
    const TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(70, false) : nullptr;
    Wlaczony = p != nullptr && p->GetAsInteger() != 0;
}

// Gives a copy of the set, so changes the caller makes to it do not reach what Zapisz stores.
int TQORPrzydzialKategoriiDoAsortymentu::PodajKategorie(TMacSetOfIntegers& kategorie) const
{
    kategorie = Kategorie;
    return kategorie.GetCount();
}

// Collects the ids from all rows of the assortment, since Zapisz may have split them over several.
// A text such as "Y12;Y7" gives 12 and 7.
void TQORPrzydzialKategoriiDoAsortymentu::Wczytaj(int asId)
{
    Odswiez();
    if (!Wlaczony || asId < 0)
        return;
    TKMQuery q;
    Baza->PowiazQuery(q);
    q.SetSQL(u"select Sciezka from Zasob where Tabela = 1051 and Id = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(asId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        for (const QString& surowy : q.FieldByName(u"Sciezka"_s).GetAsString().trimmed().split(u';')) {
            const QString kawalek = surowy.trimmed();
            // Pieces without the leading Y, or with nothing after it, are skipped rather than
            // treated as an error; so are those whose rest is not a non-negative number.
            if (kawalek.size() < 2 || (kawalek[0] != u'Y' && kawalek[0] != u'y'))
                continue;
            bool ok = false;
            const int id = kawalek.mid(1).trimmed().toInt(&ok);
            if (ok && id >= 0)
                Kategorie.Add(id);
        }
}

// Replaces the stored rows as a whole with the current set, so an empty set leaves none. When
// switched off it returns before the delete, and rows stored earlier stay as they are.
void TQORPrzydzialKategoriiDoAsortymentu::Zapisz(int asId)
{
    if (!Wlaczony)
        return;
    // The delete and the inserts go in one transaction: a failure between them must not leave the
    // assortment with part of its categories.
    TQORTransakcja transakcja(*Baza);
    Baza->ExecSQL(u"delete from Zasob where Tabela = 1051 and Id = :Id"_s, {{u"Id"_s, asId}});
    int wiersz = 0;
    // Each call writes one row and takes the next number, giving Typ Kategorie_0, Kategorie_1 and
    // so on, so the rows of one assortment differ in Typ.
    auto zapisz = [&](const QString& tekst) {
        Baza->ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, :Id, :Typ, :Sciezka)"_s,
                      {{u"Id"_s, asId},
                       {u"Typ"_s, u"Kategorie_"_s + QString::number(wiersz++)},
                       {u"Sciezka"_s, tekst}});
    };
    QString tekst;
    for (int id : Kategorie.Values()) {
        const QString kawalek = (tekst.isEmpty() ? u"Y"_s : u";Y"_s) + QString::number(id);
        // Keeps a row's text under 255 characters without cutting an id in two. With 250
        // characters gathered, ";Y123" would make 255, so the row is written and the next one
        // starts with "Y123", without the separator.
        if (!tekst.isEmpty() && tekst.size() + kawalek.size() >= 255) {
            zapisz(tekst);
            tekst = u"Y"_s + QString::number(id);
        } else {
            tekst += kawalek;
        }
    }
    if (!tekst.isEmpty())
        zapisz(tekst);
    ZapiszCzasZmianyAsortymentow(*Baza);
    transakcja.Zatwierdz();
}

TDmQORAsortyment::TDmQORAsortyment(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    asortyment::DodajPola(*Query);
    // Read once, here; PoOtwarciu uses it to choose the setters that zero a new record's discount
    // and night markup.
    CenyOdCenyZakupu = Parametr(4);
}

// Without Wykazy every Parametr call gives false, so values are read and written in the margin
// form.
TDmQORAsortyment::TDmQORAsortyment(QObject* owner, TQORBazaDanych* baza) : TDmQORElement(owner, baza)
{
    asortyment::DodajPola(*Query);
}

TDmQORAsortyment::~TDmQORAsortyment() = default;

// A missing parameter counts as switched off, the same as one holding 0.
bool TDmQORAsortyment::Parametr(int numer)
{
    const TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr && p->GetAsInteger() != 0;
}

QString TDmQORAsortyment::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORAsortyment::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

// The order of calls does the conversion: the form the row was stored in is set before the value
// goes in, and the form the parameter asks for after it, so PodajWartosc answers in the configured
// form. Setting the form only once would read a stored markup as a margin. A negative stored value
// counts as 0.
template <class TModyfikator>
Currency TDmQORAsortyment::PodajDomyslna(const QString& kolumna, const QString& forma, int parametr)
{
    TModyfikator m(TQORModyfikatorBase::FormaMarza);
    m.UstawFormeNarzutu(Query->FieldByName(forma).GetAsInteger() != 0);
    m.UstawWartosc(std::max(Query->FieldByName(kolumna).GetAsCurrency(), Currency()));
    m.UstawFormeNarzutu(Parametr(parametr));
    return m.PodajWartosc();
}

// Writes the value together with the form it is given in, so that the pair stays readable after
// the parameter is changed. Negative values become 0.
template <class TModyfikator>
void TDmQORAsortyment::UstawDomyslna(const QString& kolumna, const QString& forma, int parametr,
                                     Currency wartosc)
{
    const bool narzut = Parametr(parametr);
    TModyfikator nowy(narzut ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza);
    nowy.UstawWartosc(std::max(wartosc, Currency()));
    TMField& pole = Query->FieldByName(kolumna);
    // Compares both values in the configured form and leaves the row alone when they agree, so
    // handing back a value just read does not replace the stored number and form with a converted
    // pair. A null column skips the comparison, which is how a new record gets a real 0.
    if (!pole.GetIsNull()) {
        TModyfikator zapisany(Query->FieldByName(forma).GetAsInteger() != 0
                                  ? TQORModyfikatorBase::FormaNarzut
                                  : TQORModyfikatorBase::FormaMarza);
        zapisany.UstawWartosc(pole.GetAsCurrency());
        zapisany.UstawFormeNarzutu(narzut);
        if (zapisany.PodajWartosc() == nowy.PodajWartosc())
            return;
    }
    pole.SetAsCurrency(nowy.PodajWartosc());
    Query->FieldByName(forma).SetAsInteger(narzut ? 1 : 0);
}

Currency TDmQORAsortyment::PodajMarze()
{
    return PodajDomyslna<TQORMarza>(u"Marza"_s, u"OpcjaMarzy"_s, 1);
}
void TDmQORAsortyment::UstawMarze(Currency wartosc)
{
    UstawDomyslna<TQORMarza>(u"Marza"_s, u"OpcjaMarzy"_s, 1, wartosc);
}
// Uses the same two columns as PodajRabatHurtowy, but converts them as a margin under parameter 1
// instead of a wholesale discount under parameter 2. A value must be read back through the pair
// that wrote it, or the number is taken for the other kind.
Currency TDmQORAsortyment::PodajRabatHurtowyJakoMarze()
{
    return PodajDomyslna<TQORMarza>(u"HurtRabat"_s, u"OpcjaRabatu"_s, 1);
}
void TDmQORAsortyment::UstawRabatHurtowyJakoMarze(Currency wartosc)
{
    UstawDomyslna<TQORMarza>(u"HurtRabat"_s, u"OpcjaRabatu"_s, 1, wartosc);
}
// Shares its columns with PodajNarzutNocny in the same way: margin rules and parameter 1 here,
// night markup rules and parameter 3 there.
Currency TDmQORAsortyment::PodajNarzutNocnyJakoMarze()
{
    return PodajDomyslna<TQORMarza>(u"NocNarzut"_s, u"OpcjaNarzutu"_s, 1);
}
void TDmQORAsortyment::UstawNarzutNocnyJakoMarze(Currency wartosc)
{
    UstawDomyslna<TQORMarza>(u"NocNarzut"_s, u"OpcjaNarzutu"_s, 1, wartosc);
}
Currency TDmQORAsortyment::PodajRabatHurtowy()
{
    return PodajDomyslna<TQORRabatHurtowy>(u"HurtRabat"_s, u"OpcjaRabatu"_s, 2);
}
void TDmQORAsortyment::UstawRabatHurtowy(Currency wartosc)
{
    UstawDomyslna<TQORRabatHurtowy>(u"HurtRabat"_s, u"OpcjaRabatu"_s, 2, wartosc);
}
Currency TDmQORAsortyment::PodajNarzutNocny()
{
    return PodajDomyslna<TQORNarzutNocny>(u"NocNarzut"_s, u"OpcjaNarzutu"_s, 3);
}
void TDmQORAsortyment::UstawNarzutNocny(Currency wartosc)
{
    UstawDomyslna<TQORNarzutNocny>(u"NocNarzut"_s, u"OpcjaNarzutu"_s, 3, wartosc);
}
bool TDmQORAsortyment::PodajFormeMarzy()
{
    return Parametr(1);
}
bool TDmQORAsortyment::PodajFormeRabatu()
{
    return Parametr(2);
}
bool TDmQORAsortyment::PodajFormeNarzutu()
{
    return Parametr(3);
}

bool TDmQORAsortyment::CzyUkrytyNaPanelach()
{
    return Query->FieldByName(u"UkrytyNaPanelach"_s).GetAsInteger() != 0;
}
void TDmQORAsortyment::UstawUkrytyNaPanelach(bool ukryty)
{
    UstawZnacznik(Query->FieldByName(u"UkrytyNaPanelach"_s), ukryty);
}
// The column holds the opposite, hidden, so the getter and the setter both negate; the automatic
// labels flag below is kept the same way.
bool TDmQORAsortyment::CzyDostepnyNaBonowniku()
{
    return Query->FieldByName(u"UkrytyNaBonowniku"_s).GetAsInteger() == 0;
}
void TDmQORAsortyment::UstawDostepnyNaBonowniku(bool dostepny)
{
    UstawZnacznik(Query->FieldByName(u"UkrytyNaBonowniku"_s), !dostepny);
}
bool TDmQORAsortyment::CzyAutoEtykiety()
{
    return Query->FieldByName(u"BezAutoEtykiet"_s).GetAsInteger() == 0;
}
void TDmQORAsortyment::UstawAutoEtykiety(bool auto_)
{
    UstawZnacznik(Query->FieldByName(u"BezAutoEtykiet"_s), !auto_);
}
// Param1 is a currency column used for a whole number: a stored 14.75 reads as 14.
int TDmQORAsortyment::PodajWskaznikZapasu()
{
    return int(Query->FieldByName(u"Param1"_s).GetAsCurrency().Trunc());
}
void TDmQORAsortyment::UstawWskaznikZapasu(int dni)
{
    Query->FieldByName(u"Param1"_s).SetAsCurrency(Currency::FromInt(dni));
}

// Reads the parent on first use and keeps it until UstawRodzica or closing the record drops it.
// The empty TRodzic stored first also caches the answer "no parent", so a record without one does
// not query again each time.
const TDmQORAsortyment::TRodzic& TDmQORAsortyment::Rodzic()
{
    if (FRodzic)
        return *FRodzic;
    // Given whole: clang judges the nested struct not default-constructible while the class is incomplete.
    FRodzic.emplace(TRodzic{});
    const TMField& link = Query->FieldByName(u"RodzicAsId"_s);
    const int id = link.GetIsNull() ? -1 : asortyment::IdRodzica(link.GetAsString());
    // A link to an assortment that is no longer in Asort finds no row and leaves the empty
    // TRodzic, so it counts as no parent.
    if (id >= 0) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        q.SetSQL(u"select Nazwa, UkrytyNaPanelach from Asort where AsId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        if (!q.IsEmpty())
            FRodzic = TRodzic{id, q.FieldByName(u"Nazwa"_s).GetAsString().trimmed(),
                              q.FieldByName(u"UkrytyNaPanelach"_s).GetAsInteger() != 0};
    }
    return *FRodzic;
}

int TDmQORAsortyment::PodajRodzica()
{
    return Rodzic().Id;
}
QString TDmQORAsortyment::PodajNazweRodzica()
{
    return Rodzic().Nazwa;
}
bool TDmQORAsortyment::CzyRodzicUkryty()
{
    return Rodzic().Ukryty;
}

void TDmQORAsortyment::UstawRodzica(int asId)
{
    if (asId == PodajRodzica())
        return;
    // The cached name and hidden flag belong to the old parent; the next Rodzic() call reads those
    // of the new link. The change stays in the query's field until the record is saved.
    FRodzic.reset();
    TMField& link = Query->FieldByName(u"RodzicAsId"_s);
    if (asId < 0)
        link.SetNull();
    else
        link.SetAsString(QString::number(asId));
}

// Created on first request and owned by the record, so the pointer is good only until the record
// is closed or opened again. Dodaj and Aktualizuj store categories only when this object exists: a
// record whose categories were never asked for leaves the stored ones alone.
TQORPrzydzialKategoriiDoAsortymentu* TDmQORAsortyment::PodajPrzydzialKategorii()
{
    if (!Przydzial) {
        Przydzial = std::make_unique<TQORPrzydzialKategoriiDoAsortymentu>(Wykazy, PodajBazeDanych());
        if (!CzyNowy())
            Przydzial->Wczytaj(PodajId());
    }
    return Przydzial.get();
}

// Right 7 covers all assortments; without it, 133 is needed for one at the top of the tree and 134
// for one that has a parent.
bool TDmQORAsortyment::CzyWolnoEdytowac()
{
    return asortyment::Prawo(*PodajBazeDanych(), {7, PodajRodzica() < 0 ? 133 : 134});
}

// A new record asks each time and only whether goods are managed centrally. For an existing one
// the answer is worked out once and kept across records, as it depends on the user and the shop
// and not on the assortment.
bool TDmQORAsortyment::CzyMoznaZmieniacAutoEtykiety()
{
    if (CzyNowy())
        return !CzyCentralaZarzadzaTowarami(Wykazy);
    if (!MoznaAutoEtykiety)
        MoznaAutoEtykiety = Wykazy == nullptr || CzyWolnoZmieniacAutoEtykiety(Wykazy);
    return *MoznaAutoEtykiety;
}

// Follows the same steps as CzyMoznaZmieniacAutoEtykiety, with a cached answer of its own.
bool TDmQORAsortyment::CzyMoznaZmieniacWskaznikZapasu()
{
    if (CzyNowy())
        return !CzyCentralaZarzadzaTowarami(Wykazy);
    if (!MoznaWskaznikZapasu)
        MoznaWskaznikZapasu = Wykazy == nullptr || CzyWolnoZmieniacWskaznikZapasu(Wykazy);
    return *MoznaWskaznikZapasu;
}

namespace DmQORAsortyment_detail
{

// Shared by the name check and the read-ahead: CzytajNazwyZawczasu prepares answers for this very
// text, so the two must not drift apart.
const QString TekstNazwy = u"select AsId from Asort where Nazwa = :Nazwa and AsId <> :Id order by AsId limit 1"_s;

} // namespace DmQORAsortyment_detail

// Overwrites asId even when nothing is found. Where several assortments share the name, the lowest
// id is given.
bool TDmQORAsortyment::ZnajdzPoNazwie(int& asId, const QString& nazwa, int pomijaneId)
{
    asId = ZnajdzIdPoNazwie(*PodajBazeDanych(), DmQORAsortyment_detail::TekstNazwy, nazwa, pomijaneId);
    return asId >= 0;
}

void TDmQORAsortyment::CzytajNazwyZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& nazwy)
{
    if (nazwy.isEmpty())
        return;
    // An answer stays good across the batch's writes naming other names, the assortments it adds among them.
    polaczenie.UstawKluczOdczytu(DmQORAsortyment_detail::TekstNazwy, u"Nazwa"_s, u"AsId"_s, {u"Asort"_s});
    // With no assortment left out, the lowest id of each name, as the check orders them.
    static const TMSqlOdczytZawczasu odczyt{
        DmQORAsortyment_detail::TekstNazwy,
        u"Nazwa"_s,
        // As the check binds an integer parameter.
        {{u"Id"_s, qlonglong(-1)}},
        u"select min(AsId) as AsId, Nazwa as Wartosc from Asort where Nazwa in (:Lista) group by Nazwa"_s};
    // The answers are prepared for Id = -1, so they serve checks that leave no assortment out, as
    // Dodaj and ZnajdzAsortymentPoNazwie make. The check in Aktualizuj leaves out the record's own
    // id and so asks with another value.
    odczyt.Przeczytaj(polaczenie, nazwy);
}

namespace DmQORAsortyment_detail
{

// Pairs the statement that opens one record with the one that reads many. Both must give the same
// columns, as a record opened from a read-ahead answer is filled from the second; Wartosc only
// tells whose row it is.
const TMSqlOdczytZawczasu& OdczytRekordu()
{
    static const QString rodzic =
        u" (select Sciezka from Zasob where Tabela = 1052 and Id = A.AsId and Typ = 'TREE_PARENT' "
        "limit 1) as RodzicAsId"_s;
    static const TMSqlOdczytZawczasu odczyt{
        u"select A.*,\r\n"_s + rodzic + u"\r\nfrom Asort A where A.AsId = :Id"_s,
        u"Id"_s,
        {},
        u"select A.*,\r\n"_s + rodzic + u", A.AsId as Wartosc\r\nfrom Asort A where A.AsId in (:Lista)"_s};
    return odczyt;
}

} // namespace DmQORAsortyment_detail

void TDmQORAsortyment::CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy)
{
    if (idy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    const TMSqlOdczytZawczasu& odczyt = asortyment::OdczytRekordu();
    // The parent link's rows name the assortment by Id: writes of other assortments' rows and links keep an
    // answer.
    polaczenie.UstawKluczOdczytu(odczyt.Sql, u"Id"_s, u"AsId"_s, {u"Asort"_s, u"Zasob"_s});
    // Bound as the record binds its id, a whole number of 64 bits: the buffer keeps an answer by its value's
    // kind too.
    QVariantList wartosci;
    wartosci.reserve(idy.size());
    for (const QVariant& id : idy)
        wartosci.append(id.toLongLong());
    odczyt.Przeczytaj(polaczenie, wartosci);
}

// Takes the text from OdczytRekordu so that answers read by CzytajZawczasu match this query.
void TDmQORAsortyment::PrzygotujZapytanie(int id)
{
    Query->SetSQL(asortyment::OdczytRekordu().Sql);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// Both objects describe the record being closed; kept, they would show its parent and store its
// categories under the next one.
void TDmQORAsortyment::PrzedZamknieciem()
{
    FRodzic.reset();
    Przydzial.reset();
}

void TDmQORAsortyment::PoOtwarciu(bool nowy, int)
{
    PrzedZamknieciem();
    if (!nowy)
        return;
    // The setters write 0 into columns that are null until now, together with the current form
    // flags. Discount and night markup go through the pair that CenyOdCenyZakupu selects, since
    // each pair takes its form from a different parameter.
    UstawNazwe(QString());
    UstawMarze(Currency());
    if (CenyOdCenyZakupu) {
        UstawRabatHurtowyJakoMarze(Currency());
        UstawNarzutNocnyJakoMarze(Currency());
    } else {
        UstawRabatHurtowy(Currency());
        UstawNarzutNocny(Currency());
    }
}

// Does more than check: it may mark this record hidden and updates sub-assortments in the
// database. It therefore has to run before Wartosci() collects the values to write. Program 6
// skips all of it.
void TDmQORAsortyment::SprawdzPrzedZapisem(int pomijaneId)
{
    if (PodajBazeDanych()->NumerProgramu() == 6)
        return;
    const QString nazwa = PodajNazwe().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2833);
    int inny = -1;
    if (ZnajdzPoNazwie(inny, nazwa, pomijaneId))
        throw EQORWDError(2834);
    // A visible assortment under a hidden parent is not allowed, so the record is hidden with it
    // before the step below passes the flag on to its own descendants.
    if (CzyRodzicUkryty() && !CzyUkrytyNaPanelach())
        UstawUkrytyNaPanelach(true);
    // A new record has no id that others could name as their parent, so there is nothing below it
    // to hide.
    if (!CzyUkrytyNaPanelach() || CzyNowy() || PodajId() < 0 || Wykazy == nullptr)
        return;
    TMacSetOfIntegers potomkowie;
    TMacSetOfIntegers ukryte;
    PodajPodasortymenty(Wykazy, potomkowie, PodajId(), false, &ukryte);
    // Nothing to write when every descendant is already hidden.
    if (ukryte.GetCount() >= potomkowie.GetCount())
        return;
    // At most 255 ids to a statement, each bound.
    QVariantMap idy;
    // Builds the placeholders from the number of gathered ids: three give ":A0, :A1, :A2", the
    // same names the loop below uses as keys. Clearing the map starts the numbering again at A0,
    // so 300 ids go as one statement of 255 and one of 45.
    auto wyslij = [&] {
        QStringList znaczniki;
        for (int i = 0; i < idy.size(); ++i)
            znaczniki << u":A"_s + QString::number(i);
        PodajBazeDanych()->ExecSQL(
            u"update Asort set UkrytyNaPanelach = 1 where AsId in ("_s + znaczniki.join(u", "_s) + u')', idy);
        idy.clear();
    };
    for (int id : potomkowie.Values()) {
        if (ukryte.Contains(id))
            continue;
        idy.insert(u"A"_s + QString::number(idy.size()), id);
        if (idy.size() == 255)
            wyslij();
    }
    if (!idy.isEmpty())
        wyslij();
}

// Throws 2931 with the parent's name when the chosen parent is the assortment itself or lies below
// it. Program 6 is not held to this.
void TDmQORAsortyment::SprawdzPowiazanie(int id)
{
    if (PodajBazeDanych()->NumerProgramu() != 6 &&
        !CzyMoznaPowiazacAsortymenty(*PodajBazeDanych(), PodajRodzica(), id))
        throw EQORWDError(2931, nullptr, PodajNazweRodzica());
}

// The keys are the parameter names in the statements of both Dodaj and Aktualizuj; a column added
// there needs its entry here.
QVariantMap TDmQORAsortyment::Wartosci()
{
    auto liczba = [this](const QString& pole) {
        return QVariant::fromValue(Query->FieldByName(pole).GetAsCurrency());
    };
    // Keeps a null flag null, so saving does not turn an unset value into 0.
    auto calkowita = [this](const QString& pole) {
        const TMField& f = Query->FieldByName(pole);
        return f.GetIsNull() ? QVariant() : QVariant(f.GetAsInteger());
    };
    return {{u"Nazwa"_s, PodajNazwe().trimmed()},
            {u"Marza"_s, liczba(u"Marza"_s)},
            {u"OpcjaMarzy"_s, Query->FieldByName(u"OpcjaMarzy"_s).GetAsInteger()},
            {u"HurtRabat"_s, liczba(u"HurtRabat"_s)},
            {u"OpcjaRabatu"_s, Query->FieldByName(u"OpcjaRabatu"_s).GetAsInteger()},
            {u"NocNarzut"_s, liczba(u"NocNarzut"_s)},
            {u"OpcjaNarzutu"_s, Query->FieldByName(u"OpcjaNarzutu"_s).GetAsInteger()},
            {u"UkrytyNaPanelach"_s, calkowita(u"UkrytyNaPanelach"_s)},
            {u"UkrytyNaBonowniku"_s, calkowita(u"UkrytyNaBonowniku"_s)},
            {u"BezAutoEtykiet"_s, Query->FieldByName(u"BezAutoEtykiet"_s).GetAsInteger()},
            {u"Param1"_s, liczba(u"Param1"_s)}};
}

// The row goes first because the categories, the parent link and the change entry all need the id
// it is given.
int TDmQORAsortyment::Dodaj()
{
    // With -1 no assortment is left out of the name check, as the new one has no row yet.
    SprawdzPrzedZapisem(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        // A batch that goes without waiting sends it with its next statement: the batch written again record
        // by record meets its failure here, where the import asks about the name.
        id = int(baza.GetPolaczenie().WstawBezOczekiwania(
            u"insert into Asort (Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, "
            u"OpcjaNarzutu,\r\n"
            " UkrytyNaPanelach, UkrytyNaBonowniku, BezAutoEtykiet, Param1)\r\n"
            "values (:Nazwa, :Marza, :OpcjaMarzy, :HurtRabat, :OpcjaRabatu, :NocNarzut, :OpcjaNarzutu,\r\n"
            " :UkrytyNaPanelach, :UkrytyNaBonowniku, :BezAutoEtykiet, :Param1)"_s,
            Wartosci()));
    }
    if (Przydzial)
        Przydzial->Zapisz(id);
    SprawdzPowiazanie(id);
    // Nobody reads what it did before the next statement, which sends it first and meets its failure.
    baza.ExecSQLWKolejce(u"delete from Zasob where Tabela = 1052 and Id = :Id and Typ = 'TREE_PARENT'"_s,
                         {{u"Id"_s, id}});
    // An assortment at the top of the tree gets no link row at all; LinkRodzica and the record's
    // query both read that as no parent.
    if (PodajRodzica() >= 0)
        baza.GetPolaczenie().WykonajBezOczekiwania(
            u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :Sciezka)"_s,
            QVariantMap{{u"Id"_s, id}, {u"Sciezka"_s, QString::number(PodajRodzica())}});
    baza.RejestrujZmiane(171, PodajNazwe().trimmed(), TabelaZmian, id, -1, QString());
    ZapiszCzasZmianyAsortymentow(baza);
    return id;
}

void TDmQORAsortyment::Aktualizuj(int id)
{
    SprawdzPrzedZapisem(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Taken only after the check, which may have just set UkrytyNaPanelach.
    QVariantMap wartosci = Wartosci();
    wartosci.insert(u"Id"_s, id);
    // Flags the user may not change here keep their stored values: their columns stay out of the statement.
    QString sql = u"update Asort set Nazwa = :Nazwa, Marza = :Marza, OpcjaMarzy = :OpcjaMarzy, HurtRabat = "
                  u":HurtRabat,\r\n"
                  " OpcjaRabatu = :OpcjaRabatu, NocNarzut = :NocNarzut, OpcjaNarzutu = :OpcjaNarzutu,\r\n"_s;
    // The column and its value are left out together, so that the map holds no parameter the
    // statement does not name.
    if (CzyMoznaZmieniacAutoEtykiety())
        sql += u" BezAutoEtykiet = :BezAutoEtykiet,"_s;
    else
        wartosci.remove(u"BezAutoEtykiet"_s);
    if (CzyMoznaZmieniacWskaznikZapasu())
        sql += u" Param1 = :Param1,"_s;
    else
        wartosci.remove(u"Param1"_s);
    sql +=
        u" UkrytyNaPanelach = :UkrytyNaPanelach, UkrytyNaBonowniku = :UkrytyNaBonowniku\r\nwhere AsId = :Id"_s;
    baza.ExecSQL(sql, wartosci);
    if (Przydzial)
        Przydzial->Zapisz(id);
    // While Edytuj runs, the update neither checks nor writes the parent link; only saves made
    // outside it do.
    if (!EdycjaFormularza) {
        SprawdzPowiazanie(id);
        const auto zapisany = asortyment::LinkRodzica(baza, id);
        const int rodzic = PodajRodzica();
        const QString tekst = rodzic >= 0 ? QString::number(rodzic) : QString();
        // Writes only on a difference. With parent 12, a missing row is inserted and a stored "7"
        // becomes "12"; with no parent, a stored "7" is emptied but its row stays, and a missing
        // or empty one is left alone.
        if (!zapisany) {
            if (rodzic >= 0)
                baza.ExecSQL(
                    u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, :Id, 'TREE_PARENT', :Sciezka)"_s,
                    {{u"Id"_s, id}, {u"Sciezka"_s, tekst}});
        } else if ((rodzic < 0 && !zapisany->isEmpty()) ||
                   (rodzic >= 0 && zapisany->compare(tekst, Qt::CaseInsensitive) != 0)) {
            baza.ExecSQL(
                u"update Zasob set Sciezka = :Sciezka where Tabela = 1052 and Id = :Id and Typ = 'TREE_PARENT'"_s,
                {{u"Id"_s, id}, {u"Sciezka"_s, tekst}});
        }
    }
    baza.RejestrujZmiane(173, PodajNazwe().trimmed(), TabelaZmian, id, -1, QString());
    ZapiszCzasZmianyAsortymentow(baza);
}

bool TDmQORAsortyment::Edytuj()
{
    EdycjaFormularza = true;
    // Clears the flag on every way out, an exception included; left set, it would make later saves
    // of this object skip the parent link.
    struct TKoniec {
        bool& Flaga;
        ~TKoniec() { Flaga = false; }
    } koniec{EdycjaFormularza};
    return TDmQORElement::Edytuj();
}

// Walks up from the proposed parent and refuses when it meets the child. If 5 lies under 3 and 3
// under 1, then 5 cannot become the parent of 1, since the walk goes 5, 3, 1; it can become the
// parent of 8, as the walk ends at 1 without meeting 8. A negative id on either side means no
// link, which is allowed.
bool CzyMoznaPowiazacAsortymenty(TQORBazaDanych& baza, int rodzicId, int dzieckoId)
{
    if (rodzicId < 0 || dzieckoId < 0)
        return true;
    if (rodzicId == dzieckoId)
        return false;
    // A stored cycle that does not hold the child would walk for ever: each assortment is visited once.
    std::set<int> odwiedzone;
    // The insert is also the loop's condition: it fails at the first assortment met twice, and the
    // walk ends.
    for (int biezacy = rodzicId; odwiedzone.insert(biezacy).second;) {
        const auto link = asortyment::LinkRodzica(baza, biezacy);
        const int rodzic = link ? asortyment::IdRodzica(*link) : -1;
        if (rodzic < 0)
            return true;
        if (rodzic == dzieckoId)
            return false;
        biezacy = rodzic;
    }
    return true;
}

// Refuses with 2809 while goods belong to the assortment and with 2932 while another one names it
// as parent. Both checks come before the first delete, and all writes share one transaction.
void UsunAsortyment(TQORBazaDanych& baza, int asId)
{
    TQORTransakcja transakcja(baza);
    const QVariantMap id{{u"Id"_s, asId}};
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select TowId from Towar where AsId = :Id limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(asId);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2809);
    q.Close();
    // Goes through all links and compares them as numbers, because Sciezka is text: " 12" names
    // assortment 12 as well as "12" does. A link of the assortment to itself does not block the
    // delete.
    q.SetSQL(u"select Id, Sciezka from Zasob where Tabela = 1052 order by Tabela, Id, Typ"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        if (asortyment::IdRodzica(q.FieldByName(u"Sciezka"_s).GetAsString()) == asId &&
            q.FieldByName(u"Id"_s).GetAsInteger() != asId)
            throw EQORWDError(2932);
    baza.ExecSQL(u"delete from Przydzial where AsId = :Id"_s, id);
    // Has to come before the delete from RegulaAsort, whose rows tell which rules used the
    // assortment and so need a new change time.
    baza.ExecSQL(
        u"update Regula set Zmiana = getdate() where RegulaId in (select RegulaId from RegulaAsort where AsId = :Id)"_s,
        id);
    baza.ExecSQL(u"delete from RegulaAsort where AsId = :Id"_s, id);
    baza.ExecSQL(u"delete from Asort where AsId = :Id"_s, id);
    baza.ExecSQL(u"delete from Zasob where Tabela = 1051 and Id = :Id"_s, id);
    baza.ExecSQL(u"delete from Zasob where Tabela = 1052 and Id = :Id and Typ = 'TREE_PARENT'"_s, id);
    baza.RejestrujZmiane(172, QString(), TDmQORAsortyment::TabelaZmian, asId, -1, QString());
    ZapiszCzasZmianyAsortymentow(baza);
    transakcja.Zatwierdz();
    // Comes after the commit, so a refused or failed delete does not forget a default assortment
    // that still exists.
    ZapomnijDomyslnyAsortyment(asId);
}

// Borrows a record object that is never opened, just for its name check; gives a negative id when
// no assortment has the name.
int ZnajdzAsortymentPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa)
{
    auto a = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, wykazy);
    int id = -1;
    a->ZnajdzPoNazwie(id, nazwa, -1);
    return id;
}

bool CzyWolnoZmieniacAutoEtykiety(TDmQORWDWykazy* wykazy)
{
    return asortyment::CzyWolnoZmieniac(
        wykazy, &TQORPoleceniaCentraliDlaSklepu::NarzucacSklepomBlokadeWydrukuEtykiet);
}

bool CzyWolnoZmieniacWskaznikZapasu(TDmQORWDWykazy* wykazy)
{
    return asortyment::CzyWolnoZmieniac(wykazy,
                                        &TQORPoleceniaCentraliDlaSklepu::NarzucacSklepomZapasGenZamAsort);
}
