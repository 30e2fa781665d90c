/*
 * Lets the user edit one date, with or without hour and minute, in a modal dialog. Wartosc is the
 * only copy of the value being edited: AkceptujKontrolke carries a control's content into it,
 * DostosujKontrolke and PodajTekstKontrolki show it again, and the up/down clicks change it
 * directly. The constructor fixes the mode and the starting value, but the date and time fields
 * show nothing of it until DostosujWszystkieKontrolki runs. WybierzDateICzas keeps that order and
 * writes to the caller's variables only after the dialog was confirmed.
 */
#include "framework/ui/FmQORDataZCzasem.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <algorithm>

// koniecDnia and poczatekDnia count only together with zCzasem, and poczatekDnia wins when both
// are set. They choose the time that goes with a newly picked date.
TFmQORDataZCzasem::TFmQORDataZCzasem(QWidget* owner, const QString& tytul, bool koniecDnia, bool poczatekDnia,
                                     bool zCzasem, bool opcjonalna, bool zaznaczona, TDateTime wartosc)
    : TFmQORWDDlgBase(owner)
{
    setWindowTitle(tytul.trimmed().isEmpty() ? QStringLiteral("Wprowadź wartość") : tytul);
    auto* uklad = new QHBoxLayout(PodajObszar());
    uklad->setContentsMargins(12, 16, 12, 16);
    uklad->setSpacing(6);
    LblDataCzas = new QLabel(QStringLiteral("Data i czas:"), PodajObszar());
    LblDataCzas->setObjectName(QStringLiteral("LblDataCzas"));
    CbDataCzas = new QCheckBox(QStringLiteral("Data i czas:"), PodajObszar());
    CbDataCzas->setObjectName(QStringLiteral("CbDataCzas"));
    DtpData = new QDateEdit(PodajObszar());
    DtpData->setObjectName(QStringLiteral("DtpData"));
    DtpData->setCalendarPopup(true);
    MEdGodz = new TMEditor(PodajObszar(), QStringLiteral("MEdGodz"), true);
    MEdMin = new TMEditor(PodajObszar(), QStringLiteral("MEdMin"), true);
    LblSep = new QLabel(QStringLiteral(":"), PodajObszar());
    LblSep->setObjectName(QStringLiteral("LblSep"));
    LblSep->setBuddy(MEdMin);
    QFont gruba(QStringLiteral("Arial"));
    gruba.setPixelSize(13);
    gruba.setBold(true);
    LblSep->setFont(gruba);
    LblSep->setStyleSheet(QStringLiteral("color: #0f001f"));
    for (TMEditor* e : {MEdGodz, MEdMin}) {
        e->setMaxLength(2);
        e->setFixedWidth(48);
        e->setAlignment(Qt::AlignRight);
        PowiazTekstyEdytora(e);
    }
    MEdGodz->OnButtonClick = [this](bool g) { MEdGodzButtonClick(g); };
    MEdMin->OnButtonClick = [this](bool g) { MEdMinButtonClick(g); };
    // A typed ":" ends the hour and goes on to the minutes.
    connect(MEdGodz, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so taking the colon out here does not call this
        // handler again. Typing "8:" leaves "8" in the hour and moves on to the minutes.
        if (!t.contains(u':'))
            return;
        MEdGodz->setText(QString(t).remove(u':'));
        PokazKontrolke(MEdMin);
    });
    for (QWidget* w : {static_cast<QWidget*>(CbDataCzas), static_cast<QWidget*>(DtpData),
                       static_cast<QWidget*>(MEdGodz), static_cast<QWidget*>(MEdMin)})
        PowiazZmiane(w);
    uklad->addWidget(LblDataCzas);
    uklad->addWidget(CbDataCzas);
    uklad->addWidget(DtpData);
    uklad->addWidget(MEdGodz);
    uklad->addWidget(LblSep);
    uklad->addWidget(MEdMin);
    uklad->addStretch(1);

    StatBar->AddButton(QStringLiteral("OK"), QStringLiteral("Ustaw"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(QStringLiteral("Anuluj"), QStringLiteral("Nie zmieniaj"), QKeySequence(Qt::Key_Escape));

    CbDataCzas->setVisible(opcjonalna);
    LblDataCzas->setVisible(!opcjonalna);
    // The two flags have to be settled before the starting value below is computed, because that
    // reads DoKoncaDnia.
    if (zCzasem) {
        OdPoczatkuDnia = poczatekDnia;
        DoKoncaDnia = !poczatekDnia && koniecDnia;
    } else {
        LblDataCzas->setText(QStringLiteral("Data:"));
        CbDataCzas->setText(QStringLiteral("Data:"));
    }
    // Hiding the time fields is also how the date-only mode is remembered: AkceptujKontrolke later
    // asks MEdGodz->isHidden() instead of keeping a flag.
    MEdGodz->setVisible(zCzasem);
    LblSep->setVisible(zCzasem);
    MEdMin->setVisible(zCzasem);
    // An empty value starts as today at 00:00, or as today at 23:59 when DoKoncaDnia is set. A
    // given value keeps its time, except in the date-only mode, where the time is cut off.
    if (wartosc.Value() < 0.1)
        Wartosc = TDateTime::Today() + (DoKoncaDnia ? TDateTime::EncodeTime(23, 59, 0).Value() : 0.0);
    else
        Wartosc = zCzasem ? wartosc : wartosc.Date();
    // For a value that is not optional the hidden box stays ticked. The call after it puts the
    // fields into the enabled state that belongs to the tick.
    CbDataCzas->setChecked(!opcjonalna || zaznaczona);
    AkceptujKontrolke(CbDataCzas);
    resize(368, sizeHint().height());
    UstawRamkeStala();
}

// Tells whether the control can take input now. isHidden() is used because isVisible() would be
// false for every control until the dialog itself is on screen.
bool TFmQORDataZCzasem::CzyAktywny(QWidget* kontrolka) const
{
    return kontrolka->isEnabled() && !kontrolka->isHidden();
}

// Replaces the whole time of day and keeps the date. Seconds are dropped: 10:15:42 with the hour
// set to 11 becomes 11:15:00.
void TFmQORDataZCzasem::UstawCzas(int godzina, int minuta)
{
    Wartosc = Wartosc.Date() + TDateTime::EncodeTime(godzina, minuta, 0).Value();
}

void TFmQORDataZCzasem::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    // Shown, a number has two digits ("08"); for editing it is plain ("8"). The base still gets
    // the call, with the text already filled in.
    if (kontrolka == MEdGodz || kontrolka == MEdMin) {
        const QTime czas = Wartosc.ToQTime();
        const int liczba = kontrolka == MEdGodz ? czas.hour() : czas.minute();
        tekst = doWyswietlenia ? QStringLiteral("%1").arg(liczba, 2, 10, QLatin1Char('0')) : QString::number(liczba);
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Moves one control's content into Wartosc. A value is written only when it differs from the
// current one, so accepting an untouched field keeps even the seconds.
void TFmQORDataZCzasem::AkceptujKontrolke(QWidget* kontrolka)
{
    const QTime czas = Wartosc.ToQTime();
    if (kontrolka == CbDataCzas) {
        // The tick switches the fields on and off only when both the box and the time fields are
        // shown. In the date-only mode the date stays editable whatever the tick.
        if (!CbDataCzas->isHidden() && !MEdGodz->isHidden())
            for (QWidget* w : {static_cast<QWidget*>(DtpData), static_cast<QWidget*>(MEdGodz),
                               static_cast<QWidget*>(MEdMin)})
                w->setEnabled(CbDataCzas->isChecked());
    } else if (kontrolka == DtpData && DtpData->isEnabled()) {
        // Only a changed date may touch the time; otherwise accepting all fields would overwrite a
        // typed hour. With DoKoncaDnia, going from 3 May 10:15 to 4 May gives 4 May 23:59; with
        // neither flag it gives 4 May 10:15.
        const TDateTime data = TDateTime::FromQDate(DtpData->date());
        if (data.Value() != Wartosc.Date().Value()) {
            double pora = Wartosc.Time().Value();
            if (MEdGodz->isHidden() || OdPoczatkuDnia)
                pora = 0;
            else if (DoKoncaDnia)
                pora = TDateTime::EncodeTime(23, 59, 0).Value();
            Wartosc = data + pora;
            // While all controls are being accepted the time editors are not refreshed, which
            // leaves alone a text in them that has not been accepted yet.
            if (!AkceptacjaWszystkich) {
                MEdGodz->Odswiez();
                MEdMin->Odswiez();
            }
        }
    } else if (kontrolka == MEdGodz && CzyAktywny(MEdGodz)) {
        // A number beyond the range is pulled to its nearest end, so 27 becomes 23.
        const int godzina = std::clamp(LiczbaZPola(MEdGodz->text(), czas.hour()), 0, 23);
        if (godzina != czas.hour()) {
            UstawCzas(godzina, czas.minute());
            if (!AkceptacjaWszystkich)
                MEdMin->Odswiez();
        }
    } else if (kontrolka == MEdMin && CzyAktywny(MEdMin)) {
        const int minuta = std::clamp(LiczbaZPola(MEdMin->text(), czas.minute()), 0, 59);
        if (minuta != czas.minute()) {
            UstawCzas(czas.hour(), minuta);
            if (!AkceptacjaWszystkich)
                MEdGodz->Odswiez();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORDataZCzasem::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == DtpData)
        DtpData->setDate(Wartosc.ToQDate());
    else if ((kontrolka == MEdGodz || kontrolka == MEdMin) && !kontrolka->isHidden())
        static_cast<TMEditor*>(kontrolka)->Odswiez();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Steps from the hour in Wartosc and stops at 0 and 23 without wrapping, so the date never changes
// this way.
void TFmQORDataZCzasem::MEdGodzButtonClick(bool wGore)
{
    if (!CzyAktywny(MEdGodz))
        return;
    const QTime czas = Wartosc.ToQTime();
    const int godzina = std::clamp(czas.hour() + (wGore ? 1 : -1), 0, 23);
    if (godzina == czas.hour())
        return;
    UstawCzas(godzina, czas.minute());
    if (!AkceptacjaWszystkich) {
        MEdGodz->Odswiez();
        MEdMin->Odswiez();
    }
}

// Minutes stop at 0 and 59 and do not carry into the hour: one step up from 10:59 leaves 10:59.
void TFmQORDataZCzasem::MEdMinButtonClick(bool wGore)
{
    if (!CzyAktywny(MEdMin))
        return;
    const QTime czas = Wartosc.ToQTime();
    const int minuta = std::clamp(czas.minute() + (wGore ? 1 : -1), 0, 59);
    if (minuta == czas.minute())
        return;
    UstawCzas(czas.hour(), minuta);
    if (!AkceptacjaWszystkich) {
        MEdGodz->Odswiez();
        MEdMin->Odswiez();
    }
}

// The hour is left out on purpose of the controls on which Enter confirms, so there the base
// decides what Enter does. ObsluzEnter and the hint on the OK button share this test and must keep
// doing so.
bool TFmQORDataZCzasem::CzyEnterZatwierdza(QWidget* kontrolka) const
{
    if (kontrolka == nullptr)
        return false;
    if (kontrolka == MEdMin || kontrolka == DtpData)
        return CzyAktywny(kontrolka);
    return kontrolka == CbDataCzas && !CbDataCzas->isHidden();
}

void TFmQORDataZCzasem::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (CzyEnterZatwierdza(kontrolka)) {
        // With Ctrl the OK button is not pressed, yet the base is told not to move on to the next
        // control.
        przejdzDalej = false;
        if (!ctrl) {
            StatBar->ButtonByName(QStringLiteral("OK")).DoClick();
            return;
        }
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORDataZCzasem::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    bar->ButtonByName(QStringLiteral("OK"))
        .SetShortCutText(CzyEnterZatwierdza(PodajAktywnaKontrolke()) ? QStringLiteral("F2, Enter") : QString());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORDataZCzasem::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // An empty result means the button was neither handled nor refused there, and the base gets
    // its turn.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool WybierzDateICzas(TDateTime& wartosc, bool& ustawiona, bool opcjonalna, const QString& tytul, bool koniecDnia,
                      bool poczatekDnia, bool zCzasem)
{
    const QString klucz = QStringLiteral("Okna\\DataICzas");
    // The incoming `ustawiona` is the first state of the tick and matters only for an optional
    // value.
    TFmQORDataZCzasem okno(nullptr, tytul, koniecDnia, poczatekDnia, zCzasem, opcjonalna, ustawiona, wartosc);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool ok = okno.ShowModal() == 1;
    // The window's settings are saved after a cancel too, before the result is looked at.
    okno.ZapiszUstawienia(klucz);
    if (!ok)
        return false;
    if (opcjonalna && !okno.CbDataCzas->isChecked()) {
        ustawiona = false;
    } else {
        // The date-only mode hands back a value without a time of day.
        wartosc = zCzasem ? okno.Wartosc : okno.Wartosc.Date();
        ustawiona = true;
    }
    return true;
}
