#pragma once

#include "config/QORSterownik.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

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
    // Answers the given information items, empty for the others.
    void UstawWlasciwosci(std::map<int, QString> wlasciwosci)
    {
        QORDLLWlasciwosci = [wlasciwosci = std::move(wlasciwosci)](QString& tekst, int numer) {
            auto it = wlasciwosci.find(numer);
            tekst = it == wlasciwosci.end() ? QString() : it->second;
        };
    }
    int PodajRodzaj() const override { return FRodzaj; }
    QStringList* PodajKomunikaty(const void* modul) override { return &FKomunikaty[modul]; }

private:
    int FRodzaj;
    QObject FWlasciciel;
    std::map<const void*, QStringList> FKomunikaty;
};
