#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>

class TDaneTowaruKodu;
class TDmQORListaParametrow;
class TDmQORParametr;
class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TQORBazaDanych;

// One goods category (table Kategoria) with its description parameters in the category's order and their
// default values (KatParam), the parameter whose listed values are an article's sizes and the format of
// automatic goods codes (both in Zasob, kind 1012).
class TDmQORKategoria : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 1;
    static constexpr int ZasobKategorii = 1012;

    TDmQORKategoria(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORKategoria(QObject* owner, TQORBazaDanych* baza);
    ~TDmQORKategoria() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    // Created on first use and loaded for a saved category; its rows, their order and their WartDom are
    // what the next save writes. Dropped at every load.
    TDmQORListaParametrow* PodajListeParametrow();
    // What loads of the stored categories `idy` read, their parameters' lists taken too, read ahead for a
    // batch's records (TMSqlOdczytZawczasu): their loads then find it in the connection's read buffer.
    void CzytajZawczasu(const QVariantList& idy);
    // Only a list parameter of the category is taken; anything else keeps the previous one (a negative id
    // clears it).
    void UstawParametrRozmiaru(int parId);
    // -1 unless the parameter is still a list parameter of the category.
    int PodajParametrRozmiaru();
    // The size parameter's record, kept for the life of this object; null without a list parameter.
    TDmQORParametr* PodajRekordParametruRozmiaru();
    // The code format as the user writes it (digits, letter runs for the parameters in the category's
    // order, "@" producer code, "$" article id, "!" article counter, a final "#" check digit); stored with
    // the parameters by id. A refusal raises 2413 and keeps the stored format.
    QString PodajFormatKodu();
    void UstawFormatKodu(const QString& format, bool ostrzegaj = false);
    // The code of a new goods item by the format; the kept producer pair saves reading one producer's
    // code for each goods item of a run.
    QString UtworzKodTowaru(TDaneTowaruKodu& towar, int licznik, QString& kod, int& producentId,
                            QString& kodProducenta);

    // The parameters gapless in list order, each once, with defaults kept within the parameter's values.
    void ZapiszParametry(int katId);
    // Rewrites both attribute rows, "Format" and "ParRozmiar", also when empty.
    void ZapiszZasoby(int katId);
    bool ZnajdzKategorieONazwie(int& katId, const QString& nazwa, int pomijaneId);

    QString PodajNazwePolaId() override { return QStringLiteral("KatId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // The first goods item of the category: its id and trimmed name.
    static bool ZnajdzTowarKategorii(TQORBazaDanych& baza, int katId, int& towId, QString& nazwa);
    // Refused with 2879 (naming a goods item) while goods belong to the category.
    static void UsunKategorie(TQORBazaDanych& baza, int katId);
    // Gives every goods item exactly the parameter values of its category: values of parameters the
    // category lacks go, missing ones come with the category's default. One transaction per parameter.
    static void UzgodnijWartosciParametrowTowarow(TDmQORWDWykazy* wykazy);
    static void UzgodnijWartosciParametrowTowarow(TQORBazaDanych& baza);
    // Keeps in the parameter set only those that every category of the set links; gives how many went.
    static int OgraniczDoWspolnychParametrow(TQORBazaDanych& baza, TMacSetOfIntegers& parametry,
                                             const TMacSetOfIntegers& kategorie);

    int ParametrRozmiaru = -1;
    QString FormatKodu;

protected:
    void PoZapisie(int id) override;
    void PoNieudanymZapisie() override;
    TPrzywrocenie ZapamietajStanZapisany() override;

private:
    // A KatParam row of the category as the record last read or wrote it, by parameter id.
    struct TZapisanyParametr
    {
        int Kolejnosc = 0;
        QVariant WartDom;
        bool operator==(const TZapisanyParametr&) const = default;
    };
    using TZapisaneParametry = std::map<int, TZapisanyParametr>;

    void Zapisano(int kodZmiany, int katId);
    void WczytajZapisaneParametry(int katId);
    // A parameter list of the category, not yet loaded, as PodajListeParametrow makes it.
    TModul<TDmQORListaParametrow> UtworzListeParametrow(int katId);

    // What a save of the list writes against: the rows it took away are deleted, the changed ones updated
    // and the new ones inserted, so that a parameter another program linked meanwhile stays.
    TZapisaneParametry ZapisaneParametry;
    std::optional<TZapisaneParametry> ParametryWZapisie;

    TModul<TDmQORListaParametrow> ListaParametrow;
    TModul<TDmQORParametr> RekordParametruRozmiaru;
};
