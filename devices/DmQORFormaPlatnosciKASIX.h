#pragma once

#include "framework/DmQORElement.h"

#include <QString>
#include <QVariantMap>

class TDmQORWDWykazy;
class TQORBazaDanych;

// One payment form of the point-of-sale program (table FormaPlatnKasix7). Every active form is mirrored into
// the configuration groups "PosPaymentForm" and "PosPaymentFormAuth", which the till reads; a deleted form
// keeps its row, inactive, and loses its configuration rows.
class TDmQORFormaPlatnosciKASIX : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 34;
    static constexpr int DlugoscNazwy = 60;
    static constexpr int DlugoscSerwisu = 40;

    TDmQORFormaPlatnosciKASIX(QObject* owner, TDmQORWDWykazy* wykazy);

    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajSerwisPlatniczy();
    void UstawSerwisPlatniczy(const QString& serwis);
    // A stored type outside 0..6 reads as 6, "another way of paying".
    int PodajTyp();
    void UstawTyp(int typ);
    bool CzyResztaDozwolona();
    void UstawResztaDozwolona(bool dozwolona);
    bool CzyWymaganaAutoryzacja();
    void UstawWymaganaAutoryzacja(bool wymagana);
    bool CzyAktywny();
    int PodajKolejnosc();
    void UstawKolejnosc(int kolejnosc);

    QString PodajNazwePolaId() override { return QStringLiteral("FormaId"); }
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

private:
    QVariantMap WartosciZapisu(int kolejnosc);
    // The configuration rows the till reads and the change registration of a written row.
    void PoZapisieWiersza(int id, int akcja, int kolejnosc);
};

void UsunFormePlatnosciKASIX(TQORBazaDanych& baza, int id);
void PrzywrocFormePlatnosciKASIX(TQORBazaDanych& baza, int id);
// What the till reads of a form: "1" or "0" for change, the type, the trimmed name; at most 255 characters.
QString PodajWartoscFormyPlatnosci(int typ, const QString& nazwa, bool reszta);
QString PodajOpisZmianyFormyPlatnosci(int typ, bool reszta, bool autoryzacja, const QString& nazwa,
                                      int kolejnosc);
// The text of a payment type 0..6 ("gotówka" ...), "???" for any other.
QString PodajTekstTypuFormyPlatnosci(int typ);
