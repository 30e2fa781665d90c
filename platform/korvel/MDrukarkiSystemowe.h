#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class TMPrintDocument;

// The system's printers as the print-outs see them: the list, the current one, the page orientation, and
// the output of a job. The program uses the installed printers; tests install a list of their own, so
// nothing reaches hardware.
class TMDrukarkiSystemowe
{
public:
    virtual ~TMDrukarkiSystemowe() = default;

    // False where the system has no printing at all.
    virtual bool Istnieje() const { return true; }
    virtual QStringList Nazwy() const = 0;
    virtual int Domyslna() const = 0;
    int Biezaca() const { return FBiezaca < 0 ? Domyslna() : FBiezaca; }
    void UstawBiezaca(int indeks) { FBiezaca = indeks; }
    QString NazwaBiezacej() const;
    bool Poziomo = false;

    // Prints the document's pages on the named printer.
    virtual void Drukuj(const TMPrintDocument& dokument, const QString& drukarka, const QString& tytul,
                        int kopie, int odStrony, int doStrony) = 0;
    // Sends a text print-out to a port.
    virtual void DrukujNaPort(const QString& port, const QByteArray& dane) = 0;

    // The printers in use; the system's own until a test installs others.
    static TMDrukarkiSystemowe& Printer();
    static void Ustaw(std::unique_ptr<TMDrukarkiSystemowe> drukarki);

private:
    int FBiezaca = -1;
};
