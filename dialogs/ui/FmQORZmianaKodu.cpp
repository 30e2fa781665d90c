/*
 * Asks what to do with a goods code that the database does not know and carries out the answer on
 * the goods item. ZmienKodTowaru loads the item, fills and shows the dialog, turns the checked
 * radio button into an action number from 1 to 4, and changes the item only after the window is
 * gone. That number also links the digit labels, the keys and the button names, so the lists
 * holding them must keep the same order. Wybierz moves focus and selection together, and
 * OstatniaOpcja remembers which option gets the focus back.
 */
#include "dialogs/ui/FmQORZmianaKodu.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/ui/FmQORPorownanieEDI.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstZmianyKodu(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorZmKd"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Goods and prepaid take extra codes; packaging and services do not.
bool CzyTypZKodamiDod(int typ)
{
    return typ == 0 || typ == 3;
}
} // namespace

TFmQORZmianaKodu::TFmQORZmianaKodu(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    setObjectName(u"FmQORZmianaKodu"_s);
    setWindowTitle(TekstZmianyKodu("Caption", "Nowy kod towaru"));
    auto* uklad = new QGridLayout(PodajObszar());
    uklad->setContentsMargins(8, 8, 8, 8);
    // The next free grid row. The opcja lambda captures it by reference and each row advances it
    // once, so the order of the calls below is the order on the screen.
    int w = 0;
    auto etykieta = [&](const char* nazwa, const char* id, const char* tekst, bool granatowa) {
        // Without an id the text is taken as it stands, untranslated; the option digits use this.
        auto* l = new QLabel(id ? TekstZmianyKodu(id, tekst) : QString::fromUtf8(tekst), PodajObszar());
        l->setObjectName(QString::fromLatin1(nazwa));
        if (granatowa)
            l->setStyleSheet(u"color: navy;"_s);
        return l;
    };
    auto panel = [&](const char* nazwa) {
        auto* p = new QLabel(PodajObszar());
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setAutoFillBackground(true);
        p->setMinimumHeight(22);
        return p;
    };
    // Cel points at the member that receives the panel, so one loop both builds the rows and fills
    // the fields that ZmienKodTowaru writes to later.
    const struct {
        const char* Etykieta;
        const char* Id;
        const char* Tekst;
        const char* Panel;
        QLabel** Cel;
    } pola[] = {{"LblNowyKod", "LblNowyKCaption", "Tego kodu jeszcze nie ma w bazie danych:", "PanNowyKod",
                 &PanNowyKod},
                {"LblTowar", "LblTowarCaption", "Wybrany towar:", "PanTowar", &PanTowar},
                {"LblStatusTowaru", "LblStatuCaption", "Status:", "PanStatus", &PanStatus},
                {"LblStaryKod", "LblStaryCaption", "Dotychczasowy kod główny:", "PanStaryKod", &PanStaryKod}};
    for (const auto& p : pola) {
        uklad->addWidget(etykieta(p.Etykieta, p.Id, p.Tekst, false), w, 0, 1, 2);
        *p.Cel = panel(p.Panel);
        // The row advances only here, after the label has used the same number, which keeps label
        // and panel side by side.
        uklad->addWidget(*p.Cel, w++, 2);
    }
    PanNowyKod->setStyleSheet(u"background-color: palette(base);"_s);
    QFont cyfra = font();
    cyfra.setBold(true);
    // Builds one option row: a bold digit in column 0 and the radio button beside it. The buttons
    // share one parent, which is what makes Qt keep them mutually exclusive.
    auto opcja = [&](const char* lbl, const char* cyfraTekst, const char* rb, const char* id,
                     const char* tekst, QLabel** l, QRadioButton** r) {
        *l = etykieta(lbl, nullptr, cyfraTekst, false);
        (*l)->setFont(cyfra);
        *r = new QRadioButton(TekstZmianyKodu(id, tekst), PodajObszar());
        (*r)->setObjectName(QString::fromLatin1(rb));
        uklad->addWidget(*l, w, 0);
        uklad->addWidget(*r, w++, 1, 1, 2);
    };
    uklad->addWidget(etykieta("LblOpis1", "LblOpis1Caption", "Czy zmodyfikować kod główny towaru?", true),
                     w++, 0, 1, 3);
    opcja("LblGlownyNadpisac", "1", "RbGlownyNadpisac", "RbGlownyCaption",
          "Tak, a dotychczasowy kod główny usunąć z bazy *.", &LblGlownyNadpisac, &RbGlownyNadpisac);
    opcja("LblGlownyDoDodatkowych", "2", "RbGlownyDoDodatkowych", "RbGlownyCaption_00001",
          "Tak, a dotychczasowy kod główny dodać do listy kodów dodatkowych * **.", &LblGlownyDoDodatkowych,
          &RbGlownyDoDodatkowych);
    uklad->addWidget(etykieta("LblOpis2", "LblOpis2Caption",
                              "Czy raczej pozostawić kod główny bez zmian, a nowy kod dodać do listy kodów",
                              true),
                     w++, 0, 1, 3);
    uklad->addWidget(etykieta("LblOpis3", "LblOpis3Caption", "dodatkowych tego towaru?", true), w++, 0, 1, 3);
    opcja("LblNowyDoDodatkowych", "3", "RbNowyDoDodatkowych", "RbNowyDoCaption",
          "Nowy kod dodać do listy kodów dodatkowych **.", &LblNowyDoDodatkowych, &RbNowyDoDodatkowych);
    uklad->addWidget(etykieta("LblOpis4", "LblOpis4Caption",
                              "Oczywiście można też wcale nie modyfikować kodów tego towaru:", true),
                     w++, 0, 1, 3);
    opcja("LblNieZmieniac", "4", "RbNieZmieniac", "RbNieZmiCaption",
          "Nie zmianiać towaru - nowy kod nie zostanie dodany do bazy danych.", &LblNieZmieniac,
          &RbNieZmieniac);
    QFont mala = font();
    mala.setPointSizeF(mala.pointSizeF() * 0.85);
    for (const auto& [nazwa, id, tekst] :
         {std::tuple{
              "LblUwaga1", "LblUwagaCaption",
              "*) Opcje modyfikacji kodu głównego nie są dostępne jeśli towar jest wysłany na urządzenia."},
          std::tuple{
              "LblUwaga2", "LblUwagaCaption_00001",
              "**) Opcje dopisywania do listy kodów dodatkowych nie są dostępne dla opakowań i usług."}}) {
        QLabel* l = etykieta(nazwa, id, tekst, true);
        l->setFont(mala);
        uklad->addWidget(l, w++, 0, 1, 3);
    }
    uklad->setColumnStretch(2, 1);
    // The starting choice is the one that changes nothing, and also the only one that
    // ZmienKodTowaru never disables.
    RbNieZmieniac->setChecked(true);

    // Keys 1 to 4 select an option without closing the window. ObsluzPrzycisk recognises these
    // buttons by name and takes the option number from their position, so its list must match this
    // one in names and order.
    const struct {
        const char* Nazwa;
        const char* Id;
        Qt::Key Klawisz;
    } cyfry[] = {{"GlownyNadpisac", "StatBarButtons1Text_00005", Qt::Key_1},
                 {"GlownyDoDodatkowych", "StatBarButtons1Text_00006", Qt::Key_2},
                 {"NowyDoDodatkowych", "StatBarButtons1Text_00007", Qt::Key_3},
                 {"NieZmieniac", "StatBarButtons1Text_00008", Qt::Key_4}};
    for (const auto& c : cyfry)
        StatBar->AddButton(QString::fromLatin1(c.Nazwa), TekstZmianyKodu(c.Id, c.Nazwa),
                           QKeySequence(c.Klawisz), false);
    // The button's own key is F2 alone; Enter gets here through ObsluzEnter while an option has
    // the focus, hence the separate shortcut text.
    StatBar->AddButton(u"OK"_s, TekstZmianyKodu("StatBarButtons1Text_00009", "OK"), QKeySequence(Qt::Key_F2))
        ->SetShortCutText(u"F2, Enter"_s);
    StatBar->AddButton(
        u"Anuluj"_s,
        TekstZmianyKodu("StatBarButtons1Text_00010", "Rezygnacja - wcale nie o ten towar chodziło"),
        QKeySequence(Qt::Key_Escape));
    resize(std::max(473, sizeHint().width()), sizeHint().height());
}

// Gives 1 to 4 for the option buttons and 0 for a null or other control, which callers read as
// "not an option".
int TFmQORZmianaKodu::Opcja(QWidget* kontrolka) const
{
    const QWidget* opcje[4] = {RbGlownyNadpisac, RbGlownyDoDodatkowych, RbNowyDoDodatkowych, RbNieZmieniac};
    for (int i = 0; i < 4; ++i)
        if (kontrolka == opcje[i])
            return i + 1;
    return 0;
}

// A radio button that receives the focus becomes the selected one; a disabled one takes neither.
void TFmQORZmianaKodu::Wybierz(int opcja)
{
    QRadioButton* const opcje[4] = {RbGlownyNadpisac, RbGlownyDoDodatkowych, RbNowyDoDodatkowych,
                                    RbNieZmieniac};
    // The number must be 1 to 4, as it indexes the array unchecked. ObsluzPrzejscie tests the
    // range before calling, and ObsluzPrzycisk passes a loop index plus one.
    QRadioButton* rb = opcje[opcja - 1];
    if (!rb->isEnabled())
        return;
    PokazKontrolke(rb);
    rb->setChecked(true);
    OstatniaOpcja = rb;
}

bool TFmQORZmianaKodu::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    const int opcja = Opcja(kontrolka);
    if (opcja == 0)
        return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
    // Movement stops at both ends: forward from option 4 gives 5, which selects nothing, yet true
    // still reports the key as handled so the focus does not leave the group.
    const int cel = naprzod ? opcja + 1 : opcja - 1;
    if (cel >= 1 && cel <= 4)
        Wybierz(cel);
    return true;
}

void TFmQORZmianaKodu::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (Opcja(kontrolka) != 0) {
        przejdzDalej = false;
        // Ctrl+Enter on an option is swallowed: it neither confirms nor moves on.
        if (!ctrl)
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORZmianaKodu::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    QWidget* aktywna = PodajAktywnaKontrolke();
    // While an option has the focus it is remembered; when the focus is elsewhere it is sent back
    // to the remembered one. Until some option has been focused or chosen the pointer is null and
    // the focus is left alone.
    if (Opcja(aktywna) != 0)
        OstatniaOpcja = aktywna;
    else if (OstatniaOpcja != nullptr)
        PokazKontrolke(OstatniaOpcja);
}

bool TFmQORZmianaKodu::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const char* const cyfry[4] = {"GlownyNadpisac", "GlownyDoDodatkowych", "NowyDoDodatkowych",
                                  "NieZmieniac"};
    for (int i = 0; i < 4; ++i)
        if (przycisk->HasName(QString::fromLatin1(cyfry[i]))) {
            if (!akcjaDozwolona)
                return false;
            Wybierz(i + 1);
            return true;
        }
    // An empty optional means the button was not dealt with there, and it goes on to the base
    // class.
    if (const std::optional<bool> wynik = ObsluzOKIAnuluj(przycisk, akcjaDozwolona))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZmianaKodu::ZmienKodTowaru(TDmQORWDWykazy* wykazy, int towId, const QString& kod,
                                      Currency iloscWKodzie)
{
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
    towar->Wczytaj(towId);
    // Read once before the dialog opens. The same values enable the options and later check the
    // answer, so the two cannot disagree.
    const bool wyslany = CzyTowarJestNaKasach(*wykazy->PodajBazeDanych(), towId);
    const int typ = towar->PodajTypTowaru();
    const bool zKodami = CzyTypZKodamiDod(typ);

    auto okno = std::make_unique<TFmQORZmianaKodu>(nullptr);
    okno->PanNowyKod->setText(kod);
    okno->PanTowar->setText(u"["_s + QString::number(towId) + u"] "_s + towar->PodajNazwe());
    const bool aktywny = towar->PodajAktywny();
    QString status;
    // The Polish word for "deleted" must agree with the noun that follows, as in "usunięte
    // opakowanie", "usunięta usługa" and "usunięty towar", so each case has its own prefix text.
    switch (typ) {
    case 1:
        status = (aktywny ? QString() : TekstZmianyKodu("usuniete", "usunięte ")) +
                 TekstZmianyKodu("opakowaniezwrotne", "opakowanie zwrotne");
        break;
    case 2:
        status = (aktywny ? QString() : TekstZmianyKodu("usunieta", "usunięta ")) +
                 TekstZmianyKodu("usluga", "usługa");
        break;
    case 3:
        status = (aktywny ? QString() : TekstZmianyKodu("usuniety", "usunięty ")) +
                 TekstZmianyKodu("PrePaid", "PrePaid");
        break;
    // Type 0 lands here, and so would an unlisted number. Such a number, say 5, would read as
    // plain goods but get no extra codes, because CzyTypZKodamiDod accepts only 0 and 3.
    default:
        status = (aktywny ? QString() : TekstZmianyKodu("usuniety", "usunięty ")) +
                 TekstZmianyKodu("towar", "towar");
        break;
    }
    okno->PanStatus->setText(status);
    okno->PanStaryKod->setText(towar->PodajKod());
    // Light blue marks an active item and light red a deleted one. The text colour is fixed too,
    // so it stays readable on these backgrounds whatever the palette.
    const QString tlo = aktywny ? u"background-color: rgb(223, 239, 255); color: black;"_s
                                : u"background-color: rgb(255, 227, 223); color: black;"_s;
    for (QLabel* p : {okno->PanTowar, okno->PanStatus, okno->PanStaryKod})
        p->setStyleSheet(tlo);
    // Changing the main code needs an item that is not on the devices, and adding an extra code
    // needs a type that takes them; option 2 does both and needs both. Goods of type 0 already on
    // the devices keep options 3 and 4, packaging not yet sent keeps 1 and 4, and a service on the
    // devices keeps only 4.
    okno->RbGlownyNadpisac->setEnabled(!wyslany);
    okno->LblGlownyNadpisac->setEnabled(!wyslany);
    okno->RbGlownyDoDodatkowych->setEnabled(!wyslany && zKodami);
    okno->LblGlownyDoDodatkowych->setEnabled(!wyslany && zKodami);
    okno->RbNowyDoDodatkowych->setEnabled(zKodami);
    okno->LblNowyDoDodatkowych->setEnabled(zKodami);
    okno->RbNieZmieniac->setChecked(true);

    const QString klucz = u"Okna\\ZmianaKoduTowaru"_s;
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(klucz);
    // Action 4 changes nothing. It stands for a cancelled dialog and also for a checked option
    // whose condition fails, since the rules that enabled the buttons are tested again here.
    int akcja = 4;
    if (ok) {
        if (okno->RbGlownyNadpisac->isChecked() && !wyslany)
            akcja = 1;
        else if (okno->RbGlownyDoDodatkowych->isChecked() && !wyslany && zKodami)
            akcja = 2;
        else if (okno->RbNowyDoDodatkowych->isChecked() && zKodami)
            akcja = 3;
    }
    // The answer is already held in ok and akcja, so the window can go before the item is changed
    // and saved; okno must not be used below.
    okno.reset();

    // Builds the short name for a new extra code from the item's name and its present number of
    // extra codes. As an argument of DodajKodDod it is evaluated before that call adds anything:
    // an item with two extra codes passes 2, not 3.
    auto skrot = [&] {
        return towar->PodajNazwySkrocone().UtworzSkrotZeSkracaniemWyrazow(
            towar->PodajNazwe(), nullptr, towar->PodajLiczbeKodowDod(), true, -1);
    };
    if (akcja == 1) {
        towar->UstawKod(kod);
        towar->Zapisz();
    } else if (akcja == 2) {
        // The old main code has to be copied before UstawKod replaces it, or the new code would be
        // added as the extra one.
        const QString stary = towar->PodajKod();
        towar->UstawKod(kod);
        towar->DodajKodDod(stary, skrot());
        towar->Zapisz();
    } else if (akcja == 3) {
        const int pozycja = towar->DodajKodDod(kod, skrot());
        // The quantity is set only when it is above zero and the code got a position; a negative
        // position must not be used as an index. The other actions ignore iloscWKodzie.
        if (iloscWKodzie > Currency() && pozycja >= 0)
            towar->UstawIleWKodzie(pozycja, false, iloscWKodzie);
        towar->Zapisz();
    }
    // Comes after the save, so that the buffer reads the new codes. It runs for any confirmed
    // option, including the one that changes nothing, and is skipped when there is no buffer.
    if (ok && wykazy->PodajBuforTowarow() != nullptr)
        wykazy->PodajBuforTowarow()->WczytajTowar(towId, TDateTime());
    return ok;
}

void TFmQORZmianaKodu::Zarejestruj()
{
    TFmQORPorownanieEDI::UstawNowyKodTowaru(&TFmQORZmianaKodu::ZmienKodTowaru);
}
