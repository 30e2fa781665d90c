/*
 * Supplies the warehouse texts of a document row: PodajTekstKolumny turns a column into a
 * warehouse id and either formats the number at once or asks the inherited PodajTekst for the
 * name. The other methods are the hooks through which the base class creates, keys, queries, fills
 * and reads its records. A record is keyed by second key and warehouse id, and a negative second
 * key marks an own warehouse.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"

#include "lists/PaczkiSzczegolow.h"
#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

using TJedenMagazyn = TQORWykLadWTle_WspolneSzczegoly_JedenMagazyn;

TQORWykLadWTle_WspolneSzczegoly_Magazyny::~TQORWykLadWTle_WspolneSzczegoly_Magazyny()
{
    // Has to happen in this destructor: once the base destructor runs, virtual calls no longer
    // reach this class's UsunRekord.
    UsunRekordy();
}

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord*
TQORWykLadWTle_WspolneSzczegoly_Magazyny::UtworzRekord(int drugiKlucz, int id)
{
    return new TJedenMagazyn(drugiKlucz, id);
}

void TQORWykLadWTle_WspolneSzczegoly_Magazyny::PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz,
                                                                 int& id) const
{
    const auto& r = static_cast<const TJedenMagazyn&>(rekord);
    drugiKlucz = r.DrugiKlucz;
    id = r.MagId;
}

void TQORWykLadWTle_WspolneSzczegoly_Magazyny::PodajTekstRekordu(const TRekord& rekord, int kolumna,
                                                                 QString& tekst) const
{
    // Both name columns read the same field, because which of the row's two warehouses is meant
    // was settled when the id was chosen.
    tekst = kolumna == 342 || kolumna == 346 ? static_cast<const TJedenMagazyn&>(rekord).Nazwa : QString();
}

void TQORWykLadWTle_WspolneSzczegoly_Magazyny::PodajSQLBrakujacych(QString& poleKlucza, QString& poleId,
                                                                   TMacSetOfCoords& brakujace, QString& sql)
{
    // The first pair alone picks the table for the whole set, so a set must be non-empty and must
    // not mix own keys with shop keys.
    if (brakujace.GetValues(0).first < 0) {
        // An empty key field goes with a select that returns no shop column.
        poleKlucza.clear();
        poleId = QStringLiteral("MagId");
        sql = QStringLiteral("select MagId, Nazwa from Magazyn where MagId in (") +
              PodajIdentyfikatoryWlasne(brakujace) + QStringLiteral(")\r\n");
    } else {
        poleKlucza = QStringLiteral("SklepId");
        poleId = QStringLiteral("SklepMagId");
        sql = QStringLiteral("select SklepId, SklepMagId, Nazwa from SklepMagazyn where\r\n(\r\n ") +
              PodajParySklepowe(brakujace, QStringLiteral("SklepMagId")) + QStringLiteral(")\r\n");
    }
}

void TQORWykLadWTle_WspolneSzczegoly_Magazyny::WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie)
{
    static_cast<TJedenMagazyn&>(rekord).Nazwa = zapytanie.FieldByName(QStringLiteral("Nazwa")).GetAsString();
}

bool TQORWykLadWTle_WspolneSzczegoly_Magazyny::PodajTekstKolumny(
    QString& tekst, int drugiKlucz, int kolumna, const TQORWykLadWTle_DaneDokumentu& dane) const
{
    int id = -1;
    if (kolumna == 341 || kolumna == 342)
        id = dane.MagId;
    else if (kolumna == 345 || kolumna == 346)
        id = dane.MagId2;
    else
        return false;
    tekst.clear();
    // Still true: the column belongs here, the row just has no such warehouse, so its text is
    // empty.
    if (id < 0)
        return true;
    // The number comes from the key alone and needs no loaded record. For example, column 345 with
    // MagId2 = 7 formats 7, while column 346 looks up the name of 7.
    if (kolumna == 341 || kolumna == 345)
        tekst = TQORWykLadWTle_Abstrakcyjny::FormatujNumerSklepowy(drugiKlucz, id);
    else
        tekst = PodajTekst(drugiKlucz, id, kolumna);
    return true;
}
