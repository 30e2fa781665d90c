/*
 * Builds the parameter map and the SQL text for each write to RozPrtMag and SzczegPrtMag and hands
 * both to Wykonaj, the one place here that runs a statement. The maps grow from a shared key:
 * KluczPartii gives the goods item and the lot, KluczRozliczenia adds the document line,
 * KluczSzczegolu the kind of text. The names put into a map must match the :placeholders of its
 * statement, so a renamed parameter has to change in both places.
 */
#include "documents/ZapisyPartii.h"

#include "config/DmQORWDWykazy.h"
#include "documents/WartosciSql.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace
{
// Counted in QString's UTF-16 units, as left() cuts: a text of 300 units is stored as its first
// 255.
constexpr int DlugoscSzczegolu = 255;

// One statement in a transaction of its own unless the caller holds one.
void Wykonaj(TDmQORWDWykazy* wykazy, const QString& sql, const QVariantMap& parametry)
{
    TQORBazaDanych& baza = *wykazy->Baza;
    // Opened before the statement and confirmed only after it, so an exception from ExecSQL leaves
    // without reaching Zatwierdz.
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(sql, parametry);
    transakcja.Zatwierdz();
}

QVariantMap KluczPartii(int towId, int pmId)
{
    return {{u"Tow"_s, towId}, {u"PM"_s, pmId}};
}

QVariantMap KluczRozliczenia(int towId, int pmId, int dokId, int kolejnosc)
{
    QVariantMap p = KluczPartii(towId, pmId);
    p.insert(u"Dok"_s, dokId);
    p.insert(u"Kol"_s, kolejnosc);
    return p;
}

// One extra text of a lot; a text is stored up to the column's length.
QVariantMap KluczSzczegolu(int towId, int pmId, int typDanych, const QString* tekst = nullptr)
{
    QVariantMap p = KluczPartii(towId, pmId);
    p.insert(u"Typ"_s, typDanych);
    // The parameter is added only when a text is given: insert and update pass one, while the
    // delete has no :Tekst and leaves the pointer null. An empty text still counts as given.
    if (tekst != nullptr)
        p.insert(u"Tekst"_s, tekst->left(DlugoscSzczegolu));
    return p;
}

} // namespace

void DodajRozliczeniePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId, int kolejnosc,
                            Currency ilosc, TDateTime dzien)
{
    QVariantMap p = KluczRozliczenia(towId, pmId, dokId, kolejnosc);
    p.insert(u"Zn"_s, znaczenie);
    // For meaning 1 the null is chosen before KwotaDoBazy is called, so whatever quantity the
    // caller passes is ignored and never converted.
    p.insert(u"Ilosc"_s, znaczenie == 1 ? QVariant() : KwotaDoBazy(ilosc));
    p.insert(u"Dzien"_s, DataDoBazy(dzien));
    Wykonaj(wykazy,
            u"-- dodanie powiazania pozycji dokumentu z partia\r\n"
            "insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien)\r\n"
            "values (:Tow, :PM, :Zn, :Dok, :Kol, :Ilosc, :Dzien)"_s,
            p);
}

void UsunRozliczeniePartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId, int kolejnosc)
{
    QVariantMap p = KluczRozliczenia(towId, pmId, dokId, kolejnosc);
    QString warunek;
    // The fixed list (0, 2) leaves no :Zn in the statement, so Zn enters the map only in the other
    // branch, together with the condition that uses it.
    if (znaczenie == 0 || znaczenie == 2) {
        warunek = u"and   Znaczenie in (0, 2)\r\n"_s;
    } else {
        warunek = u"and   Znaczenie = :Zn\r\n"_s;
        p.insert(u"Zn"_s, znaczenie);
    }
    Wykonaj(wykazy,
            u"-- usuniecie powiazania pozycji dokumentu z partia\r\n"
            "delete from RozPrtMag\r\n"
            "where TowId = :Tow\r\n"
            "and   PMId = :PM\r\n"_s +
                warunek + u"and   DokId = :Dok\r\nand   Kolejnosc = :Kol"_s,
            p);
}

void UstawIloscRozliczeniaPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int znaczenie, int dokId,
                                 int kolejnosc, Currency ilosc)
{
    QVariantMap p = KluczRozliczenia(towId, pmId, dokId, kolejnosc);
    p.insert(u"Zn"_s, znaczenie);
    // Meaning 1 has no special treatment here, and the match on Znaczenie is exact: of the pair 0
    // and 2 only the one named changes.
    p.insert(u"Ilosc"_s, KwotaDoBazy(ilosc));
    Wykonaj(wykazy,
            u"-- zmiana ilosci powiazania pozycji dokumentu z partia\r\n"
            "update RozPrtMag set IloscPrt = :Ilosc\r\n"
            "where TowId = :Tow\r\n"
            "and   PMId = :PM\r\n"
            "and   Znaczenie = :Zn\r\n"
            "and   DokId = :Dok\r\n"
            "and   Kolejnosc = :Kol"_s,
            p);
}

void DodajSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych, const QString& tekst)
{
    Wykonaj(wykazy,
            u"-- dodanie szczegolu partii\r\n"
            "insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst)\r\n"
            "values (:Tow, :PM, :Typ, :Tekst)"_s,
            KluczSzczegolu(towId, pmId, typDanych, &tekst));
}

void ZmienSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych, const QString& tekst)
{
    Wykonaj(wykazy,
            u"-- zmiana szczegolu partii\r\n"
            "update SzczegPrtMag set Tekst = :Tekst\r\n"
            "where TowId = :Tow\r\n"
            "and   PMId = :PM\r\n"
            "and   TypDanych = :Typ"_s,
            KluczSzczegolu(towId, pmId, typDanych, &tekst));
}

void UsunSzczegolPartii(TDmQORWDWykazy* wykazy, int towId, int pmId, int typDanych)
{
    Wykonaj(wykazy,
            u"-- usuniecie szczegolu partii\r\n"
            "delete from SzczegPrtMag\r\n"
            "where TowId = :Tow\r\n"
            "and   PMId = :PM\r\n"
            "and   TypDanych = :Typ"_s,
            KluczSzczegolu(towId, pmId, typDanych));
}
