#include "app/DziennikPracy.h"
#include "app/KodyWyjscia.h"
#include "app/NowaBaza.h"
#include "app/ParametryWywolania.h"
#include "platform/korvel/MExeVersion.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/ui/FmQORLogowanie.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// The start as far as the program is built today: connect, write the start
// lines, check an unattended run's action and file, close.
int Uruchom(const QStringList& argumenty)
{
    const TParametryWywolania p = TParametryWywolania::Wczytaj(argumenty);
    const TDziennikPracy log;
    auto loguj = [&log](const QString& tekst) { log.Dopisz(tekst); };

    TQORBazaDanych baza(26, TMExeVersion::GetFileVersion(), 0);
    baza.UstawObslugeLogu(loguj);
    try {
        if (p.WywolanieBaza.isEmpty() && p.WywolanieId.isEmpty()) {
            TFmQORLogowanie::Zarejestruj();
            baza.Polacz(baza.WczytajDomyslnePolaczenie(), 3, QString(), QString(), true);
        } else {
            baza.PolaczBezOkna(p.WywolanieBaza, p.WywolanieId, p.WywolanieHaslo, true);
        }
    } catch (const std::exception& e) {
        loguj(QStringLiteral("Błąd połączenia z bazą danych: ") + QString::fromUtf8(e.what()));
        return KodOdmowaPolaczenia;
    }
    if (!baza.GetPolaczenieAktywne())
        return KodOdmowaPolaczenia;

    loguj(QStringLiteral("//") + QString(70, u'-'));
    loguj(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    int kod = KodSukces;
    if (p.TrybWsadowy) {
        loguj(p.ParametryBezHasla());
        if (p.WywolanieTypAkcji.toUpper() != QLatin1String("IMPKON")) {
            loguj(QStringLiteral("Nieznany typ akcji"));
            kod = KodBlednaAkcjaLubPlik;
        } else if (!QFileInfo(p.WywolaniePlik).exists()) {
            loguj(QStringLiteral("Wskazany plik nie istnieje"));
            kod = KodBlednaAkcjaLubPlik;
        }
    } else {
        loguj(QStringLiteral("Uruchomiono ręcznie. Baza=%1;  Id=%2").arg(baza.GetNazwaBazy(), baza.GetIdUzytkownika()));
    }
    baza.Odlacz();
    return kod;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Aktualizacja bazy towarów/kontrahentów Qorvana 7"));
    QStringList argumenty = QApplication::arguments();
    argumenty.removeFirst();

    if (NowaBaza::CzyWywolanie(argumenty)) {
        QTextStream wejscie(stdin);
        QTextStream wyjscie(stdout);
        return NowaBaza::Wykonaj(argumenty, wejscie, wyjscie);
    }
    return Uruchom(argumenty);
}
