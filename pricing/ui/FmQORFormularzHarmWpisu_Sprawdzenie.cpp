/*
 * Checks an entry before it is saved, mending what it can and asking the user about the rest.
 * SprawdzPoprawnosc runs the steps in a fixed order: name, periods, past start, cycles, price
 * lines, shops. A refusal leaves by throwing EQORPrzerwanie, so a normal return means the check
 * passed. The steps also change data: starts are moved, price lines are added or dropped, and
 * deleted goods may be restored; such changes are not undone here if a later step stops the save.
 * Purchase and sale are separate entries, and a cyclic one counts as sale alone.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "exchange/DmQOREDI.h"
#include "framework/QORPrzerwanie.h"
#include "framework/ui/MEditor.h"
#include "goods/UsuwanieTowaru.h"
#include "goods/ZbioryTowarow.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"
#include "platform/qordb/QORUprawnienia.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/PowtorzonePromocje.h"
#include "pricing/PrzeszlyPoczatekHZC.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/ui/FmQORPowtorzonePromocje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Sprawdzenie_detail
{

// Needed for two things below: restoring deleted goods, and saving an entry that still names them,
// which also takes a non-zero value of the parameter on the next line.
constexpr int PrawoPrzywracaniaTowarow = 296;
constexpr int ParametrZapisuZUsunietymi = 69;
constexpr int Ostrzezenie = TxTools::mbOK | TxTools::mbIconWarning;
// The ending of the name tells the default button: No for Nie, Cancel for Anuluj, while Tak sets
// none of its own.
constexpr int PytanieNie = TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2;
constexpr int OstrzezenieNie = TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2;
constexpr int PytanieTak = TxTools::mbYesNo | TxTools::mbIconQuestion;
constexpr int OstrzezenieAnuluj = TxTools::mbYesNoCancel | TxTools::mbIconWarning | TxTools::mbDefButton3;

QString T(const char* id, const QString& tekst)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), tekst);
}

// A message of several pieces is translated piece by piece: the first under `id`, the next ones under `id`
// numbered on ("_00001", "_00002").
QString Kawalki(const char* id, std::initializer_list<QString> kawalki)
{
    QString wynik;
    int n = 0;
    for (const QString& k : kawalki) {
        const QString klucz = n == 0 ? QString::fromLatin1(id)
                                     : QString::fromLatin1(id) + u"_%1"_s.arg(n, 5, 10, QLatin1Char('0'));
        wynik += TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, klucz, k);
        ++n;
    }
    return wynik;
}

// Takes a text that is already translated, such as the result of Kawalki, and looks up just the
// title; the overload below looks up the text as well.
int Zapytaj(const QString& tekst, const char* idTytulu, const QString& tytul, int flagi)
{
    return TxTools::MsgBox(tekst, T(idTytulu, tytul), flagi);
}

int Zapytaj(const char* idTekstu, const QString& tekst, const char* idTytulu, const QString& tytul, int flagi)
{
    return Zapytaj(T(idTekstu, tekst), idTytulu, tytul, flagi);
}

// Callers rely on this not returning: the code after a refused question is written as if the
// answer had been Yes.
[[noreturn]] void Przerwij()
{
    throw EQORPrzerwanie();
}

} // namespace FmQORFormularzHarmWpisu_Sprawdzenie_detail

namespace fsp = FmQORFormularzHarmWpisu_Sprawdzenie_detail;

// Works on a copy of the start and writes it back only when the free function of the same name
// moved it. True tells the caller that the entry has been changed.
bool TFmQORFormularzHarmWpisu::PrzesunPrzeszlyPoczatek(bool sprzedaz)
{
    TDmQORHarmWpis& wpis = sprzedaz ? PodajWpisSprzedazy() : PodajWpisZakupu();
    TDateTime poczatek = wpis.PodajWaznyOd();
    if (!::PrzesunPrzeszlyPoczatek(poczatek, TDateTime::FromQDateTime(Zegar())))
        return false;
    wpis.UstawWaznyOd(poczatek);
    return true;
}

bool TFmQORFormularzHarmWpisu::CzyMoznaPrzywracacTowary()
{
    const TQORKontrolaCentralna centrala(Wykazy);
    if (centrala.CzyWymianaZCentrala() && centrala.ZarzTowK())
        return false;
    return PodajWpis().PodajBazeDanych()->GetUprawnienia().Contains(fsp::PrawoPrzywracaniaTowarow);
}

void TFmQORFormularzHarmWpisu::SprawdzPoprawnosc()
{
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    // The range read from the form is overridden for a cyclic entry, whose prices and period sit
    // in the sale entry. Later steps go by these two flags.
    if (CzyCykliczny()) {
        zakup = false;
        sprzedaz = true;
    }
    TDmQORHarmWpis& wpis = PodajWpis();
    TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
    TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
    const QString brakNazwy = u"Brak nazwy"_s;

    // 1. The name.
    if (CzyMoznaZapisac() && wpis.PodajNazwe().trimmed().isEmpty()) {
        if (CzyCykliczny()) {
            fsp::Zapytaj("SprPoprNazwaCykliczny",
                         u"Nie wpisano nazwy dla cyklicznego wpisu harmonogramu.\r\nNie można zapisać."_s,
                         "SprPoprNazwaTytul", brakNazwy, fsp::Ostrzezenie);
            PokazKontrolke(EdNazwa);
            fsp::Przerwij();
        }
        if (fsp::Zapytaj("SprPoprNazwa",
                         u"Nie wpisano nazwy dla wpisu harmonogramu.\r\nCzy na pewno zapisać?"_s,
                         "SprPoprNazwaTytul_00001", brakNazwy, fsp::PytanieNie) != TxTools::idYes) {
            PokazKontrolke(EdNazwa);
            fsp::Przerwij();
        }
    }

    // 2, 3. The order of the main period, then of a sale period of its own.
    const QString tytulDaty = u"Nieprawidłowa data / czas"_s;
    auto bladOkresu = [&] {
        fsp::Zapytaj("SprPoprOkres",
                     CzyCykliczny()
                         ? u"Koniec okresu odnawiania nie może być wcześniejszy od rozpoczęcia tego "
                           "okresu"_s
                         : u"Koniec okresu promocji nie może być wcześniejszy od rozpoczęcia promocji"_s,
                     "SprPoprOkresTytul", tytulDaty, fsp::Ostrzezenie);
    };
    // The focus stays put if it is already in the end date or one of its two editors; otherwise
    // the end date is shown.
    auto pokazKoniec = [this](bool sp) {
        QWidget* aktywna = PodajAktywnaKontrolke();
        QDateEdit* data = Data(false, sp);
        if (aktywna != data && aktywna != Edytor(false, sp, false) && aktywna != Edytor(false, sp, true))
            PokazKontrolke(data);
    };
    // Types 0 and 2 are the plain price changes, 1 and 3 the promotions. With a plain change on a
    // ticked side, both period checks below are passed over.
    const bool jednorazowa = (CbSprzedazy->isChecked() && wSprzedazy.PodajTyp() == 0) ||
                             (CbZakupu->isChecked() && wZakupu.PodajTyp() == 2);
    // The main period belongs to the purchase entry when purchase is covered, otherwise to the
    // sale entry. The sale period therefore needs its own check only when both are covered.
    TDmQORHarmWpis& glowny = zakup ? wZakupu : wSprzedazy;
    if (CzyMoznaZmieniacOkres() && !jednorazowa && glowny.PodajWaznyDo() < glowny.PodajWaznyOd()) {
        pokazKoniec(false);
        bladOkresu();
        fsp::Przerwij();
    }
    if (zakup && sprzedaz && CzyMoznaZmieniacOkresSp(false) && !jednorazowa &&
        wSprzedazy.PodajWaznyDo() < wSprzedazy.PodajWaznyOd()) {
        pokazKoniec(true);
        bladOkresu();
        fsp::Przerwij();
    }

    // 4. A start in the past.
    if (!CzyCykliczny()) {
        const bool mozna = CzyMoznaZmieniacDane();
        // The two sides are worked out in separate statements, so a moved sale start does not keep
        // the purchase start from being moved. A side already marked as begun is left alone.
        const bool spPrzesuniety = !SprzedazRozpoczeta && mozna && PrzesunPrzeszlyPoczatek(true);
        const bool zakPrzesuniety = !ZakupRozpoczety && mozna && PrzesunPrzeszlyPoczatek(false);
        // A moved start on a side the save does not cover is not reported, though it stays moved.
        // Likewise, a No below stops the save but the new dates remain.
        if ((spPrzesuniety && sprzedaz) || (zakPrzesuniety && zakup)) {
            DostosujOkresy();
            if (fsp::Zapytaj(fsp::Kawalki("SprPoprPrzeszly",
                                          {u"Ustawiono taki termin zmian cen, że wpis harmonogramu powinien już "
                                           "zostać uwzględniony.\n"_s,
                                           u"Ponieważ wprowadzanie takich wpisów jest zabronione, daty zostały "
                                           "przestawione na aktualne.\n\n"_s,
                                           u"Czy kontynuować zapis?"_s}),
                             "SprPoprPrzeszlyTytul", u"Uwaga na czas zmiany"_s, fsp::PytanieNie) != TxTools::idYes)
                fsp::Przerwij();
            // Moving the start can push it past the end. A promotion from the 1st to the 3rd whose
            // start is moved to the 5th would end before it begins, so the order is tested again;
            // the earlier tests saw the old dates.
            if (CzyMoznaZapisac() && CzyPromocja() &&
                (wpis.PodajWaznyDo() < wpis.PodajWaznyOd() ||
                 (zakup && sprzedaz && DrugiWpis->PodajWaznyDo() < DrugiWpis->PodajWaznyOd()))) {
                fsp::Zapytaj("SprPoprOkresPrzesuniety",
                             u"Koniec okresu promocji nie może być wcześniejszy od rozpoczącia promocji"_s,
                             "SprPoprOkresTytul_00001", tytulDaty, fsp::Ostrzezenie);
                pokazKoniec(false);
                fsp::Przerwij();
            }
        }
    }

    // 5. Cycles.
    if (CzyCykliczny()) {
        // Having no cycles leads to a question, while cycles of zero length stop the save. The
        // latter are looked for in type 5 alone, the cyclic promotion.
        if (wSprzedazy.PodajIloscCykli() < 1) {
            if (fsp::Zapytaj(
                    "SprPoprBrakCykli",
                    u"Nie wpisano ani jednego cyklu powtórzeniowego. Wpis nie będzie się powielał. Czy na "
                    "pewno zapisać?"_s,
                    "SprPoprBrakCykliTytul", u"Brak cykli"_s, fsp::OstrzezenieNie) != TxTools::idYes)
                fsp::Przerwij();
        } else if (wSprzedazy.PodajTyp() == 5 && wSprzedazy.CzySaPusteCykle()) {
            fsp::Zapytaj(
                "SprPoprPusteCykle",
                u"Na liście są okresy promocji o takim samym czasie początku i końca. Należy poprawić "
                "listę cykli."_s,
                "SprPoprPusteCykleTytul", u"Cykle o zerowym czasie trwania"_s, fsp::Ostrzezenie);
            fsp::Przerwij();
        }
    }

    // 6. Price lines.
    if (CzyMoznaZmieniacDane()) {
        // Runs before the search for repeated promotions, because it adds and drops lines and the
        // search has to see the result.
        SprawdzLinieCen(zakup, sprzedaz);
        if (CzyPromocja())
            SprawdzPowtorzonePromocje(zakup, sprzedaz);
    }

    // 7. Shops of an entry for chosen shops.
    if (CzyMoznaZmieniacDane() && Wykazy->CzyCentrala(false) && wpis.CzyDlaSklepow()) {
        TMacSetOfIntegers sklepy;
        wpis.PodajSklepy(sklepy);
        if (sklepy.GetIsEmpty() &&
            fsp::Zapytaj(
                "SprPoprBrakSklepow",
                u"Wpis harmonogramu narzucany na sklepy - nie wybrano ani jednego sklepu !\r\nCzy na pewno "
                "zapisać?"_s,
                "SprPoprBrakSklepowTytul", u"Nie wybrano sklepów"_s, fsp::PytanieNie) != TxTools::idYes) {
            PokazKontrolke(EdSklepy);
            fsp::Przerwij();
        }
        const std::pair<TDmQORHarmWpis*, const char*> strony[] = {{&wZakupu, "zakupu"},
                                                                  {&wSprzedazy, "sprzedaży"}};
        // A goods item is central when it carries a CKU code, read from the goods table: the goods buffer
        // holds active goods only, and an entry may still name a deleted one.
        TMacSetOfIntegers centralne;
        PobierzTowaryZCKU(Wykazy, centralne);
        int n = 0;
        for (const auto& [strona, nazwa] : strony) {
            TMacSetOfIntegers towary;
            strona->PodajTowary(towary);
            const std::vector<int>& ids = towary.Values();
            // A side without lines gives an empty list, for which any_of is false, so it raises no
            // question. One goods item outside centralne is enough to ask.
            const bool niecentralny =
                std::any_of(ids.begin(), ids.end(), [&](int towId) { return !centralne.Contains(towId); });
            if (niecentralny &&
                fsp::Zapytaj(
                    n == 0 ? "SprPoprNiecentralneZak" : "SprPoprNiecentralneSp",
                    u"Wpis harmonogramu narzucany na sklepy zawiera zmiany cen %1 dla towarów "
                    "niecentralnych.\r\nZmiany cen tych towarów nie będą uwzględnione na sklepie.\r\nCzy na "
                    "pewno zapisać?"_s.arg(QString::fromUtf8(nazwa)),
                    n == 0 ? "SprPoprNiecentralneTytul" : "SprPoprNiecentralneTytul_00001",
                    u"Towary niecentralne"_s, fsp::PytanieNie) != TxTools::idYes) {
                PokazKontrolke(GrCeny);
                fsp::Przerwij();
            }
            ++n;
        }
    }

    // 8. The EDI files imported into the entry are offered for deletion once the check passed.
    if (!ZaimportowanePlikiEDI.isEmpty()) {
        // An interruption in the steps above skips this part, so the list is still there for the
        // next attempt; after a passed check it is emptied and the same files are not offered
        // twice.
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
        edi->WczytajUstawienia();
        edi->UsunZaimportowanePliki(ZaimportowanePlikiEDI, true, false);
    }
    ZaimportowanePlikiEDI.clear();
}

// Goes through the goods in grid order and compares, for purchase and then sale, whether the save
// covers the side and whether a line exists. Missing lines are added on the spot; unwanted ones
// are gathered and dropped after the loop, so a refusal inside the loop loses no prices.
void TFmQORFormularzHarmWpisu::SprawdzLinieCen(bool zakup, bool sprzedaz)
{
    TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
    TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
    TMacSetOfIntegers usunZakupu, usunSprzedazy, usuniete;
    bool pytanoZakup = false, pytanoSprzedaz = false;
    const QString tytul = u"Zapis HZC"_s;
    // One direction of one goods item: a line the entry does not cover is dropped after one question, a
    // missing one the entry covers is filled from the goods card after another.
    struct TStrona {
        // The reference members point at the locals declared above, so what the loop stores
        // through them is still there when the loop is over.
        TDmQORHarmWpis& Wpis;
        bool Obejmuje;
        TMacSetOfIntegers& DoUsuniecia;
        bool& Pytano;
        QString TekstUsun;
        const char* IdTytuluUsun;
        QString TekstBrak;
        const char* IdTytuluBrak;
    };
    TStrona strony[] = {
        {wZakupu, zakup, usunZakupu, pytanoZakup,
         fsp::Kawalki("SprPoprTylkoSp", {u"Zapis ma dotyczyć tylko cen sprzedaży.\r\n"_s,
                                         u"Utracone zostaną wprowadzone wcześniej zmiany cen zakupu.\r\n"_s,
                                         u"Czy kontynuować?"_s}),
         "SprPoprZapisTytul",
         fsp::Kawalki("SprPoprBrakCenyZak",
                      {u"Dla ktoregoś z towarów nie wpisano nowej ceny zakupu.\r\n"_s,
                       u"Dla takich towarów program wpisze aktualną cenę zakupu z karty towaru.\r\n"_s,
                       u"Czy kontynuować?"_s}),
         "SprPoprZapisTytul_00001"},
        {wSprzedazy, sprzedaz, usunSprzedazy, pytanoSprzedaz,
         fsp::Kawalki("SprPoprTylkoZak", {u"Zapis ma dotyczyć tylko cen zakupu.\r\n"_s,
                                          u"Utracone zostaną wprowadzone wcześniej zmiany cen sprzedaży.\r\n"_s,
                                          u"Czy kontynuować?"_s}),
         "SprPoprZapisTytul_00002",
         fsp::Kawalki("SprPoprBrakCenSp",
                      {u"Dla ktoregoś z towarów nie wpisano nowych cen sprzedaży.\r\n"_s,
                       u"Dla takich towarów program wpisze aktualne ceny sprzedaży z karty towaru.\r\n"_s,
                       u"Czy kontynuować?"_s}),
         "SprPoprZapisTytul_00003"}};
    // No upper bound is needed: the first row without a goods item gives a negative id and ends
    // the loop.
    for (int i = 0;; ++i) {
        const int towId = KolejnoscTowarow->PodajTowId(i);
        if (towId < 0)
            break;
        // The goods buffer holds active goods only.
        if (const TBlokadaTowaru blokada(Wykazy, towId); blokada.Towar() == nullptr)
            usuniete.Add(towId);
        for (TStrona& s : strony) {
            // A purchase line has its price in level 1; a sale line in any of the four.
            bool linia = false;
            Currency c;
            // The address of the entry tells the sides apart. The search stops at the first level
            // with a price, so a sale line priced in level 3 alone takes three tries and still
            // counts.
            for (int poziom = 1; poziom <= (&s.Wpis == &wZakupu ? 1 : 4) && !linia; ++poziom)
                linia = s.Wpis.PodajCene(towId, poziom, c);
            // Example for a save of sale prices only: a goods item with just a purchase price
            // meets this branch on the purchase side and is marked for dropping, then meets the
            // next branch on the sale side and gets a sale line.
            if (!s.Obejmuje && linia) {
                // An empty set means the question has not been asked yet; the first marked item
                // fills it, so later ones are marked without asking.
                if (s.DoUsuniecia.GetIsEmpty() && fsp::Zapytaj(s.TekstUsun, s.IdTytuluUsun, tytul,
                                                               fsp::PytanieNie) != TxTools::idYes)
                    fsp::Przerwij();
                s.DoUsuniecia.Add(towId);
            } else if (s.Obejmuje && !linia) {
                // Added lines are not gathered in a set, so a flag remembers that the question was
                // answered.
                if (!s.Pytano && fsp::Zapytaj(s.TekstBrak, s.IdTytuluBrak, tytul,
                                              fsp::PytanieTak) != TxTools::idYes)
                    fsp::Przerwij();
                s.Pytano = true;
                s.Wpis.DodajTowar(towId, -1);
            }
        }
    }
    wZakupu.UsunTowary(usunZakupu);
    wSprzedazy.UsunTowary(usunSprzedazy);
    wZakupu.UstawCenyBrutto(CenyZakBrutto);
    wSprzedazy.UstawCenyBrutto(CenySpBrutto);
    // Dropping lines can leave a new entry with none, so this test has to come after it.
    SprawdzBrakZmianCen();

    if (usuniete.GetIsEmpty())
        return;
    // Two separate permissions. Restoring needs the right and must not be ruled out by the
    // central; saving with deleted goods needs the right and the parameter, and adds a third
    // button to the question.
    const bool przywracanie = CzyMoznaPrzywracacTowary();
    const bool zapisZUsunietymi =
        PodajWpis().PodajBazeDanych()->GetUprawnienia().Contains(fsp::PrawoPrzywracaniaTowarow) &&
        Wykazy->PodajParametr(fsp::ParametrZapisuZUsunietymi)->GetAsInteger() != 0;
    const QString tytulUsunietych = u"Towary usunięte"_s;
    // With restoring allowed, the text gives the number of deleted goods and Yes brings them back;
    // without it, Yes lets the save go on with the goods still deleted.
    const QString tekst =
        fsp::T("SprPoprUsuniete", u"Na liście są towary usunięte."_s) +
        (przywracanie ? fsp::T("SprPoprUsunieteLiczba", u" Liczba usuniętych towarów: "_s) +
                            QString::number(usuniete.GetCount()) +
                            fsp::T("SprPoprUsunietePrzywrocic",
                                   u"\nCzy przywrócić usunięte towary i zapisać wpis HZC?"_s)
                      : fsp::T("SprPoprUsunieteZapisac", u" Czy na pewno zapisać wpis HZC?"_s));
    const int odpowiedz = TxTools::MsgBox(tekst, fsp::T("SprPoprUsunieteTytul", tytulUsunietych),
                                          zapisZUsunietymi ? fsp::OstrzezenieAnuluj : fsp::OstrzezenieNie);
    if (odpowiedz == TxTools::idYes) {
        if (przywracanie)
            for (int towId : usuniete.Values())
                PrzywrocTowar(Wykazy, towId);
        return;
    }
    // With three buttons, No means saving without restoring and is confirmed by a second question.
    // With two buttons, No falls through to the refusal below, as Cancel does with three.
    if (odpowiedz == TxTools::idNo && zapisZUsunietymi &&
        fsp::Zapytaj("SprPoprUsunieteNaPewno", u"Czy na pewno zapisać HZC z usuniętymi towarami?"_s,
                     "SprPoprUsunieteTytul_00001", tytulUsunietych, fsp::OstrzezenieNie) == TxTools::idYes)
        return;
    PokazKontrolke(GrCeny);
    fsp::Przerwij();
}

void TFmQORFormularzHarmWpisu::SprawdzBrakZmianCen()
{
    TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
    TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
    // The save is stopped only if both entries are new and both are empty. An entry saved before
    // may lose its last line and still pass.
    if (wZakupu.PodajIloscTowarow() >= 1 || wSprzedazy.PodajIloscTowarow() >= 1 || !wZakupu.CzyNowy() ||
        !wSprzedazy.CzyNowy())
        return;
    fsp::Zapytaj("SprPoprBrakZmian",
                 u"Nie wprowadzono ani jednej zmiany cen.\r\nNie można zapisać nowego wpisu HZC"_s,
                 "SprPoprBrakZmianTytul", u"Brak zmian cen"_s, fsp::Ostrzezenie);
    PokazKontrolke(GrCeny);
    fsp::Przerwij();
}

// Hands both entries and the goods order to the search, lets the user pick what to take off, and
// acts on the answer: 1 removes and goes on, 4 removes and stops, 2 stops without removing, and
// other values go on with the lines unchanged.
void TFmQORFormularzHarmWpisu::SprawdzPowtorzonePromocje(bool zakup, bool sprzedaz)
{
    if (KolejnoscTowarow->PodajLiczbe() == 0)
        return;
    TWpisyDoPowtorzonychPromocji wpisy;
    wpisy.Zakup = zakup;
    wpisy.Sprzedaz = sprzedaz;
    wpisy.WpisZakupu = &PodajWpisZakupu();
    wpisy.WpisSprzedazy = &PodajWpisSprzedazy();
    wpisy.TakiSamOkresSprzedazy = CbOkresCenSp->isChecked();
    wpisy.CenySpBrutto = CenySpBrutto;
    TListaPromocjiTowarow zakupu, sprzedazy;
    ZnajdzPowtorzonePromocje(wpisy, *KolejnoscTowarow, zakupu, sprzedazy);
    if (zakupu.empty() && sprzedazy.empty())
        return;
    TMacSetOfIntegers doUsunieciaZak, doUsunieciaSp;
    // The shop text is passed on when its field is visible and shops are chosen; otherwise an
    // empty text goes in.
    const QString sklepy =
        EdSklepy->isVisible() && PodajWpis().PodajIloscSklepow() > 0 ? EdSklepy->text() : QString();
    TDmQORHarmWpis& wZakupu = PodajWpisZakupu();
    TDmQORHarmWpis& wSprzedazy = PodajWpisSprzedazy();
    const int wynik = PokazPowtorzonePromocje(zakup ? &zakupu : nullptr, sprzedaz ? &sprzedazy : nullptr,
                                              &doUsunieciaZak, &doUsunieciaSp, EdNazwa->text(),
                                              wZakupu.PodajWaznyOd(), wZakupu.PodajWaznyDo(),
                                              wSprzedazy.PodajWaznyOd(), wSprzedazy.PodajWaznyDo(), sklepy);
    if (wynik == 1 || wynik == 4) {
        if (!doUsunieciaZak.GetIsEmpty()) {
            // The lines leave the purchase entry at once, but the goods leave the grid here only
            // when sale is not covered; otherwise their sale prices may still need the rows.
            wZakupu.UsunTowary(doUsunieciaZak);
            if (!sprzedaz)
                KolejnoscTowarow->UsunTowary(doUsunieciaZak);
        }
        if (!doUsunieciaSp.GetIsEmpty()) {
            wSprzedazy.UsunTowary(doUsunieciaSp);
            if (!zakup)
                KolejnoscTowarow->UsunTowary(doUsunieciaSp);
        }
        // A goods item taken off one direction only stays in the grid with its other prices.
        if (zakup && sprzedaz && !doUsunieciaZak.GetIsEmpty() && !doUsunieciaSp.GetIsEmpty()) {
            // If purchase lines of goods 3 and 7 and sale lines of 7 and 9 are taken off, only 7
            // is in both sets and loses its row.
            TMacSetOfIntegers obie;
            for (int towId : doUsunieciaZak.Values())
                if (doUsunieciaSp.Contains(towId))
                    obie.Add(towId);
            KolejnoscTowarow->UsunTowary(obie);
        }
        // The marking may name goods that are gone now, so it is cleared before rows and controls
        // are brought up to date.
        ZaznaczoneTowary->Clear();
        UstawLiczbeWierszy();
        UstawStanKontrolek();
        DostosujFormularz();
    }
    // For 4 the removals above are already done and stay, although the save stops.
    if (wynik == 2 || wynik == 4)
        fsp::Przerwij();
    // Tested again, since removing repeated promotions can take the last line from a new entry.
    SprawdzBrakZmianCen();
}
