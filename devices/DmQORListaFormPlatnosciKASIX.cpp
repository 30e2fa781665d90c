/*
 * Lists the payment forms held in FormaPlatnKasix7 and lets two neighbouring forms trade places.
 * The constructor declares the row's fields and attaches handlers that turn stored integers into
 * words; UtworzZapytanie builds the select from the status filter, the context filters and the
 * sort column. One sort table serves the check of a column name, its storing and the order clause,
 * so the three agree. Edits happen in a separate TDmQORFormaPlatnosciKASIX record, whose values
 * PrzepiszElement copies back into the row.
 */
#include "devices/DmQORListaFormPlatnosciKASIX.h"

#include "contractors/SortowanieSlownikow.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace DmQORListaFormPlatnosciKASIX_detail
{

// The first text is a sortable column, the second what follows it in the order clause. Nazwa and
// SerwisPlatniczy can repeat, so FormaId settles their ties and equal rows keep a steady order.
const TPolaSortowaniaSlownika Sortowanie{
    {u"Kolejnosc", u""},
    {u"FormaId", u""},
    {u"Nazwa", u", FormaId asc"},
    {u"SerwisPlatniczy", u", FormaId asc"},
};

void UstawTekstFlagi(TMField& pole, QString& tekst, bool)
{
    const QString& s = TDmQORListaFormPlatnosciKASIX::Sekcja;
    tekst = pole.GetAsInteger() != 0 ? TMLgTools::GetString(s, u"Textreszta"_s, u"tak"_s)
                                     : TMLgTools::GetString(s, u"Textreszta_00001"_s, u"nie"_s);
}

} // namespace DmQORListaFormPlatnosciKASIX_detail

namespace lfp = DmQORListaFormPlatnosciKASIX_detail;

const QString TDmQORListaFormPlatnosciKASIX::Sekcja = u"QorWyDok_DQorLiFP"_s;

TDmQORListaFormPlatnosciKASIX::TDmQORListaFormPlatnosciKASIX(QObject* owner, TDmQORWDWykazy* wykazy,
                                                             bool bezBuforowania)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"FormaId"_s, ftInteger);
    pola.Add(u"SerwisPlatniczy"_s, ftString);
    pola.Add(u"Nazwa"_s, ftString);
    for (const char* pole : {"Typ", "Reszta", "Autoryzacja", "Aktywny", "Kolejnosc"})
        pola.Add(QString::fromLatin1(pole), ftInteger);
    // Only the shown text changes; the field keeps its number, so code that reads GetAsInteger
    // still gets the stored type.
    Query->FieldByName(u"Typ"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        tekst = PodajTekstTypuFormyPlatnosci(pole.GetAsInteger());
    });
    Query->FieldByName(u"Reszta"_s).SetOnGetText(&lfp::UstawTekstFlagi);
    Query->FieldByName(u"Autoryzacja"_s).SetOnGetText(&lfp::UstawTekstFlagi);
}

bool TDmQORListaFormPlatnosciKASIX::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORListaFormPlatnosciKASIX::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                                      TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TMLgTools::GetString(Sekcja, u"zDosAPolaTekDodajDostrue"_s, u"Nazwa"_s), true);
    tekstowe.Dodaj(u"SerwisPlatniczy"_s,
                   TMLgTools::GetString(Sekcja, u"zDosAPolaTekDodajDostrue_00001"_s, u"Serwis płatniczy"_s),
                   true);
    liczbowe.Dodaj(u"FormaId"_s, TMLgTools::GetString(Sekcja, u"zDosAPolaLicDodajDostrue"_s, u"FormaId"_s),
                   true);
    liczbowe.Dodaj(u"Kolejnosc"_s, u"Kolejność"_s, true);
}

bool TDmQORListaFormPlatnosciKASIX::CzyPoleSortowania(const QString& nazwa)
{
    return !ZnajdzPoleSortowaniaSlownika(lfp::Sortowanie, nazwa).isEmpty();
}

// An unknown name is passed on unchanged rather than dropped, so the base class decides what
// becomes of it.
void TDmQORListaFormPlatnosciKASIX::UstawPoleSortowania(const QString& nazwa)
{
    const QString pole = ZnajdzPoleSortowaniaSlownika(lfp::Sortowanie, nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

void TDmQORListaFormPlatnosciKASIX::UtworzZapytanie()
{
    // The last case compares the column with itself, so the statement has a where clause before
    // the context conditions are appended. In SQL a null equals nothing, itself included, so a
    // form with a null Aktywny appears under no setting.
    const QString warunek = FiltrAktywnych == 0   ? u" where Aktywny <> 0\r\n"_s
                            : FiltrAktywnych == 1 ? u" where Aktywny = 0\r\n"_s
                                                  : u" where Aktywny = Aktywny\r\n"_s;
    QString sql =
        u"select FormaId, Nazwa, Typ, Reszta, Autoryzacja, SerwisPlatniczy, Aktywny, Kolejnosc from "
        "FormaPlatnKasix7\r\n"_s +
        warunek;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    Query->SetSQL(
        sql + u"\r\n"_s +
        KlauzulaSortowaniaSlownika(lfp::Sortowanie, PoleSortowania, Rosnaco, u"order by Kolejnosc asc"_s));
}

QString TDmQORListaFormPlatnosciKASIX::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

// The cast is unchecked: the element must be of the type UtworzElement makes. Flags go in as 1 or
// 0, which the text handlers and CzyAktywny compare with zero.
void TDmQORListaFormPlatnosciKASIX::PrzepiszElement(TDmQORElement& element)
{
    auto& forma = static_cast<TDmQORFormaPlatnosciKASIX&>(element);
    Query->FieldByName(u"Nazwa"_s).SetAsString(forma.PodajNazwe());
    Query->FieldByName(u"SerwisPlatniczy"_s).SetAsString(forma.PodajSerwisPlatniczy());
    Query->FieldByName(u"Typ"_s).SetAsInteger(forma.PodajTyp());
    Query->FieldByName(u"Reszta"_s).SetAsInteger(forma.CzyResztaDozwolona() ? 1 : 0);
    Query->FieldByName(u"Autoryzacja"_s).SetAsInteger(forma.CzyWymaganaAutoryzacja() ? 1 : 0);
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(forma.CzyAktywny() ? 1 : 0);
    Query->FieldByName(u"Kolejnosc"_s).SetAsInteger(forma.PodajKolejnosc());
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaFormPlatnosciKASIX::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, Wykazy);
}

void TDmQORListaFormPlatnosciKASIX::UsunElement(int id)
{
    UsunFormePlatnosciKASIX(*PodajBazeDanych(), id);
}

void TDmQORListaFormPlatnosciKASIX::PrzywrocElement(int id)
{
    PrzywrocFormePlatnosciKASIX(*PodajBazeDanych(), id);
}

void ZamienKolejnoscFormPlatnosci(TDmQORListaFormPlatnosciKASIX& lista, int wiersz, bool wGore)
{
    // With 5 rows, row 4 going down meets 5 <= 5 and returns before anything is read or saved.
    if ((wGore && wiersz <= 0) || (!wGore && lista.PodajIlosc() <= wiersz + 1))
        return;
    const int biezacy = lista.PodajPozycje();
    int id1 = -1;
    int id2 = -1;
    // Reading an id means standing on its row, so the position is put back on the failing path as
    // well as the normal one; otherwise the caller would be left on another row.
    try {
        lista.UstawPozycje(wiersz);
        id1 = lista.PodajId();
        lista.UstawPozycje(wGore ? wiersz - 1 : wiersz + 1);
        id2 = lista.PodajId();
    } catch (...) {
        lista.UstawPozycje(biezacy);
        throw;
    }
    lista.UstawPozycje(biezacy);
    auto pierwsza = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, lista.PodajWykazy());
    auto druga = TDmQORWDBase::Utworz<TDmQORFormaPlatnosciKASIX>(nullptr, lista.PodajWykazy());
    pierwsza->Wczytaj(id1);
    druga->Wczytaj(id2);
    // The positions come from freshly loaded records, not from the list's rows, which may be
    // older. With positions 3 and 4, k1 holds the 3 while the first form takes 4, then the second
    // gets 3.
    const int k1 = pierwsza->PodajKolejnosc();
    pierwsza->UstawKolejnosc(druga->PodajKolejnosc());
    druga->UstawKolejnosc(k1);
    // One transaction for the pair: a failed second save must not leave two forms at one position.
    TQORTransakcja transakcja(*lista.PodajBazeDanych());
    pierwsza->Zapisz();
    druga->Zapisz();
    transakcja.Zatwierdz();
}
