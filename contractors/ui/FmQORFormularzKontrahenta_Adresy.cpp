/*
 * Shows and edits a contractor's additional addresses: a numbered list with text fields for each
 * entry, and the choice of one as the default. The record keeps the count as text in description
 * 61 and the zero-based default in description 62; the fields lie under an address index and a
 * field number. RejestrujAdresy gives the controls a step that shows the record's value and one
 * that handles a change. The add and remove buttons write the record first and then call Pokaz,
 * because the list derives its new selection from the counts before and after.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/xTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace FmQORFormularzKontrahenta_Adresy_detail
{

constexpr int MaksAdresow = 100;
// Removing an address moves and clears fields 1 to 20, so a field numbered above 20 would stay
// behind at its old index. The numbers used on this page end at 16.
constexpr int LiczbaPol = 20;
constexpr int PoleNazwy = 1;
constexpr int PoleWojewodztwa = 10;

// Takes the number as the user sees it, from 1, so the address at index 2 is "Adres 3". Adding
// writes this name and removing recognises it, so both must build it the same way.
QString NazwaDomyslna(int numer)
{
    return QStringLiteral("Adres ") + QString::number(numer);
}

} // namespace FmQORFormularzKontrahenta_Adresy_detail

int TFmQORFormularzKontrahenta::LiczbaAdresow()
{
    return qMax(0, LiczbaZOpisu(Kontrahent->PodajOpis(61), 0));
}

int TFmQORFormularzKontrahenta::WybranyAdres() const
{
    return CbAdresy->currentIndex();
}

bool TFmQORFormularzKontrahenta::CzyAdresyEdytowalne() const
{
    return CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(35);
}

// Shows again the controls that depend on the chosen address. The two address lists are left out:
// the show step of CbAdresy calls this method and would otherwise end up calling itself.
void TFmQORFormularzKontrahenta::PokazPolaAdresu()
{
    for (QWidget* w : {static_cast<QWidget*>(EdAdresyNazwa), static_cast<QWidget*>(EdAdresyUlica),
                       static_cast<QWidget*>(EdAdresyKod), static_cast<QWidget*>(EdAdresyMiasto),
                       static_cast<QWidget*>(EdAdresyFax), static_cast<QWidget*>(EdAdresyTelefon),
                       static_cast<QWidget*>(EdAdresyEMail), static_cast<QWidget*>(EdAdresyKomentarz),
                       static_cast<QWidget*>(CbAdresyWojewodztwo), static_cast<QWidget*>(EdAdresyPowiat),
                       static_cast<QWidget*>(EdAdresyGmina), static_cast<QWidget*>(EdAdresyPoczta),
                       static_cast<QWidget*>(EdAdresyNrDomu), static_cast<QWidget*>(EdAdresyNrLokalu),
                       static_cast<QWidget*>(EdAdresyNazwaOdbiorcy)})
        Pokaz(w);
}

void TFmQORFormularzKontrahenta::RejestrujAdresy()
{
    TDmQORKontrahent* k = Kontrahent;
    Rejestruj(
        CbAdresy,
        [=, this] {
            // The old selection and count are read before clear() wipes them, as they tell an
            // added address from a removed one.
            const int p = CbAdresy->currentIndex();
            const int c = CbAdresy->count();
            const int n = LiczbaAdresow();
            CbAdresy->clear();
            for (int i = 0; i < n; ++i)
                CbAdresy->addItem(k->PodajPoleAdresu(i, FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy));
            if (n > 0) {
                // A list that was empty starts at the first address. One address more than before
                // means one was added, so the last is chosen: 2 listed and 3 stored gives index 2.
                // One fewer, with the selection past the end, falls back to the new last.
                // Otherwise the index stays, and no choice stays no choice.
                if (c == 0)
                    CbAdresy->setCurrentIndex(0);
                else if (n == c + 1)
                    CbAdresy->setCurrentIndex(n - 1);
                else if (n == c - 1 && p >= n)
                    CbAdresy->setCurrentIndex(n - 1);
                else
                    CbAdresy->setCurrentIndex(p >= 0 && p < n ? p : -1);
            }
            CbAdresy->setEnabled(!k->CzyOsobaZapomniana());
            PokazPolaAdresu();
        },
        [this] { PokazPolaAdresu(); });

    Rejestruj(
        CbDomyslnyAdres,
        [=, this] {
            const QString opis = k->PodajOpis(62).trimmed();
            const int d = opis.isEmpty() ? -1 : LiczbaZOpisu(opis, -1);
            // At least one entry is listed here even when the count is 0, unlike in CbAdresy,
            // which is then empty.
            const int n = qMax(1, LiczbaZOpisu(k->PodajOpis(61), 1));
            CbDomyslnyAdres->clear();
            for (int i = 0; i < n; ++i)
                CbDomyslnyAdres->addItem(
                    k->PodajPoleAdresu(i, FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy));
            CbDomyslnyAdres->setCurrentIndex(d >= 0 && d < n ? d : -1);
            CbDomyslnyAdres->setEnabled(CzyAdresyEdytowalne());
        },
        [=, this] {
            if (!CzyAdresyEdytowalne())
                return;
            const int i = CbDomyslnyAdres->currentIndex();
            k->UstawOpis(62, i < 0 ? QString() : QString::number(i));
        });

    struct TPole {
        QLineEdit* Edycja;
        int Numer;
    };
    // The numbers are the record's keys, so an edit paired with the wrong one would read and write
    // another field. Number 10, the voivodeship, has its own combo box below.
    const TPole pola[] = {{EdAdresyNazwa, 1},     {EdAdresyUlica, 2},         {EdAdresyKod, 3},
                          {EdAdresyMiasto, 4},    {EdAdresyFax, 5},           {EdAdresyTelefon, 6},
                          {EdAdresyEMail, 7},     {EdAdresyKomentarz, 8},     {EdAdresyPowiat, 11},
                          {EdAdresyGmina, 12},    {EdAdresyPoczta, 13},       {EdAdresyNrDomu, 14},
                          {EdAdresyNrLokalu, 15}, {EdAdresyNazwaOdbiorcy, 16}};
    for (const TPole& p : pola) {
        // The [=] capture copies the entry behind p, so both steps stay valid after the local
        // array is gone.
        Rejestruj(
            p.Edycja,
            [=, this] {
                const int a = WybranyAdres();
                p.Edycja->setText(a >= 0 ? k->PodajPoleAdresu(a, p.Numer).trimmed() : QString());
                // With no address chosen there is nothing to write into: the field takes no typing that its
                // leaving would throw away.
                p.Edycja->setEnabled(CzyAdresyEdytowalne() && a >= 0);
                // The number counts from 1; with no address chosen a is -1 and the label reads 0.
                if (p.Numer == FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy)
                    LblNrAdresu->setText(QString::number(a + 1));
            },
            [=, this] {
                if (!CzyAdresyEdytowalne())
                    return;
                const int a = WybranyAdres();
                if (a < 0)
                    return;
                k->UstawPoleAdresu(a, p.Numer, p.Edycja->text().trimmed());
                // The two lists display the names, so they are refilled once the new name is
                // stored. The count has not changed, so the selection stays where it was.
                if (p.Numer == FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy && !Wszystkie()) {
                    Pokaz(CbAdresy);
                    Pokaz(CbDomyslnyAdres);
                }
            });
    }

    Rejestruj(
        CbAdresyWojewodztwo,
        [=, this] {
            // Kept in a member because the change step turns the combo box index back into a name
            // through this same list.
            FWojewodztwaAdresu = TUslugiFormularzaKontrahenta::Biezace().Wojewodztwa(Wykazy);
            const int a = WybranyAdres();
            const QString zapisany =
                a >= 0 ? k->PodajPoleAdresu(a, FmQORFormularzKontrahenta_Adresy_detail::PoleWojewodztwa)
                             .trimmed()
                       : QString();
            PokazSlownik(CbAdresyWojewodztwo, FWojewodztwaAdresu, zapisany, true);
            SbAdresyUsunWojew->setVisible(true);
            SbAdresyUsunWojew->setEnabled(!zapisany.isEmpty() && CzyMoznaModyfikowac() &&
                                          CzyMoznaEdytowacPole(3));
            CbAdresyWojewodztwo->setEnabled(CzyAdresyEdytowalne() && a >= 0);
        },
        [=, this] {
            const int a = WybranyAdres();
            if (!CzyAdresyEdytowalne() || a < 0)
                return;
            const int i = CbAdresyWojewodztwo->currentIndex();
            // No choice clears the stored name, while an index past the list leaves it as it was.
            if (i < 0)
                k->UstawPoleAdresu(a, FmQORFormularzKontrahenta_Adresy_detail::PoleWojewodztwa, QString());
            else if (i < FWojewodztwaAdresu.size())
                k->UstawPoleAdresu(a, FmQORFormularzKontrahenta_Adresy_detail::PoleWojewodztwa,
                                   FWojewodztwaAdresu.at(i));
        });
}

void TFmQORFormularzKontrahenta::SbAdresyUsunWojewClick()
{
    PokazKontrolke(CbAdresyWojewodztwo);
    SbAdresyUsunWojew->setProperty("Tag", 0);
    const int a = WybranyAdres();
    if (a < 0)
        return;
    CbAdresyWojewodztwo->setCurrentIndex(-1);
    // The record is emptied directly; showing the combo box again rereads it, finds no name and
    // greys the clear button.
    Kontrahent->UstawPoleAdresu(a, FmQORFormularzKontrahenta_Adresy_detail::PoleWojewodztwa, QString());
    Pokaz(CbAdresyWojewodztwo);
}

void TFmQORFormularzKontrahenta::SbDodajAdresClick()
{
    if (!CzyMoznaEdytowacPole(35))
        return;
    const int n = LiczbaZOpisu(Kontrahent->PodajOpis(61), 0);
    if (n >= FmQORFormularzKontrahenta_Adresy_detail::MaksAdresow) {
        TxTools::MsgBox(TekstKontrahenta("str_00021", "Nie można utworzyć więcej niż: ") +
                            QString::number(FmQORFormularzKontrahenta_Adresy_detail::MaksAdresow) +
                            TekstKontrahenta("strAnsiStri", "adresów dodatkowych."),
                        TekstKontrahenta("TxToolsMsgBoxstrc_str", "Przekroczona ilość"),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    // With 2 addresses stored the count becomes 3 and index 2 is named "Adres 3". The list refresh
    // then finds one entry more than it had and chooses the new address, so the name field opened
    // last belongs to it.
    Kontrahent->UstawOpis(61, QString::number(n + 1));
    Kontrahent->UstawPoleAdresu(n, FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy,
                                FmQORFormularzKontrahenta_Adresy_detail::NazwaDomyslna(n + 1));
    Pokaz(CbAdresy);
    Pokaz(CbDomyslnyAdres);
    PokazKontrolke(EdAdresyNazwa);
}

void TFmQORFormularzKontrahenta::SbUsunAdresClick()
{
    if (!CzyMoznaEdytowacPole(35) || CbAdresy->count() == 0)
        return;
    TDmQORKontrahent* k = Kontrahent;
    const int s = WybranyAdres();
    if (s < 0)
        return;
    // The fallback -2 matches neither test at the end, so without a readable default description
    // 62 is left alone.
    const int domyslny = LiczbaZOpisu(k->PodajOpis(62), -2);
    QString tekst = TekstKontrahenta("str_00022", "Czy na pewno usunąć adres: ") +
                    k->PodajPoleAdresu(s, FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy) +
                    QStringLiteral("?");
    if (domyslny == s)
        tekst += TekstKontrahenta("str_00023", "\nAdres ten jest ustawiony jako domyślny.");
    if (TxTools::MsgBox(tekst, TekstKontrahenta("YesTxToolsMsgBoxstrc_str", "Usuwanie adresu"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    const int n = qMax(1, LiczbaZOpisu(k->PodajOpis(61), 1));
    // Later addresses move down one place, lowest first, so nothing is overwritten before it is
    // copied: with 4 addresses and index 1 removed, 2 goes to 1 and 3 to 2. "Adres 3" then becomes
    // "Adres 2", while a name typed by the user is kept.
    for (int i = s; i <= n - 2; ++i)
        for (int f = 1; f <= FmQORFormularzKontrahenta_Adresy_detail::LiczbaPol; ++f) {
            const QString pole = k->PodajPoleAdresu(i + 1, f);
            // An address that carried the default name of its old number takes that of its new one.
            k->UstawPoleAdresu(
                i, f,
                f == FmQORFormularzKontrahenta_Adresy_detail::PoleNazwy &&
                        QString::compare(pole, FmQORFormularzKontrahenta_Adresy_detail::NazwaDomyslna(i + 2),
                                         Qt::CaseInsensitive) == 0
                    ? FmQORFormularzKontrahenta_Adresy_detail::NazwaDomyslna(i + 1)
                    : pole);
        }
    // The last place still holds either a copy of what moved down or the removed address itself,
    // so it is emptied as the count drops.
    for (int f = 1; f <= FmQORFormularzKontrahenta_Adresy_detail::LiczbaPol; ++f)
        k->UstawPoleAdresu(n - 1, f, QString());
    k->UstawOpis(61, QString::number(n - 1));
    // The count must already be lowered, since the list compares it with its old number of
    // entries.
    Pokaz(CbAdresy);
    // The default stays with its address: removing one before it moves it down by one.
    if (domyslny == s)
        k->UstawOpis(62, QString());
    else if (domyslny > s)
        k->UstawOpis(62, QString::number(domyslny - 1));
    // Refreshed last, when description 62 has its new index: default 3 with address 1 removed
    // becomes 2.
    Pokaz(CbDomyslnyAdres);
}
