#pragma once

#include "contractors/DmQORKontrahent.h"
#include "framework/DmQORListaElementow.h"

#include "platform/korvel/DateTime.h"

#include <QString>
#include <vector>

class TDmQORKontoLoj;
class TDmQORKontrahent;
class TDmQORWDWykazy;
class TMSqlPolaczenie;
class TQORBazaDanych;

// Loyalty accounts, central (KontoLoj) or one shop's copies (SklepKontoLoj), each row able to carry its
// account record. A contractor record keeps one list of all its accounts and saves the changed ones with
// itself.
class TDmQORListaKontLoj : public TDmQORListaElementow
{
public:
    TDmQORListaKontLoj(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy);

    // 0 active accounts only, 1 inactive only, anything else all.
    int FiltrAktywnosci = 0;
    bool MoznaZmieniacFiltrAktywnosci = true;
    bool FiltrujKontrahenta = false;
    // Negative while filtering: no rows.
    int FiltrKontrId = -1;
    // -1: the central accounts; else that shop's copies.
    int SklepId = -1;
    // Only accounts holding a card with this code, when not blank.
    QString FiltrKoduKarty;

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    void WczytajElement(TDmQORElement& element) override;
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("KontoLoj"); }
    QString PodajNazwePolaId() override { return QStringLiteral("KontoId"); }
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    void UsunElement(int id) override;
    void PrzywrocElement(int id) override;

    // The account of the current row.
    TDmQORKontoLoj& PodajKonto();
    bool CzySaZmiany();
    // Saves every cached account that changed, for the contractor, inside the caller's transaction.
    void ZapiszKonta(int kontrId);
    bool CzyJestAktywne();
    // The first active account without a current card; `pozycja` gets its row or -1.
    bool CzyJestAktywneBezKarty(int* pozycja = nullptr);
    // The contractor's current card over its active accounts.
    QString PodajBiezacaKarteKontrahenta(int* pozycja = nullptr);
    // The row of the account holding the code, else a card with the code added to the first account of the
    // type (any with `dowolnyTyp`) or to a new one. Nothing is saved.
    int ZnajdzLubZalozKonto(int kontrId, int typKonta, int typKarty, const QString& kod, bool dowolnyTyp);
    // The row of the account holding the code, else the contractor's current card; false when none.
    bool UstalKodKarty(QString& kod);
    // The contractor's card columns (KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu) from the cards of
    // its active accounts.
    static void AktualizujKarteKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);
    // The cards AktualizujKarteKontrahenta reads, read ahead for a batch's stored contractors into the
    // connection's read buffer (nothing while it keeps no reads).
    static void CzytajKartyKontrahentowZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy);
    // A card of an active account as the card columns weigh it; a date not set is empty.
    struct TKartaKontrahenta {
        QString Kod;
        int Typ = 0;
        TDateTime WaznaDo;
        TDateTime Uniewazniono;
        bool Uniewazniona = false;
    };
    // The card columns from the cards the caller knows to be all of the contractor's active accounts, in the
    // order they were stored; the write is queued, inside the caller's transaction.
    static void ZapiszKarteKontrahenta(TQORBazaDanych& baza, int kontrId,
                                       const std::vector<TKartaKontrahenta>& karty);
    // The card columns those cards give.
    static TDmQORKontrahent::TKolumnyKarty KolumnyKarty(const std::vector<TKartaKontrahenta>& karty);
};

// The contractor record's own list of all its accounts, made and loaded on first use and saved with it.
TDmQORListaKontLoj& PodajListeKontLoj(TDmQORKontrahent& kontrahent);
// The list when the record made it, else null.
TDmQORListaKontLoj* ZnajdzListeKontLoj(const TDmQORKontrahent& kontrahent);
