/*
 * Gives dictionary list windows a shared status filter, mode-dependent caption, deleted-row
 * overlay and confirmation questions. The texts come from a description object that the derived
 * window supplies and that is kept by reference. Control and button events are offered to
 * FiltrStatusu first and then to the plain list window. The derived window supplies the state of
 * the current row through CzyBiezacyAktywny.
 */
#include "contractors/ui/FmQORWykazZeStatusem.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

using namespace Qt::StringLiterals;

namespace FmQORWykazZeStatusem_detail
{

// A free function because the constructor needs texts for FiltrStatusu, which is initialised
// before FOpis; the member Tekst would read a reference not yet bound.
QString Tekst(const TOpisWykazuZeStatusem& opis, const TTekstWykazu& tekst)
{
    return TMLgTools::GetString(QString::fromLatin1(opis.Sekcja), QString::fromLatin1(tekst.Id),
                                QString::fromUtf8(tekst.Domyslny));
}

} // namespace FmQORWykazZeStatusem_detail

// Both opis and the filter variables are taken by reference, so pass objects that outlive the
// window, not temporaries.
TFmQORWykazZeStatusem::TFmQORWykazZeStatusem(QWidget* owner, TDmQORListaElementow* lista, int tryb,
                                             const TOpisWykazuZeStatusem& opis, int& filtr,
                                             const bool& dostepny)
    : TFmQORWykazZwykly(owner, lista, tryb),
      FiltrStatusu(*this, QString::fromLatin1(opis.NazwaFiltra),
                   FmQORWykazZeStatusem_detail::Tekst(opis, opis.Etykieta),
                   FmQORWykazZeStatusem_detail::Tekst(opis, opis.Pozycje), filtr, dostepny),
      FOpis(opis)
{
    setWindowTitle(Tekst(opis.Tytul));
}

QString TFmQORWykazZeStatusem::Tekst(const TTekstWykazu& tekst) const
{
    return FmQORWykazZeStatusem_detail::Tekst(FOpis, tekst);
}

void TFmQORWykazZeStatusem::AkceptujKontrolke(QWidget* kontrolka)
{
    // The filter is skipped only when both hold: all controls are being accepted at once and the
    // filter is flagged to be left out of that. The base window gets the control either way.
    if (!(FiltrStatusu.PomijanyPrzyAkceptacjiWszystkich && AkceptacjaWszystkich))
        FiltrStatusu.Akceptuj(kontrolka);
    TFmQORWykazZwykly::AkceptujKontrolke(kontrolka);
}

void TFmQORWykazZeStatusem::DostosujKontrolke(QWidget* kontrolka)
{
    FiltrStatusu.Dostosuj(kontrolka);
    TFmQORWykazZwykly::DostosujKontrolke(kontrolka);
}

void TFmQORWykazZeStatusem::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    FiltrStatusu.ModyfikujPrzyciski(bar);
    TFmQORWykazZwykly::ModyfikujPrzyciski(bar);
}

bool TFmQORWykazZeStatusem::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                           bool akcjaDozwolona)
{
    bool obsluzony = false;
    // The return value tells whether the button belongs to the filter, and obsluzony carries the
    // outcome. A filter button that was refused therefore returns false here without reaching the
    // base window.
    if (FiltrStatusu.ObsluzPrzycisk(przycisk, akcjaDozwolona, obsluzony))
        return obsluzony;
    return TFmQORWykazZwykly::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

// The overlay is emptied for an active row, so the mark of a deleted row does not carry over to
// the next one.
bool TFmQORWykazZeStatusem::PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory)
{
    if (ktory != 0)
        return false;
    obrazek = QString::fromLatin1(FOpis.Obrazek);
    nakladka = CzyBiezacyAktywny() ? QString() : u"ElementUsuniety"_s;
    return true;
}

// Modes 1 and 2 share the wording for choosing one, and modes other than 0, 1 and 2 use the
// wording for several. For currencies in mode 1 with 8 rows the default caption is "Wybierz walutę
// / znaleziono: 8".
void TFmQORWykazZeStatusem::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(Tekst(FOpis.Tytul));
        return;
    }
    const int tryb = PodajTryb();
    const QString tytul = tryb == 0                ? Tekst(FOpis.Przegladanie)
                          : tryb == 1 || tryb == 2 ? Tekst(FOpis.WyborJednego)
                                                   : Tekst(FOpis.WyborWielu);
    setWindowTitle(tytul + Tekst(FOpis.Znaleziono) + QString::number(PodajListe()->PodajIlosc()));
}

// Only a result of 6 from the question lets the deletion continue; otherwise false is returned and
// the row is unchanged.
bool TFmQORWykazZeStatusem::UsunElement()
{
    if (TxTools::MsgBox(Tekst(FOpis.Usun), Tekst(FOpis.UsunTytul), 292) != 6)
        return false;
    return TFmQORWykazZwykly::UsunElement();
}

// Follows the same pattern as UsunElement, with its own question and caption.
bool TFmQORWykazZeStatusem::PrzywrocElement()
{
    if (TxTools::MsgBox(Tekst(FOpis.Przywroc), Tekst(FOpis.PrzywrocTytul), 292) != 6)
        return false;
    return TFmQORWykazZwykly::PrzywrocElement();
}
