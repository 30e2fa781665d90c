#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/korvel/Currency.h"

#include <QString>

class TDmQORWDWykazy;

// The currencies with the table numbers of their current rates. Every load makes sure the database has a
// euro (see `ZnajdzWaluteEuro`).
class TDmQORListaWalut : public TDmQORListaElementow
{
public:
    TDmQORListaWalut(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);

    // 0 active only, 1 deleted only, anything else all.
    int FiltrAktywne = 0;
    bool FiltrAktywneDostepny = true;

    QString PodajKod();
    QString PodajNazwa();
    bool CzyAktywna();

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Waluta"); }
    QString PodajNazwePolaId() override { return QStringLiteral("WalId"); }
    QString PodajOpis() override { return PodajNazwa(); }
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;
};

// The euro, created ("EUR" "Euro") when no currency is coded like EUR; keeps the parameter "EURO" of the
// group "KursyWalut" equal to its sales rate.
void ZnajdzWaluteEuro(TDmQORWDWykazy* wykazy, int& id, QString& kod, QString& nazwa, Currency& kurs,
                      Currency& kursZak, bool& aktywna, bool& domyslna);
// The first currency other than the default one whose code is the file's code, the active ones first.
bool ZnajdzWaluteWgWzorcaKodu(TDmQORWDWykazy* wykazy, const QString& kod, int& id, QString& nazwa,
                              Currency& kurs, bool& aktywna);
