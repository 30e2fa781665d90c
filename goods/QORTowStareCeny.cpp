/*
 * Turns price records into semicolon-separated text and back, and keeps replaced prices in rows of
 * Notatki, one row number per record class. Reading finds the row, splits its text and fills the
 * prices through the pointers Ceny() returns, so the shared base code serves records with
 * different numbers of prices. Writing builds the text from the same list and replaces the row in
 * a transaction. Each parse clears the record first, and an entry id below 0 marks one that holds
 * nothing.
 */
#include "goods/QORTowStareCeny.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace QORTowStareCeny_detail
{

// The fields of a text, each trimmed; none for an empty text.
QStringList Pola(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    QStringList pola = TxTools::ParseLineFields(t, u';');
    for (QString& p : pola)
        p = p.trimmed();
    return pola;
}

// The fields of a text and its entry id from the first of them (-1 when none or no number).
int Pola(const QString& tekst, QStringList& pola)
{
    pola = Pola(tekst);
    bool ok = false;
    // An empty list leaves `ok` false, so "no fields" and "not a number" both end as -1. A
    // negative number in the text passes through, which is why callers test for below 0 and not
    // for -1.
    const int id = pola.isEmpty() ? -1 : pola[0].toInt(&ok);
    return ok ? id : -1;
}

// A price field: nullopt when empty or no number; never below 0.
std::optional<Currency> Cena(const QString& pole)
{
    if (pole.isEmpty())
        return std::nullopt;
    try {
        return std::max(Currency::FromDouble(TxfTools::FromDBField(pole)), Currency());
    } catch (const std::exception&) {
        // A malformed price counts as absent, so one bad field does not lose the rest of the
        // record.
        return std::nullopt;
    }
}

} // namespace QORTowStareCeny_detail

namespace sc = QORTowStareCeny_detail;

std::vector<const Currency*> TQORStareCenyTowaru::Ceny() const
{
    std::vector<const Currency*> wynik;
    // The cast picks the virtual non-const Ceny(); without it this overload would call itself
    // without end. The pointers leave here as const again.
    for (Currency* c : const_cast<TQORStareCenyTowaru*>(this)->Ceny())
        wynik.push_back(c);
    return wynik;
}

void TQORStareCenyTowaru::Wyczysc()
{
    HarmId = -1;
    ZnacznikC = false;
    for (Currency* c : Ceny())
        *c = Currency();
}

bool TQORStareCenyTowaru::PodajTekst(QString& tekst) const
{
    tekst.clear();
    if (HarmId < 0)
        return false;
    // With entry id 17 and the mark set the text starts "17;C", followed by one field per price in
    // the order of Ceny(). Changing that order would make rows already stored read into the wrong
    // prices.
    tekst = QString::number(HarmId) + (ZnacznikC ? u";C"_s : u";S"_s);
    for (const Currency* c : Ceny())
        tekst += u";"_s + TxfTools::ToDBField(c->ToDouble(), 0, 4);
    return true;
}

bool TQORStareCenyTowaru::WczytajZTekstu(const QString& tekst)
{
    Wyczysc();
    QStringList pola;
    HarmId = sc::Pola(tekst, pola);
    if (HarmId < 0)
        return false;
    // A missing second field, or one that starts with neither C nor c, reads as S.
    if (pola.size() > 1)
        ZnacznikC = pola[1].startsWith(u'C', Qt::CaseInsensitive);
    const std::vector<Currency*> ceny = Ceny();
    // Prices start at field 2, after the id and the letter. A shorter text leaves the remaining
    // prices at the zero set by Wyczysc, and surplus fields are ignored.
    for (int i = 0; i < int(ceny.size()) && i + 2 < pola.size(); ++i)
        *ceny[i] = sc::Cena(pola[i + 2]).value_or(Currency());
    return CzyPoprawne();
}

bool TQORStareCenyTowaru::Wczytaj(TDmQORWDWykazy* wykazy, int towId)
{
    Wyczysc();
    // A missing row and a blank one give the same result: false and a cleared record.
    const QString tekst = CzytajWierszNotatekTowaru(*wykazy->Baza, towId, Wiersz).value_or(QString()).trimmed();
    return !tekst.isEmpty() && WczytajZTekstu(tekst);
}

void TQORStareCenyTowaru::Zapisz(TDmQORWDWykazy* wykazy, int towId, bool oznaczZmiane)
{
    if (towId < 0)
        return;
    const TQORBazaDanych& baza = *wykazy->Baza;
    // The delete, the insert and the change stamps are confirmed together, so the old row is not
    // given up without its replacement.
    TQORTransakcja transakcja(baza);
    const QVariantMap wiersz{{u"TowId"_s, towId}, {u"Kolejnosc"_s, Wiersz}};
    baza.ExecSQL(u"delete from Notatki\r\nwhere TowId = :TowId\r\nand   Kolejnosc = :Kolejnosc"_s, wiersz);
    QString tekst;
    if (PodajTekst(tekst)) {
        QVariantMap p = wiersz;
        p.insert(u"Tekst"_s, tekst.trimmed());
        baza.ExecSQL(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\nvalues (:TowId, :Kolejnosc, :Tekst, 0)"_s, p);
    }
    if (oznaczZmiane) {
        baza.ExecSQL(u"update Towar set Zmiana = getdate(), ZmianaTylkoCen = getdate()\r\nwhere TowId = :TowId"_s,
                     {{u"TowId"_s, towId}});
        if (wykazy->CzyCentrala(false))
            baza.ExecSQL(u"update SklepFlagi set ZmianaTylkoCen = getdate()\r\nwhere TowId = :TowId"_s,
                         {{u"TowId"_s, towId}});
    }
    transakcja.Zatwierdz();
}

std::optional<QString> CzytajWierszNotatekTowaru(const TQORBazaDanych& baza, int towId, int kolejnosc)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Tekst from Notatki\r\nwhere TowId = :TowId\r\nand   Kolejnosc = :Kolejnosc"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(towId);
    q.ParamByName(u"Kolejnosc"_s).SetAsInteger(kolejnosc);
    q.Open();
    // Keeps "no such row" apart from a row whose text is empty.
    if (q.IsEmpty())
        return std::nullopt;
    q.First();
    return q.FieldByName(u"Tekst"_s).GetAsString();
}

bool TQORCenyNaMod::WczytajZTekstu(const QString& tekst)
{
    Wyczysc();
    QStringList pola;
    HarmId = sc::Pola(tekst, pola);
    if (HarmId < 0)
        return false;
    const std::pair<Currency*, bool*> ceny[] = {
        {&CenaDet, &BrakCenyDet}, {&CenaHurt, &BrakCenyHurt}, {&CenaDod, &BrakCenyDod}, {&CenaNoc, &BrakCenyNoc}};
    // There is no letter field here, so prices start at field 1. "12;3;;2" sets CenaDet to 3 and
    // CenaDod to 2, while CenaHurt (empty) and CenaNoc (past the end) keep their absent flags. A
    // price of 0 clears its flag and so differs from an absent one.
    for (int i = 0; i < 4 && i + 1 < pola.size(); ++i)
        if (const auto cena = sc::Cena(pola[i + 1])) {
            *ceny[i].first = *cena;
            *ceny[i].second = false;
        }
    return CzyPoprawne();
}
