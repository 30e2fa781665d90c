#pragma once

#include "config/QORSterownik.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>

// A scripted driver entry of a kind and type text, owned by the host, that keeps its message lines per
// module; the tests give it the entries their case needs.
class TSterownikTestowy : public TQORSterownik
{
public:
    TSterownikTestowy(int rodzaj, const QString& typ, const QString& nazwa) : FRodzaj(rodzaj)
    {
        Nazwa = nazwa;
        NazwaTypu = typ;
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
        QORDLLParametr = [](int, int, QString&, QString&, QString&, QString&, QString&, int&) { return 0; };
    }
    int PodajRodzaj() const override { return FRodzaj; }
    QStringList* PodajKomunikaty(const void* modul) override { return &FKomunikaty[modul]; }

private:
    int FRodzaj;
    QObject FWlasciciel;
    std::map<const void*, QStringList> FKomunikaty;
};
