// The suppliers and customers grids of the goods card: their texts and colours, and adding a contractor
// through the last row.
#include "goods/ui/FmQORFormularzTowaru.h"
#include "goods/ui/FmQORFormularzTowaru_Pomoc.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace FmQORFormularzTowaru_Kontrahenci_detail
{

// A null list counts as zero rows, so the adding row still has a place. The count is also the
// index of that row: with 3 contractors, rows 0 to 2 hold them and row 3 adds a new one.
int LiczbaWierszy(TDmQORListaKontrahentow* lista)
{
    return lista != nullptr ? lista->PodajIlosc() : 0;
}

// The row's field as text; empty when the list has no such field.
QString Pole(TDmQORListaKontrahentow& lista, const QString& nazwa)
{
    TMField* pole = lista.Query->FindField(nazwa);
    return pole != nullptr ? pole->GetAsString() : QString();
}

// The name and short name of a contractor row, or the adding row's caption; true, with the list on the row,
// for a contractor row.
bool TekstKontrahenta(TDmQORListaKontrahentow* lista, int kolumna, int wiersz, const QString& nowy, QString& tekst)
{
    // Clearing first leaves blank text for an out-of-range row and for the adding row's columns
    // past the first.
    tekst.clear();
    const int n = LiczbaWierszy(lista);
    if (wiersz < 0 || wiersz > n)
        return false;
    if (wiersz == n) {
        if (kolumna == 0)
            tekst = nowy;
        return false;
    }
    // The list's cursor stays on this row after the return, and GrDostawcyGetText relies on that
    // to read the supply status from the same record.
    lista->UstawPozycje(wiersz);
    if (kolumna == 0)
        lista->PodajOpisElementu(tekst);
    else if (kolumna == 1)
        tekst = Pole(*lista, u"Skrot"_s);
    return true;
}

QColor KolorNowegoWiersza(bool zaznaczona)
{
    return zaznaczona ? QColor(0, 255, 0) : QColor(0, 128, 0);
}

// Leaves only the contractors not yet in the goods' list.
void OdfiltrujPowiazanych(TDmQORListaKontrahentow* powiazani, TDmQORListaElementow& lista)
{
    TMacSetOfIntegers idy;
    if (powiazani != nullptr)
        powiazani->PodajWszystkieId(idy);
    // The loop header has no increment because removing a row brings the next one to index i. With
    // rows A, B, C and B already linked, i stays 1 after the removal and C is tested next; the row
    // count is read again on each pass.
    for (int i = 0; i < lista.PodajIlosc();) {
        lista.UstawPozycje(i);
        if (lista.CzyIdPuste() || idy.Contains(lista.PodajId()))
            lista.UsunWiersz();
        else
            ++i;
    }
}

} // namespace FmQORFormularzTowaru_Kontrahenci_detail

using namespace FmQORFormularzTowaru_Kontrahenci_detail;

void TFmQORFormularzTowaru::GrDostawcyGetText(int kolumna, int wiersz, QString& tekst)
{
    TDmQORListaKontrahentow* lista = PodajTowar().PodajListeDostawcow();
    const TMSection* sekcja = HdDostawcy->GetSections().GetItem(kolumna);
    // TekstKontrahenta must come first in the condition, since it fills the text of the other
    // columns as well. A true result also means the list is not null, because a null list has no
    // contractor rows.
    if (!TekstKontrahenta(lista, kolumna, wiersz, Tekst("Txt_00013", "<nowy dostawca towaru>"), tekst) ||
        sekcja == nullptr || !sekcja->HasName(u"Status"_s))
        return;
    TMField* zdo = CzyCentralaZarzadzaZrodlamiDostaw ? lista->Query->FindField(u"ZDO"_s) : nullptr;
    // A missing field, or sources of supply not managed by head office, gives 0 and with it the
    // allowed status. A value of -1 reads as forbidden and 1 as mandatory.
    const int x = zdo != nullptr ? zdo->GetAsInteger() : 0;
    tekst = x < 0   ? Tekst("Txt_00014", "zabroniony")
            : x > 0 ? Tekst("Txt_00016", "obowiązkowy")
                    : Tekst("Txt_00015", "dozwolony");
}

void TFmQORFormularzTowaru::GrOdbiorcyGetText(int kolumna, int wiersz, QString& tekst)
{
    TekstKontrahenta(PodajTowar().PodajListeOdbiorcow(), kolumna, wiersz,
                     Tekst("TFmQORFoGrOdbiorTxt", "<nowy odbiorca towaru>"), tekst);
}

void TFmQORFormularzTowaru::GrDostawcyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie)
{
    if (kolumna == 0 && wiersz == LiczbaWierszy(PodajTowar().PodajListeDostawcow()))
        wyrownanie = Qt::AlignCenter;
}

void TFmQORFormularzTowaru::GrOdbiorcyGetAlignment(int kolumna, int wiersz, Qt::Alignment& wyrownanie)
{
    if (kolumna == 0 && wiersz == LiczbaWierszy(PodajTowar().PodajListeOdbiorcow()))
        wyrownanie = Qt::AlignCenter;
}

void TFmQORFormularzTowaru::GrDostawcyGetColors(int, int wiersz, QColor& kolor, bool zaznaczona)
{
    if (wiersz == LiczbaWierszy(PodajTowar().PodajListeDostawcow()))
        kolor = KolorNowegoWiersza(zaznaczona);
}

// The arguments come in another order than in GrDostawcyGetColors: there is no column, and the
// selection flag stands before the colour.
void TFmQORFormularzTowaru::GrOdbiorcyGetColors(int wiersz, bool zaznaczona, QColor& kolor)
{
    if (wiersz == LiczbaWierszy(PodajTowar().PodajListeOdbiorcow()))
        kolor = KolorNowegoWiersza(zaznaczona);
}

void TFmQORFormularzTowaru::GrDostawcyCellClick(Qt::MouseButton przycisk, bool podwojne)
{
    TDmQORTowar& towar = PodajTowar();
    // Apart from the mouse button, the double click and the row number, these are the conditions
    // under which the grid's show routine adds the extra row, so the two places have to change
    // together.
    if (przycisk == Qt::LeftButton && podwojne && !towar.CzyBlokadaDostawcow() &&
        !CzyCentralaZarzadzaZrodlamiDostaw && CzyMoznaZmieniacTowar() &&
        GrDostawcy->GetRow() == LiczbaWierszy(towar.PodajListeDostawcow()))
        DodajDostawce();
}

void TFmQORFormularzTowaru::GrOdbiorcyCellClick(Qt::MouseButton przycisk, bool podwojne)
{
    if (przycisk == Qt::LeftButton && podwojne && CzyMoznaZmieniacTowar() &&
        GrOdbiorcy->GetRow() == LiczbaWierszy(PodajTowar().PodajListeOdbiorcow()))
        DodajOdbiorce();
}

void TFmQORFormularzTowaru::DodajDostawce()
{
    DodajKontrahenta(true);
}

void TFmQORFormularzTowaru::DodajOdbiorce()
{
    DodajKontrahenta(false);
}

void TFmQORFormularzTowaru::DodajKontrahenta(bool dostawca)
{
    TDmQORTowar& towar = PodajTowar();
    int id = -1;
    {
        auto wybor = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, towar.PodajWykazy());
        wybor->FiltrAktywnosci = 0;
        wybor->CzyZmianaFiltruAktywnosci = false;
        wybor->UstawRodzajListy(dostawca ? 1 : 2);
        wybor->UstawTylkoStali(false);
        // The callback works on the chooser's own list and drops the contractors this goods
        // already has, so that one cannot be picked a second time. It compares against the
        // supplier or the customer list, depending on the flag captured here.
        wybor->OnPoOtwarciu = [this, dostawca](TDmQORListaElementow& lista, bool) {
            if (dostawca)
                OdfiltrujDostawcow(lista);
            else
                OdfiltrujOdbiorcow(lista);
        };
        int wybrany = -1;
        if (wybor->WybierzElement(nullptr, &wybrany))
            id = wybrany;
    }
    // The id is still -1 when the choice was cancelled, and the goods' list is then left as it
    // was.
    if (id < 0)
        return;
    TDmQORListaKontrahentow* lista = dostawca ? towar.PodajListeDostawcow() : towar.PodajListeOdbiorcow();
    lista->DodajWierszElementu(id);
    TMTextGrid* siatka = dostawca ? GrDostawcy : GrOdbiorcy;
    // The grid's show routine sets the row count from the grown list, so it has to run before the
    // count is read. After a fourth contractor is added the grid has 5 rows, and ostatni is 4, the
    // adding row.
    DostosujKontrolke(siatka);
    const int ostatni = siatka->GetRowCount() - 1;
    siatka->SetRow(ostatni);
    // The click that started the adding still moves the cursor: the row is set again after it.
    if (dostawca)
        PokazWierszDostawcow(ostatni);
    else
        PokazWierszOdbiorcow(ostatni);
}

void TFmQORFormularzTowaru::OdfiltrujDostawcow(TDmQORListaElementow& lista)
{
    OdfiltrujPowiazanych(PodajTowar().PodajListeDostawcow(), lista);
}

void TFmQORFormularzTowaru::OdfiltrujOdbiorcow(TDmQORListaElementow& lista)
{
    OdfiltrujPowiazanych(PodajTowar().PodajListeOdbiorcow(), lista);
}
