/*
 * Turns the numeric type and status codes of schedule entries into Polish captions and yes/no
 * properties, and works out which shops an entry covers. The shop part is layered:
 * DlaSklepowZListy parses one list text, DodajSklepyZListy collects its numbers into a set, and
 * PodajSklepyHarmWpisu merges the lists of an entry's rows and can keep just the shops found in
 * Sklep.
 */
#include "lists/SlownikHarmWpisow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringView>

QString PodajNazweTypuWpisu(int typ)
{
    static const char* const nazwy[] = {
        "zmiana cen sprzedaży", "promocja cen sprzedaży",         "zmiana cen zakupu",
        "promocja cen zakupu",  "cykliczna zmiana cen sprzedaży", "cykliczna promocja cen sprzedaży"};
    return typ >= 0 && typ <= 5 ? QString::fromUtf8(nazwy[typ]) : QStringLiteral("???");
}

QString PodajNazweStatusuWpisu(int status)
{
    static const char* const nazwy[] = {"planowany", "promocja trwa", "zakończony"};
    return status >= 0 && status <= 2 ? QString::fromUtf8(nazwy[status]) : QStringLiteral("???");
}

bool CzyTypZakupu(int typ)
{
    return typ == 2 || typ == 3;
}

bool CzyPromocja(int typ)
{
    return typ == 1 || typ == 3;
}

bool CzyWzorzecCykliczny(int typ)
{
    return typ == 4 || typ == 5;
}

QString FormatujDateWpisu(bool zCzasem, TDateTime data)
{
    QString tekst = TdtTools::ToString(data, TdtTools::dtfDate);
    if (zCzasem)
        tekst += QLatin1Char(' ') + TdtTools::ToString(data, TdtTools::dtfTime);
    return tekst;
}

bool DlaSklepowZListy(QStringView sciezka, const std::function<bool(int)>& dalej)
{
    // Walked in place: the lists read a shop list for every entry of every page.
    for (const QStringView c : sciezka.trimmed().tokenize(u';')) {
        bool ok = false;
        const int id = c.trimmed().toInt(&ok);
        // A part that is no number, such as the empty one after a trailing semicolon, is skipped,
        // and so is "-4"; only a false from dalej ends the walk.
        if (ok && id >= 0 && !dalej(id))
            return false;
    }
    return true;
}

void DodajSklepyZListy(const QString& sciezka, TMacSetOfIntegers& sklepy)
{
    DlaSklepowZListy(sciezka, [&sklepy](int id) {
        sklepy.Add(id);
        return true;
    });
}

int PodajSklepyHarmWpisu(TDmQORWDWykazy& wykazy, int harmId, TMacSetOfIntegers& sklepy, bool tylkoIstniejace)
{
    sklepy.Clear();
    TKMQuery q;
    wykazy.Baza->PowiazQuery(q);
    q.SetForwardOnly(true);
    q.SetSQL(QStringLiteral("select Sciezka from Zasob\r\n"
                            "where Tabela = 1021 and Id = :Id\r\n"
                            "and   Typ like 'Sklepy%'\r\n"));
    q.ParamByName(QStringLiteral("Id")).SetValue(harmId);
    TMacSetOfIntegers wszystkie;
    // An entry may have several matching rows; the set merges them, so a shop named twice counts
    // once.
    for (q.Open(); !q.GetEof(); q.Next())
        DodajSklepyZListy(q.FieldByName(QStringLiteral("Sciezka")).GetAsString(), wszystkie);
    q.Close();
    if (!tylkoIstniejace) {
        sklepy.CopySet(wszystkie);
        return sklepy.GetCount();
    }
    // Keeps the intersection: with 3, 7 and 99 listed and shops 3, 5 and 7 on file, the result
    // holds 3 and 7 and the count is 2.
    q.SetSQL(QStringLiteral("select SklepId from Sklep order by SklepId"));
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int id = q.FieldByName(QStringLiteral("SklepId")).GetAsInteger();
        if (wszystkie.Contains(id))
            sklepy.Add(id);
    }
    return sklepy.GetCount();
}
