#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TMDDEClient;

// The conversation with a label print server: what the server's items and commands mean. A request that
// fails answers empty; a poke or command that fails raises.
QString PodajZajetoscSerwera(TMDDEClient& klient);
QString PodajBladSerwera(TMDDEClient& klient);
void WyczyscBladSerwera(TMDDEClient& klient);
QString PodajOstrzezenieSerwera(TMDDEClient& klient);
void WyczyscOstrzezenieSerwera(TMDDEClient& klient);
QString PodajLiczbeEtykietWBuforze(TMDDEClient& klient);
void UstawZmiennaSerwera(TMDDEClient& klient, const QString& nazwa, const QString& wartosc);
void NamalujEtykiete(TMDDEClient& klient);
void DrukujStrone(TMDDEClient& klient);
void WyczyscStrone(TMDDEClient& klient);
void ZamknijSerwer(TMDDEClient& klient);

// The server program's name reduced to A-Z, 0-9 and "_", so that a stored name cannot reach outside the
// programs' folder.
QString OczyscNazweSterownika(const QString& nazwa);
// The folder of the server programs: the installation's binaries folder, else the program's own.
QString KatalogProgramowSerwera();

// Starting a server program and the pause between tries to reach it; tests install their own.
using TUruchomienieProgramu = std::function<bool(const QString& sciezka, const QStringList& argumenty)>;
void UstawUruchamianieProgramu(TUruchomienieProgramu uruchom);
bool UruchomProgramSerwera(const QString& sciezka, const QStringList& argumenty);
using TCzekanie = std::function<void(int ms)>;
void UstawCzekanie(TCzekanie czekaj);
void Czekaj(int ms);
