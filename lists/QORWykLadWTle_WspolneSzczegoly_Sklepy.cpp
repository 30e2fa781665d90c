/*
 * Supplies the "number name" text of a replica row's shop. PodajTekstKolumny answers for column 1
 * through the inherited PodajTekst, and the remaining methods are the hooks by which the base
 * class creates, queries and fills the records. A shop has no second key, so -1 stands in that
 * place both in the lookup and in the key a record reports.
 */
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"

#include "lists/PaczkiSzczegolow.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"

using TJedenSklep = TQORWykLadWTle_WspolneSzczegoly_JedenSklep;

TQORWykLadWTle_WspolneSzczegoly_Sklepy::~TQORWykLadWTle_WspolneSzczegoly_Sklepy()
{
    // Run here while UsunRekord still resolves to this class; during the base destructor it no
    // longer would.
    UsunRekordy();
}

TQORWykLadWTle_WspolneSzczegoly_Abstrakcyjne::TRekord*
TQORWykLadWTle_WspolneSzczegoly_Sklepy::UtworzRekord(int /*drugiKlucz*/, int id)
{
    return new TJedenSklep(id);
}

void TQORWykLadWTle_WspolneSzczegoly_Sklepy::PodajKluczRekordu(const TRekord& rekord, int& drugiKlucz,
                                                               int& id) const
{
    // Must stay the same -1 that PodajTekstKolumny passes to PodajTekst, or key and lookup would
    // disagree.
    drugiKlucz = -1;
    id = static_cast<const TJedenSklep&>(rekord).SklepId;
}

void TQORWykLadWTle_WspolneSzczegoly_Sklepy::PodajTekstRekordu(const TRekord& rekord, int kolumna,
                                                               QString& tekst) const
{
    const auto& r = static_cast<const TJedenSklep&>(rekord);
    // NrSklepu 12 with Nazwa "Centrum" gives "12 Centrum". The number shown is NrSklepu, not the
    // SklepId that keys the record.
    tekst = kolumna == 1 ? QString::number(r.NrSklepu) + QLatin1Char(' ') + r.Nazwa : QString();
}

void TQORWykLadWTle_WspolneSzczegoly_Sklepy::PodajSQLBrakujacych(QString& poleKlucza, QString& poleId,
                                                                 TMacSetOfCoords& brakujace, QString& sql)
{
    poleKlucza.clear();
    poleId = QStringLiteral("SklepId");
    // A shop's name is held by the contractor whose KontrId equals its SklepId. The join is an
    // inner one, so a shop without that contractor yields no row.
    sql = QStringLiteral("select S.SklepId, K.Nazwa, S.NrSklepu\r\nfrom Kontrahent K, Sklep S\r\n"
                         "where K.KontrId = S.SklepId\r\nand S.SklepId in (") +
          PodajIdentyfikatoryWlasne(brakujace) + QStringLiteral(")\r\n");
}

void TQORWykLadWTle_WspolneSzczegoly_Sklepy::WypelnijRekord(TRekord& rekord, TKMQuery& zapytanie)
{
    auto& r = static_cast<TJedenSklep&>(rekord);
    r.Nazwa = zapytanie.FieldByName(QStringLiteral("Nazwa")).GetAsString();
    r.NrSklepu = zapytanie.FieldByName(QStringLiteral("NrSklepu")).GetAsInteger();
}

bool TQORWykLadWTle_WspolneSzczegoly_Sklepy::PodajTekstKolumny(
    QString& tekst, int sklepId, int kolumna, const TQORWykLadWTle_DaneDokumentu& /*dane*/) const
{
    if (kolumna != 1)
        return false;
    // A row without a shop gets an empty text and still returns true, since the column is handled
    // here.
    tekst = sklepId < 0 ? QString() : PodajTekst(-1, sklepId, 1);
    return true;
}
