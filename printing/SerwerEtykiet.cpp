/*
 * Speaks to a label print server over a TMDDEClient and looks after starting its program.
 * Questions go through Zapytaj, which turns a failure into an empty answer, while pokes and
 * commands let theirs through to the caller. Starting a program and pausing each go through a
 * replaceable function, with the real action used while none is set.
 */
#include "printing/SerwerEtykiet.h"

#include "platform/korvel/MDDEClient.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QThread>

using namespace Qt::StringLiterals;

namespace SerwerEtykiet_detail
{

// The function lives in a local static, made at the first call, so it can be set or asked from
// other static initialisation too.
TUruchomienieProgramu& Uruchamianie()
{
    static TUruchomienieProgramu f;
    return f;
}

TCzekanie& Czekanie()
{
    static TCzekanie f;
    return f;
}

// A server that does not answer a request has nothing to report: no error, no warning, not busy.
QString Zapytaj(TMDDEClient& klient, const QString& element)
{
    try {
        return klient.Request(element);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace SerwerEtykiet_detail

QString PodajZajetoscSerwera(TMDDEClient& klient)
{
    return SerwerEtykiet_detail::Zapytaj(klient, u"zajety"_s);
}

QString PodajBladSerwera(TMDDEClient& klient)
{
    return SerwerEtykiet_detail::Zapytaj(klient, u"blad"_s);
}

void WyczyscBladSerwera(TMDDEClient& klient)
{
    // Clearing is a write of an empty text to the same item PodajBladSerwera reads.
    klient.Poke(QString(), u"blad"_s);
}

QString PodajOstrzezenieSerwera(TMDDEClient& klient)
{
    return SerwerEtykiet_detail::Zapytaj(klient, u"ostrzezenie"_s);
}

void WyczyscOstrzezenieSerwera(TMDDEClient& klient)
{
    klient.Poke(QString(), u"ostrzezenie"_s);
}

QString PodajLiczbeEtykietWBuforze(TMDDEClient& klient)
{
    return SerwerEtykiet_detail::Zapytaj(klient, u"ile_w_buf"_s);
}

void UstawZmiennaSerwera(TMDDEClient& klient, const QString& nazwa, const QString& wartosc)
{
    // Poke takes the value first and the item's name second, the reverse of this function's
    // parameters.
    klient.Poke(wartosc, nazwa);
}

void NamalujEtykiete(TMDDEClient& klient)
{
    klient.Execute(u"maluj"_s);
}

void DrukujStrone(TMDDEClient& klient)
{
    klient.Execute(u"drukuj"_s);
}

void WyczyscStrone(TMDDEClient& klient)
{
    klient.Execute(u"zeruj"_s);
}

void ZamknijSerwer(TMDDEClient& klient)
{
    klient.Execute(u"zamknij"_s);
}

QString OczyscNazweSterownika(const QString& nazwa)
{
    // Upper case comes first, because the allowed set has no small letters: "ab-1" gives "AB1".
    return TxTools::DelAnyOtherChar(nazwa.trimmed().toUpper(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"_s)
        .trimmed();
}

QString KatalogProgramowSerwera()
{
    QString katalog = Ustawienia::Instalacji()->value(u"Instalacja/Binaria"_s).toString().trimmed();
    if (katalog.isEmpty())
        katalog = QCoreApplication::applicationDirPath();
    // Cuts every closing slash but keeps a lone "/", so "/opt/x//" becomes "/opt/x" and the root
    // stays the root.
    while (katalog.endsWith(u'/') && katalog.size() > 1)
        katalog.chop(1);
    return katalog;
}

void UstawUruchamianieProgramu(TUruchomienieProgramu uruchom)
{
    SerwerEtykiet_detail::Uruchamianie() = std::move(uruchom);
}

bool UruchomProgramSerwera(const QString& sciezka, const QStringList& argumenty)
{
    if (const auto& f = SerwerEtykiet_detail::Uruchamianie())
        return f(sciezka, argumenty);
    // The started program outlives this one; the result tells only whether it started.
    return QProcess::startDetached(sciezka, argumenty);
}

void UstawCzekanie(TCzekanie czekaj)
{
    SerwerEtykiet_detail::Czekanie() = std::move(czekaj);
}

void Czekaj(int ms)
{
    if (const auto& f = SerwerEtykiet_detail::Czekanie())
        f(ms);
    else
        QThread::msleep(ms);
}
