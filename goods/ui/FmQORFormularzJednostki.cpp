/*
 * Edits a unit's name and sale step, the step being picked from a fixed list of six entries.
 * Accepting a control writes its value into FJednostka, and adjusting it reads the value back, so
 * the two conversions between list entry and stored pair must stay exact inverses. CzyMoznaZapisac
 * governs both directions: without it nothing is written and the controls are disabled.
 */
#include "goods/ui/FmQORFormularzJednostki.h"

#include "goods/DmQORJednostka.h"
#include "goods/ui/RegulySlownikow.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{
// Per entry of the precision list: the fraction kind, then the decimals (quarters, halves, 1 .. 0.001).
constexpr int RodzajeWpisow[] = {2, 1, 0, 0, 0, 0};
// Indexed in step with RodzajeWpisow and with the texts of the precision box: entry 4, shown as
// 0.01, gives kind 0 and 2 decimals. A change to one of the three needs the same change in the
// others.
constexpr int MiejscaWpisow[] = {2, 1, 0, 1, 2, 3};
} // namespace

TFmQORFormularzJednostki::TFmQORFormularzJednostki(QWidget* owner, TDmQORJednostka* jednostka)
    : TFmQORFormularzSlownika(owner, jednostka, u"QorWyDok_FQORFmJM"_s, u"JednostkaMiary"_s),
      FJednostka(jednostka)
{
    setObjectName(u"FmQORFormularzJednostki"_s);
    Etykieta("LblNazwa", Tekst(u"LblNazwaCaption"_s, u"Nazwa:"_s), 56, 12);
    EdNazwa = Kontrolka<QLineEdit>("EdNazwa", 125, 8, 185, 23);
    // No longer than its column: a longer name would be refused by the server, or kept whole by SQLite.
    EdNazwa->setMaxLength(40);
    Etykieta("LblPrecyzja", Tekst(u"LblPrecyCaption"_s, u"Precyzja:"_s), 56, 42);
    CbPrecyzja = Kontrolka<QComboBox>("CbPrecyzja", 125, 38, 185, 23);
    CbPrecyzja->addItems(Tekst(u"CbPrecyzItems"_s,
                               u"1, sprzedaż na ćwiartki\n1, sprzedaż na połówki\n1\n0.1\n"
                               u"0.01\n0.001"_s)
                             .split(u'\n'));
    resize(318, 81 + PodajStatBar()->height());
    WczytajPoleceniaCentrali();
}

void TFmQORFormularzJednostki::WczytajPoleceniaCentrali()
{
    // Kept in a field because CzyMoznaZapisac is asked for on each control; a later change of the
    // setting shows only after another call.
    FNarzuconeJednostki = RegulySlownikow::CzyJednostkiNarzucone(Wykazy);
}

bool TFmQORFormularzJednostki::CzyMoznaZapisac()
{
    // Where units are imposed, one with a positive central id is read-only, while a local one
    // stays editable.
    return RegulySlownikow::MaPrawo(Wykazy, 1) && !RegulySlownikow::CzyTowaryZCentrali(Wykazy) &&
           !(FNarzuconeJednostki && FJednostka->PodajCentrJMId() > 0);
}

void TFmQORFormularzJednostki::DostosujFormularz()
{
    UstawTytul(u"Nowa jednostka miary"_s, u"Jednostka miary ["_s);
}

void TFmQORFormularzJednostki::AkceptujKontrolke(QWidget* kontrolka)
{
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa) {
            FJednostka->UstawNazwe(EdNazwa->text());
        } else if (kontrolka == CbPrecyzja) {
            const int wpis = CbPrecyzja->currentIndex();
            // With nothing selected the index is -1, and entry 2, the plain whole unit, is stored.
            const int i = wpis >= 0 && wpis < 6 ? wpis : 2;
            FJednostka->UstawRodzajPrecyzji(RodzajeWpisow[i]);
            FJednostka->UstawPrecyzje(MiejscaWpisow[i]);
        }
    }
    TFmQORFormularzSlownika::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzJednostki::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(FJednostka->PodajNazwe());
        EdNazwa->setEnabled(CzyMoznaZapisac());
    } else if (kontrolka == CbPrecyzja) {
        const int rodzaj = FJednostka->PodajRodzajPrecyzji();
        const int miejsca = FJednostka->PodajPrecyzje();
        // The kind decides before the decimals do: kind 2 gives entry 0 whatever the decimals.
        // Otherwise 3 decimals give entry 2 + 3 = 5, shown as 0.001, and a count outside 1 to 3
        // falls back to entry 2.
        int wpis = 2;
        if (rodzaj == 2)
            wpis = 0;
        else if (rodzaj == 1)
            wpis = 1;
        else if (miejsca >= 1 && miejsca <= 3)
            wpis = 2 + miejsca;
        CbPrecyzja->setCurrentIndex(wpis);
        CbPrecyzja->setEnabled(CzyMoznaZapisac());
    }
    TFmQORFormularzSlownika::DostosujKontrolke(kontrolka);
}
