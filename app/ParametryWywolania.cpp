#include "app/ParametryWywolania.h"

#include "platform/korvel/xTools.h"

namespace
{

QString wartoscCpar(const QString& argument)
{
    const int poz = argument.indexOf(QLatin1String("-cpar"));
    QString reszta = argument.mid(poz + 5);
    if (argument.mid(poz).startsWith(QLatin1String("-cpar=")))
        reszta = argument.mid(poz + 6);
    int cudzyslow = reszta.indexOf(u'"');
    if (cudzyslow >= 0) {
        reszta = reszta.mid(cudzyslow + 1);
        cudzyslow = reszta.indexOf(u'"');
        if (cudzyslow >= 0)
            reszta = reszta.left(cudzyslow);
    }
    return reszta;
}

} // namespace

TParametryWywolania TParametryWywolania::Wczytaj(const QStringList& argumenty)
{
    TParametryWywolania p;
    for (const QString& surowy : argumenty) {
        const QString argument = surowy.trimmed();
        if (argument.toUpper() == QLatin1String("TEST"))
            continue;
        if (argument.contains(QLatin1String("-cpar")))
            p.ParametryWywolania = wartoscCpar(argument);
    }

    struct Klucz {
        const char* nazwa;
        QString TParametryWywolania::*pole;
    };
    static const Klucz klucze[] = {
        {"Baza=", &TParametryWywolania::WywolanieBaza},
        {"Id=", &TParametryWywolania::WywolanieId},
        {"Haslo=", &TParametryWywolania::WywolanieHaslo},
        {"TypAkcji=", &TParametryWywolania::WywolanieTypAkcji},
        {"Plik=", &TParametryWywolania::WywolaniePlik},
    };
    const QStringList elementy = TxTools::ParseLineFields(p.ParametryWywolania, u';');
    for (const QString& surowy : elementy) {
        const QString element = surowy.trimmed();
        for (const Klucz& k : klucze) {
            const QLatin1String nazwa(k.nazwa);
            if (element.startsWith(nazwa)) {
                p.*k.pole = element.mid(nazwa.size()).trimmed();
                break;
            }
        }
    }
    p.TrybWsadowy = (!p.WywolanieBaza.isEmpty() && !p.WywolanieId.isEmpty() &&
                     !p.WywolanieTypAkcji.isEmpty() && !p.WywolaniePlik.isEmpty())
                        ? 1
                        : 0;
    return p;
}

QString TParametryWywolania::ParametryBezHasla() const
{
    QStringList elementy = TxTools::ParseLineFields(ParametryWywolania, u';');
    for (QString& element : elementy) {
        const QString przyciety = element.trimmed();
        if (przyciety.startsWith(QLatin1String("Haslo=")))
            element = element.left(element.indexOf(QLatin1String("Haslo=")) + 6);
    }
    return elementy.join(u';');
}
