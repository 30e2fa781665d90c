/*
 * Edits one bank account, keeping its type, bank, default mark and linked VAT account consistent
 * with one another. The record holds the state: DostosujKontrolke shows it, AkceptujKontrolke
 * takes typed values back, and the picker buttons set ids directly and then refresh their field.
 * Changing the type or the bank can break a link between accounts, so both paths ask or refuse
 * before they touch the record. SprawdzPoprawnosc checks the whole record again, because some
 * rules span several fields or depend on other stored accounts. CzyMoznaZapisac guards both the
 * editing and the pickers.
 */
#include "contractors/ui/FmQORFormularzKontaBankowego.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/BankiZCentrali.h"
#include "contractors/DmQORBank.h"
#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORListaBankow.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORWaluta.h"
#include "contractors/KontoBankowe.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKontaBankowego_detail
{

const QString Sekcja = u"QorWyDok_FQorFmKB"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The pieces of a composed message, each translated on its own.
QString Teksty(std::initializer_list<std::pair<const char16_t*, const char16_t*>> czesci)
{
    // The pieces are joined in the order given, with nothing added between them, so blanks and
    // line breaks must be part of the pieces themselves.
    QString wynik;
    for (const auto& [id, domyslny] : czesci)
        wynik += Tekst(QString::fromUtf16(id), QString::fromUtf16(domyslny));
    return wynik;
}

// The name a record of this kind shows in a read-only field, "???" when it cannot be loaded.
template <class TRekord, class TNazwa> QString NazwaRekordu(TDmQORWDWykazy* wykazy, int id, TNazwa nazwa)
{
    if (id < 0)
        return QString();
    // A temporary record is loaded on every call, so the field shows the name as stored now. The
    // failure is caught here so that one bad reference does not stop the rest of the form from
    // being shown.
    auto rekord = TDmQORWDBase::Utworz<TRekord>(nullptr, wykazy);
    try {
        rekord->Wczytaj(id);
        return nazwa(*rekord);
    } catch (const std::exception&) {
        return u"???"_s;
    }
}

} // namespace FmQORFormularzKontaBankowego_detail

namespace fkb = FmQORFormularzKontaBankowego_detail;

TFmQORFormularzKontaBankowego::TFmQORFormularzKontaBankowego(QWidget* owner, TDmQORKontoBankowe* konto)
    : TFmQORFormularzElementu(owner, konto)
{
    setObjectName(u"FmQORFormularzKontaBankowego"_s);
    setWindowTitle(fkb::Tekst(u"Caption"_s, u"Konto"_s));
    QWidget* obszar = PodajObszar();
    // A row is given by the y of its edit, and the label sits 4 lower to line up with the text in
    // it. Rows are 26 apart and edits 23 high: the edit at 34 ends before the next one at 60,
    // leaving a gap of 3.
    const auto etykieta = [&](const char* nazwa, const QString& tekst, int y) {
        auto* l = new QLabel(tekst, obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->move(8, y + 4);
        l->adjustSize();
        return l;
    };
    const int x = 150;
    // Read-only fields are made here as well. Their text is a looked-up name, so AkceptujKontrolke
    // has no case for them and the id behind the name changes through the pickers.
    const auto pole = [&](const char* nazwa, int dlugosc, int y, int szerokosc) {
        auto* e = new QLineEdit(obszar);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setGeometry(x, y, szerokosc, 23);
        PowiazZmiane(e);
        return e;
    };
    // The handler is a member function with no arguments, which lets the same method serve a mouse
    // click and the Enter key handled in ObsluzEnter.
    const auto przycisk = [&](const char* nazwa, const QString& podpowiedz, int y, int xp,
                              void (TFmQORFormularzKontaBankowego::*obsluga)()) {
        auto* b = new QToolButton(obszar);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(u"..."_s);
        b->setToolTip(podpowiedz);
        // A picker is clicked from its field; moving on goes past it to the next field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(xp, y, 23, 23);
        PowiazPrzycisk(b, obsluga);
        return b;
    };
    LblNumer = etykieta("LblNumer", fkb::Tekst(u"LblNumerCaption"_s, u"Numer:"_s), 8);
    EdNumer = pole("EdNumer", 40, 8, 320);
    LblNazwa = etykieta("LblNazwa", fkb::Tekst(u"LblNazwaCaption"_s, u"Opis:"_s), 34);
    EdNazwa = pole("EdNazwa", 120, 34, 320);
    LblBank = etykieta("LblBank", fkb::Tekst(u"Label1Caption"_s, u"Bank:"_s), 60);
    EdBank = pole("EdBank", 255, 60, 295);
    EdBank->setReadOnly(true);
    // The picker stands 2 to the right of its field: the field starts at 150 and is 295 wide, so
    // it ends at 445, and the button starts at 150 + 297 = 447.
    SbBank = przycisk("SbBank", fkb::Tekst(u"SbBankHint"_s, u"Wybór banku"_s), 60, x + 297,
                      &TFmQORFormularzKontaBankowego::SbBankClick);
    LblWaluta = etykieta("LblWaluta", fkb::Tekst(u"LblWalutCaption"_s, u"Waluta:"_s), 86);
    EdWaluta = pole("EdWaluta", 10, 86, 120);
    EdWaluta->setReadOnly(true);
    SbWaluta = przycisk("SbWaluta", fkb::Tekst(u"SbWalutaHint"_s, u"Wybór waluty konta"_s), 86, x + 122,
                        &TFmQORFormularzKontaBankowego::SbWalutaClick);
    LblSufix = etykieta("LblSufix", fkb::Tekst(u"Label2Caption"_s, u"Sufix:"_s), 112);
    EdSufix = pole("EdSufix", 10, 112, 120);
    LblTypKonta = etykieta("LblTypKonta", fkb::Tekst(u"LblTypKoCaption"_s, u"Typ konta:"_s), 138);
    CbTypKonta = new QComboBox(obszar);
    CbTypKonta->setObjectName(u"CbTypKonta"_s);
    // The position in this list is the account type stored in the record: 0 for an ordinary
    // account, 1 for VAT. A translation must keep the two entries, in this order and split by a
    // line break, or the wrong type would be saved.
    CbTypKonta->addItems(fkb::Tekst(u"CbTypKonItems"_s, u"zwykłe\nVAT"_s).split(u'\n'));
    CbTypKonta->setGeometry(x, 138, 120, 23);
    PowiazZmiane(CbTypKonta);
    CbKontoDomyslne = new QCheckBox(fkb::Tekst(u"CbKontoDCaption"_s, u"Konto domyślne"_s), obszar);
    CbKontoDomyslne->setObjectName(u"CbKontoDomyslne"_s);
    CbKontoDomyslne->move(x + 140, 140);
    CbKontoDomyslne->adjustSize();
    PowiazZmiane(CbKontoDomyslne);
    LblPowiazane = etykieta("LblPowiazane", fkb::Tekst(u"LblPowiaCaption"_s, u"Powiązane konto VAT:"_s), 164);
    EdKontoPowiazane = pole("EdKontoPowiazane", 120, 164, 295);
    EdKontoPowiazane->setReadOnly(true);
    SbKontoPowiazane =
        przycisk("SbKontoPowiazane", fkb::Tekst(u"SbKontoPHint"_s, u"Wybór konta powiązanego"_s), 164,
                 x + 297, &TFmQORFormularzKontaBankowego::SbKontoPowiazaneClick);
    Image->move(490, 8);
    obszar->setMinimumSize(527, 207);
    // Kept for the life of the window, so that the repeated calls of CzyMoznaZapisac need not work
    // it out again. It needs Wykazy, which the base constructor has to have set by now.
    NarzuconeZCentrali = CzyBankiNarzuconeZCentrali(Wykazy);
}

TFmQORFormularzKontaBankowego::~TFmQORFormularzKontaBankowego() = default;

TDmQORKontoBankowe& TFmQORFormularzKontaBankowego::PodajKonto() const
{
    // Valid because the constructor accepts no other kind of record and passes it to the base as
    // the element.
    return *static_cast<TDmQORKontoBankowe*>(Element);
}

bool TFmQORFormularzKontaBankowego::CzyMoznaZapisac()
{
    return CzyMoznaZmieniacBanki(Wykazy, NarzuconeZCentrali);
}

// Puts the combo box back to the record's type after a refused change. It works because the
// refusing paths call it before UstawTyp, while the record still holds the old type.
void TFmQORFormularzKontaBankowego::CofnijTyp()
{
    DostosujKontrolke(CbTypKonta);
}

void TFmQORFormularzKontaBankowego::AkceptujKontrolke(QWidget* kontrolka)
{
    // Without the right to change, nothing reaches the record, but the base class still gets the
    // control.
    if (!CzyMoznaZapisac()) {
        TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
        return;
    }
    TDmQORKontoBankowe& konto = PodajKonto();
    if (kontrolka == EdNazwa)
        konto.UstawNazwe(EdNazwa->text());
    else if (kontrolka == EdNumer) {
        // A bad number brings up a message here but is stored all the same, so that the user can
        // go on and correct it later; SprawdzPoprawnosc asks about it again before saving.
        // Comparing with the record first keeps the message from returning when the field is left
        // unchanged.
        if (EdNumer->text() != konto.PodajNumer() && !SprawdzNumerKonta(EdNumer->text()))
            TxTools::MsgBox(
                fkb::Tekst(u"MFoAkceptujTxToolsMsgBox"_s, u"Numer konta bankowego jest nieprawidłowy."_s),
                fkb::Tekst(u"MFoAkceptujTxToolsMsgBox_00001"_s, u"Błędny numer konta bankowego"_s), 0);
        konto.UstawNumer(EdNumer->text());
    } else if (kontrolka == EdSufix)
        konto.UstawSufix(EdSufix->text());
    else if (kontrolka == CbTypKonta && CbTypKonta->currentIndex() != konto.PodajTyp()) {
        const int typ = CbTypKonta->currentIndex();
        // An account that becomes a VAT account may not keep a link to another VAT account. With
        // type 0 and link 12, answer 6 sets the link to -1 and then the type to 1; another answer
        // restores the combo box and leaves both values as they were.
        if (typ == 1 && konto.PodajPowKBId() > 0) {
            if (TxTools::MsgBox(
                    fkb::Teksty({{u"TFmQORFoAkceptujstr", u"Konto jest powiązne z kontem VAT.\n"},
                                 {u"TFmQORFoAkceptujstr_00001",
                                  u"Zmiana typu tego konta spowoduje usunięcie tego powiązania.\n"},
                                 {u"TFmQORFoAkceptujstr_00002", u"Kontynuować?"}}),
                    fkb::Tekst(u"jifmrYesTxToolsMsgBoxstr"_s, u"Konto powiązane"_s), 52) != 6) {
                CofnijTyp();
                return;
            }
            konto.UstawPowKBId(-1);
        } else if (typ == 0 && !konto.CzyNowy() &&
                   TDmQORKontoBankowe::CzyJestPowiazane(Wykazy, konto.PodajId())) {
            // Other accounts point to this one as their VAT account, so turning it into an
            // ordinary one would leave them linked to the wrong type. The user can't confirm this
            // away: the links have to be removed in those accounts first. A new account skips the
            // lookup.
            TxTools::MsgBox(
                fkb::Teksty({{u"TFmQORFoAkceptujstr_00003",
                              u"Ponieważ to konto VAT jest ustawione jako powiązane z innym kontem,\n"},
                             {u"TFmQORFoAkceptujstr_00004", u"nie można zmienić typu konta.\n"},
                             {u"TFmQORFoAkceptujstr_00005",
                              u"Aby zmienić typ należy najpierw wejść w konta powiązane\n"},
                             {u"TFmQORFoAkceptujstr_00006", u"i usunąć to wiązanie.\n"}}),
                fkb::Tekst(u"AkceptujTxToolsMsgBoxstr"_s, u"Konto powiązane"_s), 48);
            CofnijTyp();
            return;
        }
        konto.UstawTyp(typ);
        // The type decides whether the link and the default mark are shown at all, and the branch
        // for EdKontoPowiazane is the one that shows or hides them.
        DostosujKontrolke(EdKontoPowiazane);
    } else if (kontrolka == CbKontoDomyslne)
        konto.UstawDomyslne(CbKontoDomyslne->isChecked());
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

// Enter in a field that has a picker presses the picker instead of just moving on. The focus goes
// further only if KliknijPrzycisk reports success and Ctrl was not held. When changes are barred,
// the base class treats Enter as in an ordinary field.
void TFmQORFormularzKontaBankowego::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    QToolButton* przycisk = kontrolka == EdWaluta           ? SbWaluta
                            : kontrolka == EdBank           ? SbBank
                            : kontrolka == EdKontoPowiazane ? SbKontoPowiazane
                                                            : nullptr;
    if (przycisk != nullptr && CzyMoznaZapisac()) {
        przejdzDalej = KliknijPrzycisk(przycisk) && !ctrl;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzKontaBankowego::DostosujKontrolke(QWidget* kontrolka)
{
    const bool zmiany = CzyMoznaZapisac();
    TDmQORKontoBankowe& konto = PodajKonto();
    if (kontrolka == EdNumer || kontrolka == EdNazwa || kontrolka == EdSufix) {
        auto* e = static_cast<QLineEdit*>(kontrolka);
        e->setText(kontrolka == EdNumer   ? konto.PodajNumer()
                   : kontrolka == EdNazwa ? konto.PodajNazwe()
                                          : konto.PodajSufix());
        e->setEnabled(zmiany);
    } else if (kontrolka == CbTypKonta) {
        // A type outside the list leaves the combo box as it is. Passing such an index on would
        // clear the selection, and accepting the control could then write -1 into the record.
        if (konto.PodajTyp() >= 0 && konto.PodajTyp() < CbTypKonta->count())
            CbTypKonta->setCurrentIndex(konto.PodajTyp());
        CbTypKonta->setEnabled(zmiany);
    } else if (kontrolka == CbKontoDomyslne) {
        CbKontoDomyslne->setChecked(konto.CzyDomyslne());
        CbKontoDomyslne->setEnabled(zmiany);
    } else if (kontrolka == EdWaluta) {
        EdWaluta->setText(fkb::NazwaRekordu<TDmQORWaluta>(Wykazy, konto.PodajWalId(),
                                                          [](TDmQORWaluta& w) { return w.PodajNazwa(); }));
        EdWaluta->setEnabled(false);
        SbWaluta->setEnabled(false);
    } else if (kontrolka == EdBank) {
        EdBank->setText(fkb::NazwaRekordu<TDmQORBank>(Wykazy, konto.PodajBankId(),
                                                      [](TDmQORBank& b) { return b.PodajNazwe(); }));
        EdBank->setEnabled(zmiany);
        SbBank->setEnabled(zmiany);
    } else if (kontrolka == EdKontoPowiazane) {
        // This branch also governs the default mark, since a VAT account can be neither linked
        // onward nor the default one. Call it after each change of type, not just after a change
        // of link.
        const bool vat = konto.PodajTyp() == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{LblPowiazane, CbKontoDomyslne, EdKontoPowiazane,
                                                          SbKontoPowiazane})
            w->setVisible(!vat);
        if (vat) {
            EdKontoPowiazane->setEnabled(false);
            SbKontoPowiazane->setEnabled(false);
        } else {
            EdKontoPowiazane->setText(fkb::NazwaRekordu<TDmQORKontoBankowe>(
                Wykazy, konto.PodajPowKBId(), [](TDmQORKontoBankowe& k) {
                    // The description is optional, so an account without one is shown by its
                    // number; otherwise the field would look as if nothing were linked.
                    return k.PodajNazwe().isEmpty() ? k.PodajNumer() : k.PodajNazwe();
                }));
            EdKontoPowiazane->setEnabled(zmiany);
            SbKontoPowiazane->setEnabled(zmiany);
        }
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzKontaBankowego::SbWalutaClick()
{
    SbWaluta->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    DostosujKontrolke(EdWaluta);
    SbWaluta->setProperty("Tag", 1);
}

void TFmQORFormularzKontaBankowego::SbBankClick()
{
    // The tag is 0 while the choice is open and becomes 1 at the very end. Every early return
    // therefore leaves 0, marking a click that chose nothing.
    SbBank->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    PokazKontrolke(EdBank);
    TDmQORKontoBankowe& konto = PodajKonto();
    // The list is created at the first click and kept for later ones, so the bank to start from
    // has to be set again each time.
    if (!ListaBankow)
        ListaBankow = TDmQORWDBase::Utworz<TDmQORListaBankow>(nullptr, Wykazy);
    ListaBankow->SzukanyId = konto.PodajBankId();
    int id = -1;
    // Leaving the list without a choice keeps the current bank and its link untouched.
    if (!ListaBankow->WybierzElement(nullptr, &id) || id < 0)
        return;
    // A linked VAT account must be in the same bank, so a change of bank gives up the link. The
    // question comes after the choice, which means that cancelling the list asks nothing. An
    // answer other than 6 keeps both the bank and the link.
    if (konto.PodajPowKBId() > 0) {
        if (TxTools::MsgBox(
                fkb::Teksty(
                    {{u"TFmQORFoSbBankClstr",
                      u"Konto jest powiązane z kontem VAT w aktualnie ustawionym banku.\n"},
                     {u"TFmQORFoSbBankClstr_00001",
                      u"Ponieważ takie powiązane konto musi być w tym samym banku, przed zmianą banku\n"},
                     {u"TFmQORFoSbBankClstr_00002", u"zostanie usunięte powiązanie z kontem VAT.\n"},
                     {u"TFmQORFoSbBankClstr_00003", u"Kontynuować zmianę banku?"}}),
                fkb::Tekst(u"lifmrYesTxToolsMsgBoxstr"_s, u"Konto powiązane z kontem VAT"_s), 308) != 6)
            return;
        konto.UstawPowKBId(-1);
        DostosujKontrolke(EdKontoPowiazane);
    } else if (!konto.CzyNowy() && konto.PodajTyp() == 1 &&
               TDmQORKontoBankowe::CzyJestPowiazane(Wykazy, konto.PodajId())) {
        // The same rule seen from the VAT side: accounts linked to this one would end up with a
        // link into another bank. Those links belong to other records, so this form refuses the
        // change instead of clearing them.
        TxTools::MsgBox(
            fkb::Teksty({{u"TFmQORFoSbBankClstr_00004",
                          u"Ponieważ to konto VAT jest ustawione jako powiązane z innym kontem,\n"},
                         {u"TFmQORFoSbBankClstr_00005",
                          u"nie można zmienić banku (konta te muszą być w tym samym banku).\n"},
                         {u"TFmQORFoSbBankClstr_00006",
                          u"Aby zmienić bank należy najpierw wejść w konta powiązane\n"},
                         {u"TFmQORFoSbBankClstr_00007", u"i usunąć to powiązanie.\n"}}),
            fkb::Tekst(u"SbBankClTxToolsMsgBoxstr"_s, u"Konto powiązane"_s), 48);
        return;
    }
    // Set last, once the link has been dropped or found absent, so that the record does not pair
    // the new bank with a link into the old one.
    konto.UstawBankId(id);
    DostosujKontrolke(EdBank);
    SbBank->setProperty("Tag", 1);
}

void TFmQORFormularzKontaBankowego::SbKontoPowiazaneClick()
{
    SbKontoPowiazane->setProperty("Tag", 0);
    if (!CzyMoznaZapisac())
        return;
    TDmQORKontoBankowe& konto = PodajKonto();
    // The list of candidates is narrowed to the account's own bank, so without a bank there is
    // nothing to narrow it by.
    if (konto.PodajBankId() < 0) {
        TxTools::MsgBox(fkb::Tekst(u"MFoSbKontoPTxToolsMsgBox"_s,
                                   u"Przed wybraniem powiązanego konta VAT należy wybrać bank."_s),
                        fkb::Tekst(u"MFoSbKontoPTxToolsMsgBox_00001"_s, u"Nie ustawiono banku."_s), 48);
        return;
    }
    PokazKontrolke(EdKontoPowiazane);
    if (!ListaPowiazanych) {
        ListaPowiazanych = TDmQORWDBase::Utworz<TDmQORListaKontBankowych>(nullptr, Wykazy);
        // Type 1 limits the list to VAT accounts. It is set once because it never differs here,
        // while the bank filter below is renewed at each click, as the bank may have been changed
        // in between.
        ListaPowiazanych->FiltrTyp = 1;
    }
    ListaPowiazanych->FiltrBankId = konto.PodajBankId();
    ListaPowiazanych->SzukanyId = konto.PodajPowKBId();
    bool bez = false;
    int id = -1;
    if (!ListaPowiazanych->WybierzElementLubWszystkie(
            &bez, fkb::Tekst(u"FKontaBaWybierzJbezPowia"_s, u"Bez powiązania"_s), nullptr, &id))
        return;
    // Three outcomes: the "without a link" choice stores -1, a positive id stores that account,
    // and any other id leaves the old link and the tag at 0.
    if (bez)
        konto.UstawPowKBId(-1);
    else if (id <= 0)
        return;
    else
        konto.UstawPowKBId(id);
    DostosujKontrolke(EdKontoPowiazane);
    SbKontoPowiazane->setProperty("Tag", 1);
}

// Decides whether the record may be saved, and stops the save by throwing. EQORWDError carries a
// number for a missing required value; EQORPrzerwanie follows a message or question the user has
// already seen. The order matters: the VAT clean-up comes first, since the later checks read the
// values it changes.
void TFmQORFormularzKontaBankowego::SprawdzPoprawnosc()
{
    TDmQORKontoBankowe& konto = PodajKonto();
    // A mark or link set before the switch to VAT may still be in the record although its control
    // is hidden. Both are cleared here, and the hidden controls need no refresh.
    if (konto.PodajTyp() == 1) {
        konto.UstawDomyslne(false);
        konto.UstawPowKBId(-1);
    }
    if (konto.PodajNumer().trimmed().isEmpty())
        throw EQORWDError(2986);
    if (konto.PodajWalId() < 0)
        throw EQORWDError(2987);
    if (konto.PodajBankId() < 0)
        throw EQORWDError(2988);
    const TMField& poleDomyslne = konto.Query->FieldByName(u"Domyslne"_s);
    // The stored default account can't simply lose its mark; another account has to take it over
    // first. This also catches the default account turned into a VAT one: the stored value is 1,
    // the clean-up above has just cleared the mark, and the save stops here.
    if (!konto.CzyNowy() && poleDomyslne.GetPreviousInteger() == 1 && !konto.CzyDomyslne()) {
        TxTools::MsgBox(
            fkb::Teksty(
                {{u"TFmQORFoSprawdzPstr", u"W bazie musi być ustawione domyślne konto.\n"},
                 {u"TFmQORFoSprawdzPstr_00001", u"Aby można było zapisać to konto (już nie jako domyślne)\n"},
                 {u"TFmQORFoSprawdzPstr_00002", u"należy najpierw inne konto ustawić jako domyślne."}}),
            fkb::Tekst(u"rawdzPifTxToolsMsgBoxstr"_s, u"Brak domyślnego konta w bazie"_s), 48);
        throw EQORPrzerwanie();
    }
    // Covers a database with no default account yet, such as when the first ordinary account is
    // entered. Answer 1 marks this account as the default and the save goes on; another answer
    // stops it. VAT accounts are passed over because they can't be the default.
    if (!konto.CzyDomyslne() && konto.PodajTyp() == 0 && !TDmQORKontoBankowe::CzyJestDomyslne(Wykazy)) {
        if (TxTools::MsgBox(
                u"Dla poprawnego działania programu w bazie musi być przynajmniej jedno domyślne "
                "konto.\nZ tego powodu konto to zostanie oznaczone jako domyślne (będzie to można "
                "później zmienić)."_s,
                u"Brak konta domyślnego"_s, 49) != 1)
            throw EQORPrzerwanie();
        konto.UstawDomyslne(true);
        DostosujKontrolke(CbKontoDomyslne);
    }
    // A malformed number is not an absolute bar: answer 6 saves it as it stands. The question is
    // asked at every save, even if the number was not edited this time.
    if (!SprawdzNumerKonta(konto.PodajNumer()) &&
        TxTools::MsgBox(fkb::Tekst(u"wdzPifmrYesTxToolsMsgBox"_s,
                                   u"Numer konta bankowego jest nieprawidłowy.\nKontynuować zapis?"_s),
                        fkb::Tekst(u"wdzPifmrYesTxToolsMsgBox_00001"_s, u"Błędny numer konta bankowego"_s),
                        52) != 6)
        throw EQORPrzerwanie();
    const QString poprzedni = konto.Query->FieldByName(u"Numer"_s).GetPreviousString();
    if (!konto.CzyNowy() && TxTools::Compare(konto.PodajNumer(), poprzedni) != 0) {
        // Contractors are counted by the old number, because that is what they refer to until the
        // change is saved. A new account or an unchanged number skips the count, and a count of 0
        // asks nothing.
        const int ile = TDmQORKontoBankowe::PodajLiczbeKontrahentow(Wykazy, poprzedni);
        if (ile > 0) {
            // The count picks the Polish ending: 1 gives "dla 1 kontrahenta." and 5 gives "dla 5
            // kontrahentów."
            const QString pytanie =
                fkb::Tekst(u"TFmQORFoSprawdzPstr_00003"_s, u"Konto o numerze: "_s) + poprzedni +
                fkb::Tekst(u"QORFoSprawdzPstrPrevious"_s, u" jest ustawione\r\njako \"nasze konto\""_s) +
                u' ' + fkb::Tekst(u"TFmQORFoSprawdzPstr_00004"_s, u"dla "_s) + QString::number(ile) +
                (ile == 1 ? fkb::Tekst(u"TFmQORFoSprawdzPstr_00005"_s, u" kontrahenta. "_s)
                          : fkb::Tekst(u"TFmQORFoSprawdzPstr_00006"_s, u" kontrahentów."_s)) +
                u"\r\n"_s + fkb::Tekst(u"TFmQORFoSprawdzPstr_00007"_s, u"Zmiana numeru konta na "_s) +
                konto.PodajNumer() +
                fkb::Tekst(u"SprawdzPstrKontoBanNumer"_s, u" spowoduje, że takim kontrahentom \r\n"_s) +
                fkb::Tekst(
                    u"TFmQORFoSprawdzPstr_00008"_s,
                    u"jako \"nasze konto\" zostanie ustawione domyślne konto z konfiguracji.\r\n\r\n"_s) +
                fkb::Tekst(u"TFmQORFoSprawdzPstr_00009"_s, u"Kontynuować zapis?"_s);
            if (TxTools::MsgBox(pytanie, fkb::Tekst(u"PifmrYesTxToolsMsgBoxstr"_s, u"Zmiana numeru konta"_s),
                                308) != 6)
                throw EQORPrzerwanie();
        }
    }
    if (konto.PodajTyp() == 1) {
        // The record holds just the currency's id, so the currency is loaded to compare its code.
        // A failed load is not caught here, unlike in NazwaRekordu, and so also ends the check.
        auto waluta = TDmQORWDBase::Utworz<TDmQORWaluta>(nullptr, Wykazy);
        waluta->Wczytaj(konto.PodajWalId());
        if (TxTools::Compare(waluta->PodajKod(), u"PLN"_s, true) != 0) {
            TxTools::MsgBox(
                fkb::Tekst(u"MFoSprawdzPTxToolsMsgBox"_s, u"Konto VAT może być tylko dla waluty PLN."_s),
                fkb::Tekst(u"MFoSprawdzPTxToolsMsgBox_00001"_s, u"Błędna waluta"_s), 48);
            throw EQORPrzerwanie();
        }
    }
    // The picker offers accounts of the same bank, but the linked account is a separate record
    // that may have been moved since. It is loaded afresh so that its stored bank is the one
    // compared.
    if (konto.PodajPowKBId() > 0) {
        auto powiazane = TDmQORWDBase::Utworz<TDmQORKontoBankowe>(nullptr, Wykazy);
        powiazane->Wczytaj(konto.PodajPowKBId());
        if (powiazane->PodajBankId() != konto.PodajBankId()) {
            TxTools::MsgBox(fkb::Tekst(u"MFoSprawdzPTxToolsMsgBox_00002"_s,
                                       u"Powiązane konto nie może być w innym banku."_s),
                            fkb::Tekst(u"MFoSprawdzPTxToolsMsgBox_00003"_s, u"Konto powiązane"_s), 48);
            throw EQORPrzerwanie();
        }
    }
}

void TFmQORFormularzKontaBankowego::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"KontoBankowe"_s;
    // An account that is no longer active keeps its icon and gets the deleted mark laid over it.
    nakladka = PodajKonto().CzyAktywne() ? QString() : u"ElementUsuniety"_s;
}

void TFmQORFormularzKontaBankowego::DostosujFormularz()
{
    // A stored account with id 7 is titled "Konto [7]"; a new one is named without an id.
    setWindowTitle(PodajKonto().CzyNowy() ? fkb::Tekst(u"TFmQORFoDostosujstr"_s, u"Nowe konto"_s)
                                          : fkb::Tekst(u"TFmQORFoDostosujstr_00001"_s, u"Konto ["_s) +
                                                QString::number(PodajKonto().PodajId()) + u']');
}
