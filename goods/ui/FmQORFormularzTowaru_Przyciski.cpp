/*
 * Drives the goods card's button bar, its keyboard shortcuts and the Enter key. ModyfikujPrzyciski
 * sets what each bar button shows and allows for the current focus, rights and record, and
 * ObsluzPrzycisk carries out a pressed button after testing its conditions again. ObsluzEnter
 * opens pickers or moves through grids, and hands price fields to ObsluzEnterCeny, which stores
 * the typed value, recalculates and refreshes the dependent prices. They share the record from
 * PodajTowar, the focused control, and the optional hooks of TUslugiKartyTowaru, which have to be
 * tested before use.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORStawkiVat.h"
#include "framework/ui/MEditor.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "documents/DmQORDokument.h"
#include "goods/DmQORTowar.h"
#include "goods/TowarNaKasach.h"
#include "goods/ui/UslugiKartyTowaru.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <initializer_list>
#include <typeinfo>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{


// The report buttons, in the order the bar is asked about them.
const char* const Raporty[] = {"Kontrakty", "Obrot", "Przychod", "RaportZapasu", "Rozchod",
                               "KartaMag", "StanyNaSklepach", "HistoriaZmianCen"};

// The tab keys and the page each one selects.
struct TKlawiszZakladki {
    const char* Przycisk;
    const char* Strona;
};
// The prices key is absent here because its page depends on whether the central office manages the
// goods; ObsluzPrzycisk handles it separately.
const TKlawiszZakladki KlawiszeZakladek[] = {
    {"TabOpisDodatkowy", "TsOpisDodatkowy"}, {"TabStany", "TsStany"},       {"TabDodKody", "TsDodKody"},
    {"TabDostawcy", "TsDostawcy"},           {"TabOdbiorcy", "TsOdbiorcy"}, {"TabOplataCukrowa", "TsOplataCukrowa"},
    {"TabParametry", "TsParametry"},         {"TabAkcyza", "TsAkcyza"},     {"TabGastro", "TsGastro"},
    {"TabProdukcja", "TsProdukcja"},
};

// Del edits the text of a plain edit or memo; descendants of other kinds do not count.
bool CzyZwyklaEdycja(const QWidget* w)
{
    // The null test has to come first, since typeid on a dereferenced null pointer throws.
    // Comparing typeid matches the exact class, which a dynamic_cast would not do.
    return w != nullptr && (typeid(*w) == typeid(QLineEdit) || typeid(*w) == typeid(TMEditor) ||
                            typeid(*w) == typeid(QPlainTextEdit) || typeid(*w) == typeid(QTextEdit));
}

} // namespace

bool TFmQORFormularzTowaru::ZmienTab(QWidget* strona)
{
    // A control that is not a page gives -1, and a hidden tab is refused too, so a shortcut cannot
    // open a page the card has hidden. False tells the caller that nothing happened.
    const int i = PgCtrl->indexOf(strona);
    if (i < 0 || !PgCtrl->isTabVisible(i))
        return false;
    PgCtrl->setCurrentIndex(i);
    // Called directly so that the page's follow-up work runs even when the page was already
    // current, a case in which Qt sends no change signal.
    PgCtrlChange();
    return true;
}

void TFmQORFormularzTowaru::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // Works in two stages: the branches below set the bar buttons and collect key hints in
    // podpowiedzi, then the loop near the end writes those hints on the small buttons beside the
    // fields. A branch that adds a hint must therefore stand before that loop.
    TDmQORTowar& t = PodajTowar();
    const TQORUprawnienia prawa = t.PodajBazeDanych()->GetUprawnienia();
    auto prawo = [&prawa](int n) { return prawa.Contains(n); };
    QWidget* fokus = PodajAktywnaKontrolke();
    // The null test matters: without it, no focus and a control missing from the form would both
    // be null and count as a match.
    auto jest = [&](const char* nazwa) { return fokus != nullptr && fokus == findChild<QWidget*>(QString::fromLatin1(nazwa)); };
    const bool nowy = t.CzyNowy();
    const bool towar = CzyMoznaZmieniacTowar();
    const TUslugiKartyTowaru& uslugi = TUslugiKartyTowaru::Biezace();
    QHash<QString, QString> podpowiedzi;
    auto przycisk = [bar](const char* nazwa) { return bar->FindButton(QString::fromLatin1(nazwa)); };

    if (TMStatusButton* b = przycisk("Eksport"))
        b->SetVisible(CzyWyslanyNaKasy);

    // One button serves three grids, and the focused grid decides its caption and its rule. With
    // the focus anywhere else it is hidden and disabled.
    if (TMStatusButton* b = przycisk("UsunKod")) {
        // While a cell is being edited the focus sits in the editor inside the grid, so
        // descendants count as the grid as well.
        if (fokus == GrDodKody || (fokus != nullptr && GrDodKody->isAncestorOf(fokus))) {
            const int r = GrDodKody->GetRow();
            const bool widoczny = towar || CzyMoznaDodawacKodyDodatkowe();
            // A code already sent to the cash registers stays while the goods are marked as sent.
            // A user who may add codes but not edit the goods can remove just the codes that are
            // not saved yet.
            const bool zablokowany = CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki) || r < 0 ||
                                     r >= t.PodajLiczbeKodowDod() || (CzyWyslanyNaKasy && t.CzyKodDodWyslany(r)) ||
                                     (!towar && (!CzyMoznaDodawacKodyDodatkowe() || t.CzyKodDodZapisany(r)));
            b->SetVisible(widoczny);
            b->SetEnabled(widoczny && !zablokowany);
            b->SetText(Tekst("BText", "Usuń kod dod"));
        } else if (fokus == GrDostawcy) {
            const bool widoczny = towar && !t.CzyBlokadaDostawcow() && !CzyCentralaZarzadzaZrodlamiDostaw;
            const int r = GrDostawcy->GetRow();
            TDmQORListaKontrahentow* lista = t.PodajListeDostawcow();
            b->SetVisible(widoczny);
            // The grid has an entry row after the last supplier, which cannot be deleted. With 3
            // suppliers, rows 0 to 2 enable the button and row 3 does not.
            b->SetEnabled(widoczny && r >= 0 && lista != nullptr && r < lista->PodajIlosc());
            b->SetText(Tekst("BText_00001", "Usuń z listy"));
        } else if (fokus == GrOdbiorcy) {
            const int r = GrOdbiorcy->GetRow();
            TDmQORListaKontrahentow* lista = t.PodajListeOdbiorcow();
            b->SetVisible(towar);
            b->SetEnabled(towar && r >= 0 && lista != nullptr && r < lista->PodajIlosc());
            b->SetText(Tekst("TFmQORFoModyfikuBText", "Usuń z listy"));
        } else {
            b->SetVisible(false);
            b->SetEnabled(false);
        }
    }

    const bool etykiety = static_cast<bool>(uslugi.DrukujEtykiete);
    if (TMStatusButton* b = przycisk("EtykietaSys"))
        b->SetEnabled(etykiety);
    if (TMStatusButton* b = przycisk("EtykietySpec")) {
        b->SetEnabled(etykiety);
        b->SetVisible(etykiety);
        const int r = GrDodKody->GetRow();
        // DrukujEtykiete applies this same test, so the caption tells which label will be printed.
        // Change both together.
        const bool zKodem = fokus == GrDodKody && r >= 0 && r < t.PodajLiczbeKodowDod();
        b->SetText(zKodem ? Tekst("BText_00002", "Etykieta z kodem dod.")
                          : Tekst("BText_00003", "Etykieta"));
    }

    if (TMStatusButton* b = przycisk("Partie")) {
        // Batches exist for saved goods of type 0 or 1, and just when the configuration works with
        // batches. Permission 26 affects enabling alone, so without it the button is visible but
        // grey.
        const bool widoczny = !nowy && Wykazy != nullptr && Wykazy->CzyPracaZPartiami() &&
                              (t.PodajTypTowaru() == 0 || t.PodajTypTowaru() == 1);
        b->SetVisible(widoczny);
        b->SetEnabled(widoczny && prawo(26));
    }

    const bool program3 = t.PodajBazeDanych()->NumerProgramu() == 3;
    for (const char* nazwa : Raporty)
        if (TMStatusButton* b = przycisk(nazwa)) {
            const QString raport = QString::fromLatin1(nazwa);
            // The hook is tested before it is called, because the program may run without a
            // reports service; the buttons are then hidden.
            bool widoczny = !nowy && uslugi.CzyRaport && uslugi.CzyRaport(raport);
            if (raport == u"RaportZapasu" && t.PodajBazeDanych()->NumerProgramu() == 5)
                widoczny = false;
            const bool kontrakty = raport == u"Kontrakty";
            // This flag hides the permission set of the same name inside the loop. The prawo
            // helper still reads the set, since it captured it before the flag was declared.
            const bool prawa = program3 ? (prawo(kontrakty ? 13 : 10) || prawo(103))
                                        : (prawo(kontrakty ? 13 : 9) || prawo(126));
            b->SetVisible(widoczny);
            b->SetEnabled(widoczny && prawa);
        }

    // Both answers are worked out once and used twice, for the small buttons beside the fields and
    // for the Ins key further down, so the two cannot disagree.
    const bool nowaKategoria = towar && (prawo(7) || prawo(135));
    const bool nowaJM = towar && prawo(1) && !CzyCentralaZarzadzaTowarami;
    if (QWidget* sb = findChild<QWidget*>(u"SbNowaKategoria"_s))
        sb->setEnabled(nowaKategoria);
    if (QWidget* sb = findChild<QWidget*>(u"SbNowaJM"_s))
        sb->setEnabled(nowaJM);

    if (TMStatusButton* b = przycisk("Kasuj")) {
        // For a field that can be cleared, the bar button is hidden but still carries the Delete
        // shortcut and the enabled state. The user sees the hint on the field's own button
        // instead.
        auto kasowanie = [&](bool wlaczony, const char* sb) {
            b->SetVisible(false);
            b->SetEnabled(wlaczony);
            b->SetShortCut(QKeySequence(Qt::Key_Delete));
            podpowiedzi[QString::fromLatin1(sb)] = u"Del"_s;
        };
        if (jest("EdProducent")) {
            kasowanie(towar && CzyMoznaZmieniacPole(17), "SbKasujProducenta");
        } else if (jest("EdPowiazanie")) {
            kasowanie(towar && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna) && t.PodajOpakId() >= 0,
                      "SbKasujPowiazanie");
        } else if (jest("EdMagazynSkladnika")) {
            kasowanie(towar && t.PodajMagazynSkladnikaProdukcji() >= 0, "SbKasujMagazynSkladnika");
        } else if (jest("EdKrajPochodzenia")) {
            kasowanie(towar && CzyMoznaZmieniacPole(43), "SbKasujKrajPochodzenia");
        } else if (!nowy) {
            if (CzyMoznaUsunac()) {
                b->SetEnabled(true);
                b->SetVisible(true);
                b->SetText(Tekst("TFmQORFoModyfikuBText_00002", "Usuń"));
            } else if (CzyMoznaPrzywrocic()) {
                b->SetEnabled(true);
                b->SetVisible(true);
                b->SetText(Tekst("TFmQORFoModyfikuBText_00003", "Przywróć"));
            }
            // In a plain text field Delete has to remove characters, so the button gives up the
            // real shortcut there. The caption set on the next line still names the key, because
            // it is separate from the shortcut.
            b->SetShortCut(CzyZwyklaEdycja(fokus) ? QKeySequence() : QKeySequence(Qt::Key_Delete));
            b->SetShortCutText(u"Del"_s);
        } else {
            b->SetVisible(false);
            b->SetEnabled(false);
        }
    }

    // Ins has a meaning in just two fields, unit and category. The hint is recorded even when the
    // action is not allowed; the enabled state tells the difference.
    if (TMStatusButton* b = przycisk("Dodaj")) {
        if (jest("CbJM")) {
            b->SetEnabled(nowaJM);
            podpowiedzi[u"SbNowaJM"_s] = u"Ins"_s;
        } else if (jest("CbKategoria")) {
            b->SetEnabled(nowaKategoria);
            podpowiedzi[u"SbNowaKategoria"_s] = u"Ins"_s;
        } else {
            b->SetEnabled(false);
        }
    }

    if (jest("EdNazwa") || jest("EdArtykul")) {
        // The article hints appear only for buttons that are enabled at this moment, because the
        // two bar buttons below take their state from them.
        if (QWidget* sb = findChild<QWidget*>(u"SbArtykul"_s); sb != nullptr && sb->isEnabled())
            podpowiedzi[u"SbArtykul"_s] = u"Ctrl +A"_s;
        if (QWidget* sb = findChild<QWidget*>(u"SbPokazArtykul"_s); sb != nullptr && sb->isEnabled())
            podpowiedzi[u"SbPokazArtykul"_s] = u"Ctrl +i"_s;
    }

    if (TMStatusButton* b = przycisk("DodajDoWzorcaDok")) {
        b->SetVisible(!nowy);
        b->SetEnabled(!nowy && (prawo(22) || prawo(37) || prawo(16)));
    }
    // The presence of a hint doubles as the condition: the focus is in the name or article field
    // and the small button is enabled. These lines must stay after the block that fills the hints.
    if (TMStatusButton* b = przycisk("Artykul"))
        b->SetEnabled(podpowiedzi.contains(u"SbArtykul"_s));
    if (TMStatusButton* b = przycisk("PokazArtykul"))
        b->SetEnabled(podpowiedzi.contains(u"SbPokazArtykul"_s));
    if (TMStatusButton* b = przycisk("OdczytZewnDBTow")) {
        b->SetVisible(true);
        b->SetEnabled(CzyMoznaOdczytacZewnTowar());
    }

    // The key hint stands on the button; without one the button shows its sign.
    for (const auto& [nazwa, znak] : {std::pair{"SbKasujProducenta", "x"}, std::pair{"SbKasujKrajPochodzenia", "x"},
                                      std::pair{"SbKasujPowiazanie", "x"}, std::pair{"SbKasujMagazynSkladnika", "x"},
                                      std::pair{"SbNowaJM", "+"}, std::pair{"SbNowaKategoria", "+"},
                                      std::pair{"SbArtykul", "..."}, std::pair{"SbPokazArtykul", "..."}})
        if (auto* sb = findChild<QAbstractButton*>(QString::fromLatin1(nazwa))) {
            // A missing hint falls back to the button's sign. With the focus in the unit field
            // SbNowaJM reads Ins, and on the next pass with the focus elsewhere it returns to a
            // plus sign.
            const QString tekst = podpowiedzi.value(QString::fromLatin1(nazwa), QString::fromLatin1(znak));
            // Comparing first avoids setting the same text again on each pass.
            if (sb->text() != tekst)
                sb->setText(tekst);
        }

    // The base class runs last, after the card has set its own buttons.
    TFmQORFormularzElementu::ModyfikujPrzyciski(bar);
}

void TFmQORFormularzTowaru::DrukujEtykiete(int wzor)
{
    // Gathers the label data and passes it to the print hook. Layout 1 is the ordinary label
    // button and layout 2 the system label. The hook is called without a test here, so the caller
    // must have checked it, as ObsluzPrzycisk does.
    TDmQORTowar& t = PodajTowar();
    TUslugiKartyTowaru::TEtykieta dane;
    const int r = GrDodKody->GetRow();
    // The extra code is used just when the grid itself has the focus on a filled row. In other
    // cases the label is for the goods as such and the code fields keep their defaults.
    const bool zKodem = PodajAktywnaKontrolke() == GrDodKody && r >= 0 && r < t.PodajLiczbeKodowDod();
    if (zKodem) {
        dane.Kod = t.PodajKodDod(r);
        dane.IleWKodzie = t.PodajIleWKodzie(r).ToDouble();
        dane.PoziomCen = t.PodajPoziomCenKoduDod(r);
        // The row number is passed for layout 1 alone: on row 2, layout 1 gets position 2 and
        // layout 2 gets 0.
        dane.Pozycja = wzor == 1 ? r : 0;
    } else {
        // Without an extra code, layout 1 gets a quantity of 1 and any other layout gets 0.
        dane.IleWKodzie = wzor == 1 ? 1.0 : 0;
    }
    // The promotional prices are copied whether or not they apply, so the receiver has to look at
    // this flag before using them.
    dane.CzyCenyPromocyjne = CzyCenyPromocyjne;
    dane.CenaDet = CenaDetPromocyjna.ToDouble();
    dane.CenaHurt = CenaHurtPromocyjna.ToDouble();
    dane.CenaDod = CenaDodPromocyjna.ToDouble();
    dane.CenaNoc = CenaNocPromocyjna.ToDouble();
    TUslugiKartyTowaru::Biezace().DrukujEtykiete(wzor, t, dane);
}

bool TFmQORFormularzTowaru::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    // The first branch whose name matches decides the result, and a name matched by none goes to
    // the base class. False means the action was refused. Conditions are tested here again rather
    // than taken from the button's state. The page keys depend on ogolnieDozwolone, while actions
    // on the card mostly depend on akcjaDozwolona.
    TDmQORTowar& t = PodajTowar();
    const TQORUprawnienia prawa = t.PodajBazeDanych()->GetUprawnienia();
    auto prawo = [&prawa](int n) { return prawa.Contains(n); };
    auto ma = [przycisk](const char* nazwa) { return przycisk->HasName(QString::fromLatin1(nazwa)); };
    auto k = [this](const char* nazwa) { return findChild<QWidget*>(QString::fromLatin1(nazwa)); };
    auto sb = [this](const char* nazwa) { return findChild<QAbstractButton*>(QString::fromLatin1(nazwa)); };
    // Bar actions press the card's own button, so the mouse and the keyboard end up in the same
    // handler.
    auto klik = [this, &sb](const char* nazwa) { KliknijPrzycisk(sb(nazwa)); };
    QWidget* fokus = PodajAktywnaKontrolke();
    const bool nowy = t.CzyNowy();
    const bool towar = CzyMoznaZmieniacTowar();
    const TUslugiKartyTowaru& uslugi = TUslugiKartyTowaru::Biezace();
    // The page must exist, have a visible tab and be the current one, because these shortcuts act
    // on what the user is looking at.
    auto aktywna = [this, &k](const char* strona) {
        const int i = PgCtrl->indexOf(k(strona));
        return i >= 0 && PgCtrl->isTabVisible(i) && PgCtrl->currentIndex() == i;
    };
    auto widocznyIWlaczony = [&sb](const char* nazwa) {
        QAbstractButton* b = sb(nazwa);
        // isHidden reports only a button hidden on its own account. isVisible would also fail for
        // a button whose page is not in front, and would refuse the shortcut there.
        return b != nullptr && !b->isHidden() && b->isEnabled();
    };

    if (ma("Eksport")) {
        if (nowy)
            return false;
        OznaczDoWyslaniaNaKasy(t);
        return true;
    }
    if (ma("EtykietaSys") || ma("EtykietySpec")) {
        if (!uslugi.DrukujEtykiete)
            return false;
        if (ma("EtykietaSys")) {
            // Ctrl+F3 has no button of its own on the bar: the label button is shown pressed for it.
            if (TMStatusButton* przyciskEtykiet = StatBar->FindButton(u"EtykietySpec"_s))
                przyciskEtykiet->DoPressEmulation([this] { DrukujEtykiete(2); });
            else
                DrukujEtykiete(2);
        } else {
            DrukujEtykiete(1);
        }
        return true;
    }
    if (ma("Partie")) {
        if (nowy || Wykazy == nullptr || !Wykazy->CzyPracaZPartiami() || t.PodajTypTowaru() > 1 || !prawo(26) ||
            !uslugi.PokazPartie)
            return false;
        // The batch window opens for one warehouse where one can be told: the selected stock row
        // first, then the warehouse of the open document. Otherwise -1 is passed.
        int magId = -1;
        if (fokus == GrStany && t.QStany->GetActive() && t.QStany->GetCount() > 0 && GrStany->GetRow() >= 0) {
            // The grid row is used as the position in the query, which must be moved there before
            // MagId is read. The query stays on that row afterwards.
            t.QStany->SetPosition(GrStany->GetRow());
            magId = t.QStany->FieldByName(u"MagId"_s).GetAsInteger();
        } else if (t.Dokument != nullptr) {
            magId = t.Dokument->PodajMagId();
        }
        uslugi.PokazPartie(Wykazy, t.PodajId(), magId);
        return true;
    }
    for (const char* nazwa : Raporty)
        if (ma(nazwa)) {
            const QString raport = QString::fromLatin1(nazwa);
            const bool program3 = t.PodajBazeDanych()->NumerProgramu() == 3;
            // Reports other than Kontrakty need permission 10 or 103 in program 3, and 9 or 126 in
            // the others, the same pairs the bar uses.
            const bool wolno = raport == u"Kontrakty" ? prawo(13) : program3 ? (prawo(10) || prawo(103))
                                                                             : (prawo(9) || prawo(126));
            if (nowy || !uslugi.CzyRaport || !uslugi.CzyRaport(raport) || !uslugi.Raport || !wolno)
                return false;
            // Only the turnover reports take the opener's set of ids.
            const bool zbior = raport == u"Obrot" || raport == u"Przychod" || raport == u"RaportZapasu" ||
                               raport == u"Rozchod";
            // The remaining reports get an empty list, so the opener's selection does not reach
            // them.
            uslugi.Raport(raport, t.PodajId(), zbior ? t.WybraneSklepy : QList<int>());
            return true;
        }
    if (ma("Zdjecie")) {
        if (!akcjaDozwolona || !widocznyIWlaczony("SbZdjecie"))
            return false;
        klik("SbZdjecie");
        return true;
    }
    if (ma("UsunKod")) {
        if (!towar && !CzyMoznaDodawacKodyDodatkowe())
            return false;
        if (!CzyBlokadaCentrali(TRegulyEdycjiTowaru::bSiatki) &&
            (fokus == GrDodKody || (fokus != nullptr && GrDodKody->isAncestorOf(fokus)))) {
            const int r = GrDodKody->GetRow();
            if (r < 0 || r >= t.PodajLiczbeKodowDod() || (CzyWyslanyNaKasy && t.CzyKodDodWyslany(r)) ||
                (!towar && (!CzyMoznaDodawacKodyDodatkowe() || t.CzyKodDodZapisany(r))))
                return false;
            // The order matters. The open cell editor is dropped first, because after the removal
            // the same row number may stand for another code. The order code is then fitted to the
            // codes that are left, and its box is refreshed after that.
            GrDodKody->DiscardEditor();
            t.UsunKodDod(r, true);
            DostosujKontrolke(GrDodKody);
            t.DopasujKodNaZamowieniach();
            DostosujKontrolke(k("CbKodDlaZamowien"));
            UstawStanKontrolek();
            // The old row number is shown again, which keeps the user at the same place in the
            // list.
            PokazWierszKodowDodatkowych(r);
            return true;
        }
        if (fokus == GrDostawcy || fokus == GrOdbiorcy) {
            const bool dostawcy = fokus == GrDostawcy;
            TMTextGrid* siatka = dostawcy ? GrDostawcy : GrOdbiorcy;
            TDmQORListaKontrahentow* lista = dostawcy ? t.PodajListeDostawcow() : t.PodajListeOdbiorcow();
            const int r = siatka->GetRow();
            if (dostawcy && (t.CzyBlokadaDostawcow() || CzyCentralaZarzadzaZrodlamiDostaw))
                return false;
            if (!dostawcy && !towar)
                return false;
            if (lista == nullptr || r < 0 || r >= lista->PodajIlosc())
                return false;
            // The list works on its current position, so it must be set before the Narzucany field
            // is read and before the row is deleted; otherwise another partner would be tested or
            // removed.
            lista->UstawPozycje(r);
            if (dostawcy && CzyCentralaZarzadzaTowarami) {
                // When the central office manages the goods, any value in this field marks a
                // supplier it assigned, who cannot be removed here. A list without the field
                // counts as having no such suppliers.
                const TMField* narzucany = lista->Query->FindField(u"Narzucany"_s);
                if (narzucany != nullptr && !narzucany->GetIsNull()) {
                    TxTools::MsgBox(Tekst("str_00040", "Nie można usunąć dostawcy nadanego z centrali."),
                                    Tekst("TxToolsMsgBoxstrc_str_00003", "UWAGA"), 48);
                    return false;
                }
            }
            lista->UsunWiersz();
            DostosujKontrolke(siatka);
            UstawStanKontrolek();
            if (dostawcy)
                PokazWierszDostawcow(r);
            else
                PokazWierszOdbiorcow(r);
            return true;
        }
        return true;
    }
    if (ma("AsortMarza")) {
        if (!Reguly().CzyMoznaZmieniacCeneDet() || t.CzyBlokadaCenSp() || !CzyMoznaZmieniacPole(23) ||
            !aktywna("TsCeny") || !akcjaDozwolona)
            return false;
        // On a new record the handler is called directly, without a click, so the button's checked
        // state has to be flipped by hand first. On a saved record the click takes care of it.
        if (nowy) {
            if (QAbstractButton* b = sb("SbAsortMarza"))
                b->setChecked(!b->isChecked());
            SbAsortMarzaClick();
        } else {
            klik("SbAsortMarza");
        }
        return true;
    }
    if (ma("HistoriaDostaw")) {
        if (!aktywna("TsCeny") || !akcjaDozwolona || nowy || t.PodajTypTowaru() > 1 || !prawo(13) || !prawo(26))
            return false;
        klik(CzyCentralaZarzadzaTowarami ? "SbMrvDostawy" : "SbDostawy");
        return true;
    }
    if (ma("HZC")) {
        if (!aktywna("TsCeny") || !akcjaDozwolona || nowy)
            return false;
        klik(CzyCentralaZarzadzaTowarami ? "SbMrvHZC" : "SbHZC");
        return true;
    }
    if (ma("Artykul") || ma("PokazArtykul")) {
        const char* nazwa = ma("Artykul") ? "SbArtykul" : "SbPokazArtykul";
        // The focus has to be in the name or article field, the same two for which
        // ModyfikujPrzyciski shows the hints.
        if (!akcjaDozwolona || !widocznyIWlaczony(nazwa) || !(fokus == k("EdNazwa") || fokus == k("EdArtykul")))
            return false;
        klik(nazwa);
        return true;
    }
    if (ma("Kasuj")) {
        if (!akcjaDozwolona)
            return false;
        if (fokus == k("EdProducent") && CzyMoznaZmieniacPole(17) && towar) {
            klik("SbKasujProducenta");
            return true;
        }
        if (fokus == k("EdPowiazanie") && t.PodajOpakId() >= 0 && CzyMoznaZmieniacPole(24) && towar &&
            !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna)) {
            klik("SbKasujPowiazanie");
            return true;
        }
        if (fokus == k("EdMagazynSkladnika") && t.PodajMagazynSkladnikaProdukcji() >= 0 && towar) {
            klik("SbKasujMagazynSkladnika");
            return true;
        }
        if (fokus == k("EdKrajPochodzenia") && CzyMoznaZmieniacPole(43) && towar) {
            klik("SbKasujKrajPochodzenia");
            return true;
        }
        if (fokus == k("EdProducent") || fokus == k("EdPowiazanie") || fokus == k("EdMagazynSkladnika"))
            return false;
        if (!CzyMoznaUsunac() && !CzyMoznaPrzywrocic())
            return false;
        // One method covers deleting and restoring; the test above makes sure that at least one of
        // them is possible.
        UsunLubPrzywrocTowar();
        return true;
    }
    if (ma("Dodaj")) {
        if (!akcjaDozwolona)
            return false;
        if (fokus == k("CbJM")) {
            // A refusal ends the branch here, matching the conditions under which
            // ModyfikujPrzyciski enables the button for this field.
            if (!(towar && prawo(1) && !CzyCentralaZarzadzaTowarami))
                return false;
            klik("SbNowaJM");
            return true;
        }
        if (fokus == k("CbKategoria")) {
            if (!(towar && (prawo(7) || prawo(135))))
                return false;
            klik("SbNowaKategoria");
            return true;
        }
        return false;
    }
    if (ma("PrevTab") || ma("NextTab")) {
        if (!ogolnieDozwolone)
            return false;
        const bool naprzod = ma("NextTab");
        const int liczba = PgCtrl->count();
        for (int krok = 1; krok < liczba; ++krok) {
            // Steps with wrap-around past hidden tabs. Of 5 pages with page 0 current, going back
            // first tries (0 + 5 - 1) % 5 = 4, and going forward from page 4 tries 0. Adding the
            // count keeps the sum from going negative. The loop stops before a full circle, so
            // with no other visible page the current one stays.
            const int i = (PgCtrl->currentIndex() + (naprzod ? krok : liczba - krok)) % liczba;
            if (PgCtrl->isTabVisible(i)) {
                PgCtrl->setCurrentIndex(i);
                break;
            }
        }
        PgCtrlChange();
        return true;
    }
    if (ma("PrevTabInaczej") || ma("NextTabInaczej")) {
        if (!ogolnieDozwolone)
            return false;
        // The alternative keys press the ordinary page buttons, so the stepping is not repeated
        // here.
        if (TMStatusButton* b = StatBar->FindButton(ma("NextTabInaczej") ? u"NextTab"_s : u"PrevTab"_s))
            b->DoClick();
        return true;
    }
    if (ma("TabCeny")) {
        // Goods managed by the central office have their own prices page, so the target is chosen
        // at the time of the key press.
        return ogolnieDozwolone && ZmienTab(k(CzyCentralaZarzadzaTowarami ? "TsCenyMrv" : "TsCeny"));
    }
    for (const TKlawiszZakladki& z : KlawiszeZakladek)
        if (ma(z.Przycisk))
            return ogolnieDozwolone && ZmienTab(k(z.Strona));
    for (const auto& [przyciskNazwa, sbNazwa] : {std::pair{"WzorzecZestawu", "SbWzorzecZestawu"},
                                                 std::pair{"WzorzecReceptury", "SbWzorzecReceptury"},
                                                 std::pair{"Dodatki", "SbDodatki"}})
        if (ma(przyciskNazwa)) {
            QAbstractButton* b = sb(sbNazwa);
            // These actions belong to the Gastro page and work just while it is in front, even if
            // their buttons are enabled.
            if (!akcjaDozwolona || b == nullptr || !b->isEnabled() || PgCtrl->currentWidget() != k("TsGastro"))
                return false;
            klik(sbNazwa);
            return true;
        }
    if (ma("KodySubsys")) {
        QAbstractButton* b = sb("SbSubsys");
        // Parameter 78 has to exist and be other than zero. Missing dictionaries are treated like
        // a missing parameter.
        TMCfgParam* p = Wykazy != nullptr ? Wykazy->PodajParametr(78, false) : nullptr;
        if (!akcjaDozwolona || b == nullptr || !b->isEnabled() || PgCtrl->currentWidget() != k("TsDodKody") ||
            p == nullptr || p->GetAsInteger() == 0)
            return false;
        klik("SbSubsys");
        return true;
    }
    if (ma("KtoreCeny")) {
        if (!akcjaDozwolona || !ogolnieDozwolone || !aktywna("TsCeny") || !CzyCenyPromocyjne)
            return false;
        CzyPokazCenyPromocyjne = !CzyPokazCenyPromocyjne;
        PokazKtoreCeny(true);
        return true;
    }
    if (ma("Notatki")) {
        if (!akcjaDozwolona || !uslugi.EdytujNotatki)
            return false;
        // Without the right to change the notes the editor still opens, but for reading.
        const bool tylkoDoOdczytu = !(CzyMoznaZmieniacPole(18) && towar);
        QWidget* memo = k("MemNotatki");
        // The editor starts from the text in the memo, not from the record, so typing that has not
        // been stored yet is included. The cast requires MemNotatki to be a QPlainTextEdit.
        TekstNotatek = static_cast<QPlainTextEdit*>(memo)->toPlainText();
        uslugi.EdytujNotatki(t, TekstNotatek, tylkoDoOdczytu);
        // The memo shows the edited text; it reaches the record when the memo is taken.
        if (!tylkoDoOdczytu)
            CzyNotatkiZEdytora = true;
        DostosujKontrolke(memo);
        // The flag is raised for this one refresh and must be lowered at once, or later refreshes
        // would still be treated as coming from the editor.
        CzyNotatkiZEdytora = false;
        return true;
    }
    if (ma("DodajDoWzorcaDok")) {
        if (!akcjaDozwolona || nowy || !(prawo(22) || prawo(37) || prawo(16)) || !uslugi.DodajTowarDoWzorcaDokumentu)
            return false;
        uslugi.DodajTowarDoWzorcaDokumentu(Wykazy, t);
        return true;
    }
    if (ma("OdczytZewnDBTow")) {
        if (!akcjaDozwolona)
            return false;
        klik("SbOdczytZewnBDTow");
        return true;
    }
    return TFmQORFormularzElementu::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQORFormularzTowaru::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    // The branches run in order and the first match wins. A field whose extra conditions fail is
    // not stopped here: it drops through to the price handling and then to the base class, which
    // gives it the ordinary Enter. The result goes back through przejdzDalej.
    TDmQORTowar& t = PodajTowar();
    auto k = [this](const char* nazwa) { return findChild<QWidget*>(QString::fromLatin1(nazwa)); };
    auto jest = [&](const char* nazwa) { return kontrolka != nullptr && kontrolka == k(nazwa); };
    // A picker moves on only when it took a value, and only on plain Enter.
    auto wybor = [&](const char* nazwa) {
        const bool wybrano = KliknijPrzycisk(findChild<QAbstractButton*>(QString::fromLatin1(nazwa)));
        przejdzDalej = wybrano && !ctrl;
    };
    const bool towar = CzyMoznaZmieniacTowar();
    const bool wSiatceKodow = kontrolka == GrDodKody;

    if (jest("EdAsortyment") && CzyMoznaZmieniacPole(28) && towar && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna)) {
        // The picker opens just while the record has no CKU value, and spaces alone count as none.
        // Once it is filled, Enter is handled as in an ordinary field.
        wybor("SbAsortyment");
    } else if (jest("EdCKU") && t.PodajCKU().trimmed().isEmpty() && towar) {
        wybor("SbCKU");
    } else if (jest("EdPowiazanie") && CzyMoznaZmieniacPole(24) && towar &&
               !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna)) {
        wybor("SbPowiazanie");
    } else if (jest("EdStraty") && Reguly().CzyObslugiwacStraty()) {
        wybor("SbStraty");
    } else if (jest("EdPrefPlu")) {
        // This field works the other way round from the pickers: plain Enter moves on, and
        // Ctrl+Enter opens the choice and stays.
        przejdzDalej = !ctrl;
        if (ctrl)
            KliknijPrzycisk(findChild<QAbstractButton*>(u"SbPrefPLU"_s));
    } else if (NrOpisuKompletu >= 1 && NrOpisuKompletu <= 4 &&
               jest(QStringLiteral("EdOpis%1").arg(NrOpisuKompletu).toLatin1().constData())) {
        // Only the description field chosen by NrOpisuKompletu opens the set picker. With the
        // number 2 that is EdOpis2, while EdOpis1 keeps its ordinary Enter, and a number outside 1
        // to 4 turns the picker off.
        wybor("SbKomplet");
    } else if (jest("EdProducent")) {
        wybor("SbProducent");
    } else if (jest("EdKrajPochodzenia")) {
        wybor("SbKrajPochodzenia");
    } else if (kontrolka == GrDostawcy) {
        przejdzDalej = false;
        TDmQORListaKontrahentow* lista = t.PodajListeDostawcow();
        // The row equal to the count is the entry row after the last supplier. With 3 suppliers,
        // Enter on row 3 adds a new one and on rows 0 to 2 does nothing.
        if (towar && !t.CzyBlokadaDostawcow() && !CzyCentralaZarzadzaZrodlamiDostaw && lista != nullptr &&
            GrDostawcy->GetRow() == lista->PodajIlosc())
            DodajDostawce();
    } else if (kontrolka == GrOdbiorcy) {
        przejdzDalej = false;
        TDmQORListaKontrahentow* lista = t.PodajListeOdbiorcow();
        // Customers follow the same entry row rule, but without the two supplier locks.
        if (towar && lista != nullptr && GrOdbiorcy->GetRow() == lista->PodajIlosc())
            DodajOdbiorce();
    } else if (kontrolka == GrStany) {
        przejdzDalej = false;
        GrStany->HideEditorGoForward();
    } else if (wSiatceKodow) {
        przejdzDalej = false;
        const int r = GrDodKody->GetRow();
        const int c = GrDodKody->GetColumn();
        // Ctrl+Enter in the PrefPlu column stands for the cell's button, provided the row holds a
        // code and is open for editing. Any other Enter in the grid goes on to the next cell.
        if (ctrl && r >= 0 && r < t.PodajLiczbeKodowDod() && c == PodajKolumneKodowDodatkowych(u"PrefPlu"_s) &&
            CzyWierszKodowOtwarty(r)) {
            bool przyjmij = true;
            GrDodKodyButtonClick(c, r, przyjmij);
        } else {
            GrDodKody->HideEditorGoForward();
        }
    } else if (!ObsluzEnterCeny(kontrolka)) {
        // Reached when the price handling did not take the key. When it did, przejdzDalej keeps
        // the value the caller gave it.
        if (jest("EdMagazynSkladnika") && towar)
            wybor("SbMagazynSkladnika");
        else
            TFmQORFormularzElementu::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
    }
}

bool TFmQORFormularzTowaru::ObsluzEnterCeny(QWidget* kontrolka)
{
    // Each accepted field follows the same path: store the value, recalculate with the number that
    // tells PrzeliczCeny which field changed, then refresh what depends on it. False means the
    // field is not a price field or may not be changed now, and the caller then treats Enter as
    // usual.
    TDmQORTowar& t = PodajTowar();
    const TRegulyEdycjiTowaru& r = Reguly();
    auto k = [this](const char* nazwa) { return findChild<QWidget*>(QString::fromLatin1(nazwa)); };
    auto jest = [&](const char* nazwa) { return kontrolka != nullptr && kontrolka == k(nazwa); };
    auto odswiez = [&](std::initializer_list<const char*> nazwy) {
        for (const char* n : nazwy)
            if (QWidget* w = k(n))
                DostosujKontrolke(w);
    };
    // The typed price reaches the record before anything is recalculated from it.
    auto zatwierdz = [&] {
        AkceptujKontrolke(kontrolka);
        // Shown again from the record, so the field displays the value as it was accepted.
        DostosujKontrolke(kontrolka);
    };
    const bool blokadaSp = t.CzyBlokadaCenSp();
    // While promotional prices are on display, the sale fields do not show the regular prices, so
    // Enter in them must not start a recalculation. The purchase price has its own pair of flags.
    const bool promocyjneSp = CzyCenyPromocyjne && CzyPokazCenyPromocyjne;
    const bool promocyjnaZak = CzyCenaZakPromocyjna && CzyPokazCeneZakPromocyjna;
    const bool det = r.CzyMoznaZmieniacCeneDet();
    const bool hurt = r.CzyMoznaZmieniacCeneHurt();
    const bool noc = r.CzyMoznaZmieniacCeneNoc();
    // Permission 13 is needed to work with margins, except on a new record.
    const bool marza = t.PodajBazeDanych()->GetUprawnienia().Contains(13) || t.CzyNowy();
    auto zestawB = [&] {
        odswiez({"MEdMrvMarzaEfektywna", "MEdMrvCenaSpNetto", "MEdMrvCenaSpBrutto", "MEdMrvCenaPoPromNetto",
                 "MEdMrvCenaPoPromBrutto", "MEdMrvCenaMinNetto", "MEdMrvCenaMinBrutto", "MEdMrvCenaMaxNetto",
                 "MEdMrvCenaMaxBrutto"});
    };
    auto zestawA = [&](bool zDodatkowymi) {
        // With central management the card uses another set of price controls, so the whole
        // refresh is redirected and the request for the additional price is dropped.
        if (CzyCentralaZarzadzaTowarami) {
            zestawB();
            return;
        }
        odswiez({"MEdCenaDet", "MEdCenaDet2", "MEdCenaHurt", "MEdCenaHurt2", "MEdCenaNoc", "MEdCenaNoc2",
                 "MEdMarzaEfektywna", "MEdHurtRabatEfektywny", "MEdNocNarzutEfektywny", "MEdMinCenaSprzed",
                 "MEdMinCenaSprzed2"});
        if (zDodatkowymi)
            odswiez({"MEdCenaDod", "MEdCenaDod2"});
    };

    if (jest("CbStawka") && CzyMoznaZmieniacPole(0) && r.CzyMoznaZmieniacStawke() &&
        !(CzyWyslanyNaKasy && CzyBlokadaStawki)) {
        const int i = static_cast<QComboBox*>(kontrolka)->currentIndex();
        // An empty choice gives index -1 and leaves the record alone. The box is refreshed in
        // either case, so it returns to the record's rate.
        if (i >= 0 && i < StawkiVat->PodajLiczbe()) {
            t.UstawStawke(StawkiVat->PodajStawke(i));
            // A lock on sale prices does not stop the rate from changing; it just leaves the
            // prices without recalculation.
            if (!blokadaSp)
                t.PrzeliczCeny(1);
            zestawA(true);
        }
        DostosujKontrolke(kontrolka);
        return true;
    }
    if (jest("MEdCenaEw") && !t.CzyBlokadaCenyZak() && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bCenaEwStawka) &&
        r.CzyMoznaZmieniacCeneEw() && !promocyjnaZak) {
        zatwierdz();
        // The purchase price is stored in any case. Sale prices follow it only if at least one of
        // the three may be edited, none is locked or shown as promotional, and the central office
        // rules allow it on Enter.
        if (!blokadaSp && (det || hurt || noc) && !promocyjneSp && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bCenaEwEnter))
            t.PrzeliczCeny(2);
        zestawA(false);
        return true;
    }
    if (jest("MEdMarza") && !CzyCentralaZarzadzaTowarami && !blokadaSp && (det || hurt || noc) && marza &&
        CzyMoznaZmieniacPole(23)) {
        zatwierdz();
        t.PrzeliczCeny(3);
        zestawA(false);
        return true;
    }
    // The central margin field uses the same recalculation 3 as the ordinary margin, but requires
    // the right to change the retail price in particular.
    if (jest("MEdMrvMarza") && CzyCentralaZarzadzaTowarami && !blokadaSp && det && marza) {
        zatwierdz();
        t.PrzeliczCeny(3);
        zestawB();
        return true;
    }
    if (jest("MEdHurtRabat") && !blokadaSp && hurt) {
        zatwierdz();
        t.PrzeliczCeny(4);
        // A wholesale discount changes the wholesale price alone, so the retail and night fields
        // are left as they are.
        odswiez({"MEdCenaHurt", "MEdCenaHurt2", "MEdHurtRabatEfektywny"});
        return true;
    }
    if (jest("MEdNocNarzut") && !blokadaSp && noc) {
        zatwierdz();
        t.PrzeliczCeny(5);
        odswiez({"MEdCenaNoc", "MEdCenaNoc2", "MEdNocNarzutEfektywny"});
        return true;
    }
    if (jest("MEdCenaDet") && !blokadaSp && det && !promocyjneSp) {
        zatwierdz();
        t.PrzeliczCeny(6);
        // The retail price is the base of the other two, so the wholesale and night prices are
        // refreshed along with the effective margin.
        odswiez({"MEdMarzaEfektywna", "MEdCenaHurt", "MEdCenaHurt2", "MEdHurtRabatEfektywny", "MEdCenaNoc",
                 "MEdCenaNoc2", "MEdNocNarzutEfektywny"});
        return true;
    }
    if (jest("MEdCenaHurt") && !blokadaSp && hurt && !promocyjneSp) {
        zatwierdz();
        t.PrzeliczCeny(7);
        // A typed wholesale price works backwards: the price stands and the effective discount is
        // what has to be shown anew. The night price below does the same with its surcharge.
        odswiez({"MEdHurtRabatEfektywny"});
        return true;
    }
    if (jest("MEdCenaNoc") && !blokadaSp && noc && !promocyjneSp) {
        zatwierdz();
        t.PrzeliczCeny(8);
        odswiez({"MEdNocNarzutEfektywny"});
        return true;
    }
    return false;
}
