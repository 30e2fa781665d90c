/*
 * Shows the modal dialog that collects the options of a group VAT rate change and stores them in
 * the TQORGrupowaZmianaStawkiVAT object it was given; carrying out the change is left to the
 * caller. The dialog has two modes: with a plan document it asks only for the rates, without one
 * also for the price handling and the document date. Pokaz drives it in a fixed order: fill the
 * rate lists, load the settings, set the values, compute the size, show the window. The OK handler
 * then checks the choices, asks for confirmation and sets the modal result that Pokaz turns into
 * its answer.
 */
#include "pricing/ui/FmQORGrupowaZmianaStawkiVAT.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "framework/StawkaVat.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "pricing/QORGrupowaZmianaStawkiVAT.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaStawkiVAT_detail
{

const QString Sekcja = u"QorWyDok_FQorGZSV"_s;
const QString Klucz = u"Okna\\GrupowaZmianaStawki"_s;
// Plan mode keeps its settings under a key of its own, so they do not mix with those of the
// immediate change, which shows more controls.
const QString KluczPlanu = u"Okna\\DopisaniePozycjiDoPlanuZmianyStawek"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// A panel of explanation lines in one colour, each a label of its own.
QWidget* Panel(QWidget* rodzic, const char* nazwa, const QColor& kolor, int pierwszy,
               const QList<std::pair<QString, QString>>& linie)
{
    auto* panel = TFmQORGrupowaZmianaBase::Nazwany(new QWidget(rodzic), nazwa);
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(8, 4, 8, 4);
    uklad->setSpacing(0);
    // The first number is given by the caller so that label names stay unique across panels: 1 to
    // 5 in PanKomunikat1, 6 and 7 in PanDokumenty, 8 to 14 in PanKomunikat2.
    int numer = pierwszy;
    for (const auto& [id, tekst] : linie) {
        // An empty id means the line is shown as given, without a lookup of a translation.
        auto* l = new QLabel(id.isEmpty() ? tekst : T(id, tekst), panel);
        l->setObjectName(u"Label%1"_s.arg(numer++));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kolor);
        l->setPalette(p);
        uklad->addWidget(l);
    }
    return panel;
}

const QString NettoBezZmian = u"netto bez zmian, zmieni się brutto"_s;
const QString PrzeliczNetto = u"przelicz netto, by zachować brutto bez zmian"_s;

} // namespace FmQORGrupowaZmianaStawkiVAT_detail

namespace fgz = FmQORGrupowaZmianaStawkiVAT_detail;

// The dialog keeps a reference to zmiana and writes its results there, so that object has to
// outlive the window. The rate lists stay empty until WypelnijStawki is called.
TFmQORGrupowaZmianaStawkiVAT::TFmQORGrupowaZmianaStawkiVAT(QWidget* owner, TQORGrupowaZmianaStawkiVAT& zmiana)
    : TFmQORWDDlgBase(owner), Zmiana(zmiana)
{
    setObjectName(u"FmQORGrupowaZmianaStawkiVAT"_s);
    setWindowTitle(fgz::T(u"Caption"_s, u"Grupowa zmiana stawki VAT"_s));
    QFont czcionka(u"Arial"_s);
    czcionka.setPixelSize(13);
    setFont(czcionka);
    QWidget* o = PodajObszar();
    auto* kolumna = new QVBoxLayout(o);
    kolumna->setContentsMargins(0, 4, 0, 4);
    kolumna->setSpacing(0);

    auto* gora = new QWidget(o);
    auto* siatka = new QGridLayout(gora);
    siatka->setContentsMargins(8, 2, 8, 2);
    siatka->setVerticalSpacing(4);
    LblTowarow = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblTowarowCaption"_s, u"Zaznaczono towarów:"_s), gora), "LblTowarow");
    MEdTowarow = TFmQORGrupowaZmianaBase::Licznik(gora, "MEdTowarow");
    LblBezBlokady = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblBezBlokadyCaption"_s, u"w tym bez blokady stawki:"_s), gora), "LblBezBlokady");
    MEdBezBlokady = TFmQORGrupowaZmianaBase::Licznik(gora, "MEdBezBlokady");
    RbStawkaPoczNieWybrana = TFmQORGrupowaZmianaBase::Nazwany(
        new QRadioButton(fgz::T(u"RbStawkaPoczNieWybranaCaption"_s,
                                u"Wykonaj dla wszystkich, &niezależnie od aktualnej stawki VAT"_s),
                         gora),
        "RbStawkaPoczNieWybrana");
    // Both radio buttons share the parent gora, so Qt makes them exclusive, and checking one here
    // means that there is a choice from the start. Without a stored setting the change is not
    // limited to a starting rate.
    RbStawkaPoczNieWybrana->setChecked(true);
    RbStawkaPoczWybrana = TFmQORGrupowaZmianaBase::Nazwany(
        new QRadioButton(fgz::T(u"RbStawkaPoczWybranaCaption"_s,
                                u"Wykonaj tylko dla towarów, które teraz mają &stawkę:"_s),
                         gora),
        "RbStawkaPoczWybrana");
    CbStawkaPocz = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(gora), "CbStawkaPocz");
    LblStawka = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblStawkaCaption"_s, u"Nowa stawka VAT:"_s), gora), "LblStawka");
    CbStawka = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(gora), "CbStawka");
    siatka->addWidget(LblTowarow, 0, 0);
    siatka->addWidget(MEdTowarow, 0, 1);
    siatka->addWidget(LblBezBlokady, 1, 0);
    siatka->addWidget(MEdBezBlokady, 1, 1);
    siatka->addWidget(RbStawkaPoczNieWybrana, 2, 0, 1, 2);
    siatka->addWidget(RbStawkaPoczWybrana, 3, 0);
    siatka->addWidget(CbStawkaPocz, 3, 1);
    siatka->addWidget(LblStawka, 4, 0);
    siatka->addWidget(CbStawka, 4, 1);
    kolumna->addWidget(gora);
    kolumna->addStretch();
    for (QWidget* w :
         {static_cast<QWidget*>(RbStawkaPoczNieWybrana), static_cast<QWidget*>(RbStawkaPoczWybrana)})
        PowiazZmiane(w);

    const QColor granat(0, 0, 128);
    PanKomunikat1 = fgz::Panel(
        o, "PanKomunikat1", granat, 1,
        {{u"Label1Caption"_s, u"W bazie danych zapamiętywane są ceny netto. Jeśli cena netto pozostanie"_s},
         {u"Label2Caption"_s,
          u"niezmieniona, to po zmianie stawki VAT zmieni się odpowiednia cena brutto."_s},
         {u"Label3Caption"_s, u"Opcjonalnie, program może tak przeliczyć cenę netto, żeby to cena brutto"_s},
         {u"Label4Caption"_s, u"pozostała niezmieniona. Pierwszy z parametrów dotyczy ceny ewidencyjnej"_s},
         {u"Label5Caption"_s, u"a drugi - czterech poziomów ceny sprzedaży."_s}});
    PanKomunikat2 = fgz::Panel(
        o, "PanKomunikat2", Qt::red, 8,
        {{QString(), u"Opcje ustawienia sposobu przeliczenia ceny zakupu i ceny sprzedaży podczas "_s},
         {QString(), u"zmiany stawki VAT są uzależnione od następujących parametrów konfiguracji"_s},
         {QString(), u"na zakładce \"Centrala\":"_s},
         {QString(), u"- Przy zmianie VAT, gdy cena zak. nie narzucana"_s},
         {QString(), u"- Przy zmianie VAT, gdy ceny sp. nie narzucane"_s},
         {QString(), u"Tylko poprzez zmianę tych parametrów, można zmienić opcje przeliczania"_s},
         {QString(), u"ceny zakupu i ceny sprzedaży podczas grupowej operacji zmiany stawki VAT."_s}});
    kolumna->addWidget(PanKomunikat1);
    kolumna->addWidget(PanKomunikat2);

    PanOdRazu = TFmQORGrupowaZmianaBase::Nazwany(new QWidget(o), "PanOdRazu");
    auto* odRazu = new QVBoxLayout(PanOdRazu);
    odRazu->setContentsMargins(0, 0, 0, 0);
    odRazu->setSpacing(0);
    auto* ceny = new QWidget(PanOdRazu);
    auto* siatkaCen = new QGridLayout(ceny);
    siatkaCen->setContentsMargins(8, 4, 8, 4);
    // The order of the items carries meaning, since the OK handler tests for index 1. Take a net
    // price of 100.00 at 8%, which is 108.00 gross, going to 23%: item 0 keeps 100.00 net and the
    // gross becomes 123.00, while item 1 keeps 108.00 gross and the net becomes 87.80.
    const QStringList pozycje{fgz::T(u"CbCenyZakBruttoItems"_s, fgz::NettoBezZmian),
                              fgz::T(u"CbCenyZakBruttoItems_00001"_s, fgz::PrzeliczNetto)};
    LblCenyZakBrutto = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblCenyZakBruttoCaption"_s, u"Ceny zakupu:"_s), ceny), "LblCenyZakBrutto");
    CbCenyZakBrutto = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(ceny), "CbCenyZakBrutto");
    CbCenyZakBrutto->addItems(pozycje);
    LblCenySpBrutto = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblCenySpBruttoCaption"_s, u"Ceny sprzedaży:"_s), ceny), "LblCenySpBrutto");
    CbCenySpBrutto = TFmQORGrupowaZmianaBase::Nazwany(new QComboBox(ceny), "CbCenySpBrutto");
    CbCenySpBrutto->addItems({fgz::T(u"CbCenySpBruttoItems"_s, fgz::NettoBezZmian),
                              fgz::T(u"CbCenySpBruttoItems_00001"_s, fgz::PrzeliczNetto)});
    siatkaCen->addWidget(LblCenyZakBrutto, 0, 0);
    siatkaCen->addWidget(CbCenyZakBrutto, 0, 1);
    siatkaCen->addWidget(LblCenySpBrutto, 1, 0);
    siatkaCen->addWidget(CbCenySpBrutto, 1, 1);
    siatkaCen->setColumnStretch(1, 1);
    odRazu->addWidget(ceny);
    odRazu->addWidget(fgz::Panel(
        PanOdRazu, "PanDokumenty", granat, 6,
        {{u"Label6Caption"_s, u"W każdym magazynie zostanie zapisany dokument Zmiany stawek VAT,"_s},
         {u"Label7Caption"_s, u"bilansujący wartość magazynu w cenach zakupu i sprzedaży."_s}}));
    auto* data = new QWidget(PanOdRazu);
    auto* ukladDaty = new QHBoxLayout(data);
    ukladDaty->setContentsMargins(8, 4, 8, 4);
    LblDataDok = TFmQORGrupowaZmianaBase::Nazwany(
        new QLabel(fgz::T(u"LblDataDokCaption"_s, u"Data na dokumentach Zmiany Stawek VAT:"_s), data),
        "LblDataDok");
    DtpDataDok = TFmQORGrupowaZmianaBase::Nazwany(new QDateEdit(data), "DtpDataDok");
    DtpDataDok->setCalendarPopup(true);
    PowiazZmiane(DtpDataDok);
    ukladDaty->addWidget(LblDataDok);
    ukladDaty->addWidget(DtpDataDok);
    ukladDaty->addStretch();
    odRazu->addWidget(data);
    QWidget* rekomendacja =
        fgz::Panel(PanOdRazu, "PanRekomendacja", Qt::red, 1,
                   {{QString(), u"UWAGA: Zaleca się przeprowadzanie zmiany stawek VAT dla wielu towarów"_s},
                    {QString(), u"nie przy pomocy tej operacji grupowej, tylko z wykorzystaniem dokumentu"_s},
                    {QString(), u"Planowanej zmiany stawek VAT dostępnego w menu głównym programu."_s}});
    // The panel numbered its labels from 1, which repeats names used in PanKomunikat1, so they are
    // renamed here. The loop bound has to equal the number of lines passed above, because the
    // found label is used without a null check.
    for (int i = 0; i < 3; ++i)
        rekomendacja->findChild<QLabel*>(u"Label%1"_s.arg(i + 1))
            ->setObjectName(u"LblRekomendacja%1"_s.arg(i + 1));
    odRazu->addWidget(rekomendacja);
    kolumna->addWidget(PanOdRazu);

    // At a chain's head office the shops follow the configuration, so the options are fixed there.
    TDmQORWDWykazy& wykazy = Zmiana.Wykazy;
    const bool centrala = wykazy.CzyCentrala(false);
    // Any nonzero parameter value selects item 1, recalculating the net price, and zero selects
    // item 0.
    const auto wybierz = [&](QComboBox* c, int parametr) {
        c->setCurrentIndex(wykazy.PodajParametr(parametr)->GetAsInteger() != 0 ? 1 : 0);
        c->setEnabled(!centrala);
    };
    wybierz(CbCenyZakBrutto, centrala ? 468 : 102);
    wybierz(CbCenySpBrutto, centrala ? 469 : 0);
    PanKomunikat2->setVisible(centrala);

    // The names "OK" and "Anuluj" are the keys by which the button code finds these buttons and
    // have to stay as they are. The caption of OK is set again by ModyfikujPrzyciski to suit the
    // mode.
    StatBar->AddButton(u"OK"_s, u"Zmieniaj stawki"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fgz::Sekcja, PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s});
    UstawRamkeStala();
}

// Hides the panels that do not apply and then fixes the window size to what is left. The hiding
// has to come first, because the sum skips hidden panels. It reads PlanDokument, so the mode has
// to be settled before the call.
void TFmQORGrupowaZmianaStawkiVAT::UstawWysokosc()
{
    // A plan only takes goods and their rate: the prices and the date are the plan's.
    const bool plan = Zmiana.PlanDokument != nullptr;
    PanKomunikat2->setHidden(plan || !Zmiana.Wykazy.CzyCentrala(false));
    PanKomunikat1->setHidden(plan);
    PanOdRazu->setHidden(plan);
    int wysokosc = StatBar->sizeHint().height() + TQORBazaDanych::SkalujOdleglosc(8) + 8;
    // Only direct children are counted, as the hint of a panel already includes its contents. The
    // test is isHidden and not isVisible because the window is not on screen yet, when isVisible
    // would be false for every panel and the height would come out too small.
    for (QWidget* w : PodajObszar()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            wysokosc += w->sizeHint().height();
    setFixedSize(std::max(478, PodajObszar()->sizeHint().width()), wysokosc);
}

// The position in each combo box equals the index in the matching list of Zmiana, and the OK
// handler turns it back into a rate that way. Sorting the boxes or adding an extra item would
// select wrong rates.
void TFmQORGrupowaZmianaStawkiVAT::WypelnijStawki()
{
    CbStawka->clear();
    for (int i = 0; i < Zmiana.NoweStawki.PodajLiczbe(); ++i)
        CbStawka->addItem(FormatujStawkeVat(Zmiana.NoweStawki.PodajStawke(i), true));
    // With no rates to offer the index is -1, which the OK handler refuses.
    CbStawka->setCurrentIndex(CbStawka->count() > 0 ? 0 : -1);
    CbStawkaPocz->clear();
    for (int i = 0; i < Zmiana.StawkiPoczatkowe.PodajLiczbe(); ++i)
        CbStawkaPocz->addItem(FormatujStawkeVat(Zmiana.StawkiPoczatkowe.PodajStawke(i), true));
    // A default starting rate that is not in the list gives a negative index, and the first rate
    // is taken instead.
    const int domyslna = Zmiana.StawkiPoczatkowe.PodajIndeks(Zmiana.DomyslnaStawkaPocz);
    CbStawkaPocz->setCurrentIndex(domyslna >= 0 ? domyslna : (CbStawkaPocz->count() > 0 ? 0 : -1));
}

// Makes the starting rate selectable only while the filter is on. It has to run after each change
// of the radio buttons, and Pokaz calls it once more after the stored settings are loaded.
void TFmQORGrupowaZmianaStawkiVAT::UstawStanKontrolek()
{
    const bool filtr = RbStawkaPoczWybrana->isChecked();
    // Only the checked radio button accepts focus from the Tab key, while the other can still be
    // clicked.
    RbStawkaPoczNieWybrana->setFocusPolicy(filtr ? Qt::ClickFocus : Qt::StrongFocus);
    RbStawkaPoczWybrana->setFocusPolicy(filtr ? Qt::StrongFocus : Qt::ClickFocus);
    CbStawkaPocz->setEnabled(filtr);
    QPalette p = CbStawkaPocz->palette();
    // The colour is taken from the application palette, since the combo box's own palette may
    // still hold the grey set by an earlier call and could not give the normal background back.
    p.setColor(QPalette::Base,
               QApplication::palette(CbStawkaPocz).color(filtr ? QPalette::Base : QPalette::Button));
    CbStawkaPocz->setPalette(p);
    TFmQORWDDlgBase::UstawStanKontrolek();
}

void TFmQORGrupowaZmianaStawkiVAT::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The caption follows the same PlanDokument test that selects the branch in ObsluzPrzycisk, so
    // the two have to change together.
    bar->ButtonByName(u"OK"_s).SetText(Zmiana.PlanDokument ? u"Dodaj do pozycji"_s : u"Zmieniaj stawki"_s);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

void TFmQORGrupowaZmianaStawkiVAT::AkceptujKontrolke(QWidget* kontrolka)
{
    // A switch of the filter has to enable or grey the rate box at once, before the base class
    // goes on with its own handling.
    if (kontrolka == RbStawkaPoczNieWybrana || kontrolka == RbStawkaPoczWybrana)
        UstawStanKontrolek();
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// For OK, true is returned only after the modal result 1 has been set. The fields of Zmiana are
// filled step by step during the checks, so after a refusal some already hold new values, and only
// the result of Pokaz tells whether they count.
bool TFmQORGrupowaZmianaStawkiVAT::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                  bool akcjaDozwolona)
{
    if (!przycisk->HasName(u"OK"_s)) {
        // An empty optional means the helper did not deal with this button, and the base class
        // gets it.
        if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
            return *wynik;
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    }
    if (!akcjaDozwolona)
        return false;
    // The controls are accepted before the code below reads their values.
    AkceptujWszystkieKontrolki();
    const QString tytul = fgz::T(u"Caption"_s, u"Grupowa zmiana stawki VAT"_s);
    // Shows the message, leads the user to the control concerned and returns false, so each check
    // can refuse in a single return statement.
    const auto odmowa = [&](const QString& id, const QString& tekst, QWidget* kontrolka) {
        TxTools::MsgBox(fgz::T(id, tekst), tytul, 48);
        PokazKontrolke(kontrolka);
        return false;
    };
    const int nowa = CbStawka->currentIndex();
    // Covers both no selection, which is -1, and an index beyond the list, so PodajStawke is not
    // called with a bad position.
    if (nowa < 0 || nowa >= Zmiana.NoweStawki.PodajLiczbe())
        return odmowa(u"TxToolsMsgBox"_s, u"Nie wybrano stawki"_s, CbStawka);
    Zmiana.NowaStawka = Zmiana.NoweStawki.PodajStawke(nowa);
    Zmiana.FiltrStawkiPocz = RbStawkaPoczWybrana->isChecked();
    // StawkaPocz is written only when the filter is on. Otherwise it keeps its earlier value, so
    // code that reads it has to look at FiltrStawkiPocz first.
    if (Zmiana.FiltrStawkiPocz) {
        const int pocz = CbStawkaPocz->currentIndex();
        if (pocz < 0 || pocz >= Zmiana.StawkiPoczatkowe.PodajLiczbe())
            return odmowa(u"TxToolsMsgBox_00001"_s, u"Nie wybrano stawki początkowej"_s, CbStawkaPocz);
        Zmiana.StawkaPocz = Zmiana.StawkiPoczatkowe.PodajStawke(pocz);
        // Equal rates are refused because goods at 23% moved to 23% would not change at all.
        if (Zmiana.StawkaPocz == Zmiana.NowaStawka)
            return odmowa(u"TxToolsMsgBox_00002"_s, u"Wybrano identyczne stawki: początkową i nową"_s,
                          CbStawkaPocz);
    }
    // This is the same working set whose size Pokaz shows in MEdBezBlokady.
    const int ile = Zmiana.ZbiorRoboczy.GetCount();
    if (Zmiana.PlanDokument) {
        // The singular is used for exactly 1, so the question names "1 towar" but "5 towarów".
        const QString pytanie =
            u"Czy dopisać "_s + QString::number(ile) + (ile == 1 ? u" towar"_s : u" towarów"_s) + u"?"_s;
        if (TxTools::MsgBox(pytanie, fgz::T(u"TxToolsMsgBox_00006"_s, u"Planowanie zmiany stawek VAT"_s),
                            4 + 32 + 256) != 6)
            return false;
        // Plan mode ends here, leaving the price options and DataDok in Zmiana untouched, in line
        // with the panel that UstawWysokosc hides.
        UstawWynikModalny(1);
        return true;
    }
    Zmiana.ZachowajZakBrutto = CbCenyZakBrutto->currentIndex() == 1;
    Zmiana.ZachowajSpBrutto = CbCenySpBrutto->currentIndex() == 1;
    Zmiana.DataDok = TDateTime::FromQDate(DtpDataDok->date());
    // An installation with the price list service refuses the immediate change. The test stands
    // after the plan branch, so adding goods to a plan is still possible there.
    if (Zmiana.Wykazy.CzySerwisCennikow()) {
        TxTools::MsgBox(
            u"W tej instalacji zmiana stawek VAT powinna być przeprowadzana przy pomocy Talvexów"_s,
            u"Operacja zablokowana"_s, 48);
        return false;
    }
    const QString pytanie = fgz::T(u"TxToolsMsgBox_00003"_s, u"Czy ustawić teraz stawkę VAT na wartość "_s) +
                            FormatujStawkeVat(Zmiana.NowaStawka, true) + u"\r\n"_s +
                            fgz::T(u"TxToolsMsgBox_00004"_s, u"dla "_s) + QString::number(ile) +
                            TQORGrupowaZmianaStawkiVAT::SlowoTowarow(ile) +
                            fgz::T(u"TxToolsMsgBox_00005"_s, u" zgodnie z wybranymi opcjami?"_s);
    // Yes and No, the question icon, No as the default.
    if (TxTools::MsgBox(pytanie, tytul, 4 + 32 + 256) != 6)
        return false;
    UstawWynikModalny(1);
    return true;
}

// Returns true when the user confirmed, and then zmiana holds the chosen options. The window has
// no owner and lives only for the duration of this call.
bool TFmQORGrupowaZmianaStawkiVAT::Pokaz(TQORGrupowaZmianaStawkiVAT& zmiana)
{
    TFmQORGrupowaZmianaStawkiVAT okno(nullptr, zmiana);
    okno.WypelnijStawki();
    TDmQORWDWykazy& wykazy = zmiana.Wykazy;
    TDateTime data = wykazy.PodajParametr(608)->GetAsDateTime();
    // A value below 0.1 day means that no date is set: 0.0 becomes today, while 45000.0 is kept. A
    // head office whose parameter 467 equals 2 also gets today, even if a date is stored. The date
    // of a plan document, assigned next, overrides both.
    if (data.Value() < 0.1 || (wykazy.CzyCentrala(false) && wykazy.PodajParametr(467)->GetAsInteger() == 2))
        data = TDateTime::Today();
    if (zmiana.PlanDokument)
        data = zmiana.PlanDokument->PodajDate();
    // One reference serves both loading and saving, so the two cannot end up under different keys.
    // It points to constants of namespace scope and stays valid.
    const QString& klucz = zmiana.PlanDokument ? fgz::KluczPlanu : fgz::Klucz;
    okno.WczytajUstawienia(klucz);
    // The set of selected goods may be null, and the counter is then left blank instead of showing
    // 0.
    okno.MEdTowarow->setText(zmiana.ZaznaczoneTowary ? QString::number(zmiana.ZaznaczoneTowary->GetCount())
                                                     : QString());
    okno.MEdBezBlokady->setText(QString::number(zmiana.ZbiorRoboczy.GetCount()));
    // Set after WczytajUstawienia, so a stored value cannot replace the date worked out above.
    okno.DtpDataDok->setDate(data.ToQDate());
    okno.UstawWysokosc();
    okno.DostosujWszystkieKontrolki();
    okno.UstawStanKontrolek();
    const bool ok = okno.ShowModal() == 1;
    // The settings are saved whatever the outcome, so choices made before a cancel are kept too.
    okno.ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORGrupowaZmianaStawkiVAT::Zarejestruj()
{
    // Hands over Pokaz as a function, which lets the pricing class open the dialog without
    // depending on the user interface code. The registration has to take place before the window
    // is first asked for.
    TQORGrupowaZmianaStawkiVAT::UstawOkno(&TFmQORGrupowaZmianaStawkiVAT::Pokaz);
}
