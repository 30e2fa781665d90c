/*
 * Changes three things for the selected goods, each behind its own check box: the active or
 * deleted status, the ordering status with a sell-off date, and the novelty mark with its start
 * day and length. Accepting a control copies its state into the worker. Adjusting a control works
 * out what is enabled from user rights and from the other controls, and calls itself for the
 * controls that depend on it. The three leading boxes are the source of their own state, while the
 * other values are mostly refilled from the worker.
 */
#include "goods/ui/FmQORGrupowaZmianaStatusuTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORTowar.h"
#include "goods/QORGrupowaZmianaStatusuTowaru.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaStatusuTowaru_detail
{

// All texts of this window are looked up in one section by id, with the Polish wording passed
// along as the default.
QString TekstSt(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorGZSt"_s, QString::fromLatin1(id), domyslny);
}

// Turns a day number, the whole part of a TDateTime, into a calendar date; DzienDaty does the
// reverse.
QDate DataDnia(int dzien)
{
    return TDateTime(double(dzien)).ToQDateTime().date();
}

// Floor drops any time of day, so a value of 45000.75 would give day 45000.
int DzienDaty(const QDate& data)
{
    return int(std::floor(TDateTime::FromQDate(data).Value()));
}

} // namespace FmQORGrupowaZmianaStatusuTowaru_detail

namespace gzst = FmQORGrupowaZmianaStatusuTowaru_detail;

TFmQORGrupowaZmianaStatusuTowaru::TFmQORGrupowaZmianaStatusuTowaru(QWidget* owner,
                                                                   TQORGrupowaZmianaStatusuTowaru& zmiana)
    : TFmQORGrupowaZmianaBase(owner, zmiana, QString(), u"OK"_s,
                              gzst::TekstSt("Rezygnacja", u"Rezygnacja"_s)),
      FZmiana(zmiana)
{
    // This dialog has no use for the base's second counter, whose caption was passed as an empty
    // string, so both its label and its field are hidden.
    LblBezBlokady->hide();
    MEdBezBlokady->hide();
    LblTowarow->setText(gzst::TekstSt("LblTowarowCaption", u"Zaznaczono towarów:"_s));
    // Only the caption changes. The button keeps the name "OK", by which ModyfikujPrzyciski finds
    // it later.
    StatBar->ButtonByName(u"OK"_s).SetText(gzst::TekstSt("Wykonaj", u"Wykonaj"_s));
    QWidget* o = PodajObszar();
    QGridLayout* u = PodajUklad();
    CbZmianaStatusTowaru = TFmQORGrupowaZmianaBase::Nazwany(
        new QCheckBox(gzst::TekstSt("CbZmianaStatusTowaruCaption", u"Zmień status towarów"_s), o),
        "CbZmianaStatusTowaru");
    LblStatus = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblStatusCaption", u"Nowy status towaru:"_s), o), "LblStatus");
    CbStatus = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(o), "CbStatus");
    // The order is part of the logic: index 0 stands for deleted and index 1 for active, both when
    // accepting and when adjusting CbStatus.
    CbStatus->addItems({gzst::TekstSt("Usuniety", u"Usunięty"_s), gzst::TekstSt("Aktywny", u"Aktywny"_s)});
    CbZmianaStatusDoZam = TFmQORGrupowaZmianaBase::Nazwany(
        new QCheckBox(gzst::TekstSt("CbZmianaStatusDoZamCaption", u"Zmień status do zamówień towarów"_s), o),
        "CbZmianaStatusDoZam");
    LblStatDoZam = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblStatDoZamCaption", u"Status do zamówień:"_s), o), "LblStatDoZam");
    CbStatusDoZam = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(o), "CbStatusDoZam");
    // Each item's index is the StatusZam value itself, from 0 to 3. Index 3 is the one that opens
    // the sell-off date.
    for (int i = 0; i <= 3; ++i)
        CbStatusDoZam->addItem(NazwaStatusuZam(i, false));
    auto* lblWyprz1 = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblWyprzData1Caption", u"Towar wyprzedażowy można przyjmować "_s), o),
        "LblWyprzData1");
    auto* lblWyprz2 = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblWyprzData2Caption", u"na dostawach do dnia:"_s), o), "LblWyprzData2");
    DtpWyprzedaz = TFmQORGrupowaZmianaBase::Nazwany(new QDateEdit(o), "DtpWyprzedaz");
    DtpWyprzedaz->setCalendarPopup(true);
    CbZmianaNowosc = TFmQORGrupowaZmianaBase::Nazwany(
        new QCheckBox(gzst::TekstSt("CbZmianaNowoscCaption", u"Zmień nowość towarów"_s), o),
        "CbZmianaNowosc");
    CbNowosc = TFmQORGrupowaZmianaBase::Nazwany(
        new QCheckBox(gzst::TekstSt("CbNowoscCaption", u"Nowość:"_s), o), "CbNowosc");
    LblNowoscOd = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblNowoscOdCaption", u"od"_s), o), "LblNowoscOd");
    DtpNowoscOd = TFmQORGrupowaZmianaBase::Nazwany(new QDateEdit(o), "DtpNowoscOd");
    DtpNowoscOd->setCalendarPopup(true);
    LblNowoscPrzez = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblNowoscPrzezCaption", u"przez"_s), o), "LblNowoscPrzez");
    MEdNowoscPrzez = new TMEditor(o, u"MEdNowoscPrzez"_s);
    MEdNowoscPrzez->setAlignment(Qt::AlignRight);
    MEdNowoscPrzez->setMaximumWidth(60);
    // The editor asks for its text through this callback, which leads to PodajTekstKontrolki and
    // so to the worker's NowoscPrzez.
    MEdNowoscPrzez->OnGetText = [this](bool doWyswietlenia) {
        QString t;
        PodajTekstKontrolki(t, MEdNowoscPrzez, doWyswietlenia);
        return t;
    };
    LblNowoscDni = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(gzst::TekstSt("LblNowoscDniCaption", u"dni"_s), o), "LblNowoscDni");

    // The counter moves on with the last widget of each row, so a label placed at r shares the row
    // with the control placed at r++. Starting at 2, the status box takes row 2, LblStatus and
    // CbStatus row 3, and the ordering box row 4.
    int r = 2;
    u->addWidget(CbZmianaStatusTowaru, r++, 0, 1, 2);
    u->addWidget(LblStatus, r, 0);
    u->addWidget(CbStatus, r++, 1);
    u->addWidget(CbZmianaStatusDoZam, r++, 0, 1, 2);
    u->addWidget(LblStatDoZam, r, 0);
    u->addWidget(CbStatusDoZam, r++, 1);
    u->addWidget(lblWyprz1, r++, 0, 1, 2);
    u->addWidget(lblWyprz2, r, 0);
    u->addWidget(DtpWyprzedaz, r++, 1);
    u->addWidget(CbZmianaNowosc, r++, 0, 1, 2);
    u->addWidget(CbNowosc, r, 0);
    auto* nowosc = new QHBoxLayout;
    nowosc->addWidget(LblNowoscOd);
    nowosc->addWidget(DtpNowoscOd);
    nowosc->addWidget(LblNowoscPrzez);
    nowosc->addWidget(MEdNowoscPrzez);
    nowosc->addWidget(LblNowoscDni);
    u->addLayout(nowosc, r++, 1);
    // The list type is spelled out because the pointers are of different classes, and a plain
    // braced list could not deduce a common one.
    for (QWidget* k :
         std::initializer_list<QWidget*>{CbZmianaStatusTowaru, CbStatus, CbZmianaStatusDoZam, CbStatusDoZam,
                                         DtpWyprzedaz, CbZmianaNowosc, CbNowosc, DtpNowoscOd, MEdNowoscPrzez})
        PowiazZmiane(k);
    UstawRamkeStala();
}

// Asks the rights held by the database object for a numeric code; DostosujKontrolke uses it to
// decide which boxes can be changed.
bool TFmQORGrupowaZmianaStatusuTowaru::Prawo(int kod) const
{
    return FZmiana.Wykazy->Baza->GetUprawnienia().Contains(kod);
}

void TFmQORGrupowaZmianaStatusuTowaru::UstawDniNowosci()
{
    // The singular form is used for exactly 1; 0, 2 or 30 get the plural.
    LblNowoscDni->setText(FZmiana.NowoscPrzez == 1 ? gzst::TekstSt("Dzien", u"dzień"_s)
                                                   : gzst::TekstSt("Dni", u"dni"_s));
}

void TFmQORGrupowaZmianaStatusuTowaru::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka,
                                                           bool doWyswietlenia)
{
    if (kontrolka == MEdNowoscPrzez)
        tekst = QString::number(FZmiana.NowoscPrzez);
    TFmQORGrupowaZmianaBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORGrupowaZmianaStatusuTowaru::AkceptujKontrolke(QWidget* kontrolka)
{
    // Each branch moves one control's state into the worker. The ordering status is clamped
    // because a combo box with nothing selected reports -1, which becomes 0 here. Dates are stored
    // as whole days.
    TQORGrupowaZmianaStatusuTowaru& z = FZmiana;
    if (kontrolka == CbZmianaStatusTowaru)
        z.ZmianaStatusu = CbZmianaStatusTowaru->isChecked();
    else if (kontrolka == CbStatus)
        z.NowyStatusUsuniety = CbStatus->currentIndex() == 0;
    else if (kontrolka == CbZmianaStatusDoZam)
        z.ZmianaStatusuDoZam = CbZmianaStatusDoZam->isChecked();
    else if (kontrolka == CbStatusDoZam)
        z.StatusZam = std::clamp(CbStatusDoZam->currentIndex(), 0, 3);
    else if (kontrolka == DtpWyprzedaz)
        z.WyprzedazDo = TDateTime(double(gzst::DzienDaty(DtpWyprzedaz->date())));
    else if (kontrolka == CbZmianaNowosc)
        z.ZmianaNowosci = CbZmianaNowosc->isChecked();
    else if (kontrolka == CbNowosc)
        z.UstawNowosc(CbNowosc->isChecked());
    else if (kontrolka == DtpNowoscOd)
        z.NowoscOd = gzst::DzienDaty(DtpNowoscOd->date());
    else if (kontrolka == MEdNowoscPrzez) {
        // The worker turns the text into a number of days, and the unit label is renewed
        // afterwards because it depends on that number.
        z.NowoscPrzez = z.DniNowosci(MEdNowoscPrzez->text());
        UstawDniNowosci();
    }
    TFmQORGrupowaZmianaBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaStatusuTowaru::DostosujKontrolke(QWidget* kontrolka)
{
    TQORGrupowaZmianaStatusuTowaru& z = FZmiana;
    const bool prawo272 = Prawo(272);
    if (kontrolka == CbStatus) {
        CbStatus->setCurrentIndex(z.NowyStatusUsuniety ? 0 : 1);
    } else if (kontrolka == CbZmianaStatusTowaru) {
        // The tick is not set from the worker here; the box's own state decides whether the label
        // and the list beside it are enabled.
        CbZmianaStatusTowaru->setEnabled(Prawo(297));
        LblStatus->setEnabled(CbZmianaStatusTowaru->isChecked());
        CbStatus->setEnabled(CbZmianaStatusTowaru->isChecked());
    } else if (kontrolka == CbZmianaStatusDoZam) {
        // Two rights meet here: 296 enables the box, while without 272 its tick is removed. The
        // state is then read back into the worker, so a tick cleared by this branch does not
        // remain set there.
        CbZmianaStatusDoZam->setEnabled(Prawo(296));
        if (!prawo272)
            CbZmianaStatusDoZam->setChecked(false);
        z.ZmianaStatusuDoZam = CbZmianaStatusDoZam->isChecked();
        const bool wlaczony = CbZmianaStatusDoZam->isChecked() && prawo272;
        LblStatDoZam->setEnabled(wlaczony);
        CbStatusDoZam->setEnabled(wlaczony);
        DostosujKontrolke(DtpWyprzedaz);
    } else if (kontrolka == CbStatusDoZam) {
        // The index is set before the date is adjusted, because the DtpWyprzedaz branch reads the
        // list's current index.
        CbStatusDoZam->setCurrentIndex(z.StatusZam);
        CbStatusDoZam->setEnabled(CbZmianaStatusDoZam->isChecked() && prawo272);
        DostosujKontrolke(DtpWyprzedaz);
    } else if (kontrolka == DtpWyprzedaz) {
        // Day 0 counts as not set and is replaced in the worker by the server's day plus 31: a
        // server time of 45000.6 gives 45031. A date already chosen is kept.
        if (std::floor(z.WyprzedazDo.Value()) == 0)
            z.WyprzedazDo = TDateTime(std::floor(z.Wykazy->Baza->PobierzCzasSerwera().Value()) + 31);
        // The date can be edited when three things hold together: status 3 is selected, right 272
        // is held and the ordering change is ticked.
        DtpWyprzedaz->setEnabled(CbStatusDoZam->currentIndex() == 3 && prawo272 &&
                                 CbZmianaStatusDoZam->isChecked());
        DtpWyprzedaz->setDate(gzst::DataDnia(int(std::floor(z.WyprzedazDo.Value()))));
    } else if (kontrolka == CbZmianaNowosc) {
        CbZmianaNowosc->setEnabled(Prawo(296));
        const bool wlaczony = CbZmianaNowosc->isChecked();
        // This enables or disables the whole novelty row at once. The call for CbNowosc below then
        // narrows it, since the start date and the number of days also need CbNowosc ticked.
        for (QWidget* k : std::initializer_list<QWidget*>{CbNowosc, LblNowoscOd, DtpNowoscOd, LblNowoscPrzez,
                                                          MEdNowoscPrzez, LblNowoscDni})
            k->setEnabled(wlaczony);
        if (!wlaczony)
            CbNowosc->setChecked(false);
        DostosujKontrolke(CbNowosc);
    } else if (kontrolka == CbNowosc) {
        // The worker is told first, because the two calls that follow show its NowoscOd and
        // NowoscPrzez.
        z.UstawNowosc(CbNowosc->isChecked());
        DostosujKontrolke(DtpNowoscOd);
        DostosujKontrolke(MEdNowoscPrzez);
    } else if (kontrolka == DtpNowoscOd) {
        DtpNowoscOd->setEnabled(CbNowosc->isChecked() && CbZmianaNowosc->isChecked());
        DtpNowoscOd->setDate(gzst::DataDnia(z.NowoscOd));
    } else if (kontrolka == MEdNowoscPrzez) {
        MEdNowoscPrzez->setEnabled(CbNowosc->isChecked() && CbZmianaNowosc->isChecked());
        MEdNowoscPrzez->Odswiez();
        UstawDniNowosci();
    }
    TFmQORGrupowaZmianaBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaStatusuTowaru::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base goes first so that the rule below has the last word on the OK button: at least one
    // of the three change boxes must be ticked.
    TFmQORGrupowaZmianaBase::ModyfikujPrzyciski(bar);
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(CbZmianaStatusTowaru->isChecked() || CbZmianaStatusDoZam->isChecked() ||
                       CbZmianaNowosc->isChecked());
}

bool TFmQORGrupowaZmianaStatusuTowaru::PokazIWykonaj(TDmQORWDWykazy* wykazy,
                                                     const TMacSetOfIntegers& zaznaczone)
{
    // The worker is created outside the callback and the window inside it, so the reference held
    // by the window stays valid for as long as the window exists.
    TQORGrupowaZmianaStatusuTowaru zmiana(zaznaczone, wykazy);
    return zmiana.PokazIWykonaj([&zmiana] {
        TFmQORGrupowaZmianaStatusuTowaru okno(nullptr, zmiana);
        return okno.Pokaz(u"Okna\\GrupowaZmianaStatusuTowaru"_s);
    });
}
