/*
 * Edits one moment of a weekly cycle in a small modal dialog and hands it back as a single number.
 * PodajCzasCyklu splits the caller's value into weekday, hour and minute fields, fills the
 * controls from them, runs the dialog and joins the fields again on OK. Between those steps the
 * three fields hold the state: DostosujKontrolke and PodajTekstKontrolki carry it to the controls,
 * AkceptujKontrolke brings it back, and the arrow handlers change it directly. The fields must
 * therefore be set before the controls are refreshed.
 */
#include "pricing/ui/FmQORHarmWpisCykl.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "pricing/CzasCyklu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORHarmWpisCykl_detail
{

const QString Sekcja = u"QorWyDok_FQorHWDT"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

} // namespace FmQORHarmWpisCykl_detail

namespace fhc = FmQORHarmWpisCykl_detail;

TFmQORHarmWpisCykl::TFmQORHarmWpisCykl(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORHarmWpisCykl"_s);
    setWindowTitle(fhc::T(u"Caption"_s, u"Podaj dzień tygodnia i czas"_s));
    auto* uklad = new QHBoxLayout(PodajObszar());
    uklad->setContentsMargins(12, 16, 12, 16);
    uklad->setSpacing(6);
    LblDataCzas = new QLabel(fhc::T(u"LblDataCCaption"_s, u"Początek/koniec promocji"_s), PodajObszar());
    LblDataCzas->setObjectName(u"LblDataCzas"_s);
    CbDzienTyg = new QComboBox(PodajObszar());
    CbDzienTyg->setObjectName(u"CbDzienTyg"_s);
    // The position in this list is the stored weekday less one, so a translation has to keep seven
    // lines, separated by newlines and starting with Monday.
    CbDzienTyg->addItems(
        fhc::T(u"CbDzienTItems"_s, u"poniedziałek\nwtorek\nśroda\nczwartek\npiątek\nsobota\nniedziela"_s)
            .split(u'\n'));
    MEdGodz = new TMEditor(PodajObszar(), u"MEdGodz"_s, true);
    auto* sep = new QLabel(u":"_s, PodajObszar());
    sep->setStyleSheet(u"font-weight: bold"_s);
    MEdMin = new TMEditor(PodajObszar(), u"MEdMin"_s, true);
    for (TMEditor* e : {MEdGodz, MEdMin}) {
        e->setMaxLength(2);
        e->setFixedWidth(48);
        e->setAlignment(Qt::AlignRight);
        PowiazEdytor(e);
    }
    MEdGodz->OnButtonClick = [this](bool g) { MEdGodzButtonClick(g); };
    MEdMin->OnButtonClick = [this](bool g) { MEdMinButtonClick(g); };
    PowiazZmiane(CbDzienTyg);
    uklad->addWidget(LblDataCzas);
    uklad->addWidget(CbDzienTyg);
    uklad->addWidget(MEdGodz);
    uklad->addWidget(sep);
    uklad->addWidget(MEdMin);
    uklad->addStretch(1);
    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Anuluj"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fhc::Sekcja, {{"PrevCtrl", "StatBarButtonsPrevCtrlText"},
                                       {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                       {"Enter", "StatBarButtonsEnterText"},
                                       {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                       {"OK", "StatBarButtonsOKText"},
                                       {"Anuluj", "StatBarButtonsAnulujText"}});
    resize(std::max(460, sizeHint().width()), sizeHint().height());
    UstawRamkeStala();
}

// Clamps the field itself through the reference, not just the text, so a value out of range is
// corrected as soon as it is shown. A minute of 75 becomes 59; an hour of 7 reads "07" for display
// and "7" for editing.
void TFmQORHarmWpisCykl::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        int& wartosc = kontrolka == MEdGodz ? Godzina : Minuta;
        wartosc = std::clamp(wartosc, 0, kontrolka == MEdGodz ? 23 : 59);
        tekst = doWyswietlenia ? QString::number(wartosc).rightJustified(2, u'0') : QString::number(wartosc);
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORHarmWpisCykl::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbDzienTyg) {
        const int dzien = CbDzienTyg->currentIndex() + 1;
        // With nothing selected the index is -1, which gives 0 here, and the previous weekday
        // stays.
        if (dzien >= 1 && dzien <= 7)
            DzienTygodnia = dzien;
    } else if (kontrolka == MEdGodz) {
        Godzina = std::clamp(LiczbaZPola(MEdGodz->text(), Godzina), 0, 23);
        // While all controls are accepted in one go the editor is not redrawn; after a single
        // acceptance the redraw shows the clamped number in place of the typed one, such as 23 for
        // 27.
        if (!AkceptacjaWszystkich)
            MEdGodz->Odswiez();
    } else if (kontrolka == MEdMin) {
        Minuta = std::clamp(LiczbaZPola(MEdMin->text(), Minuta), 0, 59);
        if (!AkceptacjaWszystkich)
            MEdMin->Odswiez();
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORHarmWpisCykl::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == CbDzienTyg) {
        // The clamp comes first so that the index lies within 0 to 6 whatever value the caller
        // passed in.
        DzienTygodnia = std::clamp(DzienTygodnia, 1, 7);
        CbDzienTyg->setCurrentIndex(DzienTygodnia - 1);
    } else if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        static_cast<TMEditor*>(kontrolka)->Odswiez();
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Steps stop at the ends and do not wrap: up from 23 stays at 23, down from 0 stays at 0.
void TFmQORHarmWpisCykl::MEdGodzButtonClick(bool wGore)
{
    Godzina = std::clamp(Godzina + (wGore ? 1 : -1), 0, 23);
    MEdGodz->Odswiez();
}

// Minutes do not carry into the hour, so up from 59 leaves both fields as they were.
void TFmQORHarmWpisCykl::MEdMinButtonClick(bool wGore)
{
    Minuta = std::clamp(Minuta + (wGore ? 1 : -1), 0, 59);
    MEdMin->Odswiez();
}

void TFmQORHarmWpisCykl::MEdGodzKeyPress(QChar& klawisz)
{
    if (klawisz != u':')
        return;
    // A null character is the sign to eventFilter that the key has been used up.
    klawisz = QChar();
    PokazKontrolke(MEdMin);
}

bool TFmQORHarmWpisCykl::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == MEdGodz && zdarzenie->type() == QEvent::KeyPress) {
        const QString tekst = static_cast<QKeyEvent*>(zdarzenie)->text();
        // Keys that carry no text, such as the arrows, skip this test and go to the base
        // unchanged.
        if (tekst.size() == 1) {
            QChar klawisz = tekst[0];
            MEdGodzKeyPress(klawisz);
            // Returning true stops the event here, so the colon never reaches the hour editor
            // after the focus has moved on.
            if (klawisz.isNull())
                return true;
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

bool TFmQORHarmWpisCykl::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // An empty result means the press was not settled there and goes to the base; a result of
    // false is still an answer and is returned as it is.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool PodajCzasCyklu(int moment, int& wartosc)
{
    const QString klucz = u"Okna\\DataCzasHarmCykl"_s;
    TFmQORHarmWpisCykl okno(nullptr);
    okno.LblDataCzas->setText(moment == 0 ? fhc::T(u"HaPokazFmLblDataCCaption"_s, u"Początek promocji:"_s)
                              : moment == 1
                                  ? fhc::T(u"HaPokazFmLblDataCCaption_00001"_s, u"Koniec promocji:"_s)
                                  : fhc::T(u"HaPokazFmLblDataCCaption_00002"_s, u"Czas ustawienia cen:"_s));
    RozbijCzasCyklu(wartosc, okno.DzienTygodnia, okno.Godzina, okno.Minuta);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // Settings are saved after OK and after cancelling alike; only the caller's value depends on
    // the outcome.
    okno.ZapiszUstawienia(klucz);
    if (ok)
        wartosc = ZlozCzasCyklu(okno.DzienTygodnia, okno.Godzina, okno.Minuta);
    return ok;
}
