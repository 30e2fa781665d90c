/*
 * Edits the set of goods linked to the window's contractor: single goods are added from a picker
 * or removed, a clipboard set is merged in or replaces the list, and a shop's imposed-supplier
 * list is copied to other shops. Role and supplier mode decide both what the user may do and which
 * database routine runs; DodajElement, UsunElement and Wklej write through Powiaz and Odwiaz,
 * while the copying to shops calls the imposed-supplier routines itself, as its target is not the
 * window's shop. The bulk operations first reduce two sets to their differences, so links present
 * on both sides are not touched. The answer about lifting supplier locks is kept in the window
 * between operations.
 */
#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/TowaryKontrahenta.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORWykazTowarowDostawcy.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/QORRabatyNaWybraneTowary.h"
#include "pricing/RabatyKontrahenta.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowarowDostawcy_Powiazania_detail
{

// The id is looked up in this window's text group, with the Polish text written at the call passed
// along as the default. Long messages are joined from several such pieces, so changing one piece's
// id affects only its part of the sentence.
QString Tekst(const char* id, const char16_t* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQORWyTD"_s, QString::fromLatin1(id),
                                QString::fromUtf16(domyslny));
}

// Answers compared with the result of MsgBox. Questions with two answers go on only with Tak;
// those with three treat everything except Tak and Nie as giving up.
constexpr int Tak = 6;
constexpr int Nie = 7;
constexpr int Anuluj = 2;

// Ids in both sets leave both.
void UsunWspolne(TMacSetOfIntegers& a, TMacSetOfIntegers& b)
{
    // The common ids are gathered first and removed in a second pass, so neither set changes while
    // it is being walked. For a = {1, 2, 3} and b = {2, 3, 4} the common set is {2, 3}, which
    // leaves a = {1} and b = {4}.
    TMacSetOfIntegers wspolne(100);
    for (int id : a.Values())
        if (b.Contains(id))
            wspolne.Add(id);
    for (int id : wspolne.Values()) {
        a.Remove(id);
        b.Remove(id);
    }
}

} // namespace FmQORWykazTowarowDostawcy_Powiazania_detail

namespace wtp = FmQORWykazTowarowDostawcy_Powiazania_detail;

// Creates the picker's goods list on first use and then keeps it in the window, so later additions
// reuse the same object. Settings made on it for one choice therefore persist until they are
// reset.
TDmQORListaTowarow& TFmQORWykazTowarowDostawcy::ListaDoWyboru()
{
    if (!FListaTowarowDoWyboru)
        FListaTowarowDoWyboru = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, PodajWykazy());
    return *FListaTowarowDoWyboru;
}

// Mode 3 shows what a shop reports, so links are not edited there; the other modes, 0 for
// recipients and producers included, allow it.
bool TFmQORWykazTowarowDostawcy::CzyDodawanieDostepne()
{
    return PodajDostawcaTryb() != 3;
}

bool TFmQORWykazTowarowDostawcy::CzyUsuwanieDostepne()
{
    return PodajDostawcaTryb() != 3;
}

// The base window's refusal comes first, then the producer rule, then the user's right. Imposing a
// supplier in a shop (mode 2) needs right 8; the other editable lists need 296.
bool TFmQORWykazTowarowDostawcy::CzyMoznaDodac()
{
    if (!TFmQORWykazZwykly::CzyMoznaDodac())
        return false;
    if (PodajRole() == TRola::Producent) {
        // Head office's system that manages the goods also keeps their producers.
        const TQORKontrolaCentralna* kontrola = PodajWykazy()->PodajKontroleCentralna();
        // All the conditions must hold to refuse; without a central control object the producer's
        // goods are governed by the user's right alone.
        if (kontrola != nullptr && kontrola->CzyWymianaZCentrala() && kontrola->ZarzTowK())
            return false;
    }
    const int tryb = PodajDostawcaTryb();
    if (tryb == 3)
        return false;
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(tryb == 2 ? 8 : 296);
}

// Mode 2 asks for the same right 8 as adding does, while the other lists have a separate right for
// removal, 297 instead of 296.
bool TFmQORWykazTowarowDostawcy::CzyMoznaUsunac()
{
    if (!TFmQORWykazZwykly::CzyMoznaUsunac())
        return false;
    const int tryb = PodajDostawcaTryb();
    if (tryb == 3)
        return false;
    return PodajListe()->PodajBazeDanych()->GetUprawnienia().Contains(tryb == 2 ? 8 : 297);
}

// The contractor's id comes from a different field of the goods list in each role, so the list
// must still be set up for the role the window shows. Callers may pass an empty set, as Wklej does
// when there is nothing new.
void TFmQORWykazTowarowDostawcy::Powiaz(const TMacSetOfIntegers& towary)
{
    if (towary.GetCount() == 0)
        return;
    TDmQORListaTowarow& l = *PodajListeTowarow();
    TDmQORWDWykazy* w = PodajWykazy();
    switch (PodajRole()) {
    case TRola::Odbiorca:
        DodajTowarOdbiorcy(w, l.PodajIdOdbiorcy(), towary);
        break;
    case TRola::Producent:
        UstawProducentaTowaru(w, l.IdProducenta, towary);
        break;
    case TRola::Dostawca:
        if (PodajDostawcaTryb() == 2)
            NarzucDostawceTowarom(l.IdSklepuDostawcy, w, l.PodajIdDostawcy(), towary);
        else
            // No document: a new link's purchase price is the goods' own.
            DodajTowarDostawcy(w, l.PodajIdDostawcy(), towary, -1);
    }
}

// Mirrors Powiaz role by role, with the same early return for an empty set. The lock choice
// reaches the database only in mode 2; in the other cases its value has no effect.
void TFmQORWykazTowarowDostawcy::Odwiaz(const TMacSetOfIntegers& towary, bool zdejmijBlokade)
{
    if (towary.GetCount() == 0)
        return;
    TDmQORListaTowarow& l = *PodajListeTowarow();
    TDmQORWDWykazy* w = PodajWykazy();
    switch (PodajRole()) {
    case TRola::Odbiorca:
        UsunTowarOdbiorcy(w, l.PodajIdOdbiorcy(), towary);
        break;
    case TRola::Producent:
        UsunProducentaTowaru(w, l.IdProducenta, towary);
        break;
    case TRola::Dostawca:
        if (PodajDostawcaTryb() == 2)
            UsunNarzuconegoDostawce(l.IdSklepuDostawcy, w, l.PodajIdDostawcy(), zdejmijBlokade, towary);
        else
            UsunTowarDostawcy(w, l.PodajIdDostawcy(), towary);
    }
}

// Builds the set of goods that may be offered, lets the user tick some in the picker and links the
// ticked ones. Returns false, with nothing written, when the choice is cancelled or empty.
bool TFmQORWykazTowarowDostawcy::DodajElement()
{
    TDmQORListaTowarow& wybor = ListaDoWyboru();
    TDmQORWDWykazy& w = *PodajWykazy();
    TMacSetOfIntegers oferowane(100);
    // Producers and recipients are offered goods not locked against changes, and a supplier's own
    // list those without a supplier lock. Imposing in a shop starts from all goods.
    if (PodajRole() != TRola::Dostawca)
        TDmQORListaTowarow::SpiszTowaryBezBlokadyZmian(w, oferowane);
    else if (PodajDostawcaTryb() == 1)
        TDmQORListaTowarow::SpiszTowaryBezBlokadyDostawcow(w, oferowane);
    else
        TDmQORListaTowarow::SpiszWszystkieTowary(w, oferowane);
    // Goods already linked are taken out of the offer: with {1, 2, 3, 4} allowed and {2, 4} on the
    // list, the picker gets {1, 3}.
    TMacSetOfIntegers naLiscie(100);
    PodajListe()->PodajWszystkieId(naLiscie);
    for (int id : naLiscie.Values())
        oferowane.Remove(id);
    TMacSetOfIntegers wybrane(100);
    // The picker holds only a pointer to this local set. Since the picker outlives the method, the
    // pointer has to be cleared on both the normal and the exceptional way out, or it would point
    // at a destroyed set the next time.
    wybor.TylkoTowary = &oferowane;
    bool potwierdzono = false;
    try {
        potwierdzono = wybor.WybierzElementyZZaznaczeniem(wybrane, false, nullptr, false);
    } catch (...) {
        wybor.TylkoTowary = nullptr;
        throw;
    }
    wybor.TylkoTowary = nullptr;
    if (!potwierdzono || wybrane.GetCount() == 0)
        return false;
    Powiaz(wybrane);
    return true;
}

// Removes the list's current goods after the lock checks and a confirmation worded for the role.
// The id, role and mode are read once at the start, so every later step works on the same goods.
bool TFmQORWykazTowarowDostawcy::UsunElement()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    const int towId = l.PodajId();
    const TRola rola = PodajRole();
    const int tryb = PodajDostawcaTryb();
    {
        // The locks are read from the goods' own record before any question is asked, and a locked
        // one ends the removal with an error. The supplier lock matters only in mode 1 and the
        // change lock only where the list has no supplier, matching what DodajElement offers.
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, PodajWykazy());
        towar->Wczytaj(towId);
        if (tryb == 1 && towar->CzyBlokadaDostawcow())
            throw EQORWDError(2869);
        if (l.PodajIdDostawcy() < 0 && towar->CzyBlokadaZmian())
            throw EQORWDError(2864);
    }
    // Called only so that the picker list exists: the end of this method writes to it directly,
    // even if nothing has been added in this window yet.
    ListaDoWyboru();
    TMacSetOfIntegers jeden(1);
    jeden.Add(towId);
    if (rola == TRola::Odbiorca) {
        const QString tytul = wtp::Tekst("TFmQORWyUsunElemstr", u"Towary odbiorcy");
        // Any discount the recipient holds on the goods counts, a negative one too (which the discounts'
        // reading moves to 0).
        Currency rabat, cena;
        bool maRabat = false;
        if (FOdbiorca != nullptr) {
            const TQORRabatyNaWybraneTowary& rabaty = PodajRabatyNaWybraneTowary(*FOdbiorca);
            maRabat = rabaty.PodajRabatTowaru(towId, rabat);
            // With no fixed price for the goods the value is set back to zero, so that the test
            // below sees a price only when one was really found.
            if (!rabaty.PodajStalaCene(towId, cena))
                cena = Currency();
        }
        // A fixed price blocks only when above zero, but a discount blocks by merely existing.
        // When both exist, the message names the fixed price.
        if (maRabat || cena > Currency()) {
            TxTools::MsgBox(
                wtp::Tekst("TFmQORWyUsunElemstr_00001",
                           u"Nie można usunąć towaru ponieważ na ten towar jest ") +
                    (cena > Currency()
                         ? wtp::Tekst("TFmQORWyUsunElemstr_00002", u"ustalona stała cena z odbiorcą.\n")
                         : wtp::Tekst("TFmQORWyUsunElemstr_00003", u"ustalony rabat z odbiorcą.\n")) +
                    wtp::Tekst(
                        "TFmQORWyUsunElemstr_00004",
                        u"\nNależy najpierw usunąć stałe ceny / rabaty dla takiego towaru u odbiorcy.\n"),
                tytul, 0x30);
            return false;
        }
        if (TxTools::MsgBox(wtp::Tekst("TFmQORWyUsunElemstr_00005",
                                       u"Czy na pewno usunąć towar z listy towarów odbiorcy?"),
                            tytul, 0x124) != wtp::Tak)
            return false;
        Odwiaz(jeden, false);
    } else if (rola == TRola::Producent) {
        if (TxTools::MsgBox(wtp::Tekst("TFmQORWyUsunElemstr_00006",
                                       u"Czy na pewno usunąć towar z listy towarów producenta?"),
                            wtp::Tekst("TFmQORWyUsunElemstr_00007", u"Towary producenta"), 0x124) != wtp::Tak)
            return false;
        Odwiaz(jeden, false);
    } else {
        if (TxTools::MsgBox(wtp::Tekst("TFmQORWyUsunElemstr_00008",
                                       u"Czy na pewno usunąć towar z listy towarów dostawcy?"),
                            wtp::Tekst("TFmQORWyUsunElemstr_00009", u"Towary dostawcy"), 0x124) != wtp::Tak)
            return false;
        if (tryb == 2) {
            // Nie is the starting value because no question is asked while another supplier is
            // imposed on the goods in this shop: the link goes and the lock stays. For the sole
            // supplier, Tak removes link and lock, Nie only the link, and other answers leave
            // both.
            int odpowiedz = wtp::Nie;
            if (!TDmQORListaTowarow::CzyInnyDostawcaNarzucony(*PodajWykazy(), l.IdSklepuDostawcy, towId,
                                                              l.PodajIdDostawcy()))
                odpowiedz = TxTools::MsgBox(
                    wtp::Tekst("TFmQORWyUsunElemstr_00010",
                               u"Towar ma w tym sklepie tylko tego jednego dostawcę.\r\n") +
                        wtp::Tekst(
                            "TFmQORWyUsunElemstr_00011",
                            u"Pozostawienie blokady dostawców uniemożliwi w tym sklepie przyjmowanie tego "
                            u"towaru.\r\n") +
                        wtp::Tekst("TFmQORWyUsunElemstr_00012", u"Czy usunąć również blokadę dostawców?"),
                    wtp::Tekst("TFmQORWyUsunElemstr_00013", u"Jedyny dostawca"), 0x123);
            if (odpowiedz == wtp::Tak || odpowiedz == wtp::Nie)
                Odwiaz(jeden, odpowiedz == wtp::Tak);
        } else {
            Odwiaz(jeden, false);
        }
    }
    FListaTowarowDoWyboru->IdDoOdnalezienia = towId;
    return true;
}

// Copies the ids of the whole list, not just the current row, for Wklej to read in another window.
bool TFmQORWykazTowarowDostawcy::Kopiuj()
{
    TMacSetOfIntegers idy(100);
    PodajListe()->PodajWszystkieId(idy);
    PodajListe()->KopiujDoSchowka(idy);
    TxTools::MsgBox(
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr", u"Identyfikatory towarów skopiowano do schowka Windows\r\n") +
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00001",
                       u"Przejdź do wykazu docelowego i użyj polecenia 'Ctrl+V Wklej'."),
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00002", u"Skopiowano listę"), 0x40);
    return true;
}

// Works out the difference between the clipboard and the list, asks what to do with it, and only
// then writes. Each way of giving up comes before the transaction, so leaving early changes no
// links.
bool TFmQORWykazTowarowDostawcy::Wklej()
{
    TMacSetOfIntegers nowe(100);
    QString blad;
    if (!PodajListe()->WklejZeSchowka(nowe, blad))
        throw EQORWDError(2893, nullptr, blad);
    TMacSetOfIntegers doUsuniecia(100);
    PodajListe()->PodajWszystkieId(doUsuniecia);
    // From here on nowe holds only goods missing from the list and doUsuniecia only listed goods
    // missing from the clipboard. A list of {1, 2, 3} and a clipboard of {2, 3, 4} give nowe = {4}
    // and doUsuniecia = {1}.
    wtp::UsunWspolne(nowe, doUsuniecia);
    const QString tytul = wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00003", u"Kopiowanie listy");
    QString tekst =
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00004", u"Nowych towarów, których nie ma na liście: ") +
        QString::number(nowe.GetCount()) + u",\r\n"_s +
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00005",
                   u"dotychczasowych towarów, których nie ma wśród nowych: ") +
        QString::number(doUsuniecia.GetCount()) + u".\r\n"_s;
    if (doUsuniecia.GetCount() == 0) {
        if (nowe.GetCount() == 0) {
            TxTools::MsgBox(tekst + wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00006", u"Brak zmian."), tytul,
                            0x40);
            return true;
        }
        if (TxTools::MsgBox(
                tekst + wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00007", u"Czy wpisać nowe towary na listę?"),
                tytul, 0x24) != wtp::Tak)
            return true;
    } else {
        const int odpowiedz =
            TxTools::MsgBox(tekst + wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00008",
                                               u"Czy przed dodaniem nowych towarów wyczyścić listę?"),
                            tytul, 0x23);
        if (odpowiedz != wtp::Tak && odpowiedz != wtp::Nie)
            return true;
        // Nie means a merge: the old goods stay and only new ones are added. In the example above
        // the list becomes {1, 2, 3, 4}, whereas Tak makes it {2, 3, 4}.
        if (odpowiedz == wtp::Nie)
            doUsuniecia.Clear();
    }
    // The lock question makes sense only if links are really going to be removed from a shop's
    // imposed list, so it comes after the choice between merging and replacing.
    if (doUsuniecia.GetCount() > 0 && PodajDostawcaTryb() == 2) {
        const int odpowiedz = TxTools::MsgBox(
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00009", u"Towarów usuwanych z listy: ") +
                QString::number(doUsuniecia.GetCount()) + u"\r\n"_s +
                wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00010",
                           u"Czy w przypadku, gdy to był jedyny narzucany dostawca któregoś towaru,\r\n") +
                wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00011",
                           u"zdjąć takiemu towarowi blokadę dostawców,\r\n") +
                wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00012",
                           u"co umożliwi dalsze przyjmowanie towaru na tym sklepie?"),
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00013", u"Czyszczenie listy"),
            FZdejmijBlokady ? 0x23 : 0x123);
        if (odpowiedz != wtp::Tak && odpowiedz != wtp::Nie)
            return true;
        FZdejmijBlokady = odpowiedz == wtp::Tak;
    }
    {
        // The old links go and the new ones come in one transaction: a failed addition leaves the list as it
        // was, not emptied.
        TQORTransakcja transakcja(*PodajListe()->PodajBazeDanych());
        Odwiaz(doUsuniecia, FZdejmijBlokady);
        Powiaz(nowe);
        transakcja.Zatwierdz();
    }
    Odswiez(true);
    return true;
}

// The index moves on only when a row is kept, because after a removal the next row takes the same
// position. With shops 5, 7, 9 and 7 as the source, row 1 is removed and then read again, now as
// 9. Returns the number of rows left.
int TFmQORWykazTowarowDostawcy::UsunBiezacySklep(TDmQORListaElementow& lista)
{
    const int sklep = PodajListeTowarow()->IdSklepuDostawcy;
    for (int i = 0; i < lista.PodajIlosc();) {
        lista.UstawPozycje(i);
        if (lista.PodajId() == sklep)
            lista.UsunWiersz();
        else
            ++i;
    }
    return lista.PodajIlosc();
}

// Gathers everything the copying needs into the window's fields, first the goods, then the lock
// choice, then the target shops, and hands over to PowielListeNaSklepy, which reads them from
// there. FListaSklepow must already be set.
bool TFmQORWykazTowarowDostawcy::Powiel()
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    PobierzTowaryZablokowaneUDostawcy(l.IdSklepuDostawcy, PodajWykazy(), l.PodajIdDostawcy(),
                                      FTowaryDoPowielenia);
    const int odpowiedz = TxTools::MsgBox(
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00014", u"Towarów w wyświetlanej liście: ") +
            QString::number(FTowaryDoPowielenia.GetCount()) + u".\r\n"_s +
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00015", u"Lista zostanie skopiowana na inne sklepy.\r\n") +
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00016",
                       u"Na listach w innych sklepach mogą się znajdować towary, które zostaną z tych list "
                       u"usunięte.\r\n") +
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00017",
                       u"Czy towarom, dla których był to jedyny narzucany dostawca, zdejmować blokady "
                       u"dostawców,\r\n") +
            wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00018",
                       u"co umożliwi dalsze przyjmowanie towarów na danym sklepie?"),
        wtp::Tekst("TFmQORWyObsluzPrzyciskstr_00019", u"Powielanie listy na inne sklepy"),
        FZdejmijBlokady ? 0x23 : 0x123);
    if (odpowiedz != wtp::Tak && odpowiedz != wtp::Nie)
        return true;
    // Stored before the shops are chosen, so the answer is remembered even if the user then picks
    // no shop.
    FZdejmijBlokady = odpowiedz == wtp::Tak;

    auto cele = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    cele->FiltrAktywnosci = 0;
    cele->CzyZmianaFiltruAktywnosci = false;
    cele->UstawRodzajListy(6);
    // The callback uses this window, which is fine because the chooser is destroyed before this
    // method goes on to the copying.
    cele->OnPoOtwarciu = [this](TDmQORListaElementow& lista, bool) { UsunBiezacySklep(lista); };
    // The chooser starts with every shop of the chain except the source as its initial set.
    FSklepyDocelowe.Clear();
    FListaSklepow->PodajWszystkieId(FSklepyDocelowe);
    FSklepyDocelowe.Remove(l.IdSklepuDostawcy);
    if (!cele->WybierzElementyZZaznaczeniem(FSklepyDocelowe, false, nullptr, false))
        FSklepyDocelowe.Clear();
    // Taken out again after the choice, so the source cannot be its own target whatever set the
    // chooser handed back.
    FSklepyDocelowe.Remove(l.IdSklepuDostawcy);
    cele.reset();
    if (FSklepyDocelowe.GetCount() == 0)
        return true;
    try {
        WykonajZPostepem(PodajWykazy(), true, nullptr,
                         [this](TPostep& postep) { PowielListeNaSklepy(postep); });
    } catch (...) {
        // Shops done before the error keep their lists; the list shows them.
        Odswiez(true);
        throw;
    }
    Odswiez(true);
    return true;
}

// Brings each target shop's imposed list to the same goods as the source's, writing only the
// differences. A stop request is checked before the work on a shop, before its removal and before
// its addition.
void TFmQORWykazTowarowDostawcy::PowielListeNaSklepy(TPostep& postep)
{
    TDmQORListaTowarow& l = *PodajListeTowarow();
    QString opis;
    QString tekst = wtp::Tekst("TFmQORWyPowielListeNaSklepystr", u"Powielanie listy sklepu ");
    // If the source shop is not found in the list, the title simply goes without its name.
    if (FListaSklepow->ZnajdzElement(l.IdSklepuDostawcy, -1)) {
        FListaSklepow->PodajOpisElementu(opis);
        tekst += opis + u" "_s;
    }
    postep.UstawTekst1(tekst + wtp::Tekst("TFmQORWyPowielListeNaSklepystr_00001", u"na inne sklepy"));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    const std::vector<int> cele = FSklepyDocelowe.Values();
    const int n = int(cele.size());
    for (int i = 0; i < n; ++i) {
        const int cel = cele[i];
        // A target that is not in the shop list is passed over and its links stay as they are.
        if (!FListaSklepow->ZnajdzElement(cel, -1))
            continue;
        FListaSklepow->PodajOpisElementu(opis);
        // The percentage counts shops already passed, in whole numbers: three targets show 0, 33
        // and 66.
        postep.UstawProcent(i * 100 / n);
        postep.UstawTekst2(opis +
                           wtp::Tekst("TFmQORWyPowielListeNaSklepystr_00002", u" - analiza sytuacji..."));
        if (postep.CzyPrzerwac())
            return;
        // A fresh copy for each shop, since UsunWspolne cuts it down and the full source set is
        // needed again for the next one. With source goods {1, 2, 3} and {2, 3, 4} in the target,
        // 1 is added and 4 removed.
        TMacSetOfIntegers doDodania = FTowaryDoPowielenia;
        TMacSetOfIntegers obecne(100);
        PobierzTowaryZablokowaneUDostawcy(cel, PodajWykazy(), l.PodajIdDostawcy(), obecne);
        wtp::UsunWspolne(doDodania, obecne);
        postep.UstawTekst2(opis + wtp::Tekst("TFmQORWyPowielListeNaSklepystr_00003", u" - usuwanie..."));
        if (postep.CzyPrzerwac())
            return;
        // One shop's removal and addition are one transaction: a stop or an error between them leaves that
        // shop's list as it was, and the shops done before keep theirs.
        TQORTransakcja transakcja(*PodajListe()->PodajBazeDanych());
        if (obecne.GetCount() > 0)
            UsunNarzuconegoDostawce(cel, PodajWykazy(), l.PodajIdDostawcy(), FZdejmijBlokady, obecne);
        postep.UstawTekst2(opis + wtp::Tekst("TFmQORWyPowielListeNaSklepystr_00004", u" - dodawanie..."));
        if (postep.CzyPrzerwac())
            return;
        if (doDodania.GetCount() > 0)
            NarzucDostawceTowarom(cel, PodajWykazy(), l.PodajIdDostawcy(), doDodania);
        // The transaction object belongs to one pass of the loop, so each shop is committed
        // separately before the next begins.
        transakcja.Zatwierdz();
    }
}
