/*
 * Moves schedules between EDI files and the window, and finishes the work with a mobile
 * stocktaking device after a save. Both EDI imports follow one path: RozpocznijImport,
 * DodajPozycjeImportu for each line received, then ZakonczWczytywanie, which prepares the pair of
 * entries, applies the header through UstawNaglowekZImportu and closes the import. Errors are held
 * back until the window is usable again and are then thrown on. The flags TrwaImport,
 * ImportCenSprzedazy and ImportCenZakupu are shared by these steps.
 */
#include "pricing/ui/FmQORFormularzHarmWpisu.h"

#include "exchange/DmQOREDI.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/DmQORHarmWpis.h"
#include "pricing/OznaczUsunieteDaneZInwMobilnego.h"
#include "pricing/QORKolejnoscTowarow.h"
#include "pricing/SklepyZNumerow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QScopeGuard>
#include <QWidget>
#include <exception>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzHarmWpisu_Importy_detail
{
// The EDI document kind of an entry: a promotion travels as one kind, any other change of prices as another.
int RodzajEdiWpisuHZC(TDmQORHarmWpis& wpis)
{
    const int typ = wpis.PodajTyp();
    return typ == 1 || typ == 3 ? 34 : 33;
}
} // namespace FmQORFormularzHarmWpisu_Importy_detail

// The guard empties the list when the method is left, whether the marking returned or threw, and
// so after the list was used.
void TFmQORFormularzHarmWpisu::PoZapisaniu(bool)
{
    // Asked once for what was taken: when the marking fails the rest is the operator's, not the next save's.
    const auto oproznij = qScopeGuard([this] { ImportyInwentaryzatora->Clear(); });
    OznaczUsunieteDaneZInwMobilnego(Wykazy, true, ImportyInwentaryzatora.get());
}

// Both price flags start false and are raised by DodajPozycjeImportu for the direction in which a
// price really came. They stay readable while the entries are being prepared and are reset by
// ZakonczImport.
void TFmQORFormularzHarmWpisu::RozpocznijImport()
{
    TrwaImport = true;
    ImportCenSprzedazy = false;
    ImportCenZakupu = false;
}

void TFmQORFormularzHarmWpisu::ZakonczImport()
{
    TrwaImport = false;
    ImportCenSprzedazy = false;
    ImportCenZakupu = false;
}

void TFmQORFormularzHarmWpisu::ImportujZEDI(bool wiecej)
{
    RozpocznijImport();
    std::exception_ptr blad;
    // Declared outside the try so that the header received before a failure can still be applied
    // afterwards.
    TDmQOREDI::TWynikImportu wynik;
    try {
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
        // The price panel stays hidden while lines arrive; ZakonczWczytywanie shows it again, so
        // every way out from here has to lead through it.
        PanCeny->hide();
        edi->WczytajUstawienia();
        int magazyn = -1;
        edi->ImportujNaDokument(&ZaimportowanePlikiEDI, wiecej, false, QString(), nullptr, wynik, 1, -1,
                                nullptr, magazyn,
                                FmQORFormularzHarmWpisu_Importy_detail::RodzajEdiWpisuHZC(PodajWpis()),
                                [this](TDmQOREDI&, const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja) {
                                    DodajPozycjeImportu(towar, pozycja);
                                });
        if (!wynik.Podsumowanie.isEmpty())
            TxTools::MsgBox(wynik.Podsumowanie, u"Import z EDI"_s, TxTools::mbIconInformation);
    } catch (...) {
        // The error is kept, not handled: ZakonczWczytywanie throws it again once the window is
        // restored.
        blad = std::current_exception();
    }
    // A schedule document gives its kind code, shop numbers and four bounds in the header fields of a
    // document import; the header applies as it arrived, also after a failure.
    ZakonczWczytywanie(blad, [&] {
        UstawNaglowekZImportu(wynik.NazwaHZC, wynik.NrDok, wynik.BlokadyCen, wynik.NarzucaSklepy,
                              wynik.DokumentPowiazany, wynik.Data, wynik.Data2, wynik.Data3, wynik.Data4);
    });
}

void TFmQORFormularzHarmWpisu::ImportujZEDIPrzyOtwarciu()
{
    TDmQORHarmWpis& wpis = PodajWpis();
    // The automatic import is for a fresh entry: new, not a shop's copy, with no goods listed yet
    // and with an EDI module attached. Otherwise it would mix a file into existing content.
    if (!wpis.CzyNowy() || wpis.CzyKopiaSklepu() || KolejnoscTowarow->PodajLiczbe() > 0 || !wpis.EdiModul)
        return;
    RozpocznijImport();
    PanCeny->hide();
    QString komunikat;
    std::exception_ptr blad;
    try {
        wpis.EdiModul->SprawdzIImportujLinie(
            FmQORFormularzHarmWpisu_Importy_detail::RodzajEdiWpisuHZC(wpis), &ZaimportowanePlikiEDI,
            komunikat, 1, -1, -1, false,
            [this](TDmQOREDI&, const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja) {
                DodajPozycjeImportu(towar, pozycja);
            });
    } catch (...) {
        blad = std::current_exception();
    }
    // Unlike in ImportujZEDI, the header is read from the entry's own Edi fields.
    ZakonczWczytywanie(blad, [&] {
        UstawNaglowekZImportu(wpis.EdiNazwa, wpis.EdiRodzaj, wpis.EdiBlokady, wpis.EdiDlaSklepow,
                              wpis.EdiSklepy, wpis.EdiOd, wpis.EdiDo, wpis.EdiOdSp, wpis.EdiDoSp);
    });
    // Shown after a successful import only, because a held error leaves the method in the call
    // above.
    if (!komunikat.trimmed().isEmpty())
        TxTools::MsgBox(komunikat, u"Import z EDI"_s, TxTools::mbIconInformation);
}

void TFmQORFormularzHarmWpisu::ZakonczWczytywanie(std::exception_ptr blad,
                                                  const std::function<void()>& poPrzygotowaniu)
{
    // Also after a failure the window stays whole: the pair follows the lines that arrived, the grid shows
    // again and the import mode ends before the error goes on.
    for (const auto& krok :
         {std::function<void()>([this] { PrzygotujWpisy(false, true); }), poPrzygotowaniu}) {
        // Each step has its own try, so a failure while preparing the entries does not stop the
        // header from being applied. The first error is the one reported; later ones are dropped
        // in its favour.
        try {
            if (krok)
                krok();
        } catch (...) {
            if (!blad)
                blad = std::current_exception();
        }
    }
    PanCeny->show();
    // The import mode ends after both steps and before the controls are refreshed, so they are set
    // for normal work.
    ZakonczImport();
    UstawLiczbeWierszy();
    UstawStanKontrolek();
    DostosujFormularz();
    if (blad)
        std::rethrow_exception(blad);
}

// Adds one received line. The goods join the list even without any price, but an entry gets a line
// just for a price that was present: a line with CenaHurt alone sets level 2 of the sale entry,
// raises ImportCenSprzedazy and leaves the purchase entry alone.
void TFmQORFormularzHarmWpisu::DodajPozycjeImportu(const TQORTowarEDI& towar, const TQORPozycjaEDI& pozycja)
{
    const int towId = towar.TowId;
    // A line not matched to goods has no id to store under and is passed over.
    if (towId < 0)
        return;
    KolejnoscTowarow->DodajTowar(towId, -1);
    // A purchase price is ignored for a cyclic entry.
    if (pozycja.JestCena && !CzyCykliczny()) {
        TDmQORHarmWpis& zakup = PodajWpisZakupu();
        zakup.DodajTowar(towId, -1);
        zakup.UstawCene(towId, 1, pozycja.Cena);
        ImportCenZakupu = true;
    }
    // Retail, wholesale, additional, night: the sale entry's levels 1, 2, 4 and 3.
    const struct {
        bool Jest;
        Currency Cena;
        int Poziom;
    } ceny[] = {{pozycja.JestCenaSp, pozycja.CenaSp, 1},
                {pozycja.JestCenaHurt, pozycja.CenaHurt, 2},
                {pozycja.JestCenaDod, pozycja.CenaDod, 4},
                {pozycja.JestCenaNoc, pozycja.CenaNoc, 3}};
    TDmQORHarmWpis& sprzedaz = PodajWpisSprzedazy();
    for (const auto& c : ceny) {
        if (!c.Jest)
            continue;
        sprzedaz.DodajTowar(towId, -1);
        sprzedaz.UstawCene(towId, c.Poziom, c.Cena);
        ImportCenSprzedazy = true;
    }
}

// Here no price comes with the goods, so the window's range decides which entries get an empty
// line: the sale one for 1, the purchase one for 0, both for 2.
void TFmQORFormularzHarmWpisu::DodajTowarZInwentaryzatora(TDmQORTowar& towar)
{
    const int towId = towar.PodajId();
    KolejnoscTowarow->DodajTowar(towId, -1);
    const int zakres = PodajZakresCen();
    if (zakres != 0)
        PodajWpisSprzedazy().DodajTowar(towId, -1);
    if (zakres != 1)
        PodajWpisZakupu().DodajTowar(towId, -1);
}

void TFmQORFormularzHarmWpisu::EksportujDoEDI()
{
    auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, Wykazy);
    edi->WczytajUstawienia();
    // Ids are collected in the order of the list, so the export receives the goods as the operator
    // has arranged them.
    QList<int> towary;
    for (int i = 0; i < KolejnoscTowarow->PodajLiczbe(); ++i)
        towary << KolejnoscTowarow->PodajTowId(i);
    edi->EksportujWpisHZC(&PodajWpisZakupu(), &PodajWpisSprzedazy(), towary);
}

// A colon typed in an hour field moves on to the matching minute field, so a time can be typed as
// one text. Returning true swallows the colon; other events go to the base class. The type is
// tested before the cast, which is valid for key events alone.
bool TFmQORFormularzHarmWpisu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(zdarzenie)->text() == u":"_s) {
        const std::pair<QObject*, TMEditor*> pola[] = {{MEdOdGodz, MEdOdMin},
                                                       {MEdDoGodz, MEdDoMin},
                                                       {MEdOdGodzSp, MEdOdMinSp},
                                                       {MEdDoGodzSp, MEdDoMinSp}};
        for (const auto& [godzina, minuta] : pola)
            if (obiekt == godzina) {
                PokazKontrolke(minuta);
                return true;
            }
    }
    return TFmQORFormularzElementu::eventFilter(obiekt, zdarzenie);
}

void TFmQORFormularzHarmWpisu::UstawNaglowekZImportu(const QString& nazwa, const QString& rodzaj,
                                                     bool blokady, bool dlaSklepow, const QString& sklepy,
                                                     TDateTime od, TDateTime do_, TDateTime odSp,
                                                     TDateTime doSp)
{
    // Trimmed and put in capitals, so " hzc_promocja " is recognised too; an unknown or empty code
    // leaves the type chosen in the window.
    const QString kod = rodzaj.trimmed().toUpper();
    if (kod == u"HZC_ZMIANA"_s)
        CbTyp->setCurrentIndex(0);
    else if (kod == u"HZC_PROMOCJA"_s)
        CbTyp->setCurrentIndex(1);
    AkceptujKontrolke(CbTyp);
    TDmQORHarmWpis& wpis = PodajWpis();
    bool zeSklepami = true;
    // In this program the header also decides about imposing on shops and locks. Locks are
    // switched on just for an "HZC_ZMIANA" meant for shops: a promotion with the lock flag set
    // still gets index 0. Elsewhere zeSklepami keeps its true value and the shop list is applied
    // as it came.
    if (wpis.PodajBazeDanych()->NumerProgramu() == 5) {
        CbNarzucany->setCurrentIndex(dlaSklepow ? 1 : 0);
        // A file for the head office says nothing of locks: the window's choice stays.
        if (dlaSklepow)
            CbZakladaBlokady->setCurrentIndex(blokady && kod == u"HZC_ZMIANA"_s ? 1 : 0);
        zeSklepami = dlaSklepow;
        UstawionoBlokady = true;
        wpis.UstawBlokadyCen(CbZakladaBlokady->currentIndex() != 0);
        // Both entries of the pair must carry the same lock setting, so the second copies it from
        // the first.
        if (DrugiWpis)
            DrugiWpis->UstawBlokadyCen(wpis.CzyBlokadyCen());
        AkceptujKontrolke(CbNarzucany);
        AkceptujKontrolke(CbZakladaBlokady);
    }
    // The shop numbers are looked up just when they apply, and both entries get the same set. When
    // the lookup fails the shops stay as they were.
    if (TMacSetOfIntegers idy; zeSklepami && ZnajdzSklepyZNumerow(Wykazy, sklepy, idy)) {
        PodajWpisZakupu().UstawSklepy(idy);
        PodajWpisSprzedazy().UstawSklepy(idy);
        DostosujKontrolke(EdSklepy);
    }
    // A file without a name (or an import that read no header) keeps the name the entry has.
    if (!nazwa.trimmed().isEmpty()) {
        EdNazwa->setText(nazwa.trimmed());
        AkceptujKontrolke(EdNazwa);
    }
    // A bound whose milliseconds are 1 was given as a date alone: the window's hour and minute stay.
    auto ustaw = [this](bool poczatek, bool sprzedaz, TDateTime chwila) {
        // An import that brought no header (no file chosen, a failure before the header) has no bounds.
        if (chwila.IsNull())
            return;
        const QDateTime t = chwila.ToQDateTime();
        const QDate data = t.date();
        UstawOkres(poczatek, sprzedaz, 0, &data, QString(), false, false);
        // For 14:30 with 0 milliseconds the date is set, then "14", then "30"; with 1 millisecond
        // the work stops after the date.
        if (t.time().msec() == 1)
            return;
        // Hour and minute go in separate calls with no date, so neither overwrites the date set
        // above.
        UstawOkres(poczatek, sprzedaz, 0, nullptr, QString::number(t.time().hour()), false, true);
        UstawOkres(poczatek, sprzedaz, 0, nullptr, QString::number(t.time().minute()), true, false);
    };
    ustaw(true, false, od);
    const bool dwa = PodajZakresCen() == 2;
    // Equal bounds for purchase and sale mean one common period, which is entered by ticking the
    // box instead of filling the second set of fields.
    const bool teSame = odSp.Value() == od.Value() && doSp.Value() == do_.Value();
    if (dwa) {
        if (teSame) {
            CbOkresCenSp->setChecked(true);
            AkceptujKontrolke(CbOkresCenSp);
        } else {
            ustaw(true, true, odSp);
        }
    }
    // An end has meaning for a promotion; a plain change of prices takes its start alone. The
    // separate sale end is set under the same conditions as the separate sale start.
    if (CzyPromocja()) {
        ustaw(false, false, do_);
        if (dwa && !teSame)
            ustaw(false, true, doSp);
    }
}
