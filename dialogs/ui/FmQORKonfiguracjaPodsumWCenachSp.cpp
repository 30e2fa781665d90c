/*
 * Lets the user tick document kinds in a fixed list and stores the choice as one text parameter.
 * Wybrane holds the ticked row numbers and is the only state the grid callbacks read and change.
 * DostosujWszystkieKontrolki fills it from the stored setting, so it has to run before the window
 * is shown, and "OK" in ObsluzPrzycisk turns the rows into codes. The parameter is not touched
 * before that.
 */
#include "dialogs/ui/FmQORKonfiguracjaPodsumWCenachSp.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstPodsumowan(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorKPS"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}
// Rows run from 0 to 9, and the row number is passed as it is to PodajOpisTypuDok and
// PodajKodTypuDok. A new kind therefore needs a description and a code under the next number as
// well as a higher count here.
constexpr int LiczbaTypow = 10;
} // namespace

TFmQORKonfiguracjaPodsumWCenachSp::TFmQORKonfiguracjaPodsumWCenachSp(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy)
{
    setObjectName(u"FmQORKonfiguracjaPodsumWCenachSp"_s);
    setWindowTitle(TekstPodsumowan("Caption", "Konfiguracja - podsumowań w cenach sprzedaży"));
    resize(481, 247 + 40);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // The panel above the header is kept for translations that name it, but the header says the same.
    auto* panInfo = new QWidget(PodajObszar());
    panInfo->setObjectName(u"PanInfo"_s);
    auto* label1 = new QLabel(TekstPodsumowan("Label1Caption",
                                              "Pokazać podsumowanie w cenach sprzedaży na dokumentach:"),
                              panInfo);
    label1->setObjectName(u"Label1"_s);
    (new QVBoxLayout(panInfo))->addWidget(label1);
    panInfo->hide();
    uklad->addWidget(panInfo);
    HdTypyDok = new TMHeader(PodajObszar());
    HdTypyDok->setObjectName(u"HdTypyDok"_s);
    QFont czcionka(u"Arial"_s);
    czcionka.setBold(true);
    czcionka.setPixelSize(13);
    HdTypyDok->setFont(czcionka);
    HdTypyDok->GetSections().Add(
        u"TypyDok"_s,
        TekstPodsumowan("HdTypyDokSections1Title",
                        "Pokazać podsumowanie w cenach sprzedaży na edytorach dokumentów"),
        400, true, false, Qt::AlignHCenter | Qt::AlignVCenter);
    HdTypyDok->setStretchLastSection(true);
    uklad->addWidget(HdTypyDok);
    GrTypyDok = new TMTextGrid(PodajObszar(), HdTypyDok, u"GrTypyDok"_s);
    GrTypyDok->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrTypyDok->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GrTypyDok->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uklad->addWidget(GrTypyDok, 1);
    GrTypyDok->OnGetText = [](int c, int r, QString& t) {
        if (c == 0)
            t = PodajOpisTypuDok(r);
    };
    GrTypyDok->OnGetEditStyle = [](int, int) { return int(TMTextGrid::esCheckBox); };
    // Only rows 0 to 9 of the first column have a box, and Wybrane is asked only about those,
    // since z is worked out from m.
    GrTypyDok->OnGetCheckState = [this](int c, int r, bool& z, bool& m) {
        m = c == 0 && r >= 0 && r < LiczbaTypow;
        z = m && Wybrane.Contains(r);
    };
    GrTypyDok->OnButtonClick = [this](int c, int r, bool z) {
        // A click outside the known rows is ignored, so Wybrane never receives from here a number
        // that has no code.
        if (c != 0 || r < 0 || r >= LiczbaTypow)
            return;
        if (z)
            Wybrane.Add(r);
        else
            Wybrane.Remove(r);
        // The boxes are drawn from Wybrane through OnGetCheckState, so the grid must be repainted
        // for the new tick to show.
        GrTypyDok->viewport()->update();
    };
    StatBar->AddButton(u"OK"_s, TekstPodsumowan("StatBarButtons1Text_00005", "OK"), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstPodsumowan("StatBarButtons1Text_00006", "Anuluj"),
                       QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(u"QorWyDok_FQorKPS"_s, PrzyciskiPol());
}

void TFmQORKonfiguracjaPodsumWCenachSp::DostosujWszystkieKontrolki()
{
    Wybrane.Clear();
    GrTypyDok->SetRowCount(LiczbaTypow);
    // The stored kinds are read on the first call only, the one PokazKonfiguracjePodsumWCenachSp
    // makes before showing the window.
    if (PierwszeOdswiezenie) {
        WczytajTypyDokPodsumWCenachSp(*Wykazy, Wybrane);
        PierwszeOdswiezenie = false;
    }
    TFmQORWDDlgBase::DostosujWszystkieKontrolki();
}

bool TFmQORKonfiguracjaPodsumWCenachSp::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                       bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        QStringList kody;
        for (int w : Wybrane.Values())
            kody << PodajKodTypuDok(w);
        // The codes are joined with ";", so a code must not contain one. Ticking rows 0 and 3
        // stores the codes of those two kinds with one ";" between them; with nothing ticked an
        // empty text is stored.
        Wykazy->PodajParametr(621)->SetAsString(kody.join(u';'));
        // Set after the parameter is written, so a caller that gets true can read the new choice
        // at once.
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        // No question is asked here: the ticks live only in Wybrane and go away with the window.
        UstawWynikModalny(2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp(TDmQORWDWykazy& wykazy)
{
    const QString klucz = u"Okna\\KonfPodsumWCSp"_s;
    auto okno = std::make_unique<TFmQORKonfiguracjaPodsumWCenachSp>(nullptr, &wykazy);
    okno->WczytajUstawienia(klucz);
    // Follows WczytajUstawienia and precedes ShowModal, as this call sets the row count and loads
    // the ticks.
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    // Runs after "Anuluj" too, so the window's settings are kept whichever way it closed.
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORKonfiguracjaPodsumWCenachSp::Zarejestruj()
{
    // Gives TDmQORWDWykazy the function that opens this window; the wykazy passed to it must live
    // until the modal call returns.
    TDmQORWDWykazy::UstawDialogPodsumowania(
        &TFmQORKonfiguracjaPodsumWCenachSp::PokazKonfiguracjePodsumWCenachSp);
}
