/*
 * Moves the marked goods to another assortment or category in one go. Each click handler checks
 * the user's right, lets the user choose a target, asks for confirmation and hands the work to
 * WykonajAkcjeGrupowa; the target reaches the matching Wykonaj method through a member,
 * OstatniAsortyment or OstatniaKategoria. That method gives ZmienTowaryPartiami an analysis that
 * collects the goods needing a change and a batch function that updates them. Two replaceable
 * hooks, held in function statics, can take over the category choice and supply the rules that
 * decide on warnings before an assortment move.
 */
#include "goods/DmQORListaTowarow.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/PolaReplikowane.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace DmQORListaTowarow_Asortyment_detail
{

TDmQORListaTowarow::TWyborKategorii& WyborKategorii()
{
    // A function static is built on first use, so a hook set during another source file's static
    // initialisation already finds it constructed.
    static TDmQORListaTowarow::TWyborKategorii wybor;
    return wybor;
}

// The constant exists to run the registration during static initialisation. The lambda reads the
// hook when it is called, so it reports the state at that moment and not at registration.
[[maybe_unused]] const bool ZgloszonyPunktWyborKategorii = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawWyborKategorii"), [] { return bool(WyborKategorii()); });

TDmQORListaTowarow::TRegulyAsortymentow& RegulyAsortymentow()
{
    static TDmQORListaTowarow::TRegulyAsortymentow reguly;
    return reguly;
}

[[maybe_unused]] const bool ZgloszonyPunktRegulyAsortymentow = PunktyRejestracji::Zglos(
    QStringLiteral("TDmQORListaTowarow::UstawRegulyAsortymentow"), [] { return bool(RegulyAsortymentow()); });

QString Zaznaczono(const char16_t* id, int ile)
{
    return TDmQORListaTowarow::TekstAkcji(id, u"Zaznaczono towarów: ") + QString::number(ile) + u".\r\n"_s;
}

} // namespace DmQORListaTowarow_Asortyment_detail

namespace asort = DmQORListaTowarow_Asortyment_detail;

// Replaces the earlier hook. An empty function brings back the built-in list in the category click
// handler.
void TDmQORListaTowarow::UstawWyborKategorii(TWyborKategorii wybor)
{
    asort::WyborKategorii() = std::move(wybor);
}

// With an empty function the assortment analysis asks no questions and keeps the goods it has
// collected.
void TDmQORListaTowarow::UstawRegulyAsortymentow(TRegulyAsortymentow reguly)
{
    asort::RegulyAsortymentow() = std::move(reguly);
}

// Creates the list on the first call and hands out the same object afterwards; the member keeps
// ownership. Settings made on it, such as PseudoGalezie or SzukanyId, therefore live on after the
// click that made them.
TDmQORListaAsortymentow* TDmQORListaTowarow::PodajListeAsortymentow()
{
    if (!FListaAsortymentow)
        FListaAsortymentow = Utworz<TDmQORListaAsortymentow>(nullptr, false, Wykazy);
    return FListaAsortymentow.get();
}

TDmQORListaKategorii* TDmQORListaTowarow::PodajListeKategorii()
{
    if (!FListaKategorii)
        FListaKategorii = Utworz<TDmQORListaKategorii>(nullptr, false, Wykazy);
    return FListaKategorii.get();
}

TDmQORListaParametrow* TDmQORListaTowarow::PodajListeParametrow()
{
    if (!FListaParametrow)
        FListaParametrow = Utworz<TDmQORListaParametrow>(nullptr, false, Wykazy);
    return FListaParametrow.get();
}

void TDmQORListaTowarow::PMIAkcjaGrupowaZmianaAsortymentuClick()
{
    // The menu offers the item for right 142 only; the handler holds to it as well.
    if (!PodajBazeDanych()->GetUprawnienia().Contains(142))
        return;
    TDmQORListaAsortymentow& lista = *PodajListeAsortymentow();
    lista.PseudoGalezie = false;
    int id = -1;
    if (!lista.WybierzElement(nullptr, &id)) {
        // Cancelling forgets the earlier target, whereas the category handler leaves
        // OstatniaKategoria as it was.
        OstatniAsortyment = -1;
        return;
    }
    OstatniAsortyment = id;
    lista.SzukanyId = id;
    const QString tytul =
        TekstAkcji(u"ifTxToolsMsgBoxstrc_str_00001", u"Przenoszenie towarów do asortymentu");
    bool galaz = false;
    QString nazwa;
    const QString pytanie =
        asort::Zaznaczono(u"str_00036", ZaznaczoneTowary.GetCount()) +
        TekstAkcji(u"str_00037", u"Czy wszystkie te towary przenieść teraz do asortymentu\r\n") +
        TekstAkcji(u"str_00038", u"[id = ") + QString::number(id) + u"] "_s +
        PodajSciezkeAsortymentu(Wykazy, id, galaz, nazwa) + u'?';
    // Only answer 6 goes on. After any other answer no goods are changed, though OstatniAsortyment
    // already holds the new choice.
    if (TxTools::MsgBox(pytanie, tytul, 292) != 6)
        return;
    const QString pomyslnie = TekstAkcji(u"TxToolsMsgBox_00004", u"Operacja zakończona pomyślnie.");
    // The closing text is a lambda because it depends on counters that the work fills in. It
    // captures locals by reference, so it must be called before this handler returns.
    WykonajAkcjeGrupowa(
        TekstAkcji(u"TxToolsMsgBox_00005", u"Przenoszenie towarów do asortymentu"),
        [this](TPostep& postep) { WykonajZmianeAsortymentu(postep); },
        [&] {
            if (LiczbaZablokowanych > 0)
                return pomyslnie +
                       TekstAkcji(u"TDmQORLiPMIAkcjastr_00032",
                                  u"\nW powodu blokady zmian asortymentu pominięto towarów: ") +
                       QString::number(LiczbaZablokowanych);
            return LiczbaZmienionych > 0 ? pomyslnie
                                         : u"Operacja zakończona - nie dokonano zmian w towarach."_s;
        },
        TekstAkcji(u"TxToolsMsgBox_00002",
                   u"Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów."),
        false, TekstAkcji(u"TxToolsMsgBox_00003", u"Przenoszenie towarów do asortymentu"));
}

void TDmQORListaTowarow::WykonajZmianeAsortymentu(TPostep& postep)
{
    const int cel = OstatniAsortyment;
    // The analysis only increments this counter, so without the reset goods blocked in an earlier
    // run would be counted again.
    LiczbaZablokowanych = 0;
    int numer = 0;
    const bool sklep = Wykazy->PodajNumerSklepu(numer, false) && numer > 0;
    // Without a shop number above 0 the lookup is skipped and mode 0 goes to the central
    // management check.
    const int tryb = sklep ? TrybPolaReplikowanego(*Wykazy, 28) : 0;
    // Fills potrzebne with the goods to move. The query leaves out goods already in the target, so
    // they are not counted as blocked either. With target 40, an item in assortment 12 is added
    // and 12 joins the assortments the rules look at; a centrally managed item only raises
    // LiczbaZablokowanych.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep& p) {
        TMacSetOfIntegers asortymenty;
        CzytajZaznaczone(u"select TowId, BlokZmian, CKU, AsId from Towar\r\nwhere AsId <> %1\r\n"_s.arg(cel),
                         true, [&](int towId, const QVariantList& w) {
                             if (CzyPoleZarzadzaneCentralnie(tryb, w[2], w[1])) {
                                 ++LiczbaZablokowanych;
                                 return;
                             }
                             potrzebne.Add(towId);
                             asortymenty.Add(TMField::NaInt(w[3]));
                         });
        // The rules have to see the destination as well as the assortments the goods leave.
        asortymenty.Add(cel);
        const TRegulyAsortymentow& reguly = asort::RegulyAsortymentow();
        if (!reguly)
            return;
        // The questions belong to the window thread; the worker waits for the answer.
        auto zgoda = [&](const QString& tekst) {
            // Starting from 0 makes refusal the default: unless the box returns 6, the move is not
            // agreed to.
            int odpowiedz = 0;
            p.WykonajWWatkuOkna([&] { odpowiedz = TxTools::MsgBox(tekst, u"Ostrzeżenie"_s, 308); });
            return odpowiedz == 6;
        };
        const QString kontynuowac = u"\n\nKontynuować zmianę asortymentu?"_s;
        // With the online loyalty service the points are kept there, so a move disturbs no local count.
        if (!Wykazy->CzyFidrexOnline() && reguly(*Wykazy, asortymenty, true, false) &&
            !zgoda(u"Zmiana przypisania towarów do wskazanego asortymentu może spowodować błędne naliczenie "
                   u"punktów po\n"
                   "operacjach serwisowych wycofania i ponownego naliczenia punktów.\n"
                   "W takich przypadkach zaleca się usunięcie towaru i utworzenie nowego lub wykonanie "
                   "inicjacji "
                   "punktów,\naby ponowne naliczanie działało poprawnie."_s +
                   kontynuowac)) {
            // A refusal is expressed by an empty set, which leaves nothing to update. The return
            // also spares the user the second question.
            potrzebne.Clear();
            return;
        }
        if (reguly(*Wykazy, asortymenty, false, true) &&
            !zgoda(u"Zmiana asortymentu dla wybranych towarów może spowodować błędne działanie systemu "
                   "lojalnościowego Fidrex.Reguły lojalnościowe posiadają przypisania do asortymentów przez "
                   "co może "
                   "się zmienić ich działanie."_s +
                   kontynuowac))
            potrzebne.Clear();
    };
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        // The target is filled in before the id list is appended, so the list text is never
        // searched for placeholders.
        baza.ExecSQL(u"update Towar\r\nset AsId = %1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                     "where TowId in (\r\n"_s.arg(cel) +
                     lista + u")\r\n"_s);
    };
    // The last argument is an SQL expression describing the change; an item going from 12 to 40
    // gives "z 12", padding up to nine characters, then " na 40". It reads AsId, so it has to be
    // evaluated before the update overwrites the old value.
    ZmienTowaryPartiami(postep, TekstAkcji(u"AFmProgrUstawTek", u"Przenoszenie towarów do asortymentu"), 208,
                        analiza, partia, u"'z ' || cast(AsId as char(9)) || ' na ' || '%1'"_s.arg(cel));
}

void TDmQORListaTowarow::PMIAkcjaGrupowaZmianaKategoriiClick()
{
    if (!PodajBazeDanych()->GetUprawnienia().Contains(296))
        return;
    TDmQORListaKategorii& lista = *PodajListeKategorii();
    // The choice starts from the previous category, and both the hook and the list receive it
    // through the same variable. Here -1 is a valid result meaning removal of the category, so
    // cancelling is recognised by the return value alone.
    int id = OstatniaKategoria;
    if (asort::WyborKategorii()) {
        if (!asort::WyborKategorii()(lista, id))
            return;
    } else if (!lista.WybierzElement(nullptr, &id)) {
        return;
    }
    OstatniaKategoria = id;
    lista.SzukanyId = id;
    // The question marks remain when the chosen category can't be found; for -1 the question
    // doesn't use the description.
    QString opis = u"???"_s;
    if (id >= 0 && lista.ZnajdzElement(id, -1))
        lista.PodajOpisElementu(opis);
    const QString tytul = TekstAkcji(u"ifTxToolsMsgBoxstrc_str_00002", u"Przenoszenie towarów do kategorii");
    QString pytanie = asort::Zaznaczono(u"str_00039", ZaznaczoneTowary.GetCount());
    if (id == -1)
        pytanie +=
            TekstAkcji(u"TDmQORLiPMIAkcjastr_00033", u"Czy na pewno usunąć kategorie dla wybranych towarów?");
    else
        pytanie += TekstAkcji(u"str_00040", u"Czy wszystkie te towary przenieść teraz do kategorii\r\n") +
                   TekstAkcji(u"str_00041", u"[id = ") + QString::number(id) + u"] "_s + opis + u'?';
    if (TxTools::MsgBox(pytanie, tytul, 292) != 6)
        return;
    WykonajAkcjeGrupowa(
        TekstAkcji(u"TxToolsMsgBox_00009", u"Przenoszenie towarów do kategorii"),
        [this](TPostep& postep) { WykonajZmianeKategorii(postep); },
        [] { return TekstAkcji(u"TxToolsMsgBox_00008", u"Operacja zakończona pomyślnie"); },
        TekstAkcji(u"TxToolsMsgBox_00006",
                   u"Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów."),
        false, TekstAkcji(u"TxToolsMsgBox_00007", u"Przenoszenie towarów do kategorii"));
}

// Works like the assortment change, but without the central management check and the rule
// questions.
void TDmQORListaTowarow::WykonajZmianeKategorii(TPostep& postep)
{
    const int cel = OstatniaKategoria;
    // Removal writes goods without a category again as well: null differs from every target.
    auto analiza = [&](TMacSetOfIntegers& potrzebne, TPostep&) {
        // In SQL a comparison with null is not true, so without the separate null test goods that
        // have no category would never be picked for a new one.
        CzytajZaznaczone(
            u"select TowId from Towar\r\nwhere ((KatId is null) or (KatId <> %1))\r\n"_s.arg(cel), true,
            [&](int towId, const QVariantList&) { potrzebne.Add(towId); });
    };
    // The same text serves as the SQL value and as the new value in the change description, so a
    // removal is described as "na null".
    const QString nowa = cel == -1 ? u"null"_s : QString::number(cel);
    TQORBazaDanych& baza = *PodajBazeDanych();
    auto partia = [&](const QString& lista) {
        baza.ExecSQL(u"update Towar\r\nset KatId = %1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                     "where TowId in (\r\n"_s.arg(nowa) +
                     lista + u")\r\n"_s);
    };
    // Joining text with null would make the whole description null, hence the case. An item
    // without a category moved to 7 gives "z  na 7".
    ZmienTowaryPartiami(
        postep, TekstAkcji(u"AFmProgrUstawTek_00002", u"Przenoszenie towarów do kategorii"), 210, analiza,
        partia,
        u"'z ' || (case\r\nwhen KatId is null then '' else cast(KatId as char(9)) end) || ' na ' || '%1'"_s
            .arg(nowa),
        true);
}
