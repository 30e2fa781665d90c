/*
 * Carries values both ways between the user's record and the controls of its edit window.
 * DostosujKontrolke fills one control from the record and decides whether it is enabled;
 * AkceptujKontrolke stores one control's value back, handing the language, till and role boxes to
 * methods of their own. Both pick the branch by the widget pointer and finish in the base class.
 * The record's permission set is the shared state: accepting a tick or a role changes it, and the
 * controls and tabs that depend on it are then refreshed from it. ObsluzEnter leads the Enter key
 * through the till grid.
 */
#include "users/ui/FmQORFormularzUzytkownika.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/WidocznoscZakladki.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORUzNaSklep.h"
#include "users/DmQORUzytkownik.h"
#include "users/RoleUzytkownikow.h"
#include "users/ui/SiatkaUprawnien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

// While the record may not be saved, the empty first branch takes the call: no value is stored,
// yet the base class still gets the control at the end.
void TFmQORFormularzUzytkownika::AkceptujKontrolke(QWidget* kontrolka)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    // Read once, before a branch can change the set. The cashier's code, prepaid identifier, role
    // and number are stored only when the user already holds the till permission.
    const bool kasjer = u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach);
    const auto znacznik = [&u](QCheckBox* pole, int kod) {
        if (pole->isChecked())
            u.Uprawnienia << kod;
        else
            u.Uprawnienia >> kod;
    };
    if (!CzyMoznaZapisac()) {
    } else if (kontrolka == EdIdentyfikator) {
        if (!u.CzyDaneZablokowane())
            u.UstawIdentyfikator(EdIdentyfikator->text());
    } else if (kontrolka == EdNazwisko) {
        if (!u.CzyDaneZablokowane())
            u.UstawNazwisko(EdNazwisko->text());
    } else if (kontrolka == CbJezyk) {
        AkceptujJezyk();
    } else if (kontrolka == CbQorvana) {
        // The logged-in user never switches off his own log-in.
        if (CzyZalogowany() || CbQorvana->isChecked()) {
            u.Uprawnienia << Uprawnienie::LogowanieDoProgramow;
            u.BezLogowaniaDoProgramow = false;
        } else {
            // Unticking leaves LogowanieDoProgramow in the permission set and only raises this
            // flag. Whoever asks whether the user may log in must test both, as DostosujKontrolke
            // and PokazZakladki do.
            u.BezLogowaniaDoProgramow = true;
        }
        if (!AkceptacjaWszystkich)
            DostosujKontrolke(PgCtrl);
    } else if (kontrolka == CbKasy) {
        AkceptujKasy();
    } else if (kontrolka == CbOpiekun) {
        if (!CbOpiekun->isHidden() && CzyPrawo(Uprawnienie::PrzydzialSklepowOpiekuna) && CentralaSieci) {
            u.UstawOpiekun(CbOpiekun->isChecked());
            DostosujKontrolke(PgCtrl);
        }
    } else if (kontrolka == CbUzytShoper) {
        // DostosujKontrolke does not load a hidden box, so its tick may not match the record;
        // storing it could change the permission unnoticed. The driver box below follows the same
        // rule.
        if (!CbUzytShoper->isHidden())
            znacznik(CbUzytShoper, Uprawnienie::UzytkownikSklepuInternetowego);
    } else if (kontrolka == CbKierowca) {
        if (!CbKierowca->isHidden())
            znacznik(CbKierowca, Uprawnienie::Kierowca);
    } else if (kontrolka == EdKodKasjera) {
        if (kasjer && !u.CzyDaneZablokowane())
            u.UstawKodKasjera(EdKodKasjera->text());
    } else if (kontrolka == EdIdentPrepaid) {
        if (kasjer)
            u.UstawIdentPrepaid(EdIdentPrepaid->text());
    } else if (kontrolka == CbRolaKasjera) {
        if (kasjer)
            AkceptujRoleKasjera();
    } else if (kontrolka == CbRolaUzytkownika) {
        AkceptujRoleUzytkownika();
    } else if (kontrolka == EdNrKasjera) {
        // Text that yields no number counts as 0, which is outside 1 to 999, so the record keeps
        // its previous number. An entry of 1000 is ignored in the same way.
        const int n = CalkowitaZPola(EdNrKasjera->text()).value_or(0);
        if (kasjer && n >= 1 && n <= 999) {
            u.UstawNrKasjera(n);
            GrKasy->InvalidateRows(0, GrKasy->GetRowCount());
        }
    }
    TFmQORFormularzElementu::AkceptujKontrolke(kontrolka);
}

void TFmQORFormularzUzytkownika::AkceptujJezyk()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    // Shifts the list so that the default entry is negative: index 0 gives -1 and an empty code, 1
    // gives 0 and EN, 2 gives 1 and PL. Index 3 gives 2, and the code is then the entry's own
    // text, read back at i + 1. The order must match the one PokazJezyk builds.
    const int i = CbJezyk->currentIndex() - 1;
    if (i < 0)
        u.UstawJezyk(QString());
    else if (i == 0)
        u.UstawJezyk(u"EN"_s);
    else if (i == 1)
        u.UstawJezyk(u"PL"_s);
    else if (i + 1 < CbJezyk->count())
        u.UstawJezyk(CbJezyk->itemText(i + 1).trimmed());
}

void TFmQORFormularzUzytkownika::AkceptujKasy()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    if (CbKasy->isChecked())
        u.Uprawnienia << Uprawnienie::ObslugaNaKasach;
    else
        u.Uprawnienia >> Uprawnienie::ObslugaNaKasach;
    bool sprawdzNumer = false;
    // KasjerPoWczytaniu limits the number check to the first time a user who was no cashier gets
    // the till permission. This method never clears it, so unticking and ticking again does not
    // repeat the search.
    if (u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach) && !KasjerPoWczytaniu) {
        KasjerPoWczytaniu = true;
        sprawdzNumer = true;
    }
    // When all controls are accepted in one pass, neither the number search nor the refresh of the
    // tabs is done here.
    if (AkceptacjaWszystkich)
        return;
    if (sprawdzNumer) {
        // A new record has no id of its own to pass to the searches, so -1 takes its place.
        const int x = u.CzyNowy() ? -1 : u.PodajId();
        int id = -1;
        bool aktywny = false;
        QString identyfikator, nazwisko;
        // A user defined for a shop has the number looked up with that shop's id, other users
        // without one. Only the yes or no answer is used; the identifier, name and activity filled
        // in by the search are dropped.
        if (auto* sklepowy = dynamic_cast<TDmQORUzNaSklep*>(&u)) {
            const int sklep = sklepowy->PodajSklepId();
            if (TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(Wykazy, id, identyfikator, x, u.PodajNrKasjera(),
                                                       sklep, aktywny, nazwisko))
                if (const int wolny = TDmQORUzNaSklep::PodajWolnyNrKasjera(Wykazy, sklep, x); wolny > 0)
                    u.UstawNrKasjera(wolny);
        } else if (TDmQORUzytkownik::ZnajdzKasjeraWgNumeru(Wykazy, id, identyfikator, nazwisko, aktywny,
                                                           u.PodajNrKasjera(), x)) {
            // With every number taken there is none to give; the check before saving asks then.
            if (const int wolny = TDmQORUzytkownik::PodajWolnyNrKasjera(Wykazy, x); wolny > 0)
                u.UstawNrKasjera(wolny);
        }
        DostosujKontrolke(EdNrKasjera);
    }
    DostosujKontrolke(PgCtrl);
}

void TFmQORFormularzUzytkownika::AkceptujRoleKasjera()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const int i = CbRolaKasjera->currentIndex();
    if (i < 0 || i >= IdRolKasjera.size())
        return;
    // The list position is translated through IdRolKasjera, which must stay in step with the
    // entries of the box. An unchanged role ends the method, so accepting the field again does not
    // encode the role over the current permissions.
    const int r = IdRolKasjera.at(i);
    if (r == u.PodajRoleKasjera())
        return;
    u.UstawRoleKasjera(r);
    int k = r;
    // The record keeps the chosen role, but a role above 8 is encoded as the default one, or as 5
    // if that is above 8 too. The encoder gets the id less 4: role 6 passes 2, while role 12 with
    // a default of 7 passes 3.
    if (k > 8) {
        k = PodajDomyslnaRole(Wykazy, 1);
        if (k > 8)
            k = 5;
    }
    ZakodujRoleKasjeraDoUprawnien(u.Uprawnienia, k - 4);
}

void TFmQORFormularzUzytkownika::AkceptujRoleUzytkownika()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const int i = CbRolaUzytkownika->currentIndex();
    if (i < 0 || i >= IdRolUzytkownika.size())
        return;
    const int r = IdRolUzytkownika.at(i);
    if (r == u.PodajRole())
        return;
    u.UstawRole(r);
    // Roles in this set bring their rights from the database. For the others the id itself is
    // encoded, with ids above 8 replaced by the default role, or by 1 when the default is above 8
    // as well.
    if (RoleZUprawnieniamiZRoli.Contains(r)) {
        u.PodajBazeDanych()->WczytajUprawnieniaRoliUzytkownika(u.Uprawnienia, -1, r);
    } else {
        int k = r;
        if (k > 8) {
            k = PodajDomyslnaRole(Wykazy, 0);
            if (k > 8)
                k = 1;
        }
        ZakodujRoleUzytkownikaDoUprawnien(u.Uprawnienia, k);
    }
    // The new role may have changed the rights behind these controls, so they are reloaded from
    // the record before the state of the controls is set again.
    for (QWidget* k : std::initializer_list<QWidget*>{CbKierowca, CbQorvana, CbKasy, GrUprawnienia, PgCtrl})
        DostosujKontrolke(k);
    UstawStanKontrolek();
}

void TFmQORFormularzUzytkownika::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (!ctrl && kontrolka == GrKasy) {
        // Goes to column 2 of the next till, or from the last one back to the identifier. With 3
        // tills, row 1 leads to row 2, and row 2 leads out of the grid.
        const auto dalej = [this] {
            if (GrKasy->GetRow() + 1 < GrKasy->GetRowCount())
                GrKasy->SetCell(2, GrKasy->GetRow() + 1);
            else
                PokazKontrolke(EdIdentyfikator);
        };
        if (GrKasy->GetEditing()) {
            // The editor is closed without moving, so that the step is made once, by the call
            // below.
            GrKasy->HideEditorNoMove();
            dalej();
        } else if (CzyMoznaZapisac() && CzyPrzydzialKasjerow2()) {
            bool zmienny = false;
            bool zaznaczony = false;
            GrKasyGetCheckState(GrKasy->GetRow(), zmienny, zaznaczony);
            // Enter on a ticked till that may be changed goes to its number in column 2; other
            // tills are passed over.
            if (zmienny && zaznaczony)
                GrKasy->SetCell(2, GrKasy->GetRow());
            else
                dalej();
        }
        // Enter is used up here even when nothing moved, as with a record that may not be changed.
        przejdzDalej = false;
        return;
    }
    if (!ctrl && kontrolka == GrMagUz) {
        przejdzDalej = false;
        return;
    }
    TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORFormularzUzytkownika::PokazJezyk()
{
    const QString kod = PodajUzytkownika().PodajJezyk().trimmed().toUpper();
    // Here s is the code's position, one less than its list index, and m the last list index
    // needed. The starting values serve a code other than EN and PL: for DE the list gets four
    // entries and index 3 is selected.
    int s = 2;
    int m = 3;
    if (kod.isEmpty()) {
        s = -1;
        m = 2;
    } else if (kod == u"EN"_s) {
        s = 0;
        m = 2;
    } else if (kod == u"PL"_s) {
        s = 1;
        m = 2;
    }
    const QString pozycje[] = {Tekst("TFmQORFoDostosujstr", "<domyślny>"),
                               Tekst("TFmQORFoDostosujstr_00001", "angielski"),
                               Tekst("TFmQORFoDostosujstr_00002", "polski"), kod};
    // Only missing entries are added, so showing the language again does not duplicate them.
    for (int i = 0; i <= m; ++i)
        if (CbJezyk->count() < i + 1)
            CbJezyk->addItem(pozycje[i]);
    CbJezyk->setCurrentIndex(s + 1);
}

void TFmQORFormularzUzytkownika::PokazZakladki()
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const bool logowanie =
        u.Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow) && !u.BezLogowaniaDoProgramow;
    const auto pokaz = [this](QWidget* strona, bool widoczna) {
        UstawWidocznoscZakladki(*PgCtrl, PgCtrl->indexOf(strona), widoczna);
    };
    // The isHidden test asks whether the box itself was hidden, so it also holds before the window
    // is shown, when isVisible would still be false.
    pokaz(TsKasy, !CbKasy->isHidden() && u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
    pokaz(TsQorvana, logowanie);
    pokaz(TsMagUz, logowanie && Wykazy->CzyPrzydzialUzytkownikowDoMagazynow());
    pokaz(TSOpiekun, u.CzyOpiekun() && !u.CzyUzytkownikSklepu());
    // With no tab left the pages take no room.
    bool jakas = false;
    for (int i = 0; i < PgCtrl->count(); ++i)
        jakas = jakas || PgCtrl->isTabVisible(i);
    PgCtrl->setVisible(jakas);
}

// A read-only grid's check boxes show disabled: each asks the window's right to change the record.
void TFmQORFormularzUzytkownika::PokazSiatke(TMTextGrid* siatka, int wierszy)
{
    siatka->SetRowCount(wierszy);
    // The repaint is asked for even when the number of rows stays the same, because ticks and
    // texts may have changed.
    siatka->Repaint();
}

void TFmQORFormularzUzytkownika::DostosujKontrolke(QWidget* kontrolka)
{
    TDmQORUzytkownik& u = PodajUzytkownika();
    const bool edycja = CzyMoznaZapisac();
    const bool dyktuje = CzyRolaDyktuje();
    // A role missing from the id list gets the index just past it, limited to the last entry. With
    // 4 ids and 5 entries that is index 4, which the role accepting methods ignore as being
    // outside the list. An empty box gets -1, no selection.
    const auto pokazRole = [](QComboBox* pole, const QList<int>& idy, int rola) {
        int i = int(idy.indexOf(rola));
        if (i < 0)
            i = int(idy.size());
        i = std::min(std::max(i, 0), pole->count() - 1);
        pole->setCurrentIndex(i);
    };
    if (kontrolka == EdIdentyfikator) {
        EdIdentyfikator->setText(u.PodajIdentyfikator());
        EdIdentyfikator->setEnabled(edycja && !u.CzyDaneZablokowane());
    } else if (kontrolka == EdNazwisko) {
        EdNazwisko->setText(u.PodajNazwisko());
        EdNazwisko->setEnabled(edycja && !u.CzyDaneZablokowane());
    } else if (kontrolka == CbJezyk) {
        PokazJezyk();
        CbJezyk->setEnabled(edycja);
    } else if (kontrolka == CbQorvana) {
        CbQorvana->setChecked(u.Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow) &&
                              !u.BezLogowaniaDoProgramow);
        CbQorvana->setEnabled(edycja && !CzyZalogowany() && !dyktuje);
        // The toolbar button has no branch of its own and is refreshed along with this box. It
        // asks for the user administration right directly instead of using edycja.
        SbNarzedzia->setEnabled(!CzyZarzadzaCentrala() && CzyPrawo(Uprawnienie::AdministracjaUzytkownikow) &&
                                !u.CzyDaneZablokowane() && !dyktuje);
    } else if (kontrolka == CbKasy) {
        CbKasy->setChecked(u.Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach));
        CbKasy->setEnabled(edycja && !dyktuje);
    } else if (kontrolka == CbOpiekun) {
        if (!CbOpiekun->isHidden()) {
            CbOpiekun->setChecked(u.CzyOpiekun());
            CbOpiekun->setEnabled(CzyMoznaNadzorowac());
        }
    } else if (kontrolka == CbUzytShoper) {
        if (!CbUzytShoper->isHidden()) {
            CbUzytShoper->setChecked(u.Uprawnienia.Contains(Uprawnienie::UzytkownikSklepuInternetowego));
            CbUzytShoper->setEnabled(edycja);
        }
    } else if (kontrolka == CbKierowca) {
        if (!CbKierowca->isHidden()) {
            CbKierowca->setChecked(u.Uprawnienia.Contains(Uprawnienie::Kierowca));
            CbKierowca->setEnabled(edycja && !dyktuje);
        }
    } else if (kontrolka == GrUprawnienia) {
        // When the role dictates the rights, the grid is shown as not editable even if the rest of
        // the record may be changed.
        Siatka->UstawWyglad(edycja && !dyktuje, this);
        PokazSiatke(GrUprawnienia, int(KodyUprawnien.size()));
    } else if (kontrolka == PgCtrl) {
        PokazZakladki();
    } else if (kontrolka == EdKodKasjera) {
        EdKodKasjera->setText(u.PodajKodKasjera());
        EdKodKasjera->setEnabled(edycja && !u.CzyDaneZablokowane());
    } else if (kontrolka == CbRolaKasjera) {
        pokazRole(CbRolaKasjera, IdRolKasjera, u.PodajRoleKasjera());
        CbRolaKasjera->setEnabled(edycja);
    } else if (kontrolka == CbRolaUzytkownika) {
        pokazRole(CbRolaUzytkownika, IdRolUzytkownika, u.PodajRole());
        CbRolaUzytkownika->setEnabled(edycja);
    } else if (kontrolka == EdNrKasjera) {
        EdNrKasjera->setText(QString::number(u.PodajNrKasjera()));
        EdNrKasjera->setEnabled(edycja);
    } else if (kontrolka == EdIdentPrepaid) {
        EdIdentPrepaid->setText(u.PodajIdentPrepaid());
        EdIdentPrepaid->setEnabled(edycja);
    } else if (kontrolka == GrKasy) {
        if (!PanKasy->isHidden()) {
            if (TMSection* sekcja = HdKasy->GetSections().Find(u"NrKasjera"_s))
                sekcja->SetClickable(CzyPrzydzialKasjerow2());
            PokazSiatke(GrKasy, u.PodajIloscKas());
        }
    } else if (kontrolka == GrMagUz) {
        PokazSiatke(GrMagUz, u.PodajIloscMagazynow());
    } else if (kontrolka == GRSklepUz) {
        PokazSiatke(GRSklepUz, u.PodajIloscSklepow());
    } else if (kontrolka == GrSklepOp) {
        PokazSiatke(GrSklepOp, u.PodajIloscSklepowOpiekuna());
    }
    TFmQORFormularzElementu::DostosujKontrolke(kontrolka);
}
