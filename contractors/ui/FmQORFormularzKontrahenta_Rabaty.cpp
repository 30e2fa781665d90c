/*
 * Sets the discounts a contractor has with individual producers, edited in two grids: GrDostProd
 * for the supplier side and GrProducenci for the other. The delegate builds the cell editor, whose
 * buttons call back into the form; the form changes the discount through
 * TUslugiFormularzaKontrahenta and then gives the editor fresh text. Grid rows are turned into
 * producer ids by ProducentWWierszu. A discount of zero or less is not written as a number: an
 * empty optional goes to the service instead.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/ui/MEditor.h"

#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

namespace FmQORFormularzKontrahenta_Rabaty_detail
{

// The discount cell's editor: a number editor whose up and down buttons step the producer's discount.
class TEdytorRabatu : public QStyledItemDelegate
{
public:
    TEdytorRabatu(QObject* rodzic, TFmQORFormularzKontrahenta& okno, bool dostawca)
        : QStyledItemDelegate(rodzic), Okno(okno), Dostawca(dostawca)
    {
    }
    // The buttons remember only the row, so after each step the editor is refilled from the stored
    // discount and drops whatever was typed but not yet accepted.
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& indeks) const override
    {
        auto* e = new TMEditor(rodzic, QStringLiteral("EdRabatProducenta"), true);
        e->setAlignment(Qt::AlignRight);
        const int wiersz = indeks.row();
        e->OnButtonClick = [this, e, wiersz](bool wGore) {
            Okno.ZmienRabatProducenta(Dostawca, wiersz, wGore);
            e->setText(Okno.TekstRabatuProducenta(Dostawca, wiersz, true));
        };
        return e;
    }

private:
    TFmQORFormularzKontrahenta& Okno;
    bool Dostawca;
};

} // namespace FmQORFormularzKontrahenta_Rabaty_detail

void TFmQORFormularzKontrahenta::UstawEdytoryRabatow()
{
    using FmQORFormularzKontrahenta_Rabaty_detail::TEdytorRabatu;
    // Qt does not take ownership of a column delegate, so each grid is passed as the parent and
    // deletes its own.
    GrDostProd->setItemDelegateForColumn(0, new TEdytorRabatu(GrDostProd, *this, true));
    GrProducenci->setItemDelegateForColumn(0, new TEdytorRabatu(GrProducenci, *this, false));
}

// Moves the current position of ListaProducentow as a side effect. A row outside the list gives
// -1, and the callers stop on a negative id.
int TFmQORFormularzKontrahenta::ProducentWWierszu(int wiersz)
{
    if (wiersz < 0 || wiersz >= ListaProducentow->PodajIlosc())
        return -1;
    ListaProducentow->UstawPozycje(wiersz);
    return ListaProducentow->PodajId();
}

QString TFmQORFormularzKontrahenta::TekstRabatuProducenta(bool dostawca, int wiersz, bool doEdycji)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0)
        return QString();
    TQORRabatKontrahenta rabat(false, false);
    // A producer without a discount is formatted as zero.
    rabat.UstawWartosc(
        TUslugiFormularzaKontrahenta::Biezace().RabatProducenta(*Kontrahent, dostawca, producent).value_or(Currency()));
    return doEdycji ? rabat.Formatuj() : rabat.FormatujZProcentem();
}

void TFmQORFormularzKontrahenta::AkceptujRabatProducenta(bool dostawca, int wiersz, const QString& tekst)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0 || !CzyMoznaModyfikowac())
        return;
    const Currency wartosc = RabatZTekstu(tekst);
    TUslugiFormularzaKontrahenta::Biezace().UstawRabatProducenta(
        *Kontrahent, dostawca, producent, wartosc > Currency() ? std::optional<Currency>(wartosc) : std::nullopt);
}

void TFmQORFormularzKontrahenta::ZmienRabatProducenta(bool dostawca, int wiersz, bool wGore)
{
    const int producent = ProducentWWierszu(wiersz);
    if (producent < 0 || !CzyMoznaModyfikowac())
        return;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    const std::optional<Currency> jest = uslugi.RabatProducenta(*Kontrahent, dostawca, producent);
    const Currency krok = Currency::FromRaw(100);
    const TQORRabatKontrahenta zakres(false, false);
    // Applied before and after the step: a stored value outside the range is brought in first, and
    // the step cannot leave it. With 5.4% stored, up gives 6% and down gives 4%, if the range
    // allows.
    const auto wZakresie = [&](Currency c) { return std::clamp(c, zakres.PodajMinimum(), zakres.PodajMaksimum()); };
    // With no discount yet, up starts at one step and down changes nothing.
    if (!jest) {
        if (wGore)
            uslugi.UstawRabatProducenta(*Kontrahent, dostawca, producent, krok);
        return;
    }
    // Whole percents: a discount between two steps first lands on the nearer one.
    const Currency nowy = wZakresie((wZakresie(jest->Round(2)) + (wGore ? krok : -krok)).Round(2));
    uslugi.UstawRabatProducenta(*Kontrahent, dostawca, producent,
                                nowy > Currency() ? std::optional<Currency>(nowy) : std::nullopt);
}
