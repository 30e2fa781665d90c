/*
 * Erases a natural person's data from his card and carries out the whole forgetting. ZapomnijOsobe
 * first has the documents take their copies, then in one transaction calls WyczyscDaneOsobowe,
 * withdraws the consents, marks the card and deactivates it. WyczyscDaneOsobowe first reads which
 * groups of data the card holds and then runs only the statements those groups need. The
 * placeholder name is made by PodajNazweZapomnianej and known again by CzyNazwaZapomnianej, so a
 * name already replaced is not counted as data.
 */
#include "customers/QORKonfiguracjaCzyszczeniaDanychOsobowych.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/KartyLojKontrahenta.h"
#include "contractors/KluczeZdarzenOsob.h"
#include "contractors/SzukanieKontrahentow.h"
#include "customers/QORPolaDanychOsobowych.h"
#include "customers/QORZdarzOs.h"
#include "customers/QORZestawZgod.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace QORKonfiguracjaCzyszczeniaDanychOsobowych_detail
{

const QString Sekcja = u"QorWyDok_UQorZgod_001"_s;
constexpr int CyfryNazwy = 30;
// 111 is recorded by an erasing that found data, 113 only when a card not yet marked as forgotten
// becomes one.
enum : int { AkcjaWyczyszczenie = 111, AkcjaZapomnienie = 113 };
// Numbers of the groups, kept in the set of what the card holds. A number links the test that
// finds a group with the statement that clears it, so a new group needs both, or it would be
// counted again on each run.
enum : int {
    gNazwa = 0,
    gNaPrzelewie,
    gSkrot,
    gAdres,
    gDodAdresy,
    gTelefon,
    gFax,
    gEMail,
    gBank,
    gNaszeKonto,
    gNIP,
    gLogistyka,
    gDataUrodzenia,
    gMaKontoMatke,
    gJestKontemMatka,
    gPosiadacz,
    gOpis1,
    gOpis2,
    gPesel
};

QString Tr(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

void Zdarzenie(TDmQORWDWykazy* wykazy, int kontrId, int akcja)
{
    TQORZdarzOs z;
    z.Inicjuj(kontrId);
    z.Akcja = akcja;
    z.Zapisz(wykazy);
}

// The groups read from the card's row: the texts that hold them, the looked-up rows that show them, and what
// clears them in the card's row.
struct TGrupa {
    int Numer;
    const char16_t* Teksty;
    const char16_t* Wiersze;
    const char16_t* Wyczyszczenie;
};
// gNazwa has no row here, as its test is the placeholder check and not blankness. A null
// Wyczyszczenie means the data lie outside the card's row and have their own statement in
// WyczyscDaneOsobowe. The address is split: its columns are cleared from here, its Terytorium
// texts are deleted from KontrOpis.
const TGrupa Grupy[] = {
    {gNaPrzelewie, u"NaPrzelewie1 NaPrzelewie2", u"", u" NaPrzelewie1 = '', NaPrzelewie2 = ''"},
    {gSkrot, u"Skrot", u"", u" Skrot = ''"},
    {gAdres, u"Ulica NrDomu NrLokalu Poczta Kod Miasto", u"Terytorium KontrKrajId",
     u" Ulica = '', NrDomu = '', NrLokalu = '', Poczta = '', Kod = '', Miasto = '',\r\n KontrKrajId = null"},
    {gDodAdresy, u"", u"DodAdresy", nullptr},
    {gTelefon, u"Telefon", u"", u" Telefon = ''"},
    {gFax, u"Fax", u"", u" Fax = ''"},
    {gEMail, u"EMail", u"", u" EMail = ''"},
    {gBank, u"Bank Konto", u"", u" Bank = '', Konto = ''"},
    {gNaszeKonto, u"", u"NaszeKonto", nullptr},
    {gNIP, u"NIP", u"", u" NIP = ''"},
    {gLogistyka, u"", u"DaneLogistyczne", nullptr},
    {gDataUrodzenia, u"", u"DataUrodzenia", nullptr},
    {gMaKontoMatke, u"", u"MaKontoMatke", nullptr},
    {gJestKontemMatka, u"", u"JestKontemMatka", nullptr},
    {gPosiadacz, u"", u"PosiadaczKarty", nullptr},
    {gOpis1, u"", u"Opis1Karty", nullptr},
    {gOpis2, u"", u"Opis2Karty", nullptr},
    {gPesel, u"", u"PESEL", nullptr},
};

// Takes the contractor from the parameter :Id, so a statement that includes it has to bind Id.
const QString KontaOsoby = u"(select KontoId from KontoLoj where KontrId = :Id)"_s;

} // namespace QORKonfiguracjaCzyszczeniaDanychOsobowych_detail

using namespace QORKonfiguracjaCzyszczeniaDanychOsobowych_detail;

TQORKonfiguracjaCzyszczeniaDanychOsobowych::TQORKonfiguracjaCzyszczeniaDanychOsobowych(TDmQORWDWykazy* wykazy)
    : Wykazy(wykazy), FPrefiks(Tr(u"TQORKonfTQORKonfFPrefiks"_s, u"<Osoba "_s))
{
}

// Only a forgetting left to a coming save gets the Yes/No box. With przyZapisie and
// zapisywanaTeraz both true the save is already running, so the text and the buttons are those of
// an immediate start.
bool TQORKonfiguracjaCzyszczeniaDanychOsobowych::PokazKomunikatZapominania(TDmQORWDWykazy*, bool przyZapisie,
                                                                           bool zapisywanaTeraz)
{
    const bool pozniej = przyZapisie && !zapisywanaTeraz;
    QStringList linie{Tr(u"TQORKonfPokazKomstr"_s, u"Zapominanie danych osobowych tej osoby fizycznej."_s)};
    linie
        << (pozniej
                ? Tr(u"TQORKonfPokazKomstr_00001"_s,
                     u"Przy zapisywaniu kartoteki zostanie uruchomiona procedura zapominania osoby fizycznej."_s)
                : Tr(u"TQORKonfPokazKomstr_00002"_s,
                     u"Zostanie teraz uruchomiona procedura zapominania osoby fizycznej."_s));
    linie << Tr(u"TQORKonfPokazKomstr_00003"_s, u"Dane osobowe zostaną bezpowrotnie usunięte z bazy,"_s)
          << Tr(u"TQORKonfPokazKomstr_00004"_s,
                u"a kartoteka kontrahenta zostanie oznaczona jako \"usunięta\"."_s)
          << Tr(u"TQORKonfPokazKomstr_00005"_s, u"Później nie będzie już można używać tej kartoteki."_s)
          << Tr(u"TQORKonfPokazKomstr_00006"_s, u"Czy na pewno należy zapomnieć dane osobowe?"_s);
    if (pozniej)
        linie << Tr(u"TQORKonfPokazKomstr_00007"_s,
                    u"[Tak] - po zapisaniu kartoteki osoba zostanie \"zapomniana\""_s)
              << Tr(u"TQORKonfPokazKomstr_00008"_s, u"[Nie] - rezygnacja z \"zapominania\""_s);
    else
        linie << QString() << Tr(u"TQORKonfPokazKomstr_00009"_s, u"UWAGA: Operacja jest nieodwracalna!"_s)
              << Tr(u"TQORKonfPokazKomstr_00010"_s, u"[OK] - rozpocznij teraz procedurę \"zapominania\""_s)
              << Tr(u"TQORKonfPokazKomstr_00011"_s, u"[Anuluj] - rezygnacja z \"zapominania\""_s);
    const QString tekst = linie.join(u"\r\n"_s) + u"\r\n"_s;
    const QString tytul = Tr(u"TQORKonfPokazKomtyt"_s, u"Zapominanie danych osobowych"_s);
    // The second button is the default in both boxes, so pressing Enter at once declines the
    // forgetting.
    if (pozniej)
        return TxTools::MsgBox(tekst, tytul,
                               TxTools::mbYesNo | TxTools::mbIconWarning | TxTools::mbDefButton2) ==
               TxTools::idYes;
    return TxTools::MsgBox(tekst, tytul,
                           TxTools::mbOKCancel | TxTools::mbIconWarning | TxTools::mbDefButton2) ==
           TxTools::idOK;
}

// The length is compared first: with the default prefix of 7 characters it must be 7 + 30 + 1 =
// 38. This keeps the digit loop inside the text. An empty prefix matches nothing but a blank name,
// since digits and ">" alone would not be a sure mark.
bool TQORKonfiguracjaCzyszczeniaDanychOsobowych::CzyNazwaZapomnianej(const QString& nazwa) const
{
    const QString n = nazwa.trimmed();
    if (n.isEmpty())
        return true;
    if (FPrefiks.isEmpty() || n.size() != FPrefiks.size() + CyfryNazwy + Przyrostek.size() ||
        !n.startsWith(FPrefiks) || !n.endsWith(Przyrostek))
        return false;
    for (qsizetype i = FPrefiks.size(); i < FPrefiks.size() + CyfryNazwy; ++i)
        if (n.at(i) < u'0' || n.at(i) > u'9')
            return false;
    return true;
}

// CzyNazwaZapomnianej must accept what is built here, so the widths have to add up to CyfryNazwy:
// 14 digits of time, then 2 + 4 + 10. Shop 12 and contractor 345 end the name with 00, 0012 and
// 0000000345. A shop number over four digits keeps its last four, 12345 giving 2345, and negative
// numbers become 0, so that neither a longer number nor a minus sign breaks the pattern.
QString TQORKonfiguracjaCzyszczeniaDanychOsobowych::PodajNazweZapomnianej(int numerSklepu, int kontrId,
                                                                          TDateTime czas) const
{
    return FPrefiks + TekstCzasuKlucza(czas) + u"00"_s +
           u"%1"_s.arg(qMax(numerSklepu, 0) % 10000, 4, 10, QLatin1Char('0')) +
           u"%1"_s.arg(qMax(kontrId, 0), 10, 10, QLatin1Char('0')) + Przyrostek;
}

// Gives 0, with no event and no new change time, when the card has no row or holds nothing. This
// lets it be repeated on a forgotten card: what an earlier run cleared is no longer found, and
// only data entered since then are erased.
int TQORKonfiguracjaCzyszczeniaDanychOsobowych::WyczyscDaneOsobowe(int kontrId)
{
    const TQORBazaDanych& baza = *Wykazy->Baza;
    // One text is enough to show that the group holds something, hence top 1. The column is null
    // when no row matches, which the test of the groups relies on.
    const auto opis = [](const QString& warunek, const QString& alias) {
        return u" (select top 1 Tekst from KontrOpis where KontrId = Kontrahent.KontrId and "_s + warunek +
               u") as "_s + alias + u",\r\n"_s;
    };
    // Blank values are left out in the query, because the result is tested only for null and an
    // empty string would pass for data.
    const auto karta = [](const QString& kolumna, const QString& alias) {
        return u" (select top 1 KL.%1 from KartaLoj KL where KL.KontoId in (select KontoId from KontoLoj "
               u"where "
               "KontrId = Kontrahent.KontrId) and KL.%1 is not null and KL.%1 <> '') as %2"_s.arg(kolumna,
                                                                                                  alias);
    };
    // RodzajPow = 0 limits the search to the same links that are deleted below. The column asked
    // for says on which side of the link the person's account stands.
    const auto powiazanie = [](const QString& kolumna, const QString& alias) {
        return u" (select top 1 PKL.%1 from PowKontLoj PKL where PKL.RodzajPow = 0 and PKL.%1 in (select "
               u"KontoId "
               "from KontoLoj where KontrId = Kontrahent.KontrId)) as %2,\r\n"_s.arg(kolumna, alias);
    };
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(
        u"select Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot, Ulica, NrDomu, NrLokalu, Poczta, Kod, Miasto, "
        "KontrKrajId, Telefon, Fax, EMail, Bank, Konto, NIP,\r\n"_s +
        opis(u"Znaczenie in (115, 116, 117)"_s, u"Terytorium"_s) +
        opis(u"Znaczenie >= 8000 and Znaczenie <= 9999"_s, u"DodAdresy"_s) +
        opis(u"Znaczenie >= 63 and Znaczenie <= 77"_s, u"DaneLogistyczne"_s) +
        opis(u"Znaczenie = 7"_s, u"NaszeKonto"_s) + opis(u"Znaczenie = 139"_s, u"PESEL"_s) +
        opis(u"Znaczenie = 119"_s, u"DataUrodzenia"_s) + powiazanie(u"NoweKontoId"_s, u"MaKontoMatke"_s) +
        powiazanie(u"StareKontoId"_s, u"JestKontemMatka"_s) + karta(u"Posiadacz"_s, u"PosiadaczKarty"_s) +
        u",\r\n"_s + karta(u"Opis1"_s, u"Opis1Karty"_s) + u",\r\n"_s + karta(u"Opis2"_s, u"Opis2Karty"_s) +
        u"\r\nfrom Kontrahent where KontrId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(kontrId);
    q.Open();
    if (q.IsEmpty())
        return 0;
    // A group holds data when one of its texts is not blank or one of its looked-up rows exists.
    TQORPolaDanychOsobowych pola;
    if (!CzyNazwaZapomnianej(q.FieldByName(u"Nazwa"_s).GetAsString()))
        pola.Dodaj(gNazwa);
    for (const TGrupa& g : Grupy) {
        bool jest = false;
        for (const QString& k : QString::fromUtf16(g.Teksty).split(u' ', Qt::SkipEmptyParts))
            jest = jest || !q.FieldByName(k).GetAsString().trimmed().isEmpty();
        for (const QString& k : QString::fromUtf16(g.Wiersze).split(u' ', Qt::SkipEmptyParts))
            jest = jest || !q.FieldByName(k).GetIsNull();
        if (jest)
            pola.Dodaj(g.Numer);
    }
    q.Close();
    if (pola.CzyPusty())
        return 0;

    // Opened only once there is something to erase. The deletions, the card's update and the event
    // are committed together, so a card is not left half erased with no event.
    TQORTransakcja transakcja(baza);
    const QVariantMap id{{u"Id"_s, kontrId}};
    QStringList opisy;
    // These groups are picked by exact meanings and share one delete. The additional addresses and
    // the logistic data cover ranges of meanings and are deleted separately below; the ranges must
    // stay the same as in the query above.
    if (pola.Zawiera(gAdres))
        opisy << u"115, 116, 117"_s;
    if (pola.Zawiera(gNaszeKonto))
        opisy << u"7"_s;
    if (pola.Zawiera(gDataUrodzenia))
        opisy << u"119"_s;
    if (pola.Zawiera(gPesel))
        opisy << u"139"_s;
    if (!opisy.isEmpty())
        baza.ExecSQL(u"delete from KontrOpis\r\nwhere KontrId = :Id\r\nand   Znaczenie in ("_s +
                         opisy.join(u", "_s) + u")"_s,
                     id);
    if (pola.Zawiera(gDodAdresy))
        baza.ExecSQL(
            u"delete from KontrOpis\r\nwhere KontrId = :Id\r\nand Znaczenie >= 8000\r\nand Znaczenie <= 9999"_s,
            id);
    if (pola.Zawiera(gLogistyka))
        baza.ExecSQL(
            u"delete from KontrOpis\r\nwhere KontrId = :Id\r\nand Znaczenie >= 63\r\nand Znaczenie <= 77"_s,
            id);
    // Both sides of the account links are handled alike, differing only in the column that holds
    // the person's account.
    for (const auto& [grupa, kolumna] : {std::pair{int(gMaKontoMatke), u"NoweKontoId"_s},
                                         std::pair{int(gJestKontemMatka), u"StareKontoId"_s}}) {
        if (!pola.Zawiera(grupa))
            continue;
        const QString warunek = u"RodzajPow = 0 and %1 in "_s.arg(kolumna) + KontaOsoby;
        // The change time has to be set before the links are deleted, because the accounts are
        // found through those very links. The accounts stamped are the person's own, not those at
        // the other end.
        baza.ExecSQL(
            u"update KontoLoj set Zmiana = getdate()\r\nwhere KontoId in (select PKL.%1 from PowKontLoj PKL "
            "where PKL."_s.arg(kolumna) +
                warunek + u")"_s,
            id);
        baza.ExecSQL(u"delete from PowKontLoj\r\nwhere "_s + warunek, id);
    }
    QStringList karty;
    if (pola.Zawiera(gPosiadacz))
        karty << u"Posiadacz = null"_s;
    if (pola.Zawiera(gOpis1))
        karty << u"Opis1 = null"_s;
    if (pola.Zawiera(gOpis2))
        karty << u"Opis2 = null"_s;
    // The three card texts are set to null in one update. The change time goes to the person's
    // accounts, all of them, even if only one card held a text.
    if (!karty.isEmpty()) {
        baza.ExecSQL(u"update KontoLoj set Zmiana = getdate()\r\nwhere KontrId = :Id"_s, id);
        baza.ExecSQL(
            u"update KartaLoj set "_s + karty.join(u", "_s) + u"\r\nwhere KontoId in "_s + KontaOsoby, id);
    }
    QStringList kolumny;
    QVariantMap parametry = id;
    // Nazwa is bound only together with the column that uses it; Id is already among the
    // parameters. When the shop number cannot be read, the placeholder carries 0000 in its place.
    if (pola.Zawiera(gNazwa)) {
        int sklep = 0;
        if (!Wykazy->PodajNumerSklepu(sklep, false))
            sklep = 0;
        kolumny << u" Nazwa = :Nazwa"_s;
        parametry.insert(u"Nazwa"_s, PodajNazweZapomnianej(sklep, kontrId, baza.PobierzCzasSerwera()));
    }
    for (const TGrupa& g : Grupy)
        if (g.Wyczyszczenie != nullptr && pola.Zawiera(g.Numer))
            kolumny << QString::fromUtf16(g.Wyczyszczenie);
    // Added whatever the groups, so the list of columns is not empty and the card is stamped even
    // when only texts, links or loyalty cards were cleared.
    kolumny << u" Zmiana = getdate()"_s;
    baza.ExecSQL(u"update kontrahent set\r\n"_s + kolumny.join(u",\r\n"_s) + u"\r\nwhere KontrId = :Id"_s,
                 parametry);
    Zdarzenie(Wykazy, kontrId, AkcjaWyczyszczenie);
    transakcja.Zatwierdz();
    return pola.PodajLiczbe();
}

// A card already forgotten goes through the erasing and the withdrawal of consents again, but gets
// no new mark and no second event 113.
bool TQORKonfiguracjaCzyszczeniaDanychOsobowych::ZapomnijOsobe(int kontrId)
{
    bool osoba = false, zapomniana = false, nieaktywny = false;
    if (!PobierzOsobeIAktywnoscKontrahenta(Wykazy, kontrId, -1, osoba, zapomniana, nieaktywny))
        return false;
    // The copies are taken from the card, so this must come before the erasing. It stands outside
    // the transaction below so that each block of documents can be committed by itself; if the
    // erasing then fails, the finished copies remain and the next attempt passes over those
    // documents. A forgotten card has only a placeholder to give, so it is skipped.
    if (!zapomniana)
        ZachowajDaneWDokumentach(kontrId);
    const TQORBazaDanych& baza = *Wykazy->Baza;
    // Covers the erasing, the consents, the mark and the deactivation, so the card is not marked
    // as forgotten while its data are still there.
    TQORTransakcja transakcja(baza);
    WyczyscDaneOsobowe(kontrId);
    WycofajWszystkieZgody(Wykazy, kontrId);
    if (!zapomniana) {
        baza.ExecSQL(u"update Kontrahent set Osoba = -1, Zmiana = getdate() where KontrId = :Id"_s,
                     {{u"Id"_s, kontrId}});
        Zdarzenie(Wykazy, kontrId, AkcjaZapomnienie);
    }
    // A card that is already inactive is not deactivated a second time.
    if (!nieaktywny)
        DezaktywujKontrahenta(Wykazy, kontrId);
    transakcja.Zatwierdz();
    return true;
}

// The numbers are those of the window options and have nothing to do with the group numbers above:
// 3 here is not gAdres. An option not listed counts as holding no personal data, so a new field
// with such data has to be added.
bool CzyPoleDanychOsobowych(int opcja)
{
    switch (opcja) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 35:
    case 39:
    case 42:
    case 43:
    case 44:
    case 45:
    case 63:
        return true;
    default:
        return false;
    }
}
