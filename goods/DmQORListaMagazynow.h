#pragma once

#include "framework/DmQORListaElementow.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORBazaDanych;

// The warehouses, by id or by name; optionally only those assigned to the logged-in user.
class TDmQORListaMagazynow : public TDmQORListaElementow
{
public:
    TDmQORListaMagazynow(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Magazyn"); }
    QString PodajNazwePolaId() override { return QStringLiteral("MagId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override {}

    // Takes effect at the next load.
    bool TylkoMagazynyUzytkownika = false;
};

// The warehouse of that name (trimmed, letter case ignored) into id; without a match, and when asking is
// allowed, the operator chooses one. False when none was found or chosen; id is then left alone.
bool ZnajdzMagazynPoNazwie(TDmQORWDWykazy* wykazy, int& id, const QString& nazwa, bool mozePytac);
// The latest opening balance over the warehouses of the set (all when null): its date and the lowest and
// highest sequence in that day. False when no warehouse has one.
bool PodajOstatniBilansOtwarciaMagazynow(TDmQORWDWykazy* wykazy, TDateTime& data, int& pierwszy,
                                         const TMacSetOfIntegers* magazyny, int& ostatni);
