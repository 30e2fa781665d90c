#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORKontrahent;
class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The forgetting of a natural person on request: his data are first copied into the documents that name
// him, then every group of personal data on his card is erased, his consents withdrawn, the card marked as a
// forgotten person (Osoba -1) and deactivated. His name becomes a placeholder that tells nothing about him.
// A forgotten card is erased again on every later save, so data typed into it are not kept.
class TQORKonfiguracjaCzyszczeniaDanychOsobowych
{
public:
    explicit TQORKonfiguracjaCzyszczeniaDanychOsobowych(TDmQORWDWykazy* wykazy);

    // The operator's confirmation: a Yes/No box for a forgetting that the next save will carry out, an
    // OK/Cancel box for one that starts now.
    static bool PokazKomunikatZapominania(TDmQORWDWykazy* wykazy, bool przyZapisie, bool zapisywanaTeraz);
    // Yes for an empty name and for a placeholder: the prefix, 30 digits and ">" and nothing else, so a real
    // name that only begins with the prefix is still erased.
    bool CzyNazwaZapomnianej(const QString& nazwa) const;
    QString PodajNazweZapomnianej(int numerSklepu, int kontrId, TDateTime czas) const;
    // Erases the groups of personal data the card holds; gives how many there were.
    int WyczyscDaneOsobowe(int kontrId);
    // False when the contractor has no row.
    bool ZapomnijOsobe(int kontrId);
    // Copies the person's data into the texts of his documents since the last opening balance that hold no
    // copy yet; true when documents were found. Blocks of 255 documents are committed one by one unless the
    // caller has a transaction open.
    bool ZachowajDaneWDokumentach(int kontrId);
    // One meaning for the block of at most 255 documents from the position: each gets one text row.
    void ZapiszTekstDokumentow(TDmQORKontrahent& kontrahent, int znaczenie, int od,
                               const TMacSetOfIntegers& dokumenty);

    static constexpr int WielkoscBloku = 255;

private:
    TDmQORWDWykazy* Wykazy;
    QString FPrefiks;
    QString Przyrostek = QStringLiteral(">");
};

// Whether a field of the contractor windows, given by its replication option number, holds personal data
// that a forgotten card keeps locked.
bool CzyPoleDanychOsobowych(int opcja);
