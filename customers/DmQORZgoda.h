#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;

// One consent to the processing of personal data, with its text kept as versions. Every saved change of the
// text adds a version under a new code and makes it current; earlier versions stay untouched, so a person's
// recorded decision names the exact text he saw. In a shop a consent taken over from head office
// (CentrZgId) cannot be changed, deleted or restored there.
class TDmQORZgoda : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 30;
    static constexpr int DlugoscCzesciTekstu = 255;

    TDmQORZgoda(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajWersje();
    QString PodajKomentarz();
    void UstawKomentarz(const QString& komentarz);
    bool CzyAktywna();
    bool CzyCentralna();
    QString PodajNowyTekst() const { return NowyTekst; }
    void UstawNowyTekst(const QString& tekst) { NowyTekst = tekst.trimmed(); }
    // Set by the edit window while its choice of a new text version is on.
    bool NowaWersja = false;
    // Whether a save writes the new text as a version: always for a new consent, never for a shop's copy
    // or a deleted consent, else while the new-version flag is set.
    bool CzyNowaWersjaTekstu();
    // A version code no version of this consent holds. A second whose 100 sequence numbers are taken passes
    // to the next one, so a code is always found.
    QString NowyKodWersji();

    std::unique_ptr<TOknoEdycjiElementu> UtworzFormularz() override;
    QString PodajNazwePolaId() override { return QStringLiteral("ZgId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

    static void UsunZgode(TDmQORWDWykazy* wykazy, int id);
    static void PrzywrocZgode(TDmQORWDWykazy* wykazy, int id);
    // The distinct version codes in ascending order; a shop id of 0 or more reads that shop's copies.
    static int PodajWersjeTekstu(TDmQORWDWykazy* wykazy, QStringList& wersje, int id, int sklepId);
    static QString PodajTekstWersji(TDmQORWDWykazy* wykazy, const QString& wersja, int id, int sklepId);
    // Writes the text, trimmed, in pieces of 255 characters and registers change 274.
    static void ZapiszTekstWersji(TDmQORWDWykazy* wykazy, const QString& tekst, const QString& wersja,
                                  int id);

private:
    bool CzySklep() const;
    void SprawdzNazwe(int id);

    QString NowyTekst;
};
