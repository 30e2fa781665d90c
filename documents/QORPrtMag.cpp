/*
 * Loads one warehouse lot, an own one or a shop's replica, and serves its movement links, state
 * names and card. Both load methods reset the record with Wyczysc and then share WczytajWiersz,
 * which marks it as read only at its end. From then on SklepId decides which tables are queried,
 * and the read mark decides whether links are fetched at all. Links are fetched on first access
 * and kept until they are released or the record is reset. The card goes through a window function
 * that has to be registered beforehand, and an accepted own lot is saved afterwards.
 */
#include "documents/QORPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
const QString Sekcja = u"QorWyDok_UQorPrMg"_s;

// Used for Data and DataWazn, with NULL giving a default TDateTime. Zmiana and the dates of the
// links bypass it and keep the field's value without TdtTools::Date.
TDateTime DataZPola(const TMField& pole)
{
    return pole.GetIsNull() ? TDateTime() : TdtTools::Date(pole.GetAsDateTime());
}

// NULL becomes -1, the same value Wyczysc sets, so an empty column and a field not read yet look
// alike to callers.
int IdZPola(const TMField& pole)
{
    return pole.GetIsNull() ? -1 : pole.GetAsInteger();
}

// The holder is a local static, built on the first call, so a window may be registered during the
// static initialisation of another source file whatever the order.
TOknoPartii& OknoPartii()
{
    static TOknoPartii okno;
    return okno;
}

// The constant exists for the side effect of its initialiser. The lambda looks at the holder when
// it is called, so it answers for the window set at that moment, not at registration.
[[maybe_unused]] const bool ZgloszonyPunktOknoPartii =
    PunktyRejestracji::Zglos(QStringLiteral("UstawOknoPartii"), [] { return bool(OknoPartii()); });

} // namespace

// Reads the row the query stands on and does not move it. The column with the document id is the
// only one whose name differs between the own and the replica query.
TQORRozPrtMag::TQORRozPrtMag(const TKMQuery& q, bool kopiaSklepu)
{
    DokId = q.FieldByName(kopiaSklepu ? u"SklepDokId"_s : u"DokId"_s).GetAsInteger();
    Kolejnosc = q.FieldByName(u"Kolejnosc"_s).GetAsInteger();
    Znaczenie = q.FieldByName(u"Znaczenie"_s).GetAsInteger();
    IloscPrt = PobierzIloscZPola(q.FieldByName(u"IloscPrt"_s), true);
    const TMField& dzien = q.FieldByName(u"Dzien"_s);
    Dzien = dzien.GetIsNull() ? TDateTime() : dzien.GetAsDateTime();
    TypDok = q.FieldByName(u"TypDok"_s).GetAsInteger();
    NrDok = q.FieldByName(u"NrDok"_s).GetAsString().trimmed();
    // The link query returns a preceding number for any document that has a predecessor, so this
    // test is what keeps KorNrDok empty for other types. A document of type 35 gets the number
    // here but no KorDataDok below.
    if (TypDok == 73 || TypDok == 35 || TypDok == 38)
        KorNrDok = q.FieldByName(u"KorNrDok"_s).GetAsString().trimmed();
    const TMField& dataDok = q.FieldByName(u"DataDok"_s);
    DataDok = dataDok.GetIsNull() ? TDateTime() : dataDok.GetAsDateTime();
    const TMField& korData = q.FieldByName(u"KorDataDok"_s);
    if (TypDok == 73 && !korData.GetIsNull())
        KorDataDok = korData.GetAsDateTime();
    KolejnyWDniu = q.FieldByName(u"KolejnyWDniu"_s).GetAsInteger();
}

// No database access happens here; the record counts as unread until one of the load methods
// succeeds.
TQORPrtMag::TQORPrtMag(TDmQORWDWykazy* wykazy, int towId, int pmId) : Wykazy(wykazy)
{
    Wyczysc(towId, pmId, -1);
}

void TQORPrtMag::Wyczysc(int towId, int pmId, int sklepId)
{
    // Links and texts belong to the previous key. Releasing them, not just emptying them, makes
    // the next access query again for the new lot.
    ZwolnijPowiazania();
    ZwolnijSzczegoly();
    const bool numer = NadajNumerWgFormatu;
    TowId = towId;
    PMId = pmId;
    SklepId = sklepId;
    // While this is false, link and text reads give empty lists and Zapisz returns without
    // writing.
    FWczytana = false;
    MagId = -1;
    Status = 1;
    Data = {};
    KolejnyWDniu = -1;
    NrPozycji = -1;
    KontrId = -1;
    NrDostawy.clear();
    NrPartii.clear();
    DataWazn = {};
    CenaZak = {};
    Stawka = -1;
    Dostarczono = {};
    Pozostalo = {};
    Rezerwacja = {};
    Zmiana = {};
    NadajNumerWgFormatu = numer;
}

// The reset comes first, so after a failed read the record holds the requested ids with default
// values and not the data of the previous lot.
void TQORPrtMag::Wczytaj(int towId, int pmId)
{
    Wyczysc(towId, pmId, -1);
    WczytajWiersz(u"select * from PrtMag\r\nwhere TowId = :Tow\r\nand   PMId = :PM"_s,
                  {{u"Tow"_s, towId}, {u"PM"_s, pmId}}, false);
}

// TowId holds the shop's own item id (SklepTowId) for a replica, and the later link and text
// queries pass it on as such.
void TQORPrtMag::WczytajKopieSklepu(int sklepId, int sklepTowId, int pmId)
{
    Wyczysc(sklepTowId, pmId, sklepId);
    WczytajWiersz(u"select * from SklepPrtMag\r\nwhere SklepId = :Sklep\r\nand   SklepTowId = :Tow\r\n"
                  "and   PMId = :PM"_s,
                  {{u"Sklep"_s, sklepId}, {u"Tow"_s, sklepTowId}, {u"PM"_s, pmId}}, true);
}

void TQORPrtMag::WczytajWiersz(const QString& sql, const QVariantMap& parametry, bool kopiaSklepu)
{
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q, sql, parametry);
    // Thrown before any field is assigned.
    if (q.IsEmpty())
        throw EQORWDError(2048);
    // Only the item, warehouse and contractor ids carry the prefix: TowId in PrtMag is SklepTowId
    // in SklepPrtMag, while PMId, Status and the rest have one name in both tables.
    const QString przedrostek = kopiaSklepu ? u"Sklep"_s : QString();
    TowId = q.FieldByName(przedrostek + u"TowId"_s).GetAsInteger();
    PMId = q.FieldByName(u"PMId"_s).GetAsInteger();
    MagId = IdZPola(q.FieldByName(przedrostek + u"MagId"_s));
    Status = q.FieldByName(u"Status"_s).GetAsInteger();
    Data = DataZPola(q.FieldByName(u"Data"_s));
    DataWazn = DataZPola(q.FieldByName(u"DataWazn"_s));
    KolejnyWDniu = IdZPola(q.FieldByName(u"KolejnyWDniu"_s));
    NrPozycji = IdZPola(q.FieldByName(u"NrPozycji"_s));
    KontrId = IdZPola(q.FieldByName(przedrostek + u"KontrId"_s));
    NrDostawy = q.FieldByName(u"NrDostawy"_s).GetAsString().trimmed();
    NrPartii = q.FieldByName(u"NrPartii"_s).GetAsString().trimmed();
    CenaZak = PobierzCeneZPola(q.FieldByName(u"CenaZak"_s));
    Stawka = PobierzStawkeVatZPola(q.FieldByName(u"Stawka"_s));
    Dostarczono = PobierzIloscZPola(q.FieldByName(u"Dostarczono"_s), false);
    Pozostalo = PobierzIloscZPola(q.FieldByName(u"Pozostalo"_s), true);
    Rezerwacja = PobierzIloscZPola(q.FieldByName(u"Rezerwacja"_s), true);
    const TMField& zmiana = q.FieldByName(u"Zmiana"_s);
    Zmiana = zmiana.GetIsNull() ? TDateTime() : zmiana.GetAsDateTime();
    // Set last, so an exception while the fields are being read leaves the record marked as
    // unread.
    FWczytana = true;
}

// Pozostalo 12.5 with Rezerwacja 4.25 gives 8.25. Nothing is cut at zero, so a reservation above
// the stock gives a negative result.
Currency TQORPrtMag::PodajDostepnaIlosc() const
{
    return (Pozostalo - Rezerwacja).Round(3);
}

// A direct call queries again even when links are held, which also brings back the order of the
// query after a caller has sorted the list.
void TQORPrtMag::WczytajPowiazania()
{
    // The list has to exist before the early return below, because PodajListePowiazan dereferences
    // it straight after this call.
    if (!FPowiazania)
        FPowiazania.emplace();
    WyczyscPowiazania();
    if (!FWczytana)
        return;
    // Zero is a valid shop id; only a negative one means an own lot.
    const bool sklep = SklepId >= 0;
    QString sql;
    QVariantMap p{{u"Tow"_s, TowId}, {u"PM"_s, PMId}};
    if (!sklep) {
        // Both subqueries sort by the preceding document's id and take one row, so number and date
        // come from the same, lowest document. The left join keeps a link whose document row is
        // absent.
        sql = u"/* odczyt listy powiazan jednej partii z pozycjami zmieniajacymi jej stan */\r\n"
              "select R.*, D.TypDok, D.NrDok, D.Data as DataDok, D.KolejnyWDniu,\r\n"
              " (select KD1.NrDok from Dok KD1, Zaleznosc KZ1\r\n"
              "  where KD1.DokId = KZ1.PoprzedniDokId and KZ1.DokId = R.DokId\r\n"
              "  order by KD1.DokId limit 1) as KorNrDok,\r\n"
              " (select KD2.Data from Dok KD2, Zaleznosc KZ2\r\n"
              "  where KD2.DokId = KZ2.PoprzedniDokId and KZ2.DokId = R.DokId\r\n"
              "  order by KD2.DokId limit 1) as KorDataDok\r\n"
              "from RozPrtMag R\r\n"
              "left join Dok D on D.DokId = R.DokId\r\n"
              "where R.TowId = :Tow\r\n"
              "and   R.PMId = :PM\r\n"
              "and   R.Znaczenie in (0, 5, 6)\r\n"
              "order by R.TowId, R.PMId, R.DokId, R.Kolejnosc"_s;
    } else {
        p.insert(u"Sklep"_s, SklepId);
        // Replica documents are matched by SklepId together with SklepDokId in every join; the
        // document id alone would mix documents of different shops.
        sql = u"/* odczyt listy powiazan jednej repliki partii z pozycjami zmieniajacymi jej stan */\r\n"
              "select R.*, D.TypDok, D.NrDok, D.Data as DataDok, D.KolejnyWDniu,\r\n"
              " (select SKD1.NrDok from SklepDok SKD1, SklepZaleznosc SKZ1\r\n"
              "  where SKD1.SklepId = SKZ1.PoprzedniSklepId and SKD1.SklepDokId = SKZ1.PoprzedniSklepDokId\r\n"
              "  and   SKZ1.SklepId = R.SklepId and SKZ1.SklepDokId = R.SklepDokId\r\n"
              "  order by SKD1.SklepDokId limit 1) as KorNrDok,\r\n"
              " (select SKD2.Data from SklepDok SKD2, SklepZaleznosc SKZ2\r\n"
              "  where SKD2.SklepId = SKZ2.PoprzedniSklepId and SKD2.SklepDokId = SKZ2.PoprzedniSklepDokId\r\n"
              "  and   SKZ2.SklepId = R.SklepId and SKZ2.SklepDokId = R.SklepDokId\r\n"
              "  order by SKD2.SklepDokId limit 1) as KorDataDok\r\n"
              "from SklepRozPrtMag R\r\n"
              "left join SklepDok D on D.SklepId = R.SklepId and D.SklepDokId = R.SklepDokId\r\n"
              "where R.SklepId = :Sklep\r\n"
              "and   R.SklepTowId = :Tow\r\n"
              "and   R.PMId = :PM\r\n"
              "and   R.Znaczenie in (0, 5, 6)\r\n"
              "order by R.SklepId, R.SklepTowId, R.PMId, R.SklepDokId, R.Kolejnosc"_s;
    }
    TKMQuery q;
    OtworzZapytanie(*Wykazy->Baza, q, sql, p);
    for (q.First(); !q.GetEof(); q.Next())
        FPowiazania->emplace_back(q, sklep);
}

int TQORPrtMag::PodajLiczbePowiazan()
{
    return int(PodajListePowiazan().size());
}

// The pointer leads into the vector, so reading the links again, clearing or releasing them makes
// it invalid, and sorting puts another link behind it.
const TQORRozPrtMag* TQORPrtMag::PodajPowiazanie(int indeks)
{
    const auto& lista = PodajListePowiazan();
    return indeks >= 0 && indeks < int(lista.size()) ? &lista[indeks] : nullptr;
}

std::vector<TQORRozPrtMag>& TQORPrtMag::PodajListePowiazan()
{
    if (!FPowiazania)
        WczytajPowiazania();
    return *FPowiazania;
}

// The emptied list still counts as read, so the next access returns no links and runs no query;
// ZwolnijPowiazania is the call that forces a new read.
void TQORPrtMag::WyczyscPowiazania()
{
    if (FPowiazania)
        FPowiazania->clear();
}

void TQORPrtMag::ZwolnijPowiazania()
{
    FPowiazania.reset();
}

QString NazwaStatusuPartii(int status, bool krotka)
{
    struct TNazwa {
        const char16_t* Id;
        const char16_t* Tekst;
    };
    static const TNazwa dlugie[] = {{u"return_00001", u"usunięta"}, {u"return_00003", u"otwarta"},
                                    {u"return_00005", u"zamknięta"}};
    static const TNazwa krotkie[] = {{u"return", u"usun."}, {u"return_00002", u"otw."}, {u"return_00004", u"zamk."}};
    // The index serves both tables, so their entries must stay in the same order. Any state other
    // than 0 and 1, a negative one included, lands on index 2.
    const int i = status == 0 ? 0 : status == 1 ? 1 : 2;
    const TNazwa& n = krotka ? krotkie[i] : dlugie[i];
    return TMLgTools::GetString(Sekcja, QString::fromUtf16(n.Id), QString::fromUtf16(n.Tekst));
}

QString NazwaFiltraPartii(int numer)
{
    static const char16_t* const teksty[] = {u"z dostępną ilością", u"z niezerowym stanem lub rezerwacją",
                                             u"aktywne", u"usunięte", u"wszystkie"};
    // Keeps the index inside the table of texts; the upper limit has to change together with the
    // table.
    if (numer < 0 || numer > 4)
        return {};
    // The number is padded to five digits: 3 gives PrtMagStreturn_00003, while 0 has no suffix.
    const QString id = numer == 0 ? u"PrtMagStreturn"_s : u"PrtMagStreturn_%1"_s.arg(numer, 5, 10, QChar(u'0'));
    return TMLgTools::GetString(Sekcja, id, QString::fromUtf16(teksty[numer]));
}

// Replaces the previous window; an empty function takes it away, and PokazKartePartii then answers
// false.
void UstawOknoPartii(TOknoPartii okno)
{
    OknoPartii() = std::move(okno);
}

bool PokazKartePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int sklepId, int dokId, int kolejnosc,
                      bool tylkoOdczyt)
{
    // The lot is read before the window is checked, so a lot that is not stored raises the error
    // even when no window is registered.
    auto partia = std::make_unique<TQORPrtMag>(wykazy, towId, pmId);
    if (sklepId < 0)
        partia->Wczytaj(towId, pmId);
    else
        partia->WczytajKopieSklepu(sklepId, towId, pmId);
    if (!OknoPartii())
        return false;
    // tylkoOdczyt is only handed on; the save below relies on the window answering false for a
    // read-only card.
    const bool wynik = OknoPartii()(*partia, dokId, kolejnosc, tylkoOdczyt);
    if (wynik && sklepId < 0)
        partia->Zapisz();
    return wynik;
}
