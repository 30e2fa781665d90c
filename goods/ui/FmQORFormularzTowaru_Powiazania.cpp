/*
 * Fills the stock totals row, links a returnable package to the goods, and offers recipe or carton
 * templates when the card closes. Both package handlers check the edit rules, change the package
 * id on the record from PodajTowar, then refresh the three controls that depend on it. The picker
 * list is kept in ListaTowarow, with PoOtwarciuListyOpakowan as its after-open callback. Template
 * work goes through the hooks of TUslugiKartyTowaru and is skipped when they are unset.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "framework/Liczby.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

// --- stock totals ---

void TFmQORFormularzTowaru::GrStanyRazemGetText(int kolumna, QString& tekst)
{
    // Column 1 stays blank without permission 26, while the blocked quantity in column 2 is shown
    // regardless. Other columns leave the text as the caller passed it.
    TDmQORTowar& t = PodajTowar();
    const int p = t.PodajPrecyzjeJednostki();
    if (kolumna == 0)
        tekst = Tekst("Txt_00011", "Razem:");
    else if (kolumna == 1)
        tekst = t.PodajBazeDanych()->GetUprawnienia().Contains(26) ? FormatujIlosc(p, true, t.PodajStanLaczny())
                                                                   : QString();
    else if (kolumna == 2)
        tekst = FormatujIlosc(p, true, t.PodajBlokadeLaczna());
}

void TFmQORFormularzTowaru::GrStanyAfterEdit()
{
    // The minimum sale price follows the highest warehouse price.
    for (const char* nazwa : {"GrStanyRazem", "MEdMinCenaSprzed", "MEdMinCenaSprzed2"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nazwa)))
            DostosujKontrolke(w);
}

// --- returnable packaging ---

void TFmQORFormularzTowaru::SbPowiazanieClick()
{
    if (!CzyMoznaZmieniacPole(24) || !CzyMoznaZmieniacTowar() || CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna))
        return;
    QWidget* ed = findChild<QWidget*>(u"EdPowiazanie"_s);
    PokazKontrolke(ed);
    auto* sb = findChild<QAbstractButton*>(u"SbPowiazanie"_s);
    sb->setProperty("Tag", 0);
    TDmQORTowar& t = PodajTowar();
    // The list is built on first use and kept for later clicks, so its filter and callback are set
    // once here. The cast in the callback holds because it is attached to a TDmQORListaTowarow.
    if (!ListaTowarow) {
        ListaTowarow = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy);
        ListaTowarow->Tryb = 0;
        ListaTowarow->TrybEdytowalny = false;
        ListaTowarow->GrupyTypowDostepne.Clear();
        ListaTowarow->GrupyTypowDostepne.Add(1);
        ListaTowarow->GrupyTypowWybrane.Clear();
        ListaTowarow->GrupyTypowWybrane.Add(1);
        ListaTowarow->OnPoOtwarciu = [this](TDmQORListaElementow& lista, bool) {
            PoOtwarciuListyOpakowan(static_cast<TDmQORListaTowarow&>(lista));
        };
    }
    // The list opens on the linked package. With no link it falls back to the goods held in
    // TowarPowiazany: package id -1 and a loaded record 57 give 57, while a new record gives -1.
    int id = t.PodajOpakId();
    if (id < 0)
        id = TowarPowiazany->CzyNowy() ? -1 : TowarPowiazany->PodajId();
    ListaTowarow->SzukanyId = id;
    auto pokaz = [this] {
        for (const char* nazwa : {"EdPowiazanie", "CbTandem", "MEdIleWOpak"})
            DostosujKontrolke(findChild<QWidget*>(QString::fromLatin1(nazwa)));
    };
    // A failure must still refresh the controls, because the record may already have changed,
    // hence the refresh before the rethrow. Cancelling the list leaves the link as it was.
    try {
        bool bez = false;
        int wybrany = -1;
        if (ListaTowarow->WybierzElementLubWszystkie(&bez, Tekst("ifFOpakowaWybierzJzaden", "Bez opakowania"),
                                                     nullptr, &wybrany)) {
            // Choosing no package, getting no id, or picking this very goods record all clear the
            // link.
            if (bez || wybrany < 0 || (!t.CzyNowy() && wybrany == t.PodajId())) {
                t.UstawOpakId(-1);
            } else {
                // The package is loaded before its id is stored, so a load that throws leaves the
                // old link in place.
                TowarPowiazany->Wczytaj(wybrany);
                t.UstawOpakId(TowarPowiazany->PodajId());
            }
        }
    } catch (...) {
        pokaz();
        throw;
    }
    pokaz();
}

void TFmQORFormularzTowaru::SbKasujPowiazanieClick()
{
    if (!CzyMoznaZmieniacPole(24) || !CzyMoznaZmieniacTowar() || CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna))
        return;
    PokazKontrolke(findChild<QWidget*>(u"EdPowiazanie"_s));
    findChild<QAbstractButton*>(u"SbKasujPowiazanie"_s)->setProperty("Tag", 0);
    PodajTowar().UstawOpakId(-1);
    for (const char* nazwa : {"EdPowiazanie", "CbTandem", "MEdIleWOpak"})
        DostosujKontrolke(findChild<QWidget*>(QString::fromLatin1(nazwa)));
}

void TFmQORFormularzTowaru::PoOtwarciuListyOpakowan(TDmQORListaTowarow& lista)
{
    // Takes the edited goods off the opened list so that they are not offered as their own
    // package. New goods have no saved row to look for, so the search is skipped.
    TDmQORTowar& t = PodajTowar();
    if (!t.CzyNowy() && lista.ZnajdzElement(t.PodajId(), -1))
        lista.UsunWiersz();
}

// --- recipe and carton templates ---

bool TFmQORFormularzTowaru::PrzyZamykaniu(bool zOK, bool bylNowy)
{
    // Returns true on every path, so the template questions do not hold up closing. It applies to
    // saved goods of type 0 with tracking kind 3 (carton) or 6 (recipe).
    TDmQORTowar& t = PodajTowar();
    const int rodzaj = t.PodajSledzPartii();
    if (t.PodajTypTowaru() != 0 || (rodzaj != 3 && rodzaj != 6) || t.CzyNowy())
        return true;
    const TUslugiKartyTowaru& uslugi = TUslugiKartyTowaru::Biezace();
    if (!uslugi.PobierzWzorceTowaru || !uslugi.EdytujWzorzec)
        return true;
    const bool receptura = rodzaj == 6;
    // Each message comes in a recipe and a carton wording.
    struct TTekst {
        const char* Id;
        const char* Tekst;
    };
    auto tekst = [&](TTekst r, TTekst k) { return receptura ? Tekst(r.Id, r.Tekst) : Tekst(k.Id, k.Tekst); };
    auto uwaga = [&](TTekst r, TTekst k, TTekst tytulR, TTekst tytulK) {
        TxTools::MsgBox(tekst(r, k), tekst(tytulR, tytulK), 0);
    };
    const TUslugiKartyTowaru::TWzorce wzorce = uslugi.PobierzWzorceTowaru(Wykazy, t.PodajId(), receptura);
    if (wzorce.Id < 0) {
        const QString pytanie =
            bylNowy ? tekst({"str_00041", "Czy chcesz teraz zdefiniować wzorzec receptury?"},
                            {"str_00043", "Czy chcesz teraz zdefiniować zawartość nowego kartonu?"})
                    : tekst({"str_00042", "Nie zdefiniowano jeszcze wzorca receptury.\r\n"
                                          "Czy chcesz teraz zdefiniować taki wzorzec?"},
                            {"str_00044", "Nie zdefiniowano jeszcze zawartości kartonu.\r\n"
                                          "Czy chcesz teraz zdefiniować zawartość kartonu?"});
        if (TxTools::MsgBox(pytanie, tekst({"caption", "Wzorzec receptury"}, {"caption_00001", "Zawartość kartonu"}),
                            36) != 6)
            return true;
    } else if (!wzorce.CzyPoprawny) {
        uwaga({"str_00045", "Uwaga: definicja wzorca receptury jest niekompletna lub nie jest poprawna."},
              {"str_00046", "Uwaga: definicja zawartości kartonu jest niekompletna lub nie jest poprawna."},
              {"caption_00002", "Wzorzec receptury"}, {"caption_00003", "Zawartość kartonu"});
    } else if (receptura && (!zOK || CzyWybranoWzorzecReceptury)) {
        return true;
    }
    // When no template exists yet, the negative id is what the editor receives.
    uslugi.EdytujWzorzec(Wykazy, wzorce.Id, t.PodajId(), receptura);
    // The templates are fetched again because the editor may have added one since the first count.
    if (uslugi.PobierzWzorceTowaru(Wykazy, t.PodajId(), receptura).Liczba > 1)
        uwaga({"str_00047", "Uwaga: dla towaru zdefiniowano więcej niż jeden wzorzec receptury."},
              {"str_00048", "Uwaga: dla kartonu zdefiniowano więcej niż jeden wzorzec zawartości."},
              {"caption_00004", "Wzorzec receptury"}, {"caption_00005", "Zawartość kartonu"});
    return true;
}
