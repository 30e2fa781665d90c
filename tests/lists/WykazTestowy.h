#pragma once

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DaneWiersza.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// A small concrete background list over the test table WykTest (Id, Sklep, Nazwa, Kwota): sorted by name or
// id, with or without the second key, and with hooks for the faults the engine must survive.
class TDmQORWDWykazy;

class TWykazTestowy : public TQORWykLadWTle_Abstrakcyjny
{
public:
    enum { KolId = 0, KolNazwa = 1, KolKwota = 2 };

    struct TDane : TQORWykLadWTle_DaneWiersza {
        QString Nazwa;
        QString Kwota;
    };

    TWykazTestowy(TQORBazaDanych* baza, bool zeSklepem)
        : TQORWykLadWTle_Abstrakcyjny(baza), ZeSklepem(zeSklepem)
    {
    }
    // On a configuration module, for filters whose choosers are list modules.
    TWykazTestowy(TDmQORWDWykazy* wykazy, bool zeSklepem)
        : TQORWykLadWTle_Abstrakcyjny(wykazy), ZeSklepem(zeSklepem)
    {
    }

    static void UtworzTabele(TQORBazaDanych& baza, int ile, bool zeSklepem);

    void DefiniujKolumny(TQORWykLadWTle_Ustawienia& u) override;
    int PodajRozmiarStrony() override { return RozmiarStrony; }
    QString PodajPoleDrugiegoKlucza() override { return ZeSklepem ? QStringLiteral("Sklep") : QString(); }
    QString PodajPoleIdentyfikatora() override { return QStringLiteral("Id"); }
    void PodajWarunkiWyszukiwania(QString& przed, QString& po, int, bool, int) override
    {
        przed.clear();
        po.clear();
    }
    void PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u, TQORWykLadWTle_IdentyfikatoryDoWyszukania* s,
                         QString& sql) override;
    TQORWykLadWTle_DaneWiersza* UtworzDaneWiersza() override { return new TDane; }
    void UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* d) override { delete d; }
    void KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* c, const TQORWykLadWTle_DaneWiersza* z) override
    {
        *static_cast<TDane*>(c) = *static_cast<const TDane*>(z);
    }
    void WczytajSzczegoly(TKMQuery& q, TQORWykLadWTle_StronaIndeksu& s, unsigned char* znalezione,
                          TQORWykLadWTle_Ustawienia& u) override;
    void PrzygotujSzczegoly(int) override { ++Przygotowania; }
    bool CzyPominacWiersz(int, int id) override
    {
        if (Opoznienie > 0) {
            QThread::usleep(Opoznienie);
            Przeczytane.push_back(id);
            WatkiKopalni.insert(std::this_thread::get_id());
        }
        return false;
    }
    QString PodajTekstKomorki(int kolumna, int, int, int, TQORWykLadWTle_DaneWiersza* d) override;
    bool CzyPodsumowaniaWlaczone(bool& dlaZaznaczonych) override
    {
        dlaZaznaczonych = PodsumowaniaZaznaczonych;
        return Podsumowania;
    }
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
    UtworzPodsumowania(TQORWykLadWTle_Ustawienia& u, const TMacSetOfIntegers& kolumny, int numer,
                       const TMacSetOfCoords* zazn) override;
    void WczytajPodsumowania(TKMQuery& q, TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                             TQORWykLadWTle_Ustawienia& u) override;
    QString FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& p, int kolumna) override;
    // Even ids show a picture, with an overlay when the row is beyond the tenth.
    void PodajAtrybutyWiersza(bool& pierwszy, QString& nazwa1, QString& drugaNazwa1, bool&, QString&,
                              QString&, int, int, int id, TQORWykLadWTle_DaneWiersza*) override
    {
        pierwszy = Obrazki && id % 2 == 0;
        nazwa1 = QStringLiteral("Towar");
        drugaNazwa1 = id > 10 ? QStringLiteral("ElementUsuniety") : QString();
    }
    QString PodajKluczListy() override { return QStringLiteral("Test"); }
    QString PodajNaglowek(bool kompletny, int ile) override
    {
        return QStringLiteral("Wykaz testowy (%1%2)")
            .arg(ile)
            .arg(kompletny ? QString() : QStringLiteral("…"));
    }

    bool ZeSklepem;
    bool Podsumowania = false;
    bool PodsumowaniaZaznaczonych = false;
    bool Obrazki = false;
    int RozmiarStrony = 250;
    // Index statement that fails, or runs long enough to need an interrupt.
    std::atomic<bool> BlednyIndeks{false};
    std::atomic<bool> DlugiIndeks{false};
    std::atomic<int> Przygotowania{0};
    // Microseconds the page mine spends on each index row; with it, the ids it read and the threads it ran on
    // (only the page-mine thread writes them, under the mine's lock).
    std::atomic<int> Opoznienie{0};
    // Milliseconds the data mine spends on each batch of summaries.
    std::atomic<int> OpoznieniePodsumowan{0};
    std::vector<int> Przeczytane;
    std::set<std::thread::id> WatkiKopalni;
    // Ids whose details do not come back.
    std::mutex BlokadaUkrytych;
    std::set<int> Ukryte;
};
