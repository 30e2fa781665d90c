/*
 * Keeps the workbook behind the import window, chooses its sheet and shows it in the preview grid.
 * Opening a file fills the sheet list and settles NrArkusza; refreshing then measures that sheet
 * and gives the row range to a model, which fetches cell texts back through this class. PlikXls,
 * Skoroszyt and NrArkusza are the shared state, with -1 as the number for no sheet. Opening
 * therefore has to come before refreshing. The rest decides whether the preview may be seen and
 * clears or locks the fields.
 */
#include "exchange/ui/FQorImpXls.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/ui/ModelPodgladu.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <cstdlib>

// Creates an empty workbook on first use, so callers always get a valid reference. That reference
// ends when OtworzSkoroszyt replaces the workbook, so do not keep it across an opening.
TSkoroszyt& TFQorImpXls::PodajSkoroszyt()
{
    if (!Skoroszyt)
        Skoroszyt = std::make_unique<TSkoroszyt>();
    return *Skoroszyt;
}

// Brings the workbook in line with PlikXls. An empty path just drops the sheet number, and a path
// already loaded returns early, leaving the list and the selection untouched.
void TFQorImpXls::OtworzSkoroszyt()
{
    const int poprzedni = NrArkusza;
    if (PlikXls.isEmpty()) {
        NrArkusza = -1;
        return;
    }
    if (Skoroszyt && Skoroszyt->PodajNazwePliku() == PlikXls)
        return;
    try {
        NrArkusza = -1;
        // A file that cannot be read leaves the workbook held before as it was.
        auto nowy = std::make_unique<TSkoroszyt>();
        nowy->Otworz(PlikXls);
        // The new workbook must be in place before the list is filled, because CzyArkuszPusty
        // looks at the member.
        Skoroszyt = std::move(nowy);
        QComboBox* lista = ListaArkuszy();
        // Has to be read before clear(), which would lose the name that WybierzArkusz later looks
        // for in the new file.
        const QString poprzedniaNazwa = lista->currentText();
        lista->clear();
        for (int n = 1; n <= Skoroszyt->IleArkuszy(); ++n)
            if (!CzyArkuszPusty(n))
                lista->addItem(Skoroszyt->NazwaArkusza(n), n);
        if (RodzajImportu == 0 && CbWeryfiTow->currentIndex() < 0)
            CbWeryfiTow->setCurrentIndex(0);
        WybierzArkusz(poprzedni, poprzedniaNazwa);
    } catch (const std::exception& blad) {
        // Clearing the path keeps the refresh from drawing a preview for the failed file, and the
        // old sheet number returns to match the workbook still held. The caller gets the cause
        // with a readable introduction.
        PlikXls.clear();
        NrArkusza = poprzedni;
        const auto* mb = dynamic_cast<const EMException*>(&blad);
        throw EMException(Tekst(QStringLiteral("TFQorImpOdczytajstr"),
                                QStringLiteral("Wystąpił problem z formatowaniem pliku xls/xlsx.\r\n\r\n")) +
                          (mb ? mb->MacMessage() : QString::fromUtf8(blad.what())));
    }
}

// Selects the first listed sheet, then prefers one with the same name as before. If "Ceny" was
// sheet 2 in the old file and is sheet 3 in the new one, NrArkusza becomes 3. The number alone is
// not trusted, as another file may order its sheets differently.
void TFQorImpXls::WybierzArkusz(int poprzedniNumer, const QString& poprzedniaNazwa)
{
    const int c = NrArkusza;
    QComboBox* lista = ListaArkuszy();
    const auto pierwszy = [&] {
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
        // With no sheet in the list the selection is cleared, yet the number becomes 1 rather than
        // -1.
        NrArkusza = lista->count() > 0 ? lista->itemData(0).toInt() : 1;
    };
    if (poprzedniNumer == -1 && c == -1) {
        pierwszy();
        return;
    }
    if (poprzedniNumer == c)
        return;
    pierwszy();
    const int i = lista->findText(poprzedniaNazwa, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        lista->setCurrentIndex(i);
        NrArkusza = lista->itemData(i).toInt();
    } else if (c > 1) {
        NrArkusza = c;
        lista->setCurrentIndex(lista->findData(c));
    }
}

bool TFQorImpXls::CzyArkuszPusty(int arkusz)
{
    // The order of the tests matters: the workbook is asked for its size only once it is known to
    // exist.
    return PlikXls.isEmpty() || !Skoroszyt || Skoroszyt->IleKolumn(arkusz) < 1 || Skoroszyt->IleWierszy(arkusz) < 1;
}

void TFQorImpXls::OdswiezPodglad()
{
    if (!PlikXls.isEmpty() && Skoroszyt) {
        // Both sizes are stored before the grid is filled, because WypelnijPodglad takes them as
        // the column count and the default last row.
        IleKolumnArkusza = Skoroszyt->IleKolumn(NrArkusza);
        IleWierszyArkusza = Skoroszyt->IleWierszy(NrArkusza);
        WypelnijPodglad();
    }
    DostosujWszystkieKontrolki();
}

// Also tidies the row fields while reading them: a negative number loses its sign, so -5 becomes 5
// both in the field and in the range. An empty start means row 1, an empty end the last row of the
// sheet.
void TFQorImpXls::WypelnijPodglad()
{
    QLineEdit* od = PoleWierszaOd();
    QLineEdit* doo = PoleWierszaDo();
    int pierwszy = 1;
    if (!od->text().isEmpty()) {
        const std::optional<int> liczba = CalkowitaZPola(od->text());
        const int n = liczba.value_or(0);
        // Tested before the number itself, because value_or gives 0 for unreadable text too, and
        // that text is to be cleared and not replaced by 1.
        if (!liczba) {
            od->clear();
        } else if (n < 0) {
            pierwszy = std::abs(n);
            od->setText(QString::number(pierwszy));
            od->setCursorPosition(int(od->text().size()));
        } else if (n == 0) {
            od->setText(QStringLiteral("1"));
        } else {
            pierwszy = n;
        }
    }
    int ostatni = IleWierszyArkusza;
    if (!doo->text().isEmpty()) {
        const std::optional<int> liczba = CalkowitaZPola(doo->text());
        const int n = liczba.value_or(0);
        if (!liczba) {
            for (QLineEdit* e : {ERowStop, ERowStopKontr, EdRowStopWykTow})
                e->clear();
        } else if (n < 0) {
            ostatni = std::abs(n);
            doo->setText(QString::number(ostatni));
            doo->setCursorPosition(int(doo->text().size()));
        } else {
            ostatni = n;
        }
    }
    QTableView* siatka = SiatkaPodgladu();
    // The preview shows the sheet in the workbook's own font, small enough for many columns.
    QFont czcionka = siatka->font();
    if (Skoroszyt && !Skoroszyt->NazwaCzcionki().isEmpty())
        czcionka.setFamily(Skoroszyt->NazwaCzcionki());
    czcionka.setPointSize(8);
    siatka->setFont(czcionka);
    // The styled headers do not follow the grid's font by themselves.
    siatka->horizontalHeader()->setFont(czcionka);
    siatka->verticalHeader()->setFont(czcionka);
    // A reference to the pointer, so the model created below is stored in the array. Each import
    // kind gets its model once and later calls only change its range.
    auto*& model = ModelPodgladu[RodzajImportu];
    if (!model) {
        // The callback goes through the window and not to a fixed workbook, so the cells come from
        // whichever workbook and sheet are current when the text is asked for.
        model = new TModelPodgladu(siatka, [this](int w, int k) { return PodajTekstKomorki(w, k, 0); });
        siatka->setModel(model);
    }
    model->Ustaw(pierwszy, ostatni, IleKolumnArkusza);
    // The rights check applies to import kind 0 alone; the other kinds always show their grid.
    siatka->setVisible(RodzajImportu != 0 || CzyPokazacPodglad());
}

QString TFQorImpXls::PodajTekstKomorki(int wiersz, int kolumna, int tryb)
{
    // With no workbook, a row or column below 1 gives an empty text at once; other positions go
    // through the same cell reader with a temporary empty workbook.
    if (!Skoroszyt)
        return wiersz < 1 || kolumna < 1 ? QString() : TKomorkiSkoroszytu::PodajTekstKomorki(TSkoroszyt(), 1, wiersz, kolumna, tryb, 0);
    return TKomorkiSkoroszytu::PodajTekstKomorki(*Skoroszyt, NrArkusza, wiersz, kolumna, tryb, KodowanieImpRobocze);
}

bool TFQorImpXls::PodajNumerKolumny(const QString& identyfikator, int& numer)
{
    return TKomorkiSkoroszytu::PodajNumerKolumny(identyfikator, numer);
}

bool TFQorImpXls::PodajAdresKomorki(const QString& adres, int& kolumna, int& wiersz)
{
    return TKomorkiSkoroszytu::PodajAdresKomorki(adres, kolumna, wiersz);
}

// Maps the document type to the right that the user must hold. Without a document, or for a type
// in none of the lists, the preview is shown. Type 5, for example, needs right 234.
bool TFQorImpXls::CzyPokazacPodglad()
{
    if (!Dokument)
        return true;
    const int typ = TypDokumentu();
    const TQORUprawnienia prawa = Wykazy->Baza->GetUprawnienia();
    struct TRegula {
        std::initializer_list<int> Typy;
        int Prawo;
    };
    // Type 1 cannot sit in the table, as its right depends on an option of the document as well.
    if (typ == 1) {
        const int opcja = Dokument->PodajOpcja1();
        return prawa.Contains(opcja == 1 ? 234 : 233);
    }
    const TRegula reguly[] = {
        {{2, 3, 4, 26, 27, 30, 81, 82, 85, 87, 116, 127}, 233},
        {{5, 6, 7, 8, 24, 33, 34, 36, 37, 40, 44, 80, 117}, 234},
        {{9, 10, 11, 16, 18, 23, 25, 78, 88, 100}, 235},
        {{49}, 232},
        {{50}, 231},
    };
    // The reverse of the other rules: holding right 236 hides the preview for this type.
    if (typ == 43)
        return !prawa.Contains(236);
    for (const TRegula& r : reguly)
        if (std::find(r.Typy.begin(), r.Typy.end(), typ) != r.Typy.end())
            return prawa.Contains(r.Prawo);
    return true;
}

// The clearing is done by DostosujWszystkieKontrolki, which is called while the two flags are
// raised. They are lowered on an exception too, or later refreshes would still run in clearing
// mode.
void TFQorImpXls::WyczyscPola(bool zNazwa)
{
    CbWeryfiTow->setCurrentIndex(0);
    QComboBox* lista = ListaArkuszy();
    // Three cases: -1 without a file, the number stored with the selected entry, or 0 when a file
    // is set but no sheet is selected.
    NrArkusza = PlikXls.isEmpty() ? -1 : (lista->currentIndex() >= 0 ? lista->currentData().toInt() : 0);
    Czyszczenie = true;
    CzyszczenieNazwy = zNazwa;
    try {
        DostosujWszystkieKontrolki();
    } catch (...) {
        Czyszczenie = CzyszczenieNazwy = false;
        throw;
    }
    Czyszczenie = CzyszczenieNazwy = false;
}

// Setting the flag is not enough by itself; the refresh that follows brings the controls in line
// with it. OdblokujPola works the same way in reverse.
void TFQorImpXls::ZablokujPola()
{
    PolaZablokowane = true;
    DostosujWszystkieKontrolki();
}

void TFQorImpXls::OdblokujPola()
{
    PolaZablokowane = false;
    DostosujWszystkieKontrolki();
}
