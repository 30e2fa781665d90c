/*
 * Keeps the validity periods, the goods order and the grid texts of a price-change window in step
 * with two entries, one for purchase prices and one for sale prices. PodajOkres decides for each
 * date row which entry supplies the shown value and which entries take a change; the text, edit,
 * store and redraw methods rely on its answer. An edit goes from UstawOkres into the entries and
 * back to the controls through DostosujOkres. KolejnoscTowarow is the shared row order:
 * UporzadkujTowary builds it from the entries, header clicks sort it, and ZapiszElement writes it
 * back before the entries are saved.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/QORKolejnoscTowarow.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QPalette>
#include <QTime>
#include <map>

using namespace Qt::StringLiterals;

// The window has two date rows: the main row (sprzedaz false) and a separate sale row (sprzedaz
// true), each with a start and an end. This method and Edytor map the same flags to controls, so a
// new control has to follow the same scheme in both.
QDateEdit* TFmQORFormularzHarmWpisu::Data(bool poczatek, bool sprzedaz) const
{
    return poczatek ? (sprzedaz ? DtpOdDatySp : DtpOdDaty) : (sprzedaz ? DtpDoDatySp : DtpDoDaty);
}

TMEditor* TFmQORFormularzHarmWpisu::Edytor(bool poczatek, bool sprzedaz, bool minuta) const
{
    if (poczatek)
        return sprzedaz ? (minuta ? MEdOdMinSp : MEdOdGodzSp) : (minuta ? MEdOdMin : MEdOdGodz);
    return sprzedaz ? (minuta ? MEdDoMinSp : MEdDoGodzSp) : (minuta ? MEdDoMin : MEdDoGodz);
}

// Returns the moment a row shows and, through the optional pointers, which entries a change of
// that row would be written to. The flags can both be false, which makes the row read-only, and
// both true, when one edit of the main row sets both entries. Pass null for a flag that is not
// needed.
TDateTime TFmQORFormularzHarmWpisu::PodajOkres(bool poczatek, bool sprzedaz, bool* zakupBierze,
                                               bool* sprzedazBierze)
{
    const int zakres = PodajZakresCen();
    // A start that had passed when the window was filled cannot move.
    const bool blokadaSp = poczatek && SprzedazRozpoczeta;
    const bool blokadaZak = poczatek && ZakupRozpoczety;
    bool zak = false, sp = false;
    TDmQORHarmWpis* pokazany = nullptr;
    if (sprzedaz) {
        pokazany = &PodajWpisSprzedazy();
        // The sale row stands on its own only in scope 2; in other scopes it still returns the
        // sale entry's moment but takes no change.
        sp = zakres == 2 && CzyMoznaZmieniacOkresSp(false) && !blokadaSp;
    } else if (zakres == 1) {
        // In scope 1 the main row belongs to the sale entry, so zak stays false although the main
        // row is being asked about.
        pokazany = &PodajWpisSprzedazy();
        sp = CzyMoznaZmieniacOkres() && !blokadaSp;
    } else {
        pokazany = &PodajWpisZakupu();
        zak = CzyMoznaZmieniacOkres() && !blokadaZak;
        // With CbOkresCenSp checked the sale entry follows the purchase one. Since zak is part of
        // the condition, a purchase start that has already passed also stops the sale start from
        // being changed through the main row.
        sp = zak && CbOkresCenSp->isChecked() && CzyMoznaZmieniacOkresSp(true) && !blokadaSp;
    }
    if (zakupBierze != nullptr)
        *zakupBierze = zak;
    if (sprzedazBierze != nullptr)
        *sprzedazBierze = sp;
    return poczatek ? pokazany->PodajWaznyOd() : pokazany->PodajWaznyDo();
}

// Finds which hour or minute editor is asking by trying all eight flag combinations. The text
// comes from the entry through PodajOkres and not from the control, and a control that is none of
// the eight goes straight to the base form.
void TFmQORFormularzHarmWpisu::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    for (const bool poczatek : {true, false})
        for (const bool sprzedaz : {false, true})
            for (const bool minuta : {false, true})
                if (kontrolka == Edytor(poczatek, sprzedaz, minuta)) {
                    const QTime czas = PodajOkres(poczatek, sprzedaz).ToQTime();
                    const int wartosc = minuta ? czas.minute() : czas.hour();
                    // For display the number is padded to two digits, so 7 minutes gives "07"; for
                    // editing it is the plain "7".
                    tekst = doWyswietlenia ? u"%1"_s.arg(wartosc, 2, 10, QLatin1Char('0'))
                                           : QString::number(wartosc);
                    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
                    return;
                }
    TFmQORFormularzElementu::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Applies one change to a row. With data set it is a new date; otherwise minuta or godzina selects
// the part of the time, which krok moves by one up or down, or, when krok is 0, tekst replaces.
// With none of these the stored moment is only lifted to the next minute if it falls today, and
// written back.
void TFmQORFormularzHarmWpisu::UstawOkres(bool poczatek, bool sprzedaz, int krok, const QDate* data,
                                          const QString& tekst, bool minuta, bool godzina)
{
    bool zak = false, sp = false;
    const QDateTime v = PodajOkres(poczatek, sprzedaz, &zak, &sp).ToQDateTime();
    QDate d = v.date();
    QTime t = v.time();
    QDateTime teraz = Zegar();
    const QDate dzis = teraz.date();
    if (data != nullptr) {
        // Choosing the same date must not go further, because the code below would reset the hours
        // the user has set.
        if (*data == d)
            return;
        d = *data;
        // A past date becomes today for both ends, but only the start tells the user about it.
        if (d < dzis) {
            if (poczatek) {
                TxTools::MsgBox(
                    TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, u"DataWPrzeszlosci"_s,
                                         u"Nie można ustawić daty początkowej w przeszłości.\r\n"
                                         "Data zostanie ustawiona na aktualną."_s),
                    TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, u"BlednaData"_s, u"Błędna data"_s), 48);
                // The message can stay open for any length of time, even past midnight, so the
                // clock is read again before today's date is taken from it.
                teraz = Zegar();
            }
            d = teraz.date();
        }
        // A new date brings a default time: a future start begins at 00:00 and an end runs to
        // 23:59. A start set to today keeps its old time, which the check further down raises if
        // it has already passed.
        if (poczatek && d > teraz.date())
            t = QTime(0, 0);
        else if (!poczatek)
            t = QTime(23, 59);
    } else if (minuta || godzina) {
        // The time of a day that is already over is left alone; only a new date can move such a
        // moment.
        if (d < dzis)
            return;
        const int obecna = minuta ? t.minute() : t.hour();
        int nowa = obecna;
        if (krok > 0) {
            nowa = obecna + 1;
        } else if (krok < 0) {
            nowa = obecna - 1;
        } else {
            // Text that yields no number keeps the present value, so the method leaves below
            // without writing anything.
            nowa = CalkowitaZPola(tekst).value_or(nowa);
        }
        // Values stop at the limits and do not carry over: a step up from minute 59 gives 60, is
        // cut back to 59 and counts as no change, and a typed hour of 30 becomes 23.
        nowa = std::clamp(nowa, 0, minuta ? 59 : 23);
        if (nowa == obecna)
            return;
        t = minuta ? QTime(t.hour(), nowa) : QTime(nowa, t.minute());
    }
    // A moment of today is never earlier than the next whole minute.
    if (d == teraz.date()) {
        const QTime n = teraz.time();
        // At 14:37 the earliest time is 14:38 and at 14:59 it is 15:00. At 23:59 there is no later
        // minute in the day, so 23:59 itself is accepted rather than moving to another date.
        QTime najwczesniej = n.minute() < 59 ? QTime(n.hour(), n.minute() + 1)
                             : n.hour() < 23 ? QTime(n.hour() + 1, 0)
                                             : QTime(23, 59);
        if (t < najwczesniej)
            t = najwczesniej;
    }
    const TDateTime wynik = TDateTime::FromQDateTime(QDateTime(d, t));
    // Each entry is written only if PodajOkres allowed it. When neither is, the redraw below still
    // puts the stored value back into the controls.
    for (auto [bierze, wpis] : {std::pair{zak, &PodajWpisZakupu()}, std::pair{sp, &PodajWpisSprzedazy()}}) {
        if (!bierze)
            continue;
        if (poczatek)
            wpis->UstawWaznyOd(wynik);
        else
            wpis->UstawWaznyDo(wynik);
    }
    // While all controls are being accepted together the rows are not redrawn. Otherwise a main
    // row change redraws the sale row too, since it may have written to the sale entry; a sale row
    // change cannot affect the main row.
    if (!TrwaAkceptacjaWszystkich) {
        if (!sprzedaz)
            DostosujOkres(poczatek, false);
        DostosujOkres(poczatek, true);
    }
}

// Writes the moment a row shows into each entry that takes it, without the clock checks of
// UstawOkres. For the main row with CbOkresCenSp checked this copies the purchase period to the
// sale entry, so main rows should be stored before sale rows.
void TFmQORFormularzHarmWpisu::UtrwalOkresy(bool poczatek, bool sprzedaz)
{
    bool zak = false, sp = false;
    const TDateTime v = PodajOkres(poczatek, sprzedaz, &zak, &sp);
    for (auto [bierze, wpis] : {std::pair{zak, &PodajWpisZakupu()}, std::pair{sp, &PodajWpisSprzedazy()}}) {
        if (!bierze)
            continue;
        if (poczatek)
            wpis->UstawWaznyOd(v);
        else
            wpis->UstawWaznyDo(v);
    }
    if (!sprzedaz)
        DostosujOkres(poczatek, false);
    DostosujOkres(poczatek, true);
}

// Redraws one end of one row from the entries: value, visibility, access and captions. It writes
// nothing to the entries, so it can be repeated freely.
void TFmQORFormularzHarmWpisu::DostosujOkres(bool poczatek, bool sprzedaz)
{
    bool zak = false, sp = false;
    const TDateTime v = PodajOkres(poczatek, sprzedaz, &zak, &sp);
    // The main row is open if at least one entry takes its change; in scope 1 that can only be the
    // sale entry.
    const bool dostepne = sprzedaz ? sp : (zak || sp);
    const int typ = PodajWpis().PodajTyp();
    const bool tymczasowy = typ == 1 || typ == 3;
    const bool zakres2 = PodajZakresCen() == 2;
    QDateEdit* data = Data(poczatek, sprzedaz);
    TMEditor* godz = Edytor(poczatek, sprzedaz, false);
    TMEditor* min = Edytor(poczatek, sprzedaz, true);
    // Without the blocker setDate would emit the change signal, and a redraw would look like an
    // edit by the user.
    const QSignalBlocker blokada(data);
    data->setDate(v.ToQDate());
    bool widocznaData = true, widocznyCzas = true;
    if (!sprzedaz) {
        // In the main row a cyclic entry shows its start as a date without a time. The end appears
        // for cyclic entries and for types 1 and 3, with a time only for those two types; a
        // one-off change thus has just a start.
        widocznaData = poczatek || CzyCykliczny() || tymczasowy;
        widocznyCzas = poczatek ? !CzyCykliczny() : tymczasowy;
    } else {
        // The sale row exists only in scope 2, and its end only for types 1 and 3; date and time
        // appear together.
        widocznaData = zakres2 && (poczatek || tymczasowy);
        widocznyCzas = widocznaData;
    }
    data->setVisible(widocznaData);
    data->setEnabled(dostepne);
    for (TMEditor* e : {godz, min}) {
        e->setVisible(widocznyCzas);
        e->setEnabled(dostepne);
        e->Odswiez();
    }
    QLabel* sep = poczatek ? (sprzedaz ? LblOdSepSp : LblOdSep) : (sprzedaz ? LblDoSepSp : LblDoSep);
    sep->setVisible(widocznyCzas);
    if (!poczatek)
        (sprzedaz ? LblDoSp : LblDo)->setVisible(widocznaData);
    if (sprzedaz && poczatek) {
        CbOkresCenSp->setVisible(widocznaData);
        // While the sale period follows the purchase one, its labels are painted in the disabled
        // text colour. The other branch has to restore the normal colour, because the label keeps
        // the palette from the previous call.
        const bool szare = CbOkresCenSp->isEnabled() && CbOkresCenSp->isChecked();
        for (QLabel* l : {LblOdSepSp, LblDoSp, LblDoSepSp}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, szare ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                                   : palette().color(QPalette::WindowText));
            l->setPalette(p);
        }
    }
    // The caption names the main row also when its end is hidden, as for a one-off change.
    if (!sprzedaz && !poczatek) {
        // The id selects the translation and tekst is the default wording, so the two must be
        // changed as a pair.
        const char* id;
        const char* tekst;
        if (CzyCykliczny())
            id = "OkresCykl", tekst = "Cyliczne odnawianie od:";
        else if (tymczasowy)
            id = zakres2 ? "OkresPromZak" : "OkresProm",
            tekst = zakres2 ? "Okres prom. cen zak. od:" : "Okres promocji od:";
        else
            id = zakres2 ? "CzasZmZak" : "CzasZm",
            tekst = zakres2 ? "Data i czas zm. cen zak.:" : "Data i czas zmiany:";
        LblOd->setText(
            TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, QString::fromLatin1(id), QString::fromUtf8(tekst)));
    }
}

void TFmQORFormularzHarmWpisu::DostosujOkresy()
{
    for (const bool poczatek : {true, false})
        for (const bool sprzedaz : {false, true})
            DostosujOkres(poczatek, sprzedaz);
}

// Rebuilds the row order from the positions stored in both entries. Goods present in both keep the
// purchase entry's position, because emplace does not overwrite an existing key and the purchase
// entry is read first.
void TFmQORFormularzHarmWpisu::UporzadkujTowary()
{
    std::map<int, int> pozycje;
    TDmQORHarmWpis& zakup = PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    // During an import into two empty entries the only order known is that of the list itself, so
    // it is copied before Wyczysc empties it.
    if (TrwaImport && zakup.PodajIloscTowarow() == 0 && sprzedaz.PodajIloscTowarow() == 0)
        for (int i = 0; i < KolejnoscTowarow->PodajLiczbe(); ++i)
            pozycje.emplace(KolejnoscTowarow->PodajTowId(i), i);
    KolejnoscTowarow->Wyczysc();
    for (TDmQORHarmWpis* w : {&zakup, &sprzedaz})
        for (int i = 0; i < w->PodajIloscTowarow(); ++i)
            pozycje.emplace(w->PodajTowId(i), w->PodajKolejnosc(i));
    // The first goods (by id) claiming a position keeps it; the others go to the end.
    std::map<int, int> zajete;
    std::vector<int> odlozone;
    for (const auto& [towId, pozycja] : pozycje) {
        // A negative position means no place was given. For example, with goods 5 at 0, 7 at 0 and
        // 9 at 2, goods 5 and 9 keep their places and 7 is added last with -1.
        if (pozycja >= 0 && zajete.emplace(pozycja, towId).second)
            continue;
        odlozone.push_back(towId);
    }
    for (const auto& [pozycja, towId] : zajete)
        KolejnoscTowarow->DodajTowar(towId, pozycja);
    for (const int towId : odlozone)
        KolejnoscTowarow->DodajTowar(towId, -1);
}

// Gives both entries the same number for the same goods, so that UporzadkujTowary can later merge
// them into one order.
void TFmQORFormularzHarmWpisu::ZapiszKolejnoscTowarow()
{
    KolejnoscTowarow->Numeruj();
    for (int i = 0; i < KolejnoscTowarow->PodajLiczbe(); ++i) {
        const int towId = KolejnoscTowarow->PodajTowId(i);
        PodajWpisZakupu().UstawKolejnosc(towId, i);
        PodajWpisSprzedazy().UstawKolejnosc(towId, i);
    }
}

// Saves the purchase entry first and the sale entry second, linking each to the other where the
// other is already stored. The order matters: a purchase entry inserted here can be linked from
// the sale entry in the same pass.
void TFmQORFormularzHarmWpisu::ZapiszElement(bool bylNowy)
{
    ZapiszKolejnoscTowarow();
    TDmQORHarmWpis& zakup = PodajWpisZakupu();
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    const bool cykliczny = CzyCykliczny();
    // Should the window's transaction be rolled back, each entry links to its partner as before: an entry
    // inserted here is new again, and a link to it would point at nothing.
    const int drugiZakupu = zakup.PodajDrugiHarmId(), drugiSprzedazy = sprzedaz.PodajDrugiHarmId();
    try {
        // A cyclic change lives in the sale entry alone. A new purchase entry without goods is not
        // stored, but an existing one is saved even when its goods have all been removed.
        if (!cykliczny && (!zakup.CzyNowy() || zakup.PodajIloscTowarow() > 0)) {
            if (!sprzedaz.CzyNowy())
                zakup.UstawDrugiHarmId(sprzedaz.PodajId());
            zakup.Zapisz();
        }
        if (!(sprzedaz.CzyNowy() && sprzedaz.PodajIloscTowarow() == 0)) {
            if (!cykliczny && !zakup.CzyNowy())
                sprzedaz.UstawDrugiHarmId(zakup.PodajId());
            sprzedaz.Zapisz();
        }
        PoZapisaniuElementu(bylNowy);
    } catch (...) {
        zakup.UstawDrugiHarmId(drugiZakupu);
        sprzedaz.UstawDrugiHarmId(drugiSprzedazy);
        throw;
    }
}

// When data may be changed there is one row more than goods; GrCenyGetText fills it with the
// prompt for adding goods.
void TFmQORFormularzHarmWpisu::UstawLiczbeWierszy()
{
    GrCeny->SetRowCount(KolejnoscTowarow->PodajLiczbe() + (CzyMoznaZmieniacDane() ? 1 : 0));
    GrCeny->Repaint();
}

void TFmQORFormularzHarmWpisu::HdCenySectionClick(TMSection* sekcja)
{
    // A click on the header while a price is being typed would reorder the rows under the open editor.
    if (sekcja == nullptr || GrCeny->GetEditing())
        return;
    const bool prawoZakupu = !BezCenZakupu;
    bool zakup = false, sprzedaz = false;
    PodajZakresCen(&zakup, &sprzedaz);
    TDmQORHarmWpis* glowny = &PodajWpis();
    TDmQORHarmWpis* wpisSp = &PodajWpisSprzedazy();
    // Netto and Brutto are the column numbers handed to Porownaj, and CenySpBrutto picks between
    // them; they are equal where the distinction does not apply. CenaZak and the net CenaDet both
    // use 8, and it is the entry chosen by Wpis that tells them apart.
    const struct {
        const char* Nazwa;
        int Netto, Brutto;
        int Wpis;    // 0 main, 1 sale, 2 purchase
        int Warunek; // 0 always, 1 purchase right, 2 purchase right and prices, 3 sale prices, 4 sale and
                     // right, 5 sale prices (and the right with margins on the purchase price)
    } sekcje[] = {
        {"Nazwa", 3, 3, 0, 0},
        {"Kod", 4, 4, 0, 0},
        {"CKU", 5, 5, 0, 0},
        {"AktZak", 6, 6, 0, 1},
        {"AktDet", 7, 13, 0, 0},
        {"CenaZak", 8, 8, 2, 2},
        {"MarzaDet", 14, 14, 1, 4},
        {"RabatHurt", 15, 15, 1, 5},
        {"NarzutNoc", 16, 16, 1, 5},
        {"CenaDet", 8, 17, 1, 3},
        {"CenaHurt", 9, 18, 1, 3},
        {"CenaDod", 10, 19, 1, 3},
        {"CenaNoc", 11, 20, 1, 3},
        {"SWW", 21, 21, 0, 0},
        {"PKWiU", 22, 22, 0, 0},
        {"Stawka", 23, 23, 0, 0},
        {"Ilosc", 24, 24, 0, 0},
        {"Asortyment", 25, 25, 0, 0},
        {"Kategoria", 26, 26, 0, 0},
        {"Opis1", 27, 27, 0, 0},
        {"Opis2", 28, 28, 0, 0},
        {"Opis3", 29, 29, 0, 0},
        {"Opis4", 30, 30, 0, 0},
        {"NazwaProducenta", 31, 31, 0, 0},
        {"PrzySprz", 32, 32, 0, 0},
        {"StatusDoZam", 33, 33, 0, 0},
        {"CzyNowosc", 34, 34, 0, 0},
        {"PPromZak", 39, 44, 0, 2},
        {"PPromDet", 35, 40, 1, 3},
        {"PPromHurt", 36, 41, 1, 3},
        {"PPromNoc", 38, 43, 1, 3},
        {"PPromDod", 37, 42, 1, 3},
        {"PPromMarzaDet", 45, 45, 1, 4},
        {"PPromRabatHurt", 46, 46, 1, 5},
        {"PPromNarzutNoc", 47, 47, 1, 5},
    };
    for (const auto& s : sekcje) {
        if (!sekcja->HasName(QString::fromLatin1(s.Nazwa)))
            continue;
        // A column the user may not see the prices of must not be sortable either, since the order
        // alone would reveal them.
        const bool mozna = s.Warunek == 0   ? true
                           : s.Warunek == 1 ? prawoZakupu
                           : s.Warunek == 2 ? prawoZakupu && zakup
                           : s.Warunek == 3 ? sprzedaz
                           : s.Warunek == 4 ? sprzedaz && prawoZakupu
                                            : sprzedaz && (!MarzeOdCenyZakupu || prawoZakupu);
        if (!mozna)
            return;
        TDmQORHarmWpis& wpis = s.Wpis == 0 ? *glowny : s.Wpis == 1 ? *wpisSp : PodajWpisZakupu();
        const QString nazwa = QString::fromLatin1(s.Nazwa);
        const bool marza = nazwa.contains(u"Marza"_s);
        const bool rabat = nazwa.contains(u"RabatHurt"_s);
        const bool narzut = nazwa.contains(u"NarzutNoc"_s);
        // Margins, discounts and surcharges are calculated, so the entry given to Porownaj must
        // first carry the calculation mode and, where the purchase price is the base, the purchase
        // entry to compare with. These have to be set before Sortuj.
        if (marza || rabat || narzut) {
            wpis.MarzeOdCenyZakupu = MarzeOdCenyZakupu;
            wpis.WpisPorownania = zakup && (marza || MarzeOdCenyZakupu) ? &PodajWpisZakupu() : nullptr;
            wpis.RachunekPorownania = marza || MarzeOdCenyZakupu ? RachunekMarzyOd100
                                      : rabat                    ? RachunekRabatuOd100
                                                                 : RachunekNarzutuOd100;
        }
        // The cursor is remembered by goods id, because the row number points at other goods after
        // sorting.
        const int wiersz = GrCeny->GetRow();
        const int biezacy = KolejnoscTowarow->PodajTowId(wiersz);
        // The direction flips on each sort, also when another column is clicked, and it is kept in
        // a static of TQORKolejnoscTowarow rather than in this window.
        const bool rosnaco = !TQORKolejnoscTowarow::OstatnioRosnaco();
        KolejnoscTowarow->Sortuj(CenySpBrutto ? s.Brutto : s.Netto, rosnaco, &TDmQORHarmWpis::Porownaj, wpis);
        TQORKolejnoscTowarow::OstatnioRosnaco() = rosnaco;
        const int nowy = KolejnoscTowarow->ZnajdzTowar(biezacy);
        if (nowy >= 0)
            GrCeny->SetRow(nowy);
        GrCeny->Repaint();
        UstawStanKontrolek();
        DostosujFormularz();
        return;
    }
}

void TFmQORFormularzHarmWpisu::GrCenyGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    const int towId = KolejnoscTowarow->PodajTowId(wiersz);
    const TMSection* s = HdCeny->GetSections().GetItem(kolumna);
    // The row just past the last goods has no id; it shows the prompt in the name column and stays
    // empty elsewhere.
    if (s != nullptr && towId < 0 && wiersz == KolejnoscTowarow->PodajLiczbe() && s->HasName(u"Nazwa"_s) &&
        CzyMoznaZmieniacDane())
        tekst = TMLgTools::GetString(u"QorWyDok_FQorFmHW"_s, u"Txt"_s, u"<dodaj towary>"_s);
    if (towId < 0 || s == nullptr)
        return;
    tekst =
        s->HasName(u"Lp"_s) ? QString::number(wiersz + 1) : TekstKolumny(s->GetName().trimmed(), towId, true);
}

// Cycles are read from the sale entry only. A row outside the list gives an empty text, which
// covers the grid of an entry without cycles.
void TFmQORFormularzHarmWpisu::GrHarmGetText(int kolumna, int wiersz, QString& tekst)
{
    tekst.clear();
    TDmQORHarmWpis& w = PodajWpisSprzedazy();
    if (wiersz < 0 || wiersz >= w.PodajIloscCykli())
        return;
    const TMSection* s = HdHarm->GetSections().GetItem(kolumna);
    if (s == nullptr)
        return;
    if (s->HasName(u"Lp"_s))
        tekst = QString::number(wiersz + 1);
    else if (s->HasName(u"Od"_s))
        tekst = TDmQORHarmWpis::PodajTekstMinutyTygodnia(w.PodajPoczatekCyklu(wiersz), false);
    else
        tekst = TDmQORHarmWpis::PodajTekstMinutyTygodnia(w.PodajKoniecCyklu(wiersz), false);
}
