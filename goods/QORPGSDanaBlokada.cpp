/*
 * Loads one lock flag for goods in one shop and sums the flags of a column's shops into a text.
 * PodajSQL adds the IdZKarty column only when a configuration parameter asks for it, and
 * WczytajWyniki takes the mere presence of that column as the sign that the card applies where no
 * lock is set.
 */
#include "goods/QORPGSDanaBlokada.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

namespace
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_UQorBuTP"_s, id, domyslny);
}

} // namespace

TQORPGSDanaBlokada::TQORPGSDanaBlokada(int rodzajBlokady, int idSklepu, int idTowaru)
    : TQORPGSDana(idSklepu, idTowaru), FRodzajBlokady(rodzajBlokady)
{
}

QString TQORPGSDanaBlokada::PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu,
                                     const TMacSetOfIntegers& towary) const
{
    struct TKolumna {
        const char16_t* Nazwa;
        int Parametr;
    };
    static const TKolumna kolumny[] = {
        {u"BlokDostawcow", 0}, {u"BlokCenyZak", 423}, {u"BlokCenSp", 425}, {u"BlokZmian", 0}};
    // The lock kind doubles as the index into the table, clamped to 0 to 3.
    const TKolumna& k = kolumny[qBound(0, FRodzajBlokady, 3)];
    QString sql = NaglowekSQLPorownania() + u"select T.TowId,\r\n"_s;
    // Kinds 0 and 3 have parameter 0, so they never select the column and never yield a value from
    // the card.
    if (k.Parametr != 0 && wykazy.PodajParametr(k.Parametr)->GetAsInteger() != 0)
        sql += u" T.TowId as IdZKarty,\r\n"_s;
    sql += u" SF."_s + QString::fromUtf16(k.Nazwa) + u" as Blok\r\n"_s;
    sql += ZlaczenieFlagSklepu(idSklepu, towary);
    return sql;
}

void TQORPGSDanaBlokada::WczytajWyniki(TDmQORWDWykazy&, const std::vector<TQORPGSDana*>& dane,
                                       TKMQuery& zapytanie, const TMacIntegerIndex& indeks)
{
    const TMField& towId = zapytanie.FieldByName(u"TowId"_s);
    const TMField& blok = zapytanie.FieldByName(u"Blok"_s);
    const bool zKarty = zapytanie.FindField(u"IdZKarty"_s) != nullptr;
    for (; !zapytanie.GetEof(); zapytanie.Next()) {
        const int pozycja = indeks.Get(towId.GetAsInteger());
        // A row whose goods id is not in the request is skipped.
        if (pozycja < 0)
            continue;
        // The cast relies on all entries of a request being of one kind, which CzyPrzyjmie checks.
        auto* d = static_cast<TQORPGSDanaBlokada*>(dane[size_t(pozycja)]);
        d->FZablokowany = blok.GetAsInteger() != 0;
        // A shop's own lock takes precedence, so the two flags are never both set here.
        d->FZKarty = !d->FZablokowany && zKarty;
        d->FStan = StanZWartoscia;
    }
}

void TQORPGSDanaBlokada::Przepisz(const TQORPGSDana& inna)
{
    TQORPGSDana::Przepisz(inna);
    if (inna.PodajTyp() == PodajTyp()) {
        const auto& b = static_cast<const TQORPGSDanaBlokada&>(inna);
        FZablokowany = b.FZablokowany;
        FZKarty = b.FZKarty;
    }
}

void TQORPGSDanaBlokada::ZerujPodsumowanie(TQORPGSPodsumowanie& p) const
{
    p.Licznik1 = p.Licznik2 = p.Licznik3 = 0;
}

void TQORPGSDanaBlokada::DodajDoPodsumowania(TQORPGSPodsumowanie& p, bool maWartosc) const
{
    // Each shop raises exactly one counter: locked, from the card, or neither, which includes
    // shops without a loaded value. The three together therefore give the number of shops.
    if (maWartosc && FZablokowany)
        ++p.Licznik1;
    else if (maWartosc && FZKarty)
        ++p.Licznik2;
    else
        ++p.Licznik3;
}

QString TQORPGSDanaBlokada::PodajTekstPodsumowania(const TQORPGSPodsumowanie& p) const
{
    // A cell of a single shop names its state in words; with more shops it shows a count.
    if (p.Licznik1 + p.Licznik2 + p.Licznik3 == 1) {
        if (p.Licznik1 > 0)
            return Tekst(u"return"_s, u"blokada"_s);
        if (p.Licznik2 > 0)
            return Tekst(u"return_00001"_s, u"blokada (z karty)"_s);
        return {};
    }
    const int n = p.Licznik1 + p.Licznik2;
    if (n <= 0)
        return {};
    // Polish uses one plural for 2 to 4, except in the teens, and another for 5 and up: 22 takes "
    // blokady", while 12 and 5 take " blokad".
    const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 > 19);
    QString tekst =
        QString::number(n) + (kilka ? Tekst(u"str"_s, u" blokady"_s) : Tekst(u"str_00001"_s, u" blokad"_s));
    // The bracketed count is part of n, not an addition: 3 locks and 2 from the card give "5
    // blokad (2 z karty)" with the default texts.
    if (p.Licznik2 > 0)
        tekst += u" ("_s + QString::number(p.Licznik2) + Tekst(u"str_00002"_s, u" z karty)"_s);
    return tekst;
}
