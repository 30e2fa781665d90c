#pragma once

#include <QString>
#include <array>

class TDmQORWDWykazy;
class TMacSetOfIntegers;

// The register-import settings of the database (configuration group "QORImportKontr"): the access texts of
// the business register and the statistics office, the search order, capitals and the winning source. The
// access texts are kept enciphered under the installation's key; the defaults are the installation's own
// (settings `Rejestry/DomyslnyTokenCEIDG`, `Rejestry/DomyslnyKluczGUS`, enciphered alike), none built in, so
// a register whose access text neither the database nor the installation sets is not asked.
class TQORKonfImpKontr
{
public:
    static constexpr const char* Grupa = "QORImportKontr";

    explicit TQORKonfImpKontr(TDmQORWDWykazy* wykazy);

    void UstawDomyslne();
    void UstawDomyslnyToken();
    void UstawDomyslnyKlucz();
    void Wczytaj();
    // Rewrites the group with the current values.
    void Zapisz() const;

    QString PodajTokenCEIDG();
    QString PodajKluczGUS();
    bool CzyDuzeLitery();
    int PodajPriorytet();
    // The register at position 0 or 1; -1 for another position. Reads nothing by itself.
    int PodajKolejnosc(int pozycja) const;

    TDmQORWDWykazy* Wykazy;
    QString TokenCEIDG;
    QString KluczGUS;
    bool DuzeLitery = false;
    bool Wczytano = false;
    std::array<int, 2> Kolejnosc{0, 1};
    int Priorytet = 1;
};

// The plain text of a stored access text, empty when it does not decipher; texts in the older DES form are
// read so that the next save writes them anew.
QString OdszyfrujParametr(const QString& zapis, const QString& nazwa);
QString ZaszyfrujParametr(const QString& tekst, const QString& nazwa);
// 0 when the business register, 1 when the statistics office has access data.
void PodajSkonfigurowaneRejestry(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& rejestry);
