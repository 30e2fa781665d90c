/*
 * Asks the goods buffer for the articles and turns the answer into display texts. Instead of SQL,
 * the query carries a pointer to Warunki, which UtworzZapytanie fills anew with the columns,
 * filters, sort code and article to locate. After the load PoOtwarciu moves to the located row and
 * looks up the fields again. The text handlers attached in the constructor then format values of
 * the current row, using the two settings that CzytajUstawienia copies from the configuration.
 */
#include "goods/DmQORListaArtykulow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORMarza.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace DmQORListaArtykulow_detail
{

constexpr int PrawoCenZakupu = 13;

// One sortable column and the code the goods buffer sorts it by. CenaDet, for example, goes as 30
// with net prices and as 31 with gross ones; Stawka goes as 41 in both cases.
struct TKodSortowania {
    const char16_t* Pole;
    int Kod;
    // The code when sale prices are shown gross; -1 when it is the same.
    int KodBrutto = -1;
    // KodSortowaniaPola refuses such a column to a user without PrawoCenZakupu.
    bool ZCenamiZakupu = false;
};
constexpr TKodSortowania KodySortowania[] = {
    {u"ArtId", 0},
    {u"Asortyment", 1},
    {u"JM", 2},
    {u"Kategoria", 3},
    {u"ArtNazwa", 4},
    {u"Indeks1", 9},
    {u"Indeks2", 10},
    {u"Opis1", 14},
    {u"Opis2", 15},
    {u"Opis3", 16},
    {u"Opis4", 17},
    {u"NazwaProducenta", 18},
    {u"Marza", 19, -1, true},
    {u"MarzaEf", 20, -1, true},
    {u"CenaEw", 29, -1, true},
    {u"CenaDet", 30, 31},
    {u"CenaHurt", 32, 33},
    {u"CenaNoc", 34, 35},
    {u"CenaDod", 36, 37},
    {u"Stawka", 41},
};

int FormaMarzy(bool narzut)
{
    return narzut ? TQORModyfikatorBase::FormaNarzut : TQORModyfikatorBase::FormaMarza;
}

} // namespace DmQORListaArtykulow_detail

namespace artykuly = DmQORListaArtykulow_detail;

TDmQORListaArtykulow::TDmQORListaArtykulow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    // The fields are declared here, before any load, because the text handlers below are attached
    // to them by name.
    TMFields& pola = Query->GetFields();
    pola.Add(u"ArtId"_s, ftInteger);
    pola.Add(u"ArtNazwa"_s, ftString);
    pola.Add(u"Stawka"_s, ftInteger);
    for (const QString& cena :
         {u"CenaEw"_s, u"CenaDet"_s, u"CenaHurt"_s, u"CenaNoc"_s, u"CenaDod"_s, u"Marza"_s})
        pola.Add(cena, ftCurrency);
    pola.Add(u"OpcjaMarzy"_s, ftInteger);
    pola.Add(u"MarzaEf"_s, ftInteger);
    pola.Add(u"JM"_s, ftString);
    pola.Add(u"Precyzja"_s, ftInteger);
    // Wraps a method of this class as a field handler. The handler keeps `this`, so it must not be
    // called after the list is gone.
    auto obsluga = [this](void (TDmQORListaArtykulow::*metoda)(TMField&, QString&, bool)) {
        return [this, metoda](TMField& pole, QString& tekst, bool wyswietlanie) {
            (this->*metoda)(pole, tekst, wyswietlanie);
        };
    };
    Query->FieldByName(u"Stawka"_s).SetOnGetText(obsluga(&TDmQORListaArtykulow::QueryFieldsStawkaGetText));
    Query->FieldByName(u"CenaEw"_s).SetOnGetText(obsluga(&TDmQORListaArtykulow::QueryFieldsCenaEwGetText));
    for (const QString& cena : {u"CenaDet"_s, u"CenaHurt"_s, u"CenaNoc"_s, u"CenaDod"_s})
        Query->FieldByName(cena).SetOnGetText(
            obsluga(&TDmQORListaArtykulow::QueryFieldsCenaSprzedazyGetText));
    Query->FieldByName(u"Marza"_s).SetOnGetText(obsluga(&TDmQORListaArtykulow::QueryFieldsMarzaGetText));
    Query->FieldByName(u"MarzaEf"_s).SetOnGetText(obsluga(&TDmQORListaArtykulow::QueryFieldsMarzaEfGetText));
    Query->FieldByName(u"JM"_s).SetOnGetText(obsluga(&TDmQORListaArtykulow::QueryFieldsJMGetText));
    CzytajUstawienia();
}

// Runs in the constructor and again after each opening, so a changed setting reaches the display
// texts with the next load.
void TDmQORListaArtykulow::CzytajUstawienia()
{
    MetodaMarzy = Wykazy->PodajParametr(1)->GetAsInteger();
    CenyBrutto = Wykazy->PodajParametr(0)->GetAsInteger() != 0;
}

void TDmQORListaArtykulow::UstawOknoPostepu(TPostep* okno)
{
    // The window is not owned: the caller has to pass nullptr here before destroying it, or the
    // progress callback would use a dead pointer.
    FOknoPostepu = okno;
    if (okno != nullptr)
        Warunki.Postep = [this](const QString& tekst) { PokazTekstPostepu(tekst); };
    else
        Warunki.Postep = nullptr;
}

void TDmQORListaArtykulow::PokazTekstPostepu(const QString& tekst)
{
    if (FOknoPostepu != nullptr)
        FOknoPostepu->UstawTekst3(tekst);
}

int TDmQORListaArtykulow::PodajStawkeVat()
{
    return PobierzStawkeVatZPola(Query->FieldByName(u"Stawka"_s));
}

// The name is matched without regard to case or outer blanks. With parameter 0 non-zero, "
// cenadet" becomes "CenaDet" with code 31. On failure the name is left untouched, and the code 0
// is also that of ArtId, so only the result tells the two apart.
bool TDmQORListaArtykulow::KodSortowaniaPola(QString& nazwa, int& kod)
{
    kod = 0;
    for (const artykuly::TKodSortowania& k : artykuly::KodySortowania) {
        const QString pole = QString::fromUtf16(k.Pole);
        if (pole.compare(nazwa.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // Names in the table are unique, so the search can end here: no later row could match.
        if (k.ZCenamiZakupu && !PodajBazeDanych()->GetUprawnienia().Contains(artykuly::PrawoCenZakupu))
            return false;
        nazwa = pole;
        // Read at the moment of the mapping: the setting may have changed since the list was loaded.
        kod = k.KodBrutto >= 0 && Wykazy->PodajParametr(0)->GetAsInteger() != 0 ? k.KodBrutto : k.Kod;
        return true;
    }
    return false;
}

int TDmQORListaArtykulow::PodajKodSortowania()
{
    QString pole = PoleSortowania;
    int kod = 0;
    // The result is ignored on purpose: a column the list cannot sort by leaves code 0, which
    // orders the rows by ArtId.
    KodSortowaniaPola(pole, kod);
    return kod;
}

void TDmQORListaArtykulow::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                             TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    QString nazwa, opis;
    int typ = 0;
    bool wybrane = false;
    // The buffer numbers its fields from 0 and ends the loop by returning false. Type 0 goes to
    // the text fields and type 1 to the numeric ones; a field of another type is passed over.
    for (int i = 0;
         TQORBuforTowarow::WyliczDostepnePolaFiltrowaniaKontekstowego(true, i, nazwa, opis, typ, wybrane);
         ++i) {
        if (typ == 0)
            tekstowe.Dodaj(nazwa, opis, wybrane);
        else if (typ == 1)
            liczbowe.Dodaj(nazwa, opis, wybrane);
    }
}

bool TDmQORListaArtykulow::CzyPoleSortowania(const QString& nazwa)
{
    QString pole = nazwa;
    int kod = 0;
    return KodSortowaniaPola(pole, kod);
}

void TDmQORListaArtykulow::UstawPoleSortowania(const QString& nazwa)
{
    QString pole = nazwa;
    int kod = 0;
    // A known column is stored in the spelling of KodySortowania, an unknown one just as given.
    TDmQORListaElementow::UstawPoleSortowania(KodSortowaniaPola(pole, kod) ? pole : nazwa);
}

void TDmQORListaArtykulow::PowiazZBaza()
{
    TDmQORListaElementow::PowiazZBaza();
    Query->SetLink(Wykazy->PodajBuforTowarow());
}

void TDmQORListaArtykulow::UtworzZapytanie()
{
    // The whole query text is one parameter holding the raw address of Warunki, so this object
    // must stay alive and in place while the query is opened.
    Query->SetSQL(u":Warunki"_s);
    Query->ParamByName(u"Warunki"_s).SetValue(QVariant::fromValue(static_cast<void*>(&Warunki)));
    // The conditions are the same object from load to load, so filters and results of the previous
    // one are reset here. Postep is left as UstawOknoPostepu set it.
    TQORWarunkiListyTowarow& w = Warunki;
    w.KolumnyWyniku = Opcje;
    w.FiltrAsortymentow = false;
    w.Asortymenty.Clear();
    w.Tryb = 11;
    w.DlaUrzadzen = false;
    w.PokazZwykle = w.PokazPrase = w.PokazPaliwa = w.PokazKartony = true;
    w.PokazWinietki = w.PokazZestawy = w.PokazReceptury = false;
    w.Opakowania = w.Uslugi = w.Przedplaty = true;
    w.FiltryKontekstowe = &FiltryKontekstowe;
    w.CenyBrutto = CenyBrutto;
    w.WierszNaArtykul = true;
    w.FiltrArtykulu = -1;
    w.DodWartosci.Wyczysc();
    // The id goes in and the row number comes back in PozycjaOdnalezionego. That is set to -1
    // first, so a load that does not find the article cannot leave an old position for PoOtwarciu.
    w.IdDoOdnalezienia = SzukaneId;
    w.PozycjaOdnalezionego = -1;
    w.Rosnaco = Rosnaco;
    w.KodSortowania = PodajKodSortowania();
    w.TylkoTowary = nullptr;
    w.BezTowarow = nullptr;
}

QString TDmQORListaArtykulow::PodajOpis()
{
    return Query->FieldByName(u"ArtNazwa"_s).GetAsString().trimmed();
}

void TDmQORListaArtykulow::PrzepiszElement(TDmQORElement& element)
{
    // Only the name is copied into the row; prices, margins and the other columns keep their
    // loaded values until the next load.
    Query->FieldByName(u"ArtNazwa"_s).SetAsString(static_cast<TDmQORArtykul&>(element).PodajNazwe());
}

void TDmQORListaArtykulow::PoOtwarciu(bool pelne)
{
    TDmQORListaElementow::PoOtwarciu(pelne);
    // The position is checked against the row count, and a partial load leaves the current row
    // alone.
    if (pelne && Warunki.PozycjaOdnalezionego >= 0 && Warunki.PozycjaOdnalezionego < Query->GetCount())
        Query->SetPosition(Warunki.PozycjaOdnalezionego);
    // FindField gives a null pointer for a column the result does not have, so the handlers that
    // use these pointers test them first.
    FPrecyzja = Query->FindField(u"Precyzja"_s);
    FOpcjaMarzy = Query->FindField(u"OpcjaMarzy"_s);
    FStawka = Query->FindField(u"Stawka"_s);
    FCenaEw = Query->FindField(u"CenaEw"_s);
    FCenaDet = Query->FindField(u"CenaDet"_s);
    CzytajUstawienia();
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaArtykulow::UtworzElement(TDmQORElement* wzor)
{
    auto artykul = Utworz<TDmQORArtykul>(nullptr, Wykazy);
    // The new article takes over only the name. The cast is unchecked, so the pattern has to be a
    // TDmQORArtykul.
    if (wzor != nullptr)
        artykul->UstawNazwe(static_cast<TDmQORArtykul*>(wzor)->PodajNazwe());
    return artykul;
}

void TDmQORListaArtykulow::UsunElement(int id)
{
    UsunArtykul(*PodajBazeDanych(), id);
}

void TDmQORListaArtykulow::QueryFieldsStawkaGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    tekst = pole.GetIsNull() ? QString() : FormatujStawkeVat(PobierzStawkeVatZPola(pole), wyswietlanie);
}

void TDmQORListaArtykulow::QueryFieldsCenaEwGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    tekst = pole.GetIsNull() ? QString() : FormatujCene(wyswietlanie, pole.GetAsCurrency());
}

// The gross text is worked out from the stored price and the VAT rate of the current row, so the
// query must stand on the row that `pole` is read from.
void TDmQORListaArtykulow::QueryFieldsCenaSprzedazyGetText(TMField& pole, QString& tekst, bool wyswietlanie)
{
    if (pole.GetIsNull())
        tekst.clear();
    else if (CenyBrutto)
        tekst = FormatujCeneBrutto(PodajStawkeVat(), wyswietlanie, PobierzCeneZPola(pole));
    else
        tekst = FormatujCene(wyswietlanie, pole.GetAsCurrency());
}

void TDmQORListaArtykulow::QueryFieldsMarzaGetText(TMField& pole, QString& tekst, bool)
{
    tekst.clear();
    if (pole.GetIsNull())
        return;
    const TMField* opcja = FOpcjaMarzy != nullptr ? FOpcjaMarzy : Query->FindField(u"OpcjaMarzy"_s);
    // OpcjaMarzy of the row tells in which form its margin is stored, while MetodaMarzy tells in
    // which form to show it. The value is therefore set under the stored form first, and the
    // display form is chosen after that.
    TQORMarza marza(artykuly::FormaMarzy(opcja != nullptr && opcja->GetAsInteger() != 0));
    marza.UstawWartosc(pole.GetAsCurrency());
    marza.UstawFormeNarzutu(MetodaMarzy != 0);
    tekst = marza.FormatujDwaMiejsca();
}

// The value of the column itself is not used: the text is worked out from the row's purchase price
// CenaEw and retail price CenaDet, in the form chosen by parameter 1.
void TDmQORListaArtykulow::QueryFieldsMarzaEfGetText(TMField&, QString& tekst, bool)
{
    tekst.clear();
    const TMField& ew = Query->FieldByName(u"CenaEw"_s);
    const TMField& det = Query->FieldByName(u"CenaDet"_s);
    if (ew.GetIsNull() || det.GetIsNull())
        return;
    const Currency zakup = PobierzCeneZPola(ew);
    const Currency sprzedaz = PobierzCeneZPola(det);
    // Currency counts ten-thousandths, so raw 100 is 0.01. If either price is below that,
    // including zero and negative ones, the text stays empty and no margin is calculated.
    const Currency grosz = Currency::FromRaw(100);
    if (zakup < grosz || sprzedaz < grosz)
        return;
    TQORMarza marza(artykuly::FormaMarzy(MetodaMarzy != 0));
    if (marza.WyliczZCen(nullptr, zakup, sprzedaz))
        tekst = marza.FormatujDwaMiejsca();
}

void TDmQORListaArtykulow::QueryFieldsJMGetText(TMField& pole, QString& tekst, bool)
{
    if (pole.GetIsNull()) {
        tekst.clear();
        return;
    }
    // Before the first opening the pointer is still null and the field is looked up by name; if
    // the column does not exist, the precision counts as 0.
    const TMField* precyzja = FPrecyzja != nullptr ? FPrecyzja : Query->FindField(u"Precyzja"_s);
    tekst = TekstJednostkiZPrecyzja(precyzja != nullptr ? precyzja->GetAsInteger() : 0, pole.GetAsString());
}

void TDmQORListaArtykulow::QueryFieldsIloscGetText(TMField& pole, QString& tekst, bool)
{
    tekst = pole.GetIsNull() ? QString() : FormatujIlosc(3, true, PobierzIloscZPola(pole, true));
}
