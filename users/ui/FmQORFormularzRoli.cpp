/*
 * Edits one role: its name, its default flag and the rights it dictates to its users, shown as
 * check boxes and a grid. AkceptujKontrolke writes a changed control into the role,
 * DostosujKontrolke shows the role in a control. What may be edited follows from the logged-in
 * user's rights, from roles imposed by head office and from whether the role is the user's own.
 * The status bar buttons act on the grid, and the check before saving asks about cashier
 * conflicts. A cashier role uses the same window without the rights panels.
 */
#include "users/ui/FmQORFormularzRoli.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORListaRol.h"
#include "users/DmQORRola.h"
#include "users/KonwersjaRol.h"
#include "users/QORSchowek.h"
#include "users/ui/SiatkaUprawnien.h"
#include "users/ui/UprawnieniaFormularza.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace FmQORFormularzRoli_detail
{

const QString Sekcja = u"QorWyDok_FQorFmRo"_s;

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// One viewer shared by all role windows. The function-local static is created on first use and
// stays empty until UstawPokazTekst fills it.
TFmQORFormularzRoli::TPokazTekst& PokazTekst()
{
    static TFmQORFormularzRoli::TPokazTekst pokaz;
    return pokaz;
}

bool PokazPytanie(const QString& tekst, const QString& tytul)
{
    if (PokazTekst())
        return PokazTekst()(tekst, tytul);
    // Without the text viewer the question goes through the message box, which tests and batch runs answer.
    return TxTools::MsgBox(tekst, tytul, TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes;
}

struct TPrzycisk {
    const char* Nazwa;
    const char* Tekst;
    QKeyCombination Skrot;
};

// The names are keys: ModyfikujPrzyciski and ObsluzPrzycisk find the buttons by them, so a renamed
// entry has to be changed there too. The bar gets the buttons in this order.
const TPrzycisk Przyciski[] = {
    {"Wszystkie", "Wszystkie", Qt::Key_Insert},
    {"Zadne", "Żadne", Qt::Key_Delete},
    {"UprZeSchowka", "Wklej uprawnienia", Qt::CTRL | Qt::Key_F6},
    {"Kontekst", "Kontekst", Qt::CTRL | Qt::Key_F9},
    {"KontekstPrev", "Kontekst poprzedni", Qt::CTRL | Qt::Key_P},
    {"KontekstNext", "Kontekst następny", Qt::CTRL | Qt::Key_N},
};

// Position and width are given unscaled and scaled here. The larger width wins: a scaled 87 with a
// text that needs 110 gives 110, so a long translation is not cut off.
QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const QString& tekst, int x, int y, int szerokosc)
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    auto* pole = new QCheckBox(tekst, rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->move(S(x), S(y));
    pole->resize(std::max(S(szerokosc), pole->sizeHint().width()), pole->sizeHint().height());
    return pole;
}

// A column of the widgets laid one under another with no gaps, inside the margin.
QVBoxLayout* Kolumna(QWidget* rodzic, int margines)
{
    auto* uklad = new QVBoxLayout(rodzic);
    uklad->setContentsMargins(margines, margines, margines, margines);
    uklad->setSpacing(0);
    return uklad;
}

QFrame* Panel(QWidget* rodzic, const char* nazwa)
{
    auto* panel = new QFrame(rodzic);
    panel->setObjectName(QString::fromLatin1(nazwa));
    return panel;
}

} // namespace FmQORFormularzRoli_detail

namespace fro = FmQORFormularzRoli_detail;

// Takes effect for windows already open as well, since the viewer is looked up at each question;
// an empty function brings the message box back.
void TFmQORFormularzRoli::UstawPokazTekst(TPokazTekst pokaz)
{
    fro::PokazTekst() = std::move(pokaz);
}

TFmQORFormularzRoli::TFmQORFormularzRoli(QWidget* owner, TDmQORRola* rola)
    : TFmQORFormularzElementu(owner, rola)
{
    setObjectName(u"FmQORFormularzRoli"_s);
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    QWidget* obszar = PodajObszar();
    QVBoxLayout* uklad = fro::Kolumna(obszar, 0);
    auto* gora = new QWidget(obszar);
    gora->setFixedHeight(S(64));
    uklad->addWidget(gora);

    LblNazwa = new QLabel(fro::Tekst("LblNazwaCaption", "Nazwa:"), gora);
    LblNazwa->setObjectName(u"LblNazwa"_s);
    LblNazwa->move(S(48), S(12));
    LblNazwa->adjustSize();
    EdNazwa = new QLineEdit(gora);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdNazwa->setGeometry(S(98), S(8), S(439), S(24));
    LblNazwa->setBuddy(EdNazwa);
    OgraniczDoKolumny(EdNazwa, u"Rola"_s, u"Nazwa"_s);
    PowiazZmiane(EdNazwa);
    CbDomyslna = fro::Pole(gora, "CbDomyslna", fro::Tekst("CbDomyslCaption", "Domyślna"), 98, 40, 87);
    CbUprawnienia = fro::Pole(
        gora, "CbUprawnienia",
        fro::Tekst("CbUprawnieniaCaption", "Ustal uprawnienia dla wszystkich użytkowników tej roli"), 202, 40,
        335);
    Image->setParent(gora);
    Image->setGeometry(S(8), S(8), S(32), S(32));

    PanUprawnieniaUzytkownikow = fro::Panel(obszar, "PanUprawnieniaUzytkownikow");
    uklad->addWidget(PanUprawnieniaUzytkownikow, 1);
    QVBoxLayout* ukladPanelu = fro::Kolumna(PanUprawnieniaUzytkownikow, 0);
    PanUprTop = fro::Panel(PanUprawnieniaUzytkownikow, "PanUprTop");
    PanUprTop->setFixedHeight(S(32));
    ukladPanelu->addWidget(PanUprTop);
    CbQorvana = fro::Pole(PanUprTop, "CbQorvana",
                          fro::Tekst("CbQorvanaCaption", "Logowanie do programów Qorvana"), 8, 9, 249);
    CbKasy = fro::Pole(PanUprTop, "CbKasy", fro::Tekst("CbKasyCaption", "Obsługa na kasach"), 272, 9, 145);
    CbKierowca = fro::Pole(PanUprTop, "CbKierowca", fro::Tekst("CbKierowcaCaption", "Kierowca"), 432, 7, 82);
    // As tall as the check boxes' line needs in the font the window got.
    for (QCheckBox* pole : {CbQorvana, CbKasy, CbKierowca})
        PanUprTop->setFixedHeight(std::max(PanUprTop->maximumHeight(), pole->y() + pole->height()));

    PanUprawnienia = fro::Panel(PanUprawnieniaUzytkownikow, "PanUprawnienia");
    PanUprawnienia->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ukladPanelu->addWidget(PanUprawnienia, 1);
    TSiatkaUprawnien::THaki haki;
    // The hooks read the window's state at each call instead of keeping a value from now. This one
    // returns a reference, so the grid ticks rights in the role's own set, not in a copy.
    haki.Zbior = [this]() -> TQORUprawnienia& { return PodajRole().Uprawnienia; };
    haki.Edytowalna = [this] { return CzyMoznaZapisac(); };
    haki.ChronionaAdministracja = [this] { return CzyChronione(Uprawnienie::AdministracjaUzytkownikow); };
    haki.Nadawalne = [this](int kod) { return PodajRole().MoznaNadac(kod); };
    haki.PoZmianie = [this] { UstawStanKontrolek(); };
    Siatka = new TSiatkaUprawnien(PanUprawnienia, fro::Tekst("HdUprawnieniaSectionsTitle", "Uprawnienia"),
                                  KodyUprawnien, StatBar, std::move(haki));
    HdUprawnienia = Siatka->PodajNaglowek();
    GrUprawnienia = Siatka->PodajSiatke();
    for (QCheckBox* pole : {CbDomyslna, CbUprawnienia, CbQorvana, CbKasy, CbKierowca})
        PowiazZmiane(pole);
    // Each call puts the second widget right behind the first, so the pairs have to follow one
    // another from front to back.
    setTabOrder(EdNazwa, CbDomyslna);
    setTabOrder(CbDomyslna, CbUprawnienia);
    setTabOrder(CbUprawnienia, CbQorvana);
    setTabOrder(CbQorvana, CbKasy);
    setTabOrder(CbKasy, CbKierowca);
    setTabOrder(CbKierowca, GrUprawnienia);

    for (const fro::TPrzycisk& p : fro::Przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), QString::fromUtf8(p.Tekst), QKeySequence(p.Skrot));
    setWindowTitle(fro::Tekst("Caption", "Rola"));

    TDmQORRola& r = PodajRole();
    // Value 1 locks editing through CzyMoznaZapisac, -1 leaves the decision to the user's rights.
    // This and WlasnaRola have to be set before UstawWyglad, which depends on them.
    RoleZCentrali = TDmQORListaRol::CzyRoleNarzuconeZCentrali(Wykazy, r.PodajTyp()) ? 1 : -1;
    WlasnaRola = r.CzyRolaZalogowanego();
    if (!CzyRolaKasjera()) {
        SpiszUprawnieniaFormularza(Wykazy, KodyUprawnien);
        // A role that already has the till right counts as confirmed, so SprawdzPoprawnosc asks
        // only about a right given since.
        KasyPotwierdzone = r.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach);
    }
    // The window is wide enough for the longest check box's text.
    resize(std::max(S(545), CbUprawnienia->geometry().right() + S(8)), S(428));
    // Has to follow the resize: for a cashier role it freezes the width the window has at that
    // moment.
    UstawWyglad();
}

TDmQORRola& TFmQORFormularzRoli::PodajRole() const
{
    return *static_cast<TDmQORRola*>(Element);
}

bool TFmQORFormularzRoli::CzyRolaKasjera() const
{
    return PodajRole().PodajTyp() == 1;
}

bool TFmQORFormularzRoli::CzyMoznaZapisac()
{
    // The right to edit roles is not enough when head office imposes them: both conditions have to
    // hold.
    return Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(Uprawnienie::EdycjaRol) && RoleZCentrali <= 0;
}

bool TFmQORFormularzRoli::CzyChronione(int kod) const
{
    // Tests the rights of the logged-in user, not of the role. It is true only for the user's own
    // role and a right the user holds now, which lets the callers keep editors from taking such
    // rights from themselves.
    return WlasnaRola && Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(kod);
}

bool TFmQORFormularzRoli::CzyPrawaOtwarte()
{
    // The check boxes of the rights open only when the role dictates them; an editable role that
    // does not dictate keeps them grey.
    return CzyMoznaZapisac() && PodajRole().CzyUprawnieniaZRoli();
}

bool TFmQORFormularzRoli::CzySiatkaWidoczna()
{
    const TDmQORRola& r = PodajRole();
    // Does not ask for the right to edit, so a reader of the window still sees the rows.
    return const_cast<TDmQORRola&>(r).CzyUprawnieniaZRoli() &&
           r.Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow) && !r.TylkoUprawnieniaKasowe;
}

void TFmQORFormularzRoli::UstawWyglad()
{
    const auto S = &TQORBazaDanych::SkalujOdleglosc;
    const bool kasjera = CzyRolaKasjera();
    if (kasjera) {
        UstawRamkeStala();
        setFixedHeight(S(144));
        setFixedWidth(width());
    } else {
        // The permission grid is long: the window of a user role may be made taller.
        UstawRamkeZmienna();
    }
    CbUprawnienia->setVisible(!kasjera);
    CbKierowca->setVisible(!kasjera);
    UstawPanele();
    DostosujUprawnienia();
}

void TFmQORFormularzRoli::UstawPanele()
{
    if (CzyRolaKasjera()) {
        PanUprawnieniaUzytkownikow->hide();
        PanUprawnienia->hide();
    }
    UstawStanKontrolek();
}

void TFmQORFormularzRoli::DostosujUprawnienia()
{
    // Only the controls whose state depends on the role's set of rights; name, default flag and
    // dictation box are left alone.
    for (QWidget* k : {static_cast<QWidget*>(CbQorvana), static_cast<QWidget*>(CbKasy),
                       static_cast<QWidget*>(CbKierowca), static_cast<QWidget*>(GrUprawnienia)})
        DostosujKontrolke(k);
}

void TFmQORFormularzRoli::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORRola& r = PodajRole();
    const bool zmiany = CzyMoznaZapisac();
    const bool otwarte = CzyPrawaOtwarte();
    const bool logowanie =
        r.Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow) && !r.TylkoUprawnieniaKasowe;
    if (kontrolka == EdNazwa) {
        EdNazwa->setText(r.PodajNazwe());
        EdNazwa->setEnabled(zmiany);
    } else if (kontrolka == CbDomyslna) {
        CbDomyslna->setChecked(r.CzyDomyslna());
        CbDomyslna->setEnabled(zmiany);
    } else if (kontrolka == CbUprawnienia) {
        CbUprawnienia->setChecked(r.CzyUprawnieniaZRoli());
        CbUprawnienia->setEnabled(zmiany && !CzyRolaKasjera());
        CbUprawnienia->setVisible(!CzyRolaKasjera());
    } else if (kontrolka == CbKierowca) {
        // The tick is set before the enabling, which reads it back. A right already given stays
        // open for removal even when the editor may not grant it; once removed, that editor cannot
        // give it back.
        CbKierowca->setChecked(r.Uprawnienia.Contains(Uprawnienie::Kierowca));
        CbKierowca->setEnabled(otwarte && (CbKierowca->isChecked() || r.MoznaNadac(Uprawnienie::Kierowca)));
    } else if (kontrolka == CbQorvana) {
        CbQorvana->setChecked(logowanie);
        CbQorvana->setEnabled(otwarte && (logowanie || r.MoznaNadac(Uprawnienie::LogowanieDoProgramow)));
    } else if (kontrolka == CbKasy) {
        CbKasy->setChecked(r.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
        CbKasy->setEnabled(otwarte && (CbKasy->isChecked() || r.MoznaNadac(Uprawnienie::ObslugaNaKasach)));
    } else if (kontrolka == GrUprawnienia) {
        const bool pisac = otwarte && logowanie;
        Siatka->UstawWyglad(pisac, this);
        // The row count is what hides the grid's content: zero rows when the rights do not apply,
        // otherwise one for each code, so 40 codes give 40 rows.
        GrUprawnienia->SetRowCount(CzySiatkaWidoczna() ? int(KodyUprawnien.size()) : 0);
        GrUprawnienia->Repaint();
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}

void TFmQORFormularzRoli::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORRola& r = PodajRole();
    if (CzyMoznaZapisac()) {
        if (kontrolka == EdNazwa) {
            r.UstawNazwe(EdNazwa->text());
        } else if (kontrolka == CbDomyslna) {
            r.UstawDomyslna(CbDomyslna->isChecked());
        } else if (kontrolka == CbUprawnienia) {
            r.UstawUprawnieniaZRoli(CbUprawnienia->isChecked());
            // Rows left from when the role last dictated are nobody's rights now: of them only what the editor
            // may give stays ticked.
            if (CbUprawnienia->isChecked())
                r.UsunNienadawalne();
            if (CbUprawnienia->isChecked() && WlasnaRola) {
                // Dictation switched on for the editor's own role could leave the editor without
                // access, so the protected codes go back in. The copy is taken before that,
                // because the correction gets both the old and the new set.
                const TQORUprawnienia przed = r.Uprawnienia;
                for (int kod : {Uprawnienie::LogowanieDoProgramow, Uprawnienie::AdministracjaUzytkownikow})
                    if (CzyChronione(kod))
                        r.Uprawnienia << kod;
                LogiczniePoprawUprawnienia(r.Uprawnienia, &przed);
                r.TylkoUprawnieniaKasowe = false;
            }
            UstawPanele();
            DostosujUprawnienia();
        } else if (kontrolka == CbQorvana) {
            // The own role cannot lose login once saved, while its editor holds it.
            const bool chce = ((!r.CzyNowy() && CzyChronione(Uprawnienie::LogowanieDoProgramow)) ||
                               CbQorvana->isChecked()) &&
                              r.MoznaNadac(Uprawnienie::LogowanieDoProgramow);
            // For a saved own role `chce` is true even with the box unticked when the editor holds
            // the log-in right; MoznaNadac comes last and can still refuse. The copy has to be
            // taken before the first change, since the correction needs the set as it was.
            const TQORUprawnienia przed = r.Uprawnienia;
            if (chce) {
                r.Uprawnienia << Uprawnienie::LogowanieDoProgramow;
                if (CzyChronione(Uprawnienie::AdministracjaUzytkownikow))
                    r.Uprawnienia << Uprawnienie::AdministracjaUzytkownikow;
                LogiczniePoprawUprawnienia(r.Uprawnienia, &przed);
                r.TylkoUprawnieniaKasowe = false;
            } else {
                // Only the log-in code leaves the set; the others stay in it, and
                // TylkoUprawnieniaKasowe empties the grid and keeps the log-in box unticked.
                r.Uprawnienia >> Uprawnienie::LogowanieDoProgramow;
                r.TylkoUprawnieniaKasowe = true;
            }
            UstawPanele();
            DostosujKontrolke(GrUprawnienia);
        } else if (kontrolka == CbKasy) {
            // Both conditions decide: a tick the editor may not grant ends in the else branch and
            // removes the code.
            if (CbKasy->isChecked() && r.MoznaNadac(Uprawnienie::ObslugaNaKasach))
                r.Uprawnienia << Uprawnienie::ObslugaNaKasach;
            else
                r.Uprawnienia >> Uprawnienie::ObslugaNaKasach;
        } else if (kontrolka == CbKierowca) {
            if (CbKierowca->isChecked() && r.MoznaNadac(Uprawnienie::Kierowca))
                r.Uprawnienia << Uprawnienie::Kierowca;
            else
                r.Uprawnienia >> Uprawnienie::Kierowca;
        }
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

bool TFmQORFormularzRoli::SzukajUprawnien()
{
    // The search text, its hits and the current hit live in the window, so the buttons for
    // previous and next work on the same search.
    return Siatka->Szukaj(TekstSzukania, WynikiSzukania, NrWyniku);
}

void TFmQORFormularzRoli::PrzejdzDoWyniku(bool naprzod)
{
    Siatka->Przejdz(naprzod, WynikiSzukania, NrWyniku);
}

void TFmQORFormularzRoli::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool zmiany = CzyMoznaZapisac();
    // Both boxes count because the grid has rows only when the role dictates and allows log-in.
    // They are read from the widgets, not from the role.
    const bool oba = CbUprawnienia->isChecked() && CbQorvana->isChecked();
    const auto ustaw = [bar](const char* nazwa, bool widoczny, bool dostepny) {
        if (TMStatusButton* p = bar->FindButton(QString::fromLatin1(nazwa))) {
            p->SetVisible(widoczny);
            p->SetEnabled(widoczny && dostepny);
        }
    };
    // Ticking or clearing everything needs the focus in the grid; pasting and searching do not.
    const bool siatka = PodajAktywnaKontrolke() == GrUprawnienia && oba;
    ustaw("Wszystkie", siatka, zmiany);
    ustaw("Zadne", siatka, zmiany);
    TQORSchowek* schowek = Wykazy->PodajSchowek();
    ustaw("UprZeSchowka", schowek != nullptr && schowek->CzyZawieraUprawnienia() && oba, zmiany);
    if (TMStatusButton* p = bar->FindButton(u"UprZeSchowka"_s))
        p->SetShortCut(QKeySequence(u"Ctrl+F6"_s));
    ustaw("Kontekst", oba, true);
    ustaw("KontekstPrev", !WynikiSzukania.empty(), true);
    ustaw("KontekstNext", !WynikiSzukania.empty(), true);
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

// A button known here gives false and does nothing when its action is not allowed; true means it
// was handled. Buttons this window does not know go to the base class.
bool TFmQORFormularzRoli::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const auto jest = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    if (jest("Wszystkie") || jest("Zadne")) {
        if (!akcjaDozwolona)
            return false;
        if (CzyMoznaZapisac() && PodajAktywnaKontrolke() == GrUprawnienia)
            Siatka->ZaznaczWszystkie(jest("Wszystkie"));
        return true;
    }
    if (jest("UprZeSchowka")) {
        if (!akcjaDozwolona)
            return false;
        TQORSchowek* schowek = Wykazy->PodajSchowek();
        // The order of the && matters: a null clipboard is not touched, and nothing is refreshed
        // when pasting reports failure.
        if (CzyMoznaZapisac() && schowek != nullptr &&
            schowek->WklejUprawnieniaRoli(PodajRole().Uprawnienia, PodajRole().PodajId(), true)) {
            // Pasted rights may include some the editor cannot give; they are dropped before the
            // controls are redrawn.
            PodajRole().UsunNienadawalne();
            DostosujUprawnienia();
            UstawStanKontrolek();
        }
        return true;
    }
    if (jest("Kontekst")) {
        if (!akcjaDozwolona)
            return false;
        // The count's message is not translated in this window, the other one is.
        Siatka->Kontekst(
            TekstSzukania, WynikiSzukania, NrWyniku,
            {u"Liczba wyników wyszukiwania o nazwie uprawnienia zawierającej \""_s,
             u"Znaleziono uprawnienia"_s,
             fro::Tekst("str_00004", "Nie znaleziono uprawnienia o nazwie zawierającej: ") + u'"',
             fro::Tekst("str_00005", "Brak wyników wyszukiwania")});
        return true;
    }
    if (jest("KontekstPrev") || jest("KontekstNext")) {
        if (!akcjaDozwolona)
            return false;
        PrzejdzDoWyniku(jest("KontekstNext"));
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzRoli::SprawdzPoprawnosc()
{
    TDmQORRola& r = PodajRole();
    // A new role is left out, as no user can have it yet. After an accepted question or a check
    // without conflicts the flag is set, so a later save from this window does not ask again; a
    // refusal throws first and leaves the flag unset.
    if (!r.CzyNowy() && r.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach) && !KasyPotwierdzone) {
        QString konflikty;
        if (!SprawdzNumeryKasjerowRoli(r, konflikty)) {
            const QString tekst =
                u"Wszystkim użytkownikom tej roli włączono znacznik: \"Obsługa na kasach\"\r\n"_s +
                u"Wykryto użytkowników, którzy mogą mieć błędne ustawienia mające znaczenie\r\n"_s +
                u"przy ich wysyłce na kasy:\r\n\r\n"_s + konflikty +
                u"\r\nKontynuować zapis roli użytkownika?\r\n"_s;
            if (!fro::PokazPytanie(tekst, u"Użytkownicy na kasach"_s))
                throw EQORPrzerwanie();
        }
        KasyPotwierdzone = true;
    }
    TFmQORFormularzElementu::SprawdzPoprawnosc();
}

void TFmQORFormularzRoli::PodajIkone(QString& obraz, QString& nakladka)
{
    obraz = u"Uzytkownik"_s;
    nakladka.clear();
}

void TFmQORFormularzRoli::DostosujFormularz()
{
    TDmQORRola& r = PodajRole();
    // An existing role shows its id: for role 7 the title ends in " [7]". A new one has no id to
    // show yet.
    setWindowTitle(r.CzyNowy() ? fro::Tekst("str", "Nowa rola ") + NazwaTypuRoli(r.PodajTyp())
                               : fro::Tekst("str_00001", "Rola ") + NazwaTypuRoli(r.PodajTyp()) + u" ["_s +
                                     QString::number(r.PodajId()) + u']');
}
