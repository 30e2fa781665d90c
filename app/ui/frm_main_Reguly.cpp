/*
 * Wires the main window's option widgets to handlers that correct a choice right after the click
 * that broke a rule. PowiazReguly makes the connections; the handlers read the field maps, file
 * types and flag lists kept in the window and adjust widgets or warehouse sets, partly through
 * shared helpers. The buttons are bound to clicked, which Qt does not emit for setChecked, so
 * corrections made here do not set off further handlers. For the same reason options set from code
 * are not corrected until the operator clicks.
 */
#include "app/engine/QorAktual.h"
#include "app/ui/DlugoscKodu.h"
#include "app/ui/MapaPol.h"
#include "app/ui/frm_main.h"
#include "goods/DmQORListaMagazynow.h"
#include "platform/korvel/MacListOfIntegers.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// The options that depend on each other or on the input file's structure, kept consistent while the
// operator edits them.

using namespace MapaPol;

// The widgets must exist by now. A second call would connect each button again and run its handler
// twice per click.
void Tfrm_main::PowiazReguly()
{
    const std::pair<QAbstractButton*, void (Tfrm_main::*)()> klikniecia[] = {
        {RBPominTowarBezNazwy, &Tfrm_main::RBPominTowarBezNazwyClick},
        {RBTowaryAktywne, &Tfrm_main::RBTowaryAktywneClick},
        {RBTowaryUsuniete, &Tfrm_main::RBTowaryUsunieteClick},
        {RBKontrahenciAktywni, &Tfrm_main::RBKontrahenciAktywniClick},
        {RBKontrahenciUsunieci, &Tfrm_main::RBKontrahenciUsunieciClick},
        {SBWybMag2StanMag, &Tfrm_main::SBWybMag2StanMagClick},
        {SBWybMag2StanMin, &Tfrm_main::SBWybMag2StanMinClick},
        {SBWybMag2StanMax, &Tfrm_main::SBWybMag2StanMaxClick},
        {cb_nowykontr, &Tfrm_main::cb_nowykontrClick},
        {cb_odbiorca, &Tfrm_main::cb_odbiorcaClick},
        {cb_dostawca, &Tfrm_main::cb_dostawcaClick},
        {cb_gdyKontaktyStale, &Tfrm_main::cb_gdyKontaktyStaleClick},
        {cb_gdyKontaktyTymczasowe, &Tfrm_main::cb_gdyKontaktyTymczasoweClick},
        {cb_gdyZnamyNIP, &Tfrm_main::cb_gdyZnamyNIPClick},
        {cb_gdyNieZnamyNIPu, &Tfrm_main::cb_gdyNieZnamyNIPuClick},
        {cb_gdyZakladPracyChr, &Tfrm_main::cb_gdyZakladPracyChrClick},
        {cb_gdyNieZakladPracyChr, &Tfrm_main::cb_gdyNieZakladPracyChrClick},
    };
    // The lambda copies the member pointer, because the table is local and gone by the time of a
    // click.
    for (const auto& [przycisk, obsluga] : klikniecia)
        connect(przycisk, &QAbstractButton::clicked, this, [this, obsluga] { (this->*obsluga)(); });
    // The cast is not checked at run time, so both widgets must really be created as TDlugoscKodu.
    static_cast<TDlugoscKodu*>(UpDownMinDlugoscKodu)->PoKliknieciu = [this] { UpDownMinDlugoscKoduClick(); };
    static_cast<TDlugoscKodu*>(UpDownMaxDlugoscKodu)->PoKliknieciu = [this] { UpDownMaxDlugoscKoduClick(); };
}

void Tfrm_main::RBPominTowarBezNazwyClick()
{
    // A file without the name field cannot skip goods for lacking a name.
    if (!JestKod(MapaPolTow, PoleNazwaTowaru) && RBPominTowarBezNazwy->isChecked())
        RBDodajTowarZNazwaAuto->setChecked(true);
}

// Returns quietly when the file can tell active from deleted records; otherwise shows a message
// and goes back to the choice of all records.
void Tfrm_main::SprawdzWyborStatusu(bool towary, QAbstractButton* klikniety)
{
    const int typ = towary ? TypPlikuTow : TypPlikuKontr;
    const int pole = towary ? PoleStatusTowaru : PoleKontrahentAktywny;
    const TMacListOfIntegers& flagi = towary ? PolaPlikuTow : PolaPlikuKontr;
    // For PlikWlasny the flag list decides, and only the value 1 counts as present. The index is
    // tested first: a list of 5 entries answers for 0 to 4, and a field beyond it counts as
    // absent.
    if (typ == TQorAktual::PlikWlasny && pole < flagi.GetCount() && flagi.GetValues(pole) == 1)
        return;
    // Other file types have the field when its code is in the map.
    if (typ != TQorAktual::PlikWlasny && JestKod(towary ? MapaPolTow : MapaPolKontr, pole))
        return;
    if (!klikniety->isChecked())
        return;
    TxTools::MsgBox(towary
                        ? u"Struktura pliku importu towarów nie pozwala na odróżnianie towarów aktywnych i "
                          "usuniętych"_s
                        : u"Struktura pliku importu kontrahentów nie pozwala na odróżnianie kontrahentów "
                          "aktywnych i usuniętych"_s,
                    u"BŁĄD"_s, TxTools::mbOK);
    if (towary) {
        RBTowaryWszystkie->setChecked(true);
        RBTowaryWszystkie->setFocus();
    } else {
        RBKontrahenciWszyscy->setChecked(true);
    }
}

void Tfrm_main::RBTowaryAktywneClick()
{
    SprawdzWyborStatusu(true, RBTowaryAktywne);
}

void Tfrm_main::RBTowaryUsunieteClick()
{
    SprawdzWyborStatusu(true, RBTowaryUsuniete);
}

void Tfrm_main::RBKontrahenciAktywniClick()
{
    SprawdzWyborStatusu(false, RBKontrahenciAktywni);
}

void Tfrm_main::RBKontrahenciUsunieciClick()
{
    SprawdzWyborStatusu(false, RBKontrahenciUsunieci);
}

// The bound just clicked gives way, the other stays: with a maximum of 6, a minimum of 7 goes back
// to 6. Equal bounds are allowed.
void Tfrm_main::UpDownMinDlugoscKoduClick()
{
    if (UpDownMinDlugoscKodu->value() > UpDownMaxDlugoscKodu->value())
        UpDownMinDlugoscKodu->setValue(UpDownMaxDlugoscKodu->value());
}

void Tfrm_main::UpDownMaxDlugoscKoduClick()
{
    if (UpDownMaxDlugoscKodu->value() < UpDownMinDlugoscKodu->value())
        UpDownMaxDlugoscKodu->setValue(UpDownMinDlugoscKodu->value());
}

// Exceptions stop here, since Qt does not support letting them pass through its event loop. The
// counter is refreshed after a failure too.
void Tfrm_main::WybierzMagazyny(TMacSetOfIntegers& zbior, QLineEdit* licznik)
{
    try {
        // A cancelled choice keeps the set; the counter is shown all the same.
        if (ListaMagazynow)
            ListaMagazynow->WybierzElementyZZaznaczeniem(zbior, true, nullptr, false);
    } catch (const std::exception& blad) {
        PokazBlad(blad);
    }
    OdswiezLicznikMagazynow(zbior, licznik);
}

void Tfrm_main::SBWybMag2StanMagClick()
{
    WybierzMagazyny(ImportStanow, EdWybMag2StanMag);
    const bool saStany = ImportStanow.GetCount() > 0;
    cb_importStanowUjemnych->setEnabled(saStany);
    CBSumowanieStanow->setEnabled(saStany);
    // The flag follows the set: three warehouses give 1, an empty set 0. A list too short to hold
    // the field is left alone.
    if (PoleStanyMagazynowe < PolaPlikuTow.GetCount())
        PolaPlikuTow.SetValues(PoleStanyMagazynowe, saStany ? 1 : 0);
}

void Tfrm_main::SBWybMag2StanMinClick()
{
    WybierzMagazyny(ImportStanowMin, EdWybMag2StanMin);
}

void Tfrm_main::SBWybMag2StanMaxClick()
{
    WybierzMagazyny(ImportStanowMax, EdWybMag2StanMax);
}

void Tfrm_main::cb_nowykontrClick()
{
    const bool dodawanie = cb_nowykontr->isChecked();
    // The choices are reset before the buttons are disabled. Ticking the box again enables them
    // but does not bring the earlier choices back.
    if (!dodawanie) {
        rb_pominKontrBezNIPu->setChecked(true);
        rb_PominBoTakiNIPJuzJest->setChecked(true);
    }
    for (QRadioButton* rb :
         {rb_pominKontrBezNIPu, rb_dodajKontrBezNIPu, rb_dodajKontrBezNIPuJesliInnyAdres,
          rb_PominBoTakiNIPJuzJest, rb_DodajChociazTakiNIPJuzJest, rb_DodajJesliMaInnyAdres})
        rb->setEnabled(dodawanie);
}

void Tfrm_main::cb_odbiorcaClick()
{
    // Only availability changes; a disabled box keeps its tick.
    cb_odbiorcaPlatnik->setEnabled(cb_odbiorca->isChecked());
}

void Tfrm_main::cb_dostawcaClick()
{
    cb_dostawcaPlatnik->setEnabled(cb_dostawca->isChecked());
}

// At least one box of the pair stays ticked, and both may be. Clearing the only ticked one ticks
// the other.
void Tfrm_main::ZachowajJedenZPary(QCheckBox* klikniety, QCheckBox* drugi)
{
    if (!klikniety->isChecked() && !drugi->isChecked())
        drugi->setChecked(true);
}

void Tfrm_main::cb_gdyKontaktyStaleClick()
{
    ZachowajJedenZPary(cb_gdyKontaktyStale, cb_gdyKontaktyTymczasowe);
}

void Tfrm_main::cb_gdyKontaktyTymczasoweClick()
{
    // The clicked box goes first; with the arguments swapped, the box just cleared would be ticked
    // again.
    ZachowajJedenZPary(cb_gdyKontaktyTymczasowe, cb_gdyKontaktyStale);
}

void Tfrm_main::cb_gdyZnamyNIPClick()
{
    ZachowajJedenZPary(cb_gdyZnamyNIP, cb_gdyNieZnamyNIPu);
}

void Tfrm_main::cb_gdyNieZnamyNIPuClick()
{
    ZachowajJedenZPary(cb_gdyNieZnamyNIPu, cb_gdyZnamyNIP);
}

void Tfrm_main::cb_gdyZakladPracyChrClick()
{
    ZachowajJedenZPary(cb_gdyZakladPracyChr, cb_gdyNieZakladPracyChr);
}

void Tfrm_main::cb_gdyNieZakladPracyChrClick()
{
    ZachowajJedenZPary(cb_gdyNieZakladPracyChr, cb_gdyZakladPracyChr);
}
