/*
 * Shows and edits, in a modal window, the codes attached to one goods item. The constructor
 * settles two rights and copies the item's records into Lista; the grid callbacks draw from that
 * copy by row number, and the buttons change it through EdytujKod, UstawDomyslnySubsys and
 * UsunSubsys. After a change PokazListe brings the grid and the buttons back into step with Lista.
 * OK runs ZapiszDoTowaru, which merges the copy into the item by code, not by position; leaving
 * with Anuluj skips that merge.
 */
#include "goods/ui/FmQORKodySubsys.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/ui/KolumnySiatki.h"
#include "goods/DmQORTowar.h"
#include "goods/ui/FmQORKodSubsys.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QFrame>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FmQORKodySubsys_detail
{

const QString Sekcja = u"QorWyDok_FQorSbsy"_s;

QString Tlumacz(const QString& id, const QString& tekst)
{
    return TMLgTools::GetString(Sekcja, id, tekst);
}

// The first field of an entry is the key that GrKodyGetText and the alignment callback match
// against the section name, so a key renamed here alone leaves its column's cells empty.
const TKolumnaSiatki Kolumny[] = {
    {u"KodSubsys", u"Subsys", u"HdKodySectionsKodSubsyTitle", 200, Qt::AlignLeft},
    {u"KodZgrzewki", u"Kod kreskowy", u"HdKodySectionsKodZgrzeTitle", 200, Qt::AlignLeft},
    {u"IleWZgrzewce", u"Ilość w op. zb.", u"HdKodySectionsIleWZgrzTitle", 100, Qt::AlignRight},
    {u"DataDok", u"Ost. dokument", u"HdKodySectionsDataDokTitle", 100, Qt::AlignCenter},
    {u"NrDok", u"Nr dokumentu", u"HdKodySectionsNrDokTitle", 150, Qt::AlignLeft},
};

// The id keeps only the first eight letters of the button name: "Domyslny" gives
// "StatBarButtonsDomyslnyText". Two names beginning with the same eight letters would share one
// translation.
QString IdPrzycisku(const QString& nazwa)
{
    return u"StatBarButtons"_s + nazwa.left(8) + u"Text"_s;
}

} // namespace FmQORKodySubsys_detail

namespace fkl = FmQORKodySubsys_detail;

TFmQORKodySubsys::TFmQORKodySubsys(QWidget* owner, TDmQORTowar& towar) : TFmQORWDDlgBase(owner), Towar(towar)
{
    setObjectName(u"FmQORKodySubsys"_s);
    setWindowTitle(fkl::Tlumacz(u"Caption"_s, u"Lista kodów subsys towaru"_s));
    resize(814, 346);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* panKody = new QFrame(PodajObszar());
    panKody->setObjectName(u"PanKody"_s);
    panKody->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* uk = new QVBoxLayout(panKody);
    uk->setContentsMargins(1, 1, 1, 1);
    uk->setSpacing(0);
    HdKody = new TMHeader(panKody);
    HdKody->setObjectName(u"HdKody"_s);
    DodajKolumnySiatki(*HdKody, fkl::Sekcja, fkl::Kolumny,
                       {.WgTytulu = true, .WyrownanieTytulu = Qt::AlignCenter});
    GrKody = new TMTextGrid(panKody, HdKody, u"GrKody"_s);
    GrKody->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrKody->OnGetText = [this](int kolumna, int wiersz, QString& tekst) {
        tekst = GrKodyGetText(kolumna, wiersz);
    };
    // The titles are centred; each column's cells keep the alignment of its declaration.
    GrKody->OnGetAlignment = [this](int kolumna, int, Qt::Alignment& wyrownanie) {
        // Goes from the column number to the section, and from its name to the entry in Kolumny,
        // so the alignment does not depend on both being in the same order.
        if (const TMSection* s = HdKody->GetSections().GetItem(kolumna))
            if (const int i = IndeksKolumnySiatki(fkl::Kolumny, s->GetName()); i >= 0)
                wyrownanie = fkl::Kolumny[i].Wyrownanie | Qt::AlignVCenter;
    };
    GrKody->OnChangeFont = [this](int, int wiersz, QFont& czcionka) {
        if (CzyTrwaSkalowanie())
            return;
        const TQORSubsys* s = PodajSubsys(&Lista, wiersz);
        // Set both ways, so that a row loses its bold type once another code becomes the default.
        czcionka.setBold(s && s->Domyslny);
    };
    GrKody->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };
    GrKody->OnNavigationRequest = &TFmQORKodySubsys::GrKodyNavigation;
    connect(GrKody, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // An exception must not leave a Qt slot, so it is reported here.
        try {
            // Beyond the list PodajWiersz gives -1, so a double click there edits nothing.
            if (PrawoEdycji && i.row() == PodajWiersz())
                EdytujKod(i.row());
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    uk->addWidget(HdKody);
    uk->addWidget(GrKody, 1);
    uklad->addWidget(panKody, 1);

    StatBar->AddButton(u"OK"_s, u"OK"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Domyslny"_s, u"Ustaw jako domyślny"_s, QKeySequence(Qt::Key_F5));
    StatBar->AddButton(u"Edytuj"_s, u"Zmień kod kreskowy"_s, QKeySequence(Qt::Key_F7));
    StatBar->AddButton(u"Dodaj"_s, u"Dodaj"_s, QKeySequence(Qt::Key_Insert));
    StatBar->AddButton(u"Usun"_s, u"Usuń"_s, QKeySequence(Qt::Key_Delete));
    for (const QString& n : PrzyciskiPol() + QStringList{u"OK"_s, u"Anuluj"_s, u"Domyslny"_s, u"Edytuj"_s,
                                                         u"Dodaj"_s, u"Usun"_s}) {
        TMStatusButton& p = StatBar->ButtonByName(n);
        p.SetText(fkl::Tlumacz(fkl::IdPrzycisku(n), p.GetText()));
    }

    // A goods item already saved is the user's to change only with right 296; a shop only picks the default.
    if (!Towar.CzyNowy() && !Towar.PodajBazeDanych()->GetUprawnienia().Contains(296)) {
        PrawoDomyslnego = PrawoEdycji = false;
    } else {
        PrawoDomyslnego = true;
        // Only the returned flag matters: true takes the editing right away. The number put into
        // sklep is not read.
        int sklep = 0;
        PrawoEdycji = !Towar.PodajWykazy()->PodajNumerSklepu(sklep, false);
    }
    for (int i = 0; i < Towar.PodajLiczbeSubsys(); ++i) {
        // Lista is addressed by k and not by i, because the two run apart once a record is
        // refused: with record 1 refused, record 2 may stand at k = 1.
        const int k = DodajSubsys(Lista, Towar.PodajKodSubsys(i));
        if (k < 0)
            continue;
        UstawZgrzewke(*Lista[k], Towar.PodajKodZgrzewkiSubsys(i), Towar.PodajIleWZgrzewceSubsys(i));
        if (Towar.CzyDomyslnySubsys(i))
            UstawDomyslnySubsys(Lista, k);
    }
}

// Returns true only for modal result 1, which the OK button sets after writing the copy back, so
// the caller then finds the changes already in towar. The window settings are saved after a
// cancelled run too.
bool TFmQORKodySubsys::PokazFm(TDmQORTowar& towar)
{
    TFmQORKodySubsys okno(nullptr, towar);
    const QString klucz = u"Okna\\KodySubsysTowaru"_s;
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const int wynik = okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
    return wynik == 1;
}

// Checks the grid's row against Lista and not against the grid's own row count, so that a result
// of 0 or more may index Lista directly. With an empty list, row 0 fails 0 < 0 and gives -1.
int TFmQORKodySubsys::PodajWiersz() const
{
    const int w = GrKody->GetRow();
    return w >= 0 && w < PodajLiczbeSubsys(&Lista) ? w : -1;
}

void TFmQORKodySubsys::GrKodyNavigation(int rodzaj, bool& obsluzone)
{
    obsluzone = rodzaj == 4;
}

// Joins two sources: the code, pack barcode and quantity come from the working copy, the document
// columns from the goods item, found by code since row numbers may differ. A code added in this
// window and not yet written back has no record there, so its document cells stay empty.
QString TFmQORKodySubsys::GrKodyGetText(int kolumna, int wiersz) const
{
    const TQORSubsys* s = PodajSubsys(&Lista, wiersz);
    const TMSection* sekcja = HdKody->GetSections().GetItem(kolumna);
    if (!s || !sekcja)
        return QString();
    const QString& n = sekcja->GetName();
    if (n == u"KodSubsys"_s)
        return s->KodSubsys;
    if (n == u"KodZgrzewki"_s)
        return PodajKodZgrzewki(*s);
    if (n == u"IleWZgrzewce"_s)
        return FormatujIlosc(1, true, Currency::FromDouble(PodajIleWZgrzewce(*s)));
    const int i = Towar.ZnajdzSubsys(s->KodSubsys);
    if (i < 0)
        return QString();
    if (n == u"DataDok"_s) {
        const TDateTime data = Towar.PodajDateDokSubsys(i);
        // A value under 0.1 counts as no date: 0 leaves the cell empty.
        return data.Value() >= 0.1 ? TdtTools::ToString(data, TdtTools::dtfDate) : QString();
    }
    if (n == u"NrDok"_s)
        return Towar.PodajNrDokSubsys(i);
    return QString();
}

// The row count is renewed before the row is chosen, since a row just added lies past the old
// count: after a third code the grid must have 3 rows before row 2 can be selected. A wiersz
// outside the list, such as -1 once it is empty, selects nothing but still refreshes the buttons.
void TFmQORKodySubsys::PokazListe(int wiersz)
{
    DostosujKontrolke(GrKody);
    if (wiersz >= 0 && wiersz < PodajLiczbeSubsys(&Lista))
        GrKody->SetRow(wiersz);
    UstawStanKontrolek();
}

void TFmQORKodySubsys::UstawZgrzewkeZTowaru(TQORSubsys& s, const QString& kod)
{
    QString k = kod;
    // The quantity stored is 1 unless SprawdzKodZgrzewki changes it.
    double ilosc = 1;
    Towar.SprawdzKodZgrzewki(k, ilosc);
    UstawZgrzewke(s, k, ilosc);
}

// Adds a code when i is negative, otherwise changes the barcode of row i. Returns false, with
// Lista untouched, if the right is missing, the inner window is cancelled, the row does not exist
// or the new code is refused.
bool TFmQORKodySubsys::EdytujKod(int i)
{
    if (!PrawoEdycji)
        return false;
    QString kod;
    QString zgrzewka;
    if (i < 0) {
        if (!TFmQORKodSubsys::Pokaz(Towar, kod, zgrzewka, &Lista))
            return false;
        // From here i is the index of the new record, so the steps after the branches serve both
        // adding and editing.
        i = DodajSubsys(Lista, kod);
        if (i < 0)
            return false;
    } else {
        TQORSubsys* s = PodajSubsys(&Lista, i);
        if (!s)
            return false;
        // The code goes to the inner window, but what comes back in kod is not stored: editing
        // changes the barcode only.
        kod = s->KodSubsys;
        zgrzewka = PodajKodZgrzewki(*s);
        if (!TFmQORKodSubsys::Pokaz(Towar, kod, zgrzewka, nullptr))
            return false;
    }
    UstawZgrzewkeZTowaru(*Lista[i], zgrzewka);
    // A code that stands alone in the list becomes the default without the user asking for it.
    if (Lista.size() == 1)
        UstawDomyslnySubsys(Lista, 0);
    PokazListe(i);
    return true;
}

// Ties the record's barcode to its code, on the item's main barcode or on one of its additional
// ones. It fills blank ties only, so one already made is kept, and a record without a barcode is
// passed over.
void TFmQORKodySubsys::PowiazKodKreskowy(const TQORSubsys& s)
{
    const QString zgrzewka = PodajKodZgrzewki(s);
    if (zgrzewka.isEmpty())
        return;
    // A match with the main barcode ends the search even if that barcode is already tied, so the
    // additional ones are not looked at.
    if (zgrzewka == Towar.PodajKod()) {
        if (Towar.PodajSubsysKoduGlownego().trimmed().isEmpty())
            Towar.UstawSubsysKoduGlownego(s.KodSubsys);
        return;
    }
    const int d = Towar.ZnajdzKodDod(zgrzewka);
    if (d >= 0 && Towar.PodajSubsysKoduDod(d).trimmed().isEmpty())
        Towar.UstawSubsysKoduDod(d, s.KodSubsys);
}

// Merges in a fixed order. Ties to codes no longer in Lista are cleared first, because
// PowiazKodKreskowy fills blank ties only: if code A is removed and B takes over its barcode, the
// old tie to A would keep B out. Then records are removed or updated, new ones added, and the
// default set. A user who may only pick the default runs just the last step.
void TFmQORKodySubsys::ZapiszDoTowaru()
{
    if (PrawoEdycji) {
        if (const QString s = Towar.PodajSubsysKoduGlownego().trimmed();
            !s.isEmpty() && ZnajdzSubsys(Lista, s) < 0)
            Towar.UstawSubsysKoduGlownego(QString());
        for (int d = 0; d < Towar.PodajLiczbeKodowDod(); ++d)
            if (const QString s = Towar.PodajSubsysKoduDod(d).trimmed();
                !s.isEmpty() && ZnajdzSubsys(Lista, s) < 0)
                Towar.UstawSubsysKoduDod(d, QString());
        for (int i = 0; i < Towar.PodajLiczbeSubsys();) {
            const int k = ZnajdzSubsys(Lista, Towar.PodajKodSubsys(i));
            if (k < 0) {
                Towar.UsunSubsys(i);
                // The index stays put after a removal, as the next record moves into the freed
                // place; stepping on would skip it.
                continue;
            }
            Towar.UstawKodZgrzewkiSubsys(i, PodajKodZgrzewki(*Lista[k]));
            PowiazKodKreskowy(*Lista[k]);
            ++i;
        }
        for (const auto& s : Lista) {
            // Codes already in the item were brought up to date by the loop above.
            if (Towar.ZnajdzSubsys(s->KodSubsys) >= 0)
                continue;
            const int i = Towar.DodajSubsys(s->KodSubsys);
            if (i < 0)
                continue;
            Towar.UstawKodZgrzewkiSubsys(i, PodajKodZgrzewki(*s));
            PowiazKodKreskowy(*s);
        }
    }
    if (PrawoDomyslnego) {
        // Comes after the additions, since the default may be a code that has only now entered the
        // item. With no default in Lista, i is -1 and the item keeps the one it has.
        const TQORSubsys* d = PodajSubsys(&Lista, PodajIndeksDomyslnegoSubsys(Lista));
        if (const int i = d ? Towar.ZnajdzSubsys(d->KodSubsys) : -1; i >= 0)
            Towar.UstawDomyslnySubsys(i);
    }
}

void TFmQORKodySubsys::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    przejdzDalej = false;
    if (kontrolka == GrKody) {
        if (PrawoEdycji && PodajWiersz() >= 0)
            EdytujKod(PodajWiersz());
    } else {
        PokazKontrolke(GrKody);
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
    // Cleared again in case the base class set it, so that Enter does not move the focus on.
    przejdzDalej = false;
}

void TFmQORKodySubsys::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == GrKody) {
        GrKody->SetRowCount(PodajLiczbeSubsys(&Lista));
        GrKody->Repaint();
        return;
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORKodySubsys::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const bool prawo = PrawoDomyslnego || PrawoEdycji;
    const int w = PodajWiersz();
    TMStatusButton& ok = bar->ButtonByName(u"OK"_s);
    ok.SetVisible(prawo);
    ok.SetEnabled(prawo);
    TMStatusButton& anuluj = bar->ButtonByName(u"Anuluj"_s);
    anuluj.SetVisible(true);
    anuluj.SetEnabled(true);
    anuluj.SetText(prawo ? fkl::Tlumacz(u"TFmQORKoModyfikuBText"_s, u"Rezygnacja"_s)
                         : fkl::Tlumacz(u"TFmQORKoModyfikuBText_00001"_s, u"Powrót"_s));
    TMStatusButton& domyslny = bar->ButtonByName(u"Domyslny"_s);
    domyslny.SetVisible(PrawoDomyslnego);
    // The test w >= 0 must stand before Lista[w], as w is -1 when no row is selected.
    domyslny.SetEnabled(PrawoDomyslnego && w >= 0 && !Lista[w]->Domyslny);
    for (const char16_t* n : {u"Edytuj", u"Usun"}) {
        TMStatusButton& p = bar->ButtonByName(QString::fromUtf16(n));
        p.SetVisible(PrawoEdycji);
        p.SetEnabled(PrawoEdycji && w >= 0);
    }
    TMStatusButton& dodaj = bar->ButtonByName(u"Dodaj"_s);
    dodaj.SetVisible(PrawoEdycji);
    dodaj.SetEnabled(PrawoEdycji);
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

// Checks the rights and the row again and does not rely on the state ModyfikujPrzyciski gave the
// buttons. False means the press was refused; true means it was dealt with, even if the user then
// cancelled the inner window or answered no.
bool TFmQORKodySubsys::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    const int w = PodajWiersz();
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona || !(PrawoDomyslnego || PrawoEdycji))
            return false;
        AkceptujWszystkieKontrolki();
        ZapiszDoTowaru();
        // Set last, so that an exception while taking the controls or writing leaves the window
        // open.
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s))
        return *ObsluzOKIAnuluj(przycisk, akcjaDozwolona);
    if (przycisk->HasName(u"Domyslny"_s)) {
        if (!akcjaDozwolona || !PrawoDomyslnego || w < 0 || Lista[w]->Domyslny)
            return false;
        UstawDomyslnySubsys(Lista, w);
        PokazListe(w);
        return true;
    }
    if (przycisk->HasName(u"Edytuj"_s)) {
        if (!akcjaDozwolona || !PrawoEdycji || w < 0)
            return false;
        EdytujKod(w);
        return true;
    }
    if (przycisk->HasName(u"Dodaj"_s)) {
        if (!akcjaDozwolona || !PrawoEdycji)
            return false;
        EdytujKod(-1);
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        if (!akcjaDozwolona || !PrawoEdycji || w < 0)
            return false;
        const QString tekst = fkl::Tlumacz(u"TFmQORKoObsluzPrstr"_s, u"Czy usunąć kod subsys '"_s) +
                              Lista[w]->KodSubsys +
                              fkl::Tlumacz(u"TFmQORKoObsluzPrstr_00001"_s, u"' z listy tego towaru?"_s);
        if (TxTools::MsgBox(tekst, fkl::Tlumacz(u"rifTxToolsMsgBoxstrc_str"_s, u"Usuwanie subsys"_s),
                            TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) ==
            TxTools::idYes) {
            UsunSubsys(Lista, w);
            // Keeps the selection at the same index, now the next record, or falls back to the
            // last one: removing row 2 of 3 selects min(2, 1) = 1, and removing the only row gives
            // -1.
            PokazListe(std::min(w, PodajLiczbeSubsys(&Lista) - 1));
        }
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
