/*
 * Holds a set of chosen bank accounts behind a choice button and a clear button, and turns the set
 * into a query condition. Callers can change the set through PodajKonta, but the description
 * fields follow only when UzupelnijOpis runs.
 */
#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_FiltrZPrzyciskiem.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORListaKontBankowych;
class TQORBazaDanych;
class TQORWykLadWTle_ListaFiltrow;

// Documents that name one of the firm's own bank accounts chosen in the account list; a shop replica's
// account counts by its number. An empty choice means every account. Nothing is kept per user.
class TQORWykLadWTle_Filtr_DokKontaBankowe : public TQORWykLadWTle_FiltrZPrzyciskiem
{
public:
    explicit TQORWykLadWTle_Filtr_DokKontaBankowe(bool domyslnieWidoczny);
    ~TQORWykLadWTle_Filtr_DokKontaBankowe() override;

    QString PodajKlucz() const override { return QStringLiteral("DokKontoBankowe"); }
    int PodajIdentyfikator() const override { return 10141; }
    QString PodajNazwe() const override { return QStringLiteral("Konto"); }
    TQORWykLadWTle_Filtr* Klonuj() const override;
    bool PrzejmijWartosc(const TQORWykLadWTle_Filtr& filtr) override;
    void Przygotuj(TQORWykLadWTle_Abstrakcyjny& lista) override;
    void Odswiez(TQORWykLadWTle_Abstrakcyjny& lista) override;

    bool CzyPrzyciskWidoczny(int przycisk) const override { return przycisk == 0 || przycisk == 1; }
    // Clearing is offered only while there is something to clear.
    bool CzyPrzyciskAktywny(int przycisk) const override
    {
        return przycisk == 0 || (przycisk == 1 && !Konta.GetIsEmpty());
    }
    bool KliknijPrzycisk(int przycisk) override;
    QString PodajOpisPrzycisku(int przycisk) const override;
    QString PodajTekstWartosci() const override;

    // May change the choice itself: ids missing from the table are removed, and a set covering the
    // whole table becomes empty.
    void UzupelnijOpis(TQORBazaDanych& baza);
    TMacSetOfIntegers& PodajKonta() { return Konta; }
    const TMacSetOfIntegers& PodajKonta() const { return Konta; }

private:
    void WyczyscOpis();

    TMacSetOfIntegers Konta;
    TDmQORWDBase::TModul<TDmQORListaKontBankowych> Wybor;
    // Id, name and number of one chosen account, used as the chooser's starting row and as the
    // text of a single choice; -1 means none.
    int KBId = -1;
    QString Nazwa;
    QString Numer;
    // Tell whether the choice includes active and inactive accounts; both can be true at once.
    bool SaAktywne = false;
    bool SaNieaktywne = false;
};

bool PodajWarunekKontBankowychDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek,
                                  bool dlaSklepow);
