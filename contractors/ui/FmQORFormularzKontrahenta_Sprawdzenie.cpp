/*
 * Decides whether the data on the contractor form may be saved. SprawdzPoprawnosc runs the checks
 * in a fixed order, and a check that refuses leaves by throwing EQORPrzerwanie, usually through
 * Przerwij, so a normal return means the save may go on. Softer rules only ask, through Pytaj, and
 * refuse when the user does not agree. Some steps also change Kontrahent, such as its taxpayer
 * statuses, the VAT-list marks and the confirmed shop role, so later checks see what earlier ones
 * have set and the order matters.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontoBankoweKontr.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/KontoBankowe.h"
#include "contractors/RachunekWWykazieVat.h"
#include "contractors/RegulyEdycjiKontrahenta.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/ui/FmQORFormularzKontrahentaTeksty.h"
#include "contractors/ui/FmQORParametryKth.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCheckBox>
#include <QLineEdit>

namespace FmQORFormularzKontrahenta_Sprawdzenie_detail
{

// Falls back to domyslny when wykazy is null or the parameter is not found, so each caller states
// what a missing setting means: 1 for parameters 45 and 46, 0 for 459.
int Parametr(TDmQORWDWykazy* wykazy, int numer, int domyslny)
{
    TMCfgParam* p = wykazy ? wykazy->ParametrWgNumeru(numer, false) : nullptr;
    return p ? p->GetAsInteger() : domyslny;
}

constexpr int Uwaga = TxTools::mbOK | TxTools::mbIconWarning;

} // namespace FmQORFormularzKontrahenta_Sprawdzenie_detail

// Always throws, so callers need no return after it. It shows no message of its own; the caller
// tells the user the reason first and may name the control to go to.
void TFmQORFormularzKontrahenta::Przerwij(QWidget* pokaz)
{
    if (pokaz != nullptr)
        PokazKontrolke(pokaz);
    throw EQORPrzerwanie();
}

// Only the answer equal to tak counts as consent; any other way of closing the box is a refusal.
// SprawdzSklep passes idOK because its box has OK and Cancel, while the Yes/No questions leave tak
// out.
bool TFmQORFormularzKontrahenta::Pytaj(const QString& tekst, const QString& tytul, int styl, int tak)
{
    return TxTools::MsgBox(tekst, tytul, styl) == tak;
}

// Reads the check boxes, not the record. Regular customer and employee are not among them, so
// SprawdzNIP does not ask about a missing NIP for a contractor that is only one of these.
bool TFmQORFormularzKontrahenta::CzyZaznaczonaRola() const
{
    return CbDostawca->isChecked() || CbOdbiorca->isChecked() || CbProducent->isChecked() || CbSklep->isChecked();
}

bool TFmQORFormularzKontrahenta::PotwierdzAnulowanie()
{
    // The second button, No, is preselected, so a stray Enter does not throw the changes away.
    return Pytaj(TekstKontrahenta("MoznareturnTxToolsMsgBox", "Czy na pewno wyjść bez zapisu?"),
                 TekstKontrahenta("MoznareturnTxToolsMsgBox_00001", "W oknie dokonywano zmian"),
                 TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2);
}

bool TFmQORFormularzKontrahenta::SprawdzRachunekWWykazieVat(const QString& konto, QString& nip, QString& komunikat)
{
    // The leading :: reaches the free function of the same name; without it the lookup would stop
    // at this class and find the method itself.
    return ::SprawdzRachunekWWykazieVat(*Kontrahent, konto, nip, komunikat);
}

// Takes the VAT-list mark off the bank accounts of a contractor whose VAT status is 0. With any
// other status the marks stay as they are.
void TFmQORFormularzKontrahenta::WyczyscZnacznikiWykazuVat()
{
    if (Kontrahent->PodajStatusPodatnikaVat() != 0)
        return;
    TDmQORListaKontBankowychKontr& lista = Kontrahent->PodajListeKontBankowych();
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        // PodajKonto gives the account at the current position, so the position must be moved
        // before each read. The loop leaves the list standing on its last row.
        lista.UstawPozycje(i);
        TDmQORKontoBankoweKontr& konto = lista.PodajKonto();
        if (konto.CzyWykazVat()) {
            konto.UstawWykazVat(false);
            lista.OdswiezWiersz(false);
        }
    }
}

// Returns when the save may go on and throws EQORPrzerwanie when it may not. Rights come first, so
// a user who may not create the record is not led through the questions in vain. The
// contradictions between person, NIP and statuses come near the end, after the steps that can
// still change the statuses.
void TFmQORFormularzKontrahenta::SprawdzPoprawnosc()
{
    using namespace FmQORFormularzKontrahenta_Sprawdzenie_detail;
    TDmQORKontrahent* k = Kontrahent;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    // A confirmation of an earlier, refused press does not carry over.
    k->ZmianaRoliSklepuPotwierdzona = false;

    SprawdzPrawaNowego();

    // Regular customer is taken from the check box and the other roles from the record. One role
    // is enough to skip the question.
    if (!CbStalyKlient->isChecked() && !k->CzyDostawca() && !k->CzyOdbiorca() && !k->CzyProducent() &&
        !k->CzySklep() && !k->CzyPracownik()) {
        if (!Pytaj(TekstKontrahenta("ifTxToolsMsgBox_00008",
                                    "Kontrahent nie jest dostawcą, odbiorcą, stałym klientem, producentem") +
                       TekstKontrahenta("TFmQORFoSprawdzPstr", ", pracownikiem") +
                       TekstKontrahenta("TFmQORFoSprawdzPstr_00001",
                                        " ani sklepem.\r\nCzy na pewno chcesz zapisać dane kontrahenta?"),
                   TekstKontrahenta("ifTxToolsMsgBox_00009", "Brak specyfikacji typu kontrahenta"),
                   TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
            Przerwij();
        // For a new contractor without a role and without a NIP, statuses not set by hand go back
        // to none. Left as they were, a VAT status of 1 or an active EU status would make
        // SprawdzNIP refuse the save for the missing NIP. A status chosen by hand is kept and has
        // to pass that check.
        if (k->CzyNowy() && EdNIP->text().isEmpty()) {
            if (!StatusVatZmienionyRecznie)
                k->UstawStatusPodatnikaVat(0);
            if (!StatusUEZmienionyRecznie)
                k->UstawCzynnyPodatnikUE(false);
            if (!StatusNonUEZmienionyRecznie)
                k->UstawCzynnyPodatnikNonUE(false);
        }
    }

    SprawdzNIP();
    SprawdzSklep();

    // In single-account mode this has to run before StanKontLoj, so that the counts below describe
    // the accounts that remain after it.
    if (JednoKontoLoj)
        uslugi.PorzucPusteKontoLoj(Wykazy, *k);
    const TUslugiFormularzaKontrahenta::TStanKontLoj konta = uslugi.StanKontLoj(Wykazy, *k);
    // A tick in a disabled box is not held against the user, who could not remove it.
    if (CbStalyKlient->isChecked() && CbStalyKlient->isEnabled()) {
        // The two modes need different proof of a regular customer: single-account mode wants at
        // least one card, the other mode at least one active account. Each refusal leads to the
        // matching grid.
        if (JednoKontoLoj && konta.KartyKonta <= 0) {
            TxTools::MsgBox(TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00008",
                                             "Zaznaczono, że kontrahent jest stałym klientem, ale nie wpisano ani "
                                             "jednej karty.\r\nNie można zapisać."),
                            TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00009", "Brak karty lojalnościowej"), Uwaga);
            Przerwij(GrKarty);
        }
        if (!JednoKontoLoj && konta.AktywneKonta == 0) {
            TxTools::MsgBox(TekstKontrahenta("TxToolsMsgBox_00002",
                                             "Zaznaczono, że kontrahent jest stałym klientem, ale brak konta "
                                             "lojalnościowego.\r\nNie można zapisać."),
                            TekstKontrahenta("TxToolsMsgBox_00003", "Brak konta lojalnościowego"), Uwaga);
            Przerwij(GrKonta);
        }
    }
    // Card rules matter only when field 36 may be edited and an account is active. A repeated card
    // code refuses the save, with the message supplied by StanKontLoj, while an account without a
    // card is only asked about.
    if (CzyMoznaEdytowacPole(36) && konta.AktywneKonta > 0) {
        if (!konta.NieunikalnaKarta.isEmpty()) {
            TxTools::MsgBox(konta.NieunikalnaKarta,
                            TekstKontrahenta("dzPTxToolsMsgBoxstrc_str", "Nieunikalny kod karty"), Uwaga);
            Przerwij();
        }
        if (konta.AktywneBezKarty &&
            !Pytaj(TekstKontrahenta("oSprawdzPifTxToolsMsgBox",
                                    "Konto stałego klienta nie ma wpisanej karty.\r\nCzy na pewno zapisać "
                                    "kontrahenta?"),
                   TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00001", "Nie wpisano karty"),
                   TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
            Przerwij();
    }

    // An empty number passes without a check. A wrong one is only asked about, so the user may
    // still save it.
    if (!EdKonto->text().isEmpty() && !SprawdzNumerKonta(EdKonto->text()) &&
        !Pytaj(TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00008",
                                "Numer konta bankowego jest nieprawidłowy.\r\nCzy na pewno zapisać dane "
                                "kontrahenta?"),
               TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00009", "Błędny numer konta bankowego"),
               TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
        Przerwij();

    // Parameter 46 sets how strict the NIP check is: 1 asks, 2 refuses, and other values skip it.
    // A missing parameter counts as 1, so the check is on by default.
    const int kontrolaNIP = Parametr(Wykazy, 46, 1);
    // KontrolaNIP is a callable that may be unset, so it is tested before the call; without it no
    // NIP is questioned here.
    if (!EdNIP->text().isEmpty() && uslugi.KontrolaNIP && (kontrolaNIP == 1 || kontrolaNIP == 2)) {
        bool odczytano = true;
        const bool poprawny = uslugi.KontrolaNIP(EdNIP->text(), odczytano);
        // A failed read is treated like a wrong number, and only the text differs. With odczytano
        // false the user sees "Błąd odczytu danych!" even if poprawny came back true.
        if (!poprawny || !odczytano) {
            if (kontrolaNIP == 1) {
                const QString tekst =
                    odczytano ? TekstKontrahenta("TFmQORFoSprawdzPstr_00011",
                                                 "Numer NIP jest nieprawidłowy.\r\nCzy na pewno zapisać dane "
                                                 "kontrahenta?")
                              : TekstKontrahenta("TFmQORFoSprawdzPstr_00010",
                                                 "Błąd odczytu danych!\r\nCzy na pewno zapisać dane kontrahenta?");
                if (!Pytaj(tekst, TekstKontrahenta("rawdzPifTxToolsMsgBoxstr_00001", "Błędny numer NIP"),
                           TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
                    Przerwij();
            } else {
                TxTools::MsgBox(odczytano ? TekstKontrahenta("TFmQORFoSprawdzPstr_00013", "Numer NIP jest nieprawidłowy.")
                                          : TekstKontrahenta("TFmQORFoSprawdzPstr_00012", "Błąd odczytu danych!"),
                                TekstKontrahenta("SprawdzPTxToolsMsgBoxstr_00003", "Błędny numer NIP"),
                                TxTools::mbOK);
                Przerwij();
            }
        }
    }

    // Has to come before the contradiction checks below, because it may write new VAT and EU
    // statuses into the record.
    SprawdzDanePodatnika();
    SprawdzDaneOsobowe();

    // Shows the text and throws at once, so when several contradictions exist only the first one
    // is reported.
    const auto odmowa = [](const char* tekst) {
        TxTools::MsgBox(QString::fromUtf8(tekst), QStringLiteral("Uwaga"), Uwaga);
        throw EQORPrzerwanie();
    };
    if (k->CzyOsoba()) {
        if (k->CzyCzynnyPodatnikUE())
            odmowa("Zaznaczono, że kontrahent jest osobą fizyczną oraz zaznaczony czynny podatnik UE.\r\n"
                   "Nie można zapisać.");
        if (k->CzyCzynnyPodatnikNonUE())
            odmowa("Zaznaczono, że kontrahent jest osobą fizyczną oraz zaznaczony czynny podatnik non UE.\r\n"
                   "Nie można zapisać.");
    }
    // Without a NIP the record may not claim VAT status 1 (active) or 2 (exempt), nor an active EU
    // or non-EU status. An empty NIP with status 0 and both flags off passes.
    if (k->PodajNIP().isEmpty()) {
        const int status = k->PodajStatusPodatnikaVat();
        if (status == 1)
            odmowa("Puste pole NIP oraz zaznaczony czynny podatnik VAT.\r\nNie można zapisać.");
        if (status == 2)
            odmowa("Puste pole NIP oraz zaznaczony zwolniony podatnik VAT.\r\nNie można zapisać.");
        if (k->CzyCzynnyPodatnikUE())
            odmowa("Puste pole NIP oraz zaznaczony czynny podatnik UE.\r\nNie można zapisać.");
        if (k->CzyCzynnyPodatnikNonUE())
            odmowa("Puste pole NIP oraz zaznaczony czynny podatnik non UE.\r\nNie można zapisać.");
    }
    const int status = k->PodajStatusPodatnikaVat();
    // The sugar fee is allowed only with VAT status 1 or 2, so status 0 with the fee switched on
    // is refused.
    if (status != 1 && status != 2 && k->CzyNaliczaOplateCukrowa()) {
        TxTools::MsgBox(QStringLiteral("Aby można było włączyć znacznik \"Nalicza opłatę cukrową\"\n"
                                       "kontrahent musi być czynnym lub zwolnionym podatnikiem VAT"),
                        QStringLiteral("Nalicza opłatę cukrową"), TxTools::mbOK | TxTools::mbIconStop);
        Przerwij();
    }
    // Placed after the steps that may change the VAT status, since the marks are removed only for
    // status 0.
    WyczyscZnacznikiWykazuVat();
    // The length is counted in QString characters, not bytes: 255 pass and 256 are refused. The
    // same limit holds for description 106.
    if (k->PodajOpis(1).size() > 255)
        odmowa("Import FTP - wprowadzone dane przekraczają dopuszczalną długość zapisu.\r\nNie można zapisać.");
    if (k->PodajOpis(106).size() > 255)
        odmowa("Eksport FTP - wprowadzone dane przekraczają dopuszczalną długość zapisu.\r\nNie można zapisać.");
}

// Checks whether the user may create a new contractor with the roles it has. Existing records
// pass, and so does a user holding right 294 or right 15. Missing rights are collected first, so
// one message names them all.
void TFmQORFormularzKontrahenta::SprawdzPrawaNowego()
{
    TDmQORKontrahent* k = Kontrahent;
    if (!k->CzyNowy() || Reguly->CzyPrawo(294) || Reguly->CzyPrawo(15))
        return;
    struct TRola {
        bool Jest;
        int Prawo;
        const char* Id;
        const char* Slowo;
    };
    // Here a regular customer is recognised by an active account, not by the check box that
    // SprawdzPoprawnosc reads.
    const bool stalyKlient = TUslugiFormularzaKontrahenta::Biezace().StanKontLoj(Wykazy, *k).AktywneKonta > 0;
    // Each row ties a role to the right that allows it and to the word used in the message; the
    // order of the rows is the order of the words.
    const TRola role[] = {{k->CzyDostawca(), 82, "brakUpra", "dostawcy"},
                          {k->CzyProducent(), 81, "brakUpra_00001", "producenta"},
                          {k->CzyOdbiorca(), 83, "brakUpra_00002", "odbiorcy"},
                          {k->CzySklep(), 85, "brakUpra_00003", "sklepu"},
                          {stalyKlient, 84, "brakUpra_00004", "stałego klienta"},
                          {k->CzyPracownik(), 278, "TFmQORFoSprawdzPbrakUpra", "pracownika"}};
    QStringList brak;
    bool jakasRola = false;
    for (const TRola& r : role) {
        // Noted even when the right is held, as it only tells whether the general right 86 has to
        // be asked for below. A supplier and shop with right 82 but not 85 ends with the single
        // word "sklepu".
        jakasRola = jakasRola || r.Jest;
        if (r.Jest && !Reguly->CzyPrawo(r.Prawo))
            brak << TekstKontrahenta(r.Id, r.Slowo);
    }
    // A contractor without any role falls under no row of the table, so it needs right 86 of its
    // own.
    if (!jakasRola && !Reguly->CzyPrawo(86))
        brak << TekstKontrahenta("brakUpra_00005", "kontrahenta");
    if (brak.isEmpty())
        return;
    TxTools::MsgBox(TekstKontrahenta("brakUpra_00006", "Brak uprawnień do zapisu nowego: ") +
                        brak.join(QStringLiteral(", ")),
                    TekstKontrahenta("ToolsMsgBoxbrakUprac_str", "Brak uprawnień!"),
                    TxTools::mbOK | TxTools::mbIconStop);
    Przerwij();
}

// Guards against a repeated NIP and against a new contractor without one. Parameter 45 rules both:
// 0 switches the whole method off, 2 refuses a duplicate, and other values ask. A missing
// parameter counts as 1.
void TFmQORFormularzKontrahenta::SprawdzNIP()
{
    using namespace FmQORFormularzKontrahenta_Sprawdzenie_detail;
    TDmQORKontrahent* k = Kontrahent;
    const int unikalnosc = Parametr(Wykazy, 45, 1);
    if (unikalnosc == 0)
        return;
    const QString tytul = TekstKontrahenta("ifTxToolsMsgBoxstrc_str_00002", "Nieunikalny numer NIP");
    int id = -1, liczba = 0;
    QString nazwa;
    const bool bezNIP = k->PodajNIP().trimmed().isEmpty();
    // A NIP made of blanks counts as empty, so contractors that merely share a missing NIP are not
    // reported as duplicates.
    if (k->ZnajdzKontrahentowZTymSamymNIP(id, nazwa, liczba) && liczba > 0 && !bezNIP) {
        QString tekst = liczba == 1 ? TekstKontrahenta("str_00010", "Jest już kontrahent o takim samym NIP: ")
                                    : TekstKontrahenta("str_00011", "Jest już ") + QString::number(liczba) +
                                          TekstKontrahenta("str_00012", " kontrahentów o takim samym NIP, np: ");
        // The text names one example even for several matches: id 17 among 3 gives "Jest już 3
        // kontrahentów o takim samym NIP, np: [17]" and the name.
        tekst += QStringLiteral("[") + QString::number(id) + QStringLiteral("] ") + nazwa + QStringLiteral(".\r\n");
        if (unikalnosc == 2) {
            TxTools::MsgBox(tekst, tytul, TxTools::mbOK | TxTools::mbIconQuestion);
            Przerwij();
        }
        if (!Pytaj(tekst + TekstKontrahenta("str_00013", "Czy na pewno zapisać?"), tytul,
                   TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
            Przerwij();
        // An accepted duplicate ends the method, since the rest concerns only records with no NIP.
        return;
    }
    if (!k->CzyNowy() || !bezNIP)
        return;
    // A taxpayer status makes the NIP compulsory, so this refuses without asking.
    if (k->PodajStatusPodatnikaVat() != 0 || k->CzyCzynnyPodatnikUE()) {
        TxTools::MsgBox(
            TekstKontrahenta("TFmQORFoSprawdzPstr_00007", "Uwaga: dla nowego kontrahenta nie wpisano numeru NIP.\r\n") +
                TekstKontrahenta("TFmQORFoSprawdzPstr_00008",
                                 "W przypadku gdy wybrano \"czynny podatnik VAT\" lub \"czynny podatnik UE\" ") +
                TekstKontrahenta("TFmQORFoSprawdzPstr_00009", "numer NIP jest wymagany."),
            TekstKontrahenta("SprawdzPTxToolsMsgBoxstr_00002", "Brak numeru NIP"),
            TxTools::mbOK | TxTools::mbIconInformation);
        Przerwij();
    }
    // Only a new contractor that is not a person and has a role ticked is asked about here; others
    // may go without a NIP silently.
    if (!k->CzyOsoba() && CzyZaznaczonaRola() &&
        !Pytaj(TekstKontrahenta("ifTxToolsMsgBox_00002",
                                "Uwaga: dla nowego kontrahenta nie wpisano numeru NIP.\r\nCzy na pewno zapisać?"),
               TekstKontrahenta("ifTxToolsMsgBox_00003", "Brak numeru NIP"),
               TxTools::mbYesNo | TxTools::mbIconQuestion))
        Przerwij();
}

// Runs the rules that concern shops only: no natural person, parameters filled or knowingly left,
// a serial number not used by another shop, and a confirmed change of role.
void TFmQORFormularzKontrahenta::SprawdzSklep()
{
    using namespace FmQORFormularzKontrahenta_Sprawdzenie_detail;
    TDmQORKontrahent* k = Kontrahent;
    if (!k->CzySklep())
        return;
    if (k->CzyOsoba()) {
        TxTools::MsgBox(TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00006",
                                         "Zaznaczono, że kontrahent jest równocześnie sklepem i osobą fizyczną. "
                                         "Takiej kombinacji nasz program jeszcze nie obsługuje."),
                        TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00007", "Sklep nie może być osobą fizyczną"),
                        Uwaga);
        Przerwij();
    }
    if (PanelParametrow->CzyBrakWartosci() &&
        !Pytaj(TekstKontrahenta("ifTxToolsMsgBox_00004",
                                "Nie dla wszystkich parametrów sklepu jest wybrana jakaś wartość.\r\n"
                                "Czy kontynuować?"),
               TekstKontrahenta("ifTxToolsMsgBox_00005", "Niekompletne parametry sklepu"),
               TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
        Przerwij();
    QString sklep;
    // The conditions are tested from left to right, so the lookup is made only for a filled serial
    // number in program 5. It hands back in sklep the text for the message.
    if (!EdNrSeryjny->text().isEmpty() && k->PodajBazeDanych()->NumerProgramu() == 5 &&
        CzyIstniejeSklepONrSeryjnym(Wykazy, EdNrSeryjny->text(), k->PodajIdSklepu(), sklep)) {
        TxTools::MsgBox(TekstKontrahenta("MFoSprawdzPTxToolsMsgBox",
                                         "Podany numer seryjny bazy sklepu został już przypisany do Sklepu:\r\n") +
                            sklep,
                        TekstKontrahenta("rawdzPTxToolsMsgBoxsklep", "Duplikat nr seryjnego bazy sklepu"),
                        TxTools::mbOK | TxTools::mbIconStop);
        Przerwij();
    }
    // The question below is only for an existing shop whose role has changed, at the head office,
    // with parameter 459 equal to 1. In other cases ZmianaRoliSklepuPotwierdzona keeps the false
    // set at the start of SprawdzPoprawnosc.
    if (k->CzyNowy() || !CzyCentralaSieci() || Parametr(Wykazy, 459, 0) != 1 || !k->CzyZmienionoRoleSklepu())
        return;
    const QString tekst =
        TekstKontrahenta("str_00014", "Dla sklepów franszyzowych włączone jest zastępowanie wysyłanych cen zakupu "
                                      "cenami sprzedaży.\r\n") +
        TekstKontrahenta("str_00015", "Zmieniono rolę tego sklepu w sieci.\r\n") +
        TekstKontrahenta("str_00016", "Dlatego wszystkim towarom centralnym zostanie teraz ustawiona flaga eksportu "
                                      "dla tego sklepu,\r\n") +
        TekstKontrahenta("str_00017", "żeby do sklepu wysyłane były odpowiednie ceny.\r\n") +
        TekstKontrahenta("str_00018", "Najbliższy eksport do tego sklepu będzie trwał trochę dłużej.\r\n");
    if (!Pytaj(tekst, TekstKontrahenta("ifTxToolsMsgBoxstrc_str_00003", "Zmiana roli sklepu"),
               TxTools::mbOKCancel | TxTools::mbIconInformation, TxTools::idOK))
        Przerwij();
    // The record stamps the shop's goods in its own save, so a refused or failed save stamps nothing.
    k->ZmianaRoliSklepuPotwierdzona = true;
}

// Asks the StatusPodatnika service about a new contractor with a NIP and writes the answer into
// the record. It does nothing when the service is not set or when either RejestrujStatusVat or
// RejestrujStatusVatUE is already on.
void TFmQORFormularzKontrahenta::SprawdzDanePodatnika()
{
    TDmQORKontrahent* k = Kontrahent;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    if (EdNIP->text().isEmpty() || !k->CzyNowy() || k->RejestrujStatusVat || k->RejestrujStatusVatUE || !uslugi.StatusPodatnika)
        return;
    // The server's time serves as the date of the check until the service gives its own, so the
    // clock of the workstation plays no part.
    DataSprawdzeniaStatusu = k->PodajBazeDanych()->PobierzCzasSerwera();
    TUslugiFormularzaKontrahenta::TStatusPodatnika wynik;
    uslugi.StatusPodatnika(k->PodajNIP(), wynik);
    // The cast drops the time of day. A whole part of 0 means that no date was given and the
    // server time stays, while 45000.5 gives 45000 and replaces it.
    if (int(wynik.DataStatusu) != 0)
        DataSprawdzeniaStatusu = TDateTime(wynik.DataStatusu);
    // VAT and EU answers are handled apart: a status the service did not report keeps its old
    // value and its old date. Description 133 dates the VAT status and 134 the EU one.
    if (wynik.JestStatusVat) {
        k->UstawStatusPodatnikaVat(wynik.StatusVat);
        k->UstawOpis(133, FormatujDate8(DataSprawdzeniaStatusu));
    }
    if (wynik.JestStatusUE) {
        k->UstawCzynnyPodatnikUE(wynik.CzynnyUE);
        k->UstawOpis(134, FormatujDate8(DataSprawdzeniaStatusu));
    }
}

// Checks personal data in three stages: a request to forget the person, the type of person, and
// the required consents. The first two can end the method early, so consents are looked at only
// when neither of them applied.
void TFmQORFormularzKontrahenta::SprawdzDaneOsobowe()
{
    using namespace FmQORFormularzKontrahenta_Sprawdzenie_detail;
    TDmQORKontrahent* k = Kontrahent;
    TUslugiFormularzaKontrahenta& uslugi = TUslugiFormularzaKontrahenta::Biezace();
    if (CzyMoznaZapomniecDane() && k->ZapomnijPrzyZapisie) {
        // Once forgetting is confirmed, types and consents are no longer asked for.
        if (uslugi.PotwierdzZapomnienie(Wykazy, true))
            return;
        // Declining withdraws the request as well as stopping this save, so the next press is
        // checked like an ordinary one.
        k->ZapomnijPrzyZapisie = false;
        Przerwij(EdTypyOs);
    }
    // The missing type is raised only with a user who may edit the person or the types, as others
    // could do nothing about it.
    if (k->CzyOsoba() && k->PodajLiczbeTypowOsob() == 0 &&
        (CzyMoznaEdytowacOsobeFizyczna() || CzyMoznaEdytowacTypyOsob())) {
        if (!Pytaj(TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00010",
                                    "Zaznaczono, że kontrahent jest osobą fizyczną, ale nie wybrano typu osoby.\r\n"
                                    "Czy na pewno zapisać dane kontrahenta?"),
                   TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00011", "Brak typu osoby fizycznej"),
                   TxTools::mbYesNo | TxTools::mbIconQuestion | TxTools::mbDefButton2))
            Przerwij(EdTypyOs);
        // Without a chosen type there is nothing to match consents against, so they are not
        // checked.
        return;
    }
    if (!CzyMoznaRejestrowacZgody())
        return;
    // Consents are asked for only when none are held yet, so a second press after a refusal reuses
    // those already entered.
    if (k->CzyNowy() && !NoweZgody)
        WprowadzNoweZgody();
    // An existing contractor with no newly entered consents passes, because this save does not
    // touch them.
    if (!k->CzyNowy() && !NoweZgody)
        return;
    TMacSetOfIntegers typy;
    k->KopiujTypyOsob(typy);
    // The types come from the record as it stands now, so a type added on the form brings its
    // required consents with it. The consents are only lent; NoweZgody keeps ownership.
    if (!uslugi.CzyBrakWymaganejZgody(Wykazy, typy, NoweZgody.get()))
        return;
    // The same lack is final for a new contractor and only a question for an existing one.
    if (k->CzyNowy()) {
        TxTools::MsgBox(TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00010",
                                         "Nie zaznaczono zgody wymaganej.\r\nNie można zapisać nowego kontrahenta."),
                        TekstKontrahenta("MFoSprawdzPTxToolsMsgBox_00011", "Brak zgody wymaganej"), Uwaga);
        Przerwij(EdTypyOs);
    }
    if (!Pytaj(TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00012",
                                "Nie zaznaczono zgody wymaganej.\r\nCzy na pewno zmodyfikować dane kontrahenta?"),
               TekstKontrahenta("oSprawdzPifTxToolsMsgBox_00013", "Brak zgody wymaganej"),
               TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2))
        Przerwij(EdTypyOs);
}
