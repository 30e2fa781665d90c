/*
 * Turns the pattern window's grid into a print-out and fills an open carton template from the
 * contents of another carton. For printing, Drukuj has PrzygotujWydruk read the header sections,
 * the grid's own text callback and the edit fields into two blocks, then passes these to the grid
 * print, so the paper shows what the window shows. For copying, the source carton's positions are
 * reduced to pairs of size value and quantity, and each pair is matched to goods of an article the
 * user picks. The copy changes the open template only after every source position has passed the
 * checks, and it calls no save itself.
 */
#include "dialogs/ui/FmQORFormularzWzorca.h"

#include "dialogs/SprawdzenieWzorca.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORTowar.h"
#include "goods/DmQORWzorzec.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "printing/DmQORGridPrint.h"
#include "printing/QORDaneDoWydruku.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// The id is plain Latin-1, but the default must be decoded as UTF-8 because the defaults hold
// Polish letters; "Wartość" would come out garbled otherwise.
QString TekstWzorca(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFmWz"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// Titles may always wrap; the last argument decides only whether the values wrap too.
void DodajKolumne(TQORDaneDoWydruku& blok, const QString& nazwa, const QString& tytul, int szerokosc,
                  int szerokoscTxt, int typ, bool obaZnaczniki)
{
    DfGrPrintRec k;
    k.Nazwa = nazwa;
    k.Tytul = tytul;
    k.Szerokosc = szerokosc;
    k.SzerokoscTxt = szerokoscTxt;
    k.Typ = typ;
    k.ZawijajTytul = true;
    k.ZawijajWartosc = obaZnaczniki;
    blok.Kolumny.Dodaj(k);
}
} // namespace

TWydrukWzorca::TWydrukWzorca()
    : Pozycje(std::make_unique<TQORDaneDoWydruku>()), Podsumowanie(std::make_unique<TQORDaneDoWydruku>())
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete TQORDaneDoWydruku to
// delete it and the header only declares that class.
TWydrukWzorca::~TWydrukWzorca() = default;

// Expects a freshly built TWydrukWzorca: rows are appended after LiczbaWierszy and the columns are
// defined only while the block has none. It reads the controls, so the window must already be
// filled.
void TFmQORFormularzWzorca::PrzygotujWydruk(TWydrukWzorca& wydruk)
{
    TQORDaneDoWydruku& pozycje = *wydruk.Pozycje;
    pozycje.PokazRamkeNaglowka = false;
    TQORDaneDoWydruku& suma = *wydruk.Podsumowanie;
    suma.PokazLp = false;
    suma.PokazRamkeNaglowka = false;
    suma.DopasujDoSzerokosci = false;

    PanPozycje->hide();
    // The destructor shows the panel again on every way out, an exception included. It lives to
    // the end of the method, so the panel stays hidden during all the reading below.
    struct TPokaz {
        QWidget* Panel;
        ~TPokaz() { Panel->show(); }
    } pokaz{PanPozycje};
    // The visible sections in their order: the grid's columns as the user sees them.
    std::vector<int> widoczne;
    const TMSections& sekcje = HdPozycje->GetSections();
    for (int i = 0; sekcje.GetItem(i) != nullptr; ++i)
        if (sekcje.GetItem(i)->GetVisible())
            widoczne.push_back(i);
    // While the template can be saved, the grid's last row is left out of the print: 5 grid rows
    // give 4 printed ones, and a read-only template prints all 5.
    const int wierszy = GrPozycje->GetRowCount() - (CzyMoznaZapisac() ? 1 : 0);
    const QString lp = TekstWzorca("HdPozycjeSectionsLPTitle", "LP");
    for (int i = 0; i < wierszy; ++i) {
        // Taken once per row, before the inner loop adds columns; testing it inside that loop
        // would stop after the first column. A grid without rows to print therefore defines no
        // columns either.
        const bool pierwszy = pozycje.Kolumny.PodajLiczbeRekordow() == 0;
        for (int p = 0; p < int(widoczne.size()); ++p) {
            const TMSection* s = sekcje.GetItem(widoczne[p]);
            // The LP section is recognised by its title, so the text looked up above has to be the
            // same one the header shows. The skipped section still uses up its p: with LP in
            // front, the next sections get 1, 2 and so on, the numbering from 1 that the summary
            // rows use as well.
            if (s->GetTitle() == lp)
                continue;
            if (pierwszy) {
                // Row 0 speaks for the whole column: its alignment picks the column type, with 5
                // for right-aligned text, as in the summary's value column, and 256 for the rest.
                // Left is the fallback when the grid has no alignment callback.
                Qt::Alignment a = Qt::AlignLeft;
                if (GrPozycje->OnGetAlignment)
                    GrPozycje->OnGetAlignment(widoczne[p], 0, a);
                // The print width is 2.5 times the screen width, cut to a whole number: a section
                // 75 wide gives 187.
                DodajKolumne(pozycje, u"C_"_s + QString::number(p), s->GetTitle(), int(2.5 * s->GetWidth()),
                             s->GetWidth(), (a & Qt::AlignRight) ? 5 : 256, true);
            }
            QString tekst;
            GrPozycje->OnGetText(widoczne[p], i, tekst);
            tekst = tekst.trimmed();
            if (!tekst.isEmpty())
                pozycje.UstawTekst(p, pozycje.LiczbaWierszy, tekst);
        }
        // Counted even when all the cells were empty, so printed rows keep the positions of the
        // grid rows.
        ++pozycje.LiczbaWierszy;
    }

    DodajKolumne(suma, u"C_Opis1"_s, TekstWzorca("DrukujPodsumowanie", "Podsumowanie"), 500, 20, 256, false);
    DodajKolumne(suma, u"C_Opis2"_s, TekstWzorca("DrukujWartosc", "Wartość"), 200, 20, 5, false);
    // Both cells go into the current row before the counter moves on; columns are addressed from 1
    // here.
    auto wiersz = [&suma](const QString& opis, const QString& wartosc) {
        suma.UstawTekst(1, suma.LiczbaWierszy, opis);
        suma.UstawTekst(2, suma.LiczbaWierszy, wartosc);
        ++suma.LiczbaWierszy;
    };
    wiersz(TekstWzorca("DrukujRazemZak", "Razem w cenie zakupu (ewidencyjnej)"), MEdRazemZak->text());
    wiersz(TekstWzorca("DrukujRazemDet", "Razem w cenie detalicznej"), MEdRazemSp->text());
    if (MEdStrata->isVisible())
        wiersz(TekstWzorca("DrukujStrata", "Strata %"), MEdStrata->text());

    wydruk.Tytul = windowTitle();
    wydruk.Etykiety[0] = TekstWzorca("DrukujNazwa", "Nazwa:");
    wydruk.Wartosci[0] = PodajWzorzec().PodajNazwa();
    const QString opis = PodajWzorzec().PodajOpis();
    if (CbAutomatyczny->isVisible()) {
        // The description always takes pair 2. The automatic flag takes pair 1 beside a
        // description, and moves to pair 2 when there is none, leaving pair 1 empty.
        const int para = opis.isEmpty() ? 2 : 1;
        wydruk.Etykiety[para] = TekstWzorca("DrukujAutomatyczny", "Receptura automat.");
        wydruk.Wartosci[para] =
            CbAutomatyczny->isChecked() ? TekstWzorca("DrukujTak", "Tak") : TekstWzorca("DrukujNie", "Nie");
    }
    if (!opis.isEmpty()) {
        wydruk.Etykiety[2] = TekstWzorca("DrukujOpis", "Opis");
        wydruk.Wartosci[2] = opis;
    }
}

void TFmQORFormularzWzorca::Drukuj()
{
    TWydrukWzorca wydruk;
    PrzygotujWydruk(wydruk);
    // The tables are plain pointers into wydruk, which keeps ownership and must outlive the print
    // call.
    TDmQORGridPrint::TTabele tabele{wydruk.Pozycje.get(), wydruk.Podsumowanie.get()};
    TDmQORGridPrint::DrukujDane(Wykazy, tabele, wydruk.Tytul, wydruk.Etykiety[0], wydruk.Wartosci[0],
                                wydruk.Etykiety[1], wydruk.Wartosci[1], wydruk.Etykiety[2],
                                wydruk.Wartosci[2], false, nullptr, nullptr);
}

// Position 0 of the template must already be the carton being filled. Cancelling or a failed check
// leaves the positions as they were; otherwise the matched goods are added to those already there.
void TFmQORFormularzWzorca::KopiujZawartoscKartonu()
{
    TDmQORWzorzec& w = PodajWzorzec();
    const int nowyKarton = w.PodajTowar(0);
    int zrodlo = -1;
    {
        // The new carton cannot be its own source.
        TMacSetOfIntegers pominiete(0);
        pominiete.Add(nowyKarton);
        auto lista = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, false, Wykazy);
        lista->GrupyTypowWybrane.Clear();
        lista->GrupyTypowWybrane.Add(0);
        lista->GrupyTypowDostepne.Clear();
        lista->GrupyTypowDostepne.Add(0);
        // Only cartons are offered; vignettes, sets and recipe goods keep what the filter gave them.
        lista->UstawWlasnyFiltrRodzajow(true);
        lista->RodzajZwykle = false;
        lista->RodzajPrasa = false;
        lista->RodzajPaliwa = false;
        lista->RodzajKartony = true;
        // The list keeps only a pointer to the set, so the set is declared before the list and is
        // destroyed after it.
        lista->BezTowarow = &pominiete;
        if (!lista->WybierzElement(nullptr, &zrodlo) || zrodlo < 0 || zrodlo == nowyKarton)
            return;
    }
    const QString nieMozna = TekstWzorca("KopiujZawartoscKartonustrc_str", "Nie można skopiować");
    const QString kopiowanie =
        TekstWzorca("KopiujZawartoscKartonustrc_str_00001", "Kopiowanie wzorca zawartości");
    int liczba = 0;
    bool poprawny = false;
    const int wzorzecId = PobierzWzorceTowaru(Wykazy, zrodlo, false, liczba, poprawny);
    if (wzorzecId < 0 || !poprawny) {
        TxTools::MsgBox(
            TekstWzorca("KopiujZawartoscKartonustr", "Wybrany karton nie ma zdefiniowanej zawartości\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00001",
                            "lub jego wzorzec zawartości nie jest poprawny.\r\n"),
            nieMozna, TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    // One pattern passes without a question; from two up the user must confirm, and anything but
    // Yes ends the copy.
    if (liczba >= 2 &&
        TxTools::MsgBox(
            TekstWzorca("KopiujZawartoscKartonustr_00002",
                        "Wybrany karton ma zdefiniowany więcej niż jeden wzorzec zawartości.\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00003",
                            "Program wybrał tylko jeden z nich, być może niewłaściwy.\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00004", "Czy kontynuować?"),
            kopiowanie, TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) != TxTools::idYes)
        return;

    // The sizes of the source contents in their order: the value of one size parameter and the quantity.
    std::vector<std::pair<int, Currency>> rozmiary;
    int parametr = -1;
    int artykul = -1;
    bool niepoprawny = false;
    {
        auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
        towar->Wczytaj(nowyKarton);
        // Read before the loop below loads other goods into the same object.
        artykul = towar->PodajArtId();
        auto zrodlowy = TDmQORWDBase::Utworz<TDmQORWzorzec>(nullptr, Wykazy);
        zrodlowy->Wczytaj(wzorzecId);
        auto kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, Wykazy);
        kategoria->Nowy();
        std::set<int> wartosci;
        // Starts at 1 because position 0 is the carton itself. A source with nothing else leaves
        // rozmiary empty, which is not an error: the article is still asked for, but nothing is
        // added.
        for (int j = 1; j < zrodlowy->PodajLiczbePozycji() && !niepoprawny; ++j) {
            towar->Wczytaj(zrodlowy->PodajTowar(j));
            const int katId = towar->PodajKatId();
            if (katId < 0) {
                niepoprawny = true;
                break;
            }
            // The category is loaded for the first position and then only when it changes, so ten
            // goods of one category cost one load.
            if (kategoria->CzyNowy() || kategoria->PodajId() != katId)
                kategoria->Wczytaj(katId);
            const int p = kategoria->PodajParametrRozmiaru();
            // Categories may differ as long as they name the same size parameter, since one
            // parametr serves the whole search later on.
            if (p < 0 || (parametr >= 0 && p != parametr)) {
                niepoprawny = true;
                break;
            }
            parametr = p;
            const int v = towar->PodajWartoscParametru(parametr);
            // The size value is the only key for finding the new goods, so it must be unique:
            // values 11, 12, 11 are refused at the third, as both 11s would lead to the same
            // goods.
            if (!wartosci.insert(v).second) {
                niepoprawny = true;
                break;
            }
            rozmiary.emplace_back(v, zrodlowy->PodajIlosc(j));
        }
    }
    int pominiete = 0;
    if (niepoprawny) {
        TxTools::MsgBox(
            TekstWzorca("KopiujZawartoscKartonustr_00005",
                        "Wzorzec zawartości wybranego kartonu nie spełnia warunków kopiowania.\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00006",
                            "Wszystkie składniki powinny mieć ten sam parametr "
                            "'rozmiar' (wybierany w kategorii),\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00007",
                            "a każdy składnik powinien mieć inną wartość tego parametru.\r\n"),
            nieMozna, TxTools::mbOK | TxTools::mbIconWarning);
    } else {
        int wybrany = -1;
        bool wybrano = false;
        {
            auto artykuly = TDmQORWDBase::Utworz<TDmQORListaArtykulow>(nullptr, false, Wykazy);
            artykuly->SzukanyId = artykul;
            wybrano = artykuly->WybierzElement(nullptr, &wybrany) && wybrany >= 0;
        }
        if (wybrano) {
            auto art = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, Wykazy);
            art->Wczytaj(wybrany);
            TMacSetOfIntegers towary(0);
            art->OtworzListeTowarow(&towary);
            auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, Wykazy);
            // Each size goes through the article's goods until the first with an equal value, in
            // the order of the set. With 6 sizes of which 4 are found, 4 positions are added and
            // pominiete ends at 2.
            for (const auto& [v, q] : rozmiary) {
                int znaleziony = -1;
                for (int id : towary.Values()) {
                    towar->Wczytaj(id);
                    // Such goods are passed over even when their size fits, and the search goes on
                    // to the next ones.
                    if (towar->PodajTypTowaru() == 0 && towar->PodajSledzPartii() == 3)
                        continue;
                    if (towar->PodajWartoscParametru(parametr) == v) {
                        znaleziony = id;
                        break;
                    }
                }
                if (znaleziony < 0) {
                    ++pominiete;
                    continue;
                }
                // The quantity is set through the index DodajTowar returns, so the two calls
                // belong together.
                const int n = w.DodajTowar(znaleziony);
                w.UstawIlosc(n, q);
            }
        }
    }
    // Refreshed before the message about skipped sizes, so the user reads it with the new
    // positions and totals already in the window.
    DostosujKontrolke(EdNazwa);
    DostosujKontrolke(GrPozycje);
    PokazSumy();
    if (pominiete > 0)
        TxTools::MsgBox(
            TekstWzorca("KopiujZawartoscKartonustr_00008",
                        "Wybrany wzorzec zawartości kartonu zawiera takie rozmiary,\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00009",
                            "których (jeszcze) nie założono w wybranym artykule dla nowego kartonu.\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00010", "Nie znaleziono odpowiednich rozmiarów dla ") +
                QString::number(pominiete) +
                TekstWzorca("KopiujZawartoscKartonustr_00011",
                            " pozycji oryginalnego wzorca zawartości.\r\n") +
                TekstWzorca("KopiujZawartoscKartonustr_00012", "Te pozycje zostały pominięte."),
            kopiowanie, TxTools::mbOK | TxTools::mbIconWarning);
}
