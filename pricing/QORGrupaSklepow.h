#pragma once

#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDmQORWDWykazy;

// A named, ordered selection of the chain's shops, kept in Konfig under "GrupySklepow" so that every
// workstation sees the same groups. The object holds all shops of the database with a shown flag each;
// reading a group only reorders and flags those rows, it never adds or removes any.
class TQORGrupaSklepow
{
public:
    struct TSklep {
        int SklepId = -1;
        int NrSklepu = 0;
        QString Nazwa;
        QString Skrot;
        int Wyswietlany = 1;
        int SzukanyKontekst = 0;
    };

    explicit TQORGrupaSklepow(TDmQORWDWykazy* wykazy);
    ~TQORGrupaSklepow();

    void WczytajSklepy();
    void OdswiezNiedostepne();
    int PodajLiczbeSklepow() const { return int(Sklepy.size()); }
    int PodajLiczbeWybranych() const;
    // -1 for an index outside the chosen shops.
    int PodajWybranySklep(int n) const;
    const std::vector<TSklep>& PodajSklepy() const { return Sklepy; }
    TDmQORWDWykazy* PodajWykazy() const { return Wykazy; }

    bool WczytajGrupe(const QString& nazwa);
    void ZapiszGrupe(const QString& nazwa);
    static void UsunGrupe(TDmQORWDWykazy* wykazy, const QString& nazwa);
    static int PodajNazwyGrup(TDmQORWDWykazy* wykazy, QStringList& lista);
    bool WczytajGrupeZRejestru(const QString& nazwa);
    static void UsunGrupeZRejestru(TDmQORWDWykazy* wykazy, const QString& nazwa);
    static bool PoprawNazweGrupy(QString& nazwa);

    // The per-user registry key under which older versions kept the database's groups.
    static QString KluczRejestru(TDmQORWDWykazy* wykazy);

private:
    bool CzyWybrany(const TSklep& sklep) const;
    // Puts the row of the shop at the target position and flags it; false when no row from there holds it.
    bool UmiescSklep(int sklepId, bool pokazany, int& pozycja);

    TDmQORWDWykazy* Wykazy;
    std::vector<TSklep> Sklepy;
    TMacSetOfIntegers Niedostepne;
};
