/*
 * Drives the user list window in three variants, told apart by the list object it is given:
 * back-office users, users from a shop and users kept for shops. The constructor builds the
 * filters, the status-bar buttons and the columns. AkceptujKontrolke writes a changed filter into
 * the list and reloads it, while DostosujKontrolke copies the list's settings back into the
 * controls. Button presses arrive in ObsluzPrzycisk, which tries the filters, then the clipboard
 * actions, then the base. UzytkownicyZCentrali, stored by the constructor, blocks most changes,
 * and the user's rights are asked for again when a delete or restore runs.
 */
#include "users/ui/FmQORWykazUzytkownikow.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORListaUzNaSklep.h"
#include "users/DmQORListaUzytkownikow.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"
#include "users/QORSchowek.h"
#include "users/StanZmianyKasjera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace FmQORWykazUzytkownikow_detail
{

// The MsgBox answer that lets a delete or restore go on; a different answer counts as a refusal.
constexpr int Tak = 6;

// The ids are plain ASCII, but the default texts hold Polish letters, so only the latter need
// fromUtf8; reading them as Latin-1 would garble them.
QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorWyUz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Makes the bold label that shows a filter's shortcut key. The font size is in pixels, so it does
// not follow the screen's point scaling. The parent widget owns the label, so the caller never
// deletes it.
QLabel* Klawisz(const QString& tekst, const QString& nazwa, QWidget* rodzic)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(nazwa);
    QFont pogrubiona(u"Arial"_s);
    pogrubiona.setPixelSize(13);
    pogrubiona.setBold(true);
    etykieta->setFont(pogrubiona);
    return etykieta;
}

QLabel* Etykieta(const QString& tekst, const QString& nazwa, QWidget* rodzic)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(nazwa);
    return etykieta;
}

} // namespace FmQORWykazUzytkownikow_detail

using FmQORWykazUzytkownikow_detail::Tekst;

// The list has to be a TDmQORListaUzytkownikow, because Uzytkownicy casts without a check and is
// called from this body. The order inside matters too: the filter boxes are filled before they are
// linked, and the head office item is added after the five common ones.
TFmQORWykazUzytkownikow::TFmQORWykazUzytkownikow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    using namespace FmQORWykazUzytkownikow_detail;
    setObjectName(u"FmQORWykazUzytkownikow"_s);
    setWindowTitle(Tekst("str", "Użytkownicy programu"));
    setMinimumWidth(528);
    resize(949, 345);
    QFrame* panel = PanFiltry;
    // A widget holds one layout at a time, so this relies on PanFiltry coming from the base
    // without one.
    auto* uklad = new QGridLayout(panel);
    uklad->setContentsMargins(8, 3, 8, 3);
    uklad->setVerticalSpacing(3);
    // Two rows of filters: higher than the base's one-row panel.
    panel->setFixedHeight(64);
    LblFiltrKtorzy1 = Klawisz(u"F5"_s, u"LblFiltrKtorzy1"_s, panel);
    LblFiltrKtorzy2 = Etykieta(Tekst("LblFiltrCaption_00001", "Którzy:"), u"LblFiltrKtorzy2"_s, panel);
    CbFiltrKtorzy = new QComboBox(panel);
    CbFiltrKtorzy->setObjectName(u"CbFiltrKtorzy"_s);
    // The position of an item is the value of FiltrKtorzy: 0 to 3 as listed and 4 for all users. A
    // translation has to keep five lines in this order, or a choice would set a different filter.
    CbFiltrKtorzy->addItems(Tekst("CbFiltrKItems",
                                  "użytkownicy programów Qorvana 7\nkasjerzy na kasach\nkasjerzy "
                                  "Talvoprinta\nwszyscy kasjerzy\nwszyscy użytkownicy")
                                .split(u'\n'));
    CbFiltrKtorzy->setMinimumWidth(369);
    LblSklep1 = Klawisz(u"Shift+F7"_s, u"LblSklep1"_s, panel);
    LblSklep2 = Etykieta(Tekst("LblSklepCaption", "Sklep:"), u"LblSklep2"_s, panel);
    EdSklep = new QLineEdit(panel);
    EdSklep->setObjectName(u"EdSklep"_s);
    EdSklep->setReadOnly(true);
    EdSklep->setMinimumWidth(125);
    SbFiltrGrupa = new QToolButton(panel);
    SbFiltrGrupa->setObjectName(u"SbFiltrGrupa"_s);
    SbFiltrGrupa->setText(u"..."_s);
    SbFiltrGrupa->setToolTip(Tekst("SbFiltrGHint", "Wybierz sklep"));
    LblFiltrAktywni1 = Klawisz(u"F6"_s, u"LblFiltrAktywni1"_s, panel);
    LblFiltrAktywni2 =
        Etykieta(Tekst("LblFiltrCaption", "Aktywni / usunięci:"), u"LblFiltrAktywni2"_s, panel);
    CbFiltrAktywni = new QComboBox(panel);
    CbFiltrAktywni->setObjectName(u"CbFiltrAktywni"_s);
    // Positions 0, 1 and 2 are the values of FiltrAktywni, so a translated text needs the same
    // three lines in the same order.
    CbFiltrAktywni->addItems(Tekst("CbFiltrAItems", "aktywni\nusunięci\nwszyscy").split(u'\n'));
    CbFiltrAktywni->setMinimumWidth(105);
    LblTylkoPracujacyNaKasix7 = Klawisz(u"F12"_s, u"LblTylkoPracujacyNaKasix7"_s, panel);
    CbTylkoPracujacyNaKasix7 =
        new QCheckBox(Tekst("CbTylkoPCaption", "Tylko pracujący na Kasix7 / MM"), panel);
    CbTylkoPracujacyNaKasix7->setObjectName(u"CbTylkoPracujacyNaKasix7"_s);
    // The caption stands left of its box.
    CbTylkoPracujacyNaKasix7->setLayoutDirection(Qt::RightToLeft);
    // With click focus Tab passes these controls by and the focus stays with the rows; from the
    // keyboard they are reached through F5, F6 and F12.
    for (QWidget* w : {static_cast<QWidget*>(CbFiltrKtorzy), static_cast<QWidget*>(CbFiltrAktywni),
                       static_cast<QWidget*>(CbTylkoPracujacyNaKasix7)})
        w->setFocusPolicy(Qt::ClickFocus);
    LblFiltrKtorzy1->setBuddy(CbFiltrKtorzy);
    LblFiltrKtorzy2->setBuddy(CbFiltrKtorzy);
    LblFiltrAktywni1->setBuddy(CbFiltrAktywni);
    LblFiltrAktywni2->setBuddy(CbFiltrAktywni);
    uklad->addWidget(LblFiltrKtorzy1, 0, 0);
    uklad->addWidget(LblFiltrKtorzy2, 0, 1);
    uklad->addWidget(CbFiltrKtorzy, 0, 2, 1, 3);
    uklad->addWidget(LblSklep1, 0, 5);
    uklad->addWidget(LblSklep2, 0, 6);
    uklad->addWidget(EdSklep, 0, 7);
    uklad->addWidget(SbFiltrGrupa, 0, 8);
    uklad->addWidget(LblFiltrAktywni1, 1, 0);
    uklad->addWidget(LblFiltrAktywni2, 1, 1);
    uklad->addWidget(CbFiltrAktywni, 1, 2);
    uklad->addWidget(LblTylkoPracujacyNaKasix7, 1, 3);
    uklad->addWidget(CbTylkoPracujacyNaKasix7, 1, 4);
    // Column 9 holds no widget and takes all the spare width, which keeps the filters together at
    // the left when the window grows.
    uklad->setColumnStretch(9, 1);
    panel->show();
    // The links follow the filling of the boxes: adding items to an empty combo box moves its
    // index from -1 to 0 and signals a change the user did not make.
    PowiazZmiane(CbFiltrKtorzy);
    PowiazZmiane(CbFiltrAktywni);
    PowiazZmiane(CbTylkoPracujacyNaKasix7);
    connect(SbFiltrGrupa, &QToolButton::clicked, this, &TFmQORWykazUzytkownikow::SbFiltrGrupaClick);

    TMStatusButtonBar* bar = PodajStatBar();
    // The names given here are the keys by which ObsluzPrzycisk and ModyfikujPrzyciski recognise
    // the buttons, so a rename has to be made in those places as well.
    bar->AddButton(u"FiltrKtorzy"_s, Tekst("StatBarButtonsFiltrKtorzy", "Którzy"), QKeySequence(Qt::Key_F5),
                   false);
    bar->AddButton(u"FiltrAktywni"_s, Tekst("StatBarButtonsFiltrAktywni", "Aktywni"),
                   QKeySequence(Qt::Key_F6), false);
    bar->AddButton(u"TylkoPracujacyNaKasix7"_s, u"TylkoPracujacyNaKasix7"_s, QKeySequence(Qt::Key_F12),
                   false);
    bar->AddButton(u"Sklepy"_s, Tekst("StatBarButtonsSklepy", "Sklepy"), QKeySequence(Qt::SHIFT | Qt::Key_F7),
                   false);

    // The names have to match those in UstawPrzyciskiSchowka and ObsluzPrzyciskSchowka. A mismatch
    // raises no error: the first skips a button it cannot find, and the second lets an unknown
    // name go on to the base.
    const struct {
        const char* Nazwa;
        const char* Id;
        const char* Tekst;
        QKeySequence Klawisz;
    } schowek[] = {
        {"UprDoSchowka", "StatBarButtonsUprDoSchText", "Kopiuj uprawnienia",
         QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {"UprZeSchowka", "StatBarButtonsUprZeSchText", "Wklej uprawnienia",
         QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {"UprDoRoliZeSchowka", "StatBarButtonsUprDoRolText_00001", "Wklej upr. użytkownikom wybranej roli ",
         QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F6)},
        {"NarzedziaDoSchowka", "StatBarButtonsNarzedziText", "Kopiuj ust. zakł. \"Narzędzia\"",
         QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {"NarzedziaZeSchowka", "StatBarButtonsNarzedziText_00001", "Wklej ust. zakł. \"Narzędzia\"",
         QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"PanelDoSchowka", "StatBarButtonsPanelDoSText_00001", "Kopiuj panel sklepu",
         QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {"PanelZeSchowka", "StatBarButtonsPanelZeSText_00001", "Wklej panel sklepu",
         QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {"PasekNarzDoSchowka", "StatBarButtonsPasekNarText", "Kopiuj pasek narz.",
         QKeySequence(Qt::CTRL | Qt::Key_F11)},
        {"PasekNarzZeSchowka", "StatBarButtonsPasekNarText_00001", "Wklej pasek narz.",
         QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {"KopiujNaSklepy", "StatBarButtonsKopiujNaText_00001", "Kopiuj na sklepy",
         QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Insert)},
    };
    for (const auto& p : schowek)
        bar->AddButton(QString::fromLatin1(p.Nazwa), Tekst(p.Id, p.Tekst), p.Klawisz, false);

    // Decides whether the shop filter exists at all. In head office the extra item lands at index
    // 5, after the five common ones, and the shop already set in the list is taken over; elsewhere
    // the shop controls are hidden.
    FCentrala = PodajWykazy()->CzyCentrala(false);
    if (FCentrala) {
        CbFiltrKtorzy->addItem(Tekst("CbFiltrKItemsAdd", "nie przypisani do sklepu"));
        WybranySklepId = Uzytkownicy().SklepId;
    } else {
        for (QWidget* w : {static_cast<QWidget*>(LblSklep1), static_cast<QWidget*>(LblSklep2),
                           static_cast<QWidget*>(EdSklep), static_cast<QWidget*>(SbFiltrGrupa)})
            w->hide();
    }

    TMSections& sekcje = Header->GetSections();
    // A list of users from a shop shows its ids from the field SklepUzId, the other two variants
    // from UzId. The field name is fixed when the column is added, so the kind of list has to be
    // known by now.
    sekcje.Add(CzyUzytkownicyZeSklepu() ? u"SklepUzId"_s : u"UzId"_s, Tekst("HeaderSections1Title", "Id"), 50,
               false, true, Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Identyfikator"_s, Tekst("HeaderSections1Title_00001", "Identyfikator"), 150);
    sekcje.Add(u"Nazwisko"_s, Tekst("HeaderSections1Title_00002", "Nazwisko"), 250);
    sekcje.Add(u"NrKasjera"_s, Tekst("HeaderSections1Title_00003", "Nr kasjera"), 80, false, true,
               Qt::AlignRight | Qt::AlignVCenter);
    sekcje.Add(u"Jezyk"_s, Tekst("HeaderSections1Title_00004", "Język"), 60, false);
    // Both shop variants can hold users of several shops, so their rows also name the shop;
    // back-office users get no such columns.
    if (CzyUzytkownicyZeSklepu() || CzyUzytkownicyNaSklepy()) {
        sekcje.Add(u"NazwaSklepu"_s, Tekst("HeaderSections1Title_00005", "Sklep"), 200);
        sekcje.Add(u"SklepId"_s, Tekst("HeaderSections1Title_00006", "SklepId"), 100, false, true,
                   Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < sekcje.GetCount(); ++i)
        sekcje.GetItem(i)->SetTitleAlignment(Qt::AlignCenter);
    // Asked once and stored. The button states and the action checks below use this answer instead
    // of asking again each time.
    UzytkownicyZCentrali = TDmQORUzytkownik::CzyUzytkownicyZCentrali(PodajWykazy());
}

// The cast is unchecked and relies on the list given to the constructor. The reference points to
// the list the base returns, so the caller must not delete it.
TDmQORListaUzytkownikow& TFmQORWykazUzytkownikow::Uzytkownicy() const
{
    return *static_cast<TDmQORListaUzytkownikow*>(PodajListe());
}

bool TFmQORWykazUzytkownikow::CzyUzytkownicyZeSklepu()
{
    return Uzytkownicy().CzyUzytkownicyZeSklepu();
}

// The class of the list object marks this variant: the cast gives null for a list of another
// class, so no separate flag has to be kept in step.
bool TFmQORWykazUzytkownikow::CzyUzytkownicyNaSklepy()
{
    return dynamic_cast<TDmQORListaUzNaSklep*>(&Uzytkownicy()) != nullptr;
}

QString TFmQORWykazUzytkownikow::PodajKluczWykazu()
{
    // The list from a shop is tested first, so its key wins if both tests should hold.
    return CzyUzytkownicyZeSklepu()   ? u"UzytkownicyZeSklepu"_s
           : CzyUzytkownicyNaSklepy() ? u"UzytkownicyNaSklepy"_s
                                      : u"Uzytkownicy"_s;
}

// Carries settings from the list to one control, the reverse of AkceptujKontrolke. The base is
// called at the end for every control, including those not handled here.
void TFmQORWykazUzytkownikow::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORListaUzytkownikow& lista = Uzytkownicy();
    if (kontrolka == CbFiltrKtorzy) {
        for (QWidget* w : {static_cast<QWidget*>(LblFiltrKtorzy1), static_cast<QWidget*>(LblFiltrKtorzy2),
                           static_cast<QWidget*>(CbFiltrKtorzy)}) {
            w->setVisible(lista.MoznaZmieniacFiltrKtorzy);
            w->setEnabled(lista.MoznaZmieniacFiltrKtorzy);
        }
        // Values without an item of their own show as index 4, all users. With the five common
        // items a value of 5 is not below the count and shows as 4; with the sixth item of head
        // office it shows as 5. A negative value also gives 4.
        const int ktorzy = lista.PodajFiltrKtorzy();
        CbFiltrKtorzy->setCurrentIndex(ktorzy >= 0 && ktorzy < CbFiltrKtorzy->count() && ktorzy != 4 ? ktorzy
                                                                                                     : 4);
    } else if (kontrolka == CbFiltrAktywni) {
        for (QWidget* w : {static_cast<QWidget*>(LblFiltrAktywni1), static_cast<QWidget*>(LblFiltrAktywni2),
                           static_cast<QWidget*>(CbFiltrAktywni)})
            w->setEnabled(lista.MoznaZmieniacFiltrAktywni);
        // Values other than 0 and 1 show as the third item, everybody: a 2 gives index 2, and so
        // would a 7.
        CbFiltrAktywni->setCurrentIndex(lista.FiltrAktywni == 0 ? 0 : lista.FiltrAktywni == 1 ? 1 : 2);
    } else if (kontrolka == CbTylkoPracujacyNaKasix7) {
        CbTylkoPracujacyNaKasix7->setChecked(lista.PodajTylkoPracujacyNaKasix7());
    } else if (kontrolka == EdSklep) {
        // An id of 0 or less stands for no chosen shop, so the name is looked up only for a
        // positive one.
        EdSklep->setText(WybranySklepId > 0 ? PodajNazweSklepu(WybranySklepId)
                                            : Tekst("EdSklepText", "<nie wybrano>"));
    }
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

// Takes the user's choice from a control into the list. A filter the list does not allow to change
// is skipped, so its setting stays as it was, and the base is called in either case.
void TFmQORWykazUzytkownikow::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORListaUzytkownikow& lista = Uzytkownicy();
    // The new value reloads the list; the value in force only sends the focus back to the rows.
    const auto przyjmij = [this](int& ustawienie, int wartosc) {
        if (wartosc == ustawienie) {
            PokazKontrolke(GrDane);
            return;
        }
        // Stored before Odswiez, so that the reload already works with the new filter.
        ustawienie = wartosc;
        Odswiez(true);
    };
    if (kontrolka == CbFiltrKtorzy && lista.MoznaZmieniacFiltrKtorzy) {
        const int i = CbFiltrKtorzy->currentIndex();
        // The condition spans both sides of the || operator: 0 to 3 and 5 pass unchanged, while 4
        // and -1, a box with nothing selected, both become 4. A box without a selection therefore
        // means all users.
        przyjmij(lista.FiltrKtorzy, (i >= 0 && i <= 3) || i == 5 ? i : 4);
    } else if (kontrolka == CbFiltrAktywni && lista.MoznaZmieniacFiltrAktywni) {
        const int i = CbFiltrAktywni->currentIndex();
        przyjmij(lista.FiltrAktywni, i == 0 ? 0 : i == 1 ? 1 : 2);
    } else if (kontrolka == CbTylkoPracujacyNaKasix7) {
        // Compares with the same getter that DostosujKontrolke shows in the box, so an unchanged
        // box causes no reload.
        if (CbTylkoPracujacyNaKasix7->isChecked() == lista.PodajTylkoPracujacyNaKasix7()) {
            PokazKontrolke(GrDane);
        } else {
            lista.TylkoPracujacyNaKasix7 = CbTylkoPracujacyNaKasix7->isChecked();
            Odswiez(true);
        }
    }
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

// Sets the buttons this window adds and then calls the base, which therefore has the last word on
// a button both of them touch.
void TFmQORWykazUzytkownikow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    if (TMStatusButton* p = bar->FindButton(u"FiltrKtorzy"_s)) {
        // Visibility and enabling are set apart: the filter already has its box in the panel, so
        // the button is not shown, while its enabled state follows the list's permission to change
        // the filter. The next button works alike.
        p->SetVisible(false);
        p->SetEnabled(Uzytkownicy().MoznaZmieniacFiltrKtorzy);
    }
    if (TMStatusButton* p = bar->FindButton(u"FiltrAktywni"_s)) {
        p->SetVisible(false);
        p->SetEnabled(Uzytkownicy().MoznaZmieniacFiltrAktywni);
    }
    UstawPrzyciskiSchowka(bar);
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

// Turns a missing clipboard into null, so callers have to test the result. Only EMException is
// caught; an exception of another type passes on to the caller.
TQORSchowek* TFmQORWykazUzytkownikow::Schowek()
{
    try {
        return PodajWykazy()->PodajSchowek();
    } catch (const EMException&) {
        // A program without the users' clipboard: its buttons stay hidden.
        return nullptr;
    }
}

// Works out the state of each clipboard button from the user's right, the rows, the kind of list
// and what the clipboard holds. Without a clipboard it returns early and leaves the buttons as
// they are.
void TFmQORWykazUzytkownikow::UstawPrzyciskiSchowka(TMStatusButtonBar* bar)
{
    TQORSchowek* schowek = Schowek();
    if (!schowek)
        return;
    const bool administrator =
        PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(Uprawnienie::AdministracjaUzytkownikow);
    const bool wiersze = Uzytkownicy().PodajIlosc() > 0;
    const bool zeSklepu = CzyUzytkownicyZeSklepu();
    // The settings held must come from users of the list's kind. Head office imposing the users still lets
    // its shop users take tab and panel settings.
    const bool naSklepy = CzyUzytkownicyNaSklepy();
    // The common condition for copying rights, tab and panel settings. An administrator with 5
    // rows under imposed users gets false here, although wiersze is true, so the pastes that may
    // still work test wiersze themselves.
    const bool wolno = administrator && !UzytkownicyZCentrali && wiersze;
    // Pasting rights needs one thing more: a user whose rights come from the role has none of
    // their own to overwrite.
    const bool wklejanie = wolno && !Uzytkownicy().CzyUprawnieniaZRoli();
    // A hidden button is disabled as well, whatever the last argument says, and a name that is not
    // on the bar is passed over.
    const auto ustaw = [bar](const char* nazwa, bool widoczny, bool dostepny) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(widoczny);
            p->SetEnabled(widoczny && dostepny);
        }
    };
    ustaw("UprDoSchowka", true, wolno);
    ustaw("UprZeSchowka", schowek->CzyZawieraUprawnienia(), wklejanie);
    ustaw("UprDoRoliZeSchowka", schowek->CzyZawieraUprawnienia(), wklejanie);
    ustaw("NarzedziaDoSchowka", !zeSklepu, wolno);
    // With FCzyUzNSNarzedzia false and naSklepy true the button is hidden. With both true it shows
    // even while head office imposes the users, because UzytkownicyZCentrali counts only when
    // naSklepy is false. The panel paste below follows the same rule with its own flag.
    ustaw("NarzedziaZeSchowka",
          !zeSklepu && wiersze && schowek->CzyZawieraUstawieniaNarzedzi() &&
              schowek->FCzyUzNSNarzedzia == naSklepy && (naSklepy || !UzytkownicyZCentrali),
          administrator);
    ustaw("PanelDoSchowka", !zeSklepu, wolno);
    ustaw("PanelZeSchowka",
          !zeSklepu && wiersze && schowek->CzyZawieraUstawieniaPanelu() &&
              schowek->FCzyUzNSPanelu == naSklepy && (naSklepy || !UzytkownicyZCentrali),
          administrator);
    // Head office imposing the users blocks neither copying nor pasting the toolbar.
    ustaw("PasekNarzDoSchowka", !zeSklepu, administrator && wiersze);
    ustaw("PasekNarzZeSchowka",
          !zeSklepu && wiersze && schowek->CzyZawieraUstawieniaPaska() && schowek->FCzyUzNSPaska == naSklepy,
          administrator);
    const int tryb = PodajTryb();
    // Offered only on a list of shop users and outside the two marking modes. Imposed users hide
    // the button, while a refusal by CzyMoznaKlonowac leaves it visible but disabled.
    ustaw("KopiujNaSklepy",
          tryb != TDmQORListaElementow::TrybZaznaczania &&
              tryb != TDmQORListaElementow::TrybZaznaczaniaZablokowany && CzyKlonowanieDostepne() &&
              !UzytkownicyZCentrali && naSklepy,
          CzyMoznaKlonowac());
}

// Gives two answers. The return value says whether the press ends here; obsluzony is what
// ObsluzPrzycisk then returns. A forbidden PanelZeSchowka returns true with obsluzony false, so
// the base is not asked, whereas a refused KopiujNaSklepy returns false and goes on to the base.
bool TFmQORWykazUzytkownikow::ObsluzPrzyciskSchowka(TMStatusButton* przycisk, bool akcjaDozwolona,
                                                    bool& obsluzony)
{
    using TKopia = bool (TQORSchowek::*)(int, const QString&, bool, bool);
    using TWklejenie = bool (TQORSchowek::*)(int, bool, bool);
    // Each row fills exactly one of Kopia and Wklejenie, and the null one tells the loop which
    // call to make. Odswiez marks the rows after which the state of the controls is set again.
    const struct {
        const char* Nazwa;
        TKopia Kopia;
        TWklejenie Wklejenie;
        bool Odswiez;
    } akcje[] = {
        {"UprDoSchowka", &TQORSchowek::KopiujUprawnieniaUzytkownika, nullptr, true},
        {"UprZeSchowka", nullptr, &TQORSchowek::WklejUprawnienia, false},
        {"NarzedziaDoSchowka", &TQORSchowek::KopiujUstawieniaNarzedzi, nullptr, true},
        {"NarzedziaZeSchowka", nullptr, &TQORSchowek::WklejUstawieniaNarzedzi, false},
        {"PanelDoSchowka", &TQORSchowek::KopiujUstawieniaPanelu, nullptr, true},
        {"PanelZeSchowka", nullptr, &TQORSchowek::WklejUstawieniaPanelu, false},
        {"PasekNarzDoSchowka", &TQORSchowek::KopiujUstawieniaPaska, nullptr, false},
        {"PasekNarzZeSchowka", nullptr, &TQORSchowek::WklejUstawieniaPaska, false},
    };
    if (przycisk->HasName(u"KopiujNaSklepy"_s)) {
        // Only a saved user of a shop-user list: a back-office id would name an unrelated shop user.
        if (!akcjaDozwolona || UzytkownicyZCentrali || !CzyUzytkownicyNaSklepy() ||
            Uzytkownicy().PodajId() < 0)
            return false;
        obsluzony = true;
        KopiujUzytkownikaNaSklepy(PodajWykazy(), Uzytkownicy().PodajId());
        return true;
    }
    if (przycisk->HasName(u"UprDoRoliZeSchowka"_s)) {
        // The press counts as handled even if the user then cancels the choice of a role, because
        // the result of WklejUprawnieniaRoli is not used.
        obsluzony = akcjaDozwolona;
        if (akcjaDozwolona)
            WklejUprawnieniaRoli();
        return true;
    }
    for (const auto& a : akcje) {
        if (!przycisk->HasName(QString::fromLatin1(a.Nazwa)))
            continue;
        // Set before the tests that follow, so a press refused by one of them still counts as
        // handled and does not reach the base.
        obsluzony = akcjaDozwolona;
        if (!akcjaDozwolona)
            return true;
        TQORSchowek* schowek = Schowek();
        if (!schowek)
            return true;
        // Head office imposing the users keeps everything but the toolbar from this window, and on a list of
        // shop users the pasting of tab and panel settings.
        const bool wklejanieUstawienSklepowi = CzyUzytkownicyNaSklepy() &&
                                              (a.Wklejenie == &TQORSchowek::WklejUstawieniaNarzedzi ||
                                               a.Wklejenie == &TQORSchowek::WklejUstawieniaPanelu);
        if (UzytkownicyZCentrali && !przycisk->HasName(u"PasekNarzDoSchowka"_s) &&
            !przycisk->HasName(u"PasekNarzZeSchowka"_s) && !wklejanieUstawienSklepowi)
            return true;
        // Rights of a user whose role dictates them are the role's to change.
        if (a.Wklejenie == &TQORSchowek::WklejUprawnienia && Uzytkownicy().CzyUprawnieniaZRoli())
            return true;
        const int id = Uzytkownicy().PodajId();
        // Zajmij needs its Zwolnij on every way out. The catch block therefore releases and throws
        // again, so the error still reaches the caller.
        Zajmij(true, 0);
        try {
            // The parentheses around the member pointer are needed, because a call binds tighter
            // than the ->* operator.
            if (a.Kopia)
                (schowek->*a.Kopia)(id, Uzytkownicy().PodajIdentyfikator(), true, CzyUzytkownicyNaSklepy());
            else
                (schowek->*a.Wklejenie)(id, true, CzyUzytkownicyNaSklepy());
        } catch (...) {
            Zwolnij(0);
            throw;
        }
        Zwolnij(0);
        // Comes after Zwolnij, so the controls are brought up to date only once the window has
        // been released.
        if (a.Odswiez)
            UstawStanKontrolek();
        return true;
    }
    return false;
}

// Lets the user choose a role and pastes the held rights to the users of that role. Returns false
// when no role is chosen or the role defines its rights itself, and true once the paste has been
// run.
bool TFmQORWykazUzytkownikow::WklejUprawnieniaRoli()
{
    int rolaId = -1;
    bool zRoli = false;
    // A role list that fails to open or a role that fails to read is not shown: without a role nothing is
    // done, with one the paste goes on as for a role without its own rights.
    try {
        auto role = TDmQORWDBase::Utworz<TDmQORListaRol>(nullptr, PodajWykazy(), 0);
        int wybrana = -1;
        if (!role->WybierzElement(nullptr, &wybrana))
            return false;
        // Copied out before the role's rights are read. If that read throws, the choice survives
        // outside the try block and zRoli stays false; if the list itself fails, rolaId is still
        // -1.
        rolaId = wybrana;
        if (rolaId >= 0)
            zRoli = TDmQORRola::CzyUprawnieniaZRoli(PodajWykazy(), rolaId);
    } catch (const std::exception&) {
    }
    if (rolaId < 0)
        return false;
    // The rule ObsluzPrzyciskSchowka applies to a single user holds for the whole role: rights
    // kept in the role are changed in the role.
    if (zRoli) {
        TxTools::MsgBox(
            u"Wybrana rola ma zdefiniowane uprawnienia - które są przypisane dla użytkowników.\nAby "
            "zmienić te uprawnienia należy wejść w edycję roli."_s,
            u"Uprawnienia definiowane w roli użytkownika"_s, 48);
        return false;
    }
    Zajmij(true, 0);
    try {
        if (TQORSchowek* schowek = Schowek())
            schowek->WklejUprawnieniaUzytkownikomRoli(rolaId, true, CzyUzytkownicyNaSklepy());
    } catch (...) {
        Zwolnij(0);
        throw;
    }
    Zwolnij(0);
    return true;
}

bool TFmQORWykazUzytkownikow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    // The filter keys act only while the grid is the active control. With the focus in a filter
    // box they are reported as not handled.
    const bool naDanych = PodajAktywnaKontrolke() == GrDane;
    if (przycisk->HasName(u"FiltrKtorzy"_s) || przycisk->HasName(u"FiltrAktywni"_s)) {
        const bool ktorzy = przycisk->HasName(u"FiltrKtorzy"_s);
        const bool dostepny =
            ktorzy ? Uzytkownicy().MoznaZmieniacFiltrKtorzy : Uzytkownicy().MoznaZmieniacFiltrAktywni;
        if (!naDanych || !dostepny)
            return false;
        QComboBox* cb = ktorzy ? CbFiltrKtorzy : CbFiltrAktywni;
        // The box becomes the active control before its list drops down, so the arrow keys then
        // move through its items.
        PokazKontrolke(cb);
        cb->showPopup();
        return true;
    }
    if (przycisk->HasName(u"TylkoPracujacyNaKasix7"_s)) {
        if (!naDanych)
            return false;
        // AkceptujKontrolke is called outright after the toggle. Should the change already have
        // been taken over by then, it finds equal values and only sends the focus back to the
        // rows.
        CbTylkoPracujacyNaKasix7->setChecked(!CbTylkoPracujacyNaKasix7->isChecked());
        AkceptujKontrolke(CbTylkoPracujacyNaKasix7);
        return true;
    }
    if (przycisk->HasName(u"Sklepy"_s)) {
        StatBarButtonsSklepyClick();
        return true;
    }
    // Asked before the base, so a clipboard button that is known but refused ends here with false.
    bool obsluzony = false;
    if (ObsluzPrzyciskSchowka(przycisk, akcjaDozwolona, obsluzony))
        return obsluzony;
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// Supplies a picture for position 0 only; for other positions it returns false and leaves both
// strings untouched.
bool TFmQORWykazUzytkownikow::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    // Only back-office rows are compared with the logged-in user. Ids of the shop variants belong
    // to other users, so an equal number there would mark the wrong row.
    const bool zalogowany = !CzyUzytkownicyZeSklepu() && !CzyUzytkownicyNaSklepy() &&
                            Uzytkownicy().PodajId() == PodajWykazy()->PodajBazeDanych()->GetUzId();
    obrazek = zalogowany ? u"UzytkownikBiezacy"_s : u"Uzytkownik"_s;
    nakladka =
        Uzytkownicy().Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 ? u"ElementUsuniety"_s : QString();
    return true;
}

void TFmQORWykazUzytkownikow::UstawTytulOkna(bool wczytano)
{
    // Before loading there is no count to show, so the title stays plain. After loading, mode 0
    // with 12 rows gives "Użytkownicy programu / znaleziono: 12", and modes 1 and 2 ask for one
    // user where higher modes ask for several.
    if (!wczytano) {
        setWindowTitle(Tekst("str", "Użytkownicy programu"));
        return;
    }
    const int tryb = PodajTryb();
    const QString tytul = tryb == 0                ? Tekst("str", "Użytkownicy programu")
                          : tryb == 1 || tryb == 2 ? Tekst("str_00001", "Wybierz użytkownika")
                                                   : Tekst("str_00002", "Wybierz użytkowników");
    setWindowTitle(tytul + Tekst("str_00003", " / znaleziono: ") +
                   QString::number(Uzytkownicy().PodajIlosc()));
}

// Limits searching to the two text columns; letter case in the field name makes no difference.
bool TFmQORWykazUzytkownikow::CzyKolumnaSzukania(const QString& nazwaPola)
{
    return nazwaPola.compare(u"Identyfikator"_s, Qt::CaseInsensitive) == 0 ||
           nazwaPola.compare(u"Nazwisko"_s, Qt::CaseInsensitive) == 0;
}

bool TFmQORWykazUzytkownikow::CzyMoznaZmieniac()
{
    // The central control object may be null, and then the administrator's right alone decides.
    // Where it exists, its ZarzUzytK takes the change away even from an administrator.
    const TQORKontrolaCentralna* kontrola = PodajWykazy()->PodajKontroleCentralna();
    return PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(
               Uprawnienie::AdministracjaUzytkownikow) &&
           !(kontrola && kontrola->ZarzUzytK());
}

// Users listed from a shop have no details here, whatever the rights; for the other variants the
// administrator's right is needed on top of the base's consent.
bool TFmQORWykazUzytkownikow::CzyMoznaPokazacSzczegoly()
{
    return !CzyUzytkownicyZeSklepu() &&
           PodajWykazy()->PodajBazeDanych()->GetUprawnienia().Contains(
               Uprawnienie::AdministracjaUzytkownikow) &&
           TFmQORWykazZwykly::CzyMoznaPokazacSzczegoly();
}

bool TFmQORWykazUzytkownikow::CzyMoznaDodac()
{
    // The base is asked first and the tests here can only take the permission away.
    return TFmQORWykazZwykly::CzyMoznaDodac() && !CzyUzytkownicyZeSklepu() && !UzytkownicyZCentrali &&
           CzyMoznaZmieniac();
}

bool TFmQORWykazUzytkownikow::CzyMoznaUsunac()
{
    // The field is read from the query's current row only after the base has agreed, since &&
    // stops at the first false. Deleting needs a non-zero Aktywny and restoring a zero, so a row
    // never allows both.
    return TFmQORWykazZwykly::CzyMoznaUsunac() && !CzyUzytkownicyZeSklepu() && !UzytkownicyZCentrali &&
           Uzytkownicy().Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0 && CzyMoznaZmieniac();
}

bool TFmQORWykazUzytkownikow::CzyMoznaPrzywrocic()
{
    return TFmQORWykazZwykly::CzyMoznaPrzywrocic() && !CzyUzytkownicyZeSklepu() && !UzytkownicyZCentrali &&
           Uzytkownicy().Query->FieldByName(u"Aktywny"_s).GetAsInteger() == 0 && CzyMoznaZmieniac();
}

// Runs in a fixed order: the till check, the rights, the question, the deletion. A false result
// means the user was left as it was, either for lack of rights or because the question was not
// answered with yes.
bool TFmQORWykazUzytkownikow::UsunElement()
{
    // A cashier at work at a till is refused before anything is asked; the till links are those of the
    // back-office users.
    if (!CzyUzytkownicyNaSklepy())
        SprawdzCzyKasjerWylogowany(PodajWykazy(), Uzytkownicy().PodajId());
    // The rights are asked again where the action runs: the buttons may be older than the rights.
    if (!CzyMoznaZmieniac() || UzytkownicyZCentrali)
        return false;
    // The call reports whether another active user remains and fills in whether there is an
    // administrator among them. With neither missing, control falls through to the ordinary
    // question below.
    if (CzyUzytkownicyNaSklepy()) {
        bool administrator = false;
        const bool inny = TDmQORUzNaSklep::CzyJestInnyAktywnyUzytkownik(
            PodajWykazy(), Uzytkownicy().PodajId(), 0, administrator);
        if (!inny || !administrator) {
            // The warning replaces the ordinary question, so the user is asked once. A shop left
            // without active users is named first; the lack of an administrator is mentioned only
            // when others remain.
            const QString tekst =
                !inny ? Tekst("ElemifmrYesTxToolsMsgBox_00004",
                              "Nie wykryto ani jednego aktywnego użytkownika, praca na sklepie nie "
                              "będzie możliwa! Czy chcesz kontynuować?")
                      : Tekst("ElemifmrYesTxToolsMsgBox_00006",
                              "Na sklepie nie wykryto ani jednego aktywnego użytkownika z prawami "
                              "administratora. Czy chcesz kontynuować?");
            const QString tytul = !inny ? Tekst("ElemifmrYesTxToolsMsgBox_00005", "Użytkownicy")
                                        : Tekst("ElemifmrYesTxToolsMsgBox_00007", "Użytkownicy");
            if (TxTools::MsgBox(tekst, tytul, 308) != FmQORWykazUzytkownikow_detail::Tak)
                return false;
            return TFmQORWykazZwykly::UsunElement();
        }
    }
    if (TxTools::MsgBox(Tekst("ifmrYesTxToolsMsgBox", "Czy na pewno chcesz usunąć tego użytkownika?"),
                        Tekst("ifmrYesTxToolsMsgBox_00001", "Użytkownicy"),
                        292) != FmQORWykazUzytkownikow_detail::Tak)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

// As with deleting, the rights are tested before the question, so a user without them is refused
// silently.
bool TFmQORWykazUzytkownikow::PrzywrocElement()
{
    if (!CzyMoznaZmieniac() || UzytkownicyZCentrali)
        return false;
    if (TxTools::MsgBox(
            Tekst("ifmrYesTxToolsMsgBox_00002", "Czy na pewno chcesz przywrócić tego użytkownika?"),
            Tekst("ifmrYesTxToolsMsgBox_00003", "Użytkownicy"), 292) != FmQORWykazUzytkownikow_detail::Tak)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}

QString TFmQORWykazUzytkownikow::PodajNazweSklepu(int kontrId)
{
    return Uzytkownicy().PodajNazweSklepu(kontrId);
}

// Shift+F7 takes the same way as the button beside the shop's name.
void TFmQORWykazUzytkownikow::StatBarButtonsSklepyClick()
{
    SbFiltrGrupaClick();
}

void TFmQORWykazUzytkownikow::SbFiltrGrupaClick()
{
    // The shop controls are hidden outside head office, but the Sklepy button of the status bar
    // still leads here, so the test is repeated.
    if (!FCentrala)
        return;
    // The list gets only the address of this set. Declared before lista, it is destroyed after it,
    // and it has to be filled before Wczytaj for the restriction to apply.
    TMacSetOfIntegers sklepy;
    TDmQORUzytkownik::PodajSklepySieci(sklepy, PodajWykazy(), *PodajWykazy()->PodajBazeDanych());
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, PodajWykazy());
    lista->UstawRodzajListy(6);
    lista->UstawTylkoStali(false);
    lista->OgraniczenieDoId = &sklepy;
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    int id = -1;
    // Leaving the choice without a shop turns the filter off: with shop 5 in force, cancelling
    // sets WybranySklepId to 0 and the reload brings the users of all shops.
    if (lista->WybierzElement(nullptr, &id) && id > 0) {
        WybranySklepId = id;
        Uzytkownicy().UstawFiltrSklepu(id);
    } else {
        WybranySklepId = 0;
        Uzytkownicy().WylaczFiltrSklepu();
    }
    // DostosujKontrolke reads WybranySklepId, so it has to come after both branches have set it.
    DostosujKontrolke(EdSklep);
    Odswiez(true);
}
