/*
 * Shows the consents of one person or takes new decisions on them, using one dialog class with two
 * modes. The constructor builds the controls; the caller then hides or fills the form and date
 * fields and calls WczytajZgody, which loads Zestaw and makes one frame per consent. Frames and
 * consents are paired by index, and OK copies the check marks back into Zestaw through that
 * pairing. The buttons close the dialog with distinct results, which PokazZgody and NoweZgody turn
 * into flags. ObsluzZgodyKontrahenta runs the view first and then, if asked, forgetting or new
 * decisions.
 */
#include "customers/ui/FmQORZgodyKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "contractors/SlownikiKontrahenta.h"
#include "customers/DrukZgod.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "customers/ui/FmQORJednaZgoda.h"
#include "customers/ui/KontrolkiOkienZgod.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORZgodyKontrahenta_detail
{

constexpr int OpcjaZapominania = 60;
enum : int { PrawoDecyzji = 262, PrawoDruku = 263, PrawoZapominania = 264 };

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZgdy_001"_s, QString::fromLatin1(id), domyslny);
}

// Lays the frames out again whenever the scroll box changes its size.
class TPrzewijanie : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    // May be empty; resizeEvent tests it before calling.
    std::function<void()> PoZmianieRozmiaru;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base goes first, so that the scroll area has dealt with its new size before the
        // frames are measured against its viewport.
        QScrollArea::resizeEvent(e);
        if (PoZmianieRozmiaru)
            PoZmianieRozmiaru();
    }
};

bool Prawo(TDmQORWDWykazy* wykazy, int prawo)
{
    return wykazy->Baza->GetUprawnienia().Contains(prawo);
}

} // namespace FmQORZgodyKontrahenta_detail

namespace zgodyKontrahenta = FmQORZgodyKontrahenta_detail;

// The flags are narrowed to the mode here, so later code can trust them: ZapiszTeraz and
// MoznaZrezygnowac can be true only in decision mode, MoznaZmienicDecyzje and MoznaZapomniec only
// in view mode. For example, trybDecyzji false with zapiszTeraz true leaves ZapiszTeraz false.
TFmQORZgodyKontrahenta::TFmQORZgodyKontrahenta(QWidget* owner, TDmQORWDWykazy* wykazy,
                                               const TOsobaZgod& osoba, const TMacSetOfIntegers& typyOsob,
                                               bool trybDecyzji, bool moznaZmienic, bool moznaZapomniec,
                                               bool moznaZrezygnowac, bool zapiszTeraz)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Osoba(osoba), TypyOsob(typyOsob), TrybDecyzji(trybDecyzji),
      ZapiszTeraz(trybDecyzji && zapiszTeraz), MoznaZrezygnowac(trybDecyzji && moznaZrezygnowac),
      MoznaZmienicDecyzje(!trybDecyzji && moznaZmienic), MoznaZapomniec(!trybDecyzji && moznaZapomniec)
{
    using zgodyKontrahenta::Tekst;
    setObjectName(u"FmQORZgodyKontrahenta"_s);
    setWindowTitle(Tekst("Caption", u"Zgody kontrahenta - osoby fizycznej"_s));
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanNadZgodami = new QFrame(obszar);
    PanNadZgodami->setObjectName(u"PanNadZgodami"_s);
    PanNadZgodami->setFixedHeight(79);
    const auto etykieta = [this](const char* nazwa, const QString& tekst, int x, int y) {
        return UtworzEtykiete(PanNadZgodami, nazwa, tekst, x, y);
    };
    LblOsoba = etykieta("LblOsoba", Tekst("LblOsobaCaption", u"Nazwisko i imię:"_s), 8, 11);
    LblFormaData =
        etykieta("LblFormaData", Tekst("LblFormaCaption", u"Forma i data przekazania decyzji:"_s), 8, 37);
    // Both fields start 8 pixels to the right of the wider label, so a longer translation pushes
    // them together. With right edges at 110 and 200, x is 208 and the name field is 392 wide,
    // which keeps its end at 600.
    const int x = std::max(LblOsoba->geometry().right(), LblFormaData->geometry().right()) + 8;
    EdOpisKontrahenta = new QLineEdit(osoba.Nazwa, PanNadZgodami);
    EdOpisKontrahenta->setObjectName(u"EdOpisKontrahenta"_s);
    EdOpisKontrahenta->setReadOnly(true);
    EdOpisKontrahenta->setFocusPolicy(Qt::NoFocus);
    EdOpisKontrahenta->setGeometry(x, 8, 600 - x, 23);
    CbFormaZgody = new QComboBox(PanNadZgodami);
    CbFormaZgody->setObjectName(u"CbFormaZgody"_s);
    CbFormaZgody->setGeometry(x, 34, 270, 23);
    PowiazZmiane(CbFormaZgody);
    DtpDataZgody = new QDateEdit(PanNadZgodami);
    DtpDataZgody->setObjectName(u"DtpDataZgody"_s);
    DtpDataZgody->setCalendarPopup(true);
    DtpDataZgody->setDisplayFormat(u"yyyy-MM-dd"_s);
    DtpDataZgody->setGeometry(x + 276, 34, 100, 23);
    PowiazZmiane(DtpDataZgody);
    LblZgody = etykieta("LblZgody", Tekst("LblZgodyCaption", u"Zgody:"_s), 8, 62);
    uklad->addWidget(PanNadZgodami);

    auto* przewijanie = new zgodyKontrahenta::TPrzewijanie(obszar);
    // Ramki is empty until WczytajZgody runs, so a resize before that only gives the inner widget
    // a size without any frames.
    przewijanie->PoZmianieRozmiaru = [this] { UlozRamki(); };
    SBox = przewijanie;
    SBox->setObjectName(u"SBox"_s);
    SBox->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of this widget, which is the parent of the consent frames.
    // It is not made resizable by the area, so UlozRamki has to set its size.
    SBox->setWidget(new QWidget);
    uklad->addWidget(SBox, 1);

    PanRazemZKarta = new QFrame(obszar);
    PanRazemZKarta->setObjectName(u"PanRazemZKarta"_s);
    PanRazemZKarta->setFixedHeight(40);
    auto* ukladUwagi = new QVBoxLayout(PanRazemZKarta);
    LblRazemZKarta = new QLabel(
        Tekst("LblRazemCaption",
              u"Uwaga: Wybrane zgody zostaną zapisane do bazy po zatwierdzeniu karty kontrahenta."_s),
        PanRazemZKarta);
    LblRazemZKarta->setObjectName(u"LblRazemZKarta"_s);
    LblRazemZKarta->setAlignment(Qt::AlignCenter);
    QFont pogrubiona = LblRazemZKarta->font();
    pogrubiona.setFamily(u"Arial"_s);
    pogrubiona.setBold(true);
    LblRazemZKarta->setFont(pogrubiona);
    QPalette paleta = LblRazemZKarta->palette();
    // The colour is taken from the palette's highlight, so the note follows the colours in use
    // instead of a fixed value.
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::Highlight));
    LblRazemZKarta->setPalette(paleta);
    ukladUwagi->addWidget(LblRazemZKarta);
    uklad->addWidget(PanRazemZKarta);

    // All six buttons are added whatever the mode, and ModyfikujPrzyciski then shows those that
    // fit it. ModyfikujPrzyciski and ObsluzPrzycisk find the buttons by these names, so a name
    // changed here must be changed in both.
    StatBar->AddButton(u"OK"_s, Tekst("StatBarButtonsOKText", u"OK"_s), QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, Tekst("StatBarButtonsAnulujText", u"Anuluj"_s),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Rezygnacja"_s, Tekst("StatBarButtonsRezygnacText", u"Rezygnacja"_s),
                       QKeySequence(Qt::Key_F8));
    StatBar->AddButton(u"ZmianaDecyzji"_s, Tekst("StatBarButtonsZmianaDeText", u"Zmiana decyzji"_s),
                       QKeySequence(Qt::Key_F5));
    StatBar->AddButton(u"Zapomnij"_s, Tekst("StatBarButtonsZapomnijText", u"Zapominanie danych osobowych"_s),
                       QKeySequence(Qt::CTRL | Qt::Key_F8));
    StatBar->AddButton(u"Wydruk"_s, Tekst("StatBarButtonsWydrukText", u"Wydruk"_s), QKeySequence(Qt::Key_F4));
    // The base's field buttons take their texts from this dialog's section too.
    PrzetlumaczPrzyciskiWgNazw(u"QorWyDok_FQorZgdy_001"_s, PrzyciskiPol());
    resize(640, 480);
    setMinimumSize(640, 480);
}

TFmQORZgodyKontrahenta::~TFmQORZgodyKontrahenta()
{
    // The frames go last to first, because each was given the one before it when it was created.
    // Deleting a child widget also takes it out of its parent, so the scroll box does not delete
    // it a second time.
    for (auto it = Ramki.rbegin(); it != Ramki.rend(); ++it)
        delete *it;
}

// Fills the set in one of three ways. View mode reads the decisions on record; decision mode
// without "save now" brings back what the caller handed in, where each pointer may be null on its
// own; with "save now" the three arguments are ignored. It may be called again, since it removes
// the old frames first.
void TFmQORZgodyKontrahenta::WczytajZgody(const TMacSetOfIntegers* decyzje, const int* forma,
                                          const TDateTime* data)
{
    // The note that decisions wait for the contractor's card is true only when this dialog does
    // not write them itself.
    PanRazemZKarta->setVisible(TrybDecyzji && !ZapiszTeraz);
    // Out of the list first: a frame deleted with the focus in it hands the focus on, and the handlers that
    // run then must find only the frames that stay.
    const auto ramki = std::exchange(Ramki, {});
    for (auto it = ramki.rbegin(); it != ramki.rend(); ++it)
        delete *it;
    Zestaw.WczytajDlaTypowOsob(Wykazy, TypyOsob);
    if (!TrybDecyzji) {
        Zestaw.WczytajStanZgod(Wykazy, Osoba.KontrId);
    } else if (!ZapiszTeraz) {
        if (decyzje != nullptr)
            Zestaw.ZaznaczUdzielone(*decyzje);
        if (forma != nullptr)
            Zestaw.FormaDec = *forma;
        if (data != nullptr)
            Zestaw.DataDec = *data;
    }
    // A date below 0.1 counts as not set and becomes today. The form is filled in only along with
    // it: no date and form 0 give today and form 1, no date and form 3 give today and form 3,
    // while a set date leaves even form 0 alone.
    if (Zestaw.DataDec.Value() < 0.1) {
        Zestaw.DataDec = TDateTime::Today();
        if (Zestaw.FormaDec == 0)
            Zestaw.FormaDec = 1;
    }
    TFmQORJednaZgoda* poprzednia = nullptr;
    for (int i = 0; i < Zestaw.PodajLiczbeZgod(); ++i) {
        const TQORCzyZgoda& z = *Zestaw.PodajZgode(i);
        poprzednia = new TFmQORJednaZgoda(SBox->widget(), poprzednia, Wykazy, TrybDecyzji, z.ZgId, z.Wymagana,
                                          z.Wersja, z.FormaDec, z.DataDec);
        Ramki.push_back(poprzednia);
    }
    // Ramki[i] stands for consent i of Zestaw. The OK button relies on the same index, so neither
    // list may be sorted or thinned out without the other.
    for (size_t i = 0; i < Ramki.size(); ++i) {
        const TQORCzyZgoda& z = *Zestaw.PodajZgode(int(i));
        Ramki[i]->WczytajZgode();
        Ramki[i]->UstawStan(z.Udzielona, TrybDecyzji, z.Kiedy);
    }
    // New frames do not by themselves cause a resize of the scroll box, so they have to be laid
    // out here explicitly.
    UlozRamki();
    DostosujWszystkieKontrolki();
}

void TFmQORZgodyKontrahenta::UlozRamki()
{
    // Width for a vertical scroll bar and 5 more pixels is always kept free. A viewport of 630
    // with a 16 pixel bar gives 609; results below 200 are raised to 200 where they are used, and
    // the box then scrolls sideways if it is narrower.
    const int szerokosc =
        SBox->viewport()->width() - SBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 5;
    int gora = 0;
    // Stacks the frames without gaps, asking each for its height at the chosen width. Heights of
    // 50, 70 and 40 give tops of 0, 50 and 120 and an inner widget 160 high.
    for (TFmQORJednaZgoda* r : Ramki) {
        r->setGeometry(0, gora, std::max(szerokosc, 200), r->PodajWysokosc(std::max(szerokosc, 200)));
        gora += r->height();
        r->show();
    }
    // The scroll range follows from this size, so without the call frames below the old height
    // could not be reached.
    SBox->widget()->resize(std::max(szerokosc, 200), gora);
}

void TFmQORZgodyKontrahenta::UkryjFormeIDate()
{
    LblFormaData->hide();
    CbFormaZgody->hide();
    DtpDataZgody->hide();
    // The distance must be taken before the label moves. With labels at 62 and 37 it is 25, so the
    // panel shrinks from 79 to 54. A second call finds both labels at the same height and changes
    // nothing more.
    const int o = LblZgody->y() - LblFormaData->y();
    LblZgody->move(LblZgody->x(), LblFormaData->y());
    PanNadZgodami->setFixedHeight(PanNadZgodami->height() - o);
}

void TFmQORZgodyKontrahenta::WypelnijFormyDecyzji()
{
    CbFormaZgody->clear();
    int kod = 0;
    QString opis;
    // Asks for entries 0, 1, 2 and so on until PodajFormeZgody returns false. The code is stored
    // as the item's data, so what is read back later does not depend on the position in the list.
    for (int i = 0; PodajFormeZgody(i, true, kod, opis); ++i)
        CbFormaZgody->addItem(opis, kod);
}

void TFmQORZgodyKontrahenta::AkceptujKontrolke(QWidget* kontrolka)
{
    // In view mode the controls never write to Zestaw, which keeps the form and date as
    // WczytajZgody left them.
    if (TrybDecyzji) {
        // An empty combo box has index -1. Without this test its missing data would be read as 0
        // and replace the form already held.
        if (kontrolka == CbFormaZgody && CbFormaZgody->currentIndex() >= 0)
            Zestaw.FormaDec = CbFormaZgody->currentData().toInt();
        else if (kontrolka == DtpDataZgody)
            Zestaw.DataDec = TDateTime::FromQDate(DtpDataZgody->date());
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORZgodyKontrahenta::DostosujKontrolke(QWidget* kontrolka)
{
    if (TrybDecyzji) {
        if (kontrolka == CbFormaZgody) {
            // A form outside the short list shows as its last entry, "inny sposób".
            const int pozycja = CbFormaZgody->findData(Zestaw.FormaDec);
            // findData returns -1 for a code that is not listed. With four entries, such a code
            // selects index 3; with an empty list the result is -1, which means no selection.
            CbFormaZgody->setCurrentIndex(pozycja >= 0 ? pozycja : CbFormaZgody->count() - 1);
        } else if (kontrolka == DtpDataZgody) {
            // The date is checked here as well, because the controls can be refreshed while Zestaw
            // still has no date.
            if (Zestaw.DataDec.Value() < 0.1)
                Zestaw.DataDec = TDateTime::Today();
            DtpDataZgody->setDate(Zestaw.DataDec.ToQDateTime().date());
        }
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Sets which buttons show and what they say, from the mode and the flags. With "save now" the
// first two read "Zapisz teraz" and "Wyjście bez zapisu", in decision mode without it "OK" and
// "Anuluj", and in view mode OK is hidden and the second reads "Powrót".
void TFmQORZgodyKontrahenta::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    using zgodyKontrahenta::Tekst;
    // Visibility and enabling change together. The result is null when the bar has no such button,
    // so callers test it before setting a text.
    const auto pokaz = [bar](const char* nazwa, bool widoczny) {
        if (TMStatusButton* b = bar->FindButton(QString::fromLatin1(nazwa))) {
            b->SetVisible(widoczny);
            b->SetEnabled(widoczny);
        }
        return bar->FindButton(QString::fromLatin1(nazwa));
    };
    if (TMStatusButton* ok = pokaz("OK", TrybDecyzji))
        ok->SetText(ZapiszTeraz ? Tekst("TFmQORZgModyfikuBText", u"Zapisz teraz"_s)
                                : Tekst("TFmQORZgModyfikuBText_00001", u"OK"_s));
    if (TMStatusButton* anuluj = pokaz("Anuluj", true))
        anuluj->SetText(!TrybDecyzji  ? Tekst("TFmQORZgModyfikuBText_00002", u"Powrót"_s)
                        : ZapiszTeraz ? Tekst("TFmQORZgModyfikuBText_00003", u"Wyjście bez zapisu"_s)
                                      : Tekst("TFmQORZgModyfikuBText_00004", u"Anuluj"_s));
    pokaz("Rezygnacja", TrybDecyzji && !ZapiszTeraz && MoznaZrezygnowac);
    pokaz("ZmianaDecyzji", !TrybDecyzji && MoznaZmienicDecyzje);
    pokaz("Zapomnij", !TrybDecyzji && MoznaZapomniec);
    pokaz("Wydruk", CzyMoznaDrukowac());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Returns true when the press was dealt with. The conditions that decide which buttons show are
// tested again here, so a press on a button that does not fit the mode or the flags is refused
// with false. Names not known here go on to the base.
bool TFmQORZgodyKontrahenta::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                            bool akcjaDozwolona)
{
    using zgodyKontrahenta::Tekst;
    // Returns true so that it can end a chain of && conditions: the dialog closes only when all
    // those before it hold, and the value of the chain then reports the press as handled.
    const auto zamknij = [this](int wynik) {
        UstawWynikModalny(wynik);
        return true;
    };
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona || !TrybDecyzji)
            return false;
        // Takes over the form and date from their controls first; otherwise a value still being
        // edited could be missing from what is saved or handed back.
        AkceptujWszystkieKontrolki();
        for (size_t i = 0; i < Ramki.size(); ++i)
            Zestaw.PodajZgode(int(i))->Udzielona = Ramki[i]->CzyZaznaczona();
        // With "save now" both steps run before the dialog closes. Without it nothing is written,
        // and NoweZgody reads the result from Zestaw after the dialog has ended.
        if (ZapiszTeraz) {
            Zestaw.ZapiszDecyzje(Wykazy, Osoba.KontrId);
            WycofajZgodyNiewymagane(Wykazy, Osoba.KontrId, TypyOsob);
        }
        return zamknij(1);
    }
    if (przycisk->HasName(u"Anuluj"_s))
        return akcjaDozwolona && zamknij(2);
    if (przycisk->HasName(u"Rezygnacja"_s)) {
        if (!akcjaDozwolona || !TrybDecyzji || ZapiszTeraz || !MoznaZrezygnowac)
            return false;
        // "No" is the default button. Any answer but "Yes" leaves the dialog open, yet the press
        // still counts as handled.
        if (TxTools::MsgBox(Tekst("gObsluzPrifTxToolsMsgBox",
                                  u"Czy na pewno usunąć informację o nowych decyzjach dotyczących zgód?"_s),
                            Tekst("gObsluzPrifTxToolsMsgBox_00001", u"Rezygnacja z wprowadzenia zmian"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
            TxTools::idYes)
            return zamknij(WynikRezygnacja);
        return true;
    }
    if (przycisk->HasName(u"ZmianaDecyzji"_s))
        return akcjaDozwolona && !TrybDecyzji && MoznaZmienicDecyzje && zamknij(WynikZmianaDecyzji);
    if (przycisk->HasName(u"Zapomnij"_s))
        return akcjaDozwolona && !TrybDecyzji && MoznaZapomniec && zamknij(WynikZapomnij);
    if (przycisk->HasName(u"Wydruk"_s)) {
        if (!akcjaDozwolona || !CzyMoznaDrukowac())
            return false;
        Drukuj();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZgodyKontrahenta::CzyMoznaDrukowac()
{
    // PodajDrukujZgody gives the printing function, which may not be set. Drukuj calls it without
    // a test of its own, so ask this method before calling Drukuj.
    return !Osoba.Zapomniana && PodajDrukujZgody() &&
           zgodyKontrahenta::Prawo(Wykazy, zgodyKontrahenta::PrawoDruku);
}

// Collects the consents and passes them to the printing function. Decision mode sends only the
// consents and which are required; view mode adds the versions, the keys and the granted ones. For
// ids 5, -1 and 8 with only 8 granted, view mode sends 5 and 8, two versions, two keys and a
// granted set holding 8.
void TFmQORZgodyKontrahenta::Drukuj()
{
    QList<int> zgody;
    TMacSetOfIntegers wymagane, udzielone;
    QStringList wersje, klucze;
    for (int i = 0; i < Zestaw.PodajLiczbeZgod(); ++i) {
        const TQORCzyZgoda& z = *Zestaw.PodajZgode(i);
        // Entries with a negative id must be skipped before anything is added, because wersje and
        // klucze run in step with zgody.
        if (z.ZgId < 0)
            continue;
        zgody << z.ZgId;
        if (z.Wymagana)
            wymagane.Add(z.ZgId);
        if (!TrybDecyzji) {
            if (z.Udzielona)
                udzielone.Add(z.ZgId);
            wersje << z.Wersja;
            klucze << z.Kiedy;
        }
    }
    if (TrybDecyzji)
        PodajDrukujZgody()(Wykazy, 1, zgody, wymagane, nullptr, nullptr, nullptr, Osoba.KontrId, -1);
    else
        PodajDrukujZgody()(Wykazy, 2, zgody, wymagane, &wersje, &klucze, &udzielone, Osoba.KontrId, -1);
}

void PokazZgody(TDmQORWDWykazy* wykazy, const TOsobaZgod& osoba, const TMacSetOfIntegers& typyOsob,
                bool moznaZmienic, bool moznaZapomniec, bool& zmiana, bool& zapomnij)
{
    zmiana = zapomnij = false;
    TFmQORZgodyKontrahenta okno(nullptr, wykazy, osoba, typyOsob, false, moznaZmienic, moznaZapomniec, false,
                                false);
    const QString klucz = u"Okna/PokazZgody"_s;
    okno.WczytajUstawienia(klucz);
    // The shared form and date belong to new decisions. Here each frame gets the form and date of
    // its own consent.
    okno.UkryjFormeIDate();
    okno.WczytajZgody(nullptr, nullptr, nullptr);
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    // The result is checked against the permission again, so a flag is set only for something the
    // caller allowed. At most one of the two flags comes back true.
    if (wynik == TFmQORZgodyKontrahenta::WynikZmianaDecyzji && moznaZmienic)
        zmiana = true;
    else if (wynik == TFmQORZgodyKontrahenta::WynikZapomnij && moznaZapomniec)
        zapomnij = true;
}

// The decyzje pointer chooses the way of working: null makes the dialog write on OK, otherwise the
// set brings in the earlier marks and takes back the new ones. The set, form and date are changed
// only after OK; on any other result the caller's values stay as they were.
bool NoweZgody(TDmQORWDWykazy* wykazy, const TOsobaZgod& osoba, const TMacSetOfIntegers& typyOsob,
               bool moznaZrezygnowac, bool& rezygnacja, TMacSetOfIntegers* decyzje, int* forma,
               TDateTime* data)
{
    rezygnacja = false;
    TFmQORZgodyKontrahenta okno(nullptr, wykazy, osoba, typyOsob, true, false, false, moznaZrezygnowac,
                                decyzje == nullptr);
    const QString klucz = u"Okna/NoweZgody"_s;
    okno.WczytajUstawienia(klucz);
    // The forms must be in the combo box before WczytajZgody, whose final refresh of the controls
    // looks for the current form among them.
    okno.WypelnijFormyDecyzji();
    okno.WczytajZgody(decyzje, forma, data);
    const int wynik = okno.ShowModal();
    if (wynik == 1 && decyzje != nullptr) {
        okno.Zestaw.PodajUdzielone(*decyzje, false);
        if (forma != nullptr)
            *forma = okno.Zestaw.FormaDec;
        if (data != nullptr)
            *data = okno.Zestaw.DataDec;
    } else if (wynik == TFmQORZgodyKontrahenta::WynikRezygnacja && moznaZrezygnowac) {
        // The function still returns false in this case, so the caller has to look at rezygnacja
        // to tell giving up from a plain cancel.
        rezygnacja = true;
    }
    okno.ZapiszUstawienia(klucz);
    return wynik == 1;
}

bool ObsluzZgodyKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    namespace d = zgodyKontrahenta;
    // The rights give the starting values; the checks below can only take a permission away.
    bool moznaZmienic = d::Prawo(wykazy, d::PrawoDecyzji);
    bool moznaZapomniec = d::Prawo(wykazy, d::PrawoZapominania);
    int sklep = 0;
    // There forgetting comes from head office with the contractors.
    if (moznaZapomniec && wykazy->PodajNumerSklepu(sklep, false) &&
        CzyOpcjaReplikacjiKthWlaczona(d::OpcjaZapominania, wykazy, false))
        moznaZapomniec = false;
    auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
    kontrahent->Wczytaj(kontrId);
    TMacSetOfIntegers typy;
    kontrahent->KopiujTypyOsob(typy);
    const TOsobaZgod osoba{kontrId, kontrahent->PodajNazwa(), kontrahent->CzyOsobaZapomniana()};
    // Someone who is not a person, or was forgotten already, gets a view without either action. A
    // person without person types cannot make new decisions, as the consents are chosen by type,
    // but with the right can still be forgotten.
    if (!kontrahent->CzyOsoba() || osoba.Zapomniana)
        moznaZmienic = moznaZapomniec = false;
    else if (typy.GetIsEmpty())
        moznaZmienic = false;
    bool zmiana = false, zapomnij = false;
    PokazZgody(wykazy, osoba, typy, moznaZmienic, moznaZapomniec, zmiana, zapomnij);
    // The view is closed by now. A false answer from the forgetting message stops the flow before
    // anything is forgotten.
    if (zapomnij) {
        if (!TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(wykazy, false, false))
            return false;
        return TQORKonfiguracjaCzyszczeniaDanychOsobowych(wykazy).ZapomnijOsobe(kontrId);
    }
    if (zmiana) {
        bool rezygnacja = false;
        // The null set makes the dialog write the decisions at once. There are no pending
        // decisions to give up here, so that option is off.
        return NoweZgody(wykazy, osoba, typy, false, rezygnacja, nullptr, nullptr, nullptr);
    }
    return false;
}
