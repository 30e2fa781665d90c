/*
 * Builds and runs the edit window of one bank account, moving values between its controls and the
 * record held by the base form. DostosujKontrolke copies the record into one control and sets
 * whether it can be edited, AkceptujKontrolke takes one control back into the record, and the bank
 * and link pickers write to the record directly and then redraw their field. Changes of type, bank
 * and linked VAT account share one rule: linked accounts lie in the same bank, and a VAT account
 * has no link of its own. SprawdzPoprawnosc applies the rules to the whole record before a save
 * and refuses it by throwing.
 */
#include "contractors/ui/FmQORFormularzKontaBankowegoKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/KontoBankowe.h"
#include "contractors/SzukanieKontrahentow.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <exception>
#include <initializer_list>

using namespace Qt::StringLiterals;

// Edytowalne is copied from the record once, here, so a later change of the record's flag does not
// alter what this open window allows. With bezKontrahenta set, SprawdzPoprawnosc accepts an
// account that has no contractor id yet.
TFmQORFormularzKontaBankowegoKontr::TFmQORFormularzKontaBankowegoKontr(QWidget* owner,
                                                                       TDmQORKontoBankoweKontr* konto,
                                                                       bool bezKontrahenta)
    : TFmQORFormularzElementu(owner, konto), BezKontrahenta(bezKontrahenta), Edytowalne(konto->Edytowalne)
{
    setObjectName(u"FmQORFormularzKontaBankowegoKontr"_s);
    setWindowTitle(u"Konto"_s);
    QWidget* obszar = PodajObszar();
    const int x = 100;
    // A label sits 4 pixels below the top of its row, to line up with the text inside a 23-pixel
    // field: the row at 34 has its label at 38.
    const auto etykieta = [&](const char* nazwa, const QString& tekst, int y) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->move(8, y + 4);
        l->adjustSize();
        return l;
    };
    // QLineEdit cuts text set from code to the maximum length just as it limits typing, so the 40
    // characters apply to both. EdKontoPowiazane gets a longer limit after it is made.
    const auto pole = [&](const char* nazwa, int y, int szerokosc) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(40);
        e->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(e);
        return e;
    };
    // The button starts 2 pixels after a 340-pixel field: with x at 100 the field ends at 440 and
    // the button stands at 442.
    const auto przycisk = [&](const char* nazwa, const QString& podpowiedz, int y,
                              void (TFmQORFormularzKontaBankowegoKontr::*obsluga)()) {
        auto* b = new QToolButton(obszar);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(u"..."_s);
        b->setToolTip(podpowiedz);
        // A picker is clicked from its field; moving on goes past it to the next field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x + 342, y, 23, 23);
        PowiazPrzycisk(b, obsluga);
        return b;
    };
    // Qt takes the default tab order from the order in which the controls are created, so a new
    // row belongs here at its place on the screen and not at the end.
    LblNumer = etykieta("LblNumer", u"Numer:"_s, 8);
    EdNumer = pole("EdNumer", 8, 340);
    LblKontrahent = etykieta("LblKontrahent", u"Kontrahent:"_s, 34);
    EdKontrahent = pole("EdKontrahent", 34, 340);
    EdKontrahent->setEnabled(false);
    LblNazwa = etykieta("LblNazwa", u"Opis:"_s, 60);
    EdNazwa = pole("EdNazwa", 60, 340);
    LblBank = etykieta("LblBank", u"Bank:"_s, 86);
    EdBank = pole("EdBank", 86, 340);
    // Read-only instead of disabled: typing is blocked, yet the field can take the focus, and
    // Enter in it opens the picker through ObsluzEnter.
    EdBank->setReadOnly(true);
    SbBank = przycisk("SbBank", u"Wybór banku"_s, 86, &TFmQORFormularzKontaBankowegoKontr::SbBankClick);
    LblWaluta = etykieta("LblWaluta", u"Waluta:"_s, 112);
    EdWaluta = pole("EdWaluta", 112, 340);
    EdWaluta->setReadOnly(true);
    SbWaluta = przycisk("SbWaluta", u"Wybór waluty konta"_s, 112,
                        &TFmQORFormularzKontaBankowegoKontr::SbWalutaClick);
    CbKontoDomyslne = new QCheckBox(u"Konto domyślne"_s, obszar);
    CbKontoDomyslne->setObjectName(u"CbKontoDomyslne"_s);
    CbKontoDomyslne->move(x, 140);
    CbKontoDomyslne->adjustSize();
    PowiazZmiane(CbKontoDomyslne);
    CbWykazVat = new QCheckBox(u"Wykaz podatnika VAT"_s, obszar);
    CbWykazVat->setObjectName(u"CbWykazVat"_s);
    CbWykazVat->move(x + 170, 140);
    CbWykazVat->adjustSize();
    PowiazZmiane(CbWykazVat);
    // Below the visible area: the type and the link are kept consistent by the rules, not chosen here.
    LblTypKonta = etykieta("LblTypKonta", u"Typ konta:"_s, 190);
    CbTypKonta = new QComboBox(obszar);
    CbTypKonta->setObjectName(u"CbTypKonta"_s);
    // The position in this list is the stored type, 0 for an ordinary account and 1 for VAT.
    // AkceptujKontrolke writes the index to the record as it is and the rules compare the type
    // with 1, so the entries must keep their order.
    CbTypKonta->addItems({u"zwykłe"_s, u"VAT"_s});
    CbTypKonta->setGeometry(x, 190, 120, 23);
    PowiazZmiane(CbTypKonta);
    LblPowiazane = etykieta("LblPowiazane", u"Powiązane konto VAT:"_s, 216);
    EdKontoPowiazane = pole("EdKontoPowiazane", 216, 340);
    EdKontoPowiazane->setMaxLength(120);
    EdKontoPowiazane->setReadOnly(true);
    SbKontoPowiazane = przycisk("SbKontoPowiazane", u"Wybór konta powiązanego"_s, 216,
                                &TFmQORFormularzKontaBankowegoKontr::SbKontoPowiazaneClick);
    // These controls are hidden and not left out, because AkceptujKontrolke and DostosujKontrolke
    // still compare with them, read them and fill them.
    for (QWidget* w : std::initializer_list<QWidget*>{LblTypKonta, CbTypKonta, LblPowiazane, EdKontoPowiazane,
                                                      SbKontoPowiazane})
        w->setVisible(false);
    // ModyfikujPrzyciski and ObsluzPrzycisk find the two buttons by the names given here, so a
    // name has to be changed in all three places.
    StatBar->AddButton(u"SprawdzNrKonta"_s, u"Sprawdź numer rachunku"_s, QKeySequence(Qt::Key_F5));
    StatBar->AddButton(u"UstawBank"_s, u"Ustaw bank"_s, QKeySequence(Qt::Key_F6));
    Image->move(490, 8);
    obszar->setMinimumSize(527, 176);
}

TFmQORFormularzKontaBankowegoKontr::~TFmQORFormularzKontaBankowegoKontr() = default;

TDmQORKontoBankoweKontr& TFmQORFormularzKontaBankowegoKontr::PodajKonto() const
{
    // Element is the record handed to the base constructor, where its type was still
    // TDmQORKontoBankoweKontr. The cast itself checks nothing and depends on that.
    return *static_cast<TDmQORKontoBankoweKontr*>(Element);
}

bool TFmQORFormularzKontaBankowegoKontr::CzyCzynnyPodatnikVat()
{
    // The VAT status is asked for through a callback on the record. With no callback set the
    // answer is false, and SprawdzPoprawnosc then refuses an account that carries the white-list
    // mark.
    return PodajKonto().OnCzyCzynnyPodatnikVat && PodajKonto().OnCzyCzynnyPodatnikVat();
}

// Works from the text in the field and not from the record's number, because AkceptujKontrolke
// calls it before it stores the new number. A link to a VAT account is not touched here; if the
// banks then differ, SprawdzPoprawnosc refuses the save.
void TFmQORFormularzKontaBankowegoKontr::UstawBankZNumeru()
{
    // A number that fails the check gives -1, which stands for no bank, so a bank chosen earlier
    // is cleared as well.
    PodajKonto().UstawBankId(
        SprawdzNumerKonta(EdNumer->text()) ? ZnajdzBankWgNumeruKonta(Wykazy, EdNumer->text()) : -1);
    DostosujKontrolke(EdBank);
}

void TFmQORFormularzKontaBankowegoKontr::SprawdzWWykazieVat()
{
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    if (!konto.OnSprawdzWykazVat)
        return;
    // The time comes from the database server, not from the workstation's clock, and is read
    // before the question is sent, so the message never gives a time later than the answer.
    const QString czas =
        TdtTools::ToString(Wykazy->PodajBazeDanych()->PobierzCzasSerwera(), TdtTools::dtfDateTime);
    QString nip, blad;
    const bool znaleziony = konto.OnSprawdzWykazVat(EdNumer->text(), nip, blad);
    const QString poczatek = u"Sprawdzenie numeru rachunku zakończone.\r\n\r\n"_s;
    // The error text decides first. When it is filled, the returned result is ignored and the
    // white-list mark stays as it was.
    if (blad.isEmpty()) {
        TxTools::MsgBox(poczatek + u"Numer rachunku "_s + EdNumer->text() + u"\r\n"_s +
                            (znaleziony
                                 ? u"jest zgodny ze stosowanym wzorcem i pasuje do jednego z rachunków\r\n"_s
                                 : u"nie jest zgodny ze stosowanym wzorcem i nie pasuje do jednego z "
                                   "rachunków\r\n"_s) +
                            u"przypisanych do kontrahenta o numerze NIP "_s + nip + u"\r\n\r\nData "_s + czas,
                        u"Sprawdzenie numeru rachunku"_s, 64);
        // The mark follows the answer both ways: a number that was not found also clears a mark
        // set by hand. AkceptujKontrolke is called so that the record changes by the same path as
        // after a click.
        if (CbWykazVat->isChecked() != znaleziony) {
            CbWykazVat->setChecked(znaleziony);
            AkceptujKontrolke(CbWykazVat);
        }
    } else
        TxTools::MsgBox(poczatek + u"Wystąpił błąd sprawdzenia numeru rachunku.\r\n\r\nBłąd: "_s + blad +
                            u"\r\n\r\nData "_s + czas,
                        u"Sprawdzenie numeru rachunku"_s, 48);
}

void TFmQORFormularzKontaBankowegoKontr::AkceptujKontrolke(QWidget* kontrolka)
{
    // Without the right to save, nothing is copied into the record, but the base class still does
    // its own part.
    if (!CzyMoznaZapisac()) {
        TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
        return;
    }
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    if (kontrolka == EdNazwa)
        konto.UstawNazwe(EdNazwa->text());
    else if (kontrolka == EdNumer) {
        const QString tekst = EdNumer->text();
        // Compared with the record so that leaving the field with the number unchanged gives no
        // warning and does not replace a bank picked by hand.
        if (tekst != konto.PodajNumer()) {
            // A wrong number is reported and loses its bank, but it is still stored below, and
            // SprawdzPoprawnosc asks about it again at the save. An empty number gets no message
            // here and is refused there.
            if (!tekst.trimmed().isEmpty() && !SprawdzNumerKonta(tekst)) {
                TxTools::MsgBox(u"Numer konta bankowego jest nieprawidłowy."_s,
                                u"Błędny numer konta bankowego"_s, 0);
                konto.UstawBankId(-1);
                DostosujKontrolke(EdBank);
            } else
                UstawBankZNumeru();
        }
        konto.UstawNumer(tekst);
    } else if (kontrolka == CbTypKonta && CbTypKonta->currentIndex() != konto.PodajTyp()) {
        const int typ = CbTypKonta->currentIndex();
        // A VAT account may not have a link of its own, so turning an ordinary account into one
        // costs it the link. The user is asked first, and any answer but 6 keeps both the type and
        // the link.
        if (typ == 1 && konto.PodajPowKBKId() > 0) {
            if (TxTools::MsgBox(u"Konto jest powiązne z kontem VAT.\n"
                                "Zmiana typu tego konta spowoduje usunięcie tego powiązania.\nKontynuować?"_s,
                                u"Konto powiązane"_s, 52) != 6) {
                CofnijTyp();
                return;
            }
            konto.UstawPowKBKId(-1);
        } else if (typ == 0 && !konto.CzyNowy() &&
                   TDmQORKontoBankoweKontr::CzyJestPowiazane(Wykazy, konto.PodajId())) {
            // The opposite change would leave another account linked to one that is no longer a
            // VAT account, so it is refused without a choice. A new account is not tested, as no
            // stored account can refer to it yet.
            TxTools::MsgBox(u"Ponieważ to konto VAT jest ustawione jako powiązane z innym kontem,\n"
                            "nie można zmienić typu konta.\n"
                            "Aby zmienić typ należy najpierw wejść w konta powiązane\n"
                            "i usunąć to wiązanie.\n"_s,
                            u"Konto powiązane"_s, 48);
            CofnijTyp();
            return;
        }
        konto.UstawTyp(typ);
        // Redrawing the linked account also shows or hides the default mark, which depends on the
        // type just stored.
        DostosujKontrolke(EdKontoPowiazane);
    } else if (kontrolka == CbKontoDomyslne)
        konto.UstawDomyslne(CbKontoDomyslne->isChecked());
    else if (kontrolka == CbWykazVat)
        konto.UstawWykazVat(CbWykazVat->isChecked());
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Works only while the record still holds the old type, which is why AkceptujKontrolke calls
// UstawTyp after its questions. If setting the box brings another accept call, the index already
// equals the record's type and the type branch is skipped.
void TFmQORFormularzKontaBankowegoKontr::CofnijTyp()
{
    DostosujKontrolke(CbTypKonta);
}

void TFmQORFormularzKontaBankowegoKontr::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    QToolButton* przycisk = kontrolka == EdWaluta           ? SbWaluta
                            : kontrolka == EdBank           ? SbBank
                            : kontrolka == EdKontoPowiazane ? SbKontoPowiazane
                                                            : nullptr;
    // In a window that cannot be edited, Enter goes to the base class, since the picker handlers
    // would return at once without opening anything.
    if (przycisk != nullptr && CzyMoznaZapisac()) {
        przejdzDalej = KliknijPrzycisk(przycisk) && !ctrl;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzKontaBankowegoKontr::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(konto.PodajNazwe());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == EdNumer) {
        EdNumer->setText(konto.PodajNumer());
        // A stored account's number is its identity among the contractor's accounts.
        EdNumer->setEnabled(zmiany && konto.PodajId() == -1);
    } else if (kontrolka == EdKontrahent) {
        // The contractor's name is fetched once for the life of the window. A flag records this
        // instead of the text, so that an empty name is not fetched again at every redraw.
        if (!KontrahentPokazany) {
            QString nip;
            EdKontrahent->setText(konto.PodajKontrId() < 0
                                      ? QString()
                                      : PobierzNazweINipKontrahenta(Wykazy, konto.PodajKontrId(), nip));
            KontrahentPokazany = true;
        }
        EdKontrahent->setEnabled(false);
    } else if (kontrolka == CbKontoDomyslne) {
        CbKontoDomyslne->setChecked(konto.CzyDomyslne());
        // The mark of an inactive account is shown but locked. For a VAT account the box is
        // hidden, as SprawdzPoprawnosc clears the mark of such an account anyway.
        CbKontoDomyslne->setEnabled(zmiany && konto.CzyAktywne());
        CbKontoDomyslne->setVisible(konto.PodajTyp() != 1);
    } else if (kontrolka == CbTypKonta) {
        // With two entries only the types 0 and 1 are applied; a value outside the list leaves the
        // box as it stands.
        if (konto.PodajTyp() >= 0 && konto.PodajTyp() < CbTypKonta->count())
            CbTypKonta->setCurrentIndex(konto.PodajTyp());
        CbTypKonta->setEnabled(zmiany);
    } else if (kontrolka == CbWykazVat) {
        CbWykazVat->setChecked(konto.CzyWykazVat());
        CbWykazVat->setEnabled(zmiany);
    } else if (kontrolka == EdWaluta) {
        QString nazwa;
        if (konto.PodajWalId() >= 0) {
            auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, Wykazy);
            waluta->Wczytaj(konto.PodajWalId());
            nazwa = waluta->PodajNazwa();
        }
        EdWaluta->setText(nazwa);
        // The currency is only displayed here: the field and its button stay disabled whatever the
        // rights, and the click handler does no more than redraw the name.
        EdWaluta->setEnabled(false);
        SbWaluta->setEnabled(false);
    } else if (kontrolka == EdBank) {
        EdBank->setText(konto.PodajBankId() < 0 ? QString() : PodajNazweBanku(Wykazy, konto.PodajBankId()));
        EdBank->setEnabled(zmiany);
        SbBank->setEnabled(zmiany);
    } else if (kontrolka == EdKontoPowiazane) {
        const bool vat = konto.PodajTyp() == 1;
        // Repeated from the branch of CbKontoDomyslne, because after a change of type
        // AkceptujKontrolke asks for this control and not for the default mark.
        CbKontoDomyslne->setVisible(!vat);
        if (vat) {
            EdKontoPowiazane->setEnabled(false);
            SbKontoPowiazane->setEnabled(false);
        } else {
            QString tekst;
            if (konto.PodajPowKBKId() >= 0) {
                auto powiazane = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
                // A linked account that cannot be loaded is shown as question marks, so the rest
                // of the window can still be drawn. The link in the record is left alone.
                try {
                    powiazane->Wczytaj(konto.PodajPowKBKId());
                    tekst =
                        powiazane->PodajNazwe().isEmpty() ? powiazane->PodajNumer() : powiazane->PodajNazwe();
                } catch (const std::exception&) {
                    tekst = u"???"_s;
                }
            }
            EdKontoPowiazane->setText(tekst);
            EdKontoPowiazane->setEnabled(zmiany);
            // The picker copies the state that EdBank got at its last redraw, so it is up to date
            // only if the bank field was handled first.
            SbKontoPowiazane->setEnabled(EdBank->isEnabled());
        }
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzKontaBankowegoKontr::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base class goes first, so the states and captions set below are the ones that remain.
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
    const bool zmiany = CzyMoznaZapisac();
    // A button that the bar does not have is passed over, an empty text keeps the caption, and a
    // button that is switched off is hidden too.
    const auto ustaw = [bar](const char* nazwa, bool stan, const QString& tekst = QString()) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetEnabled(stan);
            p->SetVisible(stan);
            if (!tekst.isEmpty())
                p->SetText(tekst);
        }
    };
    ustaw("OK", zmiany, u"Zapis i wyjście"_s);
    ustaw("Zastosuj", false);
    // With no callback SprawdzWWykazieVat would return without doing anything, so the button is
    // not offered either.
    ustaw("SprawdzNrKonta", zmiany && bool(PodajKonto().OnSprawdzWykazVat));
    ustaw("UstawBank", zmiany);
    if (TMStatusButton* anuluj = bar->FindButton(u"Anuluj"_s))
        anuluj->SetText(u"Wyjście bez zapisu"_s);
}

bool TFmQORFormularzKontaBankowegoKontr::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                        bool akcjaDozwolona)
{
    if (przycisk->HasName(u"SprawdzNrKonta"_s) || przycisk->HasName(u"UstawBank"_s)) {
        // F5 and F6 are answered here and go no further. False means that nothing was done,
        // because the action was not allowed or ModyfikujPrzyciski had switched the button off.
        if (!akcjaDozwolona || !przycisk->GetEnabled())
            return false;
        if (przycisk->HasName(u"SprawdzNrKonta"_s))
            SprawdzWWykazieVat();
        else
            UstawBankZNumeru();
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzKontaBankowegoKontr::SbBankClick()
{
    // Tag goes to 0 at the start and to 1 only in the last line, so each early return, be it a
    // closed list or a refused question, leaves 0 as the sign that no bank was taken.
    SbBank->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    PokazKontrolke(EdBank);
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    if (!ListaBankow)
        ListaBankow = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy);
    ListaBankow->SzukanyId = konto.PodajBankId();
    int id = -1;
    if (!ListaBankow->WybierzElement(nullptr, &id) || id < 0)
        return;
    // The link is examined after the choice, so closing the list raises no question, and before
    // the record changes, so a refusal leaves both the bank and the link in place.
    if (konto.PodajPowKBKId() > 0) {
        if (TxTools::MsgBox(u"Konto jest powiązane z kontem VAT w aktualnie ustawionym banku.\n"
                            "Ponieważ takie powiązane konto musi być w tym samym banku, przed zmianą banku\n"
                            "zostanie usunięte powiązanie z kontem VAT.\nKontynuować zmianę banku?"_s,
                            u"Konto powiązane z kontem VAT"_s, 308) != 6)
            return;
        // Removed before the new bank is stored, so the record does not pair a link with a
        // different bank even for a moment.
        konto.UstawPowKBKId(-1);
        DostosujKontrolke(EdKontoPowiazane);
    } else if (!konto.CzyNowy() && konto.PodajTyp() == 1 &&
               TDmQORKontoBankoweKontr::CzyJestPowiazane(Wykazy, konto.PodajId())) {
        // Here the link belongs to another account's record, which this window does not edit. The
        // change is therefore refused instead of offering to remove the link.
        TxTools::MsgBox(u"Ponieważ to konto VAT jest ustawione jako powiązane z innym kontem,\n"
                        "nie można zmienić banku (konta te muszą być w tym samym banku).\n"
                        "Aby zmienić bank należy najpierw wejść w konta powiązane\n"
                        "i usunąć to powiązanie.\n"_s,
                        u"Konto powiązane"_s, 48);
        return;
    }
    konto.UstawBankId(id);
    DostosujKontrolke(EdBank);
    SbBank->setProperty("Tag", 1);
}

void TFmQORFormularzKontaBankowegoKontr::SbKontoPowiazaneClick()
{
    SbKontoPowiazane->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    // The list below is filtered by the bank, so without one there is nothing to choose from.
    if (konto.PodajBankId() < 0) {
        TxTools::MsgBox(u"Przed wybraniem powiązanego konta VAT należy wybrać bank."_s,
                        u"Nie ustawiono banku."_s, 48);
        return;
    }
    PokazKontrolke(EdKontoPowiazane);
    // The list is made at the first click and kept. Type and contractor do not change while the
    // window is open and are set once; the bank and the present link can change between clicks and
    // are set every time.
    if (!ListaKontVat) {
        ListaKontVat = TDmQORWDBase::Utworz<TDmQORListaKontBankowychKontr>(nullptr, Wykazy);
        ListaKontVat->FiltrTyp = 1;
        ListaKontVat->FiltrKontrId = konto.PodajKontrId();
        // A contractor not stored yet has no stored VAT account to link to, rather than everybody's.
        ListaKontVat->NowyKontrahent = konto.PodajKontrId() <= 0;
    }
    ListaKontVat->FiltrBankId = konto.PodajBankId();
    ListaKontVat->SzukanyId = konto.PodajPowKBKId();
    bool bezPowiazania = false;
    int id = -1;
    // Closing the list changes nothing, choosing no link stores -1, and a positive id becomes the
    // link. An id of 0 or less without that choice counts as nothing chosen and leaves Tag at 0.
    if (!ListaKontVat->WybierzElementLubWszystkie(&bezPowiazania, u"Bez powiązania"_s, nullptr, &id))
        return;
    if (bezPowiazania)
        konto.UstawPowKBKId(-1);
    else if (id <= 0)
        return;
    else
        konto.UstawPowKBKId(id);
    DostosujKontrolke(EdKontoPowiazane);
    SbKontoPowiazane->setProperty("Tag", 1);
}

void TFmQORFormularzKontaBankowegoKontr::SbWalutaClick()
{
    SbWaluta->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    DostosujKontrolke(EdWaluta);
    SbWaluta->setProperty("Tag", 1);
}

// Returning normally lets the save go on. EQORWDError carries the number of a broken rule, while
// EQORPrzerwanie is thrown where the user has already seen a message or answered a question.
void TFmQORFormularzKontaBankowegoKontr::SprawdzPoprawnosc()
{
    TDmQORKontoBankoweKontr& konto = PodajKonto();
    // Done before the checks, so that the tests of the default mark and the link below see the
    // cleared values. The record keeps these changes even if a later check refuses the save.
    if (konto.PodajTyp() == 1) {
        konto.UstawDomyslne(false);
        konto.UstawPowKBKId(-1);
    }
    if (konto.PodajNumer().trimmed().isEmpty())
        throw EQORWDError(2986);
    if (konto.PodajWalId() < 0)
        throw EQORWDError(2987);
    if (konto.PodajKontrId() < 0 && !BezKontrahenta)
        throw EQORWDError(2999);
    // A missing bank can be accepted by the user, unlike a missing number, currency or contractor:
    // answer 6 goes on to the remaining checks.
    if (konto.PodajBankId() < 0 &&
        TxTools::MsgBox(
            u"Nie został wskazany bank dla numeru rachunku.\r\nCzy kontynuować zapis konta bankowego?"_s,
            u"Brak banku"_s, 36) != 6)
        throw EQORPrzerwanie();
    if (!konto.CzyNumerUnikalny())
        throw EQORWDError(3000);
    // One answer serves two opposite rules. A default account without the white-list mark stops
    // the save when the contractor is an active VAT payer and passes this point when not; an
    // account with the mark is the reverse.
    const bool czynny = CzyCzynnyPodatnikVat();
    if (konto.CzyDomyslne() && !konto.CzyWykazVat() && czynny) {
        TxTools::MsgBox(
            u"Konto, które nie jest zgłoszone w Wykazie podaników VAT nie może być ustawione jako "
            "domyślne."_s,
            u"Domyślne konto"_s, 48);
        throw EQORPrzerwanie();
    }
    if (konto.CzyWykazVat() && !czynny) {
        TxTools::MsgBox(
            u"Nie można oznaczyć konta jako Wykaz podatnika VAT dla kontrahenta,\r\n"
            "którego status czynnego podatnika VAT jest ustawiony na NIE lub NIP nie jest podany."_s,
            u"Czynny podatnik VAT"_s, 48);
        throw EQORPrzerwanie();
    }
    // Read once for two uses: with no default account here or elsewhere the save is refused, and
    // with a default in both places the others lose their mark at the end.
    const bool inneDomyslne = konto.CzyInneDomyslne();
    if (!konto.CzyDomyslne() && !inneDomyslne) {
        TxTools::MsgBox(u"Kontrahent musi mieć wskazane domyślne konto."_s, u"Brak domyślnego konta"_s, 48);
        throw EQORPrzerwanie();
    }
    if (!SprawdzNumerKonta(konto.PodajNumer()) &&
        TxTools::MsgBox(u"Numer konta bankowego jest nieprawidłowy.\nKontynuować zapis?"_s,
                        u"Błędny numer konta bankowego"_s, 52) != 6)
        throw EQORPrzerwanie();
    if (konto.PodajTyp() == 1) {
        // The rule is about the currency's code, while the account holds only its id, so the
        // currency is loaded. The id is known to be set, as a negative one was refused above.
        auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, Wykazy);
        waluta->Wczytaj(konto.PodajWalId());
        if (TxTools::Compare(waluta->PodajKod(), u"PLN"_s, true) != 0) {
            TxTools::MsgBox(u"Konto VAT może być tylko dla waluty PLN."_s, u"Błędna waluta"_s, 48);
            throw EQORPrzerwanie();
        }
    }
    if (konto.PodajPowKBKId() > 0) {
        auto powiazane = TDmQORWDBase::Utworz<TDmQORKontoBankoweKontr>(nullptr, Wykazy);
        // The banks are compared again here because UstawBankZNumeru can change the bank without
        // looking at the link. An error while loading is not caught, unlike in DostosujKontrolke,
        // so it stops the save.
        powiazane->Wczytaj(konto.PodajPowKBKId());
        if (powiazane->PodajBankId() != konto.PodajBankId()) {
            TxTools::MsgBox(u"Powiązane konto nie może być w innym banku."_s, u"Konto powiązane"_s, 48);
            throw EQORPrzerwanie();
        }
    }
    // Only now, with every check passed: a refused OK leaves the other accounts' marks as they were.
    if (konto.CzyDomyslne() && inneDomyslne)
        konto.UsunInneDomyslne();
}

void TFmQORFormularzKontaBankowegoKontr::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"KontoBankowe"_s;
    nakladka = PodajKonto().CzyAktywne() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORFormularzKontaBankowegoKontr::DostosujFormularz()
{
    setWindowTitle(PodajKonto().CzyNowy() ? u"Nowe konto"_s
                                          : u"Konto ["_s + QString::number(PodajKonto().PodajId()) + u']');
}
