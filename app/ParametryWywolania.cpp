#include "app/ParametryWywolania.h"

#include "app/KodyWyjscia.h"
#include "platform/korvel/xTools.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ParametryWywolania_detail
{

struct TKlucz {
    const char* Nazwa;
    QString TParametryWywolania::*Pole;
    // A fault of this key keeps the program from the database (exit code 2), not from the run.
    bool DoPolaczenia;
    bool Wymagany;
};

const std::array<TKlucz, 5> Klucze{{
    {"Baza=", &TParametryWywolania::WywolanieBaza, true, true},
    {"Id=", &TParametryWywolania::WywolanieId, true, true},
    {"Haslo=", &TParametryWywolania::WywolanieHaslo, true, false},
    {"TypAkcji=", &TParametryWywolania::WywolanieTypAkcji, false, true},
    {"Plik=", &TParametryWywolania::WywolaniePlik, false, true},
}};

// The key an item begins with (letter case as written); -1 for none.
int Klucz(const QString& przycietyElement)
{
    for (size_t i = 0; i < Klucze.size(); ++i)
        if (przycietyElement.startsWith(QLatin1String(Klucze[i].Nazwa)))
            return int(i);
    return -1;
}

constexpr int KluczHasla = 2;

// The items of a "-cpar" argument: what follows "-cpar=" (or "-cpar"), taken from between double quotes
// when it holds them. False when a quote stands anywhere but around the whole value: the line was cut at
// it, and what was read is not what the scheduler meant.
bool WartoscCpar(const QString& argument, QString& wartosc)
{
    const qsizetype poz = argument.indexOf("-cpar"_L1);
    QString reszta = argument.mid(poz + 5);
    if (argument.mid(poz).startsWith("-cpar="_L1))
        reszta = argument.mid(poz + 6);
    const QString przycieta = reszta.trimmed();
    const qsizetype cudzyslowy = reszta.count(u'"');
    const bool wokol = cudzyslowy == 2 && przycieta.startsWith(u'"') && przycieta.endsWith(u'"');
    qsizetype cudzyslow = reszta.indexOf(u'"');
    if (cudzyslow >= 0) {
        reszta = reszta.mid(cudzyslow + 1);
        cudzyslow = reszta.indexOf(u'"');
        if (cudzyslow >= 0)
            reszta = reszta.left(cudzyslow);
    }
    wartosc = reszta;
    return cudzyslowy == 0 || wokol;
}

} // namespace ParametryWywolania_detail

using namespace ParametryWywolania_detail;

TParametryWywolania TParametryWywolania::Wczytaj(const QStringList& argumenty)
{
    TParametryWywolania p;
    int ileCpar = 0;
    bool cudzyslowWewnatrz = false;
    for (const QString& surowy : argumenty) {
        const QString argument = surowy.trimmed();
        if (argument.toUpper() == "TEST"_L1)
            continue;
        if (argument.contains("-cpar"_L1)) {
            ++ileCpar;
            cudzyslowWewnatrz = !WartoscCpar(argument, p.ParametryWywolania) || cudzyslowWewnatrz;
        }
    }

    std::array<int, Klucze.size()> ile{};
    for (const QString& surowy : TxTools::ParseLineFields(p.ParametryWywolania, u';')) {
        const QString element = surowy.trimmed();
        const int k = Klucz(element);
        if (k < 0)
            continue;
        p.*Klucze[size_t(k)].Pole = element.mid(qsizetype(qstrlen(Klucze[size_t(k)].Nazwa))).trimmed();
        ++ile[size_t(k)];
    }
    if (ile[KluczHasla] == 0)
        p.WywolanieHaslo = qEnvironmentVariable(ZmiennaHasla);
    if (ileCpar == 0)
        return p;

    p.TrybWsadowy = 1;
    auto blad = [&p](const QString& tekst, int kod) {
        p.BledyWywolania.append(tekst);
        p.KodBleduWywolania = p.KodBleduWywolania == 0 ? kod : std::min(p.KodBleduWywolania, kod);
    };
    if (ileCpar > 1)
        blad(u"Parametry -cpar podano w więcej niż jednym argumencie wywołania"_s, KodBlednaAkcjaLubPlik);
    if (cudzyslowWewnatrz)
        blad(u"Cudzysłów wewnątrz parametrów -cpar: parametry stoją między jedną parą cudzysłowów, a wartości "
             u"nie mogą ich zawierać"_s,
             KodBlednaAkcjaLubPlik);
    for (size_t k = 0; k < Klucze.size(); ++k) {
        const TKlucz& klucz = Klucze[k];
        const int kod = klucz.DoPolaczenia ? KodOdmowaPolaczenia : KodBlednaAkcjaLubPlik;
        const QString nazwa = QString::fromLatin1(klucz.Nazwa);
        if (ile[k] > 1)
            blad(u"Parametr %1 podano w wywołaniu -cpar więcej niż raz"_s.arg(nazwa), kod);
        else if (klucz.Wymagany && ile[k] == 0)
            blad(u"Brak parametru %1 w wywołaniu -cpar"_s.arg(nazwa), kod);
        else if (klucz.Wymagany && (p.*klucz.Pole).isEmpty())
            blad(u"Pusty parametr %1 w wywołaniu -cpar"_s.arg(nazwa), kod);
    }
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
