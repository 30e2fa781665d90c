#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/MSerialPort.h"

#include <QString>
#include <memory>

class TMDDEClient;
class TPostep;

// Label printing through the system label server (printers installed in the system) and the special one
// (label printers on a port): their settings from the installation, and ending both conversations, with
// the question what to do with labels still waiting on the server's page.
class TDmQORKodyKreskowe : public TDmQORWDBase
{
public:
    TDmQORKodyKreskowe(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORKodyKreskowe() override;

    void WczytajUstawienia();
    // 0 and 1 stay, any other value is 2.
    void UstawRodzajSpec(int rodzaj);
    // The server program's name as the label printers use it too: upper case, letters, digits and "_".
    static QString OczyscNazweSterownika(const QString& nazwa);
    void ZakonczSerwerSys();
    void ZakonczSerwerSpec();

    TMDDEClient& DDEClientSys() { return *FDDEClientSys; }
    TMDDEClient& DDEClientSpec() { return *FDDEClientSpec; }

    QString SterownikSys = QStringLiteral("LBX_SYS");
    QString SterownikSpec = QStringLiteral("LBX_SYS");
    int RodzajSpec = 1;
    QString Printer;
    QString Drukarka;
    QString PortLPT = QStringLiteral("LPT1");
    QString PortCOM = QStringLiteral("COM1");
    TMBaudRate BaudRate = br9600;
    TMParity Parity = paNone;
    TMStopBits StopBits = sbOne;
    TMByteSize ByteSize = bs8;
    QString FormatSys = QStringLiteral("Etykiety\\Na_regal.lbx");
    QString FormatSpec = QStringLiteral("Etykiety\\Na_regal.lbx");
    bool Zamykanie = false;
    bool TytulUstawiony = false;

    // One command of an ending: the client it goes to, its texts and what it sends.
    struct TPolecenie;

private:
    void Zakoncz(TMDDEClient& klient, bool systemowy);
    void Uruchom(const TPolecenie& polecenie);
    void Krok(const TPolecenie& polecenie, TPostep& postep, bool& koniec);

    std::unique_ptr<TMDDEClient> FDDEClientSys;
    std::unique_ptr<TMDDEClient> FDDEClientSpec;
};
