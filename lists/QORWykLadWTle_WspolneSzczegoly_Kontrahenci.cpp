/*
 * Supplies the contractor and payer columns of a document row, combining texts stored in the
 * document with records from the shared cache of the base class. Przygotuj settles once per load
 * whether the user may see personal data, and WypelnijRekord masks the records by that answer as
 * they are filled. PodajTekstKolumny picks the contractor or the payer, prefers the document's own
 * text and otherwise reads the cached record. Payer columns are the contractor columns moved up by
 * 50.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"

#include "config/DmQORWDWykazy.h"
#include "lists/PaczkiSzczegolow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

using TJedenKontrahent = TQORWykLadWTle_WspolneSzczegoly_JedenKontrahent;

namespace
{
// A pseudo column whose text tells whether the record's data are hidden.
constexpr int KolumnaUkrycia = -268;
} // namespace

// A value outside 0 to 4 gives an empty text.
QString OpisCharakteruKontrahenta(int staly)
{
    switch (staly) {
    case 0:
        return QStringLiteral("tymczasowy");
    case 1:
        return QStringLiteral("stały");
    case 2:
        return QStringLiteral("umowa");
    case 3:
        return QStringLiteral("centrala zatwierdzony");
    case 4:
        return QStringLiteral("centrala umowa");
    default:
        return {};
    }
}

TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::~TQORWykLadWTle_WspolneSzczegoly_Kontrahenci()
{
    UsunRekordy();
}

void TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::Przygotuj(TDmQORWDWykazy* wykazy)
{
    // Without the lists object or its database the answer is false, so personal data stay masked.
    // The base calls this under its lock at the start of a load, so a changed right takes effect
    // with the next load.
    WidacOsoby =
        wykazy && wykazy->PodajBazeDanych() && TDaneOsobFizycznych::CzyWidzi(*wykazy->PodajBazeDanych());
}

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord*
TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::UtworzRekord(int drugiKlucz, int id)
{
    return new TJedenKontrahent(drugiKlucz, id);
}

void TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz,
                                                                    int& id) const
{
    const auto& r = static_cast<const TJedenKontrahent&>(rekord);
    drugiKlucz = r.DrugiKlucz;
    id = r.KontrId;
}

void TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::PodajTekstRekordu(const TRekord& rekord, int kolumna,
                                                                    QString& tekst) const
{
    const auto& r = static_cast<const TJedenKontrahent&>(rekord);
    // Each case serves a contractor column and its payer twin 50 higher, because PodajTekstKolumny
    // passes the column number on unchanged.
    switch (kolumna) {
    case 401:
    case 451:
        tekst = r.Nazwa;
        break;
    case 402:
    case 452:
        tekst = r.Skrot;
        break;
    case 403:
    case 453:
        tekst = r.NIP;
        break;
    case 411:
    case 461:
        tekst = r.Bank;
        break;
    case 412:
    case 462:
        tekst = r.Konto;
        break;
    case 421:
    case 471:
        tekst = OpisCharakteruKontrahenta(r.Staly);
        break;
    case KolumnaUkrycia:
        tekst = r.Ukryty ? QStringLiteral("1") : QString();
        break;
    default:
        tekst.clear();
    }
}

void TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::PodajSQLBrakujacych(QString& poleKlucza, QString& poleId,
                                                                      TMacSetOfCoords& brakujace,
                                                                      QString& sql)
{
    // One batch reads either own contractors or those of shops, chosen by the first missing pair;
    // the caller makes sure that there is one.
    if (brakujace.GetValues(0).first < 0) {
        poleKlucza.clear();
        poleId = QStringLiteral("KontrId");
        // Osoba has to be in both selects, as WypelnijRekord decides on masking from it.
        sql = QStringLiteral("select KontrId, Osoba, Nazwa, Skrot, NIP, Bank, Konto, Staly from Kontrahent "
                             "where KontrId in (") +
              PodajIdentyfikatoryWlasne(brakujace) + QStringLiteral(")\r\n");
    } else {
        poleKlucza = QStringLiteral("SklepId");
        poleId = QStringLiteral("SklepKontrId");
        sql =
            QStringLiteral(
                "select SklepId, SklepKontrId, Osoba, Nazwa, Skrot, NIP, Bank, Konto, Staly from SklepKontr "
                "where\r\n(\r\n ") +
            PodajParySklepowe(brakujace, QStringLiteral("SklepKontrId")) + QStringLiteral(")\r\n");
    }
}

void TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie)
{
    auto& r = static_cast<TJedenKontrahent&>(rekord);
    r.Osoba = zapytanie.FieldByName(QStringLiteral("Osoba")).GetAsInteger();
    // This relies on WidacOsoby, so Przygotuj must have run for this load before the first record
    // is filled.
    r.Ukryty = !TDaneOsobFizycznych::CzyPokazac(r.Osoba, WidacOsoby);
    if (r.Ukryty) {
        // The mask replaces the data in the record itself, so the real values are not kept in the
        // cache and later readers need no check of their own.
        r.Nazwa = r.Skrot = r.NIP = r.Bank = r.Konto = TDaneOsobFizycznych::Zastepnik();
    } else {
        r.Nazwa = zapytanie.FieldByName(QStringLiteral("Nazwa")).GetAsString().trimmed();
        r.Skrot = zapytanie.FieldByName(QStringLiteral("Skrot")).GetAsString().trimmed();
        r.NIP = zapytanie.FieldByName(QStringLiteral("NIP")).GetAsString().trimmed();
        r.Bank = zapytanie.FieldByName(QStringLiteral("Bank")).GetAsString().trimmed();
        r.Konto = zapytanie.FieldByName(QStringLiteral("Konto")).GetAsString().trimmed();
    }
    // Staly is stored for a masked record as well, so its character column stays readable.
    r.Staly = zapytanie.FieldByName(QStringLiteral("Staly")).GetAsInteger();
}

bool TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::PodajTekstKolumny(
    QString& tekst, int drugiKlucz, int kolumna, const TQORWykLadWTle_DaneDokumentu& dane) const
{
    const bool kontrahent =
        (kolumna >= 400 && kolumna <= 403) || kolumna == 411 || kolumna == 412 || kolumna == 421;
    const bool platnik =
        (kolumna >= 450 && kolumna <= 453) || kolumna == 461 || kolumna == 462 || kolumna == 471;
    // False means that the column is not one of these; from here on the result is true even when
    // the text stays empty.
    if (!kontrahent && !platnik)
        return false;
    tekst.clear();
    const bool maPlatnika = dane.PlatnikId >= 0;
    // A document without a payer shows its contractor in the payer columns. With KontrId 12 and
    // PlatnikId -1, column 451 gives the name of contractor 12.
    const int id = platnik && maPlatnika ? dane.PlatnikId : dane.KontrId;
    if (id < 0)
        return true;
    // The number columns need only the key and id, so they are answered without the cache and are
    // not masked.
    if (kolumna == 400 || kolumna == 450) {
        tekst = TQORWykLadWTle_Abstrakcyjny::FormatujNumerSklepowy(drugiKlucz, id);
        return true;
    }
    // The column of the contractor's data the payer column stands for.
    const int kolumnaKontrahenta = platnik ? kolumna - 50 : kolumna;
    // -1 means that the document has no stored text for the column, as with 402 and 421, and the
    // cached record answers.
    int znaczenie = -1;
    // The payer's own text numbers apply only when the document names a payer. Column 461 becomes
    // 411 and reads text 167 with a payer, but 147, the contractor's, without one.
    switch (kolumnaKontrahenta) {
    case 401:
        znaczenie = platnik && maPlatnika ? 157 : 88;
        break;
    case 403:
        znaczenie = platnik && maPlatnika ? 162 : 93;
        break;
    case 411:
        znaczenie = platnik && maPlatnika ? 167 : 147;
        break;
    case 412:
        znaczenie = platnik && maPlatnika ? 168 : 148;
        break;
    default:
        break;
    }
    if (znaczenie > 0) {
        bool pusty = true;
        QString zapisany;
        dane.PodajTekst(znaczenie, zapisany, pusty);
        // A stored text of blanks counts as none and falls through to the cached record; any other
        // is shown untrimmed.
        if (!zapisany.trimmed().isEmpty()) {
            // A document of a hidden person keeps that person's data in its texts too.
            tekst = PodajTekst(drugiKlucz, id, KolumnaUkrycia).isEmpty() ? zapisany
                                                                         : TDaneOsobFizycznych::Zastepnik();
            return true;
        }
    }
    // The original column number is passed, not kolumnaKontrahenta; PodajTekstRekordu knows both
    // series, and id already points at the right person.
    tekst = PodajTekst(drugiKlucz, id, kolumna);
    return true;
}
