/*
 * Runs the payer part of the contractor window for the supplier and the recipient side with one
 * body of code, steered by a bool and a table of constants. RejestrujPlatnikow ties each check box
 * and payer name to the contractor, and a changed box is stored only after SprawdzPlatnika has had
 * its say. KliknijPlatnika serves the button of a side, and PoZmianieRoliPlatnika lets the payer
 * mark of a new contractor follow its role. The methods share the payer names and the marks that a
 * box was cleared by hand.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace FmQORFormularzKontrahenta_Platnicy_detail
{

// What differs between the supplier and the recipient side of the payer rules.
struct TStrona {
    // Group passed to CzyMoznaEdytowacPole before the payer box is enabled or stored: 53 for
    // suppliers, 51 for recipients.
    int GrupaPola;
    // Group for the button of the side, 54 or 52; ObsluzPrzycisk asks for the same numbers before
    // it clicks that button.
    int GrupaPrzycisku;
    // Any one of three rights unlocks the box: this one, 294 or 15, and the last two count for
    // both sides.
    int Prawo;
    // Used with "Płatnik:" while the contractor is not a payer; the next two fields replace it
    // once it is.
    const char* IdEtykietyPlatnika;
    const char* IdEtykiety;
    const char* Etykieta;
    const char* IdNaFakturze;
    const char* NaFakturze;
    const char* IdPonownie;
    const char* IdTytulu;
    const char* IdPytania;
    const char* IdPola;
    const char* Pole;
    const char* IdTytuluPytania;
    const char* IdPrzycisku;
    const char* Przycisk;
    const char* IdTytuluPrzycisku;
};

// The values go in by position, so a field added to or moved in TStrona must be matched in both
// tables; two swapped texts would still compile.
const TStrona Dostawcy{53,
                       54,
                       82,
                       "oDostosujLblDostPCaption_00002",
                       "oDostosujLblDostPCaption_00003",
                       "Dostawcy płatnika:",
                       "TFmQORFoSprawdzCstr_00012",
                       "Pole Dostawca jest płatnikiem musi być zaznaczone, ponieważ jest płatnikiem na fakturze "
                       "dostawcy.\r\n",
                       "TFmQORFoSprawdzCstr_00013",
                       "dzCTxToolsMsgBoxstrc_str_00003",
                       "TFmQORFoSprawdzCstr_00014",
                       "TFmQORFoSprawdzCstr_00015",
                       "'Dostawca jest płatnikiem'",
                       "CifTxToolsMsgBoxstrc_str_00003",
                       "TFmQORFoSbDostPlstr_00001",
                       "Kontrahent będąc wskazany jako płatnik faktury musi mieć zaznaczone pole 'Dostawca jest "
                       "płatnikiem'.",
                       "tPlTxToolsMsgBoxstrc_str_00001"};

const TStrona Odbiorcy{51,
                       52,
                       83,
                       "oDostosujLblOdbPlCaption_00002",
                       "oDostosujLblOdbPlCaption_00003",
                       "Odbiorcy płatnika:",
                       "TFmQORFoSprawdzCstr_00008",
                       "Pole Odbiorca jest płatnikiem musi być zaznaczone, ponieważ jest płatnikiem na jednej z "
                       "faktur odbiorcy.\r\n",
                       "TFmQORFoSprawdzCstr_00009",
                       "dzCTxToolsMsgBoxstrc_str_00002",
                       "TFmQORFoSprawdzCstr_00010",
                       "TFmQORFoSprawdzCstr_00011",
                       "'Odbiorca jest płatnikiem'",
                       "CifTxToolsMsgBoxstrc_str_00002",
                       "TFmQORFoSbOdbPlastr_00001",
                       "Kontrahent będąc wskazany jako płatnik faktury musi mieć zaznaczone pole 'Odbiorca jest "
                       "płatnikiem'.",
                       "PlaTxToolsMsgBoxstrc_str_00001"};

// Whether the saved contractor stands as payer on an invoice of the side.
bool PlatnikNaFakturach(TDmQORWDWykazy* wykazy, TDmQORKontrahent& kontrahent, bool odbiorca)
{
    // A new contractor is not looked up at all and counts as standing on no invoice.
    if (kontrahent.CzyNowy())
        return false;
    bool platnikDostawcy = false;
    bool platnikOdbiorcy = false;
    // One call fills the answers for both sides, and only the one asked for is returned.
    CzyKontrahentPlatnikiemNaDokumentach(wykazy, kontrahent.PodajId(), platnikDostawcy, platnikOdbiorcy);
    return odbiorca ? platnikOdbiorcy : platnikDostawcy;
}

} // namespace FmQORFormularzKontrahenta_Platnicy_detail

// Registers a show and a store function for each payer box, but a show function alone for each
// payer name. CbStalyKlient must already hold its state, because it helps decide here whether the
// recipient's payer name is fetched.
void TFmQORFormularzKontrahenta::RejestrujPlatnikow()
{
    using namespace FmQORFormularzKontrahenta_Platnicy_detail;
    TDmQORKontrahent* k = Kontrahent;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    if (!k->CzyNowy()) {
        if (k->CzyDostawca())
            NazwaPlatnikaDost = uslugi.NazwaPlatnika(*k, false);
        if (k->CzyOdbiorca() || CbStalyKlient->isChecked())
            NazwaPlatnikaOdb = uslugi.NazwaPlatnika(*k, true);
    }
    // The lambdas outlive the loop pass, so they copy its locals and reach the window's members
    // through this.
    for (const bool odbiorca : {false, true}) {
        const TStrona& s = odbiorca ? Odbiorcy : Dostawcy;
        QCheckBox* pole = odbiorca ? CbOdbPlatnik : CbDostPlatnik;
        QLabel* etykieta = odbiorca ? LblOdbPlatnika : LblDostPlatnika;
        QLabel* drugaEtykieta = odbiorca ? LblPlatnikOdb : LblPlatnikDost;
        QLineEdit* nazwa = odbiorca ? EdPlatnikOdb : EdPlatnikDost;
        const auto platnik = [=] { return odbiorca ? k->CzyOdbiorcaPlatnikiem() : k->CzyDostawcaPlatnikiem(); };
        Rejestruj(
            pole,
            [=, this] {
                pole->setChecked(platnik());
                // All the conditions must hold together. With right 83 but none of 82, 15 and 294,
                // the recipient box can be enabled while the supplier box stays grey; the
                // recipient box also needs CbOdbiorca checked.
                pole->setEnabled(CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(s.GrupaPola) &&
                                 (Reguly->CzyPrawo(294) || Reguly->CzyPrawo(15) || Reguly->CzyPrawo(s.Prawo)) &&
                                 (!odbiorca || CbOdbiorca->isChecked()));
                etykieta->setText(platnik() ? TekstKontrahenta(s.IdEtykiety, s.Etykieta)
                                            : TekstKontrahenta(s.IdEtykietyPlatnika, "Płatnik:"));
                drugaEtykieta->setVisible(platnik());
                PokazPrzyciskiRol();
            },
            [=, this] {
                if (!CzyMoznaEdytowacPole(s.GrupaPola))
                    return;
                const bool zaznaczony = pole->isChecked();
                const bool byl = odbiorca ? BylPlatnikiemOdb : BylPlatnikiemDost;
                // An unchanged box is stored without any question. When SprawdzPlatnika returns
                // true the value must not be written: with a cleared box and an existing invoice
                // it has just set the mark to true, and writing false here would undo that.
                if (zaznaczony == byl || !SprawdzPlatnika(odbiorca)) {
                    if (odbiorca)
                        k->UstawOdbiorcaPlatnikiem(zaznaczony);
                    else
                        k->UstawDostawcaPlatnikiem(zaznaczony);
                }
                // Tells PoZmianieRoliPlatnika to stop deriving the payer mark from the role.
                if (!zaznaczony)
                    (odbiorca ? OdznaczonoPlatnikaOdb : OdznaczonoPlatnikaDost) = true;
            });
        // There is no store function, since the name changes only when KliknijPlatnika picks
        // another payer.
        Rejestruj(nazwa, [=, this] {
            nazwa->setText(odbiorca ? NazwaPlatnikaOdb : NazwaPlatnikaDost);
            nazwa->setEnabled(CzyMoznaModyfikowac());
        });
    }
}

// Returns true when the caller must leave the contractor's payer mark as it stands, and false when
// the box may be stored. A new contractor passes at once.
bool TFmQORFormularzKontrahenta::SprawdzPlatnika(bool odbiorca)
{
    using namespace FmQORFormularzKontrahenta_Platnicy_detail;
    if (Kontrahent->CzyNowy())
        return false;
    const TStrona& s = odbiorca ? Odbiorcy : Dostawcy;
    const bool zaznaczony = (odbiorca ? CbOdbPlatnik : CbDostPlatnik)->isChecked();
    // Invoices come before linked contractors: a payer on an invoice keeps the mark, so asking
    // about removing its links would be pointless.
    if (!zaznaczony && PlatnikNaFakturach(Wykazy, *Kontrahent, odbiorca)) {
        if (odbiorca)
            Kontrahent->UstawOdbiorcaPlatnikiem(true);
        else
            Kontrahent->UstawDostawcaPlatnikiem(true);
        TxTools::MsgBox(TekstKontrahenta(s.IdNaFakturze, s.NaFakturze) +
                            TekstKontrahenta(s.IdPonownie, "Pole zostanie zaznaczone ponownie."),
                        TekstKontrahenta(s.IdTytulu, "Kontrahent jest płatnikiem"),
                        TxTools::mbOK | TxTools::mbIconInformation);
        return true;
    }
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    if (!zaznaczony && uslugi.CzySaKontrahenciPlatnika(*Kontrahent, odbiorca)) {
        const int odpowiedz = TxTools::MsgBox(
            TekstKontrahenta(s.IdPytania, "Czy jesteś pewien, że chcesz usunąć powiązanych kontrahentów z "
                                          "płatnikiem po odznaczeniu ") +
                TekstKontrahenta(s.IdPola, s.Pole),
            TekstKontrahenta(s.IdTytuluPytania, "Powiązanie płatnika z kontrahentami"),
            TxTools::mbYesNo | TxTools::mbIconQuestion);
        // Any answer but Yes keeps both the links and the old mark.
        if (odpowiedz != TxTools::idYes)
            return true;
        // The links are cleared at once, before the caller stores the cleared mark.
        uslugi.WyczyscKontrahentowPlatnika(*Kontrahent, odbiorca);
    }
    return false;
}

// Takes one of three ways: a payer gets the list of its linked contractors, a contractor found as
// payer on invoices gets its mark set with a message, and any other may choose a payer of its own.
void TFmQORFormularzKontrahenta::KliknijPlatnika(bool odbiorca)
{
    using namespace FmQORFormularzKontrahenta_Platnicy_detail;
    const TStrona& s = odbiorca ? Odbiorcy : Dostawcy;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    QToolButton* przycisk = odbiorca ? SbOdbPlatnika : SbDostPlatnika;
    // The tag is 1 only after a payer was chosen in this very click, so it is reset before the
    // early returns.
    przycisk->setProperty("Tag", 0);
    const bool platnik = odbiorca ? Kontrahent->CzyOdbiorcaPlatnikiem() : Kontrahent->CzyDostawcaPlatnikiem();
    if (platnik) {
        // The last argument tells whether the window and the group of this button allow changes.
        uslugi.KonfigurujKontrahentowPlatnika(*Kontrahent, odbiorca,
                                              CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(s.GrupaPrzycisku));
        return;
    }
    if (PlatnikNaFakturach(Wykazy, *Kontrahent, odbiorca)) {
        TxTools::MsgBox(TekstKontrahenta(s.IdPrzycisku, s.Przycisk),
                        TekstKontrahenta(s.IdTytuluPrzycisku, "Kontrahent jest płatnikiem"),
                        TxTools::mbOK | TxTools::mbIconInformation);
        if (odbiorca)
            Kontrahent->UstawOdbiorcaPlatnikiem(true);
        else
            Kontrahent->UstawDostawcaPlatnikiem(true);
        Pokaz(odbiorca ? CbOdbPlatnik : CbDostPlatnik);
        return;
    }
    // No value means no payer was chosen; the old name then stays and is merely shown again below.
    if (const std::optional<QString> nazwa = uslugi.WybierzPlatnika(*Kontrahent, odbiorca)) {
        (odbiorca ? NazwaPlatnikaOdb : NazwaPlatnikaDost) = *nazwa;
        przycisk->setProperty("Tag", 1);
    }
    Pokaz(odbiorca ? EdPlatnikOdb : EdPlatnikDost);
}

// Called after a role changes. For a new contractor the payer mark copies the role: making it a
// recipient also makes it a recipient payer, until the user clears that payer box. A saved
// contractor keeps its mark and only has the box redrawn.
void TFmQORFormularzKontrahenta::PoZmianieRoliPlatnika(bool odbiorca)
{
    if (Kontrahent->CzyNowy() && !(odbiorca ? OdznaczonoPlatnikaOdb : OdznaczonoPlatnikaDost)) {
        if (odbiorca)
            Kontrahent->UstawOdbiorcaPlatnikiem(Kontrahent->CzyOdbiorca());
        else
            Kontrahent->UstawDostawcaPlatnikiem(Kontrahent->CzyDostawca());
    }
    Pokaz(odbiorca ? CbOdbPlatnik : CbDostPlatnik);
}
