/*
 * Parses and clamps numbers, joins translated message fragments, and reads or rewrites parameter
 * values. LiczbaLub builds on CzytajLiczbe and Komunikat on Tekst, and no state is kept here
 * between calls.
 */
#include "config/EdycjaParametrow.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"

#include <algorithm>

namespace EdycjaParametrow
{

bool CzytajLiczbe(const QString& tekst, qint64& liczba)
{
    // The empty test must come first, as front() and back() need a character. Without the blank
    // tests toLongLong would accept " 12".
    if (tekst.isEmpty() || tekst.front().isSpace() || tekst.back().isSpace())
        return false;
    bool ok = false;
    liczba = tekst.toLongLong(&ok, 10);
    return ok;
}

qint64 LiczbaLub(const QString& tekst, qint64 domyslna)
{
    qint64 liczba = 0;
    return CzytajLiczbe(tekst, liczba) ? liczba : domyslna;
}

int Ogranicz(qint64 liczba, int min, int max)
{
    // Clamping in 64 bits before narrowing keeps 5000000000 with max 100 at 100 instead of a
    // wrapped int; min must not exceed max.
    return int(std::clamp<qint64>(liczba, min, max));
}

void Wypelnij(int liczba, QString& t, int& i, double& f, double& e, TDateTime& d)
{
    t = QString::number(liczba);
    i = liczba;
    f = e = liczba;
    d = TDateTime(liczba);
}

QString Tekst(const char* klucz, const char* domyslny)
{
    return TMLgTools::GetString(QStringLiteral("QorWyDok_DQorWDWy"), QString::fromLatin1(klucz),
                                QString::fromUtf8(domyslny));
}

QString Komunikat(std::initializer_list<TKawalek> kawalki)
{
    QString tekst;
    for (const TKawalek& k : kawalki)
        tekst += (k.Klucz ? Tekst(k.Klucz, k.Tekst) : QString::fromUtf8(k.Tekst)) + QString::fromLatin1(k.Koniec);
    return tekst;
}

int Wartosc(TDmQORWDWykazy& w, int numer)
{
    return w.PodajParametr(numer)->GetAsInteger();
}

void ZapiszIndeks(TMCfgParam& p, int indeks)
{
    if (indeks >= 0 && indeks < p.GetDropList().size())
        p.SetAsInteger(indeks);
}

void Normalizuj(TMCfgParam& p)
{
    p.SetAsInteger(p.GetAsInteger());
}

} // namespace EdycjaParametrow
