/*
 * Turns one EDI line into a goods card. PrzygotujZakladanieTowarow creates the reusable card
 * module, loads the codes and fills the name aliases of assortments and units; ZalozTowarZLinii
 * then fills the card from the line and either saves it by itself or opens it for the operator.
 * Names the aliases do not know are learned from the operator's choice, so later lines with the
 * same name match without asking. The preparation must come before the first card, as the code
 * checks use both NowyTowar and KodyWazone.
 */
#include "exchange/ui/FmQORPorownanieEDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "exchange/DmQOREDI.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/QORSubsys.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

namespace
{
TFmQORPorownanieEDI::TEtykietaNowegoTowaru& EtykietaNowegoTowaru()
{
    // Built on first use, so registration during static initialisation does not depend on the
    // order of the units.
    static TFmQORPorownanieEDI::TEtykietaNowegoTowaru etykieta;
    return etykieta;
}

[[maybe_unused]] const bool ZgloszonyPunktEtykietaNowegoTowaru =
    PunktyRejestracji::Zglos(QStringLiteral("TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru"),
                             [] { return bool(EtykietaNowegoTowaru()); });

// A parameter that is not found reads as 0, so the options tested for non-zero are off by default.
int ParametrKarty(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p != nullptr ? p->GetAsInteger() : 0;
}

// A missing quantity becomes zero, which lets callers use a plain "greater than zero" test for
// both missing and zero values.
Currency IloscLinii3(const std::optional<Currency>& v)
{
    return v ? v->Round(3) : Currency();
}
} // namespace

TFmQORPorownanieEDI::TEtykietaNowegoTowaru
TFmQORPorownanieEDI::UstawEtykieteNowegoTowaru(TEtykietaNowegoTowaru etykieta)
{
    // The previous label function is returned so that the caller can restore it.
    std::swap(EtykietaNowegoTowaru(), etykieta);
    return etykieta;
}

// Sets up everything ZalozTowarZLinii shares between lines. It can be called again for a new run,
// since it first releases the modules of the previous one.
void TFmQORPorownanieEDI::PrzygotujZakladanieTowarow()
{
    ZwolnijZakladanieTowarow();
    KodyLinii.clear();
    IlosciWOpak.clear();
    KodyWazone = TDmQORWDBase::Utworz<TDmQORListaKodowWazonych>(nullptr, false, Wykazy);
    KodyWazone->Wczytaj();
    NowyTowar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
    // The card keeps a plain pointer to the code list, so KodyWazone has to outlive NowyTowar.
    NowyTowar->ListaKodowWazonych = KodyWazone.get();
    // When a unit is created from within the card, its name is filled in from the unmatched name
    // in the file; the hook that follows adds the new unit to the aliases. The two assortment
    // hooks below work the same way.
    NowyTowar->PrzedNowaJednostka = [this](TDmQORTowar&, TDmQORJednostka& j) {
        if (!Jednostki.Nieznana.isEmpty())
            j.UstawNazwe(Jednostki.Nieznana.trimmed());
    };
    NowyTowar->PoNowejJednostce = [this](TDmQORTowar&, TDmQORJednostka& j) {
        DodajAliasJednostki(j.PodajId(), j.PodajNazwe());
    };
    NowyTowar->PrzedNowymAsortymentem = [this](TDmQORTowar&, TDmQORAsortyment& a) {
        if (!Asortymenty.Nieznana.isEmpty())
            a.UstawNazwe(Asortymenty.Nieznana.trimmed());
    };
    NowyTowar->PoNowymAsortymencie = [this](TDmQORTowar&, TDmQORAsortyment& a) {
        DodajAliasAsortymentu(a.PodajId(), a.PodajNazwe());
    };
    // Zero also tells ZalozKartyKrok that this is the first step, where it sets the captions.
    LicznikZakladania = 0;
    WczytajAliasyAsortymentow();
    WczytajAliasyJednostek();
}

void TFmQORPorownanieEDI::ZwolnijZakladanieTowarow()
{
    // The card goes first because it points to the code list released after it.
    NowyTowar.reset();
    KodyWazone.reset();
}

void TFmQORPorownanieEDI::WczytajAliasyAsortymentow()
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaAsortymentow>(nullptr, false, Wykazy);
    lista->Wczytaj();
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        DodajAliasAsortymentu(lista->PodajId(), lista->PodajNazwe());
    }
    // Cleared after loading so that no unmatched name is carried into the first line, where it
    // would be offered as the name of a new assortment.
    Asortymenty.Nieznana.clear();
}

void TFmQORPorownanieEDI::WczytajAliasyJednostek()
{
    auto lista = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, Wykazy);
    lista->Wczytaj();
    for (int i = 0; i < lista->PodajIlosc(); ++i) {
        lista->UstawPozycje(i);
        DodajAliasJednostki(lista->PodajId(), lista->PodajNazwe());
    }
    Jednostki.Nieznana.clear();
}

// Used by the loading, by the hook for a new assortment and by ZalozTowarZLinii when the operator
// picks one for an unknown name.
void TFmQORPorownanieEDI::DodajAliasAsortymentu(int id, const QString& nazwa)
{
    Asortymenty.Dodaj(id, nazwa);
}

void TFmQORPorownanieEDI::DodajAliasJednostki(int id, const QString& nazwa)
{
    Jednostki.Dodaj(id, nazwa);
}

namespace
{
// The box of a name no alias matched: the dictionary's words in the cases the sentence needs.
struct TSlowaSlownika {
    // Title of the message box.
    const char16_t* Tytul;
    // Used twice in the text: after "Nie znaleziono" and again before the repeated name.
    const char16_t* Dopelniacz;
    // Completes the sentence "W karcie towaru wybierz".
    const char16_t* Wybor;
    // Ends the sentence that says what later goods with this name will be assigned to.
    const char16_t* Przypisanie;
};

// Looks the name up and, when it is unknown, tells the operator to choose an entry on the card.
// The negative id is still returned, and the caller needs it: it rules out the automatic save and
// makes ZalozTowarZLinii record the alias the message promises.
int ZnajdzWgAliasu(TAliasyEDI& aliasy, const QString& nazwa, const TSlowaSlownika& slowa)
{
    const int id = aliasy.Znajdz(nazwa);
    if (id < 0) {
        const QString n = u'"' + nazwa.trimmed() + u'"';
        const QString dopelniacz = QString::fromUtf16(slowa.Dopelniacz);
        TxTools::MsgBox(u"Nie znaleziono "_s + dopelniacz + u" o nazwie "_s + n + u".\r\n"_s +
                            u"W karcie towaru wybierz "_s + QString::fromUtf16(slowa.Wybor) + u".\r\n"_s +
                            u"Kolejne towary z pliku EDI o nazwie "_s + dopelniacz + u" "_s + n + u"\r\n"_s +
                            u"zostaną automatycznie przypisane do "_s + QString::fromUtf16(slowa.Przypisanie) +
                            u"."_s,
                        QString::fromUtf16(slowa.Tytul), 64);
    }
    return id;
}
} // namespace

int TFmQORPorownanieEDI::ZnajdzAsortymentWgAliasu(const QString& nazwa)
{
    return ZnajdzWgAliasu(Asortymenty, nazwa,
                          {u"Nieznana nazwa asortymentu", u"asortymentu",
                           u"jeden z istniejących asortymentów albo załóż nowy",
                           u"wybranego / założonego asortymentu"});
}

int TFmQORPorownanieEDI::ZnajdzJednostkeWgAliasu(const QString& nazwa)
{
    return ZnajdzWgAliasu(Jednostki, nazwa,
                          {u"Nieznana nazwa jednostki miary", u"jednostki miary",
                           u"jedną z istniejących jednostek albo załóż nową",
                           u"wybranej / założonej jednostki miary"});
}

// Cards cannot be created when central control manages the goods; otherwise it is enough that one
// of the two markers, NWTW or NWPR, is not required.
bool TFmQORPorownanieEDI::CzyMoznaZakladacTowary()
{
    if (TQORKontrolaCentralna* k = Wykazy->PodajKontroleCentralna(); k != nullptr && k->ZarzTowK())
        return false;
    // The special blocks are read once per window and kept, as this check runs on every click and
    // ZalozTowarZLinii reads the same text.
    if (!FSpecjalneBlokadyWczytane) {
        FSpecjalneBlokady = PodajListeTowarow()->PodajSpecjalneBlokadyWSklepie();
        FSpecjalneBlokadyWczytane = true;
    }
    return CzyWolnoBezZnacznikaNWTW(Wykazy, FSpecjalneBlokady) || CzyWolnoBezZnacznikaNWPR(Wykazy, FSpecjalneBlokady);
}

// Parameter 135 switches automatic saving on, and at the head office parameter 452 is needed as
// well: with 135 = 1 and 452 = 0 a shop saves automatically, while the head office gets the
// editor.
bool TFmQORPorownanieEDI::CzyAutomatyczneNoweTowary()
{
    if (ParametrKarty(Wykazy, 135) == 0)
        return false;
    return !Wykazy->CzyCentrala() || ParametrKarty(Wykazy, 452) != 0;
}

// Tells whether a code from the file must be left off the card. A code already in use is refused
// only in central index mode; an unused one is refused when the operator may not add codes of its
// kind. With sprawdzac false nothing is looked up and no code is refused.
bool TFmQORPorownanieEDI::CzyKodOdrzucony(const QString& kod, bool centralnyIndeks, bool& sprawdzac)
{
    if (!sprawdzac)
        return false;
    bool uzywany = false;
    const int rodzaj = KodyWazone->PodajRodzajKodu(kod, &uzywany);
    if (uzywany)
        return centralnyIndeks;
    if (rodzaj == TDmQORListaKodowWazonych::RodzajEAN)
        return !NowyTowar->CzyWolnoDodawacKodyEAN();
    if (rodzaj == TDmQORListaKodowWazonych::RodzajWazony)
        return !NowyTowar->CzyWolnoDodawacKodyWazone();
    return !NowyTowar->CzyWolnoDodawacKodyInne();
}

// Returns the id of the goods item for the line, or a negative number when no card was saved. On
// success it also adds the line to Wybrane, but writing TowId into the line is left to the caller.
int TFmQORPorownanieEDI::ZalozTowarZLinii(int pozycja)
{
    // The checked access throws for a position outside the lines.
    const TLiniaEDI& l = Linie.at(size_t(pozycja));
    const QString subsys = l.Subsys.value_or(QString()).trimmed();
    if (!subsys.isEmpty()) {
        TTowarSubsys znaleziony;
        // A goods item that already has this subsystem code is used as it is, so no second card is
        // created for it.
        if (ZnajdzTowarPoKodzieSubsys(Wykazy, subsys, znaleziony) && znaleziony.TowId >= 0) {
            Wybrane.Add(pozycja);
            return znaleziony.TowId;
        }
    }
    TDmQORTowar& t = *NowyTowar;
    // One card module serves all the lines, so each line has to start it as a new card.
    t.Nowy();
    t.UstawTypTowaru(0);
    if (!FSpecjalneBlokadyWczytane)
        CzyMoznaZakladacTowary();
    // Batch tracking is switched on only when a card without the NWTW marker is not allowed but
    // one without NWPR is; in the other cases it is 0.
    t.UstawSledzPartii(!CzyWolnoBezZnacznikaNWTW(Wykazy, FSpecjalneBlokady) &&
                               CzyWolnoBezZnacznikaNWPR(Wykazy, FSpecjalneBlokady)
                           ? 1
                           : 0);
    t.UstawNazwe(l.Nazwa.value_or(QString()).trimmed());
    t.UstawIndeks1(l.Indeks1.value_or(QString()).trimmed());
    t.UstawIndeks2(l.Indeks2.value_or(QString()).trimmed());
    t.UstawGrupeGTU(l.GrupaGTU.value_or(QString()).trimmed());
    t.UstawKodCN(l.KodCN.value_or(QString()).trimmed());
    if (l.IleKgL && *l.IleKgL > Currency())
        t.UstawIleWCalosci(*l.IleKgL);
    // Only whole packs above one count: 12.7 is stored as 12, while 1.9 is cut to 1 and not set.
    const int64_t zgrzewka = IloscLinii3(l.IleWZgrzewce).Trunc();
    if (zgrzewka > 1)
        t.UstawIleWZgrzewce(Currency::FromInt(int(zgrzewka)));

    // Codes and quantities are paired by position, so empty entries must stay in the list: in
    // "A;;B" with "1;;6" the code B gets 6.
    KodyLinii = l.Kody.value_or(QString()).split(u';');
    IlosciWOpak = l.IleWOpak ? l.IleWOpak->split(u';') : QStringList();
    // Central index mode applies only when the file header asks for it (1 or 3) and the line has a
    // non-blank Indeks1.
    const bool centralnyIndeks = ModulEDI != nullptr &&
                                 (ModulEDI->Naglowek.TrybIndeksuCentralnego == 1 ||
                                  ModulEDI->Naglowek.TrybIndeksuCentralnego == 3) &&
                                 !l.Indeks1.value_or(QString()).trimmed().isEmpty();
    const QString kodZgrzewki = l.KodDlaSubsys.value_or(QString());
    // Without central index mode and with the right to add all three kinds of codes, no code could
    // be refused, so the lookups are skipped.
    bool sprawdzac = centralnyIndeks || !t.CzyWolnoDodawacKodyEAN() || !t.CzyWolnoDodawacKodyWazone() ||
                     !t.CzyWolnoDodawacKodyInne();

    int indeksSubsys = -1;
    bool glownyZSubsys = false;
    Currency iloscSubsys;
    if (!subsys.isEmpty()) {
        indeksSubsys = t.DodajSubsys(subsys);
        // Finds the main code ahead of the full pass: the first accepted code that is not the pack
        // code. For "A;B" with pack code A the main code is B, and A is added later as an
        // additional code carrying the subsystem code.
        for (const QString& k : KodyLinii) {
            if (k.trimmed().isEmpty() || CzyKodOdrzucony(k.trimmed(), centralnyIndeks, sprawdzac))
                continue;
            if (!kodZgrzewki.isEmpty() && k == kodZgrzewki)
                continue;
            t.UstawKod(k.trimmed());
            glownyZSubsys = true;
            break;
        }
        // A pack of 1 is treated like no pack quantity, so the tests for "greater than zero" below
        // skip it.
        iloscSubsys = IloscLinii3(l.IleWZgrzewce);
        if (iloscSubsys == Currency::FromInt(1))
            iloscSubsys = Currency();
    }
    for (int i = 0; i < KodyLinii.size(); ++i) {
        const QString kod = KodyLinii.at(i).trimmed();
        if (kod.isEmpty() || CzyKodOdrzucony(kod, centralnyIndeks, sprawdzac))
            continue;
        // 2405 and 2406 for a per-code quantity that is no number or negative leave the operation.
        const Currency ilosc = i < IlosciWOpak.size() ? ZamienTekstNaIlosc(IlosciWOpak.at(i).trimmed(), 3, false)
                                                      : Currency::FromInt(1);
        // A code listed twice is taken at its first occurrence: the second would write its quantity and the
        // subsystem's pack code over the first one's.
        if (kod == t.PodajKod().trimmed() || t.ZnajdzKodDod(kod) >= 0)
            continue;
        // The main code is already chosen, so this one becomes an additional code tied to the
        // subsystem entry. With no pack code in the line, any further code qualifies.
        if (glownyZSubsys && (kod == kodZgrzewki.trimmed() || kodZgrzewki.isEmpty())) {
            const int d = t.DodajKodDod(kod, QString());
            if (iloscSubsys > Currency())
                t.UstawIleWKodzie(d, false, ilosc);
            t.UstawSubsysKoduDod(d, subsys);
            t.UstawKodZgrzewkiSubsys(indeksSubsys, kod);
            if (iloscSubsys > Currency())
                t.UstawIleWZgrzewceSubsys(indeksSubsys, iloscSubsys.ToDouble());
        } else if (!t.PodajKod().trimmed().isEmpty()) {
            const int d = t.DodajKodDod(kod, QString());
            t.UstawIleWKodzie(d, false, ilosc);
        } else {
            // The first code on a card without a main one. With a subsystem code present this
            // happens when the first pass found none, for example when the line's only code is the
            // pack code A: A then becomes the main code and also carries the subsystem code and
            // the pack quantity.
            t.UstawKod(kod);
            if (glownyZSubsys || subsys.isEmpty())
                continue;
            t.UstawSubsysKoduGlownego(subsys);
            if (iloscSubsys > Currency())
                t.UstawIleWZgrzewce(iloscSubsys);
            t.UstawKodZgrzewkiSubsys(indeksSubsys, kod);
            if (iloscSubsys > Currency())
                t.UstawIleWZgrzewceSubsys(indeksSubsys, iloscSubsys.ToDouble());
        }
    }
    // In central index mode a card whose codes were all refused or missing gets a newly assigned
    // own code.
    if (centralnyIndeks && t.PodajKod().trimmed().isEmpty())
        t.UstawKod(KodyWazone->PodajNowyKodWlasny(0));

    if (l.Stawka)
        t.UstawStawke(*l.Stawka);
    // Read back from the card, so a line without a rate leaves here the rate the card already has.
    const int stawka = t.PodajStawke();
    const Currency ilosc = IloscLinii3(l.Ilosc);
    // The sources are tried in order: net price, gross price converted to net, net value divided
    // by quantity, gross value divided and converted. Gross amounts are used only when the line
    // gives its own rate. A net value of 100 for quantity 3 gives 33.33, and the quantity test
    // keeps zero out of the division.
    if (l.Cena && !l.CenaBrutto)
        t.UstawCeneEw(l.Cena->Round(2));
    else if (l.Cena && l.Stawka)
        t.UstawCeneEw(ObliczNetto(stawka, l.Cena->Round(2)));
    else if (l.Wartosc && ilosc > Currency() && !l.WartoscBrutto)
        t.UstawCeneEw(Currency::Div(*l.Wartosc, ilosc, 2));
    else if (l.Wartosc && ilosc > Currency() && l.Stawka)
        t.UstawCeneEw(ObliczNetto(stawka, Currency::Div(*l.Wartosc, ilosc, 2)));
    if (l.CenaSp && !l.CenaSpBrutto)
        t.UstawCeneDet(l.CenaSp->Round(2));
    else if (l.CenaSp && l.Stawka)
        t.UstawCeneDet(ObliczNetto(stawka, l.CenaSp->Round(2)));

    const QString nazwaAs = l.Asortyment.value_or(QString()).trimmed();
    // A line without an assortment name skips the lookup, and its message, when parameter 34 is 0;
    // otherwise even the empty name is looked up.
    const int asId = nazwaAs.isEmpty() && ParametrKarty(Wykazy, 34) == 0 ? -1 : ZnajdzAsortymentWgAliasu(nazwaAs);
    t.UstawAsId(asId);
    const int jmId = ZnajdzJednostkeWgAliasu(l.JM.value_or(QString()).trimmed());
    t.UstawJMId(jmId);
    for (int i = 0; i < 4; ++i) {
        // Pointers to the four members let one loop copy them: i = 0 puts Opis1 in slot 1. A
        // missing description is written as empty text.
        const std::optional<QString> TLiniaEDI::* opisy[] = {&TLiniaEDI::Opis1, &TLiniaEDI::Opis2,
                                                            &TLiniaEDI::Opis3, &TLiniaEDI::Opis4};
        t.UstawOpis(i + 1, (l.*opisy[i]).value_or(QString()).trimmed());
    }

    int id = -1;
    // The card is saved without the operator only when assortment, unit and rate are all known and
    // the rate comes from the line itself.
    if (CzyAutomatyczneNoweTowary() && asId >= 0 && jmId >= 0 && t.CzyUstawionaStawka() && l.Stawka) {
        t.UstawWgAsortymentu();
        QString komunikat;
        const int blad = t.SprawdzPoprawnosc(komunikat);
        // After a failed check the error is shown and id stays negative, so the editor opens below
        // and the operator can correct the card.
        if (blad != 0)
            EMException::ShowExceptionNow(EQORWDError(blad, nullptr, komunikat));
        else {
            id = t.Zapisz();
            if (ParametrKarty(Wykazy, 137) != 0 && EtykietaNowegoTowaru())
                EtykietaNowegoTowaru()(Wykazy, id);
        }
    }
    if (ParametrKarty(Wykazy, 619) == 0 || RodzajEDI == 5 || RodzajEDI == 6)
        t.MarzeZAsortymentu = false;
    // Opens the editor only when the automatic save did not happen; a cancel leaves id negative.
    if (id < 0 && t.Edytuj()) {
        id = t.PodajId();
        // Ties the file's unknown name to the assortment now on the card. If "Napoje" was unknown
        // and the operator chose id 7, the next line with "Napoje" finds 7 without a message. The
        // unit below is learned the same way.
        if (asId < 0 && !Asortymenty.Nieznana.isEmpty())
            DodajAliasAsortymentu(t.PodajAsId(), nazwaAs);
        if (jmId < 0 && !Jednostki.Nieznana.isEmpty())
            DodajAliasJednostki(t.PodajJMId(), l.JM.value_or(QString()).trimmed());
    }
    if (id >= 0)
        Wybrane.Add(pozycja);
    // Forgotten after each line, whatever the result, so that the hooks do not offer this line's
    // unknown names on the next card.
    Asortymenty.Nieznana.clear();
    Jednostki.Nieznana.clear();
    return id;
}
