/*
 * Drives a list window's row context menu and its printing, exporting and e-mailing of the list.
 * The context menu stores the clicked row's keys, deleted flag and cell text in the FMenu fields,
 * and the later menu action works from those fields rather than from the screen. A print run
 * checks that the list is complete, settles which rows to take, then hands a set of callbacks to
 * the print module. Those callbacks must run in order: columns are defined first, which creates
 * the row record and clears the field map, then fields are bound, then rows are visited and values
 * read. Closing the window is refused while a message is being sent.
 */
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "framework/ui/PocztaWykazu.h"
#include "framework/ui/WydrukWykazu.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_RekDlaDrukEksp.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/ui/FmQORWykLadWTleOkno.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace FmQORWykLadWTleOkno_Wydruk_detail
{
// Print kinds by menu item, as the list's CzyAkcjaDozwolona numbers them; the print module's target follows.
struct TRodzajWydruku {
    int Rodzaj;
    int Cel;
};
// The order must match the menu item array in PokazMenuDrukowania, which reads this table by the
// same index. Index 4 is the template item, so kind 0 sits between kinds 4 and 5.
constexpr TRodzajWydruku RodzajeWydruku[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, -1}, {5, 4}, {6, 5}};

// Gives -1 for an unknown kind and also for kind 0, which has no target of its own.
// DrukujLubEksportuj handles kind 0 separately and so does not ask for its target.
int CelWydruku(int rodzaj)
{
    for (const TRodzajWydruku& r : RodzajeWydruku)
        if (r.Rodzaj == rodzaj)
            return r.Cel;
    return -1;
}

// The e-mail kinds 5 and 6 count as exports too; kinds 0 and 1 are worded as printing in the
// questions to the user.
bool CzyEksport(int rodzaj)
{
    return rodzaj >= 2 && rodzaj <= 6;
}

bool CzyEmail(int rodzaj)
{
    return rodzaj == 5 || rodzaj == 6;
}

// Suffix that turns a column's field name into the name of its summary field.
// ZdefiniujKolumnyWydruku appends it and PodajWartoscPolaWydruku cuts it off again, so both must
// use this one constant.
const QString Podsumowanie = QStringLiteral("_Podsumowanie");
} // namespace FmQORWykLadWTleOkno_Wydruk_detail
using namespace FmQORWykLadWTleOkno_Wydruk_detail;

// Sets the items from the state that PokazMenuPodreczne has just stored, which is why the row and
// column arguments are not used. FMenuId below zero means that no row is under the menu.
void TFmQORWykLadWTleOkno::UstawMenuPodreczne(int /*wiersz*/, int /*kolumna*/)
{
    const bool jestWiersz = FMenuId >= 0;
    using TOpis = bool (TQORWykLadWTle_Abstrakcyjny::*)(QString&, bool, bool&);
    // Asks the list through a member pointer whether an action is shown, how it is worded and
    // whether it is active. The item is enabled only if the list allows it and the row condition
    // holds as well, so the list's answer alone is not enough.
    auto ustaw = [this](QAction* a, TOpis opisAkcji, bool warunek) {
        QString opis = a->text();
        bool aktywny = false;
        const bool widoczny = (FLista.*opisAkcji)(opis, true, aktywny);
        a->setVisible(widoczny);
        // The text of a hidden item is left as it was, so a description from a refused action does
        // not reach the menu.
        if (widoczny)
            a->setText(opis);
        a->setEnabled(widoczny && aktywny && warunek);
    };
    ustaw(PMISzczegoly, &TQORWykLadWTle_Abstrakcyjny::PodajOpisSzczegolow, jestWiersz);
    ustaw(PMIDodaj, &TQORWykLadWTle_Abstrakcyjny::PodajOpisDodaj, true);
    ustaw(PMIKlonuj, &TQORWykLadWTle_Abstrakcyjny::PodajOpisKlonuj, jestWiersz);
    // Delete and restore exclude each other through the deleted flag: for one row at most one of
    // them can be enabled.
    ustaw(PMIUsun, &TQORWykLadWTle_Abstrakcyjny::PodajOpisUsun, jestWiersz && !FMenuUsuniety);
    ustaw(PMIPrzywroc, &TQORWykLadWTle_Abstrakcyjny::PodajOpisPrzywroc, jestWiersz && FMenuUsuniety);
    PMIKopiujTekstKomorki->setVisible(true);
    PMIKopiujTekstKomorki->setEnabled(!FMenuTekst.isEmpty());
}

// Captures the row state before the menu items are set, because UstawMenuPodreczne reads only the
// stored fields. A null point refreshes the state and the items without opening the menu.
void TFmQORWykLadWTleOkno::PokazMenuPodreczne(int wiersz, int kolumna, const QPoint& ekran)
{
    if (!FLista.PodajStanWiersza(wiersz, FMenuDrugiKlucz, FMenuId, FMenuUsuniety)) {
        // When the list cannot give the row's state, the keys are set to -1 so that no earlier row
        // stays the target of an action.
        FMenuDrugiKlucz = -1;
        FMenuId = -1;
        FMenuUsuniety = true;
    }
    FMenuTekst = FMenuId >= 0 ? FLista.PodajTekst(wiersz, kolumna) : QString();
    UstawMenuPodreczne(wiersz, kolumna);
    if (!ekran.isNull())
        PopMen->popup(ekran);
}

// Runs the chosen action on the row remembered by PokazMenuPodreczne. Each list operation is
// preceded by the same conditions that enable its menu item, so a call that does not come from the
// menu is held to them too.
void TFmQORWykLadWTleOkno::PMIAkcja(int akcja)
{
    using TOpis = bool (TQORWykLadWTle_Abstrakcyjny::*)(QString&, bool, bool&);
    // Asks for permission again at the moment of the action; the description text is needed only
    // for the call and is dropped. The action must be both visible and active.
    auto dozwolona = [this](TOpis opisAkcji) {
        QString opis;
        bool aktywny = false;
        return (FLista.*opisAkcji)(opis, true, aktywny) && aktywny;
    };
    const bool jestWiersz = FMenuId >= 0;
    int k = -1, id = -1;
    switch (akcja) {
    case 0:
        // The order of the conditions matters: the list operation stands last, so it runs only
        // after the checks pass, and the reload follows only if it returns true.
        if (jestWiersz && dozwolona(&TQORWykLadWTle_Abstrakcyjny::PodajOpisSzczegolow) &&
            FLista.PokazSzczegoly(FMenuDrugiKlucz, FMenuId))
            PrzeladujWykaz(true);
        break;
    case 1:
        if (dozwolona(&TQORWykLadWTle_Abstrakcyjny::PodajOpisDodaj))
            PrzeladujPoDodaniu(FLista.Dodaj(k, id), k, id);
        break;
    case 2:
        if (jestWiersz && dozwolona(&TQORWykLadWTle_Abstrakcyjny::PodajOpisKlonuj))
            PrzeladujPoDodaniu(FLista.Klonuj(FMenuDrugiKlucz, FMenuId, k, id), k, id);
        break;
    case 3:
        if (jestWiersz && !FMenuUsuniety && dozwolona(&TQORWykLadWTle_Abstrakcyjny::PodajOpisUsun) &&
            FLista.Usun(FMenuDrugiKlucz, FMenuId))
            PrzeladujWykaz(true);
        break;
    case 4:
        if (jestWiersz && FMenuUsuniety && dozwolona(&TQORWykLadWTle_Abstrakcyjny::PodajOpisPrzywroc) &&
            FLista.Przywroc(FMenuDrugiKlucz, FMenuId))
            PrzeladujWykaz(true);
        break;
    case 5:
        if (!FMenuTekst.isEmpty())
            QApplication::clipboard()->setText(FMenuTekst);
        break;
    default:
        break;
    }
}

// Tells whether at least one kind of print or export is available, stopping at the first one
// allowed. A nonzero argument is passed to the list as true.
bool TFmQORWykLadWTleOkno::CzyDrukowanieDozwolone(int pytanie)
{
    const bool teraz = pytanie != 0;
    for (int rodzaj : {1, 2, 3, 4})
        if (FLista.CzyAkcjaDozwolona(rodzaj, teraz))
            return true;
    // Template printing counts only when a handler is attached, since without one there is nothing
    // to run.
    if (FLista.OnDrukujWgSzablonu && FLista.CzyAkcjaDozwolona(0, teraz))
        return true;
    return FLista.CzyAkcjaDozwolona(5, teraz) || FLista.CzyAkcjaDozwolona(6, teraz);
}

void TFmQORWykLadWTleOkno::PokazMenuDrukowania(TMStatusButton* przycisk)
{
    QAction* pozycje[] = {PMIDrukujNaDrukarce,       PMIDrukujDoExcel,    PMIDrukujDoPliku,
                          PMIDrukujDoOpenOffice,     PMIDrukujWgSzablonu, PMIDrukujEksportPdfNaEmail,
                          PMIDrukujEksportXlsNaEmail};
    for (int i = 0; i < 7; ++i)
        pozycje[i]->setEnabled(FLista.CzyAkcjaDozwolona(RodzajeWydruku[i].Rodzaj, true));
    // The loop has set this item from the list's permission alone; here the handler is required
    // too. Unlike the other items, which are only greyed out, this one is hidden when it is not
    // available.
    PMIDrukujWgSzablonu->setEnabled(PMIDrukujWgSzablonu->isEnabled() && bool(FLista.OnDrukujWgSzablonu));
    PMIDrukujWgSzablonu->setVisible(PMIDrukujWgSzablonu->isEnabled());
    if (przycisk)
        przycisk->DoPopupMenu(PopMenDrukuj);
}

// Runs one print, export or e-mail from the first question to the sent message. FWydrukWiersze
// carries the choice of rows: null means the whole list, while an existing set, even an empty one,
// means just the rows in it.
void TFmQORWykLadWTleOkno::DrukujLubEksportuj(int rodzaj)
{
    // Row numbers and summaries are taken straight from the list, so nothing starts while its
    // index is incomplete, data is loading or summaries are awaited.
    if (!FIndeksKompletny || FLista.CzyWczytuje() || FLista.CzyCzekaNaPodsumowania() ||
        !FLista.CzyAkcjaDozwolona(rodzaj, true))
        return;
    const bool eksport = CzyEksport(rodzaj);
    const QString tytulPytan = eksport ? QStringLiteral("Eksport listy") : QStringLiteral("Wydruk listy");
    const QString czasownik = eksport ? QStringLiteral("eksportować") : QStringLiteral("drukować");
    QString tytul = QStringLiteral("Wykaz");
    QString podtytul;
    QString klucz = FLista.PodajKluczRejestru();
    FLista.PodajTytul(tytul, podtytul, klucz);
    // Drops any earlier row choice, so that the paths below which create no set print the whole
    // list.
    FWydrukWiersze.reset();

    const int wierszy = FLista.PodajLiczbeWierszy();
    if (wierszy <= 0) {
        // The second button is the default here, so confirming without reading does not produce an
        // empty document.
        if (TxTools::MsgBox(QStringLiteral("Lista jest pusta. Czy ") + czasownik + QLatin1Char('?'),
                            tytulPytan, TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2) !=
            TxTools::idYes)
            return;
    } else if (FLista.PodajDzialanieOkna().Tryb == TQORWykLadWTle_DzialanieOkna::WyborWielu) {
        const int zaznaczonych = FLista.PodajLiczbeZaznaczonych();
        QString tekst =
            QStringLiteral("Lista zawiera elementów: ") + QString::number(wierszy) + QStringLiteral("\r\n");
        // The answer "yes" means selected rows only, also when none is selected; the wording then
        // says plainly that the result will be an empty list.
        if (zaznaczonych > 0)
            tekst += QStringLiteral("Zaznaczono elementów: ") + QString::number(zaznaczonych) +
                     QStringLiteral(". ") + QStringLiteral("Czy ") + czasownik +
                     QStringLiteral(" tylko zaznaczone?\r\n") + QStringLiteral("[tak] - ") + czasownik +
                     QStringLiteral(" tylko zaznaczone\r\n");
        else
            tekst += QStringLiteral("Nie zaznaczono ani jednego elementu. ") + QStringLiteral("Czy ") +
                     czasownik + QStringLiteral(" pustą listę?\r\n") + QStringLiteral("[tak] - ") +
                     czasownik + QStringLiteral(" pustą listę\r\n");
        tekst += QStringLiteral("[nie] - ") + czasownik + QStringLiteral(" całą listę\r\n") +
                 QStringLiteral("[anuluj] - rezygnacja\r\n");
        const int odpowiedz =
            TxTools::MsgBox(tekst, tytulPytan, TxTools::mbYesNoCancel | TxTools::mbIconQuestion);
        if (odpowiedz == TxTools::idYes) {
            // With nothing selected the set stays empty but not null, so the row count becomes 0
            // instead of the full list.
            FWydrukWiersze = std::make_unique<TMacSetOfIntegers>();
            FLista.PodajZaznaczoneWiersze(*FWydrukWiersze);
        } else if (odpowiedz != TxTools::idNo) {
            return;
        }
    }
    // Created only after the questions, so cancelling leaves FPoczta as it was.
    if (CzyEmail(rodzaj))
        FPoczta = TPocztaWykazu::Utworz(FLista.PodajWykazy());

    QString plik;
    // Shared by the normal and the exception path. It switches the e-mail export mode off and
    // releases the row set, so neither carries over to the next run.
    auto sprzataj = [this, rodzaj] {
        if (CzyEmail(rodzaj))
            WydrukWykazu::UstawEksportEmail(FLista.PodajWykazy(), false);
        FWydrukWiersze.reset();
    };
    try {
        if (CzyEmail(rodzaj))
            WydrukWykazu::UstawEksportEmail(FLista.PodajWykazy(), true);
        if (rodzaj == 0) {
            if (FLista.OnDrukujWgSzablonu)
                FLista.OnDrukujWgSzablonu(this, FWydrukWiersze.get());
        } else {
            WydrukWykazu::TWywolania w;
            w.PodajDaneKomorkiWydruku = [](TQORDaneKolumnyTabeli&, QString&, TDateTime&, double&, int&) {};
            w.UzupelnijKolumnyWydruku = [](TQORListaDanychKolumnyTabeli&, TQORListaKolumnTabeli&) {};
            w.PrzygotujKolumnyWydruku = [this](TQORListaDanychKolumnyTabeli& d, TQORListaKolumnTabeli& k,
                                               int) { ZdefiniujKolumnyWydruku(d, k); };
            w.PowiazKolumneZPolem = [this](TQORDaneKolumnyTabeli& p) { PowiazPoleWydruku(p); };
            w.PrzejdzDoWierszaWydruku = [this](int n) { PrzejdzDoWierszaWydruku(n); };
            w.PodajWartoscKomorki = [this](TQORDaneKolumnyTabeli& p, QString& t, TDateTime& d, double& l,
                                           int& c) {
                // The print module uses TDateTime while the list works with QDateTime. An invalid
                // date is not converted, and the caller's value then stays unchanged.
                QDateTime data;
                PodajWartoscPolaWydruku(p, t, data, l, c);
                if (data.isValid())
                    d = TDateTime::FromQDateTime(data);
            };
            // The print module counts rows from 0 up to this number. With 3 rows selected out of
            // 200 it gets 3, and PrzejdzDoWierszaWydruku turns 0, 1 and 2 into the real list rows.
            const int ile = FWydrukWiersze ? FWydrukWiersze->GetCount() : wierszy;
            plik = WydrukWykazu::DrukujLubEksportujTabele(FLista.PodajWykazy(), tytul, podtytul, w, ile,
                                                          CelWydruku(rodzaj), klucz);
        }
    } catch (...) {
        sprzataj();
        throw;
    }
    sprzataj();

    // The message is built only when the export returned a file name that is not blank, because
    // that file is its attachment.
    if (CzyEmail(rodzaj) && FPoczta && !plik.trimmed().isEmpty()) {
        FPoczta->WstepnieFormatujWiadomosc();
        FPoczta->OdczytajKonfiguracje(false);
        FPoczta->UstawTypDokumentu(podtytul);
        FPoczta->UstawTemat(tytul);
        FPoczta->UstawTresc(podtytul);
        FPoczta->UstawAdresKontrahenta(-1);
        FPoczta->DodajZalacznik(plik);
        FPoczta->WyslijEmail();
    }
}

// Makes two passes over the header sections. The first registers a field for every known column,
// hidden ones included, and adds up the visible widths; the second creates print columns for the
// visible ones, which needs both the fields and the finished total.
void TFmQORWykLadWTleOkno::ZdefiniujKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane,
                                                   TQORListaKolumnTabeli& kolumny)
{
    TQORWykLadWTle_Ustawienia& u = FLista.PodajUstawienia();
    const bool podsumowania = FLista.CzyPodsumowaniaPokazane();
    const TMSections& sekcje = HdTabela->GetSections();
    int suma = 0;
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        const TQORWykLadWTle_Kolumna* k = u.ZnajdzKolumneId(s->GetTag());
        if (!k)
            continue;
        dane.Dodaj(k->NazwaPola, k->Tytul, k->TypWartosci, k->Wyrownanie, nullptr);
        if (s->GetVisible())
            suma += s->GetWidth();
        // The summary is a separate field of type 0, so its value goes out as text whatever the
        // type of the column.
        if (podsumowania && k->MaPodsumowanie)
            dane.Dodaj(k->NazwaPola + Podsumowanie, k->Tytul, 0, k->Wyrownanie, nullptr);
    }
    // Keeps the division below from dividing by zero when no visible column has a width.
    suma = std::max(suma, 1);
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        const TQORWykLadWTle_Kolumna* k = u.ZnajdzKolumneId(s->GetTag());
        if (!k || !s->GetVisible())
            continue;
        TQORKolumnaTabeli* kolumna = kolumny.PodajKolumne(kolumny.DodajKolumne(k->Tytul));
        kolumna->DodajPole(k->NazwaPola, dane);
        // Width as a whole percentage of the visible total: widths 150 and 50 give 75 and 25.
        // Fractions are cut off, so three equal columns get 33 each and the sum is 99.
        kolumna->UstawSzerokosc(s->GetWidth() * 100 / suma);
        if (podsumowania && k->MaPodsumowanie)
            kolumna->UstawPodsumowanieZ(k->NazwaPola + Podsumowanie, dane);
    }
    // A new record and an empty field map start each run; PowiazPoleWydruku fills both afterwards,
    // so binding must not come before this.
    FRekordWydruku = std::make_unique<TQORWykLadWTle_RekDlaDrukEksp>(FLista);
    FPolaWydruku.clear();
}

// Maps a print field to a column id and tells the row record to supply that column. A name that
// matches no column is stored with -1, which later sends PodajWartoscPolaWydruku to its summary
// branch.
void TFmQORWykLadWTleOkno::PowiazPoleWydruku(TQORDaneKolumnyTabeli& pole)
{
    const TQORWykLadWTle_Kolumna* k = FLista.PodajUstawienia().ZnajdzKolumne(pole.NazwaPola.trimmed());
    // A field name already in the map has its id replaced, so each name keeps a single entry.
    for (auto& [nazwa, id] : FPolaWydruku)
        if (TQORDaneKolumnyTabeli::CzyTaSamaNazwa(nazwa, pole.NazwaPola)) {
            id = k ? k->Id : -1;
            return;
        }
    FPolaWydruku.emplace_back(pole.NazwaPola, k ? k->Id : -1);
    if (k && FRekordWydruku)
        FRekordWydruku->DodajKolumne(k->Id);
}

// Translates the print module's row number into a list row. If the selected set holds 4, 9 and 17
// at positions 0 to 2, number 1 leads to row 9; without a set the number is the row itself.
// Negative or too large numbers do not move the record.
void TFmQORWykLadWTleOkno::PrzejdzDoWierszaWydruku(int numer)
{
    int wiersz = -1;
    if (numer >= 0) {
        if (FWydrukWiersze)
            wiersz = numer < FWydrukWiersze->GetCount() ? FWydrukWiersze->GetValues(numer) : -1;
        else
            wiersz = numer;
        if (wiersz >= FLista.PodajLiczbeWierszy())
            wiersz = -1;
    }
    if (FRekordWydruku && wiersz >= 0)
        FRekordWydruku->WymagajWiersza(wiersz);
}

// Reads one field from the row set by PrzejdzDoWierszaWydruku. Only the output that fits the
// field's type is written; the others keep the caller's values.
void TFmQORWykLadWTleOkno::PodajWartoscPolaWydruku(TQORDaneKolumnyTabeli& pole, QString& tekst,
                                                   QDateTime& data, double& liczba, int& calkowita)
{
    int id = -1;
    for (const auto& [nazwa, kolumna] : FPolaWydruku)
        if (TQORDaneKolumnyTabeli::CzyTaSamaNazwa(nazwa, pole.NazwaPola))
            id = kolumna;
    if (id >= 0 && FRekordWydruku) {
        // Types 1 and 2 go out as integers, 3 and 4 as floating point, 5 to 7 as dates, and every
        // other type as text.
        switch (pole.Typ) {
        case 1:
        case 2:
            calkowita = FRekordWydruku->PodajLiczbe(id);
            break;
        case 3:
        case 4:
            liczba = FRekordWydruku->PodajWartosc(id);
            break;
        case 5:
        case 6:
        case 7:
            data = FRekordWydruku->PodajDate(id);
            break;
        default:
            tekst = FRekordWydruku->PodajTekst(id);
            break;
        }
        return;
    }
    // The search starts at position 1, so a name consisting of the suffix alone is not taken for a
    // summary. For "Kwota_Podsumowanie" the suffix is found at 5, and the first 5 characters name
    // the column whose summary text is returned.
    const int p = pole.NazwaPola.indexOf(Podsumowanie, 1);
    if (p > 0)
        if (const TQORWykLadWTle_Kolumna* k =
                FLista.PodajUstawienia().ZnajdzKolumne(pole.NazwaPola.left(p).trimmed()))
            tekst = FLista.PodajTekstPodsumowania(k->Id);
}

// Returning false keeps the window open while the mail object it holds is still sending; otherwise
// the base class decides.
bool TFmQORWykLadWTleOkno::FormCloseQuery()
{
    if (FPoczta && FPoczta->CzyWysyla()) {
        TxTools::MsgBox(QStringLiteral("Aktywne okno wysyłania wiadomości Email, zamknij okno wiadomości."),
                        QStringLiteral("Uwaga"), TxTools::mbIconWarning);
        return false;
    }
    return TFmQORWDDlgBase::FormCloseQuery();
}
