/*
 * Looks up the names and codes that go with a lot through small SQL queries. A SklepId of 0 or
 * more marks a shop's replica, read from the Sklep tables by shop and shop id together; an own lot
 * is read from the central tables. Single-column lookups share one helper that turns a missing row
 * into an empty text. The passport data, origin code and number check do not need the names loaded
 * first.
 */
#include "exchange/NazwyPartii.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKraj.h"
#include "documents/QORPrtMag.h"
#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"

using namespace Qt::StringLiterals;

namespace
{
// The trimmed text of the first row's column; empty without a row.
QString Nazwa(TDmQORWDWykazy* wykazy, const QString& sql, const QVariantMap& parametry)
{
    TKMQuery q;
    OtworzZapytanie(*wykazy->Baza, q, sql, parametry);
    return q.IsEmpty() ? QString() : q.GetFields().GetField(0)->GetAsString().trimmed();
}
} // namespace

void TNazwyPartii::Wczytaj(TDmQORWDWykazy* wykazy, const TQORPrtMag& partia)
{
    const bool replika = partia.SklepId >= 0;
    // For a replica the lot's TowId is the shop's id, so it must not be looked up in Towar; -1
    // stands for no central goods.
    int towId = replika ? -1 : partia.TowId;
    // The shop's copy of the goods gives its own name and profile; the central goods item it is linked to,
    // when it has one, gives them in its place.
    if (replika) {
        TKMQuery q;
        OtworzZapytanie(
            *wykazy->Baza, q,
            u"select TowId, Nazwa, ObslugaPartii from SklepTowar where SklepId = :Sklep and SklepTowId = :Tow"_s,
            {{u"Sklep"_s, partia.SklepId}, {u"Tow"_s, partia.TowId}});
        if (!q.IsEmpty()) {
            Towar = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            ObslugaPartii = q.FieldByName(u"ObslugaPartii"_s).GetAsInteger();
            // A null link leaves towId at -1, so the shop's name and profile stand. Shop goods 12
            // linked to central 40 makes the next query read Towar 40 and overwrite both.
            if (!q.FieldByName(u"TowId"_s).GetIsNull())
                towId = q.FieldByName(u"TowId"_s).GetAsInteger();
        }
    }
    if (towId >= 0) {
        TKMQuery q;
        OtworzZapytanie(*wykazy->Baza, q, u"select Nazwa, ObslugaPartii from Towar where TowId = :Tow"_s,
                        {{u"Tow"_s, towId}});
        if (!q.IsEmpty()) {
            Towar = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
            ObslugaPartii = q.FieldByName(u"ObslugaPartii"_s).GetAsInteger();
        }
    }
    if (replika) {
        Magazyn = Nazwa(wykazy, u"select Nazwa from SklepMagazyn where SklepId = :Sklep and SklepMagId = :Mag"_s,
                        {{u"Sklep"_s, partia.SklepId}, {u"Mag"_s, partia.MagId}});
        Dostawca =
            Nazwa(wykazy, u"select Nazwa from SklepKontr where SklepId = :Sklep and SklepKontrId = :Kontr"_s,
                  {{u"Sklep"_s, partia.SklepId}, {u"Kontr"_s, partia.KontrId}});
    } else {
        Magazyn = Nazwa(wykazy, u"select Nazwa from Magazyn where MagId = :Mag"_s, {{u"Mag"_s, partia.MagId}});
        Dostawca = Nazwa(wykazy, u"select Nazwa from Kontrahent where KontrId = :Kontr"_s,
                         {{u"Kontr"_s, partia.KontrId}});
    }
}

void TNazwyPartii::WczytajDanePaszportu(TDmQORWDWykazy* wykazy, const TQORPrtMag& partia)
{
    // Both queries take KontrId as a central id, which a replica's is not, so the fields are then
    // left untouched.
    if (partia.SklepId >= 0 || partia.KontrId <= 0)
        return;
    RejestrDostawcy = Nazwa(wykazy, u"select Tekst from KontrOpis where KontrId = :K and Znaczenie = 151"_s,
                            {{u"K"_s, partia.KontrId}});
    // A supplier with no matching country gives no row, hence an empty code.
    KrajDostawcy = Nazwa(wykazy, u"select KR.Kod from Kontrahent K, Kraj KR where K.KontrId = :K "
                                 "and KR.KrajId = K.KontrKrajId"_s,
                         {{u"K"_s, partia.KontrId}});
}

QString TNazwyPartii::KodKrajuPochodzenia(TDmQORWDWykazy* wykazy, int towId)
{
    // The condition drops null and zero ids, so an empty text means no country of origin.
    const QString kraj = Nazwa(wykazy, u"select KrajIdPochodzenia from Towar where TowId = :T and KrajIdPochodzenia > 0"_s,
                               {{u"T"_s, towId}});
    return kraj.isEmpty() ? QString() : PodajKodKraju(wykazy, kraj.toInt());
}

bool TNazwyPartii::CzyNrPartiiWolny(TDmQORWDWykazy* wykazy, const QString& nrPartii, QString& partia)
{
    TKMQuery q;
    // The order fixes which lot is reported when several share the number: of 7/3 and 5/9 it is
    // 5/9.
    OtworzZapytanie(*wykazy->Baza, q, u"select TowId, PMId from PrtMag where NrPartii = :Nr order by TowId, PMId limit 1"_s,
                    {{u"Nr"_s, nrPartii.trimmed()}});
    if (q.IsEmpty())
        return true;
    partia = q.FieldByName(u"TowId"_s).GetAsString() + u'/' + q.FieldByName(u"PMId"_s).GetAsString();
    return false;
}
