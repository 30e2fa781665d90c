#include "app/ParametryWywolania.h"

#include "platform/korvel/xTools.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ParametryWywolania_detail
{

struct TKlucz {
    const char* Nazwa;
    QString TParametryWywolania::*Pole;
};

// In the order the keys are tried; the letter case is the keys' own.
const std::array<TKlucz, 5> Klucze{{
    {"Baza=", &TParametryWywolania::WywolanieBaza},
    {"Id=", &TParametryWywolania::WywolanieId},
    {"Haslo=", &TParametryWywolania::WywolanieHaslo},
    {"TypAkcji=", &TParametryWywolania::WywolanieTypAkcji},
    {"Plik=", &TParametryWywolania::WywolaniePlik},
}};

constexpr int KluczHasla = 2;

// The key an item begins with (letter case as written); -1 for none.
int Klucz(const QString& przycietyElement)
{
    for (size_t i = 0; i < Klucze.size(); ++i)
        if (przycietyElement.startsWith(QLatin1String(Klucze[i].Nazwa)))
            return int(i);
    return -1;
}

// What follows "-cpar=" (or "-cpar"), taken from between double quotes when it holds them: everything up to
// the first quote goes, and the text ends before the next one.
QString WartoscCpar(const QString& argument)
{
    const qsizetype poz = argument.indexOf("-cpar"_L1);
    const qsizetype poRownaSie = argument.indexOf("-cpar="_L1);
    QString reszta = poRownaSie >= 0 ? argument.mid(poRownaSie + 6) : argument.mid(poz + 5);
    qsizetype cudzyslow = reszta.indexOf(u'"');
    if (cudzyslow >= 0) {
        reszta = reszta.mid(cudzyslow + 1);
        cudzyslow = reszta.indexOf(u'"');
        if (cudzyslow >= 0)
            reszta = reszta.left(cudzyslow);
    }
    return reszta;
}

} // namespace ParametryWywolania_detail

using namespace ParametryWywolania_detail;

TParametryWywolania TParametryWywolania::Wczytaj(const QStringList& argumenty)
{
    TParametryWywolania p;
    for (const QString& surowy : argumenty) {
        const QString argument = surowy.trimmed();
        if (argument.toUpper() == "TEST"_L1)
            continue;
        // A later "-cpar" replaces an earlier one.
        if (argument.contains("-cpar"_L1))
            p.ParametryWywolania = WartoscCpar(argument);
    }

    bool zHaslem = false;
    // A key given twice keeps its last value; an item of no key (or of a key in other letter case) is passed
    // over.
    for (const QString& surowy : TxTools::ParseLineFields(p.ParametryWywolania, u';')) {
        const QString element = surowy.trimmed();
        const int k = Klucz(element);
        if (k < 0)
            continue;
        p.*Klucze[size_t(k)].Pole = element.mid(qsizetype(qstrlen(Klucze[size_t(k)].Nazwa))).trimmed();
        zHaslem = zHaslem || k == KluczHasla;
    }
    if (!zHaslem)
        p.WywolanieHaslo = qEnvironmentVariable(ZmiennaHasla);
    p.TrybWsadowy = !p.WywolanieBaza.isEmpty() && !p.WywolanieId.isEmpty() && !p.WywolanieTypAkcji.isEmpty() &&
                            !p.WywolaniePlik.isEmpty()
                        ? 1
                        : 0;
    return p;
}

QString TParametryWywolania::ParametryBezHasla() const
{
    QStringList elementy;
    for (const QString& element : TxTools::ParseLineFields(ParametryWywolania, u';')) {
        const QString przyciety = element.trimmed();
        const int k = Klucz(przyciety);
        if (k == KluczHasla)
            elementy.append(element.left(element.indexOf("Haslo="_L1) + 6));
        else if (k >= 0 || przyciety.toUpper() == "TEST"_L1)
            elementy.append(element);
    }
    return elementy.join(u';');
}
