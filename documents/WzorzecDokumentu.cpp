/*
 * Puts a goods item on a document template: the user picks the template, its line for the goods is
 * found or added, a dialog asks for quantity and price, and the result is written back with new
 * totals. The picking goes through a registered callback or the ordinary list window. Whether the
 * template works in purchase or retail prices is read once and then steers the proposed price, the
 * dialog and the way the line is stored. All edits stay in the loaded document until it is saved
 * at the end.
 */
#include "documents/WzorzecDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentow.h"
#include "documents/DmQORPozycjeDok.h"
#include "framework/DmQORWDBase.h"
#include "framework/IloscCena.h"
#include "framework/Liczby.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WzorzecDokumentu_detail
{

constexpr int TypWzorca = 998;

QString Tekst(const char* id, const char* domyslny)
{
    // The default texts hold Polish letters and need decoding as UTF-8; the ids are plain ASCII.
    return TMLgTools::GetString(u"QorWyDok_DQorTow"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

TWyborWzorcaDokumentu& WyborWzorca()
{
    static TWyborWzorcaDokumentu wybor;
    return wybor;
}

[[maybe_unused]] const bool ZgloszonyWyborWzorca =
    PunktyRejestracji::Zglos(u"UstawWyborWzorcaDokumentu"_s, [] { return bool(WyborWzorca()); });

// A line's quantity as whole packs of the goods, at least one pack.
Currency WPelnychOpakowaniach(Currency ilosc, Currency opakowanie)
{
    // The division keeps no decimals. A quantity of 2 with packs of 6 gives 0 packs, is raised to
    // 1 below and comes back as 6.
    Currency opakowania = Currency::Div(ilosc, opakowanie, 0);
    if (opakowania.Abs() <= Currency::FromRaw(1))
        opakowania = Currency::FromInt(1);
    return opakowania * opakowanie;
}

} // namespace WzorzecDokumentu_detail

void UstawWyborWzorcaDokumentu(TWyborWzorcaDokumentu wybor)
{
    WzorzecDokumentu_detail::WyborWzorca() = std::move(wybor);
}

int WybierzWzorzecDokumentu(TDmQORWDWykazy* wykazy)
{
    const TWyborWzorcaDokumentu& nowa = WzorzecDokumentu_detail::WyborWzorca();
    // Both conditions are needed: without a registered callback the call would fail, and with the
    // new list switched off the old window must open.
    if (nowa && wykazy->CzyNowyWykazDokumentow())
        return nowa(wykazy);
    auto lista = TDmQORWDBase::Utworz<TDmQORListaDokumentow>(nullptr, wykazy);
    lista->UstawTypDok(WzorzecDokumentu_detail::TypWzorca);
    lista->FiltrAktywnych = 0;
    int indeks = -1, id = -1;
    // The id counts only when the pick was accepted; otherwise -1 is returned whatever the list
    // put into it.
    return lista->WybierzElement(&indeks, &id) ? id : -1;
}

void DodajTowarDoWzorcaDokumentu(TDmQORWDWykazy* wykazy, TDmQORElement* element)
{
    namespace d = WzorzecDokumentu_detail;
    auto* towar = dynamic_cast<TDmQORTowar*>(element);
    // The cast gives null for a null element and for one that is not a goods item. An unsaved item
    // is refused because the line refers to the goods by id.
    if (towar == nullptr || towar->CzyNowy())
        return;
    const int wzorzecId = WybierzWzorzecDokumentu(wykazy);
    if (wzorzecId < 0)
        return;

    auto wzorzec = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, wykazy);
    wzorzec->Wczytaj(wzorzecId);
    const bool wCenachZakupu = wzorzec->PodajOpcja1Bin() == 1;
    const bool brutto = wCenachZakupu ? wzorzec->CzyCenyZakBrutto() : wzorzec->CzyCenySpBrutto();
    TDmQORPozycjeDok& pozycje = *wzorzec->PodajPozycje();
    const Currency opakowanie = towar->PodajIleWZgrzewce();
    const Currency jeden = Currency::FromInt(1);

    TIloscICena dane;
    Currency cena;
    // The calls on pozycje after this work on the current line: the one found here, or the one
    // added in the else branch.
    if (pozycje.CzyJestTowar(towar->PodajId())) {
        if (TxTools::MsgBox(
                d::Tekst("str_00090", "Na wybranym wzorcu dokumentu jest już ten towar.\n") +
                    d::Tekst("str_00091", "Czy edytować teraz ilość i cenę pozycji z tym towarem?"),
                d::Tekst("str_00092", "Towar już istnieje"),
                TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
            return;
        cena = wCenachZakupu ? towar->PodajCeneEw() : towar->PodajCeneDet();
        dane.Ilosc = pozycje.PodajIlosc();
        // A negative quantity on the line is replaced by 1 before it is offered for editing or
        // counted in packs.
        if (dane.Ilosc < Currency())
            dane.Ilosc = jeden;
        // A goods item without a pack size has no packs to count in.
        if (pozycje.PodajIleWZgrzewce() != opakowanie && opakowanie > Currency())
            dane.Ilosc = d::WPelnychOpakowaniach(dane.Ilosc, opakowanie);
    } else {
        // The line is added, then filled from the goods, then given its price level; the proposed
        // price is read back from the line afterwards, so the dialog shows what the line holds.
        pozycje.DodajPozycje(towar->PodajId());
        pozycje.UstawTowar(*towar, wzorzec->PodajMagId());
        pozycje.UstawTypPoz(0);
        pozycje.UstawPoziomCenICeneDomyslna(wCenachZakupu ? 5 : 1,
                                            wCenachZakupu ? towar->PodajCeneEw() : towar->PodajCeneDet());
        cena = pozycje.PodajCeneDomyslna();
        // A new line starts with one full pack, or with 1 when the pack size is 1 or less: a pack
        // of 12 proposes 12, a pack of 0.5 proposes 1.
        dane.Ilosc = opakowanie > jeden ? opakowanie : jeden;
    }

    dane.RodzajWzorca = wCenachZakupu ? 1 : 0;
    dane.PrawoZmianyCenyZakupu = wykazy->PodajBazeDanych()->GetUprawnienia().Contains(235);
    dane.Precyzja = towar->PodajPrecyzjeJednostki();
    dane.CenyBrutto = brutto;
    dane.Stawka = towar->PodajStawke();
    dane.IleWZgrzewce = opakowanie;
    dane.Cena = cena;
    // Leaving here drops the loaded template with any line added above, since nothing has been
    // saved yet.
    if (!PodajIloscICene(dane))
        return;
    // The price the user typed or confirmed goes into the line.
    cena = dane.Cena;

    const Currency rabat = wzorzec->PodajRabatProc();
    if (!wCenachZakupu) {
        pozycje.UstawCenePrzedRabatem(cena, dane.Ilosc, rabat, opakowanie, Currency());
    } else if (opakowanie > Currency()) {
        // Purchase lines with a pack size are stored per pack. At a price of 2.50, a pack of 12
        // and a quantity of 24, the pack price is 30 and the number of packs 2. The divisor is
        // held at 0.001 or more, so a tiny pack size cannot blow up the quotient.
        const Currency wielkosc = std::max(opakowanie, Currency::FromRaw(10));
        pozycje.UstawIlosciWOpakowaniach(ObliczWartosc(cena, opakowanie), opakowanie,
                                         PodzielIZaokraglij(3, dane.Ilosc, wielkosc), rabat, Currency());
    } else {
        pozycje.UstawIlosciICeny(cena, dane.Ilosc, rabat, Currency());
    }
    // The sums must be recalculated before the total is set, as the total is built from the tax
    // and net amounts they yield.
    pozycje.PrzeliczSumy();
    wzorzec->UstawRazem(wzorzec->PodajPodatek() + wzorzec->PodajNetto());
    wzorzec->Zapisz();
    TxTools::MsgBox(d::Tekst("str_00093", "Towar dodany do wzorca: ") + wzorzec->PodajNrDok(),
                    d::Tekst("str_00094", "Operacja zakończona"), TxTools::mbOK | TxTools::mbIconInformation);
}
