/*
 * Builds Polish sentences and window titles for server tasks by joining translated fragments
 * around a number and the count form that fits it. The two import purposes share one table and one
 * code path, while purposes 7 and 12 have branches of their own. A call picks the branch by
 * purpose, reads the period or level from the configuration, and lets Forma or Okres choose the
 * unit's ending. A purpose with no branch and no table row yields an empty string.
 */
#include "devices/TekstyZadanSerKas.h"

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xfTools.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TekstyZadanSerKas_detail
{

struct TTekst {
    const char* Id;
    const char* Domyslny;
};

// The id is plain ASCII, but the default holds Polish letters, so it has to be read as UTF-8;
// Latin-1 would garble them.
QString T(const TTekst& t)
{
    return TMLgTools::GetString(u"QorWyDok_DQorLiKs"_s, QString::fromLatin1(t.Id),
                                QString::fromUtf8(t.Domyslny));
}

// One, many (first variant), few, many (second variant).
using TFormy = std::array<TTekst, 4>;

// The order of the tests matters: 12 must be caught by the 11 to 19 range before its last digit 2
// is looked at. So 1 takes formy[0], 0 and 12 take formy[1], 22 takes formy[2], and 25 takes
// formy[3].
QString Forma(int n, const TFormy& formy)
{
    if (n == 1)
        return T(formy[0]);
    if (n < 1 || (n >= 11 && n <= 19))
        return T(formy[1]);
    if (const int r = n % 10; r >= 2 && r <= 4)
        return T(formy[2]);
    return T(formy[3]);
}

// A period in minutes: one decimal place at most, the unit's count form only for a whole number.
QString Okres(double p, const TTekst& ulamek, const TFormy& formy)
{
    // A stored period past an int takes the count form of many, not a whole number it cannot be converted to.
    const double calosc = std::trunc(p);
    const int n = std::fabs(calosc) < 1e9 ? int(calosc) : 5;
    // A remainder that rounds to zero at two decimals counts as a whole number. With p = 2.5 the
    // remainder is 0.5 and the fraction's unit follows; with p = 5 the unit is Forma(5), the
    // fourth form.
    return TxfTools::ToString(p, 0, 1) + (TxfTools::Round(p - calosc, 2) == 0 ? Forma(n, formy) : T(ulamek));
}

// Cel is the search key and Parametr names the configuration parameter holding the period in
// minutes. Brak replaces the whole sentence when no device is marked.
struct TImport {
    int Cel;
    const char* Parametr;
    TTekst Brak, Poczatek, Ulamek;
    TFormy Minuty;
    TTekst Z, Jedno, Wiele, Tytul, Planowanie;
};

const std::array<TImport, 2> Importy{{
    {9,
     "OkresImportuAutomatycznego",
     {"opis_00014", "Nie wybrano urządzeń. Okresowy import wyłączony."},
     {"opis_00015", "Import co "},
     {"opis_00016", " minuty"},
     {{{"opis_00017", " minutę"},
       {"opis_00018", " minut"},
       {"opis_00019", " minuty"},
       {"opis_00020", " minut"}}},
     {"opis_00021", " z "},
     {"opis_00022", " kasy"},
     {"opis_00023", " kas"},
     {"tytul_00002", "Okresowy import danych o sprzedaży"},
     {"tytul_00003", " (planowanie)"}},
    {13,
     "OkresImportuLicznikow",
     {"opis_00024", "Nie wybrano urządzeń. Okresowy import liczników wyłączony."},
     {"opis_00025", "Import co "},
     {"opis_00026", " minuty"},
     {{{"opis_00027", " minutę"},
       {"opis_00028", " minut"},
       {"opis_00029", " minuty"},
       {"opis_00030", " minut"}}},
     {"opis_00031", " z "},
     {"opis_00032", " licznika"},
     {"opis_00033", " liczników"},
     {"tytul_00004", "Okresowy import liczników"},
     {"tytul_00005", " (planowanie)"}},
}};

// Returns a pointer into the constant table, so the caller owns nothing. Null means the purpose is
// not an import, and both public functions use that as their branch test.
const TImport* Import(int cel)
{
    for (const TImport& i : Importy)
        if (i.Cel == cel)
            return &i;
    return nullptr;
}

const TFormy Sekundy{{{"opis_00002", " sekundę"},
                      {"opis_00003", " sekund"},
                      {"opis_00004", " sekundy"},
                      {"opis_00005", " sekund"}}};
const TFormy MinutyWstrzymania{{{"opis_00010", " minutę"},
                                {"opis_00011", " minut"},
                                {"opis_00012", " minuty"},
                                {"opis_00013", " minut"}}};
const std::array<TTekst, 4> Poziomy{{{"opis_00035", "detaliczny"},
                                     {"opis_00036", "hurtowy"},
                                     {"opis_00037", "nocny"},
                                     {"opis_00038", "dodatkowy"}}};

} // namespace TekstyZadanSerKas_detail

using namespace TekstyZadanSerKas_detail;

QString PodajOpisZadaniaSerKas(int cel, const TMConfig& kontekst, int liczbaUrzadzen)
{
    const QString n = QString::number(liczbaUrzadzen);
    if (cel == 7) {
        if (liczbaUrzadzen == 0)
            return T({"opis", "Nie wybrano urządzeń. Automatyczny eksport wyłączony."});
        const int s = kontekst.ParamByName(u"SprawdzanieEksportuAutomatycznego"_s).GetAsInteger();
        const int w = kontekst.ParamByName(u"WstrzymanieEksportuAutomatycznego"_s).GetAsInteger();
        // With 30 seconds, 5 minutes and 3 devices the defaults read "Sprawdzanie co 30 sekund dla
        // 3 urządzeń." and, on a second line, the pause "na 5 minut".
        return T({"opis_00001", "Sprawdzanie co "}) + QString::number(s) + Forma(s, Sekundy) +
               T({"opis_00006", " dla "}) + n +
               (liczbaUrzadzen == 1 ? T({"opis_00007", " urządzenia"}) : T({"opis_00008", " urządzeń"})) +
               u".\r\n"_s +
               T({"opis_00009", "W razie wystąpienia błędu eksportu, sprawdzanie wstrzymane na "}) +
               QString::number(w) + Forma(w, MinutyWstrzymania);
    }
    if (const TImport* i = Import(cel)) {
        if (liczbaUrzadzen == 0)
            return T(i->Brak);
        const double p = kontekst.ParamByName(QString::fromLatin1(i->Parametr)).GetAsExtended();
        // For purpose 9 with a period of 15 and 2 devices the defaults give "Import co 15 minut z
        // 2 kas."
        return T(i->Poczatek) + Okres(p, i->Ulamek, i->Minuty) + T(i->Z) + n +
               (liczbaUrzadzen == 1 ? T(i->Jedno) : T(i->Wiele)) + u'.';
    }
    if (cel == 12) {
        const int poziom = kontekst.ParamByName(u"PoziomCen"_s).GetAsInteger();
        // A level outside 1 to 3 falls back to entry 0, which keeps the index inside the
        // four-entry table.
        return T({"opis_00034", "Zmiana poziomu cen na "}) +
               T(Poziomy[poziom >= 1 && poziom <= 3 ? poziom : 0]) + T({"opis_00039", " dla "}) + n +
               (liczbaUrzadzen == 1 ? T({"opis_00040", " urządzenia"}) : T({"opis_00041", " urządzeń"})) +
               u'.';
    }
    return {};
}

QString PodajTytulZadaniaSerKas(int cel, bool planowanie)
{
    // Both texts start empty and each branch that reaches the final return fills both, so a new
    // purpose must set the pair.
    TTekst tytul{}, plan{};
    if (cel == 7) {
        tytul = {"tytul", "Automatyczna aktualizacja towarów"};
        plan = {"tytul_00001", " (planowanie)"};
    } else if (cel == 12) {
        tytul = {"tytul_00006", "Zmiana poziomu cen"};
        plan = {"tytul_00007", " (planowanie)"};
    } else if (const TImport* i = Import(cel)) {
        tytul = i->Tytul;
        plan = i->Planowanie;
    } else {
        return {};
    }
    return T(tytul) + (planowanie ? T(plan) : QString());
}
