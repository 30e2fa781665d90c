/*
 * Ties the shop fields of the form to the contractor record and manages the shop's warehouse.
 * RejestrujSklep pairs a show lambda with a write-back, and the write-backs require the shop role,
 * so hidden fields do not alter a contractor that is no shop. Several settings are kept in
 * numbered descriptions of the record. The warehouse is picked in SbMagazynClick, compared with
 * other shops by CzyPrzypisacMagazyn, stored as an id with -1 for none, and shown by PokazMagazyn,
 * which caches the last name.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

bool TFmQORFormularzKontrahenta::CzySklepEdytowalny() const
{
    return Kontrahent->CzySklep() && CzyMoznaModyfikowac();
}

// The show lambdas enable fields by the right to modify alone, without asking for the shop role;
// that role is checked when a field is written back.
void TFmQORFormularzKontrahenta::RejestrujSklep()
{
    TDmQORKontrahent* k = Kontrahent;
    Rejestruj(
        EdNrSklepu,
        [=, this] {
            EdNrSklepu->setText(QString::number(k->PodajNrSklepu()));
            EdNrSklepu->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(33));
        },
        [=, this] {
            if (k->CzySklep() && CzyMoznaEdytowacPole(33))
                k->UstawNrSklepu(LiczbaZEdycji(EdNrSklepu, k->PodajNrSklepu()));
        });
    Rejestruj(
        EdNrSeryjny,
        [=, this] {
            EdNrSeryjny->setText(k->PodajNrSeryjny());
            EdNrSeryjny->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            if (CzySklepEdytowalny())
                k->UstawNrSeryjny(EdNrSeryjny->text());
        });
    Rejestruj(
        CbPelnyImport,
        [=, this] {
            CbPelnyImport->setCurrentIndex(k->CzyPelnyImport() ? 1 : 0);
            // The full import choice is open only once the shop has had an import, and the
            // write-back repeats that condition.
            CbPelnyImport->setEnabled(CzyMoznaModyfikowac() && k->CzyBylImport());
        },
        [=, this] {
            if (CzySklepEdytowalny() && k->CzyBylImport() && CbPelnyImport->currentIndex() >= 0)
                k->UstawPelnyImport(CbPelnyImport->currentIndex() == 1);
        });
    Rejestruj(
        CbRola,
        [=, this] {
            const int rola = k->PodajRola();
            // A stored role outside 0 to 3 selects item 0.
            CbRola->setCurrentIndex(rola >= 0 && rola <= 3 ? rola : 0);
            CbRola->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            if (!CzySklepEdytowalny() || CbRola->currentIndex() < 0)
                return;
            k->UstawRola(CbRola->currentIndex());
            // Only a franchise shop has a head office.
            Pokaz(EdCentralaDlaPelvino);
        });
    // Descriptions 90 and 91 hold a three-way setting as text: "0" and "1" select items 0 and 1,
    // and anything else selects item 2. Going back, item 1 is written as "1" and item 2 as an
    // empty description, not as "2".
    for (const auto& [cb, kod] : {std::pair<QComboBox*, int>{CbJQorReplEksportEDI, 90}, {CbJQorReplImportEDI, 91}}) {
        Rejestruj(
            cb,
            [=, this] {
                const int n = LiczbaZOpisu(k->PodajOpis(kod), -1);
                cb->setCurrentIndex(n == 0 || n == 1 ? n : 2);
                cb->setEnabled(CzyMoznaModyfikowac());
            },
            [=, this] {
                const int i = cb->currentIndex();
                if (CzySklepEdytowalny() && i >= 0)
                    k->UstawOpis(kod, i < 2 ? QString::number(i) : QString());
            });
    }
    Rejestruj(EdNumerObcySklepu, [=, this] {
        EdNumerObcySklepu->setText(k->PodajOpis(92));
        EdNumerObcySklepu->setEnabled(false);
    });
    // Two check boxes share description 100, so each one shows only its own half of it.
    for (QCheckBox* cb : {CbBlokWSklepieNwTow, CbBlokWSklepieNwPrasy}) {
        const bool towary = cb == CbBlokWSklepieNwTow;
        Rejestruj(
            cb,
            [=, this] {
                bool t = false, p = false;
                OdczytajBlokadyNowychTowarowIPrasy(k->PodajOpis(100), t, p);
                cb->setChecked(towary ? t : p);
                cb->setEnabled(CzyMoznaModyfikowac());
            },
            [=, this] {
                if (!CzySklepEdytowalny())
                    return;
                bool t = false, p = false;
                // The description is read again just before writing and only this box's flag is
                // replaced. Composing it from stale values would undo a change made by the other
                // box a moment earlier.
                OdczytajBlokadyNowychTowarowIPrasy(k->PodajOpis(100), t, p);
                (towary ? t : p) = cb->isChecked();
                k->UstawOpis(100, ZlozBlokadyNowychTowarowIPrasy(t, p));
            });
    }
    // The priority has one text for display and editing, so the argument is ignored.
    MEdPriorytetRozdzialuStanu->OnGetText = [k](bool) { return QString::number(k->PodajPriorytetRozdzialuStanu()); };
    Rejestruj(
        MEdPriorytetRozdzialuStanu,
        [=, this] {
            MEdPriorytetRozdzialuStanu->setEnabled(CzyMoznaModyfikowac());
            MEdPriorytetRozdzialuStanu->Odswiez();
        },
        [=, this] {
            // Only a shop distributes stock: another contractor gets no priority from a hidden editor.
            if (!CzySklepEdytowalny() || !MEdPriorytetRozdzialuStanu->isModified())
                return;
            // Cleared before the text is checked, so a wrong value is reported once and not again
            // at each later accept. The record keeps its old priority, and the wrong text stays in
            // the editor.
            MEdPriorytetRozdzialuStanu->setModified(false);
            const std::optional<int> n = CalkowitaZPola(MEdPriorytetRozdzialuStanu->text());
            if (!n) {
                TxTools::MsgBox(TekstKontrahenta("MFoAkceptujTxToolsMsgBox_00002",
                                                 "Błędna wartość priorytetu rozdziału stanu."),
                                TekstKontrahenta("MFoAkceptujTxToolsMsgBox_00003", "Błędna wartość"),
                                TxTools::mbOK | TxTools::mbIconWarning);
                return;
            }
            k->UstawPriorytetRozdzialuStanu(*n);
        });
    // Kind 2 is the one that shows the owner's name and birth date. A stored kind outside 0 to 2
    // selects item 0.
    Rejestruj(
        CbRodzajPodmiotu,
        [=, this] {
            const int rodzaj = k->PodajRodzajPodmiotu();
            CbRodzajPodmiotu->setCurrentIndex(rodzaj >= 0 && rodzaj <= 2 ? rodzaj : 0);
            CbRodzajPodmiotu->setToolTip(CbRodzajPodmiotu->currentText());
            CbRodzajPodmiotu->setEnabled(CzyMoznaModyfikowac());
        },
        [=, this] {
            if (!CzySklepEdytowalny() || CbRodzajPodmiotu->currentIndex() < 0)
                return;
            k->UstawRodzajPodmiotu(CbRodzajPodmiotu->currentIndex());
            // Pokaz refills the three owner fields from the record, which would replace texts not
            // yet accepted, so it is skipped while Wszystkie() holds.
            if (Wszystkie())
                return;
            Pokaz(DtpDataUrodzeniaPodmiotu);
            Pokaz(EdImiePodmiotu);
            Pokaz(EdNazwiskoPodmiotu);
        });
    for (const auto& [ed, kod] : {std::pair<QLineEdit*, int>{EdImiePodmiotu, 148}, {EdNazwiskoPodmiotu, 149}}) {
        Rejestruj(
            ed,
            [=, this] {
                const bool widoczny = k->PodajRodzajPodmiotu() == 2;
                ed->setText(k->PodajOpis(kod));
                ed->setEnabled(CzyMoznaModyfikowac());
                ed->setVisible(widoczny);
                // The first name field handles both labels, so they are switched once and not by
                // each field.
                if (ed == EdImiePodmiotu) {
                    LblImiePodmiotu->setVisible(widoczny);
                    LblImiePodmiotu2->setVisible(widoczny);
                }
            },
            [=, this] {
                if (CzySklepEdytowalny())
                    k->UstawOpis(kod, ed->text());
            });
    }
    Rejestruj(
        DtpDataUrodzeniaPodmiotu,
        [=, this] {
            const bool widoczny = k->PodajRodzajPodmiotu() == 2;
            DtpDataUrodzeniaPodmiotu->setVisible(widoczny);
            LblDataUrodzeniaPodmiotu->setVisible(widoczny);
            // Reads the shop tick from the check box, so the date opens as soon as the box is
            // ticked, before the record is asked.
            DtpDataUrodzeniaPodmiotu->setEnabled(CzyMoznaModyfikowac() && CbSklep->isChecked() && widoczny);
            // A new owner's birth date starts where the picker does; a stored one with none shows the zero
            // date, which the picker hands back as none.
            const TDateTime data = OdczytajDate8(k->PodajOpis(147));
            if (!data.IsNull() || !k->CzyNowy())
                DtpDataUrodzeniaPodmiotu->setDate(data.ToQDate());
        },
        [=, this] {
            // Only the owner of a shop run by a natural person has a birth date; nobody else gets the
            // picker's default written.
            if (CzySklepEdytowalny() && k->PodajRodzajPodmiotu() == 2)
                k->UstawOpis(147, FormatujDate8(TDateTime::FromQDate(DtpDataUrodzeniaPodmiotu->date())));
        });

    // Shared by the date fields that follow, which are registered without a write-back: a date
    // that does not exist is shown as an empty text rather than as a zero date.
    const auto data = [this](QLineEdit* ed, bool jest, TDateTime wartosc, int format) {
        ed->setText(jest ? TdtTools::ToString(wartosc, format) : QString());
        ed->setEnabled(CzyMoznaModyfikowac());
    };
    Rejestruj(EdOstImport, [=, this] {
        data(EdOstImport, k->CzyBylImport(), k->PodajOstImport(), TdtTools::dtfDateTime);
    });
    // PodajBilansOtwarcia fills both variables, but only the date is shown here.
    Rejestruj(EdDataBO, [=, this] {
        TDateTime bo;
        int kolejny = 0;
        const bool jest = k->PodajBilansOtwarcia(bo, kolejny);
        data(EdDataBO, jest, bo, TdtTools::dtfDate);
    });
    Rejestruj(EdOstEksport, [=, this] {
        data(EdOstEksport, k->CzyBylEksport(), k->PodajOstEksport(), TdtTools::dtfDateTime);
    });
    Rejestruj(EdPotwEksport, [=, this] {
        // A confirmed export is shown only when the shop has had both an export and an import.
        data(EdPotwEksport, k->CzyBylEksport() && k->CzyBylImport(), k->PodajPotwEksport(), TdtTools::dtfDateTime);
    });
    Rejestruj(
        DtWymImport,
        [=, this] {
            const bool import = k->CzyBylImport();
            // A picker cannot be empty, so a shop that was never imported shows today's date in a
            // disabled field, and the write-back ignores it.
            DtWymImport->setDate((import ? k->PodajWymImport() : TdtTools::Date()).ToQDate());
            DtWymImport->setEnabled(import && CzyMoznaModyfikowac());
        },
        [=, this] {
            if (!CzySklepEdytowalny() || !k->CzyBylImport())
                return;
            // The picker knows days only, while the last import has a time as well. A day after
            // the last import is brought back to it, and an earlier day is stored as its midnight.
            // With the last import on 10 May at 14:30, choosing 3 May stores 3 May 00:00, and
            // choosing 12 May does not go past 10 May 14:30.
            const TDateTime ost = k->PodajOstImport();
            TDateTime wybrana = TDateTime::FromQDate(DtWymImport->date());
            if (TdtTools::DateCompare(wybrana, ost) > 0)
                wybrana = ost;
            wybrana = TDateTime::FromQDate(wybrana.ToQDate());
            k->UstawWymImport(TdtTools::DateCompare(wybrana, ost) >= 0 ? ost : wybrana);
        });
    Rejestruj(EdMagazyn, [this] { PokazMagazyn(); });
    RejestrujPowiazaniaSklepu();
}

void TFmQORFormularzKontrahenta::PokazMagazyn()
{
    PokazPowiazanie(EdMagazyn, SbMagazyn, SbKasujMagazyn, CzyMoznaModyfikowac(), Kontrahent->PodajMagId(),
                    [this](int id) {
                        // The warehouse is loaded only when the id differs from the cached one.
                        // FMagId is set last, so a failed load leaves the old id with its old
                        // name.
                        if (id != FMagId) {
                            auto magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, Wykazy);
                            magazyn->Wczytaj(id);
                            FNazwaMagazynu = magazyn->PodajNazwe();
                            FMagId = id;
                        }
                        return FNazwaMagazynu;
                    },
                    "EdMagazyText");
}

// Tag ends as 1 only if the warehouse was changed or cleared; cancelling the list or declining the
// question in CzyPrzypisacMagazyn leaves both the record and Tag 0. The list object is created on
// the first click and reused later.
void TFmQORFormularzKontrahenta::SbMagazynClick()
{
    PokazKontrolke(EdMagazyn);
    SbMagazyn->setProperty("Tag", 0);
    if (!ListaMagazynow)
        ListaMagazynow = TDmQORWDBase::Utworz<TDmQORListaMagazynow>(nullptr, false, Wykazy);
    bool wszystkie = false;
    int id = -1;
    // The list opens on the record's warehouse or, when there is none, on the one last shown in
    // the field.
    ListaMagazynow->SzukanyId = Kontrahent->PodajMagId() >= 0 ? Kontrahent->PodajMagId() : FMagId;
    try {
        if (ListaMagazynow->WybierzElementLubWszystkie(
                &wszystkie, TekstKontrahenta("ifFMagazynWybierzJzaden", "Brak powiązania"), nullptr, &id)) {
            // The extra list entry for no link comes back through wszystkie and is stored as -1,
            // as is a negative id.
            if (wszystkie || id < 0) {
                Kontrahent->UstawMagId(-1);
                SbMagazyn->setProperty("Tag", 1);
            } else if (CzyPrzypisacMagazyn(id)) {
                Kontrahent->UstawMagId(id);
                SbMagazyn->setProperty("Tag", 1);
            }
        }
    } catch (...) {
        // The field is shown again before the exception goes on, so it matches the record even
        // after a failure.
        Pokaz(EdMagazyn);
        throw;
    }
    Pokaz(EdMagazyn);
}

// Returns true without asking when no other shop uses the warehouse. Otherwise the answer decides,
// with the second button, No, as the default, so a hasty Enter does not assign a shared warehouse.
bool TFmQORFormularzKontrahenta::CzyPrzypisacMagazyn(int magId)
{
    // A saved shop is left out of the search; a shop not yet saved finds the warehouse of any shop.
    const int sklepId = Kontrahent->CzySklep() && !Kontrahent->CzyNowy() ? Kontrahent->PodajId() : -1;
    QString nazwa;
    bool nieaktywny = false;
    int inny = -1;
    if (!SzukajSklepuZMagazynem(Wykazy, magId, sklepId, inny, nazwa, nieaktywny))
        return true;
    QString tekst = TekstKontrahenta("TFmQORFoSbMagazystr", "Wskazany magazyn jest już przypisany do innego ");
    if (nieaktywny)
        tekst += TekstKontrahenta("TFmQORFoSbMagazystr_00001", "USUNIĘTEGO ");
    tekst += TekstKontrahenta("TFmQORFoSbMagazystr_00002", "sklepu:\n") + nazwa +
             TekstKontrahenta("QORFoSbMagazystrnazwaSkl", " [Id: ") + QString::number(inny) + QStringLiteral("]\n") +
             TekstKontrahenta("TFmQORFoSbMagazystr_00003", "Taka konfiguracja, w określonych przypadkach\n") +
             TekstKontrahenta("TFmQORFoSbMagazystr_00004", "może powodować zapis błędnych danych do bazy.\n\n") +
             TekstKontrahenta("TFmQORFoSbMagazystr_00005", "Kontynuować przypisanie magazynu?");
    return Pytaj(tekst, TekstKontrahenta("YesTxToolsMsgBoxstrc_str_00001", "Magazyn już przypisany"),
                 TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2);
}

// Clears the link at once, without a question, and redraws the field from the record.
void TFmQORFormularzKontrahenta::SbKasujMagazynClick()
{
    PokazKontrolke(EdMagazyn);
    SbKasujMagazyn->setProperty("Tag", 0);
    Kontrahent->UstawMagId(-1);
    Pokaz(EdMagazyn);
}
