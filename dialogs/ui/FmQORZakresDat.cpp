/*
 * Lets the user choose which dates a document list covers, with two more choices for payment due
 * dates when payments are involved. The window edits its own copy, EdytowanyZakres:
 * AkceptujKontrolke carries a control's value into it and DostosujKontrolke shows it again. The
 * range kind, 0 to 7, is also the index of the choice's radio button, texts and shortcut, and it
 * decides which fields are enabled and accepted. WybierzZakresDat hands the copy back only after
 * OK, while saving it as the default writes it to the registry at once.
 */
#include "dialogs/ui/FmQORZakresDat.h"

#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QString SekcjaZakresu = u"QorWyDok_FQorFt"_s;

QString TekstZakresu(const QString& id, const char* domyslny)
{
    return TMLgTools::GetString(SekcjaZakresu, id, QString::fromUtf8(domyslny));
}

// The translation id of a caption: the first eight letters of the control's name and "Caption".
QString IdNapisu(const char* nazwa)
{
    // CbPrzyszlosc, for example, gives CbPrzyszCaption. Names that share their first eight letters
    // would get the same id, so such a control needs an id written out by hand.
    return QString::fromLatin1(nazwa).left(8) + u"Caption"_s;
}

// One choice of range: the shortcut shown beside it, the radio button's object name and caption,
// and the name of the status bar button that selects it.
struct TWiersz {
    const char* Skrot;
    const char* Nazwa;
    const char* Tekst;
    const char* Przycisk;
};
// The index is the range kind kept in JakiZakres. The button arrays in the constructor and in
// Wybor, and the shortcut keys, follow the same order, so a new or moved row means changing them
// all.
const TWiersz Wiersze[8] = {
    {"Ctrl+W", "RbWszystkie", "WSZYSTKIE", "Wszystkie"},
    {"Ctrl+Y", "RbWczorajszy", "WCZORAJSZE", "Wczorajszy"},
    {"Ctrl+D", "RbDzisiaj", "DZISIEJSZE", "Dzisiaj"},
    {"Ctrl+O", "RbOstatnieDni", "Z OSTATNICH", "OstatnieDni"},
    {"Ctrl+A", "RbOdDaty", "OD DATY", "OdDaty"},
    {"Ctrl+Z", "RbZakres", "Z OKRESU OD", "Zakres"},
    {"Ctrl+P", "RbPlatneDoTerminu", "PŁATNE DO DZISIAJ", "PlatneDoTerminu"},
    {"Ctrl+T", "RbPlatneDoDaty", "PŁATNE DO DNIA", "PlatneDoDnia"},
};
} // namespace

TFmQORZakresDat::TFmQORZakresDat(QWidget* owner, bool zPlatnosciami, const QString& kluczRejestru,
                                 const TQORZakresListyDokumentow& zakres)
    : TFmQORWDDlgBase(owner), KluczRejestru(kluczRejestru.trimmed()), ZPlatnosciami(zPlatnosciami)
{
    setObjectName(u"FmQORZakresDat"_s);
    setWindowTitle(TekstZakresu(u"Caption"_s, "Wybierz zakres przeszukiwania"));
    // Working on a copy leaves the caller's range alone if the user cancels. It is normalised for
    // the payment setting before any control reads it.
    EdytowanyZakres.Przepisz(zakres);
    EdytowanyZakres.Normalizuj(ZPlatnosciami);

    QWidget* obszar = PodajObszar();
    const int odstep = TQORBazaDanych::SkalujOdleglosc(8);
    auto* uklad = new QGridLayout(obszar);
    uklad->setContentsMargins(odstep, odstep, odstep, odstep);
    uklad->setHorizontalSpacing(odstep);
    auto etykieta = [&](const char* nazwa, const char* tekst) {
        auto* l = new QLabel(TekstZakresu(IdNapisu(nazwa), tekst), obszar);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    auto data = [&](const char* nazwa) {
        auto* d = new QDateEdit(obszar);
        d->setObjectName(QString::fromLatin1(nazwa));
        d->setCalendarPopup(true);
        PowiazZmiane(d);
        return d;
    };
    auto edytor = [&](const char* nazwa) {
        auto* e = new TMEditor(obszar, QString::fromLatin1(nazwa), true);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(80);
        PowiazEdytor(e);
        return e;
    };

    LblWybor = etykieta("LblWybor", "Pokazać dokumenty:");
    uklad->addWidget(LblWybor, 0, 0, 1, 5);
    // Pointers to the members, in the order of the range kinds, let the loop below create each
    // button and store it in its own field.
    QRadioButton** wybory[8] = {&RbWszystkie, &RbWczorajszy, &RbDzisiaj,         &RbOstatnieDni,
                                &RbOdDaty,    &RbZakres,     &RbPlatneDoTerminu, &RbPlatneDoDaty};
    QFont pogrubiona(u"Arial"_s);
    pogrubiona.setBold(true);
    for (int i = 0; i < 8; ++i) {
        FSkroty[i] = new QLabel(QString::fromLatin1(Wiersze[i].Skrot), obszar);
        FSkroty[i]->setFont(pogrubiona);
        // Two choices share the first eight letters: the second takes an id of its own.
        const QString id = i == 7 ? u"RbPlatneCaption_00001"_s : IdNapisu(Wiersze[i].Nazwa);
        auto* rb = new QRadioButton(TekstZakresu(id, Wiersze[i].Tekst), obszar);
        rb->setObjectName(QString::fromLatin1(Wiersze[i].Nazwa));
        PowiazZmiane(rb);
        *wybory[i] = rb;
        // Kind i stands in grid row i + 1, because row 0 holds the heading.
        uklad->addWidget(FSkroty[i], i + 1, 0);
        uklad->addWidget(rb, i + 1, 1);
    }
    // The fields are placed by the same rule, in the row of their choice: the number of days
    // belongs to kind 3 and so stands in row 4, the payment date to kind 7 and so in row 8.
    MEdIleDni = edytor("MEdIleDni");
    LblOstatnichDni = etykieta("LblOstatnichDni", "DNI");
    uklad->addWidget(MEdIleDni, 4, 2);
    uklad->addWidget(LblOstatnichDni, 4, 3);
    DtpOdDaty = data("DtpOdDaty");
    LblDoDzisiaj = etykieta("LblDoDzisiaj", "DO DZISIAJ");
    uklad->addWidget(DtpOdDaty, 5, 2);
    uklad->addWidget(LblDoDzisiaj, 5, 3);
    DtpPoczatek = data("DtpPoczatek");
    LblKoniec = etykieta("LblKoniec", "DO");
    DtpKoniec = data("DtpKoniec");
    uklad->addWidget(DtpPoczatek, 6, 2);
    uklad->addWidget(LblKoniec, 6, 3);
    uklad->addWidget(DtpKoniec, 6, 4);
    MEdTermin = edytor("MEdTermin");
    LblPlatne = etykieta("LblPlatne", "DNI");
    uklad->addWidget(MEdTermin, 7, 2);
    uklad->addWidget(LblPlatne, 7, 3);
    DtpDataPlat = data("DtpDataPlat");
    uklad->addWidget(DtpDataPlat, 8, 2);
    // The arrow handler gets the field of EdytowanyZakres by reference, so one method can serve
    // both number editors.
    MEdIleDni->OnButtonClick = [this](bool wGore) {
        KliknijStrzalke(MEdIleDni, EdytowanyZakres.IleOstatnichDni, wGore);
    };
    MEdTermin->OnButtonClick = [this](bool wGore) {
        KliknijStrzalke(MEdTermin, EdytowanyZakres.TerminPlatnosci, wGore);
    };

    BvPrzyszlosc = new QFrame(obszar);
    BvPrzyszlosc->setObjectName(u"BvPrzyszlosc"_s);
    BvPrzyszlosc->setFrameShape(QFrame::HLine);
    BvPrzyszlosc->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(BvPrzyszlosc, 9, 0, 1, 5);
    LblPrzyszlosc = new QLabel(u"Ctrl+F"_s, obszar);
    LblPrzyszlosc->setObjectName(u"LblPrzyszlosc"_s);
    LblPrzyszlosc->setFont(pogrubiona);
    CbPrzyszlosc = new QCheckBox(
        TekstZakresu(IdNapisu("CbPrzyszlosc"), "pokazać też dokumenty z datą późniejszą niż dzisiejsza"),
        obszar);
    CbPrzyszlosc->setObjectName(u"CbPrzyszlosc"_s);
    // The check box is left out of the Tab order. It is reached with the mouse or switched with
    // Ctrl+F, and AkceptujKontrolke sends the focus back afterwards.
    CbPrzyszlosc->setFocusPolicy(Qt::ClickFocus);
    PowiazZmiane(CbPrzyszlosc);
    uklad->addWidget(LblPrzyszlosc, 10, 0);
    uklad->addWidget(CbPrzyszlosc, 10, 1, 1, 4);
    uklad->setColumnStretch(4, 1);
    // Without payables the rows of kinds 6 and 7 are not there at all.
    for (QWidget* w : std::initializer_list<QWidget*>{FSkroty[6], FSkroty[7], RbPlatneDoTerminu,
                                                      RbPlatneDoDaty, MEdTermin, LblPlatne, DtpDataPlat})
        w->setVisible(ZPlatnosciami);

    // The bar's texts are numbered in bar order, the base's four field buttons first and "Wczorajszy"
    // left out, which has an id of its own.
    PrzetlumaczPrzyciski(SekcjaZakresu, PrzyciskiPol());
    int numer = 5;
    auto przycisk = [&](const char* nazwa, const char* tekst, QKeySequence klawisz, bool widoczny) {
        // The counter advances only when a numbered id is built. Wszystkie takes 00008, Wczorajszy
        // takes none, and Dzisiaj continues with 00009.
        const QString id = qstrcmp(nazwa, "Wczorajszy") == 0
                               ? u"StatBarButtonsWczorajsText"_s
                               : u"StatBarButtons1Text_%1"_s.arg(numer++, 5, 10, QChar(u'0'));
        StatBar->AddButton(QString::fromLatin1(nazwa), TekstZakresu(id, tekst), klawisz, widoczny);
    };
    przycisk("OK", "OK", QKeySequence(Qt::Key_F2), true);
    przycisk("Anuluj", "Anuluj", QKeySequence(Qt::Key_Escape), true);
    przycisk("Zapisz", "Zapisz jako domyślny", QKeySequence(Qt::ALT | Qt::Key_F2), true);
    // These keys must match the letters in the Skrot texts, which are what the user sees beside
    // the choices.
    const Qt::Key klawisze[8] = {Qt::Key_W, Qt::Key_Y, Qt::Key_D, Qt::Key_O,
                                 Qt::Key_A, Qt::Key_Z, Qt::Key_P, Qt::Key_T};
    // The buttons are added as not visible and serve to carry the shortcuts. ObsluzPrzycisk
    // recognises them by the same names from the table.
    for (int i = 0; i < 8; ++i)
        przycisk(Wiersze[i].Przycisk, Wiersze[i].Przycisk, QKeySequence(Qt::CTRL | klawisze[i]), false);
    przycisk("Przyszlosc", "Przyszlosc", QKeySequence(Qt::CTRL | Qt::Key_F), false);

    resize(TQORBazaDanych::SkalujOdleglosc(474), sizeHint().height());
    UstawRamkeStala();
}

// Maps a range kind to its radio button and gives nullptr for a number outside 0 to 7.
QRadioButton* TFmQORZakresDat::Wybor(int rodzaj) const
{
    QRadioButton* const wybory[8] = {RbWszystkie, RbWczorajszy, RbDzisiaj,         RbOstatnieDni,
                                     RbOdDaty,    RbZakres,     RbPlatneDoTerminu, RbPlatneDoDaty};
    return rodzaj >= 0 && rodzaj < 8 ? wybory[rodzaj] : nullptr;
}

// Kinds 0 to 5 are always available, 6 and 7 only with payments.
bool TFmQORZakresDat::CzyRodzajDostepny(int rodzaj) const
{
    return rodzaj >= 0 && (rodzaj < 6 || (ZPlatnosciami && rodzaj < 8));
}

// Lists the places where Enter finishes the choice: the three buttons that need no further value,
// and the last field of each other kind. On the start date of a period Enter does not confirm,
// since the end date is still to come.
bool TFmQORZakresDat::CzyEnterZatwierdza(QWidget* kontrolka) const
{
    return kontrolka == RbWszystkie || kontrolka == RbWczorajszy || kontrolka == RbDzisiaj ||
           kontrolka == MEdIleDni || kontrolka == DtpOdDaty || kontrolka == DtpKoniec ||
           kontrolka == MEdTermin || kontrolka == DtpDataPlat;
}

// Takes off the leading plus that PodajTekstKontrolki puts before the payment term, so "+14" is
// passed on as "14". The previous value goes along to LiczbaZPola.
int TFmQORZakresDat::OdczytajLiczbe(const QString& tekst, int poprzednia)
{
    QString t = tekst.trimmed();
    if (t.startsWith(u'+'))
        t = t.mid(1).trimmed();
    return LiczbaZPola(t, poprzednia);
}

// wartosc must refer to a field of EdytowanyZakres, otherwise Normalizuj would not see the step.
// The editor is refreshed last, so it shows the number that normalising left.
void TFmQORZakresDat::KliknijStrzalke(TMEditor* edytor, int& wartosc, bool wGore)
{
    wartosc += wGore ? 1 : -1;
    EdytowanyZakres.Normalizuj(ZPlatnosciami);
    DostosujKontrolke(edytor);
}

// Remembers which value field had the focus last. The memory survives a move to a control outside
// this list, such as the check box, and AkceptujKontrolke uses it to put the focus back.
void TFmQORZakresDat::UstawStanKontrolek()
{
    TFmQORWDDlgBase::UstawStanKontrolek();
    QWidget* aktywna = PodajAktywnaKontrolke();
    for (QWidget* w : std::initializer_list<QWidget*>{MEdIleDni, DtpOdDaty, DtpPoczatek, DtpKoniec, MEdTermin,
                                                      DtpDataPlat})
        if (aktywna == w)
            OstatniEdytor = w;
}

bool TFmQORZakresDat::ObsluzPrzejscie(QWidget* kontrolka, bool naprzod)
{
    const int ostatni = ZPlatnosciami ? 7 : 5;
    for (int i = 0; i < 8; ++i)
        if (kontrolka == Wybor(i)) {
            // The move stops at both ends instead of wrapping. Without payments a step forward
            // from kind 5 gives min(6, 5), so the selection stays, and the hidden buttons are not
            // reached.
            const int cel = naprzod ? std::min(i + 1, ostatni) : std::max(i - 1, 0);
            if (cel != i)
                PrzejdzDoWyboru(cel);
            return true;
        }
    // The two dates of a period form a pair, so either direction leads to the other one.
    if (kontrolka == DtpPoczatek || kontrolka == DtpKoniec) {
        (kontrolka == DtpPoczatek ? DtpKoniec : DtpPoczatek)->setFocus();
        return true;
    }
    // These fields have no neighbour within their choice, so the move is reported as handled and
    // the focus stays.
    if (kontrolka == MEdIleDni || kontrolka == DtpOdDaty || kontrolka == MEdTermin ||
        kontrolka == DtpDataPlat)
        return true;
    return TFmQORWDDlgBase::ObsluzPrzejscie(kontrolka, naprzod);
}

// The payment term is written with its sign because it may lie on either side of today: 7 gives
// "+7", 0 gives "+0" and -3 gives "-3".
void TFmQORZakresDat::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    if (kontrolka == MEdIleDni)
        tekst = QString::number(EdytowanyZakres.IleOstatnichDni);
    else if (kontrolka == MEdTermin)
        tekst = (EdytowanyZakres.TerminPlatnosci >= 0 ? u"+"_s : QString()) +
                QString::number(EdytowanyZakres.TerminPlatnosci);
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Carries one control's value into EdytowanyZakres. A value field is read only while its own kind
// is selected, so the contents of disabled fields cannot alter the range.
void TFmQORZakresDat::AkceptujKontrolke(QWidget* kontrolka)
{
    TQORZakresListyDokumentow& z = EdytowanyZakres;
    bool wybor = false;
    for (int i = 0; i < 8; ++i)
        wybor = wybor || kontrolka == Wybor(i);
    if (wybor) {
        // Whichever radio button is being accepted, the kind comes from the one that is checked.
        // If none is, the current kind stays.
        int rodzaj = z.JakiZakres;
        for (int i = 0; i < 8; ++i)
            if (CzyRodzajDostepny(i) && Wybor(i)->isChecked()) {
                rodzaj = i;
                break;
            }
        if (rodzaj != z.JakiZakres) {
            z.JakiZakres = rodzaj;
            z.Normalizuj(ZPlatnosciami);
            // Adjusting the controls writes stored values into them and could overwrite edits not
            // yet accepted, so it is skipped while all of them are being accepted.
            if (!AkceptacjaWszystkich)
                DostosujWszystkieKontrolki();
        }
    } else if (kontrolka == MEdIleDni && z.JakiZakres == 3) {
        z.IleOstatnichDni = OdczytajLiczbe(MEdIleDni->text(), z.IleOstatnichDni);
        z.Normalizuj(ZPlatnosciami);
    } else if (kontrolka == DtpOdDaty && z.JakiZakres == 4) {
        z.DataPoczatkowa = TDateTime::FromQDate(DtpOdDaty->date());
        z.Normalizuj(ZPlatnosciami);
    } else if (kontrolka == DtpPoczatek && z.JakiZakres == 5) {
        z.PoczatekZakresu = TDateTime::FromQDate(DtpPoczatek->date());
        // A start later than the end pulls the end along. If the period runs from day 5 to day 10
        // and the start becomes day 12, both dates are day 12 before normalising.
        if (z.KoniecZakresu < z.PoczatekZakresu)
            z.KoniecZakresu = z.PoczatekZakresu;
        z.Normalizuj(ZPlatnosciami);
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(DtpKoniec);
    } else if (kontrolka == DtpKoniec && z.JakiZakres == 5) {
        z.KoniecZakresu = TDateTime::FromQDate(DtpKoniec->date());
        // The mirror case: an end earlier than the start moves the start back to it, so the period
        // is not left reversed.
        if (z.PoczatekZakresu > z.KoniecZakresu)
            z.PoczatekZakresu = z.KoniecZakresu;
        z.Normalizuj(ZPlatnosciami);
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(DtpPoczatek);
    } else if (kontrolka == MEdTermin && z.JakiZakres == 6 && ZPlatnosciami) {
        z.TerminPlatnosci = OdczytajLiczbe(MEdTermin->text(), z.TerminPlatnosci);
        z.Normalizuj(ZPlatnosciami);
    } else if (kontrolka == DtpDataPlat && z.JakiZakres == 7 && ZPlatnosciami) {
        z.DataPlatnosci = TDateTime::FromQDate(DtpDataPlat->date());
        z.Normalizuj(ZPlatnosciami);
    } else if (kontrolka == CbPrzyszlosc && z.JakiZakres >= 1 && z.JakiZakres <= 4) {
        // The option counts for kinds 1 to 4 only. DostosujKontrolke and ObsluzPrzycisk test the
        // same limits, so the three places must change together.
        z.PrzyszloscTez = CbPrzyszlosc->isChecked();
        // Hands the focus back to the selected choice after a click on the check box. For kinds 3
        // and 4 it returns to the value field if that was the last one used, otherwise to the
        // radio button.
        if (CbPrzyszlosc->hasFocus()) {
            QWidget* cel = z.JakiZakres == 1 ? static_cast<QWidget*>(RbWczorajszy) : RbDzisiaj;
            if (z.JakiZakres == 3)
                cel = OstatniEdytor == MEdIleDni ? static_cast<QWidget*>(MEdIleDni) : RbOstatnieDni;
            else if (z.JakiZakres == 4)
                cel = OstatniEdytor == DtpOdDaty ? static_cast<QWidget*>(DtpOdDaty) : RbOdDaty;
            cel->setFocus();
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORZakresDat::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // Enter here works as a press of OK. Ctrl+Enter is consumed as well but does not close the
    // window.
    if (CzyEnterZatwierdza(kontrolka)) {
        przejdzDalej = false;
        if (!ctrl)
            StatBar->ButtonByName(u"OK"_s).DoClick();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

// The opposite direction to AkceptujKontrolke: shows the stored range in one control and enables
// the control only for the kind it belongs to.
void TFmQORZakresDat::DostosujKontrolke(QWidget* kontrolka)
{
    const TQORZakresListyDokumentow& z = EdytowanyZakres;
    // A payment kind is not shown as selected when the window runs without payments.
    for (int i = 0; i < 8; ++i)
        if (kontrolka == Wybor(i))
            Wybor(i)->setChecked(z.JakiZakres == i && CzyRodzajDostepny(i));
    if (kontrolka == MEdIleDni) {
        MEdIleDni->setEnabled(z.JakiZakres == 3);
        MEdIleDni->Odswiez();
    } else if (kontrolka == DtpOdDaty) {
        DtpOdDaty->setDate(z.DataPoczatkowa.ToQDate());
        DtpOdDaty->setEnabled(z.JakiZakres == 4);
    } else if (kontrolka == DtpPoczatek || kontrolka == DtpKoniec) {
        auto* d = static_cast<QDateEdit*>(kontrolka);
        d->setDate((kontrolka == DtpPoczatek ? z.PoczatekZakresu : z.KoniecZakresu).ToQDate());
        d->setEnabled(z.JakiZakres == 5);
    } else if (kontrolka == MEdTermin) {
        MEdTermin->setEnabled(ZPlatnosciami && z.JakiZakres == 6);
        if (ZPlatnosciami) {
            MEdTermin->Odswiez();
            // The singular caption is used for 1 and -1; every other term, 0 included, takes the
            // plural.
            const bool dzien = z.TerminPlatnosci == 1 || z.TerminPlatnosci == -1;
            LblPlatne->setText(dzien ? TekstZakresu(u"LblPlatnCaption_00001"_s, "DZIEŃ")
                                     : TekstZakresu(u"LblPlatnCaption_00002"_s, "DNI"));
        }
    } else if (kontrolka == DtpDataPlat) {
        DtpDataPlat->setEnabled(ZPlatnosciami && z.JakiZakres == 7);
        if (ZPlatnosciami)
            DtpDataPlat->setDate(z.DataPlatnosci.ToQDate());
    } else if (kontrolka == CbPrzyszlosc) {
        const bool dostepny = z.JakiZakres >= 1 && z.JakiZakres <= 4;
        CbPrzyszlosc->setChecked(z.PrzyszloscTez);
        CbPrzyszlosc->setEnabled(dostepny);
        // The shortcut label beside the check box is greyed together with it, since Ctrl+F is
        // refused for the same kinds.
        LblPrzyszlosc->setEnabled(dostepny);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORZakresDat::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Enter is named beside OK only while the focused control is one where ObsluzEnter would
    // confirm.
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetShortCutText(CzyEnterZatwierdza(PodajAktywnaKontrolke()) ? u"F2, Enter"_s : QString());
    if (TMStatusButton* zapisz = bar->FindButton(u"Zapisz"_s))
        zapisz->SetText(ZPlatnosciami ? TekstZakresu(u"TextFDlaRozl"_s, "Zapisz jako domyślny dla rozliczeń")
                                      : TekstZakresu(u"TextFDlaRozl_00001"_s, "Zapisz jako domyślny"));
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Focuses and selects a choice. rodzaj must be from 0 to 7 because the button is used without a
// null test; ObsluzPrzejscie limits the number and ObsluzPrzycisk checks it beforehand.
void TFmQORZakresDat::PrzejdzDoWyboru(int rodzaj)
{
    QRadioButton* rb = Wybor(rodzaj);
    if (!rb->hasFocus())
        rb->setFocus();
    // A choice that receives the focus becomes the selected one.
    if (!rb->isChecked()) {
        rb->setChecked(true);
        // The change is reported explicitly, since setting the button from code emits no clicked
        // signal. AkceptujKontrolke is what stores the new kind.
        ZmianaKontrolki(rb);
    }
}

bool TFmQORZakresDat::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (!akcjaDozwolona)
        return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
    if (przycisk->HasName(u"OK"_s)) {
        // Accepting everything first includes an edit still pending in the focused field.
        AkceptujWszystkieKontrolki();
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        UstawWynikModalny(2);
        return true;
    }
    // Stores the current choice as the default and leaves the window open. A later Cancel drops
    // the choice for the caller but does not undo the stored default.
    if (przycisk->HasName(u"Zapisz"_s)) {
        AkceptujWszystkieKontrolki();
        EdytowanyZakres.ZapiszDoRejestru(KluczRejestru);
        return true;
    }
    for (int i = 0; i < 8; ++i)
        if (przycisk->HasName(QString::fromLatin1(Wiersze[i].Przycisk))) {
            // Ctrl+P and Ctrl+T keep their buttons without payments, so the kind has to be refused
            // here.
            if (!CzyRodzajDostepny(i))
                return false;
            PrzejdzDoWyboru(i);
            return true;
        }
    if (przycisk->HasName(u"Przyszlosc"_s)) {
        if (EdytowanyZakres.JakiZakres < 1 || EdytowanyZakres.JakiZakres > 4)
            return false;
        // Switches the stored flag first and then refreshes the check box from it, so the shortcut
        // works wherever the focus is.
        EdytowanyZakres.PrzyszloscTez = !EdytowanyZakres.PrzyszloscTez;
        DostosujKontrolke(CbPrzyszlosc);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORZakresDat::WybierzZakresDat(TQORZakresListyDokumentow& zakres, const QString& klucz,
                                       bool zPlatnosciami)
{
    auto okno = std::make_unique<TFmQORZakresDat>(nullptr, zPlatnosciami, klucz, zakres);
    // The window settings are kept separately for each registry key, using the key as trimmed by
    // the constructor.
    const QString kluczOkna = u"Okna\\"_s + okno->KluczRejestru;
    okno->WczytajUstawienia(kluczOkna);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    okno->ZapiszUstawienia(kluczOkna);
    // The caller's range is overwritten only after OK. The window settings are saved in either
    // case.
    if (ok)
        zakres.Przepisz(okno->EdytowanyZakres);
    return ok;
}

void TFmQORZakresDat::Zarejestruj()
{
    // Installs this window as the editor of document ranges, so the signature of WybierzZakresDat
    // must fit that callback.
    TQORZakresListyDokumentow::UstawEdycje(&TFmQORZakresDat::WybierzZakresDat);
}
