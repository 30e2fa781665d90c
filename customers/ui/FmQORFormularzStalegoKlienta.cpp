/*
 * Lets the user edit a regular customer's record: personal data, person types and consents,
 * discount, first transaction and loyalty accounts with their cards. DostosujKontrolke carries
 * values from the contractor record to the controls and AkceptujKontrolke carries them back, both
 * asking the CzyMozna... methods what the user may change. With at most one active account the
 * window shows that account's cards, otherwise a list of accounts, and JednoKonto tells the two
 * layouts apart. Changes stay in the record and its account list, and SprawdzPoprawnosc throws
 * EQORPrzerwanie to stop a save. Consent decisions belong to the window and are lent to the record
 * by pointer, so the destructor must take them back.
 */
#include "customers/ui/FmQORFormularzStalegoKlienta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/DmQORListaTypowOsob.h"
#include "contractors/OpcjeReplikacjiKth.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "customers/DmQORListaKontLoj.h"
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"
#include "customers/QORZestawZgod.h"
#include "customers/ui/FmQORFormularzKontaLoj.h"
#include "customers/ui/FmQORKartaLoj.h"
#include "customers/ui/FmQORZgodyKontrahenta.h"
#include "customers/ui/KontrolkiOkienZgod.h"
#include "framework/Liczby.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORRabatKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace FmQORFormularzStalegoKlienta_detail
{

// Numbers of contractor replication options, passed to CzyMoznaModyfikowac and looked up in
// OpcjeReplikacji. They have to agree with the numbers held there, so the gaps must not be closed
// by renumbering.
enum : int {
    oNazwa = 0,
    oNaPrzelewie = 1,
    oAdres = 3,
    oTelefon = 4,
    oEMail = 6,
    oNIP = 9,
    oRabatOdb = 26,
    oKodKarty = 36,
    oKartaAktywna = 37,
    oKartaMatka = 39,
    oPoziomRab = 40,
    oTermWazn = 41,
    oPosiadacz = 42,
    oOpis1 = 43,
    oOpis2 = 44,
    oZapominanie = 60
};
// The slot of the contractor's descriptions in which AkceptujKontrolke stores the changed first
// transaction date as text.
constexpr int OpisPierwszejTransakcji = 12;
// The service operation number under which UsunKontoWiersza asks for password verification.
constexpr int OperacjaUsunieciaKonta = 3;

// Looks the text up by its id in this window's group and passes the Polish wording along as the
// default. Ids go through fromLatin1, so they must stay within Latin-1.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmSk"_s, QString::fromLatin1(id), domyslny);
}

// Holds the reader hook in a function-local static, which is built on first use. It therefore
// exists even when another static initialiser, such as the registration below, reaches it first.
// All windows of this class share the one hook.
TFmQORFormularzStalegoKlienta::TKodCzytnika& KodCzytnika()
{
    static TFmQORFormularzStalegoKlienta::TKodCzytnika kod;
    return kod;
}

// No reader device is defined, so the program leaves this hook empty (the README says so).
[[maybe_unused]] const bool ZgloszonyPunktKodCzytnika = PunktyRejestracji::Zglos(
    u"TFmQORFormularzStalegoKlienta::UstawKodCzytnika"_s, [] { return bool(KodCzytnika()); });

// Kept in a local static for the same reason as the reader hook: it is ready whenever it is first
// asked for, whatever the order of static initialisation.
TFmQORFormularzStalegoKlienta::TSprawdzNIP& SprawdzanieNIP()
{
    static TFmQORFormularzStalegoKlienta::TSprawdzNIP sprawdz;
    return sprawdz;
}

// The lambda looks at the hook at the moment it is called, so a check installed after this
// registration is still reported as present.
[[maybe_unused]] const bool ZgloszonyPunktSprawdzNIP = PunktyRejestracji::Zglos(
    u"TFmQORFormularzStalegoKlienta::UstawSprawdzNIP"_s, [] { return bool(SprawdzanieNIP()); });

// A discount of zero or less gives an empty text, not "0". The two-decimal form is for showing;
// the other form is what the user edits while the field has the focus, as DostosujKontrolke
// chooses by hasFocus.
QString TekstRabatu(Currency rabat, bool doWyswietlenia)
{
    if (rabat <= Currency())
        return QString();
    TQORRabatKontrahenta r(false, false);
    r.UstawWartosc(rabat);
    return doWyswietlenia ? r.FormatujDwaMiejsca() : r.Formatuj();
}

// The way back from TekstRabatu: a blank field means a zero discount, so a field left empty
// because the discount was 0 is read as 0 again. Spaces around the number are dropped before
// parsing.
Currency RabatZTekstu(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return Currency();
    TQORRabatKontrahenta r(false, false);
    r.UstawZTekstu(tekst.trimmed());
    return r.PodajWartosc();
}

// Stops the current operation. The focus is set before the throw, because nothing after the throw
// runs and the user should land on the field that needs correcting; with a null widget the focus
// stays where it was.
[[noreturn]] void Przerwij(QWidget* pokaz)
{
    if (pokaz != nullptr)
        pokaz->setFocus();
    throw EQORPrzerwanie();
}

// The second button, No, is the default, so pressing Enter by habit does not confirm. Whatever
// answer comes back other than idYes counts as a refusal.
bool Pytaj(const QString& tekst, const QString& tytul, int ikona)
{
    return TxTools::MsgBox(tekst, tytul, TxTools::mbYesNo | ikona | TxTools::mbDefButton2) == TxTools::idYes;
}

} // namespace FmQORFormularzStalegoKlienta_detail

namespace sk = FmQORFormularzStalegoKlienta_detail;

// Replaces the reader hook for every window of this class. An empty function switches reading off:
// TimerCzytnikaTimer tests the hook at each tick and returns before calling it.
void TFmQORFormularzStalegoKlienta::UstawKodCzytnika(TKodCzytnika kod)
{
    sk::KodCzytnika() = std::move(kod);
}

// Replaces the shared NIP check. While it is empty, SprawdzPoprawnosc skips the correctness test
// of the number, whatever parameter 46 says; the uniqueness test does not depend on it.
void TFmQORFormularzStalegoKlienta::UstawSprawdzNIP(TSprawdzNIP sprawdz)
{
    sk::SprawdzanieNIP() = std::move(sprawdz);
}

// Builds both account layouts, then decides by the number of active accounts which one is shown.
// The rights and shop data read near the end are needed by CzyMoznaModyfikowac, so code placed
// earlier must not call it.
TFmQORFormularzStalegoKlienta::TFmQORFormularzStalegoKlienta(QWidget* owner, TDmQORKontrahent* kontrahent)
    : TFmQORFormularzElementu(owner, kontrahent)
{
    using sk::Tekst;
    setObjectName(u"FmQORFormularzStalegoKlienta"_s);
    QWidget* obszar = PodajObszar();
    const auto etykieta = [obszar](const char* nazwa, const QString& tekst, int x, int y) {
        return UtworzEtykiete(obszar, nazwa, tekst, x, y);
    };
    // Makes an edit field with a length limit and ties it to the window's change tracking. A field
    // created without this helper needs its own PowiazZmiane if edits in it are to be noticed, as
    // the check boxes and the date show.
    const auto pole = [this, obszar](const char* nazwa, int dlugosc, int x, int y, int w) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setGeometry(x, y, w, 23);
        PowiazZmiane(e);
        return e;
    };
    // The handler is a member function pointer of this class, tied through PowiazPrzycisk;
    // KliknijPrzycisk is later used on the same buttons by the key and status bar handling.
    const auto przycisk = [this, obszar](const char* nazwa, const QString& tekst, int x, int y, int w,
                                         void (TFmQORFormularzStalegoKlienta::*obsluga)()) {
        auto* b = new QToolButton(obszar);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setGeometry(x, y, w, 23);
        PowiazPrzycisk(b, obsluga);
        return b;
    };
    const int x = 190;
    etykieta("LblNazwa", Tekst("LblNazwaCaption", u"Nazwisko i imię / nazwa:"_s), 8, 12);
    EdNazwa = pole("EdNazwa", 120, x, 8, 430);
    CbOsobaFizyczna = new QCheckBox(Tekst("CbOsobaCaption", u"Osoba fizyczna"_s), obszar);
    CbOsobaFizyczna->setObjectName(u"CbOsobaFizyczna"_s);
    CbOsobaFizyczna->move(x, 38);
    CbOsobaFizyczna->adjustSize();
    PowiazZmiane(CbOsobaFizyczna);
    EdTypyOs = pole("EdTypyOs", 60, x + 130, 36, 230);
    // The names shown here are put together by NazwyTypowOsob, so they cannot be typed. The choice
    // is made through SbTypyOs, or with Enter in this field.
    EdTypyOs->setReadOnly(true);
    SbTypyOs = przycisk("SbTypyOs", u"..."_s, x + 364, 36, 30, &TFmQORFormularzStalegoKlienta::SbTypyOsClick);
    SbZgody = przycisk("SbZgody", Tekst("SbZgodyCaption", u"Zgody"_s), x + 398, 36, 60,
                       &TFmQORFormularzStalegoKlienta::SbZgodyClick);
    etykieta("LblUlica", Tekst("LblUlicaCaption", u"Ulica, nr domu:"_s), 8, 68);
    EdUlica = pole("EdUlica", 60, x, 64, 430);
    etykieta("LblKod", Tekst("LblKodCaption", u"Kod pocztowy:"_s), 8, 96);
    EdKod = pole("EdKod", 10, x, 92, 80);
    etykieta("LblMiasto", Tekst("LblMiastoCaption", u"Miejscowość:"_s), x + 90, 96);
    EdMiasto = pole("EdMiasto", 40, x + 180, 92, 250);
    etykieta("LblNIP", Tekst("LblNIPCaption", u"NIP:"_s), 8, 124);
    EdNIP = pole("EdNIP", 40, x, 120, 160);
    etykieta("LblEMail", Tekst("LblEMailCaption", u"Email:"_s), 8, 152);
    EdEMail = pole("EdEMail", 60, x, 148, 430);
    etykieta("LblTelefon", Tekst("LblTelefonCaption", u"Telefon:"_s), 8, 180);
    EdTelefon = pole("EdTelefon", 60, x, 176, 160);
    etykieta("LblRabatOdbiorcy", Tekst("LblRabatOdbCaption", u"Aktualny rabat [%]:"_s), 8, 208);
    MEdRabatOdbiorcy = pole("MEdRabatOdbiorcy", 12, x, 204, 80);
    LblPierwTrans = etykieta("LblPierwTrans", Tekst("LblPierwTransCaption", u"Data pierwszej transakcji:"_s),
                             x + 100, 208);
    DtPierwTrans = new QDateEdit(obszar);
    DtPierwTrans->setObjectName(u"DtPierwTrans"_s);
    DtPierwTrans->setCalendarPopup(true);
    DtPierwTrans->setDisplayFormat(u"yyyy-MM-dd"_s);
    // The date is placed from the right edge of its label, so the label has to exist first. The
    // shop field below is placed the same way.
    DtPierwTrans->setGeometry(LblPierwTrans->geometry().right() + 8, 204, 110, 23);
    PowiazZmiane(DtPierwTrans);
    LblPierwSklep = etykieta("LblPierwSklep", Tekst("LblPierwSklepCaption", u"w sklepie:"_s), x + 100, 236);
    EdPierwSklep = pole("EdPierwSklep", 20, LblPierwSklep->geometry().right() + 8, 232, 180);
    EdPierwSklep->setReadOnly(true);
    EdPierwSklep->setFocusPolicy(Qt::ClickFocus);
    // A failed read is shown to the user but does not keep the window from opening. Both values
    // are then reset, because the call fills PierwszaTransakcja by reference and may have stopped
    // half way.
    try {
        DataPierwszejTransakcji = kontrahent->PodajDatePierwszejTransakcji(PierwszaTransakcja);
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
        DataPierwszejTransakcji = TDateTime();
        PierwszaTransakcja = {};
    }
    const bool pokazDate = PierwszaTransakcja.Widoczna;
    LblPierwTrans->setVisible(pokazDate);
    DtPierwTrans->setVisible(pokazDate);
    // The shop is shown beside the date, so it needs a visible date as well as a known shop; a
    // negative SklepId means there is none to name.
    const bool pokazSklep = pokazDate && PierwszaTransakcja.SklepId >= 0;
    LblPierwSklep->setVisible(pokazSklep);
    EdPierwSklep->setVisible(pokazSklep);
    if (pokazSklep)
        EdPierwSklep->setText(u"nr "_s + QString::number(PierwszaTransakcja.NrSklepu) + u" '"_s +
                              PierwszaTransakcja.NazwaSklepu + u"'"_s);
    etykieta("LblParametryStKli", Tekst("LblParametryCaption", u"Parametry stałego klienta:"_s), 8, 236);
    SbParametryStKli = przycisk("SbParametryStKli", u"Ctrl+P"_s, x, 232, 60,
                                &TFmQORFormularzStalegoKlienta::SbParametryStKliClick);
    SbFormularzZwykly = przycisk("SbFormularzZwykly", u"Ctrl+F7"_s, x + 440 - 60, 232, 60,
                                 &TFmQORFormularzStalegoKlienta::SbFormularzZwyklyClick);
    SbFormularzZwykly->setToolTip(Tekst("SbFormularzZwyklyHint", u"Formularz zwykły"_s));

    // The layout follows the number of active accounts at opening: 0 or 1 gives the cards of a
    // single account, 2 or more gives the account list. The methods below only read JednoKonto, so
    // deleting one of two accounts does not switch the layout in an open window.
    JednoKonto = true;
    {
        TDmQORListaKontLoj& konta = Konta();
        int aktywne = 0;
        for (int i = 0; i < konta.PodajIlosc(); ++i) {
            // Moves the list's current position; Query then reads the fields of that row. The same
            // position is used by all code that walks the accounts.
            konta.UstawPozycje(i);
            if (konta.Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0)
                ++aktywne;
        }
        JednoKonto = aktywne < 2;
    }
    LblKonta = etykieta("LblKonta", QString(), 8, 266);
    const auto panel = [obszar](const char* nazwa) {
        auto* p = new QFrame(obszar);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setGeometry(8, 286, 700, 200);
        return p;
    };
    // Both panels take the same rectangle and both are built whatever the layout. The other
    // methods can therefore refresh or query controls of the hidden panel without testing whether
    // they exist.
    PanPokazKarty = panel("PanPokazKarty");
    {
        auto* uklad = new QVBoxLayout(PanPokazKarty);
        uklad->setContentsMargins(0, 0, 0, 0);
        HdKarty = new TMHeader(PanPokazKarty);
        HdKarty->setObjectName(u"HdKarty"_s);
        const std::pair<const char*, std::pair<const char16_t*, int>> sekcje[] = {
            {"KodKarty", {u"Kod karty", 110}},        {"TypKarty", {u"Typ", 90}},
            {"WaznaOd", {u"Ważna od", 75}},           {"WaznaDo", {u"Ważna do", 75}},
            {"Uniewazniono", {u"Unieważniono", 130}}, {"Posiadacz", {u"Posiadacz", 180}}};
        for (const auto& [nazwa, opis] : sekcje) {
            const QString n = QString::fromLatin1(nazwa);
            // Caption ids use the first eight letters of the section name: "Uniewazniono" gives
            // "HdKartySectionsUniewaznTitle", while "KodKarty" is used whole. The temporary byte
            // array lives until the end of the full expression, long enough for Tekst to convert
            // the id.
            HdKarty->GetSections().Add(
                n,
                sk::Tekst(("HdKartySections" + n.left(8) + u"Title"_s).toLatin1().constData(),
                          QString::fromUtf16(opis.first)),
                opis.second, true, false);
        }
        uklad->addWidget(HdKarty);
        GrKarty = new TMTextGrid(PanPokazKarty, HdKarty, u"GrKarty"_s);
        GrKarty->setSelectionBehavior(QAbstractItemView::SelectRows);
        uklad->addWidget(GrKarty, 1);
        auto* wiersz = new QFrame(PanPokazKarty);
        UtworzEtykiete(wiersz, "LblStan", Tekst("LblStanCaption", u"Stan punktowy:"_s), 0, 4);
        MEdStan = new QLineEdit(wiersz);
        MEdStan->setObjectName(u"MEdStan"_s);
        MEdStan->setReadOnly(true);
        MEdStan->setGeometry(110, 0, 100, 23);
        // Reads and rewrites the palette of MEdStan, so it can run only once the field has been
        // created.
        UstawKoloryStanu(false);
        UtworzEtykiete(wiersz, "LblKontoMatka", Tekst("LblKontoMatkaCaption", u"Konto \"matka\":"_s), 230, 4);
        EdKontoMatka = new QLineEdit(wiersz);
        EdKontoMatka->setObjectName(u"EdKontoMatka"_s);
        EdKontoMatka->setReadOnly(true);
        EdKontoMatka->setGeometry(340, 0, 290, 23);
        SbKontoMatka = new QToolButton(wiersz);
        SbKontoMatka->setObjectName(u"SbKontoMatka"_s);
        SbKontoMatka->setText(u"..."_s);
        SbKontoMatka->setGeometry(634, 0, 26, 23);
        PowiazPrzycisk(SbKontoMatka, &TFmQORFormularzStalegoKlienta::SbKontoMatkaClick);
        SbKasujKontoMatka = new QToolButton(wiersz);
        SbKasujKontoMatka->setObjectName(u"SbKasujKontoMatka"_s);
        SbKasujKontoMatka->setToolTip(Tekst("SbKasujKontoMatkaHint", u"Usunięcie powiązania"_s));
        SbKasujKontoMatka->setGeometry(664, 0, 26, 23);
        PowiazPrzycisk(SbKasujKontoMatka, &TFmQORFormularzStalegoKlienta::SbKasujKontoMatkaClick);
        wiersz->setFixedHeight(26);
        uklad->addWidget(wiersz);
    }
    // The grid keeps no card data; each cell is read from the current account when it is drawn.
    // The row is checked against the cards now held, since their number can change before
    // SetRowCount follows. The case numbers must match the order in which the header sections were
    // added.
    GrKarty->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst.clear();
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        if (konto == nullptr || wiersz < 0 || wiersz >= konto->PodajLiczbeKart())
            return;
        // Treats a date value below 0.1 as no date and leaves the cell empty, so a value of 0 does
        // not appear as a real day.
        const auto data = [](TDateTime d, int format) {
            return d.Value() < 0.1 ? QString() : TdtTools::ToString(d, format);
        };
        switch (kolumna) {
        case 0:
            tekst = konto->PodajKodKarty(wiersz);
            break;
        case 1:
            tekst = konto->PodajNazweTypuKarty(konto->PodajTypKarty(wiersz));
            break;
        case 2:
            tekst = data(konto->PodajWaznaOd(wiersz), TdtTools::dtfDate);
            break;
        case 3:
            tekst = data(konto->PodajWaznaDo(wiersz), TdtTools::dtfDate);
            break;
        case 4:
            tekst = data(konto->PodajUniewazniono(wiersz), TdtTools::dtfDateTime);
            break;
        case 5:
            tekst = konto->PodajPosiadacza(wiersz);
            break;
        default:
            break;
        }
    };
    GrKarty->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // A double click goes through the "Szczegoly" button, as Enter in this grid does, so all ways
    // of opening a card meet the same checks in ObsluzPrzycisk.
    GrKarty->OnCellClick = [this](int, int, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                  bool podwojne) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        if (przycisk == Qt::LeftButton && podwojne && konto != nullptr && konto->PodajLiczbeKart() > 0)
            StatBar->ButtonByName(u"Szczegoly"_s).DoClick();
    };

    PanPokazKonta = panel("PanPokazKonta");
    {
        auto* uklad = new QVBoxLayout(PanPokazKonta);
        uklad->setContentsMargins(0, 0, 0, 0);
        HdKonta = new TMHeader(PanPokazKonta);
        HdKonta->setObjectName(u"HdKonta"_s);
        HdKonta->GetSections().Add(u"Nazwa"_s, Tekst("HdKontaSectionsNazwaTitle", u"Nazwa konta"_s), 250,
                                   true, false);
        HdKonta->GetSections().Add(u"Stan"_s, Tekst("HdKontaSectionsStanTitle", u"Stan konta"_s), 100, true,
                                   false, Qt::AlignRight | Qt::AlignVCenter);
        HdKonta->GetSections().Add(u"KodKarty"_s,
                                   Tekst("HdKontaSectionsKodKartyTitle", u"Karta(-y) stałego klienta"_s), 300,
                                   true, false);
        uklad->addWidget(HdKonta);
        GrKonta = new TMTextGrid(PanPokazKonta, HdKonta, u"GrKonta"_s);
        GrKonta->setSelectionBehavior(QAbstractItemView::SelectRows);
        uklad->addWidget(GrKonta, 1);
        CbKontaUsuniete =
            new QCheckBox(Tekst("CbKontaUsunieteCaption", u"pokazać konta usunięte"_s), PanPokazKonta);
        CbKontaUsuniete->setObjectName(u"CbKontaUsuniete"_s);
        PowiazZmiane(CbKontaUsuniete);
        uklad->addWidget(CbKontaUsuniete);
    }
    // Rows are translated to accounts by PodajKontoWiersza, which also recognises the entry row.
    // That row has no account behind it, so it shows "<nowe>" in the first column and nothing in
    // the others.
    GrKonta->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst.clear();
        bool wejscie = false;
        TDmQORKontoLoj* konto = PodajKontoWiersza(wiersz, wejscie);
        if (wejscie) {
            if (kolumna == 0)
                tekst = sk::Tekst("TFmQORStGrKontaGTxt", u"<nowe>"_s);
            return;
        }
        if (konto == nullptr)
            return;
        if (kolumna == 0) {
            tekst = konto->PodajNazwe();
        } else if (kolumna == 1) {
            tekst = FormatujKwote(true, konto->PodajStan());
        } else if (kolumna == 2) {
            tekst = konto->PodajBiezacaKarte();
            // Taken once before the loop, so that all cards of the account are compared with the
            // same moment.
            const TDateTime teraz = TDateTime::Now();
            int wazne = 0, niewazne = 0;
            for (int k = 0; k < konto->PodajLiczbeKart(); ++k) {
                const TDateTime koniec = konto->PodajKoniecWaznosciKarty(k);
                // A card without an end date counts as valid, and so does one that ends exactly
                // now.
                if (koniec.IsNull() || koniec.Value() >= teraz.Value())
                    ++wazne;
                else
                    ++niewazne;
            }
            // Two valid cards and one expired add ", kart: 2" to the current card's text, and
            // expired cards alone add " (nieważna)". A single valid card adds nothing, even beside
            // expired ones, and neither does an account without cards.
            if (wazne == 0 && niewazne > 0)
                tekst += sk::Tekst("TFmQORStGrKontaGTxt_00001", u" (nieważna)"_s);
            else if (wazne >= 2)
                tekst += sk::Tekst("TFmQORStGrKontaGTxt_00002", u", kart: "_s) + QString::number(wazne);
        }
    };
    GrKonta->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    // Row checks are left to EdytujKontoWiersza: a double click on the entry row starts a new
    // account, and on a row outside the list it does nothing.
    GrKonta->OnCellClick = [this](int, int wiersz, QPoint, Qt::MouseButton przycisk, Qt::KeyboardModifiers,
                                  bool podwojne) {
        if (przycisk == Qt::LeftButton && podwojne)
            EdytujKontoWiersza(wiersz);
    };
    // A deleted account shown beside the active ones is greyed, and stays readable under the highlight.
    GrKonta->OnGetColors = [this](int, int wiersz, QColor&, QColor& tekst) {
        bool wejscie = false;
        TDmQORKontoLoj* konto = PodajKontoWiersza(wiersz, wejscie);
        if (konto == nullptr || konto->CzyAktywne())
            return;
        tekst = wiersz == GrKonta->GetRow() && GrKonta->hasFocus() ? QColor(0xC0, 0xC0, 0xC0)
                                                                   : palette().color(QPalette::Disabled,
                                                                                     QPalette::Text);
    };
    // Deleted accounts can be listed by a user who may save the contractor and holds right 1;
    // DostosujKontrolke repeats this rule on refresh.
    CbKontaUsuniete->setVisible(CzyMoznaZapisac() && Prawo(1));
    PanPokazKarty->setVisible(JednoKonto);
    PanPokazKonta->setVisible(!JednoKonto);
    LblKonta->setText(JednoKonto ? Tekst("LblKontaCaption", u"Konto lojalnościowe:"_s)
                                 : Tekst("LblKontaCaption_00001", u"Konta lojalnościowe:"_s));
    LblKonta->adjustSize();
    Image->move(660, 8);
    obszar->setMinimumSize(716, 494);

    // Describes one status bar button. Those with Widoczny false repeat buttons of the window
    // itself and carry their keyboard shortcuts; ObsluzPrzycisk passes them on to the matching
    // window button.
    struct TUkryty {
        const char* Nazwa;
        const char16_t* Tekst;
        QKeySequence Skrot;
        bool Widoczny;
    };
    for (const TUkryty& u :
         {TUkryty{"FormularzZwykly", u"FormularzZwykly", QKeySequence(Qt::CTRL | Qt::Key_F7), false},
          TUkryty{"Szczegoly", u"Szczegóły", QKeySequence(Qt::Key_F7), true},
          TUkryty{"DodajKarte", u"Dodaj kartę", QKeySequence(Qt::CTRL | Qt::Key_Insert), true},
          TUkryty{"UsunKonto", u"Usuń konto", QKeySequence(Qt::CTRL | Qt::Key_Delete), true},
          TUkryty{"ParametryStKli", u"Parametry", QKeySequence(Qt::CTRL | Qt::Key_P), false},
          TUkryty{"Zgody", u"Zgody", QKeySequence(Qt::ALT | Qt::Key_Z), false}})
        StatBar->AddButton(QString::fromLatin1(u.Nazwa), QString::fromUtf16(u.Tekst), u.Skrot)
            ->SetVisible(u.Widoczny);
    // F7 is the real shortcut. Enter is added to the text because ObsluzEnter opens the card when
    // the cards grid has the focus.
    StatBar->ButtonByName(u"Szczegoly"_s).SetShortCutText(u"F7, Enter"_s);

    // The timer is prepared here but not started; showEvent starts it, so the reader is not asked
    // before the window is on the screen.
    TimerCzytnika = new QTimer(this);
    TimerCzytnika->setInterval(OdstepCzytnika);
    connect(TimerCzytnika, &QTimer::timeout, this, [this] { TimerCzytnikaTimer(); });

    TDmQORKontrahent& k = PodajKontrahenta();
    OpcjeReplikacji = PodajOpcjeReplikacjiKontrahentow(Wykazy);
    int sklep = 0;
    // The program counts as running in a shop when a shop number can be read and is above 0.
    // Together with OpcjeReplikacji this decides which fields of a saved contractor are locked.
    CzySklep = Wykazy->PodajNumerSklepu(sklep, false) && sklep > 0;
    // A new contractor entered here starts as neither a receiver nor a payer, with the tax flags
    // cleared. Saved contractors keep the values they have.
    if (k.CzyNowy()) {
        k.UstawOdbiorca(false);
        k.UstawOdbiorcaPlatnikiem(false);
        k.UstawStatusPodatnikaVat(0);
        k.UstawCzynnyPodatnikUE(false);
        k.UstawCzynnyPodatnikNonUE(false);
        // With both rights the user picks the person flag himself. Otherwise it is fixed here:
        // right 267 alone gives a person, right 266 alone or neither gives a non-person.
        // CzyMoznaZmienicOsobe then refuses to change it for a new record.
        if (!(Prawo(266) && Prawo(267)))
            k.UstawOsoba(Prawo(267));
    }
}

// Cuts the ties between the window and what it shared with the record and the grids, before the
// window's own members are destroyed.
TFmQORFormularzStalegoKlienta::~TFmQORFormularzStalegoKlienta()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    // The record holds a plain pointer to the set owned by DecyzjeZgod, which is freed with this
    // window, so the pointer is withdrawn first. A pointer to some other set is left alone.
    if (k.ZgodyUdzielone == DecyzjeZgod.get())
        k.ZgodyUdzielone = nullptr;
    // A request to forget the person holds for this editing only and must not act on a later save
    // of the same record.
    k.ZapomnijPrzyZapisie = false;
    // The callbacks capture this window, while the grids are child widgets which the base class
    // destroys after this body and after the members. Clearing them keeps a late repaint or
    // selection change from reaching a partly destroyed window.
    GrKarty->OnGetText = nullptr;
    GrKarty->OnSelectCell = nullptr;
    GrKarty->OnCellClick = nullptr;
    GrKonta->OnGetText = nullptr;
    GrKonta->OnSelectCell = nullptr;
    GrKonta->OnGetColors = nullptr;
    GrKonta->OnCellClick = nullptr;
}

// The cast is valid because the constructor accepts a TDmQORKontrahent and hands that same object
// to the base class as Element.
TDmQORKontrahent& TFmQORFormularzStalegoKlienta::PodajKontrahenta() const
{
    return *static_cast<TDmQORKontrahent*>(Element);
}

// Gives the account list kept with the contractor, with one position shared by all callers. After
// UstawPozycje, both Query and PodajKonto refer to that row, so a helper that walks the list in
// between changes what they return.
TDmQORListaKontLoj& TFmQORFormularzStalegoKlienta::Konta() const
{
    return PodajListeKontLoj(PodajKontrahenta());
}

// Looks a right up by its number among the rights of the database the record belongs to.
bool TFmQORFormularzStalegoKlienta::Prawo(int prawo) const
{
    return Element->PodajBazeDanych()->GetUprawnienia().Contains(prawo);
}

// Nothing can be saved for a person already forgotten. A saved contractor needs right 294; for a
// new one any of 294, 15 or 84 is enough.
bool TFmQORFormularzStalegoKlienta::CzyMoznaZapisac()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    if (k.CzyOsobaZapomniana())
        return false;
    return k.CzyNowy() ? Prawo(294) || Prawo(15) || Prawo(84) : Prawo(294);
}

// Outside a shop every part may be changed once saving is allowed, and so may every part of a new
// record. In a shop the parts of a saved contractor covered by a replication option are locked:
// with oNIP in OpcjeReplikacji the NIP field is disabled, while the telephone stays editable if
// oTelefon is not there.
bool TFmQORFormularzStalegoKlienta::CzyMoznaModyfikowac(int opcja)
{
    if (!CzyMoznaZapisac())
        return false;
    TDmQORKontrahent& k = PodajKontrahenta();
    if (k.CzyOsobaZapomniana() && CzyPoleDanychOsobowych(opcja))
        return false;
    return k.CzyNowy() || !CzySklep || !OpcjeReplikacji.Zawiera(opcja);
}

// A person who still has person types cannot be turned into a non-person; the types must be
// removed first, or they would be left on a record that is no longer a person. A new record needs
// both 266 and 267, a saved one needs right 261 and cannot be changed in a shop.
bool TFmQORFormularzStalegoKlienta::CzyMoznaZmienicOsobe()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    if (k.CzyOsobaZapomniana() || (k.CzyOsoba() && k.PodajLiczbeTypowOsob() > 0))
        return false;
    if (k.CzyNowy())
        return Prawo(266) && Prawo(267);
    return !CzySklep && Prawo(261);
}

// Unlike the person flag, the types of a saved contractor may be changed in a shop too, given
// right 261. SbTypyOsClick then locks the single types that come from the head office.
bool TFmQORFormularzStalegoKlienta::CzyMoznaZmienicTypyOsob()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    if (k.CzyOsobaZapomniana() || !k.CzyOsoba())
        return false;
    return k.CzyNowy() || Prawo(261);
}

// Offered for a saved person with right 264, unless the shop gets this part by replication.
// Consent decisions waiting in DecyzjeZgod rule it out, since recording consents and forgetting
// the same person in one save would contradict each other.
bool TFmQORFormularzStalegoKlienta::CzyMoznaZapomniec()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    return !k.CzyNowy() && k.CzyOsoba() && !k.CzyOsobaZapomniana() && !DecyzjeZgod &&
           !(CzySklep && OpcjeReplikacji.Zawiera(sk::oZapominanie)) && Prawo(264);
}

// The other side of the rule in CzyMoznaZapomniec: once forgetting at save has been requested,
// consents can no longer be edited. At least one person type is needed, because the consents are
// read for the person's types.
bool TFmQORFormularzStalegoKlienta::CzyMoznaEdytowacZgody()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    return k.CzyOsoba() && !k.CzyOsobaZapomniana() && k.PodajLiczbeTypowOsob() > 0 &&
           !(CzyMoznaZapomniec() && k.ZapomnijPrzyZapisie) && Prawo(262);
}

// Finds the first active account in the single-account layout and, when asked, creates one if
// there is none. Returns null in the account list layout, and also when creation is not allowed,
// so callers must test the result even after passing true. The account remains the property of the
// list.
TDmQORKontoLoj* TFmQORFormularzStalegoKlienta::PodajBiezaceKonto(bool utworz)
{
    if (!JednoKonto)
        return nullptr;
    TDmQORListaKontLoj& konta = Konta();
    for (int i = 0; i < konta.PodajIlosc(); ++i) {
        konta.UstawPozycje(i);
        if (konta.Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0) {
            TDmQORKontoLoj& konto = konta.PodajKonto();
            // Lets the account work with the contractor as edited in this window, including
            // changes that are not saved yet.
            konto.KontrahentEdytowany = &PodajKontrahenta();
            return &konto;
        }
    }
    if (!utworz || !CzyMoznaZapisac() || !CzyMoznaModyfikowac(sk::oKodKarty))
        return nullptr;
    auto nowe = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy);
    TDmQORKontrahent& k = PodajKontrahenta();
    // A new contractor has no id to refer to yet, so the account is given -1.
    nowe->UstawKontrId(k.CzyNowy() ? -1 : k.PodajId());
    nowe->UstawNazwe(sk::Tekst("TFmQORStPodajBiezaceKonto", u"Konto lojalnościowe"_s));
    nowe->KontrahentEdytowany = &k;
    // The pointer is taken before release, because ownership passes to the list in the next line.
    TDmQORKontoLoj* wynik = nowe.get();
    konta.DodajWiersz(TDmQORWDBase::TModul<TDmQORElement>(nowe.release()));
    return wynik;
}

// Counts the rows to show in the accounts grid. The extra entry row appears when there is no
// active account and the user may add one: with two deleted accounts the grid has 1 row while the
// box is off and 3 while it is on.
int TFmQORFormularzStalegoKlienta::PodajLiczbeWierszyKont()
{
    TDmQORListaKontLoj& konta = Konta();
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while the window or panel is not shown yet. PodajKontoWiersza must use the same condition,
    // or the rows would point at other accounts.
    const bool wszystkie =
        !CbKontaUsuniete->isHidden() && CbKontaUsuniete->isEnabled() && CbKontaUsuniete->isChecked();
    int widoczne = 0;
    for (int i = 0; i < konta.PodajIlosc(); ++i) {
        konta.UstawPozycje(i);
        if (wszystkie || konta.Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0)
            ++widoczne;
    }
    const bool wejscie = CzyMoznaZapisac() && !konta.CzyJestAktywne() && CzyMoznaModyfikowac(sk::oKodKarty);
    return widoczne + (wejscie ? 1 : 0);
}

// Finds the account behind a grid row by counting the accounts that are shown. If the list holds a
// deleted account and then two active ones and the box is off, row 0 is the second account of the
// list. On success the list stays positioned on that account, which UsunKontoWiersza relies on.
TDmQORKontoLoj* TFmQORFormularzStalegoKlienta::PodajKontoWiersza(int wiersz, bool& wejscie)
{
    wejscie = false;
    if (wiersz < 0)
        return nullptr;
    TDmQORListaKontLoj& konta = Konta();
    const bool wszystkie =
        !CbKontaUsuniete->isHidden() && CbKontaUsuniete->isEnabled() && CbKontaUsuniete->isChecked();
    int widoczny = -1;
    for (int i = 0; i < konta.PodajIlosc(); ++i) {
        konta.UstawPozycje(i);
        if (!wszystkie && konta.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
            continue;
        if (++widoczny == wiersz)
            return &konta.PodajKonto();
    }
    // The entry row comes right after the last account shown. With no accounts widoczny is still
    // -1, so row 0 is tested, and PodajLiczbeWierszyKont decides whether there is an entry row at
    // all.
    wejscie = wiersz == widoczny + 1 && wiersz < PodajLiczbeWierszyKont();
    return nullptr;
}

QString TFmQORFormularzStalegoKlienta::NazwyTypowOsob()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    QStringList nazwy;
    for (int i = 0; i < k.PodajLiczbeTypowOsob(); ++i) {
        // The list of types is read once, when the first name is needed, and kept for later calls;
        // SbTypyOsClick reloads it after the choice window.
        if (!ListaTypowOsob) {
            ListaTypowOsob = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy);
            ListaTypowOsob->FiltrAktywnych = 2;
            ListaTypowOsob->Wczytaj();
        }
        // A type that is not in the list is still shown, as "?", so the number of names agrees
        // with the number of types the person has.
        QString nazwa = u"?"_s;
        if (ListaTypowOsob->ZnajdzElement(k.PodajTypOsoby(i), -1))
            ListaTypowOsob->PodajOpisElementu(nazwa);
        nazwy << nazwa;
    }
    return nazwy.join(u", "_s);
}

// Writes one control's value to the record. The right is checked again here even though a locked
// field is disabled, so a value that may not be changed is not written back. The base class is
// called for each control, including those without a branch of their own.
void TFmQORFormularzStalegoKlienta::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORKontrahent& k = PodajKontrahenta();
    // Valid for line edits only, so it must not be called in the branches of the check boxes and
    // the date.
    const auto tekst = [kontrolka] { return static_cast<QLineEdit*>(kontrolka)->text(); };
    if (kontrolka == EdNazwa && CzyMoznaModyfikowac(sk::oNazwa)) {
        // Transfer lines follow the name only while they still read as the name did.
        const QString p1 = k.PodajNaPrzelewie1(), p2 = k.PodajNaPrzelewie2();
        // This must be settled before UstawNazwa, because the ...ZNazwy texts are compared as they
        // follow from the old name. Lines typed by the user differ from them and are kept; two
        // empty lines count as following the name.
        const bool zNazwy = (p1.isEmpty() && p2.isEmpty()) ||
                            (p1 == k.PodajNaPrzelewie1ZNazwy() && p2 == k.PodajNaPrzelewie2ZNazwy());
        k.UstawNazwa(tekst());
        if (CzyMoznaModyfikowac(sk::oNaPrzelewie) && zNazwy) {
            k.UstawNaPrzelewie1(k.PodajNaPrzelewie1ZNazwy());
            k.UstawNaPrzelewie2(k.PodajNaPrzelewie2ZNazwy());
        }
    } else if (kontrolka == CbOsobaFizyczna && CzyMoznaZmienicOsobe()) {
        k.UstawOsoba(CbOsobaFizyczna->isChecked());
        // The types and the consents button show or hide with the person flag. When all controls
        // are being accepted in one go, the refresh is skipped.
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(EdTypyOs);
    } else if (kontrolka == EdUlica && CzyMoznaModyfikowac(sk::oAdres)) {
        k.UstawUlica(tekst());
    } else if (kontrolka == EdKod && CzyMoznaModyfikowac(sk::oAdres)) {
        k.UstawKod(tekst());
    } else if (kontrolka == EdMiasto && CzyMoznaModyfikowac(sk::oAdres)) {
        k.UstawMiasto(tekst());
    } else if (kontrolka == EdNIP && CzyMoznaModyfikowac(sk::oNIP)) {
        k.UstawNIP(tekst());
    } else if (kontrolka == EdEMail && CzyMoznaModyfikowac(sk::oEMail)) {
        k.UstawEMail(tekst());
    } else if (kontrolka == EdTelefon && CzyMoznaModyfikowac(sk::oTelefon)) {
        k.UstawTelefon(tekst());
    } else if (kontrolka == MEdRabatOdbiorcy && CzyMoznaModyfikowac(sk::oRabatOdb)) {
        k.UstawRabatOdb(sk::RabatZTekstu(tekst()));
    } else if (kontrolka == DtPierwTrans && CzyMoznaZapisac() && PierwszaTransakcja.Widoczna &&
               PierwszaTransakcja.MoznaZmienic) {
        // The date is kept in two places: the member feeds DostosujKontrolke, and the text in the
        // description slot is what goes with the record.
        DataPierwszejTransakcji = TDateTime::FromQDate(DtPierwTrans->date());
        k.UstawOpis(sk::OpisPierwszejTransakcji, FormatujDate8(DataPierwszejTransakcji));
    } else if (kontrolka == CbKontaUsuniete) {
        // The tick changes which accounts are listed, so the row count has to be taken again.
        DostosujKontrolke(GrKonta);
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Shows one control from the record and sets whether it can be edited. Some controls have no
// branch and are refreshed along with a neighbour, so a new dependent control should be added to
// the branch of the control it follows.
void TFmQORFormularzStalegoKlienta::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORKontrahent& k = PodajKontrahenta();
    const auto pokaz = [kontrolka](const QString& wartosc, bool edytowalna) {
        auto* e = static_cast<QLineEdit*>(kontrolka);
        e->setText(wartosc);
        e->setEnabled(edytowalna);
    };
    if (kontrolka == EdNazwa) {
        pokaz(k.PodajNazwa(), CzyMoznaModyfikowac(sk::oNazwa));
    } else if (kontrolka == CbOsobaFizyczna) {
        CbOsobaFizyczna->setChecked(k.CzyOsoba());
        CbOsobaFizyczna->setEnabled(CzyMoznaZmienicOsobe());
    } else if (kontrolka == EdTypyOs) {
        const bool osoba = k.CzyOsoba();
        EdTypyOs->setVisible(osoba);
        SbTypyOs->setVisible(osoba);
        SbZgody->setVisible(osoba);
        // Names are fetched for persons alone, so opening a non-person does not read the list of
        // types.
        EdTypyOs->setText(osoba ? NazwyTypowOsob() : QString());
        SbZgody->setEnabled(osoba);
    } else if (kontrolka == EdUlica) {
        pokaz(k.PodajUlica(), CzyMoznaModyfikowac(sk::oAdres));
    } else if (kontrolka == EdKod) {
        pokaz(k.PodajKod(), CzyMoznaModyfikowac(sk::oAdres));
    } else if (kontrolka == EdMiasto) {
        pokaz(k.PodajMiasto(), CzyMoznaModyfikowac(sk::oAdres));
    } else if (kontrolka == EdNIP) {
        pokaz(k.PodajNIP(), CzyMoznaModyfikowac(sk::oNIP));
    } else if (kontrolka == EdEMail) {
        pokaz(k.PodajEMail(), CzyMoznaModyfikowac(sk::oEMail));
    } else if (kontrolka == EdTelefon) {
        pokaz(k.PodajTelefon(), CzyMoznaModyfikowac(sk::oTelefon));
        // The parameters button has no branch of its own and is refreshed together with the
        // telephone.
        SbParametryStKli->setEnabled(CzyMoznaZapisac());
    } else if (kontrolka == MEdRabatOdbiorcy) {
        // With the focus in the field the editing form of the discount is shown, without it the
        // two-decimal form.
        pokaz(sk::TekstRabatu(k.PodajRabatOdb(), !MEdRabatOdbiorcy->hasFocus()),
              CzyMoznaModyfikowac(sk::oRabatOdb));
    } else if (kontrolka == DtPierwTrans) {
        DtPierwTrans->setDate(DataPierwszejTransakcji.ToQDateTime().date());
        DtPierwTrans->setEnabled(CzyMoznaZapisac() && PierwszaTransakcja.MoznaZmienic);
        EdPierwSklep->setEnabled(DtPierwTrans->isEnabled());
    } else if (kontrolka == CbKontaUsuniete) {
        CbKontaUsuniete->setVisible(CzyMoznaZapisac() && Prawo(1));
        // A box that is hidden is disabled too, so a tick left in it does not bring deleted
        // accounts into the grid.
        CbKontaUsuniete->setEnabled(!CbKontaUsuniete->isHidden());
    } else if (kontrolka == GrKonta) {
        GrKonta->SetRowCount(PodajLiczbeWierszyKont());
        GrKonta->Repaint();
    } else if (kontrolka == GrKarty) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        GrKarty->SetRowCount(konto != nullptr ? konto->PodajLiczbeKart() : 0);
        GrKarty->Repaint();
        MEdStan->setText(FormatujKwote(true, konto != nullptr ? konto->PodajStan() : Currency()));
        MEdStan->setEnabled(CzyMoznaZapisac());
        // The label names the current account only in the single-account layout; the other keeps the
        // plural caption its layout gave it, though its hidden cards grid is refreshed too.
        if (JednoKonto) {
            QString tytul = sk::Tekst("LblKontaCaption_00002", u"Konto lojalnościowe"_s);
            // The id is added for a saved account; a new one has no id worth showing.
            if (konto != nullptr && !konto->CzyNowy())
                tytul += u" (id="_s + QString::number(konto->PodajId()) + u')';
            LblKonta->setText(tytul + u':');
            LblKonta->adjustSize();
        }
        // Has to come before the next line, as it brings OpisKontaMatki up to date with the parent
        // of the current account.
        UstalDaneKontaMatki();
        EdKontoMatka->setText(OpisKontaMatki);
        EdKontoMatka->setEnabled(CzyMoznaZmienicKontoMatke());
        SbKontoMatka->setEnabled(EdKontoMatka->isEnabled());
        // Besides the right to change the parent, there must be a parent to remove; a negative
        // number means none.
        SbKasujKontoMatka->setEnabled(EdKontoMatka->isEnabled() && konto != nullptr &&
                                      konto->PodajKontoMatke() >= 0);
        // Must follow the line above, because the caption of the button depends on whether it is
        // enabled.
        DostosujPrzyciskKasuj();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

// Decides what Enter does in the fields that open something, and whether the focus moves on
// afterwards. Ctrl keeps the focus in place in these fields.
void TFmQORFormularzStalegoKlienta::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == EdTypyOs) {
        KliknijPrzycisk(SbTypyOs);
        // SbTypyOsClick has just set the flag from the user's answer, so leaving the choice window
        // without confirming keeps the focus here.
        przejdzDalej = !ctrl && TypyOsPotwierdzone;
        return;
    }
    if (kontrolka == EdKontoMatka && CzyMoznaZmienicKontoMatke()) {
        przejdzDalej = KliknijPrzycisk(SbKontoMatka) && !ctrl;
        return;
    }
    if (kontrolka == GrKonta) {
        EdytujKontoWiersza(GrKonta->GetRow());
        przejdzDalej = false;
        return;
    }
    if (kontrolka == GrKarty) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        if (konto != nullptr && konto->PodajLiczbeKart() > 0)
            StatBar->ButtonByName(u"Szczegoly"_s).DoClick();
        przejdzDalej = false;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// Sets the status bar by layout, focused control and rights. "UsunKonto" serves two purposes: with
// the focus on the cards it removes a card, on the account list it deletes an account, and
// elsewhere it is hidden. UsunKonto makes the same choice by JednoKonto.
void TFmQORFormularzStalegoKlienta::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool zapis = CzyMoznaZapisac();
    if (TMStatusButton* b = bar->FindButton(u"DodajKarte"_s)) {
        b->SetVisible(JednoKonto && zapis && CzyMoznaModyfikowac(sk::oKodKarty));
        b->SetEnabled(b->GetVisible());
    }
    if (TMStatusButton* b = bar->FindButton(u"Szczegoly"_s)) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        b->SetVisible(JednoKonto && PodajAktywnaKontrolke() == GrKarty);
        // The row is compared with the cards now held, so an empty grid or an outdated selection
        // leaves the button disabled.
        b->SetEnabled(b->GetVisible() && konto != nullptr && GrKarty->GetRow() >= 0 &&
                      GrKarty->GetRow() < konto->PodajLiczbeKart());
    }
    if (TMStatusButton* b = bar->FindButton(u"UsunKonto"_s)) {
        if (JednoKonto && PodajAktywnaKontrolke() == GrKarty) {
            TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
            b->SetText(sk::Tekst("TFmQORStModyfikuBText", u"Usuń kartę"_s));
            b->SetVisible(zapis && CzyMoznaModyfikowac(sk::oKodKarty) && konto != nullptr &&
                          konto->PodajLiczbeKart() > 0);
            b->SetEnabled(b->GetVisible());
        } else if (!JednoKonto && PodajAktywnaKontrolke() == GrKonta) {
            bool wejscie = false;
            b->SetText(sk::Tekst("TFmQORStModyfikuBText_00001", u"Usuń konto"_s));
            b->SetVisible(zapis && Prawo(1) && (PodajKontrahenta().CzyNowy() || !CzySklep));
            // The entry row has no account behind it and gives null here, so it cannot be deleted.
            b->SetEnabled(b->GetVisible() && PodajKontoWiersza(GrKonta->GetRow(), wejscie) != nullptr);
        } else {
            b->SetText(sk::Tekst("TFmQORStModyfikuBText_00002", u"Usuń"_s));
            b->SetVisible(false);
            b->SetEnabled(false);
        }
    }
    if (TMStatusButton* b = bar->FindButton(u"ParametryStKli"_s))
        b->SetEnabled(zapis);
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    DostosujPrzyciskKasuj();
}

// Shows the "Del" hint on the button while the parent field has the focus and a link can be
// removed. The caption is set when it differs, as this runs at every button refresh.
void TFmQORFormularzStalegoKlienta::DostosujPrzyciskKasuj()
{
    const QString tekst = SbKasujKontoMatka->isEnabled() && PodajAktywnaKontrolke() == EdKontoMatka
                              ? sk::Tekst("TFmQORStDostosujPrzyciskKasujstr", u"Del"_s)
                              : QString();
    if (SbKasujKontoMatka->text() != tekst)
        SbKasujKontoMatka->setText(tekst);
}

void TFmQORFormularzStalegoKlienta::UstawKoloryStanu(bool podswietlony)
{
    // The balance is read-only: it shows on the window colour, and in the info colours while it holds the
    // focus, so the user sees where he is.
    QPalette kolory = MEdStan->palette();
    // Colours come from the application's palette and not from the field's own, which earlier
    // calls have already changed; otherwise the normal colours could not be restored after the
    // focus leaves.
    const QPalette okna = QApplication::palette();
    for (QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive}) {
        kolory.setColor(grupa, QPalette::Text,
                        okna.color(podswietlony ? QPalette::ToolTipText : QPalette::WindowText));
        kolory.setColor(grupa, QPalette::Base,
                        okna.color(podswietlony ? QPalette::ToolTipBase : QPalette::Window));
    }
    // The disabled look does not depend on the focus, so it is the same for both values of
    // podswietlony.
    kolory.setColor(QPalette::Disabled, QPalette::Text, okna.color(QPalette::Disabled, QPalette::WindowText));
    kolory.setColor(QPalette::Disabled, QPalette::Base, okna.color(QPalette::Window));
    MEdStan->setPalette(kolory);
}

// Watches the balance field for focus changes and the two fields for the Delete key. The event is
// not consumed here; it goes on to the base class, whose answer is returned.
bool TFmQORFormularzStalegoKlienta::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == MEdStan && (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut))
        UstawKoloryStanu(zdarzenie->type() == QEvent::FocusIn);
    // A plain Del in the parent's field, and in the person types beside it, clears the parent link. The
    // window already filters the whole application's events, so the fields need no filter of their own.
    if ((obiekt == EdKontoMatka || obiekt == EdTypyOs) && zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // The account is looked up only if the parent may be changed, so a null here covers both a
        // missing right and a missing account. The question to the user is left to
        // SbKasujKontoMatkaClick.
        TDmQORKontoLoj* konto = CzyMoznaZmienicKontoMatke() ? PodajBiezaceKonto(false) : nullptr;
        if (klawisz->key() == Qt::Key_Delete && klawisz->modifiers() == Qt::NoModifier && konto != nullptr &&
            konto->PodajKontoMatke() >= 0)
            KliknijPrzycisk(SbKasujKontoMatka);
    }
    return TFmQORFormularzElementu::eventFilter(obiekt, zdarzenie);
}

// Carries out a status bar button and returns whether it did so. The permission flags come from
// the caller, while the state of the button or the data is tested again here, because a shortcut
// may arrive before the bar has been refreshed.
bool TFmQORFormularzStalegoKlienta::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                   bool akcjaDozwolona)
{
    if (przycisk->HasName(u"FormularzZwykly"_s))
        return akcjaDozwolona && KliknijPrzycisk(SbFormularzZwykly);
    if (przycisk->HasName(u"Zgody"_s))
        return akcjaDozwolona && SbZgody->isVisible() && SbZgody->isEnabled() && KliknijPrzycisk(SbZgody);
    if (przycisk->HasName(u"ParametryStKli"_s))
        return ogolnieDozwolone && KliknijPrzycisk(SbParametryStKli);
    if (przycisk->HasName(u"DodajKarte"_s)) {
        if (!akcjaDozwolona || !przycisk->GetEnabled())
            return false;
        DodajKarte();
        return true;
    }
    if (przycisk->HasName(u"UsunKonto"_s)) {
        if (!akcjaDozwolona || !przycisk->GetEnabled())
            return false;
        UsunKonto();
        return true;
    }
    if (przycisk->HasName(u"Szczegoly"_s)) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        const int r = GrKarty->GetRow();
        if (!ogolnieDozwolone || konto == nullptr || r < 0 || r >= konto->PodajLiczbeKart())
            return false;
        // A negative id marks a card that is not in the database yet, so all its fields may still
        // be changed. For a saved card the first entry is off, and the others follow the
        // replication options one by one.
        const bool nowa = konto->PodajIdKarty(r) < 0;
        // The values are matched by position, so their order must stay the same as in
        // TUprawnienia.
        const TFmQORKartaLoj::TUprawnienia prawa{nowa,
                                                 nowa || CzyMoznaModyfikowac(sk::oPoziomRab),
                                                 nowa || CzyMoznaModyfikowac(sk::oTermWazn),
                                                 nowa || CzyMoznaModyfikowac(sk::oKartaAktywna),
                                                 nowa || CzyMoznaModyfikowac(sk::oPosiadacz),
                                                 nowa || CzyMoznaModyfikowac(sk::oOpis1),
                                                 nowa || CzyMoznaModyfikowac(sk::oOpis2)};
        // The grid is refreshed when the dialog reports a change; a cancelled dialog leaves it as
        // it was.
        if (PokazSzczegolyKartyLoj(*konto, r, prawa)) {
            DostosujKontrolke(GrKarty);
            UstawStanKontrolek();
        }
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The parent can be edited here in the single-account layout alone; with a list of accounts there
// is no single current account whose parent it would be.
bool TFmQORFormularzStalegoKlienta::CzyMoznaZmienicKontoMatke()
{
    return JednoKonto && CzyMoznaZapisac() && CzyMoznaModyfikowac(sk::oKartaMatka);
}

// Without an account -1 is passed, which gives an empty description. IdKontaMatkiOpisu remembers
// the parent already described, so repeated refreshes do not read it again.
void TFmQORFormularzStalegoKlienta::UstalDaneKontaMatki()
{
    TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
    UstalOpisKontaMatkiLoj(Wykazy, konto != nullptr ? konto->PodajKontoMatke() : -1, OpisKontaMatki,
                           IdKontaMatkiOpisu);
}

// Asks first if a parent is already set, then lets the user choose. The account is created only
// after a parent has been chosen, so giving up leaves no new empty account behind.
void TFmQORFormularzStalegoKlienta::SbKontoMatkaClick()
{
    using sk::Tekst;
    if (!CzyMoznaZmienicKontoMatke())
        return;
    const QString tytul = Tekst("TFmQORStKontoMatkatyt", u"Powiązanie z kontem/kartą matką"_s);
    TDmQORKontoLoj* biezace = PodajBiezaceKonto(false);
    const int stara = biezace != nullptr ? biezace->PodajKontoMatke() : -1;
    if (stara >= 0 && !sk::Pytaj(Tekst("TFmQORStKontoMatkastr",
                                       u"Konto-matka jest już wybrane. Czy na pewno zmienić powiązanie?"_s),
                                 tytul, TxTools::mbIconQuestion))
        return;
    const std::optional<int> matka = WybierzKontoMatkeLoj(Wykazy, ListaKontrahentowDoWyboru, stara);
    if (!matka)
        return;
    // The account is fetched again, this time allowing creation. The result may still be null when
    // the user has no right to add an account, and the choice is then dropped.
    if (TDmQORKontoLoj* konto = PodajBiezaceKonto(true)) {
        konto->UstawKontoMatke(*matka);
        DostosujKontrolke(GrKarty);
    }
}

void TFmQORFormularzStalegoKlienta::SbKasujKontoMatkaClick()
{
    using sk::Tekst;
    TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
    if (!CzyMoznaZmienicKontoMatke() || konto == nullptr || konto->PodajKontoMatke() < 0)
        return;
    if (!sk::Pytaj(Tekst("TFmQORStKasujKontoMatkastr", u"Czy na pewno usunąć powiązanie?"_s),
                   Tekst("TFmQORStKontoMatkatyt", u"Powiązanie z kontem/kartą matką"_s),
                   TxTools::mbIconQuestion))
        return;
    // Minus one means no parent. The change stays in the account record until the contractor is
    // saved.
    konto->UstawKontoMatke(-1);
    DostosujKontrolke(GrKarty);
}

// Adds a card to the current account, creating the account first if there is none, because the
// card dialog needs an account to work on.
void TFmQORFormularzStalegoKlienta::DodajKarte()
{
    GrKarty->setFocus();
    TDmQORKontoLoj* konto = PodajBiezaceKonto(true);
    if (konto == nullptr)
        return;
    TFmQORKartaLoj::TUprawnienia prawa;
    prawa.fill(true);
    // Row -1 asks for a new card and not an existing one, so all permissions are granted.
    if (PokazSzczegolyKartyLoj(*konto, -1, prawa)) {
        DostosujKontrolke(GrKarty);
        GrKarty->setFocus();
        UstawStanKontrolek();
    }
}

// Removes a card in the single-account layout and an account in the other. The selected row is
// checked again, since the grid may have no selection.
void TFmQORFormularzStalegoKlienta::UsunKonto()
{
    using sk::Tekst;
    if (JednoKonto) {
        TDmQORKontoLoj* konto = PodajBiezaceKonto(false);
        const int r = GrKarty->GetRow();
        if (konto == nullptr || r < 0 || r >= konto->PodajLiczbeKart())
            return;
        // A card with an id is already in the database and cannot be removed here; one that was
        // added in this window and not saved yet can.
        if (konto->PodajIdKarty(r) >= 0) {
            TxTools::MsgBox(Tekst("MStUsunKontoTxToolsMsgBox",
                                  u"Wskazana karta jest już wpisana do bazy. Nie można jej usunąć."_s),
                            Tekst("MStUsunKontoTxToolsMsgBox_00001", u"Usuwanie karty"_s),
                            TxTools::mbOK | TxTools::mbIconWarning);
            return;
        }
        konto->UsunNowaKarte(r);
        DostosujKontrolke(GrKarty);
        UstawStanKontrolek();
        return;
    }
    if (GrKonta->GetRow() >= 0 && UsunKontoWiersza(GrKonta->GetRow()))
        DostosujKontrolke(GrKonta);
}

// Marks the account in the given row as deleted and returns whether it did. The row stays in the
// list, so the box for deleted accounts can still show it, and nothing is written before the
// contractor is saved.
bool TFmQORFormularzStalegoKlienta::UsunKontoWiersza(int wiersz)
{
    using sk::Tekst;
    bool wejscie = false;
    TDmQORKontoLoj* konto = PodajKontoWiersza(wiersz, wejscie);
    if (konto == nullptr)
        return false;
    const QString tytul = Tekst("TFmQORStUsunKontotyt", u"Usuwanie konta"_s);
    // Reads the row on which PodajKontoWiersza has just left the list, so no other walk through
    // the accounts may come between the two.
    if (Konta().Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0 && !konto->CzyAktywne()) {
        TxTools::MsgBox(Tekst("MStUsunKontoWTxToolsMsgBox", u"Konto jest już usunięte"_s), tytul,
                        TxTools::mbOK | TxTools::mbIconInformation);
        return false;
    }
    const QString pytanie =
        Tekst("TFmQORStUsunKontostr",
              u"Uwaga: konto lojalnościowe powinno być usuwane tylko w wyjątkowych przypadkach,\r\n"_s) +
        Tekst("TFmQORStUsunKontostr_00001", u"np. w przypadku omyłkowego założenia.\r\n"_s) +
        Tekst("TFmQORStUsunKontostr_00002", u"To nie jest równoznaczne z unieważnieniem karty.\r\n"_s) +
        Tekst("TFmQORStUsunKontostr_00003",
              u"Usunięcie konta oznacza, że tego konta miało nigdy nie być!\r\n"_s) +
        Tekst("TFmQORStUsunKontostr_00004", u"Usuniętego konta nie będzie już można przywrócić!\r\n\r\n"_s) +
        Tekst("TFmQORStUsunKontostr_00005", u"Czy na pewno usunąć wskazane konto lojalnościowe?"_s);
    if (!sk::Pytaj(pytanie, tytul, TxTools::mbIconQuestion))
        return false;
    Element->PodajBazeDanych()->WeryfikacjaHaslaPrzedOperacjaSerwisowa(sk::OperacjaUsunieciaKonta, true);
    bool jeszczeWejscie = false;
    // The question and the password window may have let the grid or the list change, so the row is
    // looked up again and must give the same account. This also puts the list back on that account
    // before its field is written below.
    if (PodajKontoWiersza(wiersz, jeszczeWejscie) != konto)
        return false;
    // The mark is kept twice: the row's field decides what the lists count as active, and the
    // account's own flag is what CzyAktywne returns. Both must change together, or the grid
    // colours and the row count would disagree.
    Konta().Query->FieldByName(u"Aktywne"_s).SetAsInteger(0);
    konto->UstawAktywne(false);
    return true;
}

// Opens the account of the row, or starts a new one on the entry row. EdytujBezZapisu leaves the
// changes in the record, to be saved with the contractor.
void TFmQORFormularzStalegoKlienta::EdytujKontoWiersza(int wiersz)
{
    bool wejscie = false;
    TDmQORKontoLoj* konto = PodajKontoWiersza(wiersz, wejscie);
    TDmQORKontrahent& k = PodajKontrahenta();
    if (konto != nullptr) {
        konto->KontrahentEdytowany = &k;
        if (konto->EdytujBezZapisu())
            DostosujKontrolke(GrKonta);
        return;
    }
    if (!wejscie)
        return;
    auto nowe = TDmQORWDBase::Utworz<TDmQORKontoLoj>(nullptr, Wykazy);
    nowe->UstawKontrId(k.CzyNowy() ? -1 : k.PodajId());
    nowe->UstawNazwe(sk::Tekst("TFmQORStPodajBiezaceKonto", u"Konto lojalnościowe"_s));
    nowe->KontrahentEdytowany = &k;
    // The new account joins the list only when its window is confirmed; otherwise the local
    // pointer destroys it and the list stays as it was.
    if (nowe->EdytujBezZapisu()) {
        Konta().DodajWiersz(TDmQORWDBase::TModul<TDmQORElement>(nowe.release()));
        DostosujKontrolke(GrKonta);
    }
}

bool TFmQORFormularzStalegoKlienta::PotwierdzAnulowanie()
{
    return sk::Pytaj(sk::Tekst("MStPotwierdzTxToolsMsgBox", u"Czy na pewno wyjść bez zapisu?"_s),
                     sk::Tekst("MStPotwierdzTxToolsMsgBox_00001", u"W oknie dokonywano zmian"_s),
                     TxTools::mbIconQuestion);
}

// Lets the user choose the person types. Without the right to change them the list still opens,
// for viewing, and the answer is not applied to the record.
void TFmQORFormularzStalegoKlienta::SbTypyOsClick()
{
    EdTypyOs->setFocus();
    // Cleared before the first return, so that ObsluzEnter cannot take over the answer from an
    // earlier choice.
    TypyOsPotwierdzone = false;
    TDmQORKontrahent& k = PodajKontrahenta();
    if (!k.CzyOsoba())
        return;
    auto lista = TDmQORWDBase::Utworz<TDmQORListaTypowOsob>(nullptr, false, Wykazy);
    lista->FiltrAktywnych = 0;
    lista->CzyZmianaFiltru = false;
    TMacSetOfIntegers zablokowane, wybrane;
    // In a shop the types of a saved contractor that come from the head office are locked. A new
    // contractor is not there yet, so nothing is locked for him.
    if (CzySklep && !k.CzyNowy())
        TDmQORListaTypowOsob::PobierzTypyOsobZCentrali(Wykazy, zablokowane, 2);
    k.KopiujTypyOsob(wybrane);
    const bool zmiany = CzyMoznaZmienicTypyOsob();
    const bool ok = lista->WybierzElementyZZaznaczeniem(wybrane, true, &zablokowane, !zmiany);
    if (zmiany && ok) {
        // Goes from the end, because removing a type moves the later ones down and a forward loop
        // would skip some. With types 1, 2, 3 held, 2 locked and 1, 4 chosen, type 3 is removed, 2
        // stays though not chosen, and 4 is added.
        for (int i = k.PodajLiczbeTypowOsob() - 1; i >= 0; --i) {
            const int typ = k.PodajTypOsoby(i);
            if (!zablokowane.Contains(typ) && !wybrane.Contains(typ))
                k.UsunTypOsoby(typ);
        }
        for (int typ : wybrane.Values())
            if (!zablokowane.Contains(typ))
                k.DodajTypOsoby(typ);
    }
    // Refreshes the names kept for NazwyTypowOsob before the field is shown again.
    if (ListaTypowOsob)
        ListaTypowOsob->Wczytaj();
    DostosujKontrolke(EdTypyOs);
    // The number of types decides whether the person flag may be changed, so the check box has to
    // follow.
    DostosujKontrolke(CbOsobaFizyczna);
    TypyOsPotwierdzone = ok;
}

// For a saved person without decisions waiting, the present consents are shown first, and the user
// goes on to new decisions or to forgetting. For a new person, or once decisions have been
// entered, editing opens at once.
void TFmQORFormularzStalegoKlienta::SbZgodyClick()
{
    TDmQORKontrahent& k = PodajKontrahenta();
    if (!k.CzyOsoba())
        return;
    EdTypyOs->setFocus();
    const bool moznaZgody = CzyMoznaEdytowacZgody();
    const bool moznaZapomniec = CzyMoznaZapomniec();
    if (!k.CzyNowy() && !DecyzjeZgod) {
        bool zmiana = false, zapomnij = false;
        // If forgetting has been requested before, the consents are not shown again. The message
        // below is repeated instead, and its answer replaces the flag, so declining it withdraws
        // the request.
        if (moznaZapomniec && k.ZapomnijPrzyZapisie) {
            zapomnij = true;
        } else {
            TMacSetOfIntegers typy;
            k.KopiujTypyOsob(typy);
            PokazZgody(Wykazy, {k.PodajId(), k.PodajNazwa(), k.CzyOsobaZapomniana()}, typy, moznaZgody,
                       moznaZapomniec, zmiana, zapomnij);
        }
        if (zapomnij && moznaZapomniec) {
            k.ZapomnijPrzyZapisie =
                TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(Wykazy, true, false);
            return;
        }
        if (!zmiana)
            return;
    }
    EdytujDecyzjeZgod();
}

// Collects consent decisions in a set owned by the window and lends it to the record. Giving them
// up, or cancelling the first entry, discards the set; cancelling a later edit keeps the decisions
// attached.
void TFmQORFormularzStalegoKlienta::EdytujDecyzjeZgod()
{
    if (!CzyMoznaEdytowacZgody())
        return;
    TDmQORKontrahent& k = PodajKontrahenta();
    if (!DecyzjeZgod)
        DecyzjeZgod = std::make_unique<TMacSetOfIntegers>();
    // The decisions are new as long as the record does not point at this set. This has to be
    // determined before the pointer is assigned at the end.
    const bool pierwsze = k.ZgodyUdzielone != DecyzjeZgod.get();
    TMacSetOfIntegers typy;
    k.KopiujTypyOsob(typy);
    bool rezygnacja = false;
    // "Rezygnacja" gives up decisions the record does not hold yet, so it is offered at their first
    // recording.
    const bool ok = NoweZgody(Wykazy, {k.CzyNowy() ? -1 : k.PodajId(), k.PodajNazwa(), false}, typy, pierwsze,
                              rezygnacja, DecyzjeZgod.get(), &FormaDecyzji, &DataDecyzji);
    if (rezygnacja || (pierwsze && !ok)) {
        // The record's pointer is cleared before the set is freed, so it does not point at
        // released memory at any moment.
        k.ZgodyUdzielone = nullptr;
        DecyzjeZgod.reset();
        FormaDecyzji = 0;
        DataDecyzji = TDateTime();
        return;
    }
    // The record does not own the set, while the form and the date are copied. They are assigned
    // again after each edit so that the record keeps up with the window.
    k.ZgodyUdzielone = DecyzjeZgod.get();
    k.FormaZgod = FormaDecyzji;
    k.DataZgod = DataDecyzji;
}

void TFmQORFormularzStalegoKlienta::SbParametryStKliClick()
{
    // The choice of parameters is a service that may not be installed; the button then does
    // nothing. The last argument tells it whether the parameters may be changed.
    const auto& wybierz = TUslugiFormularzaKontrahenta::Biezace().WybierzParametryKontrahenta;
    if (wybierz)
        wybierz(Wykazy, PodajKontrahenta(), 1, CzyMoznaZapisac());
}

// Leaves for the ordinary contractor window. All controls are accepted first, so that text still
// being typed reaches the record, and the accounts are checked before the record stops being in
// regular customer mode.
void TFmQORFormularzStalegoKlienta::SbFormularzZwyklyClick()
{
    AkceptujWszystkieKontrolki();
    if (!SprawdzKontaLojalnosciowe(false))
        throw EQORPrzerwanie();
    PodajKontrahenta().TrybStalegoKlienta = false;
    UstawWynikModalny(WynikZmianaOkna);
}

// Checks the accounts before a save or a change of window, and returns false to stop it. Without
// an active account a save is refused, while a change of window can still be confirmed by the
// user.
bool TFmQORFormularzStalegoKlienta::SprawdzKontaLojalnosciowe(bool zapis)
{
    using sk::Tekst;
    TDmQORListaKontLoj& konta = Konta();
    const QString niekompletne = Tekst("TFmQORStSprawdzKontatyt", u"Niekompletne dane"_s);
    if (!konta.CzyJestAktywne()) {
        const QString brak = Tekst("TFmQORStSprawdzKontastr", u"Brak kont lojalnościowych.\r\n"_s);
        if (zapis) {
            TxTools::MsgBox(
                brak + Tekst("TFmQORStSprawdzKontastr_00001",
                             u"Nie można zapisać danych stałego klienta bez konta lojalnościowego."_s),
                niekompletne, TxTools::mbOK | TxTools::mbIconWarning);
        } else if (sk::Pytaj(brak + Tekst("TFmQORStSprawdzKontastr_00002",
                                          u"Czy na pewno zmienić okno z danymi kontrahenta?"_s),
                             niekompletne, TxTools::mbIconWarning)) {
            return true;
        }
        (JednoKonto ? static_cast<QWidget*>(GrKarty) : GrKonta)->setFocus();
        return false;
    }
    // If the cards cannot be changed here, the user could not correct them either, so neither the
    // unique codes nor a missing card are checked.
    if (!CzyMoznaModyfikowac(sk::oKodKarty))
        return true;
    for (int i = 0; i < konta.PodajIlosc(); ++i) {
        konta.UstawPozycje(i);
        // Deleted accounts are left out, so their cards do not hold up the save.
        if (konta.Query->FieldByName(u"Aktywne"_s).GetAsInteger() == 0)
            continue;
        QString komunikat;
        bool wlasne = false;
        if (!konta.PodajKonto().UpewnijSieCzyKartyUnikalne(komunikat, wlasne, &PodajKontrahenta())) {
            TxTools::MsgBox(komunikat, Tekst("TFmQORStSprawdzKontatyt_00001", u"Nieunikalny kod karty"_s),
                            TxTools::mbOK | TxTools::mbIconWarning);
            return false;
        }
    }
    if (konta.CzyJestAktywneBezKarty() &&
        !sk::Pytaj(
            Tekst("TFmQORStSprawdzKontastr_00003",
                  u"Konto stałego klienta nie ma wpisanej karty.\r\nCzy na pewno zapisać kontrahenta?"_s),
            Tekst("TFmQORStSprawdzKontatyt_00002", u"Brak karty stałego klienta"_s), TxTools::mbIconQuestion))
        return false;
    return true;
}

// Runs the checks before a save, from the base class through NIP and accounts to person types and
// consents. Each refusal throws, and each plain return lets the save go on, so a new check must be
// placed before the returns that would skip it.
void TFmQORFormularzStalegoKlienta::SprawdzPoprawnosc()
{
    using sk::Tekst;
    TFmQORFormularzElementu::SprawdzPoprawnosc();
    TDmQORKontrahent& k = PodajKontrahenta();
    // A parameter that is not defined counts as 0, which turns the check it controls off.
    const auto parametr = [this](int n) {
        const TMCfgParam* p = Wykazy->PodajParametr(n, false);
        return p != nullptr ? p->GetAsInteger() : 0;
    };
    try {
        // Parameter 45 set to 0 skips the search for the same NIP, 2 refuses the save, and other
        // values leave the decision to the user.
        const int unikalnosc = parametr(45);
        int id = -1, liczba = 0;
        QString nazwa;
        if (unikalnosc != 0 && k.ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba) && liczba > 0) {
            QString tekst =
                liczba == 1 ? Tekst("MStSprawdzPTxToolsMsgBox", u"Jest już kontrahent o takim samym NIP: "_s)
                            : Tekst("MStSprawdzPstr", u"Jest już "_s) + QString::number(liczba) +
                                  Tekst("MStSprawdzPstr_00001", u" kontrahentów o takim samym NIP, np: "_s);
            // The message names one of the contractors found: with three of them and id 17 it
            // reads "Jest już 3 kontrahentów o takim samym NIP, np: [17]" followed by the name.
            tekst += u'[' + QString::number(id) + u"] "_s + nazwa + u".\r\n"_s;
            const QString tytul = Tekst("MStSprawdzPtyt", u"Nieunikalny numer NIP"_s);
            if (unikalnosc == 2) {
                TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconQuestion);
                sk::Przerwij(EdNIP);
            }
            if (!sk::Pytaj(tekst + Tekst("MStSprawdzPstr_00002", u"Czy na pewno zapisać?"_s), tytul,
                           TxTools::mbIconQuestion))
                sk::Przerwij(EdNIP);
        }
        if (!SprawdzKontaLojalnosciowe(true))
            throw EQORPrzerwanie();
    } catch (...) {
        // The save has been refused and the user stays in the window, so the reader is polled
        // again before the exception goes on to the caller.
        if (isVisible())
            TimerCzytnika->start();
        throw;
    }
    // Parameter 46 set to 1 lets the user save a wrong number after a question, and 2 refuses it;
    // other values, an empty NIP or no installed check skip the test.
    const int poprawnosc = parametr(46);
    if (!EdNIP->text().trimmed().isEmpty() && (poprawnosc == 1 || poprawnosc == 2) && sk::SprawdzanieNIP()) {
        bool sprawdzono = false;
        const bool poprawny = sk::SprawdzanieNIP()(EdNIP->text().trimmed(), sprawdzono);
        // A number passes only if the check was really carried out and found it correct. When it
        // could not be carried out, the message speaks of a read error and not of a wrong number.
        if (!(poprawny && sprawdzono)) {
            const QString tytul = Tekst("MStSprawdzNIPtyt", u"Błędny numer NIP"_s);
            const QString tekst = sprawdzono ? Tekst("MStSprawdzNIPstr", u"Numer NIP jest nieprawidłowy."_s)
                                             : Tekst("MStSprawdzNIPstr_00001", u"Błąd odczytu danych!"_s);
            if (poprawnosc == 1) {
                if (!sk::Pytaj(tekst + Tekst("MStSprawdzNIPstr_00002",
                                             u"\r\nCzy na pewno zapisać dane kontrahenta?"_s),
                               tytul, TxTools::mbIconQuestion))
                    sk::Przerwij(EdNIP);
            } else {
                TxTools::MsgBox(tekst, tytul, TxTools::mbOK);
                sk::Przerwij(EdNIP);
            }
        }
    }
    // Forgetting is confirmed once more right before the save. Refusing withdraws the request and
    // stops the save; agreeing ends the checks, since the consents of a person about to be
    // forgotten need no completing.
    if (CzyMoznaZapomniec() && k.ZapomnijPrzyZapisie) {
        if (!TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(Wykazy, true, true)) {
            k.ZapomnijPrzyZapisie = false;
            sk::Przerwij(EdTypyOs);
        }
        return;
    }
    // A person without a type is questioned if the user could do something about it. Agreement
    // ends the checks, because without types there are no consents to check.
    if (k.CzyOsoba() && k.PodajLiczbeTypowOsob() == 0 &&
        (CzyMoznaZmienicOsobe() || CzyMoznaZmienicTypyOsob())) {
        if (!sk::Pytaj(
                Tekst("MStSprawdzTypTxToolsMsgBox",
                      u"Zaznaczono że kontrahent jest osobą fizyczną, ale nie wybrano typu osoby.\r\nCzy na "
                      "pewno zapisać dane kontrahenta?"_s),
                Tekst("MStSprawdzTypTxToolsMsgBox_00001", u"Brak typu osoby fizycznej"_s),
                TxTools::mbIconQuestion))
            sk::Przerwij(EdTypyOs);
        return;
    }
    if (!CzyMoznaEdytowacZgody())
        return;
    // A new person is asked for consents at the save if they have not been entered yet. The dialog
    // may be given up, in which case DecyzjeZgod is still empty below and no consent counts as
    // granted.
    if (k.CzyNowy() && !DecyzjeZgod)
        EdytujDecyzjeZgod();
    // For a saved contractor only decisions entered in this window are checked; consents recorded
    // earlier do not hold up other changes.
    if (!k.CzyNowy() && !DecyzjeZgod)
        return;
    TMacSetOfIntegers typy;
    k.KopiujTypyOsob(typy);
    TQORZestawZgod zestaw;
    zestaw.WczytajDlaTypowOsob(Wykazy, typy);
    if (DecyzjeZgod) {
        zestaw.ZaznaczUdzielone(*DecyzjeZgod);
        zestaw.FormaDec = FormaDecyzji;
        zestaw.DataDec = DataDecyzji;
    }
    if (!zestaw.CzyBrakWymaganej())
        return;
    const QString tytul = Tekst("MStSprawdzZgodtyt", u"Brak zgody wymaganej"_s);
    // A missing required consent stops a new contractor for good, while for a saved one the user
    // may confirm the change.
    if (k.CzyNowy()) {
        TxTools::MsgBox(Tekst("MStSprawdzZgodstr",
                              u"Nie zaznaczono zgody wymaganej.\r\nNie można zapisać nowego kontrahenta."_s),
                        tytul, TxTools::mbOK | TxTools::mbIconWarning);
        sk::Przerwij(EdTypyOs);
    }
    if (!sk::Pytaj(Tekst("MStSprawdzZgodstr_00001",
                         u"Nie zaznaczono zgody wymaganej.\r\nCzy na pewno zmodyfikować dane kontrahenta?"_s),
                   tytul, TxTools::mbIconWarning))
        sk::Przerwij(EdTypyOs);
}

// Asks the reader hook for a card code at intervals. It stands aside while cards cannot be
// changed, while the window is closing with a result, and while another window, such as a card
// dialog, is active.
void TFmQORFormularzStalegoKlienta::TimerCzytnikaTimer()
{
    if (!CzyMoznaModyfikowac(sk::oKodKarty) || PodajWynikModalny() != 0 ||
        QApplication::activeWindow() != this || !sk::KodCzytnika())
        return;
    // Stopped for the time of the call, so that a hook which opens a message or runs an event loop
    // is not entered a second time by the next tick.
    TimerCzytnika->stop();
    int odstep = OdstepCzytnika;
    try {
        QString kod;
        if (sk::KodCzytnika()(this, kod))
            UstawStanKontrolek();
    } catch (const std::exception& blad) {
        EMException::ShowExceptionNow(blad);
        // After an error the interval changes to OdstepPoBledzieCzytnika; the next call without an
        // error brings back OdstepCzytnika, because odstep is set afresh at each tick.
        odstep = OdstepPoBledzieCzytnika;
    }
    if (TimerCzytnika->interval() != odstep)
        TimerCzytnika->setInterval(odstep);
    TimerCzytnika->start();
}

void TFmQORFormularzStalegoKlienta::showEvent(QShowEvent* zdarzenie)
{
    TFmQORFormularzElementu::showEvent(zdarzenie);
    // The flag limits this to the first showing, so a repeated show event does not restart the
    // interval that the reader code has set running.
    if (PierwszePokazanie) {
        PierwszePokazanie = false;
        TimerCzytnika->start();
    }
}

void TFmQORFormularzStalegoKlienta::hideEvent(QHideEvent* zdarzenie)
{
    // A window that is not on the screen must not take card codes from the reader.
    TimerCzytnika->stop();
    TFmQORFormularzElementu::hideEvent(zdarzenie);
}

void TFmQORFormularzStalegoKlienta::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Kontrahent"_s;
    // An inactive contractor gets the overlay of a deleted element; an active one has none.
    nakladka = PodajKontrahenta().CzyAktywny() ? QString() : u"ElementUsuniety"_s;
}

// The title tells the state and the id: "Klient [17]" for an active contractor and "Usunięty
// klient [17]" for a deleted one. A new contractor has no id yet and gets a fixed text.
void TFmQORFormularzStalegoKlienta::DostosujFormularz()
{
    using sk::Tekst;
    TDmQORKontrahent& k = PodajKontrahenta();
    if (k.CzyNowy())
        setWindowTitle(Tekst("TFmQORStDostosujstr", u"Nowy klient"_s));
    else
        setWindowTitle((k.CzyAktywny() ? Tekst("TFmQORStDostosujstr_00001", u"Klient ["_s)
                                       : Tekst("TFmQORStDostosujstr_00002", u"Usunięty klient ["_s)) +
                       QString::number(k.PodajId()) + u']');
}
