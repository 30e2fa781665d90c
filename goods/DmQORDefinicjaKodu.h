#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/DateTime.h"

#include <QString>

#include <memory>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One barcode definition (table DefinicjaKodu): the components that lay out a structured code carrying a
// goods code, in their order (SkladnikDefinicjiKodu). Components are read on first use and written whole
// by the save.
class TDmQORDefinicjaKodu : public TDmQORElement
{
public:
    // Component kinds.
    enum : int {
        SkladnikKodTowaru = 0,
        SkladnikPomijany = 1,
        SkladnikStaly = 2,
        SkladnikCenaGr = 3,
        SkladnikCenaZl = 4
    };
    static constexpr int TabelaZmian = 36;

    TDmQORDefinicjaKodu(QObject* owner, TDmQORWDWykazy* wykazy);
    TDmQORDefinicjaKodu(QObject* owner, TQORBazaDanych* baza);
    ~TDmQORDefinicjaKodu() override;

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    // Only type 0 exists.
    int PodajTyp() { return 0; }
    void UstawTyp(int);
    // Today when not set.
    TDateTime PodajDateOd();
    void UstawDateOd(TDateTime data);
    bool CzyDataOd();
    void UsunDateOd();
    // Tomorrow when not set.
    TDateTime PodajDateDo();
    void UstawDateDo(TDateTime data);
    bool CzyDataDo();
    void UsunDateDo();
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);

    void OtworzSkladniki();
    int PodajLiczbeSkladnikow();
    // Indexes outside the components raise 2003.
    int PodajRodzajSkladnika(int indeks);
    // Any kind but constant characters clears the text.
    void UstawRodzajSkladnika(int indeks, int rodzaj);
    int PodajDlugoscSkladnika(int indeks);
    void UstawDlugoscSkladnika(int indeks, int dlugosc);
    QString PodajTekstSkladnika(int indeks);
    // Blank stores null; anything else untrimmed (spaces are valid constants), cut to 40 characters.
    void UstawTekstSkladnika(int indeks, const QString& tekst);
    void DodajSkladnik(int rodzaj, int dlugosc);
    bool UsunSkladnik(int indeks);
    bool PrzesunSkladnik(int indeks, bool wGore, bool tylkoSprawdz);
    // "K" goods code, "?" skipped, constants as written ("*" for missing ones), "G" and "Z" prices.
    QString PodajWzorzec();
    // Refused with 2997 without components and 2998 for a component of length 0.
    void SprawdzSkladniki();

    QString PodajNazwePolaId() override { return QStringLiteral("DKId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    const std::unique_ptr<TKMQuery> QSkladniki;

private:
    void UstawSkladnik(int indeks);
    void Sprawdz();
    QVariantMap Wartosci();
    void ZapiszSkladniki(int id);
};

QString NazwaRodzajuSkladnika(int rodzaj);
QString ZnakRodzajuSkladnika(int rodzaj);
// The goods code inside a code that fits an active definition valid today: definitions with constant
// characters first, newest first. False (and an empty goods code) when none fits.
bool ZnajdzDefinicjeKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& kodTowaru);
bool ZnajdzDefinicjeKodu(TQORBazaDanych& baza, const QString& kod, QString& kodTowaru);
