/*
 * Records a currency's exchange rate for one day, for sale or purchase, in a window with two
 * pages. PokazStroneDaty comes first; OK there leads to PokazStroneKursu, which proposes values
 * from the row nearest in date, and a second OK accepts the controls and calls ZapiszKurs, which
 * writes to the QKursy rows. Data, the two rates, Spread, NrTabeli and Zapamietac carry the state
 * between pages, controls and rows. FSprzedaz decides throughout which side's fields are used.
 */
#include "contractors/ui/FmQORKursWaluty.h"

#include "contractors/DmQORWaluta.h"
#include "framework/Liczby.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace FmQORKursWaluty_detail
{

const QString Sekcja = u"QorWyDok_FQorKuWa"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

int Dni(TDateTime od, TDateTime do_)
{
    // Whole days from od to do_, positive when do_ is later. Both are cut to the date first, so
    // 23:00 on one day to 01:00 on the next counts as 1, not 0.
    return int(std::trunc(do_.Date().Value() - od.Date().Value()));
}

} // namespace FmQORKursWaluty_detail

namespace kw = FmQORKursWaluty_detail;

// The pointer is dereferenced at once, so it must not be null, and the currency must outlive the
// window because only a reference is kept.
TFmQORKursWaluty::TFmQORKursWaluty(QWidget* owner, TDmQORWaluta* waluta, bool sprzedaz)
    : TFmQORWDDlgBase(owner), FWaluta(*waluta), FSprzedaz(sprzedaz)
{
    setObjectName(u"FmQORKursWaluty"_s);
    setWindowTitle(kw::Tekst(u"Caption"_s, u"Kurs waluty dla dokumentów sprzedaży"_s));
    UstawRamkeStala();
    QWidget* obszar = PodajObszar();
    // The two pages take turns at the top; 8 pixels part the visible one from the status bar.
    auto* calosc = new QVBoxLayout(obszar);
    calosc->setContentsMargins(0, 0, 0, TQORBazaDanych::SkalujOdleglosc(8));
    calosc->setSpacing(0);
    PanData = new QWidget(obszar);
    PanData->setObjectName(u"PanData"_s);
    auto* ukladDaty = new QGridLayout(PanData);
    LblData = new QLabel(kw::Tekst(u"LblDataCaption"_s, u"Data:"_s), PanData);
    LblData->setObjectName(u"LblData"_s);
    DtpData = new QDateEdit(PanData);
    DtpData->setObjectName(u"DtpData"_s);
    DtpData->setCalendarPopup(true);
    ukladDaty->addWidget(LblData, 0, 0);
    ukladDaty->addWidget(DtpData, 0, 1);
    // The empty third column and second row take up the spare space, which keeps the date field at
    // the top left.
    ukladDaty->setColumnStretch(2, 1);
    ukladDaty->setRowStretch(1, 1);
    calosc->addWidget(PanData);

    PanKurs = new QWidget(obszar);
    PanKurs->setObjectName(u"PanKurs"_s);
    auto* ukladKursu = new QGridLayout(PanKurs);
    CbJestKurs =
        new QCheckBox(kw::Tekst(u"CbJestKuCaption"_s, u"dla daty ... zapamiętać kurs waluty"_s), PanKurs);
    CbJestKurs->setObjectName(u"CbJestKurs"_s);
    PowiazZmiane(CbJestKurs);
    ukladKursu->addWidget(CbJestKurs, 0, 0, 1, 2);
    const auto wiersz = [&](int w, const char* etykieta, const QString& id, const char* tekst,
                            const char* pole) {
        auto* l = new QLabel(kw::Tekst(id, QString::fromUtf8(tekst)), PanKurs);
        l->setObjectName(QString::fromLatin1(etykieta));
        ukladKursu->addWidget(l, w, 0);
        return l;
    };
    // The editor goes into the second column of the row given; the number must match the one
    // passed for its label.
    const auto liczba = [&](const char* nazwa, int w) {
        auto* e = new TMEditor(PanKurs, QString::fromLatin1(nazwa));
        e->setAlignment(Qt::AlignRight);
        PowiazEdytor(e);
        ukladKursu->addWidget(e, w, 1);
        return e;
    };
    LblKursZr = wiersz(1, "LblKursZr", u"LblKursZCaption"_s, "Kurs źródłowy:", "MEdKursZr");
    MEdKursZr = liczba("MEdKursZr", 1);
    LblSpread = wiersz(2, "LblSpread", u"LblSpreaCaption"_s, "Spread:", "MEdSpread");
    MEdSpread = liczba("MEdSpread", 2);
    LblKurs = wiersz(3, "LblKurs", u"LblKursCaption"_s, "Kurs efektywny:", "MEdKurs");
    MEdKurs = liczba("MEdKurs", 3);
    LblNrTabeli = wiersz(4, "LblNrTabeli", u"LblNrTabCaption"_s, "Nr tabeli kursowej:", "EdNrTabeli");
    EdNrTabeli = new QLineEdit(PanKurs);
    EdNrTabeli->setObjectName(u"EdNrTabeli"_s);
    ukladKursu->addWidget(EdNrTabeli, 4, 1);
    calosc->addWidget(PanKurs);
    // Each page keeps its 124 pixels unless its controls need more (a larger font, a longer translation).
    for (QWidget* strona : {PanData, PanKurs})
        strona->setFixedHeight(std::max(TQORBazaDanych::SkalujOdleglosc(124), strona->sizeHint().height()));

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(kw::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});

    TKMQuery& kursy = *FWaluta.QKursy;
    // Starts from the date of the current rate row. An inactive or empty query, or one with no
    // current position, has no date to read, and then today is proposed.
    Data = kursy.GetActive() && !kursy.IsEmpty() && kursy.GetPosition() >= 0
               ? kursy.FieldByName(u"Data"_s).GetAsDateTime().Date()
               : TDateTime::Today();
    setMinimumWidth(std::max(TQORBazaDanych::SkalujOdleglosc(442), minimumSizeHint().width()));
    resize(minimumWidth(), height());
}

QString TFmQORKursWaluty::Pole(const char* sprzedazy, const char* zakupu) const
{
    // The two names are the sale and the purchase field of the same quantity: Pole("Kurs",
    // "KursZak") gives "Kurs" for a sale and "KursZak" for a purchase. Swapping the arguments
    // reaches the opposite side, as ZapiszKurs does.
    return QString::fromLatin1(FSprzedaz ? sprzedazy : zakupu);
}

void TFmQORKursWaluty::PokazStroneDaty()
{
    // While this is false AkceptujKontrolke takes nothing from the controls of the rate page,
    // which have not been filled yet, and ObsluzPrzycisk reads OK as a step forward.
    StronaKursu = false;
    DtpData->setDate(Data.ToQDate());
    PanKurs->hide();
    PanData->show();
    DopasujWysokosc();
    StatBar->ButtonByName(u"OK"_s).SetText(kw::Tekst(u"Text"_s, u"Dalej"_s));
    DtpData->setFocus();
}

void TFmQORKursWaluty::DopasujWysokosc()
{
    // The bar may wrap its buttons into a second row in a narrow window: its height follows the width.
    const int szerokosc = std::max(width(), minimumWidth());
    const int pasek =
        StatBar->hasHeightForWidth() ? StatBar->heightForWidth(szerokosc) : StatBar->sizeHint().height();
    // The taller page counts even while it is hidden, so the window does not jump when the pages
    // change. With pages of 124 and 140, a gap of 8 and a bar of 30, the height is 140 + 8 + 30 =
    // 178.
    const int wysokosc = std::max(PanData->height(), PanKurs->height()) + TQORBazaDanych::SkalujOdleglosc(8) +
                         std::max(pasek, StatBar->minimumSizeHint().height());
    if (height() != wysokosc)
        setFixedHeight(wysokosc);
}

void TFmQORKursWaluty::PokazStroneKursu()
{
    Data = TDateTime::FromQDate(DtpData->date());
    CbJestKurs->setText(
        kw::Tekst(u"str"_s, u"Dla daty "_s) + DtpData->date().toString(u"yyyy-MM-dd"_s) +
        kw::Tekst(u"str_00001"_s, u" zapamiętać kurs "_s) +
        (FSprzedaz ? kw::Tekst(u"str_00002"_s, u"sprzedażowy"_s) : kw::Tekst(u"str_00003"_s, u"zakupowy"_s)) +
        kw::Tekst(u"str_00004"_s, u" waluty"_s));
    // Starting values from the currency itself, which remain when no row holds a rate for this
    // side. The currency supplies the effective rate, so the source rate is worked back from it.
    Spread = FSprzedaz ? FWaluta.PodajSpread() : FWaluta.PodajSpreadZak();
    KursEfektywny = FSprzedaz ? FWaluta.PodajKurs() : FWaluta.PodajKursZak();
    KursZrodlowy = OdliczSpread(Spread, KursEfektywny);
    NrTabeli.clear();

    TKMQuery& kursy = *FWaluta.QKursy;
    const QString kurs = Pole("Kurs", "KursZak");
    std::optional<std::pair<int, int>> dokladny, pozniejszy, wczesniejszy; // (row, distance)
    {
        TMPrzegladanieDanych przegladanie(kursy);
        for (kursy.First(); !kursy.GetEof(); kursy.Next()) {
            // A row may hold a rate for the other side only; such a row has nothing to propose
            // here.
            if (kursy.FieldByName(kurs).GetIsNull())
                continue;
            // Positive for a row later than the chosen date, negative for an earlier one. An exact
            // hit ends the search, otherwise the nearest row on each side is kept, the first one
            // found winning a tie on the same side.
            const int d = kw::Dni(Data, kursy.FieldByName(u"Data"_s).GetAsDateTime());
            if (d == 0) {
                dokladny = {kursy.GetPosition(), 0};
                break;
            }
            auto& najblizszy = d > 0 ? pozniejszy : wczesniejszy;
            if (!najblizszy || std::abs(d) < najblizszy->second)
                najblizszy = {kursy.GetPosition(), std::abs(d)};
        }
        Zapamietac = true;
        // At equal distance the later date's rate is proposed.
        const auto wybrany = dokladny ? dokladny
                             : pozniejszy && wczesniejszy
                                 ? (wczesniejszy->second < pozniejszy->second ? wczesniejszy : pozniejszy)
                             : pozniejszy ? pozniejszy
                                          : wczesniejszy;
        // An exact date wins, then the smaller distance: 3 days before beats 5 days after. When
        // rows lie on one side only, the nearest of them is taken.
        if (wybrany) {
            kursy.SetPosition(wybrany->first);
            KursEfektywny = PobierzKursZPola(kursy.FieldByName(kurs));
            const TMField& spread = kursy.FieldByName(Pole("Spread", "SpreadZak"));
            // A row without a spread leaves the currency's spread in place. This must be settled
            // before the source rate, which is computed from it when the row does not store one.
            if (!spread.GetIsNull())
                Spread = PobierzProcentZPola(spread);
            const TMField& zrodlowy = kursy.FieldByName(Pole("KursZr", "KursZakZr"));
            KursZrodlowy =
                zrodlowy.GetIsNull() ? OdliczSpread(Spread, KursEfektywny) : PobierzKursZPola(zrodlowy);
            NrTabeli = kursy.FieldByName(Pole("NrTabeli", "NrTabeliZak")).GetAsString().trimmed();
        }
    }
    // Set only when all values are ready, since from here on AkceptujKontrolke may write the
    // contents of the controls back into them.
    StronaKursu = true;
    DostosujWszystkieKontrolki();
    PanData->hide();
    PanKurs->show();
    DopasujWysokosc();
    StatBar->ButtonByName(u"OK"_s).SetText(kw::Tekst(u"Text_00001"_s, u"OK"_s));
    CbJestKurs->setFocus();
}

void TFmQORKursWaluty::ZapiszKurs()
{
    // The rows are searched again because the rule differs from the proposal: a row of the same
    // date counts here even if this side's rate is null, so that sale and purchase rates for one
    // day share a row.
    TKMQuery& kursy = *FWaluta.QKursy;
    TMPrzegladanieDanych przegladanie(kursy);
    std::optional<std::pair<int, int>> dokladny, pozniejszy;
    for (kursy.First(); !kursy.GetEof(); kursy.Next()) {
        const int d = kw::Dni(Data, kursy.FieldByName(u"Data"_s).GetAsDateTime());
        if (d == 0) {
            dokladny = {kursy.GetPosition(), 0};
            break;
        }
        // Only the nearest later row matters, as it marks the place for a new one.
        if (d > 0 && (!pozniejszy || d < pozniejszy->second))
            pozniejszy = {kursy.GetPosition(), d};
    }
    bool jestWiersz = true;
    bool najnowszy = false;
    if (dokladny) {
        kursy.SetPosition(dokladny->first);
        // The last row is taken as the newest, which holds as long as the rows run by ascending
        // date.
        najnowszy = dokladny->first == kursy.GetCount() - 1;
    } else if (pozniejszy && Zapamietac) {
        // A new date is inserted at the nearest later row, and one later than all others is
        // appended, to keep the order by date. With rows for days 1, 5 and 9, day 3 goes in at day
        // 5, while day 12 goes to the end and becomes the newest.
        kursy.SetPosition(pozniejszy->first);
        kursy.Insert();
        kursy.FieldByName(u"Data"_s).SetAsDateTime(Data);
    } else if (Zapamietac) {
        kursy.Append();
        kursy.FieldByName(u"Data"_s).SetAsDateTime(Data);
        najnowszy = true;
    } else {
        // No row for that date and the box unticked: there is nothing to write or to remove.
        jestWiersz = false;
    }
    // The positions are used below: 0 source rate, 1 spread, 2 effective rate, 3 table number.
    const QStringList pola{Pole("KursZr", "KursZakZr"), Pole("Spread", "SpreadZak"), Pole("Kurs", "KursZak"),
                           Pole("NrTabeli", "NrTabeliZak")};
    if (jestWiersz && Zapamietac) {
        // An existing link to the currency is not overwritten, and a currency with a negative id
        // leaves the field null.
        if (kursy.FieldByName(u"WalId"_s).GetIsNull() && FWaluta.PodajId() >= 0)
            kursy.FieldByName(u"WalId"_s).SetAsInteger(FWaluta.PodajId());
        UstawKursWPolu(kursy.FieldByName(pola[0]), KursZrodlowy);
        UstawProcentWPolu(kursy.FieldByName(pola[1]), Spread);
        UstawKursWPolu(kursy.FieldByName(pola[2]), KursEfektywny);
        kursy.FieldByName(pola[3]).SetAsString(NrTabeli.trimmed());
        // The currency's own spread and rate follow the newest row only; an entry for an earlier
        // day must not replace the current rate with an old one.
        if (najnowszy) {
            FSprzedaz ? FWaluta.UstawSpread(Spread) : FWaluta.UstawSpreadZak(Spread);
            FSprzedaz ? FWaluta.UstawKurs(KursEfektywny) : FWaluta.UstawKursZak(KursEfektywny);
        }
    } else if (jestWiersz) {
        // Unticking the box withdraws this side's rate. The swapped names look at the other side:
        // for a sale, a null KursZak means the row holds nothing else and is deleted, while a
        // filled one keeps the row and only the four sale fields are cleared.
        if (kursy.FieldByName(Pole("KursZak", "Kurs")).GetIsNull())
            kursy.Delete();
        else
            for (const QString& p : pola)
                kursy.FieldByName(p).SetNull();
    }
    FWaluta.ZaznaczZmianeKursu(FSprzedaz, Data);
}

void TFmQORKursWaluty::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // The percent sign belongs to the display text alone; the text for editing is the bare number.
    // Controls not named here keep the text passed in, and the base class is called in each case.
    if (kontrolka == MEdKursZr)
        tekst = FormatujKurs(doWyswietlenia, KursZrodlowy);
    else if (kontrolka == MEdKurs)
        tekst = FormatujKurs(doWyswietlenia, KursEfektywny);
    else if (kontrolka == MEdSpread)
        tekst = doWyswietlenia ? FormatujProcent(1, Spread) + u" %"_s : FormatujProcent(0, Spread);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORKursWaluty::AkceptujKontrolke(QWidget* kontrolka)
{
    // An editor shows its display text until it is typed in; only typed text is taken.
    const auto* editor = dynamic_cast<TMEditor*>(kontrolka);
    // The check box and the table number field are not TMEditor, so the cast gives null and they
    // are taken without the test for typing.
    if ((editor == nullptr || editor->isModified()) && StronaKursu) {
        // When all controls are accepted in one pass the dependent ones are not refreshed, because
        // they may still hold typed text whose turn has not come.
        const bool wszystkie = AkceptacjaWszystkich;
        if (kontrolka == CbJestKurs) {
            Zapamietac = CbJestKurs->isChecked();
            if (!wszystkie)
                for (QWidget* k : {static_cast<QWidget*>(MEdKursZr), static_cast<QWidget*>(MEdSpread),
                                   static_cast<QWidget*>(MEdKurs), static_cast<QWidget*>(EdNrTabeli)})
                    DostosujKontrolke(k);
        } else if (kontrolka == MEdKursZr && Zapamietac) {
            const Currency v = ZamienTekstNaKurs(MEdKursZr->text());
            // A difference that rounds to zero at four decimal places is no edit: 4.2500 typed
            // over 4.25 changes nothing, 4.2501 does. This keeps the other rate from being
            // recomputed, and perhaps shifted by rounding, without need.
            if (!(v - KursZrodlowy).Round(4).IsZero()) {
                KursZrodlowy = v;
                KursEfektywny = DoliczSpread(Spread, KursZrodlowy);
                if (!wszystkie)
                    DostosujKontrolke(MEdKurs);
            }
        } else if (kontrolka == MEdSpread && Zapamietac) {
            const Currency v = ZamienTekstNaProcent(MEdSpread->text());
            if (!(v - Spread).Round(4).IsZero()) {
                // A new spread keeps the source rate fixed and moves the effective one.
                Spread = v;
                KursEfektywny = DoliczSpread(Spread, KursZrodlowy);
                if (!wszystkie)
                    DostosujKontrolke(MEdKurs);
            }
        } else if (kontrolka == MEdKurs && Zapamietac) {
            const Currency v = ZamienTekstNaKurs(MEdKurs->text());
            if (!(v - KursEfektywny).Round(4).IsZero()) {
                // The effective rate is the one case worked backwards: the spread stays and the
                // source rate is derived from it.
                KursEfektywny = v;
                KursZrodlowy = OdliczSpread(Spread, KursEfektywny);
                if (!wszystkie)
                    DostosujKontrolke(MEdKursZr);
            }
        } else if (kontrolka == EdNrTabeli && Zapamietac) {
            // The second trim is needed because the cut to 60 characters can fall just after a
            // space; if the 60th character is a space, 59 are kept.
            NrTabeli = EdNrTabeli->text().trimmed().left(60).trimmed();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORKursWaluty::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbJestKurs) {
        CbJestKurs->setChecked(Zapamietac);
    } else if (kontrolka == MEdKursZr || kontrolka == MEdSpread || kontrolka == MEdKurs) {
        auto* e = static_cast<TMEditor*>(kontrolka);
        // Unticking the box disables the fields and their labels but leaves the values in memory,
        // so ticking it again brings them back into use unchanged.
        e->setEnabled(Zapamietac);
        e->Odswiez();
        (e == MEdKursZr ? LblKursZr : e == MEdSpread ? LblSpread : LblKurs)->setEnabled(Zapamietac);
    } else if (kontrolka == EdNrTabeli) {
        EdNrTabeli->setText(NrTabeli);
        EdNrTabeli->setEnabled(Zapamietac);
        LblNrTabeli->setEnabled(Zapamietac);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORKursWaluty::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        // The first OK only turns the page and sets no modal result, so the window stays open.
        if (!StronaKursu) {
            PokazStroneKursu();
            return true;
        }
        // The field being edited may hold typed text not yet taken, so the controls must be
        // accepted before ZapiszKurs reads the state.
        AkceptujWszystkieKontrolki();
        ZapiszKurs();
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool EdytujKursWaluty(TDmQORWaluta& waluta, bool sprzedaz)
{
    const QString klucz = u"Okna\\KursWaluty"_s;
    TFmQORKursWaluty okno(nullptr, &waluta, sprzedaz);
    // The date page has to be prepared before the window is shown, as the constructor leaves both
    // pages unhidden and the date field without Data. The result is true only after OK on the rate
    // page; cancelling on either page never reaches ZapiszKurs, so the rate rows are not edited.
    okno.PokazStroneDaty();
    okno.WczytajUstawienia(klucz);
    const bool ok = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return ok;
}
