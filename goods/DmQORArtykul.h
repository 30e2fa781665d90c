#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORBazaDanych;

// An article: the size variants of one goods (Towar.ArtId), with its name, its main goods item and its
// number in its producer's article numbering (Zasob "ArtCnt").
class TDmQORArtykul : public TDmQORElement
{
public:
    static constexpr int TabelaZasobu = 1041;

    TDmQORArtykul(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    int PodajGlownyTowId();
    void UstawGlownyTowId(int towId);
    // Clears the set and puts the ids of the article's goods into it (none for a new article).
    void OtworzListeTowarow(TMacSetOfIntegers* towary);
    // The goods item leaves this article (not another's).
    void OdlaczTowar(int towId);
    // Numbers the article in the producer's article counter, giving the old producer's number back when it
    // was the last one handed out; a negative id leaves the article unnumbered.
    void UstawProducenta(int producentId);

    QString PodajNazwePolaId() override { return QStringLiteral("ArtId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

    int NumerUProducenta = 0;
    int ProducentId = -1;
    // Where set, a new article without a main goods item takes the id this gives its name (above 0: the row
    // its caller already stored for it in the open transaction) instead of an insert of its own.
    std::function<int(const QString& nazwa)> IdZapisanego;

    // The name as the article keeps it.
    static QString NazwaDoZapisu(const QString& nazwa);
};

bool CzyArtykulZCentrali(TDmQORWDWykazy* wykazy, int artId);
// -1 when no other article has the name.
int ZnajdzArtykulPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int pomijanyId);
// The new article's id, which the database gives; one another program gave an article itself is passed over.
int DodajArtykul(TDmQORWDWykazy* wykazy, const QString& nazwa, int glownyTowId);
void AktualizujArtykul(TDmQORWDWykazy* wykazy, int artId, const QString& nazwa, bool zGlownym, int glownyTowId);
// 2930 while goods belong to the article.
void UsunArtykul(TQORBazaDanych& baza, int artId);
QString ZlozNumeracjeArtykulu(int numer, int producentId);
bool RozbierzNumeracjeArtykulu(const QString& tekst, int& numer, int& producentId);
// The goods name less the article name at its start (letter case ignored); empty and false when it does not
// begin with it.
QString WyodrebnijRozmiar(const QString& nazwaArtykulu, const QString& nazwaTowaru, bool& zaczynaSie);
QString ZlozNazweTowaru(const QString& nazwaArtykulu, const QString& rozmiar);
