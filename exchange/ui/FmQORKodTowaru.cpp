/*
 * Asks the operator for an item by typed or scanned code, lot number, list choice or weighing, and
 * hands the result to a caller. WpiszKodTowaru sets up the window, runs it modally and copies its
 * public fields into the caller's variables. Inside, the status bar buttons drive the work:
 * ObsluzPrzycisk clears the last result, then a handler such as Znajdz or ZListyTowarow fills
 * TowId, Kod and the quantity flags and sets a modal result, or leaves the window open for another
 * try. The card reader, scale and card check are plugged in through process-wide function hooks.
 */
#include "exchange/ui/FmQORKodTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "documents/DmQORDokument.h"
#include "documents/QORListaPrtMag.h"
#include "exchange/TowaryLiniiEDI.h"
#include "framework/Liczby.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "goods/ui/FmQORTary.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaKoduTowaru = u"QorWyDok_FQorNwKd"_s;

// Looks a text up by its id in the window's section; the Polish text passed in is the default.
QString TekstKoduTowaru(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(SekcjaKoduTowaru, QString::fromLatin1(id), domyslny);
}

// The hook lives in a function-local static, so it is built at first use. Registrations and
// setters that run during static initialisation can reach it whatever the order in which source
// files are initialised.
TFmQORKodTowaru::TKodCzytnika& KodCzytnika()
{
    static TFmQORKodTowaru::TKodCzytnika czytnik;
    return czytnik;
}

// Exists for its initialiser, which registers a probe for the hook at program start. The lambda
// reads the hook when it is called, so a function installed later is still seen.
[[maybe_unused]] const bool ZgloszonyPunktKodCzytnika = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORKodTowaru::UstawKodCzytnika"), [] { return bool(KodCzytnika()); });

TFmQORKodTowaru::TSprawdzenieKarty& SprawdzenieKarty()
{
    static TFmQORKodTowaru::TSprawdzenieKarty sprawdzenie;
    return sprawdzenie;
}

[[maybe_unused]] const bool ZgloszonyPunktSprawdzeniaKarty = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORKodTowaru::UstawSprawdzenieKarty"), [] { return bool(SprawdzenieKarty()); });

// A parameter that is not found counts as 0, which the callers here treat as switched off.
int ParametrKoduTowaru(TDmQORWDWykazy* wykazy, int numer)
{
    const TMCfgParam* p = wykazy->PodajParametr(numer, false);
    return p != nullptr ? p->GetAsInteger() : 0;
}
TFmQORKodTowaru::TUtworzWage& UtworzenieWagi()
{
    static TFmQORKodTowaru::TUtworzWage utworz;
    return utworz;
}

TFmQORKodTowaru::TZwazTowar& Wazenie()
{
    static TFmQORKodTowaru::TZwazTowar zwaz;
    return zwaz;
}

[[maybe_unused]] const bool ZgloszonyPunktWagi = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORKodTowaru::UstawUtworzWage"), [] { return bool(UtworzenieWagi()); });
[[maybe_unused]] const bool ZgloszonyPunktWazenia = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORKodTowaru::UstawZwazTowar"), [] { return bool(Wazenie()); });

} // namespace

// Installs the new function and returns the previous one, so a caller can put it back later. With
// A installed, passing B leaves B in place and returns A. Passing an empty function removes the
// hook. The other setters work the same way.
TFmQORKodTowaru::TUtworzWage TFmQORKodTowaru::UstawUtworzWage(TUtworzWage utworz)
{
    std::swap(UtworzenieWagi(), utworz);
    return utworz;
}

TFmQORKodTowaru::TZwazTowar TFmQORKodTowaru::UstawZwazTowar(TZwazTowar zwaz)
{
    std::swap(Wazenie(), zwaz);
    return zwaz;
}

// A scale whose settings cannot be read is dropped without a message.
bool TFmQORKodTowaru::UtworzWage()
{
    // The scale exists just in the modes other than 0, and when the caller accepts a quantity.
    // IloscDozwolona must therefore be set before this call; otherwise no scale is created.
    WagaPrzyKasie.reset();
    if (Tryb != 0 && IloscDozwolona && UtworzenieWagi()) {
        try {
            WagaPrzyKasie = UtworzenieWagi()(Wykazy());
        } catch (const std::exception&) {
            WagaPrzyKasie.reset();
        }
    }
    return WagaPrzyKasie != nullptr;
}

// Weighing starts from a clean state: a scale, no quantity yet and an empty code box. False means
// the request did not apply; true means it was handled, even if no weight came of it. A good
// weight becomes the quantity, and the item still has to be confirmed through Kod or Lista.
bool TFmQORKodTowaru::Zwaz()
{
    if (!WagaPrzyKasie || !IloscDozwolona || IloscWpisana || !EdKod->text().trimmed().isEmpty())
        return false;
    if (!WagaPrzyKasie->CzyOtwarta() && !WagaPrzyKasie->Otworz()) {
        // A scale that cannot be opened is given up for the rest of this window. With the pointer
        // empty, ModyfikujPrzyciski hides the Zwaz button.
        WagaPrzyKasie.reset();
        UstawStanKontrolek();
        return true;
    }
    try {
        WagaPrzyKasie->RozpocznijWazenie();
    } catch (...) {
        // A failed start closes the scale before the error goes on, so the next attempt opens it
        // afresh.
        WagaPrzyKasie->Zamknij();
        throw;
    }
    double waga = 0;
    QString kod;
    // Without a weighing function, or when it reports failure or a weight of zero or less, the
    // quantity and its flags stay as they were.
    if (!Wazenie() || !Wazenie()(*WagaPrzyKasie, waga, kod) || waga <= 0)
        return true;
    // The weighing may bring the item's code with it; if it does not, the scale's default code is
    // proposed.
    if (kod.trimmed().isEmpty())
        kod = WagaPrzyKasie->PodajKodDomyslny().trimmed();
    // Setting the text fires textChanged, which refreshes the controls while IloscWpisana is still
    // false. That is why they are refreshed again once the flags are set.
    EdKod->setText(kod);
    EdKod->selectAll();
    Ilosc = Currency::FromDouble(waga);
    IloscWpisana = true;
    // Marks the quantity as coming from the scale. CzyWazenieWykluczone checks the item's unit,
    // and OdejmijTare subtracts the tare, just for such quantities.
    IloscZWagi = true;
    PanIlosc->setVisible(true);
    DostosujKontrolke(MEdIlosc);
    UstawStanKontrolek();
    return true;
}

TFmQORKodTowaru::TKodCzytnika TFmQORKodTowaru::UstawKodCzytnika(TKodCzytnika czytnik)
{
    std::swap(KodCzytnika(), czytnik);
    return czytnik;
}

TFmQORKodTowaru::TSprawdzenieKarty TFmQORKodTowaru::UstawSprawdzenieKarty(TSprawdzenieKarty sprawdzenie)
{
    std::swap(SprawdzenieKarty(), sprawdzenie);
    return sprawdzenie;
}

TFmQORKodTowaru::TFmQORKodTowaru(QWidget* owner, TDmQORListaTowarow* listaTowarow,
                                 TDmQORListaKodowWazonych* listaKodow, TDmQORRabatyKasowe* rabaty,
                                 TDmQORDokument* dokument, int tryb, const QString& nazwaTowaru)
    : TFmQORWDDlgBase(owner), Tryb(tryb), ListaTowarow(listaTowarow), ListaKodowWazonych(listaKodow),
      RabatyKasowe(rabaty), Dokument(dokument), NazwaTowaru(nazwaTowaru)
{
    setObjectName(u"FmQORKodTowaru"_s);
    Zbuduj();
}

TFmQORKodTowaru::~TFmQORKodTowaru() = default;

// The window has no catalogue pointer of its own and takes it from the weighed code list, so that
// list must not be null.
TDmQORWDWykazy* TFmQORKodTowaru::Wykazy() const
{
    return ListaKodowWazonych->PodajWykazy();
}

// The panels' fixed heights, 20 for the name, 40 for the code row and 17 for the article switch,
// are repeated as numbers in UstawWyglad. Change them in both places, or the window will cut off a
// panel or leave a gap.
void TFmQORKodTowaru::Zbuduj()
{
    UstawRamkeStala();
    setWindowTitle(TekstKoduTowaru("Caption", u"Wpisz kod towaru"_s));
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanNazwaTowaru = new QWidget(PodajObszar());
    PanNazwaTowaru->setObjectName(u"PanNazwaTowaru"_s);
    PanNazwaTowaru->setFixedHeight(20);
    auto* un = new QHBoxLayout(PanNazwaTowaru);
    un->setContentsMargins(6, 0, 6, 0);
    auto* lblNazwa = new QLabel(TekstKoduTowaru("LblNazwaCaption_00001", u"Nazwa towaru:"_s), PanNazwaTowaru);
    lblNazwa->setObjectName(u"LblNazwaTow"_s);
    LblTowar = new QLabel(PanNazwaTowaru);
    LblTowar->setObjectName(u"LblTowar"_s);
    un->addWidget(lblNazwa);
    un->addWidget(LblTowar, 1);
    uklad->addWidget(PanNazwaTowaru);

    auto* panWszystko = new QWidget(PodajObszar());
    panWszystko->setObjectName(u"PanWszystko"_s);
    panWszystko->setFixedHeight(40);
    auto* uw = new QHBoxLayout(panWszystko);
    uw->setContentsMargins(6, 0, 6, 0);
    PanIlosc = new QWidget(panWszystko);
    PanIlosc->setObjectName(u"PanIlosc"_s);
    PanIlosc->setFixedWidth(113);
    auto* ui = new QHBoxLayout(PanIlosc);
    ui->setContentsMargins(0, 0, 0, 0);
    MEdIlosc = new QLineEdit(PanIlosc);
    MEdIlosc->setObjectName(u"MEdIlosc"_s);
    MEdIlosc->setAlignment(Qt::AlignRight);
    PowiazZmiane(MEdIlosc);
    auto* razy = new QLabel(u"x"_s, PanIlosc);
    razy->setObjectName(u"LblRazy"_s);
    QFont gruba = razy->font();
    gruba.setBold(true);
    razy->setFont(gruba);
    ui->addWidget(MEdIlosc, 1);
    ui->addWidget(razy);
    uw->addWidget(PanIlosc);
    auto* lblKod = new QLabel(TekstKoduTowaru("LblKodCaption", u"Kod towaru:"_s), panWszystko);
    lblKod->setObjectName(u"LblKod"_s);
    EdKod = new QLineEdit(panWszystko);
    EdKod->setObjectName(u"EdKod"_s);
    // Qt does not support exceptions leaving a slot, so errors are caught and shown here. The
    // reader's timer below does the same.
    connect(EdKod, &QLineEdit::textChanged, this, [this] {
        try {
            UstawStanKontrolek();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    uw->addWidget(lblKod);
    uw->addWidget(EdKod, 1);
    uklad->addWidget(panWszystko);

    PanArtykuly = new QWidget(PodajObszar());
    PanArtykuly->setObjectName(u"PanArtykuly"_s);
    PanArtykuly->setFixedHeight(17);
    auto* ua = new QHBoxLayout(PanArtykuly);
    ua->setContentsMargins(6, 0, 6, 0);
    auto* f8 = new QLabel(u"F8"_s, PanArtykuly);
    f8->setObjectName(u"LblArtykuly"_s);
    f8->setFont(gruba);
    CbArtykuly = new QCheckBox(
        TekstKoduTowaru("CbArtykuCaption", u"Wybór artykułu przed wyświetleniem listy towarów"_s),
        PanArtykuly);
    CbArtykuly->setObjectName(u"CbArtykuly"_s);
    // Click focus keeps the switch out of the Tab order, so the keyboard moves past it.
    CbArtykuly->setFocusPolicy(Qt::ClickFocus);
    CbArtykuly->setStyleSheet(u"color: blue; font-style: italic;"_s);
    PowiazZmiane(CbArtykuly);
    ua->addWidget(f8);
    ua->addWidget(CbArtykuly, 1);
    uklad->addWidget(PanArtykuly);

    struct TP {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        const char16_t* SkrotTekst;
        bool Widoczny;
    };
    // The names are the keys that ObsluzPrzycisk and ModyfikujPrzyciski look for, so rename them
    // together. Ilosc has no key sequence because eventFilter catches its "*", and the u"*" here
    // is just the label. Artykuly is created hidden and serves F8, whose visible form is the check
    // box.
    const TP przyciski[] = {
        {"Kod", u"Znajdź", QKeySequence(Qt::Key_F2), u"F2, Enter", true},
        {"Lista", u"Z listy", QKeySequence(Qt::Key_F3), nullptr, true},
        {"Dodaj", u"Nowy", QKeySequence(Qt::Key_Insert), nullptr, true},
        {"Ilosc", u"Ile x Kod", QKeySequence(), u"*", true},
        {"Zwaz", u"Zważ", QKeySequence(Qt::Key_F5), nullptr, true},
        {"Anuluj", u"Anuluj", QKeySequence(Qt::Key_Escape), nullptr, true},
        {"Zamknij", u"Zamknij paragon", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), u"szary +", true},
        {"Artykuly", u"Artykuly", QKeySequence(Qt::Key_F8), nullptr, false},
    };
    for (const TP& p : przyciski) {
        TMStatusButton* b = StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf16(p.Tekst),
                                               p.Skrot, p.Widoczny);
        if (p.SkrotTekst != nullptr)
            b->SetShortCutText(QString::fromUtf16(p.SkrotTekst));
    }
    PrzetlumaczPrzyciski(SekcjaKoduTowaru,
                         {u"PrevCtrl"_s, u"NextCtrl"_s, u"Enter"_s, u"CtrlEnter"_s, u"Kod"_s, u"Lista"_s,
                          u"Dodaj"_s, u"Ilosc"_s, u"Zwaz"_s, u"Anuluj"_s, u"Zamknij"_s, u"Artykuly"_s});
    // The reader is polled every 300 ms. The timer is started by showEvent and stopped by
    // hideEvent, so nothing is read before the window appears.
    TimerCzytnika = new QTimer(this);
    TimerCzytnika->setObjectName(u"TimerCzytnika"_s);
    TimerCzytnika->setInterval(300);
    connect(TimerCzytnika, &QTimer::timeout, this, [this] {
        try {
            TimerCzytnikaTimer();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    setFixedWidth(410);
}

void TFmQORKodTowaru::UstawWyglad()
{
    // The article choice needs both a list of articles and a non-zero parameter 67. The flag is
    // also used by ZListyTowarow and by WpiszKodTowaru when the window is not shown, so this
    // method must run in either case.
    WyborArtykulu = ListaTowarow->ListaArtykulow != nullptr && ParametrKoduTowaru(Wykazy(), 67) != 0;
    PanArtykuly->setVisible(WyborArtykulu);
    PanNazwaTowaru->setVisible(!NazwaTowaru.isEmpty());
    LblTowar->setText(NazwaTowaru);
    // The height follows the visible panels. With an item name and the article switch it is 20 +
    // 40 + 17 = 77 plus the status bar; with neither it is 40 plus the status bar.
    const int wysokosc =
        (NazwaTowaru.isEmpty() ? 0 : 20) + 40 + (WyborArtykulu ? 17 : 0) + StatBar->sizeHint().height();
    setFixedHeight(wysokosc);
}

// Decides whether a typed text may also be a lot number. Lots must be in use, and the document's
// type picks the parameter that switches the search on: type 16 reads 716, type 21 reads 714, and
// a type outside the list gives false. False for a null document is also what lets Znajdz use
// Dokument without a check of its own.
bool TFmQORKodTowaru::CzyWyszukiwaniePoNrPartii()
{
    if (Dokument == nullptr || !Wykazy()->CzyPracaZPartiami())
        return false;
    const int typ = Dokument->PodajTypDok();
    int parametr = 0;
    switch (typ) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 20:
    case 23:
    case 26:
    case 27:
    case 80:
        parametr = 715;
        break;
    case 16:
        parametr = 716;
        break;
    case 21:
    case 28:
        parametr = 714;
        break;
    case 33:
        parametr = 713;
        break;
    default:
        return false;
    }
    return ParametrKoduTowaru(Wykazy(), parametr) != 0;
}

void TFmQORKodTowaru::Ostrzez(const QString& tekst, const QString& tytul)
{
    TxTools::MsgBox(tekst, tytul, 0x30);
}

// Drops the quantity together with both flags. The flags are cleared before MEdIlosc is adjusted,
// since DostosujKontrolke hides the quantity panel on their value. The text in the code box stays,
// so the operator can confirm the same code again.
void TFmQORKodTowaru::PorzucIlosc()
{
    Ilosc = Currency();
    IloscWpisana = false;
    IloscZWagi = false;
    PokazKontrolke(EdKod);
    DostosujKontrolke(MEdIlosc);
    UstawStanKontrolek();
}

// Decides whether a deleted item may be taken. Mode 2 allows it after a question, and with right
// 296 also offers to restore the item first. Mode 3 takes it just when it is restored now, which
// needs the same right; without it the choice is refused. Other modes accept the item without
// asking. False leaves the window open.
bool TFmQORKodTowaru::CzyMoznaWybracUsuniety(int towId, const QString& komunikat, bool zListy)
{
    QString tekst = komunikat + u"\r\n"_s;
    const QString tytul = zListy ? TekstKoduTowaru("tytul_00001", u"Wybrano towar usunięty"_s)
                                 : TekstKoduTowaru("tytul", u"Kod towaru usuniętego"_s);
    const bool prawo = Wykazy()->PodajBazeDanych()->GetUprawnienia().Contains(296);
    auto przywroc = [&] {
        // The restore check runs inside the restore, which shows its own refusal and reports it.
        try {
            return PrzywrocTowar(Wykazy(), towId);
        } catch (const std::exception& blad) {
            // An error during the restore is shown and counts as not restored, so the item is not
            // taken.
            PokazBlad(blad);
            return false;
        }
    };
    if (Tryb == 2 && prawo) {
        tekst +=
            TekstKoduTowaru(
                "opis_00004",
                u"Można wybrać towar usunięty.\r\nAle może chcesz teraz przywrócić ten towar ?\r\n\r\n"_s) +
            TekstKoduTowaru("opis_00005",
                            u" [Tak] - wybrany towar zostanie przywrócony do 'aktywnych'\r\n"_s) +
            TekstKoduTowaru("opis_00006", u" [Nie] - wybrany towar nadal będzie 'usunięty'\r\n"_s) +
            TekstKoduTowaru("opis_00007", u" [Anuluj] - rezygnacja z wyboru"_s);
        const int odp = TxTools::MsgBox(tekst, tytul, 0x223);
        // Answer 6 restores the item and accepts it if that succeeded. Answer 7 accepts it still
        // deleted, and other answers give up the choice.
        if (odp == 6)
            return przywroc();
        return odp == 7;
    }
    if (Tryb == 2)
        return TxTools::MsgBox(tekst +
                                   TekstKoduTowaru("opis_00003",
                                                   u"Brak uprawnień do przywracania.\r\nCzy na pewno chcesz "
                                                   "wybrać ten towar, pozostawiając mu status 'usunięty'?"_s),
                               tytul, 0x124) == 6;
    if (Tryb == 3 && prawo)
        return TxTools::MsgBox(tekst +
                                   TekstKoduTowaru("opis", u"Nie można wybrać towaru usuniętego !\r\n"_s) +
                                   TekstKoduTowaru("opis_00002", u"Czy przywrócić teraz ten towar?"_s),
                               tytul, 0x134) == 6 &&
               przywroc();
    if (Tryb == 3) {
        Ostrzez(tekst + TekstKoduTowaru("opis", u"Nie można wybrać towaru usuniętego !\r\n"_s) +
                    TekstKoduTowaru("opis_00001", u"Brak odpowiednich uprawnień do przywracania towarów."_s),
                tytul);
        return false;
    }
    return true;
}

// Resolves the text in the code box. The tests run in this order: loyalty card, weighed code, lot
// number, item code, code definition. Then come the checks that can refuse a found item, and
// PrzyjmijTowar. The method returns true on all paths, meaning the button was handled; whether
// something was chosen shows in the modal result, and without one the window stays open for a
// correction.
bool TFmQORKodTowaru::Znajdz()
{
    AkceptujWszystkieKontrolki();
    Kod = EdKod->text().trimmed();
    if (Kod.isEmpty()) {
        // An empty box means the operator wants the list, so F2 works like the Lista button.
        if (TMStatusButton* lista = StatBar->FindButton(u"Lista"_s))
            lista->DoClick();
        return true;
    }
    if (RabatyKasowe != nullptr && SprawdzenieKarty()) {
        // The check works on a copy, so Kod keeps the typed text for the item search when it is
        // not a card.
        QString karta = Kod;
        if (SprawdzenieKarty()(*RabatyKasowe, karta)) {
            // A quantity typed before a card's code is most likely a slip: the card is not taken either.
            if (IloscDozwolona && IloscWpisana) {
                Ostrzez(
                    TekstKoduTowaru("str", u"Wpisano ilość i wprowadzono kod karty stałego klienta.\r\n"_s) +
                        TekstKoduTowaru("str_00001", u"Zachodzi obawa, że nastąpiła jakaś pomyłka."_s),
                    TekstKoduTowaru("TxToolsMsgBoxstrc_str", u"Kod karty stałego klienta"_s));
                PorzucIlosc();
                return true;
            }
            // A card closes the window with result 1 while TowId is still -1. KartaKlienta tells
            // WpiszKodTowaru that just the code is to be returned.
            Kod = karta;
            KartaKlienta = true;
            UstawWynikModalny(1);
            return true;
        }
    }
    ListaKodowWazonych->NormalizujKod28(Kod);
    if (ListaKodowWazonych->UzupelnijKodWazony(Kod, 2))
        EdKod->setText(Kod);
    const bool poPartii = CzyWyszukiwaniePoNrPartii();
    // The fourth argument is false just when the caller collects lots and lot search is on for
    // this document; otherwise it is true. The value read from the code is kept in WartoscZKodu,
    // but WpiszKodTowaru passes it on only for a full weighed code.
    const int rodzaj = ListaKodowWazonych->RozkodujKodWazony(
        Kod, &WartoscZKodu, false, !(PrzyjmujePartie && poPartii), true, &WartoscJestKwota);
    int znaleziony = 0;
    int typTowaru = 0;
    int asId = -1;
    bool aktywny = false;
    QString komunikat;
    QString komunikatPartii;
    bool partiaZnaleziona = false;
    // Each turn tries the current Kod in all the ways open to it. If nothing fits, the check with
    // 1 ends the search when it succeeds; it gets a copy so that Kod is not touched. The check
    // with 3 gets Kod itself: if it fails the search ends, and if it succeeds the box shows Kod
    // and the search runs again with it.
    for (;;) {
        if (poPartii) {
            TQORListaPrtMag partie(Wykazy(), -1);
            partie.FiltrNumeruPartii = Kod;
            partie.FiltrMagazynu = Dokument->PodajMagId();
            partie.FiltrStatusu = 1;
            // By delivery date and order in the day: a number that several goods share gives the earliest.
            partie.WczytajWgNumeruPartii(5, true);
            if (partie.PodajLiczbe() > 0) {
                // All the loaded lots go into Partie, and WpiszKodTowaru hands them to a caller
                // that asked for lots.
                TowId = partie.TowId;
                znaleziony = 2;
                partiaZnaleziona = true;
                for (int i = 0; i < partie.PodajLiczbe(); ++i)
                    Partie.Add(partie.PodajPMId(i));
            }
            if (TowId > 0) {
                // A lot leads straight to an item without ZnajdzTowarZKodem, so the state,
                // assortment and type that the later checks use are read here. If the item cannot
                // be read they keep their defaults, and it is treated as inactive.
                TQORTowaryLiniiEDI towary(Wykazy()->PodajBazeDanych());
                towary.WczytajTowar(TowId);
                if (const TTowarLiniiEDI* t = towary.Podaj(TowId)) {
                    aktywny = t->Aktywny;
                    asId = t->AsId;
                    typTowaru = t->TypTowaru;
                }
                break;
            }
            komunikatPartii = TekstKoduTowaru("TFmQORKoObsluzPropisPrt_00002", u"Numer partii "_s) + Kod +
                              TekstKoduTowaru("TFmQORKoObsluzPropisPrt_00003",
                                              u" nie jest partią o niezerowym stanie lub rezerwacją."_s);
        }
        znaleziony = ListaKodowWazonych->ZnajdzTowarZKodem(Kod, TowId, false, &IloscWKodzie, nullptr,
                                                           &typTowaru, &asId, komunikat, aktywny);
        if (znaleziony != 0 && TowId >= 0)
            break;
        QString kodTowaru;
        // A code definition may translate the typed code into an item code, which is then looked
        // up. Its message goes to k2, so if this fails too, the operator sees the message for the
        // code as typed.
        if (ZnajdzDefinicjeKodu(Wykazy(), Kod, kodTowaru)) {
            QString k2;
            znaleziony = ListaKodowWazonych->ZnajdzTowarZKodem(kodTowaru, TowId, false, &IloscWKodzie,
                                                               nullptr, &typTowaru, &asId, k2, aktywny);
            if (znaleziony != 0 && TowId >= 0)
                break;
        }
        QString kopia = Kod;
        if (ListaKodowWazonych->SprawdzSumeKontrolna(kopia, 1)) {
            znaleziony = 0;
            break;
        }
        if (!ListaKodowWazonych->SprawdzSumeKontrolna(Kod, 3)) {
            znaleziony = 0;
            break;
        }
        EdKod->setText(Kod);
    }
    EdKod->selectAll();
    // Mode 0 is for looking items up, not choosing them. The item's card is opened and the window
    // closes with 2, for which WpiszKodTowaru returns false.
    if (Tryb == 0) {
        if (znaleziony != 0 && TowId >= 0) {
            auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
            towar->Wczytaj(TowId);
            towar->Edytuj();
            UstawWynikModalny(2);
        } else
            Ostrzez(komunikat, TekstKoduTowaru("TxToolsMsgBoxopisc_str", u"Zły kod towaru"_s));
        return true;
    }
    // With lot search on, the text could have been either a lot or a code, so the two failure
    // messages are joined.
    if (poPartii && !partiaZnaleziona && TowId < 0) {
        Ostrzez(komunikatPartii + (komunikat.isEmpty() ? QString() : u"\r\n"_s + komunikat),
                TekstKoduTowaru("xToolsMsgBoxopisPrtc_str_00001", u"Zły kod towaru lub numer partii"_s));
        return true;
    }
    if (znaleziony == 0 || TowId < 0) {
        Ostrzez(komunikat, TekstKoduTowaru("TxToolsMsgBoxopisc_str_00001", u"Zły kod towaru"_s));
        return true;
    }
    // A null set of allowed assortments means no restriction.
    if (ListaTowarow->DozwoloneAsortymenty != nullptr &&
        !ListaTowarow->DozwoloneAsortymenty->Contains(asId)) {
        Ostrzez(komunikat,
                TekstKoduTowaru("TxToolsMsgBoxopisc_str_00002", u"Towar w asortymencie nieprzydzielonym"_s));
        return true;
    }
    if (CzyWazenieWykluczone("TxToolsMsgBox", "TxToolsMsgBox_00001"))
        return true;
    PelnyKodWazony = rodzaj == TDmQORListaKodowWazonych::KodWazony;
    if (IloscDozwolona && IloscWpisana) {
        // A full weighed code carries its own quantity, so a typed one is dropped and the operator
        // must confirm again. Example: 3, "*", then a full weighed code gives the warning. The
        // code is still in the box and IloscWpisana is now false, so a second Enter accepts it
        // with the quantity from the code.
        if (PelnyKodWazony) {
            PorzucIlosc();
            Ostrzez(TekstKoduTowaru("TxToolsMsgBox_00002",
                                    u"Ilość towaru wynika z kodu i nie może być dodatkowo wprowadzona."_s),
                    TekstKoduTowaru("TxToolsMsgBox_00003", u"Pełny kod ważony"_s));
            return true;
        }
        // A negative quantity is a return, allowed just for type 1, the returnable packaging. With
        // -2 typed, an item of type 1 passes, while one of type 0 loses the quantity and gets the
        // warning.
        if (Ilosc < Currency() && typTowaru != 1) {
            PorzucIlosc();
            Ostrzez(TekstKoduTowaru(
                        "TxToolsMsgBox_00004",
                        u"Wprowadzono ujemną ilość towaru.\r\nMożna zwracać tylko opakowania zwrotne."_s),
                    TekstKoduTowaru("TxToolsMsgBox_00005", u"Nie opakowanie zwrotne"_s));
            return true;
        }
    }
    // Asked after the refusals above, so the operator is not offered to restore an item that could
    // not be taken anyway.
    if (!aktywny && !CzyMoznaWybracUsuniety(TowId, komunikat, false))
        return true;
    PrzyjmijTowar();
    return true;
}

// Lets the operator pick from the item list. Whatever an earlier code left behind is cleared
// first, so that WpiszKodTowaru does not return a weight or amount belonging to another item. A
// found item then goes through the same checks of weighing, sign and deletion as in Znajdz.
bool TFmQORKodTowaru::ZListyTowarow()
{
    PelnyKodWazony = false;
    WartoscJestKwota = false;
    WartoscZKodu = Currency();
    Kod.clear();
    ZListy = true;
    ListaTowarow->WyborArtykuluPrzyOtwarciu = WyborArtykulu && CbArtykuly->isChecked();
    if (Tryb == 0) {
        ListaTowarow->Przegladaj();
        UstawWynikModalny(2);
        return true;
    }
    int id = -1;
    // Leaving the list without a choice closes this window too, as a cancel.
    if (!ListaTowarow->WybierzElement(nullptr, &id) || id < 0) {
        TowId = -1;
        UstawWynikModalny(2);
        return true;
    }
    TowId = id;
    ListaTowarow->SzukanyId = TowId;
    if (CzyWazenieWykluczone("TxToolsMsgBox_00006", "TxToolsMsgBox_00007"))
        return true;
    TQORTowaryLiniiEDI towary(Wykazy()->PodajBazeDanych());
    towary.WczytajTowar(TowId);
    const TTowarLiniiEDI* t = towary.Podaj(TowId);
    // An item that cannot be read is not taken, and the window stays open.
    if (t == nullptr) {
        TowId = -1;
        return true;
    }
    QString komunikat = TekstKoduTowaru("opis_00008", u"Towar '"_s) + t->Nazwa + u"'"_s;
    const int typ = t->TypTowaru;
    const bool aktywny = t->Aktywny;
    // Unlike in Znajdz, the negative quantity is kept and just the code box is emptied, so the
    // operator can go on to choose a returnable packaging for it.
    if (IloscDozwolona && IloscWpisana && Ilosc < Currency() && typ != 1) {
        EdKod->clear();
        PokazKontrolke(EdKod);
        UstawStanKontrolek();
        Ostrzez(
            TekstKoduTowaru("TxToolsMsgBox_00008",
                            u"Wprowadzono ujemną ilość towaru.\r\nMożna zwracać tylko opakowania zwrotne."_s),
            TekstKoduTowaru("TxToolsMsgBox_00009", u"Nie opakowanie zwrotne"_s));
        return true;
    }
    if (!aktywny) {
        komunikat += TekstKoduTowaru("opis_00009", u" jest usunięty.\r\n"_s);
        if (!CzyMoznaWybracUsuniety(TowId, komunikat, true))
            return true;
    }
    PrzyjmijTowar();
    return true;
}

// Returns true when the quantity came from the scale but the item's unit does not allow weighing.
// The message has then been shown, and the caller just stops with the window open. Typed
// quantities are not tested. The text ids are parameters because the two callers have separate
// entries in the translations.
bool TFmQORKodTowaru::CzyWazenieWykluczone(const char* idTekstu, const char* idTytulu)
{
    if (!IloscDozwolona || !IloscWpisana || !IloscZWagi || !WagaPrzyKasie || TowId < 0 ||
        WagaPrzyKasie->CzyTowarMoznaWazyc(TowId))
        return false;
    TxTools::MsgBox(TekstKoduTowaru(idTekstu, u"Jednostka miary wybranego towaru wyklucza jego ważenie"_s),
                    TekstKoduTowaru(idTytulu, u"Towar nie może być ważony"_s), 0x30);
    return true;
}

// Takes the container's weight off a positive quantity from the scale; other quantities pass
// unchanged. False means no tare was settled, and the item must not be accepted yet.
bool TFmQORKodTowaru::OdejmijTare()
{
    if (!IloscDozwolona || !IloscWpisana || !IloscZWagi || Ilosc <= Currency())
        return true;
    double tara = 0;
    if (!WybierzTare(Wykazy(), TowId, tara))
        return false;
    // The net weight is rounded to three decimals and does not go below zero. A gross 1.250 with a
    // tare of 0.300 gives 0.950, while 0.200 with the same tare gives 0.
    const Currency netto = TxfTools::Round(Ilosc - Currency::FromDouble(tara), 3);
    Ilosc = netto < Currency() ? Currency() : netto;
    return true;
}

// The common last step of Znajdz and ZListyTowarow. If the tare was not settled, the window stays
// open with the quantity as it was, and the operator returns to the code box.
void TFmQORKodTowaru::PrzyjmijTowar()
{
    if (OdejmijTare()) {
        UstawWynikModalny(1);
        return;
    }
    PokazKontrolke(EdKod);
    UstawStanKontrolek();
}

// Creates an item for the code in the box. The code must first prove unused, then its kind must be
// allowed for adding, and just then is the item's card opened with the code filled in. An empty
// box returns false, as there is nothing to add.
bool TFmQORKodTowaru::Dodaj()
{
    AkceptujWszystkieKontrolki();
    Kod = EdKod->text().trimmed();
    if (Kod.isEmpty())
        return false;
    const int rodzaj =
        ListaKodowWazonych->RozkodujKodWazony(Kod, &WartoscZKodu, false, true, true, &WartoscJestKwota);
    QString komunikat;
    bool aktywny = false;
    int znaleziony = 0;
    // The same repeated search as in Znajdz, without lots and code definitions. It ends when an
    // item is found or the checks give no further form of the code. Kod may have changed on the
    // way, so it is written back to the box afterwards.
    for (;;) {
        znaleziony = ListaKodowWazonych->ZnajdzTowarZKodem(Kod, TowId, false, nullptr, nullptr, nullptr,
                                                           nullptr, komunikat, aktywny);
        if (znaleziony != 0 && TowId >= 0)
            break;
        QString kopia = Kod;
        if (ListaKodowWazonych->SprawdzSumeKontrolna(kopia, 1) ||
            !ListaKodowWazonych->SprawdzSumeKontrolna(Kod, 3))
            break;
    }
    EdKod->setText(Kod);
    EdKod->selectAll();
    if (znaleziony != 0 && TowId >= 0) {
        Ostrzez(komunikat, TekstKoduTowaru("TxToolsMsgBoxopisc_str_00003", u"Kod jest wykorzystany"_s));
        return true;
    }
    TowId = -1;
    PelnyKodWazony = rodzaj == TDmQORListaKodowWazonych::KodWazony;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy());
    const int kind = ListaKodowWazonych->PodajRodzajKodu(Kod);
    const QString tytul = TekstKoduTowaru("zPrTxToolsMsgBoxstrc_str", u"Centralna blokada dodawania kodów"_s);
    bool wolno = true;
    // Adding codes can be blocked separately for EAN codes, for weighed codes, and for own and
    // other codes together. A block shows its own message and skips the item's card.
    if (kind == TDmQORListaKodowWazonych::RodzajEAN && !towar->CzyWolnoDodawacKodyEAN()) {
        Ostrzez(TekstKoduTowaru("TFmQORKoObsluzPrstr",
                                u"Wpisany kod jest kodem EAN.\r\nNie wolno dodawać takich kodów!"_s),
                tytul);
        wolno = false;
    } else if (kind == TDmQORListaKodowWazonych::RodzajWazony && !towar->CzyWolnoDodawacKodyWazone()) {
        Ostrzez(TekstKoduTowaru("TFmQORKoObsluzPrstr_00001",
                                u"Wpisany kod jest kodem ważonym.\r\nNie wolno dodawać takich kodów!"_s),
                tytul);
        wolno = false;
    } else if ((kind == TDmQORListaKodowWazonych::RodzajWlasny ||
                kind == TDmQORListaKodowWazonych::RodzajInny) &&
               !towar->CzyWolnoDodawacKodyInne()) {
        Ostrzez(TekstKoduTowaru(
                    "TFmQORKoObsluzPrstr_00002",
                    u"Wpisany kod jest kodem własnym lub krótkim.\r\nNie wolno dodawać takich kodów!"_s),
                tytul);
        wolno = false;
    }
    if (wolno) {
        towar->Nowy();
        towar->UstawKod(Kod);
        if (towar->Edytuj()) {
            // The id is read after the card was accepted, and the list is told about the new item.
            TowId = towar->PodajId();
            ListaTowarow->SzukanyId = TowId;
            ListaTowarow->IdDodanego = TowId;
            // The code can be changed on the card. The weight or amount read from the old code
            // then no longer belongs to the item and is dropped.
            if (towar->PodajKod().trimmed() != Kod.trimmed()) {
                PelnyKodWazony = false;
                WartoscJestKwota = false;
                WartoscZKodu = Currency();
            }
        }
    }
    // With a quantity entered the window stays open, and the new item is confirmed through its
    // code, which is still in the box. Without one it closes with 1; if the adding was blocked or
    // cancelled, TowId is -1 and WpiszKodTowaru returns false.
    if (IloscDozwolona && IloscWpisana)
        UstawStanKontrolek();
    else
        UstawWynikModalny(1);
    return true;
}

// Turns the number in the code box into the quantity and empties the box for the code. Typing 3
// and then "*" gives Ilosc = 3 and shows the quantity panel. A zero empties the box without
// recording a quantity.
bool TFmQORKodTowaru::WpiszIlosc()
{
    if (!IloscDozwolona || IloscWpisana || EdKod->text().trimmed().isEmpty())
        return false;
    try {
        Ilosc = ZamienTekstNaIlosc(EdKod->text().trimmed(), 3, true);
    } catch (...) {
        // Text that is not a valid quantity stays in the box, selected for overtyping, and the
        // error goes on to whoever handles the button.
        EdKod->selectAll();
        throw;
    }
    EdKod->clear();
    if (!Ilosc.IsZero()) {
        IloscWpisana = true;
        IloscZWagi = false;
        DostosujKontrolke(MEdIlosc);
    }
    UstawStanKontrolek();
    return true;
}

void TFmQORKodTowaru::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdIlosc) {
        tekst = FormatujIlosc(3, false, Ilosc);
        return;
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORKodTowaru::AkceptujKontrolke(QWidget* kontrolka)
{
    // The field is read just while its panel is visible, so the text of a hidden field cannot
    // overwrite Ilosc. Emptying it or entering 0 withdraws the quantity and moves the operator
    // back to the code box.
    if (kontrolka == MEdIlosc && PanIlosc->isVisible()) {
        const QString t = MEdIlosc->text().trimmed();
        Ilosc = t.isEmpty() ? Currency() : ZamienTekstNaIlosc(t, 3, true);
        if (Ilosc.IsZero()) {
            IloscWpisana = false;
            IloscZWagi = false;
            PokazKontrolke(EdKod);
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORKodTowaru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter in the code box acts instead of moving to the next field: an empty box opens the list,
    // and a filled one starts the search.
    if (kontrolka == EdKod && !ctrl) {
        przejdzDalej = false;
        StatBar->ButtonByName(EdKod->text().trimmed().isEmpty() ? u"Lista"_s : u"Kod"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORKodTowaru::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == MEdIlosc) {
        // The panel's visibility is derived from the two flags, so code that changes them should
        // call this method for MEdIlosc afterwards.
        PanIlosc->setVisible(IloscDozwolona && IloscWpisana);
        MEdIlosc->setText(FormatujIlosc(3, false, Ilosc));
    } else if (kontrolka == CbArtykuly) {
        // The box is a switch beside the code box, never a field: after a click on it the keys the user
        // types go on into the code box.
        if (CbArtykuly->hasFocus())
            PokazKontrolke(EdKod);
        CbArtykuly->setFocusPolicy(Qt::ClickFocus);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Derives the buttons from three things: whether the code box is empty, whether a quantity was
// entered and whether the cursor is in the quantity field. The key labels follow the same state;
// Enter is shown beside Kod or Lista only when it would trigger that button.
void TFmQORKodTowaru::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool pusty = EdKod->text().trimmed().isEmpty();
    const bool wIlosci = PodajAktywnaKontrolke() == MEdIlosc;
    TMStatusButton& kod = bar->ButtonByName(u"Kod"_s);
    kod.SetVisible(!pusty);
    kod.SetShortCutText(pusty || wIlosci ? QString() : u"F2, Enter"_s);
    TMStatusButton& lista = bar->ButtonByName(u"Lista"_s);
    lista.SetVisible(true);
    lista.SetShortCutText(!pusty ? QString() : wIlosci ? u"F2, F3"_s : u"F2, F3, Enter"_s);
    TMStatusButton& dodaj = bar->ButtonByName(u"Dodaj"_s);
    dodaj.SetVisible(!pusty);
    bool mozna = false;
    if (!pusty) {
        const TQORKontrolaCentralna* k = Wykazy()->PodajKontroleCentralna();
        // New items may be added when central control is absent or does not manage items, and at
        // least one of the two marker checks then allows it.
        if (k == nullptr || !k->ZarzTowK()) {
            const QString blokady = ListaTowarow->PodajSpecjalneBlokadyWSklepie();
            mozna =
                CzyWolnoBezZnacznikaNWTW(Wykazy(), blokady) || CzyWolnoBezZnacznikaNWPR(Wykazy(), blokady);
        }
    }
    dodaj.SetEnabled(mozna);
    TMStatusButton& zamknij = bar->ButtonByName(u"Zamknij"_s);
    // Closing the receipt is offered just when the caller passed a flag for it and nothing has
    // been started: no code and no quantity.
    const bool zamykanie = pusty && ZamknijParagon != nullptr && !IloscWpisana;
    zamknij.SetEnabled(zamykanie);
    zamknij.SetVisible(zamykanie);
    TMStatusButton& ilosc = bar->ButtonByName(u"Ilosc"_s);
    const bool iloscMozna = IloscDozwolona && !IloscWpisana && !pusty;
    ilosc.SetEnabled(iloscMozna);
    ilosc.SetVisible(iloscMozna);
    TMStatusButton& zwaz = bar->ButtonByName(u"Zwaz"_s);
    // With a code typed the button stays visible but disabled. Once a quantity is entered it
    // disappears.
    const bool waga = WagaPrzyKasie && IloscDozwolona && !IloscWpisana;
    zwaz.SetEnabled(waga && pusty);
    zwaz.SetVisible(waga);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORKodTowaru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // The result fields are cleared at every button press, before the button is even recognised. A
    // choice refused earlier therefore cannot leak into the next one, and handlers may rely on
    // TowId being -1 at the start.
    TowId = -1;
    Kod.clear();
    KartaKlienta = false;
    IloscWKodzie = Currency::FromInt(1);
    const QString n = przycisk->GetName();
    auto jest = [&n](const char* nazwa) { return n.compare(QLatin1String(nazwa), Qt::CaseInsensitive) == 0; };
    const bool nasz = jest("Kod") || jest("Lista") || jest("Dodaj") || jest("Ilosc") || jest("Zwaz") ||
                      jest("Anuluj") || jest("Zamknij") || jest("Artykuly");
    // A disallowed press of one of this window's buttons is reported as not handled; other buttons
    // go on to the base class.
    if (nasz && !akcjaDozwolona)
        return false;
    if (jest("Kod"))
        return Znajdz();
    if (jest("Lista"))
        return ZListyTowarow();
    if (jest("Dodaj"))
        return Dodaj();
    if (jest("Ilosc"))
        return WpiszIlosc();
    if (jest("Anuluj")) {
        UstawWynikModalny(2);
        return true;
    }
    if (jest("Zamknij")) {
        // The flag is set before the window closes with 2. WpiszKodTowaru returns false then, as
        // after a cancel, and the caller tells the two apart by the flag.
        if (ZamknijParagon == nullptr || IloscWpisana)
            return false;
        *ZamknijParagon = true;
        UstawWynikModalny(2);
        return true;
    }
    if (jest("Artykuly")) {
        if (!WyborArtykulu)
            return false;
        CbArtykuly->setChecked(!CbArtykuly->isChecked());
        // This sends the cursor back to the code box if the switch had it.
        DostosujKontrolke(CbArtykuly);
        return true;
    }
    if (jest("Zwaz"))
        return Zwaz();
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORKodTowaru::TimerCzytnikaTimer()
{
    // The reader is asked only when this window is the active modal one and has no result yet.
    // While a message or the item list is open above it, no code is taken from the reader.
    if (PodajWynikModalny() != 0 || QApplication::activeModalWidget() != this || !KodCzytnika())
        return;
    QString kod;
    if (!KodCzytnika()(this, kod))
        return;
    EdKod->setFocus();
    EdKod->setText(kod.trimmed());
    EdKod->selectAll();
    // The state is refreshed before the click because the Kod button is hidden while the box is
    // empty. From here a scanned code takes the same path as a typed one.
    UstawStanKontrolek();
    StatBar->ButtonByName(u"Kod"_s).DoClick();
}

void TFmQORKodTowaru::showEvent(QShowEvent* zdarzenie)
{
    TFmQORWDDlgBase::showEvent(zdarzenie);
    TimerCzytnika->start();
}

void TFmQORKodTowaru::hideEvent(QHideEvent* zdarzenie)
{
    TimerCzytnika->stop();
    TFmQORWDDlgBase::hideEvent(zdarzenie);
}

bool TFmQORKodTowaru::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // "*" typed after a number in the code box takes the number as the quantity.
    if (obiekt == EdKod && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->text() == u"*"_s && IloscDozwolona && !IloscWpisana &&
        !EdKod->text().trimmed().isEmpty()) {
        // The key is consumed only when the button is enabled, so the "*" does not land in the
        // code box. Otherwise it is passed on as an ordinary key.
        TMStatusButton* b = StatBar->FindButton(u"Ilosc"_s);
        if (b != nullptr && b->GetEnabled()) {
            b->DoClick();
            return true;
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

// Runs the whole question and returns true when there is a result. That can be an item, with towId
// set, or a loyalty card, with towId left at -1 and the card in kod. On input kod is the proposed
// text and jestIlosc says whether a quantity is accepted; after an item is chosen jestIlosc says
// whether one was given. listaTowarow and listaKodow are required, while partie, dokument, rabaty,
// zamknijParagon and iloscWKodzie may be null.
bool WpiszKodTowaru(int& towId, QString& kod, TDmQORListaTowarow* listaTowarow,
                    TDmQORListaKodowWazonych* listaKodow, bool& zListy, int tryb, bool& pelnyKodWazony,
                    bool& wartoscJestKwota, Currency& wartosc, Currency& ilosc, bool& jestIlosc,
                    TMacSetOfIntegers* partie, TDmQORDokument* dokument, const QString& nazwaTowaru,
                    TDmQORRabatyKasowe* rabaty, bool* zamknijParagon, Currency* iloscWKodzie)
{
    towId = -1;
    zListy = false;
    pelnyKodWazony = false;
    wartoscJestKwota = false;
    wartosc = Currency();
    if (partie != nullptr)
        partie->Clear();
    if (iloscWKodzie != nullptr)
        *iloscWKodzie = Currency::FromInt(1);
    if (zamknijParagon != nullptr)
        *zamknijParagon = false;
    // The window is built even if the list opens at once, because its settings and the scale
    // decide which way to go.
    TFmQORKodTowaru okno(nullptr, listaTowarow, listaKodow, rabaty, dokument, tryb, nazwaTowaru);
    okno.UstawWyglad();
    okno.ZamknijParagon = zamknijParagon;
    okno.IloscDozwolona = jestIlosc;
    // Must follow the setting of IloscDozwolona, which UtworzWage tests.
    const bool jestWaga = okno.UtworzWage();
    okno.PrzyjmujePartie = partie != nullptr;
    QList<int> ustawienia;
    const QString klucz = u"Okna\\KodTowaru"_s;
    okno.WczytajUstawienia(klucz, &ustawienia);
    // The first saved number is the state of the article switch; with nothing saved it is off.
    okno.CbArtykuly->setChecked(!ustawienia.isEmpty() && ustawienia.first() != 0);
    // A non-zero parameter 549 skips the window and opens the item list directly.
    const TMCfgParam* pomin = listaKodow->PodajWykazy()->PodajParametr(549, false);
    // A checkout scale is weighed on in the dialog, so it is shown even where the list is to open at once.
    if (jestWaga || pomin == nullptr || pomin->GetAsInteger() == 0) {
        okno.EdKod->setText(kod.trimmed());
        kod.clear();
        okno.DostosujWszystkieKontrolki();
        const int wynik = okno.ShowModal();
        const QList<int> zapis{okno.CbArtykuly->isChecked() ? 1 : 0};
        okno.ZapiszUstawienia(klucz, &zapis);
        zListy = okno.ZListy;
        // Tested before the item, since a card comes with TowId = -1 and would otherwise be taken
        // for no choice.
        if (wynik == 1 && okno.KartaKlienta) {
            kod = okno.Kod;
            return true;
        }
        // Covers a cancel, the closing of the receipt, and Dodaj ending without a new item.
        if (wynik != 1 || okno.TowId < 0)
            return false;
        if (partie != nullptr)
            for (int p : okno.Partie.Values())
                partie->Add(p);
        towId = okno.TowId;
        kod = okno.Kod;
        jestIlosc = okno.IloscDozwolona && okno.IloscWpisana;
        if (jestIlosc)
            ilosc = okno.Ilosc;
        pelnyKodWazony = okno.PelnyKodWazony;
        // The value and its kind are returned just for a full weighed code; otherwise they keep
        // the zero and false set at the start.
        if (pelnyKodWazony) {
            wartoscJestKwota = okno.WartoscJestKwota;
            wartosc = okno.WartoscZKodu;
        }
        if (iloscWKodzie != nullptr && !pelnyKodWazony && !okno.Kod.trimmed().isEmpty())
            *iloscWKodzie = okno.IloscWKodzie;
        return true;
    }
    // The direct way to the list, without the window. No code or quantity can come from it, so on
    // success both are reported as absent. Mode 0 just shows the list and returns false.
    zListy = true;
    listaTowarow->WyborArtykuluPrzyOtwarciu = okno.WyborArtykulu && okno.CbArtykuly->isChecked();
    if (tryb == 0) {
        listaTowarow->Przegladaj();
        return false;
    }
    int id = -1;
    if (!listaTowarow->WybierzElement(nullptr, &id) || id < 0)
        return false;
    listaTowarow->SzukanyId = id;
    towId = id;
    kod.clear();
    jestIlosc = false;
    pelnyKodWazony = false;
    return true;
}
