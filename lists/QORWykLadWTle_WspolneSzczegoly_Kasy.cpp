/*
 * Supplies the cash register columns of a document row from the shared cache of its base class.
 * The base calls the overrides here to create, compare, load and read records, while
 * PodajTekstKolumny is the entry for a row and decides whether a column belongs here at all. Own
 * registers and shop registers come from different tables, told apart by the sign of the second
 * key.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"

#include "lists/PaczkiSzczegolow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

using TJednaKasa = TQORWykLadWTle_WspolneSzczegoly_JednaKasa;

TQORWykLadWTle_WspolneSzczegoly_Kasy::~TQORWykLadWTle_WspolneSzczegoly_Kasy()
{
    // The records have to go here, because in the base destructor the override of UsunRekord can
    // no longer be reached.
    UsunRekordy();
}

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord*
TQORWykLadWTle_WspolneSzczegoly_Kasy::UtworzRekord(int drugiKlucz, int id)
{
    return new TJednaKasa(drugiKlucz, id);
}

void TQORWykLadWTle_WspolneSzczegoly_Kasy::PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz,
                                                             int& id) const
{
    // The cast holds because UtworzRekord, the source of the cached records, creates only this
    // type.
    const auto& r = static_cast<const TJednaKasa&>(rekord);
    drugiKlucz = r.DrugiKlucz;
    id = r.KasaId;
}

void TQORWykLadWTle_WspolneSzczegoly_Kasy::PodajTekstRekordu(const TRekord& rekord, int kolumna,
                                                             QString& tekst) const
{
    const auto& r = static_cast<const TJednaKasa&>(rekord);
    tekst = kolumna == 351 ? r.Nazwa : kolumna == 352 ? QString::number(r.Numer) : QString();
}

void TQORWykLadWTle_WspolneSzczegoly_Kasy::PodajSQLBrakujacych(QString& poleKlucza, QString& poleId,
                                                               TMacSetOfCoords& brakujace, QString& sql)
{
    // The first missing pair decides the kind of the whole batch, as one statement reads one
    // table. WczytajBrakujace calls this only with a set that is not empty, so index 0 exists.
    if (brakujace.GetValues(0).first < 0) {
        // An empty key field makes WczytajBrakujace look the rows up under the second key -1.
        poleKlucza.clear();
        poleId = QStringLiteral("KasaId");
        sql = QStringLiteral("select KasaId, Nazwa, Numer from Kasa where KasaId in (") +
              PodajIdentyfikatoryWlasne(brakujace) + QStringLiteral(")\r\n");
    } else {
        // Both names must be among the selected columns, since the loader reads the record's key
        // from them.
        poleKlucza = QStringLiteral("SklepId");
        poleId = QStringLiteral("SklepKasaId");
        sql = QStringLiteral("select SklepId, SklepKasaId, Nazwa, Numer from SklepKasa where\r\n(\r\n ") +
              PodajParySklepowe(brakujace, QStringLiteral("SklepKasaId")) + QStringLiteral(")\r\n");
    }
}

void TQORWykLadWTle_WspolneSzczegoly_Kasy::WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie)
{
    auto& r = static_cast<TJednaKasa&>(rekord);
    r.Nazwa = zapytanie.FieldByName(QStringLiteral("Nazwa")).GetAsString();
    r.Numer = zapytanie.FieldByName(QStringLiteral("Numer")).GetAsInteger();
}

bool TQORWykLadWTle_WspolneSzczegoly_Kasy::PodajTekstKolumny(QString& tekst, int drugiKlucz, int kolumna,
                                                             const TQORWykLadWTle_DaneDokumentu& dane) const
{
    // The result tells whether the column is one of these, not whether there is a text: a row
    // without a register returns true with an empty text.
    if (kolumna < 350 || kolumna > 352)
        return false;
    tekst.clear();
    if (dane.KasaId < 0)
        return true;
    // Column 350 is formed from the key and id alone, so it does not wait for the record to load.
    tekst = kolumna == 350 ? TQORWykLadWTle_Abstrakcyjny::FormatujNumerSklepowy(drugiKlucz, dane.KasaId)
                           : PodajTekst(drugiKlucz, dane.KasaId, kolumna);
    return true;
}
