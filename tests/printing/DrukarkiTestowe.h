#pragma once

#include "platform/korvel/MDrukarkiSystemowe.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrinter.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <vector>

// A printer list of the tests' own: named printers, the jobs they were given, and, for a printer named in
// PlikiPDFDo, a PDF written into a folder under the job title as a PDF printer driver does.
class TDrukarkiTestowe : public TMDrukarkiSystemowe
{
public:
    struct TZadanie {
        QString Drukarka;
        QString Tytul;
        int Kopie = 0;
        int Stron = 0;
        QString Port;
        QByteArray Dane;
        int OdStrony = 0;
    };

    explicit TDrukarkiTestowe(QStringList nazwy, int domyslna = 0)
        : FNazwy(std::move(nazwy)), FDomyslna(domyslna)
    {
    }
    bool Istnieje() const override { return FIstnieje; }
    QStringList Nazwy() const override { return FNazwy; }
    int Domyslna() const override { return FNazwy.isEmpty() ? -1 : FDomyslna; }
    void Drukuj(const TMPrintDocument& dokument, const QString& drukarka, const QString& tytul, int kopie,
                int odStrony, int doStrony) override
    {
        Zadania->push_back({drukarka, tytul, kopie, doStrony - odStrony + 1, {}, {}, odStrony});
        if (!PlikiPDFDrukarki.isEmpty() && drukarka == PlikiPDFDrukarki)
            TMPrinter::WritePdf(dokument, QDir(PlikiPDFDo).filePath(tytul), tytul, false);
    }
    void DrukujNaPort(const QString& port, const QByteArray& dane) override
    {
        Zadania->push_back({{}, {}, 1, 0, port, dane});
    }

    // Shared with the test, which keeps it after the list is handed over.
    std::shared_ptr<std::vector<TZadanie>> Zadania = std::make_shared<std::vector<TZadanie>>();
    QString PlikiPDFDrukarki;
    QString PlikiPDFDo;
    bool FIstnieje = true;

private:
    QStringList FNazwy;
    int FDomyslna;
};

// The text of a PDF file as poppler's pdftotext reads it.
inline QString TekstPDF(const QString& sciezka)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sciezka, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
